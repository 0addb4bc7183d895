// What the report and export writers read: the rows that the transaction list shows,
// in its order, and the facts of the moment of the export (today's date, the time in
// the user's long time form, the user's decimal separator, the year shown). The
// writers read no records of the data file themselves, only the rows, the file
// settings, the categories and the language tables.

#pragma once

#include <exception>
#include <string>
#include <vector>

#include "app/toepassing.h"
#include "ledger/mutatielijst.h"
#include "platform/voortgang.h"

namespace qz {

// The rows as the transaction list shows them; rows and sub-items count from 1.
class Exportrijen {
  public:
    virtual ~Exportrijen() = default;
    virtual int aantal() const = 0;
    // The row's text: the transaction id, or "RST-" for a remainder row.
    virtual const std::string& tekst(int rij) const = 0;
    // What the row shows, as its build made it: a transaction, a split part or a remainder.
    virtual Rijsoort soort(int rij) const = 0;
    // Sub-item k (1 date, 2 counter-party, 3 description, 4 category, 5 amount in,
    // 6 amount out, 7 balance); "" when the row has none.
    virtual const std::string& cel(int rij, int k) const = 0;
};

// Rows built by the list's own row builder.
class Lijstrijen : public Exportrijen {
  public:
    explicit Lijstrijen(const std::vector<Mutatie_lijstrij>& rijen) : rijen_(rijen) {}
    int aantal() const override { return static_cast<int>(rijen_.size()); }
    const std::string& tekst(int rij) const override {
        return rijen_.at(static_cast<std::size_t>(rij - 1)).Text;
    }
    Rijsoort soort(int rij) const override { return rijen_.at(static_cast<std::size_t>(rij - 1)).soort; }
    const std::string& cel(int rij, int k) const override {
        return rijen_.at(static_cast<std::size_t>(rij - 1)).Sub(k);
    }

  private:
    const std::vector<Mutatie_lijstrij>& rijen_;
};

struct Kalenderdag {
    int dag = 1;
    int maand = 1;
    int jaar = 1970;
};

struct Exportbron {
    Exportbron(Toepassing& a, const Exportrijen& r) : app(a), rijen(r) {}
    Toepassing& app;
    const Exportrijen& rijen;
    char decimaal = '.';
    Kalenderdag vandaag;
    // The current time in the user's long time form.
    std::string tijd;
    // The text of the list's year box.
    std::string jaar;
    // The export dialog's progress bar.
    platform::ProgressSink* voortgang = nullptr;

    platform::ProgressSink& progress() const { return voortgang ? *voortgang : platform::no_progress(); }
};

// Runs a writer; a failure shows the error box with the code and gives "".
template <typename F>
std::string vangen(Exportbron& bron, const char* code, F f) {
    try {
        return f();
    } catch (const std::exception& e) {
        Toon_foutmelding(bron.app, e, code);
        return {};
    }
}

}  // namespace qz

// The import engine: a bank export file read through the current filter into transactions.

#include "import/importeren.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <new>
#include <span>
#include <vector>

#include "app/bestandsinstellingen.h"
#include "app/herhaling.h"
#include "app/mutaties.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "import/bankregel.h"
#include "import/rekeningnummer.h"
#include "language/eigen_teksten.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// A sum of cents as the balance is stored: "-12.34". Wide enough for any number of
// bounded amounts.
std::string format_cents(__int128 cents) {
    const bool negatief = cents < 0;
    unsigned __int128 a =
        negatief ? static_cast<unsigned __int128>(-(cents + 1)) + 1 : static_cast<unsigned __int128>(cents);
    std::string r;
    for (int k = 0; k < 2; ++k, a /= 10)
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
    r.insert(r.begin(), '.');
    do {
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
        a /= 10;
    } while (a != 0);
    return negatief ? "-" + r : r;
}

// A balance that the file settings and the transaction list can read back.
bool balance_readable(__int128 cents) {
    return cents <= kMaxAmountCents && cents >= -kMaxAmountCents;
}

bool is_reserved(char c) {
    return c == kVeldTeken || c == kGereserveerdTeken || c == kLijstTeken || c == kInternScheidingsteken;
}

std::string file_name_of(const std::string& pad) {
    const std::size_t p = pad.find_last_of('/');
    return p == std::string::npos ? pad : pad.substr(p + 1);
}

bool same_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(os_path(a), os_path(b), ec) && !ec;
}

// Reports the progress about a hundred times over a run.
class SparseValue {
  public:
    SparseValue(Importvenster_poort* venster, std::size_t n)
        : venster_(venster), step_(std::max<std::size_t>(1, n / 100)) {}
    void value(std::size_t i) {
        if (!venster_ || i < next_) return;
        venster_->voortgang_waarde(static_cast<int>(std::min<std::size_t>(i, INT32_MAX)));
        next_ = i + step_;
    }

  private:
    Importvenster_poort* venster_;
    std::size_t step_;
    std::size_t next_ = 0;
};

// A text and its value with a blank between them, unless the text ends in one already
// or there is no value.
std::string met_waarde(const std::string& tekst, const std::string& waarde) {
    if (waarde.empty() || tekst.empty() || tekst.back() == ' ') return tekst + waarde;
    return tekst + " " + waarde;
}

std::string test_box_text(Toepassing& app, const BankLine& r) {
    const auto t = [&](int item, const std::string& waarde) {
        return met_waarde(app.Tekst(16, item), waarde);
    };
    return Regels({t(5, r.rekening), t(6, r.bedrag), t(7, r.ruwe_datum), t(8, r.maand), t(9, r.dag),
                   t(10, r.jaar), t(11, std::to_string(r.soort)), t(12, r.vanaan), t(13, r.omschrijving),
                   t(14, r.details), t(15, r.id), "", app.Tekst(16, 16)});
}

std::string summary_text(Toepassing& app, const ImportResult& r) {
    auto n = [](std::size_t v) { return std::to_string(v); };
    return Regels({app.Tekst(16, 18) + " " + n(r.regels) + " " + app.Tekst(16, 19),
                   app.Tekst(16, 20) + " " + n(r.geimporteerd) + " " + app.Tekst(16, 21), "",
                   app.Tekst(16, 22), app.Tekst(16, 23) + " " + n(r.dubbel) + " " + app.Tekst(16, 24),
                   app.Tekst(16, 25) + " " + n(r.andere_rekening) + " " + app.Tekst(16, 26),
                   app.Tekst(16, 30) + " " + n(r.foute_datum) + " " + app.Tekst(16, 31)});
}

}  // namespace

bool move_imported_file(const std::string& pad, const std::string& doel, std::string* error) {
    // A read-only file of that name in the folder is kept, whichever way the file goes.
    if (is_read_only_file(doel)) {
        if (error) *error = "Could not replace " + doel + ": Permission denied";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(os_path(pad), os_path(doel), ec);
    if (!ec) return true;
    // Another file system: a complete, flushed copy first; the bank file goes only then.
    std::string fout;
    const std::optional<std::string> bytes = read_whole_file(pad, &fout);
    if (!bytes || !write_file_atomic(doel, *bytes, &fout)) {
        if (error) *error = fout;
        return false;
    }
    std::filesystem::remove(os_path(pad), ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    return true;
}

namespace {

// The run itself; an allocation that fails anywhere in it ends it with std::bad_alloc,
// which the caller turns into a message.
// opgeslagen is set once the records of the run stand in the transaction list.
void run_import(Toepassing& app, const std::string& pad, Import_modus modus, Importvenster_poort* venster_in,
                ImportResult& res, bool& opgeslagen) {
    QF_Data& d = app.data;
    const Filter_record& f = d.Filter;
    const bool importeren = modus == Import_modus::Importeren;
    auto venster = [&]() -> Importvenster_poort* {
        return venster_in && d.Vlag(Venster::QF_Importeer) == 1 ? venster_in : nullptr;
    };

    // The lines of the file, with the reserved characters made harmless: views into the
    // file's bytes, kept in the scratch list.
    {
        std::string fout;
        std::optional<File_buffer> tekst = read_file_buffer(pad, &fout);
        if (!tekst) {
            res.failed = true;
            Toon_foutmelding(app, fout, "#FF17-1");
            return;
        }
        // Every byte written, so that the compiler can take many at a time.
        for (char& c : std::span(tekst->data(), tekst->size())) c = is_reserved(c) ? '?' : c;
        const std::size_t begin = bank_text_start(tekst->view());
        d.temp_importfilter.assign(std::move(*tekst), begin, f.FF[0]);
    }
    const Regellijst& regels = d.temp_importfilter;
    res.regels = regels.size();

    if (Importvenster_poort* v = venster()) {
        v->voortgang_zichtbaar(true);
        v->voortgang_bereik(0, static_cast<int>(std::min<std::size_t>(regels.size() + 1, INT32_MAX)));
    }

    const CardLabels labels{app.Tekst(16, 3), app.Tekst(16, 4)};
    const bool bank = f.FF[23] == "1";
    const bool geconfigureerd = f.FF[23] == "1" || f.FF[23] == "0";
    // A filter without an own-account field leaves the file's account alone.
    const bool met_rekening = !f.FF[3].empty() && trim_blanks(f.FF[3]) != "0";
    while (d.lst_filesettings.size() < 2) d.lst_filesettings.append("");
    // A stored balance too large to be an amount is left as it stands.
    const std::optional<std::int64_t> begin_saldo = amount_cents(balance_fixed(d.lst_filesettings[1], '.'));
    __int128 saldo = begin_saldo.value_or(0);

    std::vector<std::string> nieuw;
    Regel_ids regel_ids;
    Oude_herhalingen oude_herhalingen;
    SparseValue voortgang(venster(), regels.size());
    bool afgebroken = false;
    Regellijst::Cursor cursor(regels);
    std::string_view regel;
    for (std::size_t i = 0; cursor.next(regel); ++i) {
        voortgang.value(i);
        if (regel.size() < 5) continue;
        BankLine r = read_bank_line(regel, f, true);
        if (bank && !is_account_number(r.rekening)) continue;
        // The file's account, while it has none, comes from the first line imported
        // (below); until then no line is of another account.
        if (importeren && met_rekening && !d.lst_filesettings[0].empty() &&
            !same_account(r.rekening, d.lst_filesettings[0])) {
            ++res.andere_rekening;
            continue;
        }
        // An amount without a single reading, or beyond what the program keeps, is as
        // unreadable as a wrong date.
        const std::optional<std::int64_t> centen =
            r.bedrag_leesbaar ? amount_cents(r.bedrag) : std::optional<std::int64_t>();
        if (!r.datum_geldig || !centen) {
            ++res.foute_datum;
            continue;
        }
        if (!geconfigureerd) {
            if (Importvenster_poort* v = venster()) {
                v->voortgang_waarde(0);
                v->voortgang_zichtbaar(false);
            }
            app.berichten.show(Regels({app.Tekst(16, 28), app.Tekst(16, 29), "", "", "Torvane CODE:#FF17-0"}),
                               "", MsgIcon::Critical, MsgButtons::Ok);
            res.failed = true;
            res.finished = true;
            if (Importvenster_poort* v = venster()) v->run_klaar();
            return;
        }
        // Every line an id of its own, a repeated line too (app/herhaling.h).
        const Regel_ids::Id eigen = regel_ids.geef(r.id);
        bool al_binnen = Zoek_mutatie_index(d, eigen.id).has_value();
        if (eigen.id == r.id) {
            if (al_binnen) oude_herhalingen.neem_eerste(r.id);
        } else if (!al_binnen) {
            al_binnen = oude_herhalingen.neem(d, r.id);
        }
        r.id = eigen.id;
        if (al_binnen) {
            ++res.dubbel;
            continue;
        }
        finish_bank_line(r, f, labels);
        if (!importeren) {
            if (app.berichten.show(test_box_text(app, r), app.Tekst(16, 17), MsgIcon::Question,
                                   MsgButtons::YesNo) == MsgAnswer::No) {
                afgebroken = true;
                break;
            }
            continue;
        }
        if (met_rekening && d.lst_filesettings[0].empty() && !r.rekening.empty()) {
            d.lst_filesettings.set(0, r.rekening);
            app.berichten.show(Regels({app.Tekst(16, 1), met_waarde(app.Tekst(16, 2), r.rekening)}), "",
                               MsgIcon::Information, MsgButtons::Ok);
        }
        nieuw.push_back(Maak_mutatie_record(app, r.rekening, "", r.soort, r.bedrag, r.dag, r.maand, r.jaar,
                                            r.vanaan, r.omschrijving, "", r.details, r.id));
        saldo += r.soort == 1 ? *centen : -*centen;
        if (begin_saldo && !balance_readable(saldo)) {
            res.saldo_buiten_bereik = true;
            return;
        }
        ++res.geimporteerd;
    }
    if (afgebroken) return;

    d.lst_mutaties.reserve(d.lst_mutaties.size() + nieuw.size());
    for (std::string& rec : nieuw)
        if (!rec.empty()) d.lst_mutaties.append(std::move(rec));
    if (begin_saldo && res.geimporteerd > 0) d.lst_filesettings.set(1, format_cents(saldo));
    // From here on the run's records are stored, and the bank file may move.
    opgeslagen = true;

    if (Importvenster_poort* v = venster()) {
        v->voortgang_waarde(0);
        v->voortgang_zichtbaar(false);
    }

    if (importeren) {
        // A file of which nothing was imported or found already stays where it is, so
        // that it can be tried again with another filter.
        const std::string naam = venster() ? venster()->bestandsnaam() : file_name_of(pad);
        const std::string doel = d.Import_map + naam;
        if (res.geimporteerd + res.dubbel > 0 && !same_file(pad, doel)) {
            std::string fout;
            make_folders(d.Import_map);
            if (move_imported_file(pad, doel, &fout)) {
                res.moved = true;
                app.berichten.show(Regels({app.Tekst(16, 32), "", app.Tekst(16, 33) + " " + pad,
                                           app.Tekst(16, 34) + " " + doel}),
                                   app.Tekst(16, 35), MsgIcon::Information, MsgButtons::Ok);
            } else {
                Toon_foutmelding(app, fout, "#FF17-2");
            }
        }
        app.berichten.show(summary_text(app, res), "", MsgIcon::Information, MsgButtons::Ok);
    }
    res.finished = true;
    if (Importvenster_poort* v = venster()) v->run_klaar();
    return;
}

}  // namespace

ImportResult Importeer_mutatiebestand(Toepassing& app, const std::string& pad, Import_modus modus,
                                      Importvenster_poort* venster) {
    QF_Data& d = app.data;
    if (!Bestand_bestaat(pad)) return {};
    if (d.lst_filesettings.empty()) {
        app.berichten.show(app.Tekst(16, 0), "", MsgIcon::Critical, MsgButtons::Ok);
        return {};
    }
    // What a run may change, to be put back when memory runs out or the balance would
    // leave what can be read back.
    Recordlijst filesettings = d.lst_filesettings;
    const std::size_t aantal = d.lst_mutaties.size();
    bool opgeslagen = false;
    ImportResult res;
    const bool open = venster && d.Vlag(Venster::QF_Importeer) == 1;
    // Nothing of the run stays, the bank file stays where it is, and the message says why.
    auto undo_run = [&](std::string_view waarom) {
        if (open) {
            venster->voortgang_waarde(0);
            venster->voortgang_zichtbaar(false);
        }
        while (d.lst_mutaties.size() > aantal) d.lst_mutaties.remove(d.lst_mutaties.size() - 1);
        d.lst_filesettings = std::move(filesettings);
        Toon_foutmelding(app, waarom, "#FF17-1");
        ImportResult niets;
        niets.failed = true;
        return niets;
    };
    try {
        run_import(app, pad, modus, venster, res, opgeslagen);
        if (res.saldo_buiten_bereik) {
            ImportResult niets = undo_run(Eigen_tekst(app.taal, eigen_tekst::kImportSaldoTeGroot));
            niets.saldo_buiten_bereik = true;
            return niets;
        }
        return res;
    } catch (const std::bad_alloc&) {
        d.temp_importfilter.clear();
        if (!opgeslagen) return undo_run(Eigen_tekst(app.taal, eigen_tekst::kImportGeheugen));
        // The records were stored before memory ran out: the run counts as finished, so
        // that the window sorts them and marks the file changed.
        if (open) {
            venster->voortgang_waarde(0);
            venster->voortgang_zichtbaar(false);
        }
        Toon_foutmelding(app, "Out of memory.", "#FF17-1");
        res.finished = true;
        if (open) venster->run_klaar();
        return res;
    }
}

}  // namespace qz

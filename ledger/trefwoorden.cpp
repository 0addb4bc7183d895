// Keyword categorising: the keyword table, and giving transactions and split parts a category by keyword.
#include "ledger/trefwoorden.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <queue>

#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"

namespace qz {
namespace {

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A dictionary automaton (Aho-Corasick) over many patterns: one reading of a text
// names every pattern that occurs in it, each once.
class Automaat {
  public:
    // fold: the text is compared in upper case (the patterns are given upper-cased).
    Automaat(const std::vector<std::string>& patronen, bool fold) {
        klasse_.fill(0);
        int n = 1;
        for (const std::string& p : patronen)
            for (unsigned char b : p)
                if (klasse_[b] == 0) klasse_[b] = static_cast<std::uint16_t>(n++);
        klassen_ = static_cast<std::size_t>(n);
        nieuwe_toestand();
        for (std::size_t id = 0; id < patronen.size(); ++id) {
            std::int32_t s = 0;
            for (unsigned char b : patronen[id]) {
                std::int32_t& volgende = stap_[static_cast<std::size_t>(s) * klassen_ + klasse_[b]];
                if (volgende <= 0) {
                    const std::int32_t t = nieuwe_toestand();
                    stap_[static_cast<std::size_t>(s) * klassen_ + klasse_[b]] = t;
                    s = t;
                } else {
                    s = volgende;
                }
            }
            uit_[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(id);
        }
        // Breadth first: the failure and dictionary links, and the missing steps.
        std::vector<std::int32_t> rij;
        for (std::size_t c = 0; c < klassen_; ++c) {
            const std::int32_t t = stap_[c];
            if (t > 0) {
                faal_[static_cast<std::size_t>(t)] = 0;
                rij.push_back(t);
            } else {
                stap_[c] = 0;
            }
        }
        for (std::size_t k = 0; k < rij.size(); ++k) {
            const auto u = static_cast<std::size_t>(rij[k]);
            const auto f = static_cast<std::size_t>(faal_[u]);
            woord_[u] = uit_[f] >= 0 ? static_cast<std::int32_t>(f) : woord_[f];
            for (std::size_t c = 0; c < klassen_; ++c) {
                std::int32_t& t = stap_[u * klassen_ + c];
                if (t > 0) {
                    faal_[static_cast<std::size_t>(t)] = stap_[f * klassen_ + c];
                    rij.push_back(t);
                } else {
                    t = stap_[f * klassen_ + c];
                }
            }
        }
        gezien_.assign(uit_.size(), 0);
        // The class of each byte of a text, folded to upper case first where asked.
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(fold ? to_upper_cp1252(static_cast<char>(b)) : b);
            tekst_klasse_[static_cast<std::size_t>(b)] = klasse_[c];
        }
    }

    // Calls hit(pattern) once for every pattern that occurs in the text.
    template <typename Hit>
    void zoek(std::string_view tekst, Hit hit) {
        if (++merk_ == 0) {
            std::fill(gezien_.begin(), gezien_.end(), 0);
            merk_ = 1;
        }
        std::size_t s = 0;
        for (char ch : tekst) {
            s = static_cast<std::size_t>(stap_[s * klassen_ + tekst_klasse_[static_cast<unsigned char>(ch)]]);
            std::int32_t v = uit_[s] >= 0 ? static_cast<std::int32_t>(s) : woord_[s];
            // A state met before in this text has had its whole chain reported.
            while (v > 0 && gezien_[static_cast<std::size_t>(v)] != merk_) {
                gezien_[static_cast<std::size_t>(v)] = merk_;
                hit(uit_[static_cast<std::size_t>(v)]);
                v = woord_[static_cast<std::size_t>(v)];
            }
        }
    }

  private:
    std::int32_t nieuwe_toestand() {
        stap_.resize(stap_.size() + klassen_, -1);
        uit_.push_back(-1);
        faal_.push_back(0);
        woord_.push_back(-1);
        return static_cast<std::int32_t>(uit_.size() - 1);
    }

    std::array<std::uint16_t, 256> klasse_{};
    std::array<std::uint16_t, 256> tekst_klasse_{};
    std::size_t klassen_ = 1;
    std::vector<std::int32_t> stap_;
    std::vector<std::int32_t> uit_;    // the pattern that ends here, -1 for none
    std::vector<std::int32_t> faal_;   // longest proper suffix that is a state
    std::vector<std::int32_t> woord_;  // nearest suffix state where a pattern ends, -1
    std::vector<std::uint32_t> gezien_;
    std::uint32_t merk_ = 0;
};

// The keywords of all runs as patterns of one automaton: a pattern may stand in
// several slots of several runs, its keys (run << 8 | slot) ascending.
struct Patronen {
    std::vector<std::string> teksten;
    std::vector<std::vector<std::uint32_t>> sleutels;
    std::map<std::string, std::size_t, std::less<>> nummer;
    void voeg_toe(std::string tekst, std::uint32_t sleutel) {
        auto [it, nieuw] = nummer.emplace(tekst, teksten.size());
        if (nieuw) {
            teksten.push_back(std::move(tekst));
            sleutels.emplace_back();
        }
        sleutels[it->second].push_back(sleutel);
    }
};

constexpr std::uint32_t sleutel(std::size_t run, std::size_t slot) {
    return static_cast<std::uint32_t>(run << 8 | slot);
}

// The moment of an event: keyword (run and slot), then the transactions before the
// split parts, then the position.
constexpr std::uint64_t moment(std::uint32_t key, int lijst, std::size_t i) {
    return static_cast<std::uint64_t>(key) << 32 | static_cast<std::uint64_t>(lijst) << 31 |
           static_cast<std::uint64_t>(i);
}

struct Voorbereide_run {
    std::string CaID;
    std::vector<std::string> tabel;
    std::vector<int> slots;  // the filled slots, in order
    bool overwrite = false;
};

class Categoriseerder {
  public:
    Categoriseerder(Toepassing& app, std::vector<Voorbereide_run> runs) : app_(app), runs_(std::move(runs)) {
        Patronen groot, exact;
        for (std::size_t r = 0; r < runs_.size(); ++r)
            for (int s : runs_[r].slots) {
                const std::string& w = runs_[r].tabel[static_cast<std::size_t>(s)];
                groot.voeg_toe(upper_cp1252(w), sleutel(r, static_cast<std::size_t>(s)));
                exact.voeg_toe(w, sleutel(r, static_cast<std::size_t>(s)));
            }
        automaat_[0] = std::make_unique<Automaat>(groot.teksten, true);
        automaat_[1] = std::make_unique<Automaat>(exact.teksten, false);
        sleutels_[0] = std::move(groot.sleutels);
        sleutels_[1] = std::move(exact.sleutels);
        Recordlijst* lijsten[2] = {&app_.data.lst_mutaties, &app_.data.lst_split};
        for (int l = 0; l < 2; ++l) {
            staat_[l].resize(lijsten[l]->size());
            for (std::size_t i = 0; i < staat_[l].size(); ++i) {
                lees(l, i);
                plan(l, i, 0, true);
            }
        }
    }

    void draai(Trefwoord_weergave& weergave) {
        const auto n = static_cast<int>(std::min<std::size_t>(app_.data.lst_mutaties.size(), 0x7fffffff));
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const Voorbereide_run& run = runs_[r];
            weergave.begin(static_cast<int>(run.slots.size()), n);
            struct Einde {
                Trefwoord_weergave& w;
                ~Einde() { w.einde(); }
            } einde{weergave};
            for (std::size_t k = 0; k < run.slots.size(); ++k) {
                const int slot = run.slots[k];
                weergave.trefwoord(static_cast<int>(k), run.tabel[static_cast<std::size_t>(slot)]);
                const std::uint32_t key = sleutel(r, static_cast<std::size_t>(slot));
                while (!rij_.empty() && (rij_.top().tijd >> 32) == key) {
                    const Gebeurtenis g = rij_.top();
                    rij_.pop();
                    Stand& st = staat_[g.lijst][g.i];
                    if (st.versie != g.versie) continue;
                    if (g.lijst == 0) weergave.mutatie(g.i);
                    vuur(run, g);
                }
            }
        }
    }

  private:
    struct Stand {
        std::vector<std::uint32_t> treffers;  // keys whose keyword the record holds
        bool heeft_cat = false;
        std::uint32_t versie = 0;
    };
    struct Gebeurtenis {
        std::uint64_t tijd;
        int lijst;
        std::size_t i;
        std::uint32_t versie;
        bool operator>(const Gebeurtenis& o) const { return tijd > o.tijd; }
    };

    Recordlijst& lijst(int l) { return l == 0 ? app_.data.lst_mutaties : app_.data.lst_split; }

    // Reads the record as it stands now.
    void lees(int l, std::size_t i) {
        Stand& st = staat_[l][i];
        std::string_view tekst = lijst(l)[i];
        st.treffers.clear();
        const auto& sl = sleutels_[l];
        automaat_[l]->zoek(tekst, [&](std::int32_t p) {
            const auto& k = sl[static_cast<std::size_t>(p)];
            st.treffers.insert(st.treffers.end(), k.begin(), k.end());
        });
        std::sort(st.treffers.begin(), st.treffers.end());
        st.heeft_cat = tekst.find("CAT-") != std::string::npos;
        ++st.versie;
    }

    // Puts the record's next event after the moment na (or from the start) in the queue.
    void plan(int l, std::size_t i, std::uint64_t na, bool vanaf_begin) {
        const Stand& st = staat_[l][i];
        for (std::uint32_t key : st.treffers) {
            const std::uint64_t t = moment(key, l, i);
            if (!vanaf_begin && t <= na) continue;
            if (l == 0 && st.heeft_cat && !runs_[key >> 8].overwrite) continue;
            rij_.push({t, l, i, st.versie});
            return;
        }
    }

    void vuur(const Voorbereide_run& run, const Gebeurtenis& g) {
        const std::string id = g.lijst == 0 ? Mutatie_id_van_index(app_, g.i) : Split_id_van_index(app_, g.i);
        // The record itself is rewritten, in its own list, whatever its id reads as.
        const std::string voor(lijst(g.lijst)[g.i]);
        Zet_mutatie_catagorie(app_, id, run.CaID, g.i, g.lijst == 0 ? Rijsoort::Transactie : Rijsoort::Deel);
        if (lijst(g.lijst)[g.i] != voor) lees(g.lijst, g.i);
        plan(g.lijst, g.i, g.tijd, false);
    }

    Toepassing& app_;
    std::vector<Voorbereide_run> runs_;
    std::unique_ptr<Automaat> automaat_[2];
    std::vector<std::vector<std::uint32_t>> sleutels_[2];
    std::vector<Stand> staat_[2];
    std::priority_queue<Gebeurtenis, std::vector<Gebeurtenis>, std::greater<>> rij_;
};

}  // namespace

std::vector<std::string> Trefwoord_tabel(std::string_view lijst) {
    std::vector<std::string> tabel(kTrefwoordSlots);
    std::string tekst(lijst);
    if (tekst.empty() || tekst.back() != ',') tekst += ',';
    std::size_t begin = 0;
    std::size_t n = 0;
    for (std::size_t komma = tekst.find(','); komma != std::string::npos; komma = tekst.find(',', begin)) {
        const std::string_view stuk = trim_blanks(std::string_view(tekst).substr(begin, komma - begin));
        if (!stuk.empty()) {
            if (n >= tabel.size()) throw Fout(reden::kBereik);
            tabel[n] = std::string(stuk);
        }
        ++n;
        begin = komma + 1;
    }
    return tabel;
}

void Categoriseer_runs(Toepassing& app, Trefwoord_weergave& weergave,
                       const std::vector<Trefwoord_run>& runs) {
    if (app.data.lst_mutaties.empty()) return;
    std::vector<Voorbereide_run> klaar;
    for (const Trefwoord_run& r : runs) {
        if (r.CaID.empty()) continue;
        Voorbereide_run v;
        v.CaID = r.CaID;
        try {
            v.tabel = Trefwoord_tabel(r.trefwoorden);
        } catch (const std::exception& e) {
            weergave.einde();
            Toon_foutmelding(app, e, "#FF2-3");
            continue;
        }
        for (int s = 0; s < kTrefwoordSlots; ++s)
            if (!v.tabel[static_cast<std::size_t>(s)].empty()) v.slots.push_back(s);
        if (v.slots.empty()) continue;
        v.overwrite = Catagorie_veld(app, r.CaID, "overwrite") == "1";
        klaar.push_back(std::move(v));
    }
    if (klaar.empty()) return;
    Categoriseerder(app, std::move(klaar)).draai(weergave);
}

void Categoriseer_op_trefwoorden(Toepassing& app, Trefwoord_weergave& weergave, const std::string& CaID,
                                 std::string_view trefwoorden) {
    Categoriseer_runs(app, weergave, {Trefwoord_run{CaID, std::string(trefwoorden)}});
}

}  // namespace qz

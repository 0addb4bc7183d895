// Keyword categorising: the keyword table, and giving transactions and split parts a category by keyword.
#include "ledger/trefwoorden.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <thread>
#include <unordered_map>

#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "base/tekstopslag.h"
#include "base/werkploeg.h"
#include "ledger/catagorien.h"

namespace qz {
namespace {

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A dictionary automaton (Aho-Corasick) over many patterns: one reading of a text
// names every pattern that occurs in it. Read-only once built, so several threads may
// search with it at once.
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
        std::vector<std::int32_t> stap, faal, woord;
        const auto nieuwe_toestand = [&] {
            stap.resize(stap.size() + klassen_, -1);
            uit_.push_back(-1);
            faal.push_back(0);
            woord.push_back(-1);
            return static_cast<std::int32_t>(uit_.size() - 1);
        };
        nieuwe_toestand();
        for (std::size_t id = 0; id < patronen.size(); ++id) {
            std::int32_t s = 0;
            for (unsigned char b : patronen[id]) {
                const std::size_t plek = static_cast<std::size_t>(s) * klassen_ + klasse_[b];
                if (stap[plek] <= 0) {
                    const std::int32_t t = nieuwe_toestand();
                    stap[plek] = t;
                    s = t;
                } else {
                    s = stap[plek];
                }
            }
            uit_[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(id);
        }
        // Breadth first: the failure and dictionary links, and the missing steps.
        std::vector<std::int32_t> rij;
        for (std::size_t c = 0; c < klassen_; ++c) {
            const std::int32_t t = stap[c];
            if (t > 0) {
                faal[static_cast<std::size_t>(t)] = 0;
                rij.push_back(t);
            } else {
                stap[c] = 0;
            }
        }
        for (std::size_t k = 0; k < rij.size(); ++k) {
            const auto u = static_cast<std::size_t>(rij[k]);
            const auto f = static_cast<std::size_t>(faal[u]);
            woord[u] = uit_[f] >= 0 ? static_cast<std::int32_t>(f) : woord[f];
            for (std::size_t c = 0; c < klassen_; ++c) {
                std::int32_t& t = stap[u * klassen_ + c];
                if (t > 0) {
                    faal[static_cast<std::size_t>(t)] = stap[f * klassen_ + c];
                    rij.push_back(t);
                } else {
                    t = stap[f * klassen_ + c];
                }
            }
        }
        // The table as the search reads it: the step to a state is its row's first
        // place, with the top bit set when a pattern ends there or on its dictionary
        // chain, so that most bytes cost one reading of the table.
        woord_ = std::move(woord);
        stap_.resize(stap.size());
        for (std::size_t k = 0; k < stap.size(); ++k) {
            const auto t = static_cast<std::size_t>(stap[k]);
            const bool treft = uit_[t] >= 0 || woord_[t] >= 0;
            stap_[k] = static_cast<std::uint32_t>(t * klassen_) | (treft ? kTreft : 0u);
        }
        // The class of each byte of a text, folded to upper case first where asked.
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(fold ? to_upper_cp1252(static_cast<char>(b)) : b);
            tekst_klasse_[static_cast<std::size_t>(b)] = klasse_[c];
        }
    }

    // Calls hit(pattern, end) for every place a pattern occurs in the text, end the
    // place just past it.
    template <typename Hit>
    void zoek(std::string_view tekst, Hit hit) const {
        std::uint32_t s = 0;
        const std::uint32_t* const stap = stap_.data();
        for (std::size_t k = 0; k < tekst.size(); ++k) {
            s = stap[(s & ~kTreft) + tekst_klasse_[static_cast<unsigned char>(tekst[k])]];
            if (s & kTreft) meld(s, k + 1, hit);
        }
    }

    // The same for two texts at once: two chains of table readings that do not wait
    // for each other.
    template <typename Hit1, typename Hit2>
    void zoek2(std::string_view t1, Hit1 hit1, std::string_view t2, Hit2 hit2) const {
        std::uint32_t s1 = 0, s2 = 0;
        const std::uint32_t* const stap = stap_.data();
        const std::size_t n = std::min(t1.size(), t2.size());
        for (std::size_t k = 0; k < n; ++k) {
            s1 = stap[(s1 & ~kTreft) + tekst_klasse_[static_cast<unsigned char>(t1[k])]];
            s2 = stap[(s2 & ~kTreft) + tekst_klasse_[static_cast<unsigned char>(t2[k])]];
            if ((s1 | s2) & kTreft) {
                if (s1 & kTreft) meld(s1, k + 1, hit1);
                if (s2 & kTreft) meld(s2, k + 1, hit2);
            }
        }
        for (std::size_t k = n; k < t1.size(); ++k) {
            s1 = stap[(s1 & ~kTreft) + tekst_klasse_[static_cast<unsigned char>(t1[k])]];
            if (s1 & kTreft) meld(s1, k + 1, hit1);
        }
        for (std::size_t k = n; k < t2.size(); ++k) {
            s2 = stap[(s2 & ~kTreft) + tekst_klasse_[static_cast<unsigned char>(t2[k])]];
            if (s2 & kTreft) meld(s2, k + 1, hit2);
        }
    }

  private:
    template <typename Hit>
    void meld(std::uint32_t s, std::size_t eind, Hit& hit) const {
        auto v = static_cast<std::int32_t>((s & ~kTreft) / klassen_);
        if (uit_[static_cast<std::size_t>(v)] < 0) v = woord_[static_cast<std::size_t>(v)];
        for (; v > 0; v = woord_[static_cast<std::size_t>(v)]) hit(uit_[static_cast<std::size_t>(v)], eind);
    }
    static constexpr std::uint32_t kTreft = 0x80000000u;
    std::array<std::uint16_t, 256> klasse_{};
    std::array<std::uint16_t, 256> tekst_klasse_{};
    std::size_t klassen_ = 1;
    std::vector<std::uint32_t> stap_;
    std::vector<std::int32_t> uit_;    // the pattern that ends here, -1 for none
    std::vector<std::int32_t> woord_;  // nearest suffix state where a pattern ends, -1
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

// Where a keyword stands in a text: its pattern and the place just past its end.
struct Voorkomen {
    std::int32_t patroon;
    std::uint32_t eind;
};

// What the reading of one text leaves: the keywords' places and the keys (ascending,
// each once) whose keyword the text holds.
struct Lezing {
    std::vector<Voorkomen> voorkomens;
    std::vector<std::uint32_t> keys;
};

// An automaton with the keys of each of its patterns: the keys whose keyword a text holds.
class Zoeker {
  public:
    explicit Zoeker(Patronen p, bool fold) : automaat_(p.teksten, fold) {
        begin_.push_back(0);
        for (const auto& k : p.sleutels) {
            sleutels_.insert(sleutels_.end(), k.begin(), k.end());
            begin_.push_back(static_cast<std::uint32_t>(sleutels_.size()));
        }
        for (const std::string& t : p.teksten) {
            lengte_.push_back(static_cast<std::uint32_t>(t.size()));
            langste_ = std::max(langste_, t.size());
        }
    }

    void lees(std::string_view tekst, Lezing& uit) const {
        uit.voorkomens.clear();
        automaat_.zoek(tekst, [&](std::int32_t p, std::size_t eind) {
            uit.voorkomens.push_back({p, static_cast<std::uint32_t>(eind)});
        });
        maak_keys(uit);
    }
    // The same for two texts at once.
    void lees(std::string_view t1, Lezing& uit1, std::string_view t2, Lezing& uit2) const {
        uit1.voorkomens.clear();
        uit2.voorkomens.clear();
        automaat_.zoek2(
            t1,
            [&](std::int32_t p, std::size_t e) {
                uit1.voorkomens.push_back({p, static_cast<std::uint32_t>(e)});
            },
            t2,
            [&](std::int32_t p, std::size_t e) {
                uit2.voorkomens.push_back({p, static_cast<std::uint32_t>(e)});
            });
        maak_keys(uit1);
        maak_keys(uit2);
    }
    // The reading of nieuw, from that of oud (in lezing): only what lies near the part
    // that differs is read again (an assignment changes one field of a record), the
    // keywords before and after it keep their places.
    void herlees(std::string_view oud, std::string_view nieuw, Lezing& lezing) const {
        const std::size_t kortste = std::min(oud.size(), nieuw.size());
        std::size_t a = 0;
        // Eight bytes at a time while they agree.
        for (std::uint64_t x, y; a + 8 <= kortste; a += 8) {
            std::memcpy(&x, oud.data() + a, 8);
            std::memcpy(&y, nieuw.data() + a, 8);
            if (x != y) break;
        }
        while (a < kortste && oud[a] == nieuw[a]) ++a;
        std::size_t b = 0;
        for (std::uint64_t x, y; b + 8 <= kortste - a; b += 8) {
            std::memcpy(&x, oud.data() + oud.size() - b - 8, 8);
            std::memcpy(&y, nieuw.data() + nieuw.size() - b - 8, 8);
            if (x != y) break;
        }
        while (b < kortste - a && oud[oud.size() - 1 - b] == nieuw[nieuw.size() - 1 - b]) ++b;
        // nieuw = A + X + B and oud = A + Y + B, with A a long and B b long.
        const std::size_t x_eind = nieuw.size() - b;
        const std::size_t y_eind = oud.size() - b;
        std::vector<Voorkomen>& v = lezing.voorkomens;
        std::size_t blijft = 0;
        for (const Voorkomen& o : v) {
            const std::size_t begin = o.eind - lengte_[static_cast<std::size_t>(o.patroon)];
            if (o.eind <= a)
                v[blijft++] = o;
            else if (begin >= y_eind)
                v[blijft++] = {o.patroon, static_cast<std::uint32_t>(o.eind - y_eind + x_eind)};
        }
        v.resize(blijft);
        // Every keyword that touches X lies within the window.
        const std::size_t w0 = a >= langste_ ? a - langste_ + 1 : 0;
        const std::size_t w1 = std::min(nieuw.size(), x_eind + langste_ - 1);
        if (w0 < w1)
            automaat_.zoek(nieuw.substr(w0, w1 - w0), [&](std::int32_t p, std::size_t e) {
                const std::size_t eind = w0 + e;
                const std::size_t begin = eind - lengte_[static_cast<std::size_t>(p)];
                if (eind > a && begin < x_eind) v.push_back({p, static_cast<std::uint32_t>(eind)});
            });
        maak_keys(lezing);
    }

  private:
    void maak_keys(Lezing& l) const {
        l.keys.clear();
        for (const Voorkomen& o : l.voorkomens) {
            const auto k = static_cast<std::size_t>(o.patroon);
            l.keys.insert(l.keys.end(), sleutels_.begin() + begin_[k], sleutels_.begin() + begin_[k + 1]);
        }
        if (l.keys.size() > 1) {
            std::sort(l.keys.begin(), l.keys.end());
            l.keys.erase(std::unique(l.keys.begin(), l.keys.end()), l.keys.end());
        }
    }
    Automaat automaat_;
    std::vector<std::uint32_t> sleutels_;
    std::vector<std::uint32_t> begin_;
    std::vector<std::uint32_t> lengte_;
    std::size_t langste_ = 1;
};

constexpr std::uint32_t sleutel(std::size_t run, std::size_t slot) {
    return static_cast<std::uint32_t>(run << 8 | slot);
}

// The moment of an assignment in the keyword-by-keyword walk: keyword (run and slot),
// then the transactions before the split parts, then the position.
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

// A box that an assignment shows, at its moment.
struct Bericht {
    std::uint64_t moment;
    Catagorie_uitkomst uitkomst;
};

// The texts between two field terminators of a record (fields 1 on), each once: what
// the id lookup of the split parts matches an id against.
template <typename F>
void binnenvelden(std::string_view r, F f) {
    std::size_t begin = r.find(kVeldTeken);
    while (begin != std::string_view::npos) {
        const std::size_t eind = r.find(kVeldTeken, begin + 1);
        if (eind == std::string_view::npos) return;
        f(r.substr(begin + 1, eind - begin - 1));
        begin = eind;
    }
}

// Whether a split part carries an id (as a whole field, its parent or its own) at the
// moment the transactions of a keyword are walked: the split parts as they stand after
// every assignment of the keywords before it. Made from each part's texts over the run.
class Splitsingen {
  public:
    bool leeg() const { return velden_.empty(); }
    // A part's text at the start and after each assignment that changed it (its key).
    void voeg_toe(std::string_view begin, const std::vector<std::pair<std::uint32_t, std::string_view>>& na) {
        for (std::size_t t = 0; t <= na.size(); ++t) {
            const std::string_view tekst = t == 0 ? begin : opslag_.bewaar(na[t - 1].second);
            const std::int64_t van = t == 0 ? std::int64_t{-1} : std::int64_t{na[t - 1].first};
            const std::int64_t tot = t == na.size() ? INT64_MAX : na[t].first;
            binnenvelden(tekst, [&](std::string_view veld) {
                if (veld.empty()) return;
                std::vector<Tijd>& tijden = velden_[veld];
                if (!tijden.empty() && tijden.back().tot >= van && tijden.back().van <= van)
                    tijden.back().tot = std::max(tijden.back().tot, tot);
                else
                    tijden.push_back({van, tot});
            });
        }
    }
    // After the last part: a filter of the texts' hashes, so that the many ids no part
    // carries are told apart without a look in the table.
    void klaar() {
        std::size_t bits = 64;
        while (bits < 16 * velden_.size()) bits *= 2;
        filter_.assign(bits / 64, 0);
        masker_ = bits - 1;
        for (const auto& [veld, tijden] : velden_) {
            const std::uint64_t h = tekst_hash(veld) & masker_;
            filter_[h / 64] |= std::uint64_t{1} << (h % 64);
        }
    }
    bool heeft(std::string_view id, std::uint32_t key) const {
        const std::uint64_t h = tekst_hash(id) & masker_;
        if (!(filter_[h / 64] >> (h % 64) & 1)) return false;
        const auto it = velden_.find(id);
        if (it == velden_.end()) return false;
        for (const Tijd& t : it->second)
            if (t.van < key && key <= t.tot) return true;
        return false;
    }

  private:
    // Held for the transactions of keys after van up to tot.
    struct Tijd {
        std::int64_t van, tot;
    };
    std::unordered_map<std::string_view, std::vector<Tijd>> velden_;
    Tekstopslag opslag_;
    std::vector<std::uint64_t> filter_;
    std::uint64_t masker_ = 0;
};

// What a walk of one record leaves: its text when changed, the boxes it shows.
struct Werkruimte {
    Lezing lezing;
    std::string a, b;
    std::string_view uit;
};

class Categoriseerder {
  public:
    Categoriseerder(Toepassing& app, std::vector<Voorbereide_run> runs)
        : app_(app), runs_(std::move(runs)), zoeker_{maak_zoeker(true), maak_zoeker(false)} {
        overwrite_vanaf_.assign(runs_.size() + 1, false);
        for (std::size_t r = runs_.size(); r-- > 0;)
            overwrite_vanaf_[r] = runs_[r].overwrite || overwrite_vanaf_[r + 1];
    }

    void draai(Trefwoord_weergave& weergave) {
        const Recordlijst& mutaties = app_.data.lst_mutaties;
        const Recordlijst& delen = app_.data.lst_split;
        const std::size_t n = mutaties.size();
        std::vector<const std::string*> woorden;
        for (const Voorbereide_run& run : runs_)
            for (int s : run.slots) woorden.push_back(&run.tabel[static_cast<std::size_t>(s)]);
        weergave.begin(static_cast<int>(woorden.size()),
                       static_cast<int>(std::min<std::size_t>(n, 0x7fffffff)));
        struct Einde {
            Trefwoord_weergave& w;
            ~Einde() { w.einde(); }
        } einde{weergave};
        std::size_t getoond = 0;  // the keywords passed so far
        const auto toon = [&](std::size_t gelezen) {
            const std::size_t tot = n == 0 ? woorden.size() : woorden.size() * gelezen / n;
            for (; getoond < std::max<std::size_t>(tot, 1) && getoond < woorden.size(); ++getoond)
                weergave.trefwoord(static_cast<int>(getoond), *woorden[getoond]);
            weergave.gelezen(gelezen);
        };
        toon(0);

        // The split parts first (they are few): the transactions' walk asks which ids
        // they carry at each keyword.
        std::vector<Bericht> berichten;
        Splitsingen splitsingen;
        Resultaat deel_resultaat;
        {
            Werkruimte ws;
            std::vector<std::pair<std::uint32_t, std::string_view>> versies;
            std::vector<std::string> bewaard;
            for (std::size_t j = 0; j < delen.size(); ++j) {
                versies.clear();
                bewaard.clear();
                const bool veranderd =
                    loop(1, j, delen[j], ws, berichten, nullptr, [&](std::uint32_t key, std::string_view t) {
                        bewaard.emplace_back(t);
                        versies.emplace_back(key, std::string_view());
                    });
                for (std::size_t v = 0; v < versies.size(); ++v) versies[v].second = bewaard[v];
                splitsingen.voeg_toe(delen[j], versies);
                if (veranderd) deel_resultaat.bewaar(j, ws.uit);
            }
        }

        splitsingen.klaar();
        // The transactions in pieces, on the team's threads and this one; this thread
        // shows how far they are between its pieces.
        constexpr std::size_t kStuk = 4096;
        // Pieces are handed out eight at a time, each eight writing their new records
        // into blocks of their own, large enough to be given large pages.
        constexpr std::size_t kPerTaak = 8;
        const std::size_t stukken = (n + kStuk - 1) / kStuk;
        std::vector<std::vector<Recordlijst::Vervanging>> nieuw(stukken);
        std::vector<Tekstopslag> opslagen((stukken + kPerTaak - 1) / kPerTaak);
        std::vector<std::vector<Bericht>> stuk_berichten(stukken);
        std::atomic<std::size_t> klaar{0};
        const std::thread::id hier = std::this_thread::get_id();
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < n; i += 64) bytes += mutaties[i].size() * 64;
        Werkploeg ploeg(Werkploeg::helpers_voor(bytes));
        const Splitsingen* sp = splitsingen.leeg() ? nullptr : &splitsingen;
        ploeg.voer_uit(stukken, kPerTaak, [&](std::size_t eerste, std::size_t laatste) {
            Werkruimte ws, ws2;
            const auto geen = [](std::uint32_t, std::string_view) {};
            // Room for every record of the pieces rewritten (pages are taken as written).
            Tekstopslag& opslag = opslagen[eerste / kPerTaak];
            std::size_t ruimte = 0;
            for (std::size_t i = eerste * kStuk; i < std::min(n, laatste * kStuk); ++i)
                ruimte += mutaties[i].size() + 16;
            opslag.maak_ruimte(ruimte);
            for (std::size_t s = eerste; s < laatste; ++s) {
                const std::size_t van = s * kStuk, tot = std::min(n, van + kStuk);
                std::vector<Recordlijst::Vervanging>& uit = nieuw[s];
                uit.reserve(tot - van);
                const auto bewaar = [&](std::size_t i, std::string_view t) {
                    uit.push_back({i, opslag.bewaar(t)});
                };
                // Two records read side by side, which keeps the processor busier than one.
                std::size_t i = van;
                for (; i + 1 < tot; i += 2) {
                    zoeker_[0].lees(mutaties[i], ws.lezing, mutaties[i + 1], ws2.lezing);
                    if (loop(0, i, mutaties[i], ws, stuk_berichten[s], sp, geen, true)) bewaar(i, ws.uit);
                    if (loop(0, i + 1, mutaties[i + 1], ws2, stuk_berichten[s], sp, geen, true))
                        bewaar(i + 1, ws2.uit);
                }
                if (i < tot && loop(0, i, mutaties[i], ws, stuk_berichten[s], sp, geen)) bewaar(i, ws.uit);
                const std::size_t gedaan = klaar.fetch_add(tot - van) + (tot - van);
                if (std::this_thread::get_id() == hier) toon(gedaan);
            }
        });
        toon(n);

        // The changed records stored at once; then the boxes, in the order the walk
        // keyword by keyword would show them.
        std::size_t veranderd = 0;
        for (const auto& v : nieuw) veranderd += v.size();
        if (veranderd > 0) {
            std::vector<Recordlijst::Vervanging> alle;
            alle.reserve(veranderd);
            for (auto& v : nieuw) {
                alle.insert(alle.end(), v.begin(), v.end());
                std::vector<Recordlijst::Vervanging>().swap(v);
            }
            Tekstopslag opslag;
            for (Tekstopslag& o : opslagen) opslag.neem_over(std::move(o));
            app_.data.Index_mutaties.follow(app_.data.lst_mutaties);
            app_.data.lst_mutaties.set_reeks(std::move(alle), std::move(opslag));
        }
        if (!deel_resultaat.nieuw.empty()) {
            app_.data.Index_split.follow(app_.data.lst_split);
            app_.data.lst_split.set_reeks(std::move(deel_resultaat.nieuw), std::move(deel_resultaat.opslag));
        }
        for (auto& b : stuk_berichten) berichten.insert(berichten.end(), b.begin(), b.end());
        std::sort(berichten.begin(), berichten.end(),
                  [](const Bericht& x, const Bericht& y) { return x.moment < y.moment; });
        for (const Bericht& b : berichten) Meld_catagorie_uitkomst(app_, b.uitkomst);
    }

  private:
    // The new texts of the changed split parts.
    struct Resultaat {
        std::vector<Recordlijst::Vervanging> nieuw;
        Tekstopslag opslag;
        void bewaar(std::size_t i, std::string_view tekst) { nieuw.push_back({i, opslag.bewaar(tekst)}); }
    };

    Zoeker maak_zoeker(bool groot) const {
        Patronen p;
        for (std::size_t r = 0; r < runs_.size(); ++r)
            for (int s : runs_[r].slots) {
                const std::string& w = runs_[r].tabel[static_cast<std::size_t>(s)];
                p.voeg_toe(groot ? upper_cp1252(w) : w, sleutel(r, static_cast<std::size_t>(s)));
            }
        return Zoeker(std::move(p), groot);
    }

    // Walks record i of a list (0 the transactions, 1 the split parts) through every
    // keyword of every run, as the keyword-by-keyword walk treats it: at each keyword
    // its text holds (any case for a transaction, exact case for a split part), a
    // transaction that has no "CAT-" or whose run may overwrite, and every split part,
    // gets the run's category as Zet_mutatie_catagorie gives it; after a change the
    // new text is read again for the keywords still to come. True when the text
    // changed (then in ws.uit); boxes go to berichten, each change to na. gelezen: the
    // reading of the text stands in ws.lezing already.
    template <typename Na>
    bool loop(int l, std::size_t i, std::string_view tekst, Werkruimte& ws, std::vector<Bericht>& berichten,
              const Splitsingen* splitsingen, Na na, bool gelezen = false) const {
        const Zoeker& zoeker = zoeker_[l];
        if (!gelezen) zoeker.lees(tekst, ws.lezing);
        const std::vector<std::uint32_t>& keys = ws.lezing.keys;
        if (keys.empty()) return false;
        const bool mutatie = l == 0;
        bool heeft_cat = mutatie && tekst.find("CAT-") != std::string_view::npos;
        // A transaction that holds a category is given one only by a run that may overwrite.
        if (heeft_cat && !overwrite_vanaf_[keys.front() >> 8]) return false;
        Mutatie_id_velden f;
        bool veranderd = false;
        std::string_view huidig = tekst;
        for (std::size_t k = 0; k < keys.size();) {
            const std::uint32_t key = keys[k++];
            const Voorbereide_run& run = runs_[key >> 8];
            if (heeft_cat && !run.overwrite) continue;
            // The record itself, found by its own id; a transaction that has split parts
            // is left alone.
            if (!Lees_id_velden(huidig, f) || f[Veld_MuID].empty()) continue;
            if (mutatie && splitsingen && splitsingen->heeft(f[Veld_MuID], key)) continue;
            std::string& nieuw = huidig.data() == ws.a.data() ? ws.b : ws.a;
            const Catagorie_uitkomst u = Catagorie_in_velden(f, run.CaID, nieuw);
            if (u != Catagorie_uitkomst::Gezet) berichten.push_back({moment(key, l, i), u});
            if (u != Catagorie_uitkomst::Gezet && u != Catagorie_uitkomst::Ingekort) continue;
            if (nieuw == huidig) continue;
            veranderd = true;
            na(key, nieuw);
            heeft_cat = mutatie && (run.CaID.find("CAT-") != std::string::npos ||
                                    std::string_view(nieuw).find("CAT-") != std::string_view::npos);
            if (heeft_cat && !overwrite_vanaf_[key >> 8]) {
                huidig = nieuw;  // no later run may give it another
                break;
            }
            zoeker.herlees(huidig, nieuw, ws.lezing);
            huidig = nieuw;
            k = static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), key) - keys.begin());
        }
        ws.uit = huidig;
        return veranderd;
    }

    Toepassing& app_;
    std::vector<Voorbereide_run> runs_;
    Zoeker zoeker_[2];
    // Whether run r or a later one may overwrite a category.
    std::vector<bool> overwrite_vanaf_;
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

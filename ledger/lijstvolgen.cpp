// Following an edit of the records in the year's transaction list: rows out and in, shifts, balance cells,
// selection.
#include "ledger/lijstvolgen.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "app/mutaties.h"
#include "app/mutatiesoort.h"
#include "base/tekst.h"

namespace qz {

namespace {

// How many of the sorted values lie below x.
std::size_t onder(const std::vector<std::size_t>& v, std::size_t x) {
    return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
}

// Balances stay this far from the ends of the 64-bit range, so that following an edit
// adds exactly what a build adds (which then never holds a sum at an end).
constexpr std::int64_t kVeiligeAfstand = INT64_MAX / 4;

std::int64_t zonder_teken(std::int64_t e) {
    return e < 0 ? (e == INT64_MIN ? INT64_MAX : -e) : e;
}

std::string jaar_veld(std::string_view record) {
    const std::vector<std::string> f = split_fields(record);
    return f.size() > Veld_jaar ? f[Veld_jaar] : std::string();
}

}  // namespace

void Schuif_rij(Rijsoort soort, std::string_view tekst, std::size_t& positie, std::int64_t& saldo_w,
                std::string* saldo_cel, std::int64_t dp, std::int64_t dw, const Lijstopbouw& opbouw) {
    if (soort == Rijsoort::Deel) return;
    positie = static_cast<std::size_t>(static_cast<std::int64_t>(positie) + dp);
    if (soort != Rijsoort::Transactie || dw == 0) return;
    saldo_w = Saldo_som(saldo_w, dw);
    // A balance shown moves with it; a blank stays. A build gives a transaction's row a
    // balance cell when its id (the row's Text) is a bank transaction's.
    if (saldo_cel && Is_bank_id(tekst) && !saldo_cel->empty() && *saldo_cel != kBlank)
        *saldo_cel = Saldo_cel(true, Saldo_som(opbouw.beginsaldo, saldo_w), opbouw.vorm);
}

std::vector<int> Gekozen_rijen(const QF_Data& d, const Lijstrijen& rijen) {
    const std::string& id = d.Selected_MuID;
    if (id.empty()) return {};
    std::vector<int> met_id;
    for (int i : rijen.met_tekst(id))
        if (rijen.soort(i) == d.Selected_soort) met_id.push_back(i);
    // Every remainder row carries the same Text: the chosen one is the row of the
    // transaction it belongs to, and no other.
    if (d.Selected_soort == Rijsoort::Rest) {
        std::vector<int> eigen_rij;
        if (d.Selected_positie)
            for (int i : met_id)
                if (rijen.positie(i) == *d.Selected_positie) eigen_rij.push_back(i);
        return eigen_rij;
    }
    // The rows of the chosen record only, where another record has its id too; none where
    // that record is not in view (another year's, one the search left out), never those
    // of another record of its id.
    if (const auto eigen = Zoek_eigen_record(d, {id, d.Selected_positie, d.Selected_soort})) {
        std::vector<int> eigen_rijen;
        for (int i : met_id)
            if (rijen.positie(i) == eigen->index) eigen_rijen.push_back(i);
        return eigen_rijen;
    }
    return met_id;
}

Rij_sleutel Sleutel_van(const Lijstrijen& rijen, int i) {
    Rij_sleutel s;
    s.jaar = rijen.jaar();
    s.zoektekst = rijen.zoektekst();
    int t = i;
    while (t > 1 && rijen.soort(t) != Rijsoort::Transactie) --t;
    s.soort = rijen.soort(i);
    if (s.soort == Rijsoort::Deel) {
        s.deel = rijen.tekst(i);
        s.deel_positie = rijen.positie(i);
        s.deel_merk = rijen.merk(i);
        for (int k = t + 1; k <= rijen.aantal() && rijen.soort(k) != Rijsoort::Transactie; ++k) {
            if (rijen.soort(k) != Rijsoort::Deel || rijen.tekst(k) != s.deel) continue;
            ++s.delen_met_tekst;
            if (rijen.merk(k) != s.deel_merk) continue;
            ++s.delen_gelijk;
            if (k < i) ++s.delen_gelijk_ervoor;
        }
    }
    if (rijen.soort(t) != Rijsoort::Transactie) return s;  // no transaction above: none to find
    s.id = rijen.tekst(t);
    s.positie = rijen.positie(t);
    s.merk = rijen.merk(t);
    for (int k : rijen.met_tekst(s.id)) {
        if (rijen.soort(k) != Rijsoort::Transactie) continue;
        ++s.met_id;
        if (rijen.merk(k) != s.merk) continue;
        ++s.gelijke;
        if (k < t) ++s.gelijke_ervoor;
    }
    return s;
}

Rij_sleutel Na_wijziging(Rij_sleutel s, const Lijstwijziging& w) {
    if (s.id.empty() || s.weg) return s;
    // A split part's row goes with its part; the parts after one that went move up.
    if (s.soort == Rijsoort::Deel) {
        std::size_t ervoor = 0;
        for (const Lijstwijziging::Weg& x : w.weg_delen) {
            if (x.positie == s.deel_positie) {
                s.weg = true;
                return s;
            }
            if (x.positie < s.deel_positie) ++ervoor;
        }
        s.deel_positie -= ervoor;
        s.deel_zeker = true;
    }
    std::size_t p = s.positie;
    bool weg = false;
    std::size_t ervoor = 0;  // records taken out before it
    for (const Lijstwijziging::Weg& x : w.weg) {
        if (x.positie == p) weg = true;
        if (x.positie < p) ++ervoor;
    }
    if (weg) {
        // One record out and one in: the record edited, which now stands where it came.
        if (w.weg.size() == 1 && w.erbij) {
            s.positie = *w.erbij;
            s.plaats_zeker = true;
        } else {
            s.weg = true;
        }
        return s;
    }
    p -= ervoor;
    if (w.erbij && p >= *w.erbij) ++p;
    s.positie = p;
    s.plaats_zeker = true;
    return s;
}

int Zelfde_rij(const Lijstrijen& rijen, const Rij_sleutel& sleutel) {
    if (sleutel.id.empty() || sleutel.weg) return 0;
    // Where the rows list what they listed, a record edited may be told by its id alone;
    // in a list of another year or search a record of that id is another record.
    const bool zelfde_lijst = rijen.jaar() == sleutel.jaar && rijen.zoektekst() == sleutel.zoektekst;
    std::vector<int> met_id, gelijk;
    for (int k : rijen.met_tekst(sleutel.id)) {
        if (rijen.soort(k) != Rijsoort::Transactie) continue;
        met_id.push_back(k);
        if (rijen.merk(k) == sleutel.merk) gelijk.push_back(k);
    }
    int t = 0;
    if (sleutel.plaats_zeker) {
        for (int k : met_id)
            if (rijen.positie(k) == sleutel.positie) t = k;
    } else if (!gelijk.empty()) {
        if (static_cast<int>(gelijk.size()) == sleutel.gelijke)
            t = gelijk[static_cast<std::size_t>(sleutel.gelijke_ervoor)];
    } else if (zelfde_lijst && sleutel.met_id == 1 && met_id.size() == 1) {
        t = met_id.front();
    }
    if (t == 0 || sleutel.soort == Rijsoort::Transactie) return t;
    std::vector<int> delen, delen_gelijk;
    for (int k = t + 1; k <= rijen.aantal() && rijen.soort(k) != Rijsoort::Transactie; ++k) {
        if (rijen.soort(k) != sleutel.soort) continue;
        if (sleutel.soort == Rijsoort::Rest) return k;
        if (rijen.tekst(k) != sleutel.deel) continue;
        if (sleutel.deel_zeker && rijen.positie(k) == sleutel.deel_positie) return k;
        delen.push_back(k);
        if (rijen.merk(k) == sleutel.deel_merk) delen_gelijk.push_back(k);
    }
    if (sleutel.soort != Rijsoort::Deel || sleutel.deel_zeker) return 0;
    if (!delen_gelijk.empty())
        return static_cast<int>(delen_gelijk.size()) == sleutel.delen_gelijk
                   ? delen_gelijk[static_cast<std::size_t>(sleutel.delen_gelijk_ervoor)]
                   : 0;
    return zelfde_lijst && sleutel.delen_met_tekst == 1 && delen.size() == 1 ? delen.front() : 0;
}

int Gekozen_rij(int huidig, const std::vector<int>& geselecteerd) {
    if (geselecteerd.empty()) return 0;
    if (huidig > 0 && std::binary_search(geselecteerd.begin(), geselecteerd.end(), huidig)) return huidig;
    return geselecteerd.front();
}

Selectie_totalen Totalen_van(const Lijstrijen& rijen, const std::vector<int>& welke, std::string_view munt) {
    Selectie_totalen t;
    for (int i : welke) {
        ++t.aantal;
        t.credit += Cel_waarde(rijen.cel(i, 5), munt);
        t.debet += Cel_waarde(rijen.cel(i, 6), munt);
    }
    return t;
}

std::optional<Na_volgen> Volg_lijstwijziging(Toepassing& app, Lijstopbouw& opbouw, Lijstrijen& rijen,
                                             const Lijstwijziging& w, bool kies) {
    QF_Data& d = app.data;
    const int n0 = rijen.aantal();
    // Only the year's list in the form and from the balance it was made with.
    if (n0 == 0 || opbouw.vorm.jaar.empty() || !opbouw.vorm.zoektekst.empty()) return std::nullopt;
    if (Beginsaldo(d) != opbouw.beginsaldo) return std::nullopt;
    {
        Lijstvorm nu = lijstvorm_uit(d, opbouw.vorm.decimaal);
        nu.jaar = opbouw.vorm.jaar;
        if (!(nu == opbouw.vorm)) return std::nullopt;
    }
    if (!Mutaties_bekend_gesorteerd(d) || d.lst_mutaties.empty()) return std::nullopt;
    constexpr std::size_t kTerPlaatse = 16;
    if (w.weg.size() + w.weg_delen.size() + w.opnieuw.size() > kTerPlaatse) return std::nullopt;
    const std::string& jaar = opbouw.vorm.jaar;
    const Lijstvorm& vorm = opbouw.vorm;

    std::vector<std::size_t> weg;
    for (const Lijstwijziging::Weg& x : w.weg) weg.push_back(x.positie);
    std::vector<std::size_t> delen_weg;
    for (const Lijstwijziging::Weg& x : w.weg_delen) delen_weg.push_back(x.positie);
    std::vector<std::size_t> opnieuw = w.opnieuw;
    for (auto* v : {&weg, &delen_weg, &opnieuw}) {
        std::sort(v->begin(), v->end());
        if (std::adjacent_find(v->begin(), v->end()) != v->end()) return std::nullopt;
    }
    // Split parts put in since the rows were made stand at the end of the split list. A
    // build lists a part under every transaction whose id is one of its fields after the
    // first, not only under the one it names as its own, and marks each of them as split:
    // the rows of each such transaction shown are made again, for a part that came as for
    // one that went.
    {
        if (opbouw.delen < delen_weg.size()) return std::nullopt;
        const std::size_t bekend = opbouw.delen - delen_weg.size();
        const std::size_t nu = d.lst_split.size();
        if (nu < bekend || nu - bekend > kTerPlaatse) return std::nullopt;
        const auto genoemd = [&](std::string_view deel) {
            std::size_t veld = 0;
            for_each_terminated(deel, kVeldTeken, [&](std::string_view f) {
                if (veld++ == 0 || f.empty()) return;
                for (int i : rijen.met_tekst(f))
                    if (rijen.soort(i) == Rijsoort::Transactie) opnieuw.push_back(rijen.positie(i));
            });
        };
        for (std::size_t k = bekend; k < nu; ++k) genoemd(d.lst_split[k]);
        for (const Lijstwijziging::Weg& x : w.weg_delen) genoemd(x.record);
        std::sort(opnieuw.begin(), opnieuw.end());
        opnieuw.erase(std::unique(opnieuw.begin(), opnieuw.end()), opnieuw.end());
        if (opnieuw.size() > kTerPlaatse) return std::nullopt;
    }
    const Recordlijst& lst = d.lst_mutaties;
    const std::size_t N = lst.size();
    if (w.erbij && *w.erbij >= N) return std::nullopt;
    // Where a transaction that stayed stands now, from where it stood.
    const auto na = [&](std::size_t p) {
        std::size_t q = p - onder(weg, p);
        if (w.erbij && q >= *w.erbij) ++q;
        return q;
    };

    // The years stay as they were: a new year would come into the year list, a year
    // without records would go. The records of a year stand together, so a year is kept
    // when a record beside the place holds it.
    const auto jaar_naast = [&](std::size_t m, const std::string& y, std::optional<std::size_t> behalve) {
        for (std::size_t k = m == 0 ? 0 : m - 1; k <= m + 1 && k < N; ++k)
            if (k != behalve && Jaar_van_record(lst[k]) == y) return true;
        return false;
    };
    if (w.erbij && !jaar_naast(*w.erbij, Jaar_van_record(lst[*w.erbij]), w.erbij)) return std::nullopt;
    for (const Lijstwijziging::Weg& x : w.weg)
        if (!jaar_naast(na(x.positie), Jaar_van_record(x.record), std::nullopt)) return std::nullopt;

    // Every balance after the change stays well inside the 64-bit range.
    const std::int64_t erbij_effect = w.erbij ? Saldo_effect(lst[*w.erbij]) : 0;
    const std::int64_t effecten = Saldo_som(opbouw.effecten, zonder_teken(erbij_effect));
    if (Saldo_som(zonder_teken(opbouw.beginsaldo), effecten) > kVeiligeAfstand) return std::nullopt;

    // The transaction's row of the run (a transaction's row, its parts and remainder)
    // that holds row i, with its position.
    const auto run_van = [&](int i) {
        while (i > 1 && rijen.soort(i) != Rijsoort::Transactie) --i;
        return std::pair<int, std::size_t>{i, rijen.positie(i)};
    };
    // The first row whose transaction stands at or after position x (aantal() + 1 for
    // none); the transactions' rows stand in the order of their positions.
    const auto rij_vanaf = [&](std::size_t x) {
        int lo = 1, hi = rijen.aantal() + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (run_van(mid).second >= x)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // The rows of the run from row i on.
    const auto run_lengte = [&](int i) {
        int k = 1;
        while (i + k <= rijen.aantal() && rijen.soort(i + k) != Rijsoort::Transactie) ++k;
        return k;
    };

    // The runs that go: of the transactions that went or whose rows are made again, and
    // of those that lost a part.
    std::vector<std::size_t> weg_tags;      // positions before, of the runs that go
    std::vector<std::pair<int, int>> runs;  // first row and number of rows, in list order
    std::vector<std::size_t> volgende;      // positions before, of the transaction after a run
    const auto neem_run = [&](int i) {
        if (!runs.empty() && runs.back().first == i) return;
        const int k = run_lengte(i);
        runs.push_back({i, k});
        weg_tags.push_back(rijen.positie(i));
        if (i + k <= n0) volgende.push_back(rijen.positie(i + k));
    };
    if (!delen_weg.empty()) {
        // A part's row names its part, not its transaction: read every row.
        int huidige = 0;
        for (int i = 1; i <= n0; ++i) {
            const Rijsoort soort = rijen.soort(i);
            const std::size_t p = rijen.positie(i);
            if (soort == Rijsoort::Transactie) {
                huidige = i;
                if (std::binary_search(weg.begin(), weg.end(), p) ||
                    std::binary_search(opnieuw.begin(), opnieuw.end(), p))
                    neem_run(i);
            } else if (soort == Rijsoort::Deel && huidige &&
                       std::binary_search(delen_weg.begin(), delen_weg.end(), p)) {
                neem_run(huidige);
            }
        }
    } else {
        std::vector<std::size_t> gezocht;
        std::merge(weg.begin(), weg.end(), opnieuw.begin(), opnieuw.end(), std::back_inserter(gezocht));
        for (std::size_t p : gezocht) {
            const int i = rij_vanaf(p);
            if (i <= n0 && rijen.positie(i) == p) neem_run(i);
        }
    }
    std::sort(weg_tags.begin(), weg_tags.end());
    // A transaction of this year that went must have had its rows.
    for (const Lijstwijziging::Weg& x : w.weg)
        if (jaar_veld(x.record) == jaar && !std::binary_search(weg_tags.begin(), weg_tags.end(), x.positie))
            return std::nullopt;

    // From here on the rows change.
    opbouw.effecten = effecten;
    opbouw.delen = d.lst_split.size();
    const std::int64_t B0 = opbouw.beginsaldo;

    // The runs go, the last first so that the rows before keep their numbers.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) rijen.verwijder(it->first, it->second);

    // Positions and balances of the rows that stayed, in pieces between the places where
    // a record went or came: a transaction at p (before) moves to na(p), and its balance
    // loses the effects of the records that went before it and gains that of the one that
    // came before it.
    {
        std::vector<std::pair<std::size_t, std::int64_t>> e;
        for (const Lijstwijziging::Weg& x : w.weg) e.push_back({x.positie, Saldo_effect(x.record)});
        std::sort(e.begin(), e.end());
        std::vector<std::int64_t> weg_effect;  // running sums, in the order of weg
        std::int64_t som = 0;
        for (const auto& [p, effect] : e) weg_effect.push_back(som = Saldo_som(som, effect));
        const auto verschuiving = [&](std::size_t p) {
            const std::size_t voor = onder(weg, p);
            std::int64_t dw = voor > 0 ? -weg_effect[voor - 1] : 0;
            if (w.erbij && *w.erbij < na(p)) dw = Saldo_som(dw, erbij_effect);
            return std::pair<std::int64_t, std::int64_t>{
                static_cast<std::int64_t>(na(p)) - static_cast<std::int64_t>(p), dw};
        };
        // The positions (before) at which the shift can change: after each record that
        // went, and where the record that came is passed.
        std::vector<std::size_t> grenzen;
        for (std::size_t p : weg) grenzen.push_back(p + 1);
        if (w.erbij) {
            // The first p with na(p) >= erbij (na only grows with p).
            std::size_t lo = 0, hi = N + weg.size();
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (mid - onder(weg, mid) >= *w.erbij)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            grenzen.push_back(lo);
            grenzen.push_back(lo + 1);  // na(p) > erbij from here
        }
        std::sort(grenzen.begin(), grenzen.end());
        grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
        // The pieces are found while every row still has its position before, then shifted.
        struct Stuk {
            int eerste, laatste;
            std::int64_t dp, dw;
        };
        std::vector<Stuk> stukken;
        std::size_t van = 0;
        for (std::size_t k = 0; k <= grenzen.size(); ++k) {
            const std::size_t tot = k < grenzen.size() ? grenzen[k] : SIZE_MAX;  // positions van to tot - 1
            if (tot <= van) continue;
            const int eerste = rij_vanaf(van);
            const int laatste = tot == SIZE_MAX ? rijen.aantal() : rij_vanaf(tot) - 1;
            const auto [dp, dw] = verschuiving(van);
            if (eerste <= laatste && (dp != 0 || dw != 0)) stukken.push_back({eerste, laatste, dp, dw});
            van = tot;
        }
        for (const Stuk& s : stukken) rijen.schuif(s.eerste, s.laatste, s.dp, s.dw);
        // A part's position counts the parts that went before it.
        if (!delen_weg.empty())
            for (int i = 1; i <= rijen.aantal(); ++i)
                if (rijen.soort(i) == Rijsoort::Deel) {
                    const std::size_t p = rijen.positie(i);
                    const std::size_t k = p - onder(delen_weg, p);
                    if (k != p) rijen.zet_positie(i, k);
                }
    }

    // Whether the transaction of row i (a transaction's row) begins a date in the list.
    const auto nieuwe_datum = [&](int i, std::size_t positie) {
        if (i <= 1) return true;
        return !Zelfde_datum(lst[run_van(i - 1).second], lst[positie]);
    };

    // The rows that come: the new transaction and those whose rows are made again, the
    // last first.
    std::vector<std::size_t> komt;
    if (w.erbij && jaar_veld(lst[*w.erbij]) == jaar) komt.push_back(*w.erbij);
    for (std::size_t p : weg_tags)
        if (!std::binary_search(weg.begin(), weg.end(), p)) komt.push_back(na(p));
    std::sort(komt.rbegin(), komt.rend());
    std::vector<std::size_t> nakijken;  // positions of transactions whose balance cell may change
    for (std::size_t p : volgende)
        if (!std::binary_search(weg.begin(), weg.end(), p)) nakijken.push_back(na(p));
    Catagorie_namen namen(app);
    for (std::size_t x : komt) {
        const int at = rij_vanaf(x + 1);
        // W from the transaction listed next, else from the one before, over the records
        // between (the records of a year stand together, so there are few).
        std::int64_t W = 0;
        if (at <= rijen.aantal()) {
            const std::size_t t = rijen.positie(at);
            W = rijen.saldo_w(at);
            for (std::size_t j = x; j < t; ++j) W = Saldo_som(W, -Saldo_effect(lst[j]));
        } else if (at > 1) {
            const auto [s_rij, s] = run_van(at - 1);
            W = rijen.saldo_w(s_rij);
            for (std::size_t j = s; j < x; ++j) W = Saldo_som(W, Saldo_effect(lst[j]));
        } else {
            for (std::size_t j = 0; j < x; ++j) W = Saldo_som(W, Saldo_effect(lst[j]));
        }
        std::vector<Mutatie_lijstrij> nieuw =
            Maak_transactie_rijen(app, vorm, x, nieuwe_datum(at, x), W, namen);
        const int aantal = static_cast<int>(nieuw.size());
        rijen.voeg_in(at, std::move(nieuw));
        // The transaction listed after it may no longer begin its date.
        if (at + aantal <= rijen.aantal()) nakijken.push_back(rijen.positie(at + aantal));
    }
    // The first row of a date shows its balance: where rows went or came, the next
    // transaction may have begun or stopped beginning its date.
    std::sort(nakijken.begin(), nakijken.end());
    nakijken.erase(std::unique(nakijken.begin(), nakijken.end()), nakijken.end());
    for (std::size_t t : nakijken) {
        const int i = rij_vanaf(t);
        if (i > rijen.aantal()) continue;
        if (rijen.positie(i) != t || rijen.soort(i) != Rijsoort::Transactie || !Is_bank_id(rijen.tekst(i)))
            continue;
        const std::string cel = Saldo_cel(nieuwe_datum(i, t), Saldo_som(B0, rijen.saldo_w(i)), vorm);
        if (rijen.cel(i, 7) != cel) rijen.zet_cel(i, 7, cel);
    }

    Na_volgen na_volgen;
    if (kies) na_volgen.gekozen = Gekozen_rijen(d, rijen);
    na_volgen.totalen = Totalen_van(rijen, na_volgen.gekozen, d.Huidige_munteenheid);
    return na_volgen;
}

}  // namespace qz

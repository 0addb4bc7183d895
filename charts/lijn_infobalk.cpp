// The info bar of the line and bar chart: what lies under the pointer, told by the colour of its pixel.
#include "charts/lijn_infobalk.h"

#include <algorithm>
#include <cmath>

#include "app/bestandsinstellingen.h"
#include "app/functies.h"
#include "charts/lijn_tekening.h"
#include "ledger/catagorien.h"

namespace qz {
namespace {

// Joins the parts with one space and adds none before the first text: {"a", "b"} gives "a b" and
// {"", "b"} gives "b".
std::string deel(std::initializer_list<std::string_view> delen) {
    std::string r;
    for (std::string_view d : delen) {
        if (!r.empty()) r += ' ';
        r += d;
    }
    return r;
}

// The first point whose day is dag; nothing when no point has it.
std::optional<double> punt_op(const std::vector<std::string>& xs, const std::vector<std::string>& bs,
                              int dag) {
    // Days are compared as float, so a stored "31" matches 31.0; the first match wins.
    const float d = static_cast<float>(dag);
    // Only the indices present in both lists are searched.
    const std::size_t n = std::min(xs.size(), bs.size());
    for (std::size_t k = 0; k < n; ++k)
        if (static_cast<float>(lijst_getal(xs[k])) == d) return lijst_getal(bs[k]);
    return std::nullopt;
}

}  // namespace

// Only these seven colours are marked; any other pixel colour hides the bar.
bool is_gemarkeerde_kleur(std::uint32_t k) {
    return k == kKleurReeks || k == kKleurBudget || k == kKleurGemiddelde || k == kKleurNul ||
           k == kKleurIJzer || k == kKleurUitgaven || k == kKleurInkomsten;
}

InfoBalkActie Pic_grafiek_info(Toepassing& app, const LijnSeries& s, const InfoBalkInvoer& in) {
    InfoBalkActie a;
    // With nothing to draw, the default action is returned: the bar is neither shown nor hidden.
    if (!s.te_tekenen(in.Grafiek_type)) return a;
    enum class Modus { Lijn, Staaf, Saldo };
    // The balance button wins over the bar setting; barchart 1 without that button gives bars.
    const Modus modus = in.knop_saldo                   ? Modus::Saldo
                        : lijst_getal(in.barchart) == 1 ? Modus::Staaf
                                                        : Modus::Lijn;
    const std::uint32_t c = in.kleur;
    if (!is_gemarkeerde_kleur(c)) {
        a.verberg = true;
        return a;
    }
    LijnSchaal sc;
    // When there is no usable scale for these sizes, the default action is returned as well.
    if (!lijn_schaal(in.Grafiek_type, s.Max_bedrag, s.Min_bedrag, in.W, in.H, sc)) return a;
    // Pointer x to day: X = 150 with u = 5 gives day 30. The clamp keeps the value inside int
    // range before the cast.
    const int dag = static_cast<int>(std::clamp(std::nearbyint(in.X / sc.u), -1e6, 1e6));
    // Pointer y to amount: top 1,000, Y = 40 and eenheid 0.2 give 1,000 − 200 = 800.
    const double bedrag = sc.top - in.Y / sc.eenheid;
    const auto& T = app.taal;
    auto geld = [&](double v) { return deel({in.munteenheid, format_fixed(v, in.decimaal)}); };
    auto datum = [&] {
        // Dag_naar_tekst gets a copy, so dag keeps its value for the other uses.
        int kopie = dag;
        return Dag_naar_tekst(T, kopie);
    };
    const bool rood = c == kKleurUitgaven, groen = c == kKleurInkomsten, reeks = c == kKleurReeks;

    switch (modus) {
        case Modus::Lijn:
            if (reeks) a.lbl_1 = deel({T.Tekst(8, 17), datum()});
            if (rood) a.lbl_1 = deel({T.Tekst(8, 17), datum(), T.Tekst(8, 41)});
            if (groen) a.lbl_1 = deel({T.Tekst(8, 17), datum(), T.Tekst(8, 42)});
            // This label is set for every marked colour; the budget, average, zero and iron cases
            // below replace both labels.
            a.lbl_2 = deel({T.Tekst(8, 18), geld(bedrag)});
            break;
        case Modus::Staaf:
            if (reeks || rood || groen) {
                const int maand = Dag_naar_maand(dag);
                std::string eerste = deel({T.Tekst(8, 19), Maand_naam(T, maand)});
                if (rood) eerste = deel({eerste, T.Tekst(8, 41)});
                if (groen) eerste = deel({eerste, T.Tekst(8, 42)});
                a.lbl_1 = eerste;
                const int laatste = Dagen_voor_maand(maand);
                // The bar's total is the series point on the month's last day, from the income
                // series for green and the expense series otherwise; with no such point, the
                // amount under the pointer stands in.
                const auto totaal = groen ? punt_op(s.lst_dagmaand_IN, s.lst_bedrag_IN, laatste)
                                          : punt_op(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, laatste);
                a.lbl_2 = deel({T.Tekst(8, 20), geld(totaal.value_or(bedrag))});
            }
            break;
        case Modus::Saldo: {
            a.lbl_1 = deel({T.Tekst(8, 17), datum()});
            // The balance is read from the expense series at the pointer's day.
            const auto saldo = punt_op(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, dag);
            a.lbl_2 = deel({T.Tekst(8, 43), geld(saldo.value_or(bedrag))});
            break;
        }
    }

    // These four colours replace whatever labels the mode set above.
    if (c == kKleurBudget) {
        // Without a category the bar stays where and as it is.
        if (in.CaID.empty()) return a;
        a.lbl_1 = Catagorie_veld(app, in.CaID, "naam");
        a.lbl_2 = deel({T.Tekst(8, 33), in.munteenheid, Catagorie_veld(app, in.CaID, "budget")});
    } else if (c == kKleurGemiddelde) {
        const int t = in.Grafiek_type;
        // The average follows the chart type; the count is of income points for the income chart
        // and of expense points for any other type.
        const double g = t == kGrafiekUitgaven    ? s.Gemiddelde_UIT
                         : t == kGrafiekInkomsten ? s.Gemiddelde_IN
                                                  : s.Gemiddelde;
        const std::size_t n = t == kGrafiekInkomsten ? s.lst_bedrag_IN.size() : s.lst_bedrag_UIT.size();
        a.lbl_1 = deel({T.Tekst(8, 34), geld(g)});
        a.lbl_2 = deel({T.Tekst(8, 35), std::to_string(n), T.Tekst(8, 36)});
    } else if (c == kKleurNul) {
        a.lbl_1 = T.Tekst(8, 37);
        a.lbl_2 = deel({in.munteenheid, "0"});
    } else if (c == kKleurIJzer) {
        a.lbl_1 = T.Tekst(8, 38);
        a.lbl_2 = geld(read_balance(in.ijzeren_saldo));
    }

    // Left of the middle, the bar opens 120 to the right of and 90 below the pointer; right of the
    // middle, kInfobalkBreedte to the left of it; at X exactly W / 2 neither position is set,
    // though the bar is still shown.
    const double helft = in.W / 2;
    if (in.X < helft) {
        a.left = static_cast<int>(std::lround(in.vlak_left + in.X + 120));
        a.top = static_cast<int>(std::lround(in.vlak_top + in.Y + 90));
    } else if (in.X > helft) {
        a.left = static_cast<int>(std::lround(in.vlak_left + in.X - kInfobalkBreedte));
        a.top = static_cast<int>(std::lround(in.vlak_top + in.Y + 90));
    }
    a.toon = true;
    return a;
}

}  // namespace qz

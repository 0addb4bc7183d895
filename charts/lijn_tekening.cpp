// The drawing of the line and bar chart: month bands, lines or bars with labels, and the marked lines.
#include "charts/lijn_tekening.h"

#include <algorithm>
#include <cmath>

#include "base/getallen.h"

namespace qz {
namespace {

// The pixel a place in twips falls in.
double px(double twips) {
    return std::floor(twips / kLijnTwipsPerPixel);
}

class Tekening {
  public:
    Tekening(Raster& vlak, Tekstvormer& tekst) : vlak_(vlak), tekst_(tekst) {}

    void lijn(double x1, double y1, double x2, double y2, std::uint32_t kleur) {
        vlak_.line(px(x1), px(y1), px(x2), px(y2), kleur);
    }
    // A box with both corners, filled with one colour.
    void box(double x1, double y1, double x2, double y2, std::uint32_t kleur) {
        const double a = px(std::min(x1, x2)), b = px(std::max(x1, x2));
        const double c = px(std::min(y1, y2)), d = px(std::max(y1, y2));
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return;
        const int l = static_cast<int>(std::max(a, 0.0)),
                  r = static_cast<int>(std::min(b, vlak_.width() - 1.0));
        const int t = static_cast<int>(std::max(c, 0.0)),
                  o = static_cast<int>(std::min(d, vlak_.height() - 1.0));
        for (int y = t; y <= o; ++y)
            for (int x = l; x <= r; ++x) vlak_.set_pixel(x, y, kleur);
    }
    // A text waits until the series and the lines are drawn (teksten_zetten).
    void tekst(double x, double y, const std::string& t, const char* font, double punten,
               std::uint32_t kleur) {
        if (!std::isfinite(x) || !std::isfinite(y) || t.empty()) return;
        const double lx = px(x), ly = px(y);
        if (std::fabs(lx) > 1e8 || std::fabs(ly) > 1e8) return;
        teksten_.push_back({static_cast<int>(lx), static_cast<int>(ly), tekst_.vorm(t, font, punten), kleur});
    }
    // The waiting texts, in the order they came, each on its own patch of the year's
    // background (onder): a pixel round the text's box is given back the colour it had
    // before the series and lines were drawn, so that no bar or line runs through a
    // month name or an amount label, whatever the size of the surface. The patches go
    // first, so that one text's patch never wipes out another text.
    void teksten_zetten(const Raster& onder) {
        for (const Wachtend& w : teksten_)
            for (int y = w.y - 1; y <= w.y + w.masker.hoogte; ++y)
                for (int x = w.x - 1; x <= w.x + w.masker.breedte; ++x)
                    if (onder.pixel(x, y) != Raster::kBuiten) vlak_.set_pixel(x, y, onder.pixel(x, y));
        for (const Wachtend& w : teksten_) {
            const TekstMasker& m = w.masker;
            for (int j = 0; j < m.hoogte; ++j)
                for (int i = 0; i < m.breedte; ++i)
                    if (m.bits[static_cast<std::size_t>(j) * static_cast<std::size_t>(m.breedte) +
                               static_cast<std::size_t>(i)])
                        vlak_.set_pixel(w.x + i, w.y + j, w.kleur);
        }
        teksten_.clear();
    }

  private:
    struct Wachtend {
        int x, y;  // the pixel of the text's top left corner
        TekstMasker masker;
        std::uint32_t kleur;
    };
    Raster& vlak_;
    Tekstvormer& tekst_;
    std::vector<Wachtend> teksten_;
};

// The year's background: the full-year box, the bands of every other month with the
// separators at the months' ends, and the month names along the bottom (set with the
// amount labels, over everything else).
void Teken_maanden(Tekening& t, const LijnSchaal& s, double H, const std::array<std::string, 12>& namen) {
    static constexpr int kBand[12][2] = {{0, 0}, {32, 59},   {0, 0}, {91, 120},  {0, 0}, {152, 181},
                                         {0, 0}, {213, 243}, {0, 0}, {274, 304}, {0, 0}, {335, 365}};
    static constexpr int kEinde[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    static constexpr int kStart[12] = {7, 36, 66, 97, 127, 157, 188, 219, 249, 279, 310, 340};
    const double u = s.u;
    t.box(0, 0, 365 * u, H, kKleurAchtergrond);
    for (int m = 0; m < 12; ++m) {
        if (kBand[m][0] != 0) t.box(kBand[m][0] * u, 0, kBand[m][1] * u, H, kKleurBand);
        t.lijn(kEinde[m] * u, 0, kEinde[m] * u, H, kKleurScheiding);
    }
    for (int m = 0; m < 12; ++m)
        t.tekst(kStart[m] * u, H - 260, namen[static_cast<std::size_t>(m)], "MS Sans Serif", 8, kKleurZwart);
}

}  // namespace

std::string lijn_label(double bedrag) {
    if (!std::isfinite(bedrag)) return "0";
    double r = std::nearbyint(bedrag);
    if (r == 0) r = 0;
    return fixed_number(r, 0);
}

int label_afstand(std::size_t lengte) {
    switch (lengte) {
        case 0:
        case 1:
            return 21;
        case 2:
            return 22;
        case 3:
            return 24;
        case 4:
            return 25;
        default:
            // Longer labels move one day further left for every character.
            return 21 + static_cast<int>(std::min<std::size_t>(lengte, 400));
    }
}

TekenUitkomst Teken_grafiek(Raster& vlak, const LijnSeries& s, const LijnTekenInvoer& in, Tekstvormer& tekst,
                            int& type) {
    vlak.clear(kKleurAchtergrond);
    const bool saldo = in.knop_saldo;
    type = grafiek_type(in.knop_inkomsten, in.knop_uitgaven, in.knop_catagorie, in.knop_saldo);
    if (!s.te_tekenen(type)) return TekenUitkomst::Leeg;

    const double W = static_cast<double>(vlak.width()) * kLijnTwipsPerPixel;
    const double H = static_cast<double>(vlak.height()) * kLijnTwipsPerPixel;
    LijnSchaal sc;
    if (!lijn_schaal(type, s.Max_bedrag, s.Min_bedrag, W, H, sc)) return TekenUitkomst::Fout;
    const double u = sc.u, y0 = sc.y0;

    Tekening t(vlak, tekst);
    Teken_maanden(t, sc, H, in.maandnamen);
    const Raster jaar = vlak;  // the background the texts stand on

    const double soort = lijst_getal(in.barchart);
    const bool lijnen = soort == 0, staven = soort == 1;
    const double yb = sc.y(in.budget);

    auto reeks = [&](const std::vector<std::string>& xs, const std::vector<std::string>& bs, bool inkomen) {
        const std::size_t n = std::min(xs.size(), bs.size());
        double vx = 0, vy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = n - 1 - i;
            const double bedrag = lijst_getal(bs[k]);
            const double x = lijst_getal(xs[k]) * u, y = sc.y(bedrag);
            if (i == 0) {
                vx = x;
                vy = y;
            }
            if (inkomen) {
                if (lijnen) t.lijn(vx, vy, x, y, kKleurInkomsten);
                if (staven && !saldo) t.box(x - 24 * u, y, x - 16 * u, y0, kKleurInkomsten);
            } else {
                const std::uint32_t kleur =
                    type == kGrafiekCatagorie || type == kGrafiekSaldo ? kKleurReeks : kKleurUitgaven;
                if (lijnen) t.lijn(vx, vy, x, y, kleur);
                if (staven && saldo) {
                    t.lijn(x, y, x, y0, kKleurReeks);
                    t.lijn(x - 15, y, x + 15, y, kKleurZwart);
                    t.lijn(x, y - 15, x, y + 15, kKleurZwart);
                } else if (staven) {
                    t.box(x - 14 * u, y, x - 6 * u, y0, kleur);
                    if (type == kGrafiekCatagorie) t.box(x - 24 * u, yb, x - 16 * u, y0, kKleurBudget);
                }
            }
            if (inkomen || type != kGrafiekSaldo) {
                const std::string label = lijn_label(bedrag);
                const std::uint32_t kleur = inkomen                     ? kKleurInkomsten
                                            : type == kGrafiekCatagorie ? kKleurZwart
                                                                        : kKleurUitgaven;
                const double y_label = inkomen && type == kGrafiekBeide ? 120 : 0;
                t.tekst(x - label_afstand(label.size()) * u, y_label, label, "MS Serif", 6, kleur);
            }
            vx = x;
            vy = y;
        }
    };
    if (type == kGrafiekUitgaven || type == kGrafiekBeide || type == kGrafiekCatagorie ||
        type == kGrafiekSaldo)
        reeks(s.lst_dagmaand_UIT, s.lst_bedrag_UIT, false);
    if (type == kGrafiekInkomsten || type == kGrafiekBeide) reeks(s.lst_dagmaand_IN, s.lst_bedrag_IN, true);

    t.lijn(0, y0, 365 * u, y0, kKleurNul);
    if (!s.lst_bedrag_UIT.empty() || !s.lst_bedrag_IN.empty()) {
        double g = 0;
        bool teken = true;
        if (type == kGrafiekUitgaven)
            g = s.Gemiddelde_UIT;
        else if (type == kGrafiekInkomsten)
            g = s.Gemiddelde_IN;
        else if (type == kGrafiekCatagorie || type == kGrafiekSaldo)
            g = s.Gemiddelde;
        else
            teken = false;
        if (teken) t.lijn(0, sc.y(g), 365 * u, sc.y(g), kKleurGemiddelde);
    }
    if (in.knop_saldo) t.lijn(0, sc.y(in.ijzeren_saldo), 365 * u, sc.y(in.ijzeren_saldo), kKleurIJzer);
    if (in.knop_catagorie && lijnen) t.lijn(0, yb, 365 * u, yb, kKleurBudget);
    t.teksten_zetten(jaar);
    return TekenUitkomst::Getekend;
}

}  // namespace qz

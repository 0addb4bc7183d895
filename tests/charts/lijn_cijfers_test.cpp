// The figures of the line and bar chart as the window draws them, with its drawing and its fonts:
// every digit of an amount label differs plainly from every other one, at the labels' size, and
// no bar or line runs through an amount label or a month name, however small the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_windows/qt_app.h"
#include "charts/lijn_tekening.h"
#include "charts/lijn_tekst_qt.h"
#include "support/figuurverschil.h"

namespace qz {
namespace {

using test::Figuur;
using test::verschil;

// The digits 0 to 9 as amount labels of an expense chart of a window 600 pixels wide, each
// cut out of the drawing by its colour above the line, and the height of each label's box.
class ChartFigures : public ::testing::Test {
  protected:
    ChartFigures() {
        test::qt_app();
        Raster vlak(600, 300, 0);
        LijnSeries s;
        s.Max_bedrag = 9;
        for (int k = 0; k < 10; ++k) {
            s.lst_dagmaand_UIT.push_back(std::to_string(dag(k)));
            s.lst_bedrag_UIT.push_back(std::to_string(k));
        }
        LijnTekenInvoer in;
        in.knop_uitgaven = true;
        in.barchart = "0";
        for (int m = 0; m < 12; ++m) in.maandnamen[static_cast<std::size_t>(m)] = "Jan";
        QtTekstvormer tekst;
        int type = -1;
        EXPECT_EQ(Teken_grafiek(vlak, s, in, tekst, type), TekenUitkomst::Getekend);
        const double u = 600.0 * kLijnTwipsPerPixel / 365;
        for (int k = 0; k < 10; ++k) {
            // The label of one character starts 21 days left of its point, at the top.
            const int links = static_cast<int>((dag(k) - 21) * u / kLijnTwipsPerPixel);
            Figuur f;
            int min_x = 1 << 20, min_y = 1 << 20, max_y = -1;
            for (int y = 0; y < 40; ++y)
                for (int x = links - 2; x < links + 20; ++x)
                    if (vlak.pixel(x, y) == kKleurUitgaven) {
                        f.insert({x, y});
                        min_x = std::min(min_x, x);
                        min_y = std::min(min_y, y);
                        max_y = std::max(max_y, y);
                    }
            Figuur genormd;
            for (const auto& [x, y] : f) genormd.insert({x - min_x, y - min_y});
            cijfers.push_back(genormd);
            hoogtes.push_back(max_y - min_y + 1);
            onderkant.push_back(max_y);
        }
    }
    static int dag(int k) { return 40 + 32 * k; }

    std::vector<Figuur> cijfers;
    std::vector<int> hoogtes, onderkant;
};

// Six pixels or more apart: drawn in the desktop font without smoothing, a 3 stood five
// pixels from a 2 and a 6 two pixels from an 8.
TEST_F(ChartFigures, NoTwoDigitsLookAlike) {
    for (int a = 0; a < 10; ++a) {
        ASSERT_FALSE(cijfers[static_cast<std::size_t>(a)].empty()) << a;
        for (int b = a + 1; b < 10; ++b)
            EXPECT_GE(verschil(cijfers[static_cast<std::size_t>(a)], cijfers[static_cast<std::size_t>(b)]), 6)
                << a << " and " << b;
    }
}

TEST_F(ChartFigures, KeepTheLabelsSize) {
    // A label of 6 points stays within the 120 twips (8 pixels) of its row, above the row
    // of income labels under it.
    for (int k = 0; k < 10; ++k) {
        EXPECT_GE(hoogtes[static_cast<std::size_t>(k)], 5) << k;
        EXPECT_LE(onderkant[static_cast<std::size_t>(k)], 7) << k;
    }
}

// A year of income and expenses whose highest income, 5652 in May, stands out, drawn as the
// window of the given size draws it: bars (setting "1") or neither bars nor lines ("2").
class ChartLabels : public ::testing::Test {
  protected:
    ChartLabels() {
        test::qt_app();
        for (int m = 0; m < 12; ++m) in.maandnamen[static_cast<std::size_t>(m)] = kNamen[m];
        in.knop_inkomsten = in.knop_uitgaven = true;
        // Newest month first, as the series builder leaves them.
        for (int m = 12; m >= 1; --m) {
            s.lst_dagmaand_IN.push_back(std::to_string(kEinde[m - 1]));
            s.lst_bedrag_IN.push_back(m == 5 ? "5652" : "3100");
            s.lst_dagmaand_UIT.push_back(std::to_string(kEinde[m - 1]));
            s.lst_bedrag_UIT.push_back(m == 5 ? "4480" : "2875");
        }
        s.Max_bedrag = 5652;
    }
    Raster teken(int breedte, int hoogte, const char* staven) {
        Raster vlak(breedte, hoogte, 0);
        in.barchart = staven;
        int type = -1;
        EXPECT_EQ(Teken_grafiek(vlak, s, in, tekst, type), TekenUitkomst::Getekend);
        return vlak;
    }
    // The box of a text whose pen stands at (x, y) twips: its mask's size from the top left pixel.
    struct Box {
        int x, y, breedte, hoogte;
    };
    Box box(double x, double y, const std::string& t, const char* font, double punten) {
        const TekstMasker m = tekst.vorm(t, font, punten);
        return {static_cast<int>(std::floor(x / kLijnTwipsPerPixel)),
                static_cast<int>(std::floor(y / kLijnTwipsPerPixel)), m.breedte, m.hoogte};
    }
    // Every amount label of the drawing, income (second row) and expenses (first row).
    std::vector<std::pair<std::string, Box>> labels(int breedte) {
        const double u = breedte * static_cast<double>(kLijnTwipsPerPixel) / 365;
        std::vector<std::pair<std::string, Box>> r;
        for (int m = 0; m < 12; ++m)
            for (const bool inkomen : {true, false}) {
                const std::string t = inkomen ? (m == 4 ? "5652" : "3100") : (m == 4 ? "4480" : "2875");
                r.emplace_back(
                    t, box((kEinde[m] - label_afstand(t.size())) * u, inkomen ? 120 : 0, t, "MS Serif", 6));
            }
        return r;
    }

    static constexpr int kEinde[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    static constexpr const char* kNamen[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    LijnSeries s;
    LijnTekenInvoer in;
    QtTekstvormer tekst;
};

// However low or narrow the window, an amount label shows the same pixels over the bars as
// without them: the highest income bar once filled the gaps of its own green label, so that
// "5652" read "5<52", and in a narrow window the next month's bars ran through a label.
TEST_F(ChartLabels, AnAmountLabelShowsTheSamePixelsWithAndWithoutTheBars) {
    for (const auto [breedte, hoogte] : {std::pair{600, 70}, {600, 300}, {267, 95}, {1366, 80}}) {
        SCOPED_TRACE(std::to_string(breedte) + "x" + std::to_string(hoogte));
        const Raster met = teken(breedte, hoogte, "1");
        const Raster zonder = teken(breedte, hoogte, "2");
        for (const auto& [t, b] : labels(breedte)) {
            int anders = 0;
            for (int y = b.y; y < b.y + b.hoogte; ++y)
                for (int x = b.x; x < b.x + b.breedte; ++x)
                    if (met.pixel(x, y) != zonder.pixel(x, y)) ++anders;
            EXPECT_EQ(anders, 0) << t << " at " << b.x << "," << b.y;
        }
    }
}

// The month names stand on the year's own background and are black: no bar, and no zero
// line (which crosses the names' row in a low window), runs through them; nor does a
// category's bar that reaches below zero.
TEST_F(ChartLabels, NoBarOrLineRunsThroughAMonthName) {
    // (A name that runs off the surface's edge is read outside it there.)
    const std::set<std::uint32_t> achtergrond = {kKleurAchtergrond, kKleurBand, kKleurScheiding, kKleurZwart,
                                                 Raster::kBuiten};
    auto namen_vrij = [&](const Raster& vlak) {
        const double u = vlak.width() * static_cast<double>(kLijnTwipsPerPixel) / 365;
        static constexpr int kStart[12] = {7, 36, 66, 97, 127, 157, 188, 219, 249, 279, 310, 340};
        for (int m = 0; m < 12; ++m) {
            const Box b = box(kStart[m] * u, vlak.height() * static_cast<double>(kLijnTwipsPerPixel) - 260,
                              kNamen[m], "MS Sans Serif", 8);
            int inkt = 0, vreemd = 0;
            std::uint32_t kleur = 0;
            for (int y = b.y; y < b.y + b.hoogte; ++y)
                for (int x = b.x; x < b.x + b.breedte; ++x) {
                    if (!achtergrond.count(vlak.pixel(x, y))) {
                        ++vreemd;
                        kleur = vlak.pixel(x, y);
                    }
                    if (vlak.pixel(x, y) == kKleurZwart) ++inkt;
                }
            EXPECT_EQ(vreemd, 0) << kNamen[m] << " holds colour " << kleur;
            EXPECT_GT(inkt, 5) << kNamen[m];
        }
    };
    for (const auto [breedte, hoogte] : {std::pair{600, 90}, {267, 95}}) {
        SCOPED_TRACE(std::to_string(breedte) + "x" + std::to_string(hoogte));
        namen_vrij(teken(breedte, hoogte, "1"));
        namen_vrij(teken(breedte, hoogte, "0"));
    }
    // A category whose refunds outweigh its spending in some months: bars below zero.
    in.knop_catagorie = true;
    s.lst_bedrag_UIT = {"-900", "120", "-1500", "80", "40", "60", "75", "-300", "90", "110", "30", "-60"};
    s.Max_bedrag = 120;
    SCOPED_TRACE("category");
    namen_vrij(teken(600, 300, "1"));
}

}  // namespace
}  // namespace qz

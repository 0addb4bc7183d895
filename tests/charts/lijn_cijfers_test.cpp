// The figures of the line and bar chart as the window draws them, with its drawing and its fonts:
// every digit of an amount label differs plainly from every other one, at the labels' size.

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace qz

// The pie control: the slice table and palette, the limits, the over-100 % case, the
// hit test and the pointer events, and a sweep over slice lists and sizes that checks
// that no fill runs out of the pie and every slice shows its colours. Three pies are
// guarded by the CRC of their pixels (looked at once by eye when they were made).

#include "charts/pie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "app/mutaties.h"
#include "charts/pie_kleuren.h"
#include "platform/test_berichten.h"

namespace qz {
namespace {

constexpr std::uint32_t kAchtergrond = RGB(240, 240, 240);

// Face and side colours of the six default pairs.
constexpr std::uint32_t kFace[6] = {RGB(254, 176, 16), RGB(0, 145, 215), RGB(1, 169, 44),
                                    RGB(210, 44, 2),   RGB(250, 206, 1), RGB(193, 2, 170)};
constexpr std::uint32_t kSide[6] = {RGB(214, 145, 1), RGB(0, 115, 165), RGB(1, 122, 32),
                                    RGB(155, 33, 2),  RGB(205, 169, 1), RGB(135, 1, 122)};

PieceInfo piece(int s, int e, std::uint32_t face, std::uint32_t side) {
    return {static_cast<std::int16_t>(s), static_cast<std::int16_t>(e), std::to_string(face),
            std::to_string(side)};
}

// Where the control seeds the face and side fills of a slice from s to e %.
struct Punt {
    int x, y;
};
Punt face_seed(const Pie& pie, double s, double e) {
    const double W = pie.PieChartWidth(), H = pie.PieChartHeight();
    const double m = (pie_angle(s) + pie_angle(e)) / 2;
    return {pixel_coord(W / 2 + W / 4 * std::cos(m)), pixel_coord(H / 2 + H / 4 * std::sin(m))};
}
Punt side_seed(const Pie& pie, double s, double e) {
    const double W = pie.PieChartWidth(), H = pie.PieChartHeight(), L = pie.PieChartLength();
    const double m = (pie_angle(std::max(s, 40.0)) + pie_angle(std::min(e, 86.0))) / 2;
    return {pixel_coord(W / 2 + W / 2 * std::cos(m)), pixel_coord(L / 2 + H / 2 + H / 2 * std::sin(m))};
}

std::string crc(const Raster& r) {
    const auto& p = r.pixels();
    std::string_view bytes(reinterpret_cast<const char*>(p.data()), p.size() * sizeof(std::uint32_t));
    return CRC32_van_tekst(bytes) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

class PieTest : public ::testing::Test {
  protected:
    PieTest() { pie.set_Backcolor(kAchtergrond); }
    platform::TestBerichten berichten;
    Pie pie{&berichten};
};

TEST_F(PieTest, SliceTableFollowsTheWholePartsAndThePalette) {
    const std::uint32_t f0 = kFace[0], f1 = kFace[1], f2 = kFace[2];
    const std::uint32_t s0 = kSide[0], s1 = kSide[1], s2 = kSide[2];
    const struct {
        std::vector<double> p;
        std::vector<PieceInfo> pieces;
    } kCases[] = {
        {{25, 25, 25, 25},
         {piece(0, 25, f0, s0), piece(25, 50, f1, s1), piece(50, 75, f2, s2),
          piece(75, 100, kFace[3], kSide[3])}},
        // Whole parts 33 + 33 + 33: the pie ends at 99 %.
        {{33.4, 33.3, 33.3}, {piece(0, 33, f0, s0), piece(33, 66, f1, s1), piece(66, 99, f2, s2)}},
        // An empty element keeps a zero record but uses up its pair.
        {{0, 50, 50}, {PieceInfo{}, piece(0, 50, f1, s1), piece(50, 100, f2, s2)}},
        {{-3, 0.5, 40}, {PieceInfo{}, piece(0, 0, f1, s1), piece(0, 40, f2, s2)}},
        // The seventh slice takes pair 0 again ("1093886" is 254, 176, 16).
        {{10, 10, 10, 10, 10, 10, 10},
         {piece(0, 10, f0, s0), piece(10, 20, f1, s1), piece(20, 30, f2, s2),
          piece(30, 40, kFace[3], kSide[3]), piece(40, 50, kFace[4], kSide[4]),
          piece(50, 60, kFace[5], kSide[5]), piece(60, 70, f0, s0)}},
    };
    for (const auto& c : kCases) {
        pie.CreatePie(c.p, 250, 80, 60);
        EXPECT_EQ(pie.Pieces(), c.pieces) << c.p.size();
    }
    EXPECT_EQ(pie.Pieces()[6].Color, "1093886");
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_FALSE(pie.HitMapMode());
}

TEST_F(PieTest, PaletteIsReplacedByTheFirstNewColorAndExtendedAfterwards) {
    EXPECT_TRUE(pie.UsingDefaultColors());
    EXPECT_EQ(pie.Colors().size(), 6u);
    pie.ClearColors();
    Zet_pie_kleur(pie, 3);
    Zet_pie_kleur(pie, 0);
    Zet_pie_kleur(pie, 31);
    Zet_pie_kleur(pie, 2.5f);
    Zet_pie_kleur(pie, 17);
    Zet_pie_kleur(pie, 25);
    EXPECT_FALSE(pie.UsingDefaultColors());
    EXPECT_EQ(pie.Colors(), (std::vector<std::uint32_t>{RGB(128, 128, 255), RGB(255, 0, 0), RGB(0, 0, 0)}));
    EXPECT_EQ(pie.SideColors(), (std::vector<std::uint32_t>{RGB(88, 88, 205), RGB(215, 0, 0), RGB(0, 0, 0)}));

    // Fewer pairs than slices: the pairs repeat.
    pie.CreatePie({20, 20, 20, 20}, 250, 80, 60);
    EXPECT_EQ(pie.Pieces()[3].Color, std::to_string(RGB(128, 128, 255)));

    // After ClearColors without NewColor the default pairs are used.
    pie.ClearColors();
    EXPECT_TRUE(pie.UsingDefaultColors());
    EXPECT_EQ(pie.Colors()[5], kFace[5]);
}

TEST(PieKleurtabel, RowsAndTheirSideColours) {
    const struct {
        double nummer;
        std::uint32_t face, side;
    } kRows[] = {
        {1, RGB(0, 0, 128), RGB(0, 0, 88)},
        {3, RGB(128, 128, 255), RGB(88, 88, 205)},
        {4, RGB(192, 192, 255), RGB(152, 152, 205)},
        {10, RGB(0, 128, 0), RGB(0, 88, 0)},
        {13, RGB(128, 255, 128), RGB(84, 215, 84)},
        {17, RGB(255, 0, 0), RGB(215, 0, 0)},
        {25, RGB(0, 0, 0), RGB(0, 0, 0)},
        {26, RGB(32, 32, 32), RGB(0, 0, 0)},
        {30, RGB(255, 255, 255), RGB(215, 215, 215)},
    };
    for (const auto& r : kRows) {
        const auto k = pie_kleur(r.nummer);
        ASSERT_TRUE(k) << r.nummer;
        EXPECT_EQ(k->face, r.face) << r.nummer;
        EXPECT_EQ(k->side, r.side) << r.nummer;
    }
    for (double n : {0.0, 31.0, 2.5, -1.0, std::nan("")}) EXPECT_FALSE(pie_kleur(n)) << n;
}

TEST_F(PieTest, SizesAreLimitedAndTheSurfaceFollowsThem) {
    pie.CreatePie({50, 50}, 100, 50, 5);
    EXPECT_EQ(pie.PieChartWidth(), 200);
    EXPECT_EQ(pie.PieChartHeight(), 100);
    EXPECT_EQ(pie.PieChartLength(), 15);
    EXPECT_EQ(pie.surface().width(), 201);
    EXPECT_EQ(pie.surface().height(), 115);
    EXPECT_EQ(pie.hit_map().width(), 400);

    // The window's call: the height is raised to its minimum.
    pie.CreatePie({50, 50}, 250, 80, 60);
    EXPECT_EQ(pie.PieChartHeight(), 100);
    EXPECT_EQ(pie.surface().width(), 251);
    EXPECT_EQ(pie.surface().height(), 160);

    // Sizes no surface can hold are drawn at the largest size.
    pie.CreatePie({50, 50}, 1e9, std::nan(""), -4);
    EXPECT_EQ(pie.PieChartWidth(), kMaxMaat);
    EXPECT_EQ(pie.PieChartHeight(), 100);
    EXPECT_EQ(pie.PieChartLength(), 15);
}

TEST_F(PieTest, OverHundredPercentLeavesABlankSurfaceAndNoSlices) {
    pie.CreatePie({25, 25, 25, 25}, 250, 80, 60);
    pie.CreatePie({60, 50}, 250, 80, 60);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "The percentage level exceeds 100% in array #1");
    EXPECT_EQ(berichten.boxes[0].title, "Error");
    EXPECT_EQ(berichten.boxes[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(pie.LblInfo(), "error creating pie chart");
    EXPECT_EQ(pie.Pieces(), std::vector<PieceInfo>(2));
    for (std::uint32_t p : pie.surface().pixels()) ASSERT_EQ(p, kAchtergrond);
    EXPECT_FALSE(pie.HitMapMode());
    int over = 0;
    pie.MouseOverPiePiece = [&](int, int, float, float) { ++over; };
    for (int x = 0; x < 251; x += 5)
        for (int y = 0; y < 160; y += 5) {
            EXPECT_EQ(pie.GetPieceAt(x, y), -1);
            pie.mouse_move(0, x, y);
        }
    EXPECT_EQ(over, 0);
    // Infinite or huge values overflow the same way.
    pie.CreatePie({1e300}, 250, 80, 60);
    EXPECT_EQ(berichten.boxes.back().text, "The percentage level exceeds 100% in array #0");
}

TEST_F(PieTest, HitTestAnswersTheSliceAtItsSeedAndNoneElsewhere) {
    pie.CreatePie({33.4, 33.3, 33.3}, 250, 80, 60);
    const int s[] = {0, 33, 66}, e[] = {33, 66, 99};
    for (int k = 0; k < 3; ++k) {
        const Punt p = face_seed(pie, s[k], e[k]);
        EXPECT_EQ(pie.GetPieceAt(p.x, p.y), k);
        const Punt z = side_seed(pie, std::max(s[k], 40), std::min(e[k], 86));
        if (e[k] > 40 && s[k] < 86) {
            EXPECT_EQ(pie.GetPieceAt(z.x, z.y), k);
        }
    }
    // The wedge from 99 to 100 % belongs to no slice.
    const Punt gat = face_seed(pie, 99.2, 99.8);
    EXPECT_EQ(pie.GetPieceAt(gat.x, gat.y), -1);
    // The cut face along the 0 % radius has the side colour of pair 0.
    const double W = 250, H = 100;
    const double x0 = W / 2 + W / 2 * std::cos(pie_angle(0)), y0 = H / 2 + H / 2 * std::sin(pie_angle(0));
    EXPECT_EQ(pie.surface().pixel(pixel_coord(x0 + 1), pixel_coord(y0 + 1)), kSide[0]);
    // The top of the outline and points off the pie.
    int y = 0;
    while (pie.surface().pixel(125, y) == kAchtergrond) ++y;
    EXPECT_EQ(pie.surface().pixel(125, y), kZwart);
    EXPECT_EQ(pie.GetPieceAt(125, y), -1);
    EXPECT_EQ(pie.GetPieceAt(2, 150), -1);
    EXPECT_EQ(pie.GetPieceAt(-5, 20), -1);
    // Grey 0 in the hit map (outlines, and the first 1 % of the pie) is outside.
    int zwart = 0;
    for (int hy = 0; hy < pie.hit_map().height(); ++hy)
        for (int hx = 0; hx < pie.hit_map().width(); ++hx)
            if (pie.hit_map().pixel(hx, hy) == kZwart) {
                ++zwart;
                ASSERT_EQ(pie.GetPieceAt(hx, hy), -1) << hx << "," << hy;
            }
    EXPECT_GT(zwart, 500);
}

TEST_F(PieTest, PointerEventsCarryTheSliceIndex) {
    std::vector<std::string> log;
    auto rec = [&](const char* naam) {
        return [&log, naam](int i, int b, float x, float y) {
            log.push_back(std::string(naam) + " " + std::to_string(i) + " " + std::to_string(b) + " " +
                          std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        };
    };
    pie.MouseOverPiePiece = rec("over");
    pie.MouseOutPiePiece = rec("out");
    pie.MouseDownPiePiece = rec("down");
    pie.MouseUpPiePiece = rec("up");
    pie.CreatePie({25, 25, 25, 25}, 250, 80, 60);
    const Punt tweede = face_seed(pie, 25, 50);
    pie.mouse_move(0, tweede.x, tweede.y);
    pie.mouse_down(1, tweede.x, tweede.y);
    pie.mouse_up(1, tweede.x, tweede.y);
    pie.mouse_move(0, 2, 150);
    pie.mouse_down(2, 2, 150);
    pie.mouse_up(2, 2, 150);
    const std::string at = std::to_string(tweede.x) + "," + std::to_string(tweede.y);
    EXPECT_EQ(log, (std::vector<std::string>{"over 1 0 " + at, "down 1 1 " + at, "up 1 1 " + at,
                                             "out -1 0 2,150"}));
}

// A box that asks for another pie while it is shown, as a refresh from the event loop
// would: the newer pie is drawn once the first drawing has ended.
class HerhalendeBerichten : public platform::TestBerichten {
  public:
    platform::MsgAnswer show(std::string_view text, std::string_view title, platform::MsgIcon icon,
                             platform::MsgButtons buttons) override {
        if (pie) {
            pie->CreatePie({10, 20}, 250, 80, 60);
            pie->CreatePie({50, 50}, 250, 80, 60);
        }
        return TestBerichten::show(text, title, icon, buttons);
    }
    Pie* pie = nullptr;
};

TEST(PieReentry, ARedrawAskedDuringADrawingRunsAfterItWithTheNewestData) {
    HerhalendeBerichten berichten;
    Pie pie(&berichten);
    berichten.pie = &pie;
    int getekend = 0;
    pie.on_surface_change = [&] { ++getekend; };
    pie.CreatePie({60, 50}, 250, 80, 60);
    EXPECT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(pie.Pieces(),
              (std::vector<PieceInfo>{piece(0, 50, kFace[0], kSide[0]), piece(50, 100, kFace[1], kSide[1])}));
    EXPECT_EQ(getekend, 1);
}

// Slice lists whose totals lie on every edge of the drawing rules, at several sizes.
// Outside the ellipse and its side band every pixel keeps the background, in the pie
// and in the hit map; every slice wide enough shows its face and side colour at its
// seeds.
TEST_F(PieTest, SweepNoFillLeaksAndEverySeedHasItsColour) {
    const int kTotalen[] = {1, 13, 37, 38, 59, 63, 64, 82, 83, 87, 88, 89, 99, 100};
    const struct {
        double w, h, l;
    } kMaten[] = {{250, 80, 60}, {201, 101, 16}, {333, 151, 37}, {1000, 400, 60}};
    auto lijsten = [](int T) {
        std::vector<std::vector<double>> r{{double(T)}};
        if (T >= 8) r.push_back({double(T / 2), double(T - T / 2)});
        if (T >= 30) r.push_back({5, 7, double(T - 12 - 9), 9});
        return r;
    };
    for (const auto& maat : kMaten) {
        for (int T : kTotalen) {
            for (const auto& p : lijsten(T)) {
                // The large size once per total: it costs most.
                if (maat.w > 500 && p.size() > 1) continue;
                SCOPED_TRACE(::testing::Message() << "T=" << T << " slices=" << p.size() << " W=" << maat.w);
                pie.CreatePie(p, maat.w, maat.h, maat.l);
                const double W = pie.PieChartWidth(), H = pie.PieChartHeight(), L = pie.PieChartLength();
                // Background above the top rim and below the bottom rim, with a margin.
                // (Slice edges start on the rim, which a pixel column may cut anywhere.)
                for (int x = 0; x <= static_cast<int>(W); ++x) {
                    const double u = std::min(std::abs(x - W / 2) - 1, W / 2) / (W / 2);
                    const double half = H / 2 * std::sqrt(std::max(0.0, 1 - u * u));
                    const int boven = static_cast<int>(std::floor(H / 2 - half)) - 2;
                    const int onder = static_cast<int>(std::ceil(H / 2 + half + L)) + 2;
                    for (int y = 0; y < pie.surface().height(); ++y) {
                        if (y > boven && y < onder) continue;
                        ASSERT_EQ(pie.surface().pixel(x, y), kAchtergrond) << x << "," << y;
                        ASSERT_EQ(pie.hit_map().pixel(x, y), kHitMapAchtergrond) << x << "," << y;
                    }
                }
                // Seeds.
                double s = 0, e = 0;
                for (std::size_t k = 0; k < p.size(); ++k) {
                    s = e;
                    e = s + std::trunc(p[k]);
                    if (e - s < 4) continue;
                    const Punt f = face_seed(pie, s, e);
                    EXPECT_EQ(pie.surface().pixel(f.x, f.y), kFace[k % 6]) << "face " << k;
                    EXPECT_EQ(pie.GetPieceAt(f.x, f.y), static_cast<int>(k)) << "hit " << k;
                    if (std::min(e, 86.0) - std::max(s, 40.0) >= 4) {
                        const Punt z = side_seed(pie, s, e);
                        EXPECT_EQ(pie.surface().pixel(z.x, z.y), kSide[k % 6]) << "side " << k;
                    }
                }
            }
        }
    }
}

// Three pies looked at once by eye; a change of any pixel shows here.
TEST_F(PieTest, GoldenPies) {
    const struct {
        std::vector<double> p;
        const char* pie;
        const char* hit_map;
    } kGolden[] = {
        {{25, 25, 25, 25}, "601569C8 251x160", "756988B8 500x320"},
        {{33.4, 33.3, 33.3}, "993EDD1B 251x160", "756988B8 500x320"},
        {{10, 15, 5, 20, 12, 8, 3}, "F4BAAFFB 251x160", "756988B8 500x320"},
    };
    for (const auto& g : kGolden) {
        pie.CreatePie(g.p, 250, 80, 60);
        EXPECT_EQ(crc(pie.surface()), g.pie) << g.p.size();
        EXPECT_EQ(crc(pie.hit_map()), g.hit_map) << g.p.size();
    }
}

}  // namespace
}  // namespace qz

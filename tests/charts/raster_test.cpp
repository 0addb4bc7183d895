// The pixel surface of the charts: lines without their end pixel, the 4-connected
// fill of the seed's colour, reads and copies clipped to the surface.

#include "charts/raster.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

constexpr std::uint32_t kWit = RGB(255, 255, 255);
constexpr std::uint32_t kRood = RGB(255, 0, 0);
constexpr std::uint32_t kBlauw = RGB(0, 0, 255);

int count(const Raster& r, std::uint32_t kleur) {
    int n = 0;
    for (std::uint32_t p : r.pixels()) n += p == kleur;
    return n;
}

TEST(RasterTest, LineLeavesOutItsEndPixelAndJoinsChainsOnce) {
    Raster r(10, 10, kWit);
    r.line(1, 1, 5, 1, kZwart);
    EXPECT_EQ(r.pixel(1, 1), kZwart);
    EXPECT_EQ(r.pixel(4, 1), kZwart);
    EXPECT_EQ(r.pixel(5, 1), kWit);
    r.line(5, 1, 5, 4, kZwart);
    EXPECT_EQ(r.pixel(5, 1), kZwart);
    EXPECT_EQ(r.pixel(5, 4), kWit);
    EXPECT_EQ(count(r, kZwart), 7);

    // A line to its own start sets nothing; coordinates round halves to even.
    r.clear(kWit);
    r.line(3, 3, 3, 3, kZwart);
    EXPECT_EQ(count(r, kZwart), 0);
    r.line(2.5, 7.5, 6.4, 7.5, kRood);  // (2, 8) to (6, 8)
    EXPECT_EQ(r.pixel(2, 8), kRood);
    EXPECT_EQ(r.pixel(5, 8), kRood);
    EXPECT_EQ(r.pixel(6, 8), kWit);
    EXPECT_EQ(count(r, kRood), 4);

    // A diagonal line steps on both axes at once.
    r.clear(kWit);
    r.line(0, 0, 4, 4, kZwart);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.pixel(i, i), kZwart);
    EXPECT_EQ(count(r, kZwart), 4);
}

TEST(RasterTest, LinesAndReadsOutsideTheSurfaceAreClipped) {
    Raster r(4, 3, kWit);
    r.line(-10, 1, 20, 1, kZwart);
    EXPECT_EQ(count(r, kZwart), 4);
    EXPECT_EQ(r.pixel(-1, 0), Raster::kBuiten);
    EXPECT_EQ(r.pixel(4, 0), Raster::kBuiten);
    EXPECT_EQ(r.pixel(0, 3), Raster::kBuiten);
    // Far away or not a number: nothing is drawn and nothing hangs.
    r.line(1e300, 0, -1e300, 0, kRood);
    r.line(std::nan(""), 0, 2, 2, kRood);
    EXPECT_EQ(count(r, kRood), 0);
}

TEST(RasterTest, FloodFillIsFourConnectedAndStopsAtOtherColours) {
    // A diagonal line separates the two triangles for a 4-connected fill.
    Raster r(8, 8, kWit);
    r.line(0, 7, 8, -1, kZwart);
    r.flood_fill(0, 0, kRood);
    EXPECT_EQ(r.pixel(0, 0), kRood);
    EXPECT_EQ(r.pixel(6, 0), kRood);
    EXPECT_EQ(r.pixel(7, 7), kWit);
    EXPECT_EQ(r.pixel(1, 7), kWit);
    EXPECT_EQ(count(r, kRood), 28);
    EXPECT_EQ(count(r, kZwart), 8);

    // The fill takes the seed's colour, whatever it is, and leaves other colours.
    r.flood_fill(7, 7, kBlauw);
    EXPECT_EQ(count(r, kBlauw), 28);
    EXPECT_EQ(count(r, kRood), 28);

    // A U-shaped area with a winding way is filled whole.
    Raster u(7, 6, kWit);
    u.line(3, 0, 3, 5, kZwart);
    u.flood_fill(0, 0, kRood);
    EXPECT_EQ(count(u, kRood), 7 * 6 - 5);
}

TEST(RasterTest, FloodFillEndsWhenTheColourIsTheSeedsOrTheSeedIsOutside) {
    Raster r(5, 5, kWit);
    r.flood_fill(2, 2, kWit);
    EXPECT_EQ(count(r, kWit), 25);
    r.flood_fill(-1, 2, kRood);
    r.flood_fill(2, 5, kRood);
    EXPECT_EQ(count(r, kWit), 25);
}

TEST(RasterTest, CopyTakesTheLayerFromTheTopLeftClipped) {
    Raster layer(6, 2, kRood);
    layer.set_pixel(1, 1, kZwart);
    Raster r(4, 4, kWit);
    r.copy_from(layer);
    EXPECT_EQ(count(r, kRood), 7);
    EXPECT_EQ(r.pixel(1, 1), kZwart);
    EXPECT_EQ(r.pixel(0, 2), kWit);
    Raster leeg;
    r.copy_from(leeg);
    leeg.copy_from(r);
    EXPECT_EQ(leeg.width(), 0);
}

}  // namespace
}  // namespace qz

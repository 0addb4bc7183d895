// The four window layouts against their formulas, for a table of main-window sizes.

#include "app/vensterlayout.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qz {
namespace {

using R = Vensterrechthoek;

WindowPlaces oude_plaatsen() {
    WindowPlaces p;
    p.Rechthoek_lijstmutaties = {11, 12, 13, 14};
    p.Rechthoek_lijstcatagorien = {21, 22, 23, 24};
    p.Rechthoek_grafiek_lijn = {31, 32, 33, 34};
    p.Rechthoek_grafiek_pie = {41, 42, 43, 44};
    p.Notities_formaat = {51, 52};
    return p;
}

struct LayoutCase {
    double w, h, t;
    int layout;
    R lijst, cat, lijn, pie;  // width, height, left, top; pie of layout 3: only left and top
};

// Rows: the reference window, the smallest window the resize allows, a window wider
// than 16 bits of twips, and fractional inputs where the rounding goes to even.
// clang-format off
const LayoutCase kCases[] = {
    {20000, 14000, 600, 1, {13280, 11740, 60, 60}, {6300, 2994, 13460, 60}, {6300, 4806, 13460, 3174}, {6300, 3700, 13460, 8100}},
    {20000, 14000, 600, 2, {13280, 11740, 60, 60}, {6300, 7920, 13460, 60}, {6300, -120, 13460, 8100}, {6300, 3700, 13460, 8100}},
    {20000, 14000, 600, 3, {14980, 11740, 60, 60}, {4600, 7920, 15160, 60}, {4600, 3680, 15160, 8100}, {41, 42, 10380, 3880}},
    {20000, 14000, 600, 4, {19640, 11740, 60, 60}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}},
    {15240, 10605, 795, 1, {8520, 8150, 60, 60}, {6300, 2078, 8700, 60}, {6300, 2132, 8700, 2258}, {6300, 3700, 8700, 4510}},
    {15240, 10605, 795, 2, {8520, 8150, 60, 60}, {6300, 4330, 8700, 60}, {6300, -120, 8700, 4510}, {6300, 3700, 8700, 4510}},
    {15240, 10605, 795, 3, {10220, 8150, 60, 60}, {4600, 4330, 10400, 60}, {4600, 3680, 10400, 4510}, {41, 42, 5620, 3880}},
    {15240, 10605, 795, 4, {14880, 8150, 60, 60}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}},
    {60000, 32000, 600, 1, {53280, 29740, 60, 60}, {6300, 7584, 53460, 60}, {6300, 18216, 53460, 7764}, {6300, 3700, 53460, 26100}},
    {60000, 32000, 600, 2, {53280, 29740, 60, 60}, {6300, 25920, 53460, 60}, {6300, -120, 53460, 26100}, {6300, 3700, 53460, 26100}},
    {60000, 32000, 600, 3, {54980, 29740, 60, 60}, {4600, 25920, 55160, 60}, {4600, 3680, 55160, 26100}, {41, 42, 50380, 3880}},
    {60000, 32000, 600, 4, {59640, 29740, 60, 60}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}},
    {20000.5, 14000, 600.5, 1, {13280, 11740, 60, 60}, {6300, 2994, 13460, 60}, {6300, 4806, 13460, 3174}, {6300, 3700, 13460, 8100}},
    {16500, 11500, 601.5, 1, {9780, 9238, 60, 60}, {6300, 2356, 9960, 60}, {6300, 2942, 9960, 2536}, {6300, 3700, 9960, 5598}},
    {16500, 11500, 601.5, 3, {11480, 9238, 60, 60}, {4600, 5418, 11660, 60}, {4600, 3680, 11660, 5598}, {41, 42, 6880, 3880}},
};
// clang-format on

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, RectanglesFollowTheFormulas) {
    const LayoutCase& c = GetParam();
    WindowPlaces p = oude_plaatsen();
    compute_layout(c.layout, {c.w, c.h, c.t}, p);
    EXPECT_EQ(p.Rechthoek_lijstmutaties, c.lijst);
    EXPECT_EQ(p.Rechthoek_lijstcatagorien, c.cat);
    EXPECT_EQ(p.Rechthoek_grafiek_lijn, c.lijn);
    EXPECT_EQ(p.Rechthoek_grafiek_pie, c.pie);
    if (c.layout == 4) {
        EXPECT_EQ(p.Notities_formaat, (WindowSize{51, 52}));
    } else {
        EXPECT_EQ(p.Notities_formaat, (WindowSize{8000, 6000}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTable, ::testing::ValuesIn(kCases));

TEST(Layout, PieChartOfLayoutTwoStartsBelowTheCategoryList) {
    WindowPlaces p;
    compute_layout(2, {18000, 12000, 700}, p);
    const auto& cat = p.Rechthoek_lijstcatagorien;
    EXPECT_EQ(p.Rechthoek_grafiek_pie.Top, cat.Top + cat.Height + 120);
    // Its bottom meets the list's bottom.
    const auto& lijst = p.Rechthoek_lijstmutaties;
    EXPECT_EQ(p.Rechthoek_grafiek_pie.Top + p.Rechthoek_grafiek_pie.Height, lijst.Top + lijst.Height);
}

// A column that a window of it needs wider than the layout's own: every window of the
// column as wide, the transaction list as much narrower, down to its least width; a
// smaller need, or no room, leaves the layout as it is.
TEST(Layout, AWiderColumnComesOutOfTheTransactionList) {
    const struct {
        int layout;
        double width;
        std::int32_t need, column;
    } kCases[] = {
        {1, 15360, 6400, 6400},
        {2, 15360, 6400, 6400},
        {3, 15360, 6000, 6000},
        {3, 15360, 9000, 15360 - kLeastListWidth - 420},  // as far as the list keeps its least width
        {1, 15360, 5000, 6300},                           // the layout's own is wider
        {3, 9000, 6000, 4600},                            // no room at all
        {1, 19200, 7000, 7000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << "layout " << c.layout << ", " << c.width << " wide, needs " << c.need);
        WindowPlaces p;
        LayoutInput in{c.width, 11520, 700};
        in.column_minimum = c.need;
        compute_layout(c.layout, in, p);
        const std::int32_t links = round_even(c.width - c.column - 240);
        for (const Vensterrechthoek* r : {&p.Rechthoek_lijstcatagorien, &p.Rechthoek_grafiek_lijn}) {
            EXPECT_EQ(r->Width, c.column);
            EXPECT_EQ(r->Left, links);
        }
        if (c.layout != 3) EXPECT_EQ(p.Rechthoek_grafiek_pie.Width, c.column);
        EXPECT_EQ(p.Rechthoek_lijstmutaties.Width, round_even(c.width - c.column - 420));
        EXPECT_LT(p.Rechthoek_lijstmutaties.Left + p.Rechthoek_lijstmutaties.Width, links);
    }
}

TEST(Layout, RoundingGoesToTheEvenNeighbour) {
    EXPECT_EQ(round_even(2.5), 2);
    EXPECT_EQ(round_even(3.5), 4);
    EXPECT_EQ(round_even(-2.5), -2);
    EXPECT_EQ(round_even(2.4999), 2);
    EXPECT_EQ(round_even(40000.0), 40000);  // past 16 bits is no overflow
}

TEST(Layout, OverflowStopsAndKeepsWhatWasWritten) {
    WindowPlaces p = oude_plaatsen();
    // The list's height is written before its width overflows.
    EXPECT_THROW(compute_layout(1, {1e12, 14000, 600}, p), std::overflow_error);
    EXPECT_EQ(p.Rechthoek_lijstmutaties.Height, 11740);
    EXPECT_EQ(p.Rechthoek_lijstmutaties.Width, 11);
    EXPECT_EQ(p.Rechthoek_lijstcatagorien, (R{21, 22, 23, 24}));
    EXPECT_THROW(round_even(1e300), std::overflow_error);
}

}  // namespace
}  // namespace qz

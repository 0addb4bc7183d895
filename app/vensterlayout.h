// The remembered places of the four tool windows and the size of the notes window,
// and the four window layouts that compute them from the size of the main window.
// All values are twips. They are held in 32-bit integers: a maximised window on a
// large screen is wider than a 16-bit number of twips can hold.

#pragma once

#include <cstdint>

#include "platform/dialoogplaats.h"

namespace qz {

struct Vensterrechthoek {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    bool operator==(const Vensterrechthoek&) const = default;
};

struct WindowSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct WindowPlaces {
    Vensterrechthoek Rechthoek_lijstmutaties;
    Vensterrechthoek Rechthoek_lijstcatagorien;
    Vensterrechthoek Rechthoek_grafiek_pie;
    Vensterrechthoek Rechthoek_grafiek_lijn;
    WindowSize Notities_formaat;
};

// What a layout is computed from: the main window's outer width and height and the
// top of the quick-screen toolbar inside it; and the least width of the right-hand column
// (0: the layout's own), where a tool window there needs more to show its texts whole: the
// column gets it as far as the transaction list keeps kLeastListWidth.
struct LayoutInput {
    double width = 0;
    double height = 0;
    double toolbar_top = 0;
    std::int32_t column_minimum = 0;
};

// The least width of the transaction list, which it keeps however it is placed.
inline constexpr std::int32_t kLeastListWidth = 8500;

// x rounded to the nearest whole number, halves to the even neighbour. Throws
// std::overflow_error ("Overflow") when the result does not fit 32 bits.
std::int32_t round_even(double x);

// Writes the rectangles of layout 1 to 4 into places, in the fixed order of the
// layout (list, category list, line chart, pie chart, notes; height before width
// before top before left). An overflow throws std::overflow_error and leaves the
// values written before it.
void compute_layout(int layout, const LayoutInput& in, WindowPlaces& places);

// Where a dialog of this size stands (platform/dialoogplaats.h).
using platform::dialog_place;
using platform::DialogPlace;

}  // namespace qz

// The colours of the categories: every category carries a colour number from 1 to 30,
// and this table gives each number the face and side colour of its pie slice (the side
// is the face darkened). The pie chart, its legend and the category editor's swatches
// all take their colours from here.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qz {

struct PieKleur {
    std::uint32_t face;
    std::uint32_t side;
};

// Row k - 1 holds colour number k.
extern const std::array<PieKleur, 30> Pie_kleurtabel;

// The pair of a colour number; nothing unless the number is one of the whole numbers 1
// to 30.
std::optional<PieKleur> pie_kleur(double nummer);

}  // namespace qz

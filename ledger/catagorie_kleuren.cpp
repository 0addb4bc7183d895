// The colour table of the categories, the face and side colour of each colour number.
#include "ledger/catagorie_kleuren.h"

#include "base/kleurwaarde.h"

namespace qz {

// Row k - 1 is colour number k, so inserting or moving a row changes the colour of every category
// whose number follows it. The side's channels are the face's lowered, mostly by 40 (128 becomes
// 88, 255 becomes 215), never below 0, which gives colour numbers 25 and 26 the same black side.
const std::array<PieKleur, 30> Pie_kleurtabel = {{
    // Blues.
    {RGB(0, 0, 128), RGB(0, 0, 88)},
    {RGB(0, 0, 192), RGB(0, 0, 152)},
    {RGB(128, 128, 255), RGB(88, 88, 205)},
    {RGB(192, 192, 255), RGB(152, 152, 205)},
    // Olive and yellows.
    {RGB(128, 128, 0), RGB(88, 88, 0)},
    {RGB(192, 192, 0), RGB(152, 152, 0)},
    {RGB(255, 255, 64), RGB(215, 215, 24)},
    {RGB(255, 255, 128), RGB(215, 215, 88)},
    {RGB(255, 255, 192), RGB(215, 215, 152)},
    // Greens.
    {RGB(0, 128, 0), RGB(0, 88, 0)},
    {RGB(0, 192, 0), RGB(0, 152, 0)},
    {RGB(64, 255, 64), RGB(24, 215, 24)},
    {RGB(128, 255, 128), RGB(84, 215, 84)},
    {RGB(192, 255, 192), RGB(152, 215, 152)},
    // Reds.
    {RGB(128, 0, 0), RGB(88, 0, 0)},
    {RGB(192, 0, 0), RGB(152, 0, 0)},
    {RGB(255, 0, 0), RGB(215, 0, 0)},
    {RGB(255, 64, 64), RGB(215, 24, 24)},
    {RGB(255, 128, 128), RGB(215, 88, 88)},
    {RGB(255, 192, 192), RGB(215, 152, 152)},
    // Cyans.
    {RGB(0, 128, 128), RGB(0, 88, 88)},
    {RGB(0, 192, 192), RGB(0, 152, 152)},
    {RGB(64, 255, 255), RGB(24, 215, 215)},
    {RGB(192, 255, 255), RGB(152, 215, 215)},
    // Greys from black to white.
    {RGB(0, 0, 0), RGB(0, 0, 0)},
    {RGB(32, 32, 32), RGB(0, 0, 0)},
    {RGB(64, 64, 64), RGB(24, 24, 24)},
    {RGB(128, 128, 128), RGB(88, 88, 88)},
    {RGB(192, 192, 192), RGB(152, 152, 152)},
    {RGB(255, 255, 255), RGB(215, 215, 215)},
}};

std::optional<PieKleur> pie_kleur(double nummer) {
    // The number is compared exactly with each whole number: 3.0 gives row 2, while 3.5, 0, 31 and
    // NaN match none and give nothing.
    for (int k = 1; k <= 30; ++k)
        if (nummer == k) return Pie_kleurtabel[static_cast<std::size_t>(k - 1)];
    return std::nullopt;
}

}  // namespace qz

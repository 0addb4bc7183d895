// The four window layouts: the tool windows' places in twips from the main window's size, and dialog places.
#include "vensterlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace qz {

namespace {

[[noreturn]] void overflow() {
    throw std::overflow_error("Overflow");
}

std::int32_t checked(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        overflow();
    return static_cast<std::int32_t>(v);
}

// Sums and differences of stored values, checked.
std::int32_t add(std::int64_t a, std::int64_t b) {
    return checked(a + b);
}
std::int32_t sub(std::int64_t a, std::int64_t b) {
    return checked(a - b);
}

}  // namespace

std::int32_t round_even(double x) {
    if (!std::isfinite(x)) overflow();
    const double r = std::nearbyint(x);  // the default rounding mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        overflow();
    return static_cast<std::int32_t>(r);
}

void compute_layout(int layout, const LayoutInput& in, WindowPlaces& p) {
    const double W = in.width;
    const double H = in.height;
    const double T = in.toolbar_top;
    // The height of the transaction list, the same in every layout.
    const std::int32_t L = sub(round_even(H - T - 920), 740);

    auto& lijst = p.Rechthoek_lijstmutaties;
    auto& cat = p.Rechthoek_lijstcatagorien;
    auto& lijn = p.Rechthoek_grafiek_lijn;
    auto& pie = p.Rechthoek_grafiek_pie;

    if (layout == 4) {
        lijst.Height = L;
        lijst.Width = round_even(W - 360);
        lijst.Top = 60;
        lijst.Left = 60;
        return;
    }
    if (layout < 1 || layout > 4) throw std::invalid_argument("no such window layout");

    // Width of the right-hand column: 6300 twips, or 4600 in layout 3; wider where a window
    // of the column needs it, the transaction list then as much narrower, down to its own
    // least width (kLeastListWidth).
    const std::int32_t eigen = layout == 3 ? 4600 : 6300;
    const double ruimte = std::floor(W - kLeastListWidth - 420);
    const std::int32_t kolom = in.column_minimum > eigen && ruimte > eigen
                                   ? static_cast<std::int32_t>(std::min<double>(in.column_minimum, ruimte))
                                   : eigen;
    lijst.Height = L;
    lijst.Width = round_even(W - kolom - 420);
    lijst.Top = 60;
    lijst.Left = 60;

    std::int32_t C = 0;
    if (layout == 1)
        C = round_even(static_cast<double>(L) * 0.255);
    else
        C = sub(sub(L, 3700), 120);
    cat.Height = C;
    cat.Width = kolom;
    cat.Top = 60;
    const std::int32_t rechts = round_even(W - kolom - 240);
    cat.Left = rechts;

    if (layout == 3)
        lijn.Height = sub(L, add(C, 140));
    else
        lijn.Height = sub(L, add(add(C, 3700), 240));
    lijn.Width = kolom;
    lijn.Top = add(add(60, C), 120);
    lijn.Left = rechts;

    if (layout == 3) {
        // The pie chart keeps its size; it is not part of this layout.
        pie.Top = sub(add(60, L), C);
        pie.Left = sub(lijst.Width, 4600);
    } else {
        pie.Height = 3700;
        pie.Width = kolom;
        pie.Top = add(add(lijn.Top, lijn.Height), 120);
        pie.Left = rechts;
    }

    p.Notities_formaat.Height = 6000;
    p.Notities_formaat.Width = 8000;
}

}  // namespace qz

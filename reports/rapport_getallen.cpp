// The number forms of the reports and exports: fixed money, whole numbers, even rounding, amount cells.
#include "reports/rapport_getallen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/mutaties.h"
#include "base/getallen.h"

namespace qz {
namespace {

// The value to 15 significant digits, as the program's own number texts hold it.
double op_15_cijfers(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    double uit = v;
    std::from_chars(buf, r.ptr, uit);
    return uit;
}

std::string heel_getal_tekst(double heel) {
    return fixed_number(heel, 0);
}

}  // namespace

std::string Vast_formaat(double waarde, char decimaal) {
    if (!std::isfinite(waarde)) waarde = 0;
    const double centen = std::round(op_15_cijfers(waarde * 100.0));
    // The digits of the cents on the stack, after two zeros for an amount below a whole
    // unit: only the text itself goes into the string (a figure takes no heap memory).
    char cijfers[2 + 320] = {'0', '0'};
    char* const eerste = cijfers + 2;
    auto [einde, fout] =
        std::to_chars(eerste, cijfers + sizeof cijfers, std::fabs(centen), std::chars_format::fixed, 0);
    if (fout != std::errc()) {
        *eerste = '0';
        einde = eerste + 1;
    }
    const char* const begin = std::min<const char*>(eerste, einde - 3);
    std::string r;
    r.reserve(static_cast<std::size_t>(einde - begin) + 2);
    if (centen < 0) r += '-';
    r.append(begin, static_cast<std::size_t>(einde - 2 - begin));
    r += decimaal;
    r.append(einde - 2, 2);
    return r;
}

std::string Getal_tekst(float waarde, char decimaal) {
    if (!std::isfinite(waarde)) waarde = 0;
    if (waarde == 0) return "0";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, waarde, std::chars_format::general, 7);
    std::string t(buf, r.ptr);
    for (char& c : t) {
        if (c == '.') c = decimaal;
        if (c == 'e') c = 'E';
    }
    return t;
}

std::string Heel_formaat(double waarde) {
    if (!std::isfinite(waarde)) return {};
    const double heel = std::round(op_15_cijfers(waarde));
    if (heel == 0) return {};
    return heel_getal_tekst(heel);
}

double Rond_even(double waarde) {
    const double r = std::round(waarde);
    if (std::fabs(waarde - std::trunc(waarde)) == 0.5) return 2.0 * std::round(waarde / 2.0);
    return r;
}

double Leidend_getal(std::string_view tekst) {
    return leading_number(tekst);
}

double Cel_bedrag(std::string_view cel, std::string_view munteenheid) {
    if (cel.size() <= 3) return 0;
    std::string_view rest = cel.substr(2);
    if (!munteenheid.empty() && cel.size() > munteenheid.size() &&
        cel.substr(0, munteenheid.size()) == munteenheid && cel[munteenheid.size()] == ' ')
        rest = cel.substr(munteenheid.size() + 1);
    std::string t(rest);
    for (char& c : t)
        if (c == ',') c = '.';
    return leading_number(t);
}

}  // namespace qz

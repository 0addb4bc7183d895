// Numbers as text through std::to_chars, independent of the C library's locale.
#include "base/getallen.h"

#include <algorithm>
#include <charconv>

namespace qz {
namespace {

template <typename Write>
std::string written(std::size_t room, Write write) {
    std::string buf(room, '\0');
    const std::to_chars_result r = write(buf.data(), buf.data() + buf.size());
    if (r.ec != std::errc()) return "0";
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    return buf;
}

}  // namespace

std::string general_number(double v, int significant) {
    const int p = std::clamp(significant, 1, 120);
    // Sign, digits, point and an exponent of at most "e-308".
    return written(static_cast<std::size_t>(p) + 16,
                   [&](char* b, char* e) { return std::to_chars(b, e, v, std::chars_format::general, p); });
}

std::string fixed_number(double v, int decimals) {
    const int p = std::clamp(decimals, 0, 400);
    // Sign, up to 309 whole digits, point and decimals.
    return written(static_cast<std::size_t>(p) + 320,
                   [&](char* b, char* e) { return std::to_chars(b, e, v, std::chars_format::fixed, p); });
}

}  // namespace qz

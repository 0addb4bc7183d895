// Numbers as text through std::to_chars, independent of the C library's locale.
#include "base/getallen.h"

#include <algorithm>
#include <charconv>

namespace qz {
namespace {

// The text that write puts into a buffer on the stack: only the text itself goes into
// the string, so that a short number takes no memory from the heap.
constexpr std::size_t kRuimte = 720;

template <typename Write>
std::string written(Write write) {
    char buf[kRuimte];
    const std::to_chars_result r = write(buf, buf + kRuimte);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

}  // namespace

std::string general_number(double v, int significant) {
    const int p = std::clamp(significant, 1, 120);
    // Sign, digits, point and an exponent of at most "e-308": within kRuimte.
    return written([&](char* b, char* e) { return std::to_chars(b, e, v, std::chars_format::general, p); });
}

std::string fixed_number(double v, int decimals) {
    const int p = std::clamp(decimals, 0, 400);
    // Sign, up to 309 whole digits, point and decimals: within kRuimte.
    return written([&](char* b, char* e) { return std::to_chars(b, e, v, std::chars_format::fixed, p); });
}

}  // namespace qz

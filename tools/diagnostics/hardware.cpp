// Facts about this computer for Probelet: clsHardware, locale texts, free disk space and network state.
#include "tools/diagnostics/hardware.h"

#include <cmath>
#include <exception>
#include <string_view>

namespace qz::probelet {
namespace {

// Only spaces are removed, not tabs; a text of nothing but spaces gives an empty view, and "  ab "
// gives "ab".
std::string_view trim_blanks(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// What a fact gives, or nullopt where asking for it failed.
template <typename F>
auto read_fact(F f) -> decltype(f()) {
    // Only std::exception is caught and turned into nullopt of the lambda's own optional type;
    // anything else thrown passes on.
    try {
        return f();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A text fact: an empty text is no figure either.
std::optional<std::string> text_fact(std::optional<std::string> t) {
    // A text of only spaces counts as not read; a text with content is given back as read, blanks
    // and all.
    if (t && trim_blanks(*t).empty()) return std::nullopt;
    return t;
}

}  // namespace

std::uint64_t divide_half_even(std::uint64_t n, std::uint64_t d) {
    const std::uint64_t q = n / d;
    const std::uint64_t r = n % d;
    // Compare 2r with d without overflow.
    if (r > d - r) return q + 1;
    if (r == d - r && (q % 2) == 1) return q + 1;
    return q;
}

double round_half_even(double x) {
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // A half goes to the even neighbour by testing floor's parity: 2.5 gives 2, 3.5 gives 4, and
    // -2.5 has floor -3, which is odd, so -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

clsHardware::clsHardware(SystemFacts& facts, platform::MessageBoxes& messages)
    : facts_(facts), messages_(messages) {
    ReadSystemInfo();
}

void clsHardware::ReadSystemInfo() {
    // Every step that fails is skipped; the next one runs.
    WinName_ = text_fact(read_fact([this] { return facts_.os_name(); }));
    WinVersion_ = text_fact(read_fact([this] { return facts_.os_version(); }));
    // A failed read leaves MemoryTotal_ nullopt; otherwise bytes become KB rounded half-even, so
    // 1536 bytes give 2 KB.
    if (const auto bytes = read_fact([this] { return facts_.memory_total(); }))
        MemoryTotal_ = divide_half_even(*bytes, 1024);
}

bool clsHardware::AdministratorRights() {
    try {
        // A provider that throws counts as no administrator right.
        return facts_.administrator();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> clsHardware::ScreenResWidth() {
    const auto w = read_fact([this] { return facts_.screen_width(); });
    if (!w) return std::nullopt;
    return std::to_string(*w);
}

std::optional<std::string> clsHardware::ScreenResHeight() {
    const auto h = read_fact([this] { return facts_.screen_height(); });
    if (!h) return std::nullopt;
    return std::to_string(*h);
}

std::optional<std::string> clsHardware::ScreenResolution() {
    const auto w = ScreenResWidth();
    const auto h = ScreenResHeight();
    // Both sizes are read afresh at each call; one unknown side makes the whole resolution
    // unknown.
    if (!w || !h) return std::nullopt;
    return *w + " x " + *h;
}

std::optional<std::string> clsHardware::CPUTypeAndSpeed() {
    const auto name = text_fact(read_fact([this] { return facts_.processor_name(); }));
    if (!name) return std::nullopt;
    return std::string(trim_blanks(*name));
}

std::string color_depth_text(int bits) {
    switch (bits) {
        case 4:
            return "16 Color";
        case 8:
            return "256 Color";
        case 16:
            return "16 bit High Color";
        case 24:
            return "24 bit True Color";
        case 32:
            return "32 bit True Color";
        default:
            // Any other bit count, 0 and 1 included, gives this text rather than nullopt.
            return "Not supported!";
    }
}

std::optional<std::string> clsHardware::DisplayColorSettings() {
    const std::optional<int> bits = read_fact([this] { return facts_.color_depth(); });
    if (!bits) {
        // The box is shown at each call that fails, so a caller that asks twice shows it twice.
        messages_.show("Error evaluating the current display settings", kProbeletTitle,
                       platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return std::nullopt;
    }
    return color_depth_text(*bits);
}

std::optional<std::string> GetLocaleText(SystemFacts& facts, int item) {
    return text_fact(read_fact([&] { return facts.locale_text(item); }));
}

std::optional<double> GetFreeDriveSpace(SystemFacts& facts, const std::string& drive) {
    std::string folder(trim_blanks(drive));
    // An empty or all-blank text becomes "/", the root folder; a provider that gives nullopt or
    // throws gives nullopt, never 0.
    if (folder.empty() || folder.back() != '/') folder += '/';
    try {
        const auto bytes = facts.free_bytes(folder);
        if (!bytes) return std::nullopt;
        return static_cast<double>(*bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> GetNetworkState(SystemFacts& facts) {
    const std::optional<bool> up = read_fact([&] { return facts.network_connected(); });
    if (!up) return std::nullopt;
    return *up ? "Connection found" : "No connection";
}

}  // namespace qz::probelet

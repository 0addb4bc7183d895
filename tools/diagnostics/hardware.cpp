// Facts about this computer for Probelet: clsHardware, locale texts, free disk space and network state.
#include "tools/diagnostics/hardware.h"

#include <cmath>
#include <exception>
#include <string_view>

namespace qz::probelet {
namespace {

std::string_view trim_blanks(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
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
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

clsHardware::clsHardware(SystemFacts& facts, platform::MessageBoxes& messages)
    : facts_(facts), messages_(messages) {
    ReadSystemInfo();
}

void clsHardware::ReadSystemInfo() {
    // Every step that fails is skipped; the next one runs.
    try {
        WinName_ = facts_.os_name();
    } catch (const std::exception&) {
    }
    try {
        WinVersion_ = facts_.os_version();
    } catch (const std::exception&) {
    }
    try {
        if (const auto bytes = facts_.memory_total()) MemoryTotal_ = divide_half_even(*bytes, 1024);
    } catch (const std::exception&) {
    }
}

bool clsHardware::AdministratorRights() {
    try {
        return facts_.administrator();
    } catch (const std::exception&) {
        return false;
    }
}

std::string clsHardware::ScreenResWidth() {
    try {
        return std::to_string(facts_.screen_width());
    } catch (const std::exception&) {
        return {};
    }
}

std::string clsHardware::ScreenResHeight() {
    try {
        return std::to_string(facts_.screen_height());
    } catch (const std::exception&) {
        return {};
    }
}

std::string clsHardware::ScreenResolution() {
    const std::string w = ScreenResWidth();
    const std::string h = ScreenResHeight();
    if (w.empty() || h.empty()) return {};
    return w + " x " + h;
}

std::string clsHardware::CPUTypeAndSpeed() {
    try {
        return std::string(trim_blanks(facts_.processor_name()));
    } catch (const std::exception&) {
        return {};
    }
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
            return "Not supported!";
    }
}

std::string clsHardware::DisplayColorSettings() {
    std::optional<int> bits;
    try {
        bits = facts_.color_depth();
    } catch (const std::exception&) {
    }
    if (!bits) {
        messages_.show("Error evaluating the current display settings", kProbeletTitle,
                       platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return {};
    }
    return color_depth_text(*bits);
}

std::string GetLocaleText(SystemFacts& facts, int item) {
    try {
        return facts.locale_text(item);
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<double> GetFreeDriveSpace(SystemFacts& facts, const std::string& drive) {
    std::string folder(trim_blanks(drive));
    if (folder.empty() || folder.back() != '/') folder += '/';
    try {
        const auto bytes = facts.free_bytes(folder);
        if (!bytes) return std::nullopt;
        return static_cast<double>(*bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string GetNetworkState(SystemFacts& facts) {
    bool up = false;
    try {
        up = facts.network_connected();
    } catch (const std::exception&) {
    }
    return up ? "Connection found" : "No connection";
}

}  // namespace qz::probelet

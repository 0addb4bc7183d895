// Facts about this computer for Probelet: the facts provider (SystemFacts), the class
// clsHardware that the diagnostics window asks, and the small procedures for the
// locale texts, the free disk space and the network state. Nothing here writes to the
// system. Plain C++: the real provider lives with the window (qt_facts.h), tests give a
// fake one.

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/berichten.h"

namespace qz::probelet {

// Probelet's title, carried by every message box that names no title of its own.
inline constexpr const char* kProbeletTitle = "Probelet";

// Locale items the diagnostics window asks for.
inline constexpr int kLocaleLanguage = 2;          // the language's full name
inline constexpr int kLocaleCurrency = 20;         // the local currency symbol
inline constexpr int kLocaleIntlSymbol = 21;       // the international currency symbol
inline constexpr int kLocaleMonDecimal = 22;       // the monetary decimal separator
inline constexpr int kLocaleShortDateFormat = 31;  // the short date format

// Where the facts come from. A fact that cannot be read is nullopt; every method may also
// fail by throwing, which the callers take alike. A fact read as 0 is a figure like any
// other.
class SystemFacts {
  public:
    virtual ~SystemFacts() = default;
    // The user may act as administrator (effective user root, or a member of the sudo,
    // wheel or admin group).
    virtual bool administrator() = 0;
    // Size of the primary screen in logical pixels; nullopt without a screen.
    virtual std::optional<int> screen_width() = 0;
    virtual std::optional<int> screen_height() = 0;
    // Bits per pixel of the primary screen; nullopt when they cannot be read.
    virtual std::optional<int> color_depth() = 0;
    // The processor's name as the system gives it; nullopt when it gives none.
    virtual std::optional<std::string> processor_name() = 0;
    // Total physical memory in bytes; nullopt when it cannot be read.
    virtual std::optional<std::uint64_t> memory_total() = 0;
    // The operating system's name ("Debian GNU/Linux 12 (bookworm)") and version (the
    // kernel's release); nullopt when they cannot be read.
    virtual std::optional<std::string> os_name() = 0;
    virtual std::optional<std::string> os_version() = 0;
    // A text of the user's locale by item number (kLocale...); nullopt for other numbers
    // and where the locale has none.
    virtual std::optional<std::string> locale_text(int item) = 0;
    // The user's decimal symbol for numbers.
    virtual char decimal_symbol() = 0;
    // A moment in the user's short date form and in the user's time form.
    virtual std::string short_date(std::chrono::system_clock::time_point t) = 0;
    virtual std::string time_text(std::chrono::system_clock::time_point t) = 0;
    // The user's home folder (no trailing "/"); nullopt when it cannot be found.
    virtual std::optional<std::string> home_folder() = 0;
    // Bytes available to the user on the file system that holds the folder; nullopt
    // when that cannot be read.
    virtual std::optional<std::uint64_t> free_bytes(const std::string& folder) = 0;
    // Whether a network connection is up; nullopt when that cannot be found out.
    virtual std::optional<bool> network_connected() = 0;
};

// n / d rounded to a whole number, halves to the even neighbour (d > 0).
std::uint64_t divide_half_even(std::uint64_t n, std::uint64_t d);
// x rounded to a whole number, halves to the even neighbour.
double round_half_even(double x);

// The facts Probelet shows. Those gathered once (the system's name and version, the
// total memory) are read when the object is made; the others are read at each call.
// No property fails: a figure that cannot be read is nullopt (an empty text read is none
// either), never 0 or "" that would pass for one; only the administrator right is false.
class clsHardware {
  public:
    // messages: for the one box DisplayColorSettings shows when it cannot read the
    // colour depth.
    clsHardware(SystemFacts& facts, platform::MessageBoxes& messages);

    bool AdministratorRights();
    // Width & " x " & height of the screen in pixels ("1024 x 768"); nullopt unless both
    // are known.
    std::optional<std::string> ScreenResolution();
    std::optional<std::string> ScreenResWidth();
    std::optional<std::string> ScreenResHeight();
    // The processor's name without leading and trailing blanks.
    std::optional<std::string> CPUTypeAndSpeed();
    // Total physical memory in KB (64-bit: no wrap above 4 GB).
    std::optional<std::uint64_t> MemoryTotal() const { return MemoryTotal_; }
    std::optional<std::string> WinVersion() const { return WinVersion_; }
    std::optional<std::string> WinName() const { return WinName_; }
    // The colour depth as a text ("32 bit True Color"); when it cannot be read, the
    // information box "Error evaluating the current display settings" and nullopt.
    std::optional<std::string> DisplayColorSettings();

  private:
    void ReadSystemInfo();
    SystemFacts& facts_;
    platform::MessageBoxes& messages_;
    std::optional<std::uint64_t> MemoryTotal_;
    std::optional<std::string> WinVersion_;
    std::optional<std::string> WinName_;
};

// The colour-depth text for a number of bits per pixel.
std::string color_depth_text(int bits);

// The locale text of the item; nullopt when it cannot be read or is empty.
std::optional<std::string> GetLocaleText(SystemFacts& facts, int item);
// Bytes available to the user on the file system of the folder (blanks around it are
// removed, a missing final "/" added); nothing when that cannot be read (a missing
// folder), which is no figure at all rather than 0.
std::optional<double> GetFreeDriveSpace(SystemFacts& facts, const std::string& drive);
// "Connection found" or "No connection"; nullopt when that cannot be found out.
std::optional<std::string> GetNetworkState(SystemFacts& facts);

}  // namespace qz::probelet

// A facts provider that answers what the test puts in: a machine with a named
// processor, 3 GB of memory, a 1280 x 1024 screen of 32 bits, an English locale and
// 40,000 MB free. A fact named in `unreadable` cannot be read: asking for it fails.

#pragma once

#include <map>
#include <set>
#include <stdexcept>

#include "tools/diagnostics/hardware.h"

namespace qz::probelet::test {

// Each override returns its public field through read, which throws when the fact's name is in
// unreadable. A test can therefore make any single fact fail while the others answer.
class FakeFacts : public SystemFacts {
  public:
    bool administrator() override { return admin; }
    std::optional<int> screen_width() override { return read("screen width", width); }
    std::optional<int> screen_height() override { return read("screen height", height); }
    std::optional<int> color_depth() override { return read("colour depth", depth); }
    std::optional<std::string> processor_name() override {
        // These counters let tests tell a fact read once at creation from one read at every call.
        ++processor_reads;
        return read("processor", processor);
    }
    std::optional<std::uint64_t> memory_total() override {
        ++memory_reads;
        return read("memory", memory);
    }
    std::optional<std::string> os_name() override { return read("system name", name); }
    std::optional<std::string> os_version() override { return read("system version", version); }
    std::optional<std::string> locale_text(int item) override {
        // 0 is passed only to run the unreadable check and is discarded. An item missing from the
        // map gives nullopt, which differs from a throw.
        read("locale " + std::to_string(item), 0);
        const auto it = locale.find(item);
        if (it == locale.end()) return std::nullopt;
        return it->second;
    }
    // These three and the date cannot be made unreadable. Only time_text fails, through
    // time_fails.
    char decimal_symbol() override { return decimal; }
    std::string short_date(std::chrono::system_clock::time_point) override { return date; }
    std::string time_text(std::chrono::system_clock::time_point) override {
        if (time_fails) throw std::runtime_error("no clock");
        return time;
    }
    std::optional<std::string> home_folder() override { return read("home folder", home); }
    std::optional<std::uint64_t> free_bytes(const std::string& folder) override {
        // The folder is recorded before the read, so it is logged even when free space then
        // throws.
        asked_folders.push_back(folder);
        return read("free space", free);
    }
    std::optional<bool> network_connected() override { return read("network", network); }

    bool admin = true;
    std::optional<int> width = 1280;
    std::optional<int> height = 1024;
    std::optional<int> depth = 32;
    // The blanks around the name let tests show that the name is trimmed.
    std::optional<std::string> processor = "  Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz ";
    std::optional<std::uint64_t> memory = 3ull << 30;  // 3 GB
    std::optional<std::string> name = "Debian GNU/Linux 12 (bookworm)";
    std::optional<std::string> version = "6.1.0-18-amd64";
    std::map<int, std::string> locale{{kLocaleLanguage, "English (United Kingdom)"},
                                      {kLocaleCurrency, "\xA3"},
                                      {kLocaleIntlSymbol, "GBP"},
                                      {kLocaleMonDecimal, "."},
                                      {kLocaleShortDateFormat, "dd/MM/yyyy"}};
    char decimal = '.';
    std::string date = "14/12/2026";
    std::string time = "15:04:05";
    bool time_fails = false;
    std::optional<std::string> home = "/home/anna";
    std::optional<std::uint64_t> free = 40000ull << 20;  // 40,000 MB
    std::optional<bool> network = true;

    // Names as used by the getters above, for example "screen width" or "locale 20". Any other
    // name has no effect.
    std::set<std::string> unreadable;

    int processor_reads = 0;
    int memory_reads = 0;
    std::vector<std::string> asked_folders;

  private:
    // Takes the value by copy and returns it unchanged unless the fact is listed as unreadable.
    template <typename T>
    T read(const std::string& fact, T value) const {
        if (unreadable.count(fact)) throw std::runtime_error(fact + " cannot be read");
        return value;
    }
};

}  // namespace qz::probelet::test

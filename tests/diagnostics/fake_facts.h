// A facts provider that answers what the test puts in: a machine with a named
// processor, 3 GB of memory, a 1280 x 1024 screen of 32 bits, an English locale and
// 40,000 MB free.

#pragma once

#include <map>
#include <stdexcept>

#include "tools/diagnostics/hardware.h"

namespace qz::probelet::test {

class FakeFacts : public SystemFacts {
  public:
    bool administrator() override { return admin; }
    int screen_width() override { return width; }
    int screen_height() override { return height; }
    std::optional<int> color_depth() override { return depth; }
    std::string processor_name() override {
        ++processor_reads;
        return processor;
    }
    std::optional<std::uint64_t> memory_total() override {
        ++memory_reads;
        return memory;
    }
    std::string os_name() override { return name; }
    std::string os_version() override { return version; }
    std::string locale_text(int item) override {
        const auto it = locale.find(item);
        return it == locale.end() ? std::string() : it->second;
    }
    char decimal_symbol() override { return decimal; }
    std::string short_date(std::chrono::system_clock::time_point) override { return date; }
    std::string time_text(std::chrono::system_clock::time_point) override {
        if (time_fails) throw std::runtime_error("no clock");
        return time;
    }
    std::string home_folder() override { return home; }
    std::optional<std::uint64_t> free_bytes(const std::string& folder) override {
        asked_folders.push_back(folder);
        return free;
    }
    bool network_connected() override { return network; }

    bool admin = true;
    int width = 1280;
    int height = 1024;
    std::optional<int> depth = 32;
    std::string processor = "  Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz ";
    std::optional<std::uint64_t> memory = 3ull << 30;  // 3 GB
    std::string name = "Debian GNU/Linux 12 (bookworm)";
    std::string version = "6.1.0-18-amd64";
    std::map<int, std::string> locale{{kLocaleLanguage, "English (United Kingdom)"},
                                      {kLocaleCurrency, "\xA3"},
                                      {kLocaleIntlSymbol, "GBP"},
                                      {kLocaleMonDecimal, "."},
                                      {kLocaleShortDateFormat, "dd/MM/yyyy"}};
    char decimal = '.';
    std::string date = "14/12/2026";
    std::string time = "15:04:05";
    bool time_fails = false;
    std::string home = "/home/anna";
    std::optional<std::uint64_t> free = 40000ull << 20;  // 40,000 MB
    bool network = true;

    int processor_reads = 0;
    int memory_reads = 0;
    std::vector<std::string> asked_folders;
};

}  // namespace qz::probelet::test

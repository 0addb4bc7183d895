// Whether memory lies in a mapping that the system was asked to give large pages.

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace qz::test {

// Whether this system has large pages to give at all.
inline bool grote_paginas_hier() {
    return std::filesystem::exists("/sys/kernel/mm/transparent_hugepage");
}

// Whether the mapping that holds p is marked "hg" (asked for large pages) in
// /proc/self/smaps; nullopt when no mapping holds it. The flags are given in vm_flags.
inline std::optional<bool> in_grote_paginas(const void* p, std::string* vm_flags = nullptr) {
    const auto plek = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    bool binnen = false;
    for (std::string regel; std::getline(smaps, regel);) {
        std::uintptr_t van = 0, tot = 0;
        char streep = 0;
        std::istringstream kop(regel);
        if (kop >> std::hex >> van >> streep >> tot && streep == '-') {
            binnen = van <= plek && plek < tot;
        } else if (binnen && regel.rfind("VmFlags:", 0) == 0) {
            if (vm_flags) *vm_flags = regel;
            return (regel + " ").find(" hg ") != std::string::npos;
        }
    }
    return std::nullopt;
}

}  // namespace qz::test

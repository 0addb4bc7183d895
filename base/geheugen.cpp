// Large blocks of memory written all at once: their pages made present at once.
#include "base/geheugen.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace qz {

namespace {
constexpr std::size_t kGroot = std::size_t{2} << 20;
}  // namespace

std::size_t groot_blok_maat(std::size_t n) {
    return n < kGroot ? n : (n + kGroot - 1) / kGroot * kGroot;
}

void* groot_blok(std::size_t n) {
    if (n < kGroot) return std::malloc(n);
    return std::aligned_alloc(kGroot, groot_blok_maat(n));
}

void* groot_tabelblok(std::size_t n) {
    void* const p = groot_blok(n);
    // groot_blok gave whole large pages from a boundary for a block of this size.
    if (p && n >= kGroot) vraag_grote_paginas(p, groot_blok_maat(n));
    return p;
}

void maak_aanwezig(void* data, std::size_t size) {
    constexpr std::size_t kKlein = std::size_t{128} << 10;
    if (!data || size < kKlein) return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + size) / page * page;
    if (to <= from) return;
    void* const p = reinterpret_cast<void*>(from);
    vraag_grote_paginas(data, size);
#ifdef MADV_POPULATE_WRITE
    (void)::madvise(p, to - from, MADV_POPULATE_WRITE);
#endif
}

}  // namespace qz

// Advice to the system about large blocks of memory that are written all at once.

#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace qz {

// A block written all at once (a list's slots, a table made empty) takes far fewer
// page faults, and later far fewer address-translation misses, in large pages: asks
// the system for them over the whole large pages inside [p, p + n). Where the system
// gives large pages only on request this makes a block of hundreds of megabytes fill
// many times faster; elsewhere it changes nothing. The memory's contents are untouched.
inline void vraag_grote_paginas(const void* p, std::size_t n) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kGroot = std::uintptr_t{2} << 20;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t van = (a + kGroot - 1) / kGroot * kGroot;
    const std::uintptr_t tot = (a + n) / kGroot * kGroot;
    if (tot > van) (void)::madvise(reinterpret_cast<void*>(van), tot - van, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}

}  // namespace qz

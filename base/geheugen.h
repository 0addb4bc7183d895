// Large blocks of memory written all at once: large pages for them, and their pages made present at once.

#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <vector>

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

// A block of n bytes for std::free: one of a large page or more starts at a large
// page's boundary, so that every page of it can be a large one (where the system has
// them, a block that starts elsewhere has its first and last stretch in small pages,
// which on virtual machines cost far more to touch the first time). nullptr when memory
// runs out.
void* groot_blok(std::size_t n);
// The same for the memory of a vector (Groot_allocator), asked for as large pages at
// once, so that a table or list of a large page or more lies in large pages from end
// to end however it fills (a small page costs a virtual machine a trip to the host the
// first time it is touched, a large one costs it one for 512 of them).
void* groot_tabelblok(std::size_t n);
// The bytes that a block from groot_blok(n) spans: n, or whole large pages for a block
// of a large page or more (room that may be asked for as large pages to its end).
std::size_t groot_blok_maat(std::size_t n);

// Large pages for a fresh block of 128 KiB or more (the size from which the allocator
// takes new memory from the system) that is about to be written from end to end, and
// its pages asked for now, in one call, rather than a page fault at a time (far cheaper
// on virtual machines). Smaller blocks, and a system without these calls, are left
// alone. The contents do not change.
void maak_aanwezig(void* data, std::size_t size);

// The memory of a vector filled at once (a hash table's slots, the texts of a run's
// ids): from groot_tabelblok, so that one of a large page or more lies in large pages
// from end to end.
template <typename T>
struct Groot_allocator {
    using value_type = T;
    Groot_allocator() = default;
    template <typename U>
    Groot_allocator(const Groot_allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        void* const p = groot_tabelblok(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    template <typename U>
    bool operator==(const Groot_allocator<U>&) const noexcept {
        return true;
    }
};

template <typename T>
using Groot_vector = std::vector<T, Groot_allocator<T>>;

// v.assign(n, value); memory that must be new for it is made present at once.
template <typename T, typename A>
void vul_aanwezig(std::vector<T, A>& v, std::size_t n, const T& value) {
    if (n > v.capacity()) {
        std::vector<T, A>().swap(v);
        v.reserve(n);
        maak_aanwezig(v.data(), n * sizeof(T));
    }
    v.assign(n, value);
}

// v.reserve(n) for a vector or text about to grow to about n: new memory for it is made
// present at once, before what v holds moves into it.
template <typename V>
void reserveer_aanwezig(V& v, std::size_t n) {
    if (n <= v.capacity()) return;
    V nieuw;
    nieuw.reserve(n);
    maak_aanwezig(nieuw.data(), nieuw.capacity() * sizeof(*nieuw.data()));
    nieuw.insert(nieuw.end(), std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
    v.swap(nieuw);
}

}  // namespace qz

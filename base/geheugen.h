// Large blocks of fresh memory made present at once, rather than a page fault at a time.
#pragma once

#include <cstddef>
#include <vector>

namespace qz {

// Asks the system for the whole pages inside [data, data + size) now, in large pages
// where it has them. For blocks of a megabyte or more, which are about to be written
// from end to end; smaller ones, and a system without these calls, are left alone. The
// contents do not change.
void maak_aanwezig(void* data, std::size_t size);

// v.assign(n, value), with the new memory made present at once.
template <typename T>
void vul_aanwezig(std::vector<T>& v, std::size_t n, const T& value) {
    std::vector<T>().swap(v);
    v.reserve(n);
    maak_aanwezig(v.data(), n * sizeof(T));
    v.assign(n, value);
}

}  // namespace qz

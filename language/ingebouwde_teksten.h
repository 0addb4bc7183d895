// The built-in English and Dutch texts from which the default language files are made.
// Texts are Windows-1252 bytes; non-ASCII characters are written as \x escapes.

#pragma once

#include <span>

namespace qz {

struct Ingebouwde_tekst {
    int sectie;
    int item;
    const char* tekst;
};

// The English texts, by ascending section and item.
std::span<const Ingebouwde_tekst> Engelse_teksten();

// The Dutch texts of sections 1 to 7 and of sections 8 to 23, by ascending section and item.
std::span<const Ingebouwde_tekst> Nederlandse_teksten_1();
std::span<const Ingebouwde_tekst> Nederlandse_teksten_2();

}  // namespace qz

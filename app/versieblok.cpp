// The program's version block: the entries "StringFileInfo" and "FileVersion" in the
// layout of a version resource (16-bit length, value length and type 1, the name in
// UTF-16LE with its zero, padding to four bytes, the value in UTF-16LE), so that the
// updater can read the version from the program file. The value is the project version
// of the build. The block stays in the program even though no code refers to it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "versie.h"

namespace qz {
namespace {

constexpr std::size_t kBlokgrootte = 256;

struct Blok {
    std::array<unsigned char, kBlokgrootte> bytes{};
    std::size_t n = 0;

    constexpr void woord(std::uint16_t w) {
        bytes[n++] = static_cast<unsigned char>(w & 0xFF);
        bytes[n++] = static_cast<unsigned char>(w >> 8);
    }
    constexpr void zet_woord(std::size_t at, std::size_t w) {
        bytes[at] = static_cast<unsigned char>(w & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>(w >> 8);
    }
    constexpr std::size_t utf16(const char* s) {
        std::size_t tekens = 0;
        for (; s[tekens]; ++tekens) woord(static_cast<unsigned char>(s[tekens]));
        woord(0);
        return tekens + 1;
    }
    constexpr void uitlijnen() {
        while (n % 4 != 0) bytes[n++] = 0;
    }
    // Opens an entry; gives its start, to close it with sluit.
    constexpr std::size_t open(const char* naam) {
        uitlijnen();
        const std::size_t start = n;
        woord(0);  // length, set by sluit
        woord(0);  // value length
        woord(1);  // text
        utf16(naam);
        uitlijnen();
        return start;
    }
    constexpr void sluit(std::size_t start) { zet_woord(start, n - start); }
    constexpr void tekst(const char* naam, const char* waarde) {
        const std::size_t start = open(naam);
        zet_woord(start + 2, utf16(waarde));
        sluit(start);
        uitlijnen();
    }
};

constexpr Blok maak_versieblok() {
    Blok b;
    const std::size_t info = b.open("StringFileInfo");
    const std::size_t tabel = b.open("040904B0");
    b.tekst("FileVersion", kProgrammaVersie);
    b.tekst("ProductName", "Quillory ZODERUV");
    b.sluit(tabel);
    b.sluit(info);
    return b;
}

[[gnu::used, gnu::retain, gnu::section(".qz_version")]] constexpr std::array<unsigned char, kBlokgrootte>
    kVersieblok = maak_versieblok().bytes;

}  // namespace
}  // namespace qz

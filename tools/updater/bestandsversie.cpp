// The version of a program file, read from its "FileVersion" entry by a byte search.
#include "tools/updater/bestandsversie.h"

#include "base/bestanden.h"

namespace qz {
namespace {

constexpr std::size_t kUnicodeAfstand = 26;  // from the type word to the value's fill bytes
constexpr std::size_t kGewoneAfstand = 12;   // from a plain "FileVersion" to its value
constexpr std::size_t kTekensNaStart = 255;  // the bytes looked at when the value overran

}  // namespace

std::string Maak_unicode_zoektekst(std::string_view woord) {
    if (woord.empty()) return {};
    std::string patroon(1, '\x01');
    for (char c : woord) {
        patroon += '\0';
        patroon += c;
    }
    return patroon;
}

std::string Vervang_tekst(std::string tekst, std::string_view zoek, std::string_view vervanging) {
    if (zoek.empty()) return tekst;
    // The replacement never holds the searched text, so scanning on after each
    // replacement gives the same result as scanning again from the start.
    std::size_t vanaf = 0;
    for (std::size_t p = tekst.find(zoek, vanaf); p != std::string::npos; p = tekst.find(zoek, vanaf)) {
        tekst.replace(p, zoek.size(), vervanging);
        vanaf = p + vervanging.size();
    }
    return tekst;
}

std::string bestandsversie_uit_bytes(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::size_t start = std::string_view::npos;
    const std::size_t blok = bytes.find(Maak_unicode_zoektekst("StringFileInfo"));
    if (blok != std::string_view::npos) {
        const std::size_t p = bytes.find(Maak_unicode_zoektekst("FileVersion"), blok);
        if (p != std::string_view::npos) start = p + kUnicodeAfstand;
    } else {
        std::size_t vanaf = bytes.find("StringFileInfo");
        if (vanaf == std::string_view::npos) vanaf = 0;
        const std::size_t p = bytes.find("FileVersion", vanaf);
        if (p != std::string_view::npos) start = p + kGewoneAfstand;
    }
    if (start == std::string_view::npos || start >= bytes.size()) return {};

    const std::size_t einde = bytes.find(std::string_view("\0\0\0", 3), start);
    if (einde == std::string_view::npos) return {};
    std::string_view waarde = bytes.substr(start, einde - start);

    // The run of three zeros lay beyond the next entry: the value ends at the first
    // control byte after its start.
    if (waarde.find("InternalName") != std::string_view::npos) {
        const std::string_view na = bytes.substr(start + 1, kTekensNaStart);
        for (std::size_t i = 0; i < na.size(); ++i) {
            if (static_cast<unsigned char>(na[i]) < 32) {
                waarde = bytes.substr(start, i + 1);
                break;
            }
        }
    }

    std::string resultaat;
    for (char c : waarde)
        if (c != '\0') resultaat += c;
    return resultaat;
}

std::string Lees_bestandsversie(const std::string& pad) {
    if (!Bestand_bestaat(pad)) return {};
    const auto bytes = read_whole_file(pad, nullptr);
    if (!bytes) return {};
    return bestandsversie_uit_bytes(*bytes);
}

}  // namespace qz

// The version of a program file, read from the file itself: the "FileVersion" entry of
// the version block that the main program carries (app/versieblok.cpp), found by a
// byte search. The block has the layout of a Windows version resource: entry names and
// values in UTF-16LE, each name preceded by its 16-bit type word 1.

#pragma once

#include <string>
#include <string_view>

namespace qz {

// The search pattern of a name: the byte 1, then for each character the byte 0 and
// the character ("FileVersion" gives 01 00 46 00 69 ... 00 6E, 23 bytes). An empty
// name gives an empty pattern.
std::string Maak_unicode_zoektekst(std::string_view woord);

// tekst with every occurrence of zoek replaced by vervanging; unchanged when zoek does
// not occur (or is empty). vervanging must not contain zoek.
std::string Vervang_tekst(std::string tekst, std::string_view zoek, std::string_view vervanging);

// The "FileVersion" value in the bytes of a program file; "" when there is none.
std::string bestandsversie_uit_bytes(std::string_view bytes);

// The "FileVersion" value of the file at pad; "" when the file is missing, empty,
// unreadable or holds no version.
std::string Lees_bestandsversie(const std::string& pad);

}  // namespace qz

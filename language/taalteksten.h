// The language tables: every text the main program shows, addressed by section and
// item number (text 19.0 is item 0 of section 19). The program's tables start from the
// built-in English texts (fill_built_in_english), and every language file is read over
// the built-in texts (the Dutch ones under the Dutch default file), so a text that a file
// lacks or holds empty is the built-in one, never an empty caption. A default-constructed
// object is empty: the translator and the tests use it so.

#pragma once

#include <array>
#include <string>

namespace qz {

struct Taalteksten {
    static constexpr int kSecties = 24;
    static constexpr int kItems = 201;
    static constexpr int kNamen = 25;

    // Section names 1 to 25 (index 0 unused).
    std::array<std::string, kNamen + 1> Sectienaam{};
    // Sections 1 to 24 (index 0 unused), items 0 to 200 each.
    std::array<std::array<std::string, kItems>, kSecties + 1> Sectie{};
    // Info items: 0 program, 1 version of the texts, 2 author, 3 date, 4 revision.
    std::array<std::string, kItems> Taal_header{};

    // Text S.I; an empty text for a slot outside the tables.
    const std::string& Tekst(int sectie, int item) const {
        static const std::string leeg;
        if (sectie < 1 || sectie > kSecties || item < 0 || item >= kItems) return leeg;
        return Sectie[static_cast<std::size_t>(sectie)][static_cast<std::size_t>(item)];
    }
    std::string& Slot(int sectie, int item) {
        return Sectie.at(static_cast<std::size_t>(sectie)).at(static_cast<std::size_t>(item));
    }
};

}  // namespace qz

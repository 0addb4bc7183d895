// The built-in English and Dutch texts filled into the language tables, and the default language files.
#include "vul_taal.h"

#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

#include "base/bestanden.h"
#include "language/ingebouwde_teksten.h"
#include "language/taalbestanden.h"
#include "versie.h"

namespace qz {
namespace {

// The build fails unless the built-in texts' version equals the program version, so info item 1 of
// a default file written by this program always matches the version Maak_standaard_taalbestanden
// compares against.
static_assert(std::string_view(kIngebouwdeTaalVersie) == kProgrammaVersie,
              "the built-in texts carry the program version; update them together");

struct Sectienaam_tekst {
    int sectie;
    const char* naam;
};

// Section 13 has no name in either set, so Sectienaam[13] keeps whatever it held before a fill.
constexpr Sectienaam_tekst kEngelseNamen[] = {
    {1, "Main Screen"},
    {2, "Properties"},
    {3, "File settings"},
    {4, "DuziRuroda wizard"},
    {5, "Import"},
    {6, "Transactiescreen"},
    {7, "PopUp and password"},
    {8, "TB Graph Line"},
    {9, "TB Graph Pie"},
    {10, "TB Update"},
    {11, "TB ListCat"},
    {12, "TB Transactions"},
    {14, "Wizard"},
    {15, "Category"},
    {16, "Function DuziRurodas"},
    {17, "Export HTML"},
    {18, "Function HTML output"},
    {19, "Common Errors"},
    {20, "Common Functions"},
    {21, "Notes and search\\replace"},
    {22, "E-Mail filter"},
    {23, "Column Width"},
    {24, "- EMPTY FORM -"},
};

// The Dutch set differs from the English one only in the names of sections 6, 12, 15 and 23.
constexpr Sectienaam_tekst kNederlandseNamen[] = {
    {1, "Main Screen"},
    {2, "Properties"},
    {3, "File settings"},
    {4, "DuziRuroda wizard"},
    {5, "Import"},
    {6, "transactiescreen"},
    {7, "PopUp and password"},
    {8, "TB Graph Line"},
    {9, "TB Graph Pie"},
    {10, "TB Update"},
    {11, "TB ListCat"},
    {12, "TB List transacties"},
    {14, "Wizard"},
    {15, "Categorie"},
    {16, "Function DuziRurodas"},
    {17, "Export HTML"},
    {18, "Function HTML output"},
    {19, "Common Errors"},
    {20, "Common Functions"},
    {21, "Notes and search\\replace"},
    {22, "E-Mail filter"},
    {23, "Kolombreedte"},
    {24, "- EMPTY FORM -"},
};

// Info items 0 to 4, the same for both sets: program, version of the texts, author,
// date of the texts (dd-mm-yyyy), revision.
constexpr const char* kInfo[] = {"Quillory ZODERUV", kIngebouwdeTaalVersie, "Example Author", "05-10-2005",
                                 "1"};

void vul(Taalteksten& taal, std::span<const Sectienaam_tekst> namen,
         std::initializer_list<std::span<const Ingebouwde_tekst>> teksten) {
    // at throws std::out_of_range for a section above 25; Slot likewise throws for a slot outside
    // sections 0 to 24 or items 0 to 200.
    for (const auto& n : namen) taal.Sectienaam.at(static_cast<std::size_t>(n.sectie)) = n.naam;
    // Parts are written in the list's order, so where two parts name the same slot the later
    // part's text stays.
    for (const auto& deel : teksten)
        for (const auto& t : deel) taal.Slot(t.sectie, t.item) = t.tekst;
    // Only info items 0 to 4 are written; items 5 to 200 keep their contents.
    for (std::size_t k = 0; k < std::size(kInfo); ++k) taal.Taal_header[k] = kInfo[k];
}

}  // namespace

void Vul_taal_Engels(Taalteksten& taal) {
    vul(taal, kEngelseNamen, {Engelse_teksten()});
}

void Vul_taal_standaard(Taalteksten& taal) {
    Vul_taal_Engels(taal);
}

void Vul_taal_Nederlands(Taalteksten& taal) {
    // Dutch part 2 is written after part 1 and overrides it on any shared slot.
    vul(taal, kNederlandseNamen, {Nederlandse_teksten_1(), Nederlandse_teksten_2()});
}

namespace {

// The default language files, in the order start-up writes them, and the set each holds.
struct Standaardbestand {
    const char* naam;
    void (*vul)(Taalteksten&);
};
// The order is the writing order, so after a start-up that rewrote all three files the tables hold
// default.lsf's texts, which are the English ones.
constexpr Standaardbestand kStandaardbestanden[] = {
    {"English.lsf", Vul_taal_Engels},
    {"Nederlands.lsf", Vul_taal_Nederlands},
    {"default.lsf", Vul_taal_standaard},
};

void leeg(Taalteksten& taal) {
    // Index 0 of the names, all 25 sections and all 201 info items are cleared, so a following
    // fill leaves nothing from the language held before.
    for (std::string& naam : taal.Sectienaam) naam.clear();
    for (auto& sectie : taal.Sectie)
        for (std::string& tekst : sectie) tekst.clear();
    for (std::string& info : taal.Taal_header) info.clear();
}

}  // namespace

void fill_built_in_english(Taalteksten& taal) {
    leeg(taal);
    Vul_taal_Engels(taal);
}

void fill_built_in_texts_under(Taalteksten& taal, std::string_view bestand) {
    // Only '/' counts as a folder separator: "lang/Nederlands.lsf" gives "Nederlands.lsf".
    const std::size_t map = bestand.find_last_of('/');
    const std::string_view naam = map == std::string_view::npos ? bestand : bestand.substr(map + 1);
    leeg(taal);
    // Under a default file lie the texts it is written from, under any other file the
    // English ones.
    for (const auto& b : kStandaardbestanden) {
        // The match is exact and case-sensitive, so "nederlands.lsf" gets the English texts.
        if (naam == b.naam) {
            b.vul(taal);
            return;
        }
    }
    Vul_taal_Engels(taal);
}

void Maak_standaard_taalbestanden(Taalteksten& taal, const std::string& taal_map,
                                  const std::string& programma_versie, platform::MessageBoxes& berichten) {
    for (const auto& b : kStandaardbestanden) {
        const std::string path = taal_map + b.naam;
        // A file is filled and written when its version item differs or it does not exist; fills
        // do not clear, so each writes over what the previous file's fill left in the tables.
        if (Taalbestand_versie(path, berichten) != programma_versie || !Bestand_bestaat(path)) {
            b.vul(taal);
            Schrijf_taalbestand(taal, path, berichten);
        }
    }
}

}  // namespace qz

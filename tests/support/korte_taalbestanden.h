// Language files as users come to have them besides complete ones: a file that carries only
// the first texts of each section (of an older version, or cut by hand), one that holds texts
// empty (made in the translator, or written before those texts came), one cut short, and one
// that is no language file at all; and the tables that the built-in English texts with such a
// file read over them must give.

#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/recordbestand.h"
#include "base/tekst.h"
#include "language/taalbestanden.h"
#include "language/vul_taal.h"
#include "support/temp_map.h"

namespace qz::test {

// Writes the tables at path as a language file, every slot, the empty ones included.
inline void schrijf_taalbestand(const std::string& path, const Taalteksten& bron) {
    Reden fout;
    if (!Schrijf_recordbestand(path, Taalrecord_type(), taalrecord_uit(bron), &fout))
        throw std::runtime_error("test language file not written");
}

// Writes at path a language file with the section names and info items of bron and only
// items 0 to n - 1 of each section.
inline void schrijf_eerste_teksten(const std::string& path, const Taalteksten& bron, int n) {
    Record record = taalrecord_uit(bron);
    for (std::size_t s = 1; s <= static_cast<std::size_t>(Taalteksten::kSecties); ++s) {
        std::string& veld = std::get<std::string>(record[s]);
        std::size_t eind = 0;
        for (int k = 0; k < n; ++k) eind = veld.find(kLijstTeken, eind) + 1;
        veld.resize(eind);
    }
    Reden fout;
    if (!Schrijf_recordbestand(path, Taalrecord_type(), record, &fout))
        throw std::runtime_error("test language file not written");
}

// The first half of the bytes of a complete language file of bron.
inline void schrijf_afgekapt(const std::string& path, const Taalteksten& bron) {
    schrijf_taalbestand(path, bron);
    const std::string bytes = lees_bytes(path);
    schrijf_bytes(path, bytes.substr(0, bytes.size() / 2));
}

// The built-in English texts with items 0 to n - 1 of each section, the section names and
// the info items of bron over them, where bron holds them not empty: what a file of
// schrijf_eerste_teksten must leave.
inline Taalteksten engels_onder_eerste_teksten(const Taalteksten& bron, int n) {
    Taalteksten t;
    Vul_taal_Engels(t);
    const auto over = [](std::string& onder, const std::string& tekst) {
        if (!tekst.empty()) onder = tekst;
    };
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < n; ++i) over(t.Slot(s, i), bron.Tekst(s, i));
    for (std::size_t k = 0; k < t.Sectienaam.size(); ++k) over(t.Sectienaam[k], bron.Sectienaam[k]);
    for (std::size_t k = 0; k < t.Taal_header.size(); ++k) over(t.Taal_header[k], bron.Taal_header[k]);
    return t;
}

// The Dutch and English built-in tables and the Dutch file as users come to hold it with texts
// empty: every text emptied (the translator's New leaves every text not typed yet), and the
// texts that came last held empty (a file written before them), with the tables the
// built-in texts under it must give for the latter.
struct Nederlands_met_lege_teksten {
    Taalteksten nl, engels, leeg, zonder_nieuwste, nl_met_engelse_nieuwste;

    Nederlands_met_lege_teksten() {
        Vul_taal_Nederlands(nl);
        Vul_taal_Engels(engels);
        leeg = nl;
        for (auto& sectie : leeg.Sectie)
            for (std::string& tekst : sectie) tekst.clear();
        zonder_nieuwste = nl;
        nl_met_engelse_nieuwste = nl;
        for (const auto& [s, i] : {std::pair{21, 36}, {2, 60}, {20, 150}}) {
            zonder_nieuwste.Slot(s, i).clear();
            nl_met_engelse_nieuwste.Slot(s, i) = engels.Tekst(s, i);
        }
    }
};

}  // namespace qz::test

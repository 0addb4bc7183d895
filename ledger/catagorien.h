// The category record and the lookups through which every other part reads
// categories. A category is one text of eight fields in lst_catagorien, each followed
// by the field terminator:
//   0 naam, 1 omschrijving, 2 soort, 3 CaID, 4 kleur, 5 budget, 6 trefwoorden,
//   7 overwrite
// A transaction or split part names its category by the id in its field 9.

#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "app/toepassing.h"

namespace qz {

enum Catagorie_veldnr : int {
    Cat_naam = 0,
    Cat_omschrijving = 1,
    Cat_soort = 2,
    Cat_CaID = 3,
    Cat_kleur = 4,
    Cat_budget = 5,
    Cat_trefwoorden = 6,
    Cat_overwrite = 7,
};
inline constexpr int kCatagorieVelden = 8;
// The category editor refuses a longer record.
inline constexpr std::size_t kMaxCatagorieLengte = 900;

// The field named by word ("naam", "omschrijving", "soort", "kleur", "budget",
// "trefwoorden", "overwrite"; exact, lower case) of the first category whose record
// holds the id; "" for an empty id, an unknown id or any other word. A found record
// with fewer than eight fields or an overwrite field that is not a number shows the
// common error box (#FF2-0) and gives "".
std::string Catagorie_veld(Toepassing& app, std::string_view id, std::string_view woord);

// The id of the first category whose name equals the text exactly (case counts); ""
// when there is none. A damaged record shows the error box (#FF2-1).
std::string Catagorie_id_van_naam(Toepassing& app, std::string_view naam);

// True when the record of the transaction ("BNK-", "STD-") or split part ("SPL-") with
// this id carries a category id; false for other ids and for ids no record carries.
bool Heeft_catagorie(const QF_Data& data, std::string_view MuID);

// The id of a new category: "CAT-" and the CRC-32 of "CAT-", the moment as ddmmyy and
// hhmmss, and the name as typed.
std::string make_category_id(std::string_view naam, const std::tm& moment);

}  // namespace qz

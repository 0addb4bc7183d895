// The category record and the lookups through which every other part reads categories, and new category ids.
#include "catagorien.h"

#include <cstdio>
#include <vector>

#include "app/databestand.h"
#include "app/mutaties.h"
#include "base/getallen.h"
#include "base/reden.h"
#include "base/tekst.h"

namespace qz {
namespace {

// The fields of a found category record, or an error box and false.
bool read_category(Toepassing& app, std::string_view record, std::vector<std::string>& f,
                   std::string_view code) {
    // The overwrite field is parsed only to check that it is a number. The value is dropped, and
    // code is the text the error box shows.
    f = split_fields(record);
    double overwrite = 0;
    if (f.size() < kCatagorieVelden) {
        Toon_foutmelding(app, reden::kBereik, code);
        return false;
    }
    if (!Lees_als_getal(f[Cat_overwrite], overwrite)) {
        Toon_foutmelding(app, reden::kGeenGetal, code);
        return false;
    }
    return true;
}

std::string number_text(double v) {
    return general_number(v, 15);
}

}  // namespace

// The key is the id between two field terminators, so a record matches when any field after the
// first equals the id. It does not have to be the CaID field, and a partial id never matches.
std::string Catagorie_veld(Toepassing& app, std::string_view id, std::string_view woord) {
    if (id.empty()) return {};
    std::string key;
    key += kVeldTeken;
    key += id;
    key += kVeldTeken;
    for (std::string_view record : app.data.lst_catagorien) {
        if (record.find(key) == std::string::npos) continue;
        std::vector<std::string> f;
        // A damaged record ends the search; no later record is tried.
        if (!read_category(app, record, f, "#FF2-0")) return {};
        if (woord == "naam") return f[Cat_naam];
        if (woord == "omschrijving") return f[Cat_omschrijving];
        if (woord == "soort") return f[Cat_soort];
        if (woord == "kleur") return f[Cat_kleur];
        if (woord == "budget") return f[Cat_budget];
        if (woord == "trefwoorden") return f[Cat_trefwoorden];
        // The overwrite field is read again and written back through number_text, so its text can
        // differ from the stored one.
        if (woord == "overwrite") {
            double v = 0;
            Lees_als_getal(f[Cat_overwrite], v);
            return number_text(v);
        }
        return {};
    }
    return {};
}

// The name plus a terminator must start the record, so it has to equal field 0 exactly: "Food"
// does not find a record named "Foods".
std::string Catagorie_id_van_naam(Toepassing& app, std::string_view naam) {
    std::string start(naam);
    start += kVeldTeken;
    for (std::string_view record : app.data.lst_catagorien) {
        if (!record.starts_with(start)) continue;
        std::vector<std::string> f;
        if (!read_category(app, record, f, "#FF2-1")) return {};
        return f[Cat_CaID];
    }
    return {};
}

bool Heeft_catagorie(const QF_Data& data, std::string_view MuID) {
    const std::string soort = Mutatie_type(MuID);
    const Recordlijst* lijst = nullptr;
    std::optional<std::size_t> pos;
    // Transactions are looked up in lst_mutaties and split parts in lst_split; any other prefix
    // gives false.
    if (soort == "STD-" || soort == "BNK-") {
        lijst = &data.lst_mutaties;
        pos = Zoek_mutatie_index(data, MuID);
    } else if (soort == "SPL-") {
        lijst = &data.lst_split;
        pos = Zoek_split_index(data, MuID);
    }
    if (!lijst || !pos) return false;
    // The literal is split because a hex escape goes on through hex digits: written as one
    // literal, the C and A would become part of the escape.
    return (*lijst)[*pos].find(
               "\xBD"
               "CAT-") != std::string::npos;
}

std::string make_category_id(std::string_view naam, const std::tm& moment) {
    char stamp[80];
    // tm_mon counts from 0 and tm_year from 1900: tm_mon 2 writes 03, and tm_year 124 writes 24.
    // The same name typed in the same second gives the same id.
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d%02d%02d%02d", moment.tm_mday, moment.tm_mon + 1,
                  (moment.tm_year + 1900) % 100, moment.tm_hour, moment.tm_min, moment.tm_sec);
    std::string text = "CAT-";
    text += stamp;
    text += naam;
    return "CAT-" + CRC32_van_tekst(text);
}

}  // namespace qz

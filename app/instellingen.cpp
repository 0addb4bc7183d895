// The 51 program settings: their defaults, the settings file "qyfnset.dat" and the recent-file bookmarks.
#include "instellingen.h"

#include <vector>

#include "base/bestanden.h"
#include "base/recordbestand.h"
#include "base/tekst.h"

namespace qz {

// Gives the default text of setting k. Every number without a case, among them 24 and the bookmark
// slots 26 to 30, gets "" and so starts empty.
const char* Standaard_instelling(int k) {
    switch (k) {
        case 10:
            return "default.lsf";
        case 11:
            return "10";
        case 12:
            return "25";
        case 13:
            return "100";
        case 14:
            return "200";
        case 15:
            return "0";
        case 16:
            return "1";
        case 17:
            return "0";
        case 18:
            return "0";
        case 19:
            return "2";
        case 20:
            return "1";
        case 21:
            return "0";
        case 22:
            return "1";
        case 35:
            return "1000";
        case 36:
            return "1500";
        case 37:
            return "1500";
        case 38:
            return "1000";
        case 39:
            return "1";
        case 40:
            return "0";
        case 41:
            return "0";
        case 42:
            return "1";
        case 43:
            return "1";
        default:
            return "";
    }
}

// The settings that are in use are 10 to 22, 24, 26 to 30 and 35 to 43, which makes 28 in all.
// Save_instellingen writes every other setting as an empty field.
bool Instelling_in_gebruik(int k) {
    return (k >= 10 && k <= 22) || k == 24 || (k >= 26 && k <= 30) || (k >= 35 && k <= 43);
}

// On a missing or unreadable file it returns false and leaves data.Instelling as it was. Otherwise
// it overwrites every setting from the record's fields.
bool Load_instellingen(QF_Data& data) {
    if (!Bestand_bestaat(data.Instellingen_pad)) return false;
    const auto record = Lees_recordbestand(data.Instellingen_pad, Instellingen_record_type(), nullptr);
    if (!record) return false;
    for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = veld_tekst(*record, k);
    return true;
}

// Only empty settings take their default, so a saved "0" stays. The language check comes after the
// fill, so an empty language setting first becomes "default.lsf" and is then looked up as Taal_map
// joined as is with that name.
void Set_standaard_instellingen(QF_Data& data) {
    for (int k = 0; k < kAantalInstellingen; ++k)
        if (data.Instelling[k].empty()) data.Instelling[k] = Standaard_instelling(k);
    if (!Bestand_bestaat(data.Taal_map + data.Instelling[Instelling_taalbestand]))
        data.Instelling[Instelling_taalbestand] = "default.lsf";
}

// The code is the part before the first '-' or '_', for example "nl-NL" gives "nl"; a name without
// either is kept whole. An earlier "en" ends the scan, so ["en-GB", "nl-NL"] gives the default,
// not Dutch.
std::string Eerste_start_taalbestand(const std::vector<std::string>& ui_languages) {
    for (const std::string& taal : ui_languages) {
        const std::string code = taal.substr(0, taal.find_first_of("-_"));
        if (code == "nl") return "Nederlands.lsf";
        if (code == "en") break;
    }
    return Standaard_instelling(Instelling_taalbestand);
}

// Settings not in use are written empty, whatever memory holds for them.
bool Save_instellingen(Toepassing& app) {
    std::vector<std::string> velden(kAantalInstellingen);
    for (int k = 0; k < kAantalInstellingen; ++k)
        if (Instelling_in_gebruik(k)) velden[k] = app.data.Instelling[k];
    Reden fout;
    if (!Schrijf_recordbestand(app.data.Instellingen_pad, Instellingen_record_type(), tekst_record(velden),
                               &fout)) {
        Toon_foutmelding(app, fout, "#FF1-2");
        return false;
    }
    return true;
}

void Toon_eerste_start_melding(Toepassing& app) {
    const std::string t =
        Regels({app.Tekst(20, 2), app.Tekst(20, 3), "", app.Tekst(20, 4), app.Tekst(20, 5)});
    app.berichten.show(t, "", platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

// Compares exact texts, so an empty path matches any empty slot.
bool Is_bookmark(const QF_Data& data, const std::string& path) {
    for (int k = 0; k < 5; ++k)
        if (data.Instelling[Bookmark_1 + k] == path) return true;
    return false;
}

// Slots [A, "", B, "", ""] with P added give [P, A, B, "", ""]. The slots are saved before the
// menu is refreshed.
void Add_bookmark(Toepassing& app, const std::string& path) {
    std::vector<std::string> lijst{path};
    for (int k = 0; k < 5; ++k) {
        const std::string& slot = app.data.Instelling[Bookmark_1 + k];
        if (!slot.empty() && lijst.size() < 5) lijst.push_back(slot);
    }
    for (int k = 0; k < 5; ++k)
        app.data.Instelling[Bookmark_1 + k] = k < static_cast<int>(lijst.size()) ? lijst[k] : std::string();
    Save_instellingen(app);
    app.venster.Refresh_bookmarks();
}

void Clear_bookmarks(Toepassing& app) {
    for (int k = 0; k < 5; ++k) app.data.Instelling[Bookmark_1 + k].clear();
    Save_instellingen(app);
    app.venster.Refresh_bookmarks();
}

// A path shorter than 30 is returned whole. A longer path keeps its first 1 + eerste bytes, then
// "/../", then the text after the last '/'.
std::string Short_filename(const std::string& path) {
    if (path.size() < 30) return path;
    const std::size_t slash = path.rfind('/');
    // The first character whole, also one of a name that Windows-1252 cannot hold.
    const std::size_t eerste = path.size() > 1 ? held_char_length(path, 1) : 0;
    // Without any '/', the whole path follows the "/../".
    return path.substr(0, 1 + eerste) + "/../" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace qz

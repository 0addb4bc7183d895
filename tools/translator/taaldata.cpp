// The translator's data: the language tables being edited, the form list and rows, and their commands.
#include "tools/translator/taaldata.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "base/recordbestand.h"
#include "base/tekst.h"
#include "language/taalbestanden.h"

namespace qz::translator {
namespace {

// Lines of the load and save error boxes are joined with CR LF.
constexpr std::string_view kRegeleinde = "\r\n";
// Slots per form and in the header. Slot numbers run from 0 to kSlots - 1, and each loop over a
// form or the header covers all of them.
constexpr int kSlots = Taalteksten::kItems;

// The number of items (terminated texts) in a field.
std::size_t item_count(std::string_view veld) {
    // Each item ends with one terminator, so a field "a<T>b<T>" counts 2. A trailing text without
    // a terminator is not counted.
    return static_cast<std::size_t>(std::count(veld.begin(), veld.end(), kLijstTeken));
}

// Where the first text holding the terminator stands, or "" when there is none.
std::string tekst_met_lijstteken(const Taalteksten& taal) {
    auto heeft = [](const std::string& t) { return t.find(kLijstTeken) != std::string::npos; };
    // Searches name slots 1 to kNamen, then every form's slots, then the header. The first text
    // that holds the terminator is the one named in the save error.
    for (int n = 1; n <= Taalteksten::kNamen; ++n)
        if (heeft(taal.Sectienaam[static_cast<std::size_t>(n)])) return "name of form " + std::to_string(n);
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < kSlots; ++i)
            if (heeft(taal.Tekst(s, i))) return "text " + std::to_string(i) + " of form " + std::to_string(s);
    for (int i = 0; i < kSlots; ++i)
        if (heeft(taal.Taal_header[static_cast<std::size_t>(i)])) return "header text " + std::to_string(i);
    // An empty result means no text holds the terminator; Schrijf_taalbestand tests exactly that.
    return {};
}

}  // namespace

platform::MsgAnswer Toon(platform::MessageBoxes& berichten, std::string_view tekst, platform::MsgIcon icoon,
                         platform::MsgButtons knoppen, std::string_view titel) {
    // An empty titel falls back to kTitel, so callers pass a title only when the box needs its
    // own.
    return berichten.show(tekst, titel.empty() ? std::string_view(kTitel) : titel, icoon, knoppen);
}

void Toon_foutcode(platform::MessageBoxes& berichten, std::string_view code) {
    std::string t = "An error occured while executing a function.";
    t += kRegeleinde;
    t += "Please report the error code on our website.";
    t += kRegeleinde;
    t += kRegeleinde;
    // The code goes last, after a blank line, e.g. "ERROR CODE #10.6".
    t += "ERROR CODE #";
    t += code;
    Toon(berichten, t, platform::MsgIcon::Exclamation);
}

bool Is_geldige_tekst(std::string_view tekst) {
    // Any one of the three terminator bytes makes the text invalid; an empty text is valid.
    return tekst.find_first_of(std::string_view("\xBD\xBE\xBC", 3)) == std::string_view::npos;
}

// ---------------------------------------------------------------- lists

void Taaldata::Clear_language_data() {
    // The tables go back to their default state. Both lists and verlaten_ are emptied with them,
    // so no old slot is emptied at the next write-back.
    taal = Taalteksten{};
    data.txt_filename.clear();
    formulieren_.clear();
    lege_naam_.fill(false);
    rijen_.clear();
    verlaten_.clear();
    // -1 and 0 are the "no selection" values that Toon_lijsten and Set_edit_status test for.
    Huidige_rij = -1;
    Huidig_formulier = 0;
}

void Taaldata::Nieuw_bestand() {
    Clear_language_data();
    // lege_naam_ is all false after Clear_language_data. Refresh_taaldata therefore writes "-
    // EMPTY FORM - " into each name slot as a real name.
    formulieren_.assign(kFormulieren, kNieuwFormulier);
    Taalbestand_gewijzigd = 0;
}

void Taaldata::Vul_formulieren() {
    formulieren_.clear();
    lege_naam_.fill(false);
    for (int k = 1; k <= kFormulieren; ++k) {
        const std::string& naam = taal.Sectienaam[static_cast<std::size_t>(k)];
        // A name of zero or one character counts as empty. A name "X" shows as kLeegFormulier, but
        // its slot keeps "X" at write-back.
        const bool leeg = naam.size() < 2;
        lege_naam_[static_cast<std::size_t>(k)] = leeg;
        formulieren_.push_back(leeg ? std::string(kLeegFormulier) : naam);
    }
}

void Taaldata::Lijst_formulier(int k) {
    Huidig_formulier = k;
    rijen_.clear();
    verlaten_.clear();
    Huidige_rij = -1;
    // Huidig_formulier is already set, so Lijst_formulier(0) deselects the form and leaves no
    // rows. The tables are not touched.
    if (k < 1 || k > kFormulieren) return;
    for (int i = 0; i < kSlots; ++i) {
        const std::string& t = taal.Tekst(k, i);
        // One-character texts are left out. Refresh_taaldata writes only the rows' own slots, so
        // such texts stay where they are.
        if (t.size() > 1) rijen_.push_back({i, t});
    }
}

void Taaldata::Refresh_taaldata(const Headervakken& vakken) {
    for (int k = 1; k <= Taalteksten::kNamen; ++k) {
        const auto n = static_cast<std::size_t>(k);
        // The form list has 24 lines but there are kNamen name slots. Slots past the list (name
        // slot 25, or all of them while the list is empty) are emptied.
        if (k > static_cast<int>(formulieren_.size())) {
            taal.Sectienaam[n].clear();
            continue;
        }
        const std::string& regel = formulieren_[n - 1];
        // The placeholder of a name shown as empty is not written back, so the short original
        // stays. Once renamed or changed, the line is written.
        if (!(lege_naam_[n] && regel == kLeegFormulier)) taal.Sectienaam[n] = regel;
    }
    if (Huidig_formulier >= 1 && Huidig_formulier <= kFormulieren) {
        // Left slots are emptied before the rows are written. A slot both left and refilled ends
        // up with the row's text.
        for (int slot : verlaten_) taal.Slot(Huidig_formulier, slot).clear();
        verlaten_.clear();
        for (const Rij& r : rijen_) taal.Slot(Huidig_formulier, r.slot) = r.tekst;
    }
    // The order app, versie, naam, datum, rev gives header slots 0 to 4.
    const std::string* teksten[] = {&vakken.app, &vakken.versie, &vakken.naam, &vakken.datum, &vakken.rev};
    for (std::size_t i = 0; i < std::size(teksten); ++i) taal.Taal_header[i] = *teksten[i];
}

// ---------------------------------------------------------------- row commands

int Taaldata::vrij_slot() const {
    // The last used slot is the highest slot with a table text that no row has left, or the
    // highest row slot. Example: rows in slots 0, 1 and 5, and slot 7 holds a one-character text.
    // The last used slot is 7, so slot 8 is returned. When the last used slot is the final one, -1
    // is returned.
    if (Huidig_formulier < 1 || Huidig_formulier > kFormulieren) return -1;
    int laatste = -1;
    for (int i = 0; i < kSlots; ++i)
        if (!taal.Tekst(Huidig_formulier, i).empty() && !verlaten_.count(i)) laatste = i;
    for (const Rij& r : rijen_) laatste = std::max(laatste, r.slot);
    return laatste + 1 < kSlots ? laatste + 1 : -1;
}

bool Taaldata::Rij_toevoegen(std::string tekst) {
    const int slot = vrij_slot();
    if (slot < 0) return false;
    // The slot is used again, so it no longer counts as left.
    verlaten_.erase(slot);
    rijen_.push_back({slot, std::move(tekst)});
    return true;
}

bool Taaldata::Rij_invoegen(int r) {
    if (r < 0 || r >= rij_count()) return false;
    const int slot = vrij_slot();
    if (slot < 0) return false;
    verlaten_.erase(slot);
    // A row with an empty text is appended in the free slot. The texts then shift down one row
    // from the end to r, and r gets "<NEW>". Example: rows (2,A) (3,B) (4,C), r=1, free slot 5
    // give (2,A) (3,<NEW>) (4,B) (5,C).
    rijen_.push_back({slot, {}});
    const auto begin = rijen_.begin() + r;
    for (auto it = rijen_.end() - 1; it != begin; --it) it->tekst = std::move((it - 1)->tekst);
    begin->tekst = kNieuweRij;
    return true;
}

void Taaldata::Rij_verwijderen(int r) {
    if (r < 0 || r >= rij_count()) return;
    // The texts shift up and the rows keep their slots. Example: (2,A) (3,B) (4,C) with r=0 give
    // (2,B) (3,C), and slot 4 is emptied at the write-back.
    for (std::size_t i = static_cast<std::size_t>(r); i + 1 < rijen_.size(); ++i)
        rijen_[i].tekst = std::move(rijen_[i + 1].tekst);
    verlaten_.insert(rijen_.back().slot);
    rijen_.pop_back();
}

void Taaldata::Zet_rij(int r, std::string tekst) {
    // at() throws std::out_of_range for a bad r; callers inside trap() turn that into the error
    // box.
    rijen_.at(static_cast<std::size_t>(r)).tekst = std::move(tekst);
}

void Taaldata::Zet_formuliernaam(int k, std::string naam) {
    // Clearing the flag makes Refresh_taaldata write this name even when it equals kLeegFormulier.
    formulieren_.at(static_cast<std::size_t>(k - 1)) = std::move(naam);
    lege_naam_.at(static_cast<std::size_t>(k)) = false;
}

int vervang_in(std::string& tekst, std::string_view zoek, std::string_view vervang) {
    // An empty search text would match at every position, so it replaces nothing.
    if (zoek.empty()) return 0;
    std::string uit;
    int aantal = 0;
    std::size_t van = 0;
    // Each search resumes after the previous match, so matches never overlap. Example: "aaa" with
    // "aa" replaced by "b" gives "ba", with count 1.
    for (std::size_t p = tekst.find(zoek); p != std::string::npos; p = tekst.find(zoek, van)) {
        uit.append(tekst, van, p - van);
        uit += vervang;
        van = p + zoek.size();
        ++aantal;
    }
    // Without a match the text is left untouched and not rebuilt.
    if (aantal == 0) return 0;
    uit.append(tekst, van);
    tekst = std::move(uit);
    return aantal;
}

int Taaldata::Vervang(std::string_view zoek, std::string_view vervang) {
    // An empty replacement is refused as well, so Vervang cannot be used to delete text.
    if (zoek.empty() || vervang.empty()) return 0;
    int rijen = 0;
    for (Rij& r : rijen_)
        if (vervang_in(r.tekst, zoek, vervang) > 0) ++rijen;
    return rijen;
}

// ---------------------------------------------------------------- files

bool Taaldata::Lees_taalbestand(const std::string& path, platform::MessageBoxes& berichten) {
    Reden leesfout;
    // On failure no record is returned and leesfout holds the reason.
    std::optional<Record> record = Lees_recordbestand(path, Taalrecord_type(), &leesfout);
    // The translator says why in English words.
    std::string fout = leesfout.engels();
    if (record) {
        const std::size_t velden = Taalrecord_type().size();
        // The check stops at the first fault. Field 0 holds the form names (kNamen slots) and
        // every other field holds kItems slots. A field with more terminated items than that would
        // not fit the tables.
        for (std::size_t v = 0; v < velden && fout.empty(); ++v) {
            const std::size_t slots = v == 0 ? Taalteksten::kNamen : Taalteksten::kItems;
            if (item_count(veld_tekst(*record, v)) > slots)
                fout = "Field " + std::to_string(v) + " holds more texts than it has slots.";
        }
    }
    // A failed read or an oversized field shows the load box before anything is stored, so the
    // tables are left as they were.
    if (!record || !fout.empty()) {
        std::string t = "Error during loading!";
        t += kRegeleinde;
        t += "The language file could not be opened";
        t += kRegeleinde;
        t += fout;
        Toon(berichten, t, platform::MsgIcon::Critical, platform::MsgButtons::Ok, "Error during loading #03");
        return false;
    }
    lees_taalrecord(taal, *record);
    return true;
}

bool Taaldata::Schrijf_taalbestand(const std::string& path, platform::MessageBoxes& berichten) const {
    std::string fout;
    bool ok = false;
    // The file has no escaping: a text holding the terminator would shift every later
    // text of its field, so such tables are not written at all.
    const std::string fout_tekst = tekst_met_lijstteken(taal);
    // The writer is not called at all when a text holds the terminator; ok stays false and the box
    // names that text.
    if (!fout_tekst.empty())
        fout = "The " + fout_tekst + " contains the character \"" + std::string(kLijstTekenStr) +
               "\", which a language file cannot hold.";
    else {
        Reden schrijffout;
        ok = Schrijf_recordbestand(path, Taalrecord_type(), taalrecord_uit(taal), &schrijffout);
        fout = schrijffout.engels();
    }
    // Both the terminator case and a failed write lead here.
    if (!ok) {
        std::string t = "An error occured while saving the language file: " + path;
        t += kRegeleinde;
        t += fout;
        Toon(berichten, t, platform::MsgIcon::Critical);
    }
    return ok;
}

}  // namespace qz::translator

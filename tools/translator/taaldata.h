// The translator's data: the language tables of the file being edited, the lists the
// main window shows (the 24 form names and the rows of the selected form) and the
// state kept beside them. Plain C++, no window: the main window shows these lists and
// runs its commands through here.
//
// Every text is found by the main program by its section and slot number alone, so a
// text never moves to another slot unless the user moves it: each row remembers the
// slot it came from and goes back there, and empty and one-character slots (which the
// row list does not show) stay where they are.

#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "language/taalteksten.h"
#include "platform/berichten.h"

namespace qz::translator {

// The title of every message box that names none of its own.
inline constexpr const char* kTitel = "Translator";
// The line New puts in the form list for each form (with its trailing blank).
inline constexpr const char* kNieuwFormulier = "- EMPTY FORM - ";
// The line Open shows for a form whose name has fewer than two characters.
inline constexpr const char* kLeegFormulier = "- EMPTY FORM -";
// The text of a row that Insert text adds.
inline constexpr const char* kNieuweRij = "<NEW>";
// A form holds at most this many rows before New text and Insert text refuse.
inline constexpr int kMaxRijen = 200;
inline constexpr int kFormulieren = 24;

// Shows a message box; an empty title is the translator's own title.
platform::MsgAnswer Toon(platform::MessageBoxes& berichten, std::string_view tekst, platform::MsgIcon icoon,
                         platform::MsgButtons knoppen = platform::MsgButtons::Ok,
                         std::string_view titel = "");

// The translator's error box for a failure in the handler of the code ("10.6").
void Toon_foutcode(platform::MessageBoxes& berichten, std::string_view code);

// True when the text holds none of the three characters that end the fields and items
// in the program's files ("\xBD", "\xBE" and "\xBC").
bool Is_geldige_tekst(std::string_view tekst);

// A row of the row list and the slot of the form it belongs in.
struct Rij {
    int slot = 0;
    std::string tekst;
    bool operator==(const Rij&) const = default;
};

// The texts of the header boxes, header slots 0 to 4.
struct Headervakken {
    std::string app;
    std::string versie;
    std::string naam;
    std::string datum;
    std::string rev;
};

// The open file.
struct TR_Data {
    // Full path of the open language file; empty for none.
    std::string txt_filename;
};

class Taaldata {
  public:
    Taalteksten taal;
    // The selected form: 0 for none, else 1 to 24.
    int Huidig_formulier = 0;
    // The selected row, counted from 0; -1 when no row is selected.
    int Huidige_rij = -1;
    // 1 while the tables hold changes that are not saved.
    int Taalbestand_gewijzigd = 0;
    TR_Data data;

    // The lines of the form list (24 once filled) and the rows of the selected form.
    const std::vector<std::string>& formulieren() const { return formulieren_; }
    const std::vector<Rij>& rijen() const { return rijen_; }
    int rij_count() const { return static_cast<int>(rijen_.size()); }

    // Empties the tables, the file path, both lists and the selection.
    void Clear_language_data();
    // What New file does after its question: empties everything and fills the form
    // list with 24 lines kNieuwFormulier; nothing is unsaved afterwards.
    void Nieuw_bestand();
    // Fills the form list from name slots 1 to 24 as Open shows them: a name of fewer
    // than two characters shows as kLeegFormulier and is kept as it is in its slot
    // until the user renames that form.
    void Vul_formulieren();

    // Selects form k (1 to 24) and lists its rows: every slot longer than one character,
    // in slot order. The selection of rows is cleared.
    void Lijst_formulier(int k);

    // Writes the form list, the rows of the selected form and the header boxes back
    // into the tables. Each row goes into its own slot; the slots that rows left (by
    // Delete text) are emptied; slots the row list never showed keep their texts.
    // Name slot 25 is always emptied.
    void Refresh_taaldata(const Headervakken& vakken);

    // Row commands on the row list (the tables see them at the next write-back).
    // New text: the text as the last row, in the first free slot after the last used
    // one. False (and nothing changed) when the form has no such slot left.
    bool Rij_toevoegen(std::string tekst);
    // Insert text at row r: "<NEW>" at r, the rows from r on move one row down, each
    // into the slot of the row below it, and the last one into the first free slot
    // after the last used one. False (nothing changed) without such a slot or r.
    bool Rij_invoegen(int r);
    // Delete text of row r: the rows after it move one row up, each into the slot of
    // the row above it, and the slot of the last row is emptied at the write-back.
    void Rij_verwijderen(int r);
    void Zet_rij(int r, std::string tekst);
    // Line k (1 to 24) of the form list := naam.
    void Zet_formuliernaam(int k, std::string naam);
    // Replaces every occurrence of zoek by vervang in every row (case-sensitive, left to
    // right, without overlaps); the number of rows changed. Does nothing for an empty
    // search or replacement text.
    int Vervang(std::string_view zoek, std::string_view vervang);

    // The language file at path into the tables (they are not emptied first: slots the
    // file does not carry keep their texts). A file that cannot be read, or carries
    // more texts in a field than it has slots, is reported with the load error box and
    // changes nothing. False after such a failure.
    bool Lees_taalbestand(const std::string& path, platform::MessageBoxes& berichten);
    // Writes every slot of the tables to the file at path (temporary file and rename,
    // so a failed write leaves the old file as it was). A failure is reported with the
    // save error box; false then.
    bool Schrijf_taalbestand(const std::string& path, platform::MessageBoxes& berichten) const;

  private:
    // The first free slot after the last used one of the selected form, or -1.
    int vrij_slot() const;

    std::vector<std::string> formulieren_;
    // Name slots whose name Open showed as kLeegFormulier and nobody renamed since.
    std::array<bool, kFormulieren + 1> lege_naam_{};
    std::vector<Rij> rijen_;
    // Slots of the selected form that rows have left; emptied at the next write-back.
    std::set<int> verlaten_;
};

// The replacement of Vervang on one text; the number of occurrences replaced.
int vervang_in(std::string& tekst, std::string_view zoek, std::string_view vervang);

}  // namespace qz::translator

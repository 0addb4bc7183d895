// The 51 program settings and their file "qyfnset.dat" in the "Torvane" folder.

#pragma once

#include <string>
#include <vector>

#include "toepassing.h"

namespace qz {

// Numbers of the settings that the program reads.
enum Instelling_nr : int {
    Instelling_taalbestand = 10,
    Instelling_kleurgrens_1 = 11,
    Instelling_kleurgrens_2 = 12,
    Instelling_kleurgrens_3 = 13,
    Instelling_kleurgrens_4 = 14,
    Instelling_kleurschema = 15,
    Instelling_wizard = 16,
    Instelling_saldo = 17,
    Instelling_verberg_split = 18,
    Instelling_pietype = 19,
    Instelling_pie_realtime = 20,
    Instelling_barchart = 21,
    Instelling_line_realtime = 22,
    Instelling_bankfilter = 24,
    Bookmark_1 = 26,  // recent files 1 (newest) to 5 are settings 26 to 30
    Kolombreedte_datum = 35,
    Kolombreedte_vanaan = 36,
    Kolombreedte_catagorie = 37,
    Kolombreedte_bedrag = 38,
    Kolombreedte_realtime = 39,
    Instelling_meldjaar = 40,
    Instelling_datum = 41,
    Instelling_help = 42,
    Instelling_quickscreen = 43,
};

// The default of setting k ("" for the settings the program does not read).
const char* Standaard_instelling(int k);

// True when setting k is one the program reads; the others are always written empty.
bool Instelling_in_gebruik(int k);

// Reads the settings file into the 51 settings. False when the file is missing or
// unreadable: the caller then takes the first-run path. Values are not checked here.
bool Load_instellingen(QF_Data& data);

// Fills every empty setting with its default; a language file that does not exist in
// the language folder falls back to "default.lsf".
void Set_standaard_instellingen(QF_Data& data);

// The language file a first start takes before the user chooses one: the built-in file
// of the first of the desktop's languages (ui_languages, preferred first, as "nl-NL")
// that the program has built in, "Nederlands.lsf" for Dutch; else the default file.
std::string Eerste_start_taalbestand(const std::vector<std::string>& ui_languages);

// Writes the 51 settings. On failure shows the common error box (#FF1-2), keeps the
// settings in memory and leaves the old file as it was; gives false.
bool Save_instellingen(Toepassing& app);

// The information box of a first start (texts 20.2 to 20.5).
void Toon_eerste_start_melding(Toepassing& app);

// Recent files, kept in settings 26 to 30.
bool Is_bookmark(const QF_Data& data, const std::string& path);
// Puts path into slot 1 and moves the others down; the oldest drops out. Empty slots
// between full ones are closed up first, so that no entry is ever listed twice.
void Add_bookmark(Toepassing& app, const std::string& path);
void Clear_bookmarks(Toepassing& app);

// The menu caption of a recent file: a path of 30 or more characters becomes its first
// two characters, "/../" and its file name; a shorter path is shown whole.
std::string Short_filename(const std::string& path);

}  // namespace qz

#pragma once

// The bank filter files (".fil") and the notes file ("MyNotes.dat").

#include <string>

#include "base/recordbestand.h"
#include "toepassing.h"

namespace qz {

Record Maak_filter_record(const Filter_record& f);
Filter_record Lees_filter_record(const Record& r);

// Writes the current filter definition to path. False after the error box (#FF1-3).
bool Save_filter(Toepassing& app, const std::string& path);

// Sets the current filter definition from the file at path. A missing or unreadable
// file shows the error box (#FF1-4), leaves the definition as it was and gives false:
// callers stop instead of going on with the previous filter.
bool Load_filter(Toepassing& app, const std::string& path);

// Writes Notities_tekst to path. False after the error box (#FF1-5).
bool Save_notitie(Toepassing& app, const std::string& path);

// Sets Notities_tekst from the file at path. A missing file changes nothing and shows
// nothing. An unreadable file shows the error box (#FF1-6) and is first copied aside
// (the first free name of path + ".bad", ".bad2", ...), so that the notes window's next
// save cannot destroy what may still be recovered from it.
void Load_notitie(Toepassing& app, const std::string& path);

}  // namespace qz

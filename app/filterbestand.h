// The bank filter files (".fil") and the notes file ("MyNotes.dat").

#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "base/recordbestand.h"
#include "toepassing.h"

namespace qz {

Record Maak_filter_record(const Filter_record& f);
Filter_record Lees_filter_record(const Record& r);

// Writes the current filter definition to path. False after the error box (#FF1-3).
bool Save_filter(Toepassing& app, const std::string& path);

// Sets the current filter definition from the file at path. A missing or unreadable
// file shows the error box (#FF1-4), leaves the definition as it was and gives false:
// callers stop instead of going on with the previous filter. The box of a missing file
// has no description; that of a file that stands but cannot be read says why (never that
// it is missing).
bool Load_filter(Toepassing& app, const std::string& path);

// Writes Notities_tekst to path. False after the error box (#FF1-5). A notes file that
// could not be read and not be copied aside (notes_file_to_keep) is never replaced; one
// that changed on disk since it was last read or written here (Notities_stand) only after
// the user said Yes (false, without an error box, after No; then *declined is set).
bool Save_notitie(Toepassing& app, const std::string& path, bool* declined = nullptr);

// True when the notes were last read from or written to path while a file stood there and
// nothing stands there now: the notes file was deleted (or moved away) since, and holds no
// notes any more. False where the system cannot look.
bool Notitiebestand_verdwenen(const Toepassing& app, const std::string& path);

// Copies the file at from to the new file to: the error of the attempt, none when it
// worked. A signal can break a copy off (std::errc::interrupted).
using FileCopy = std::function<std::error_code(const std::string& from, const std::string& to)>;
std::error_code copy_to_new_file(const std::string& from, const std::string& to);

// Sets Notities_tekst from the file at path; true when it did, or when there is no file
// (no notes: Notities_tekst becomes empty, and nothing is shown). A file that stands but cannot be read (no
// read right, or a folder the user may not enter) shows the error box (#FF1-6) with the
// reason and becomes notes_file_to_keep. A damaged file shows the error box and is first copied aside
// (the first free name of path + ".bad", ".bad2", ...), so that the notes window's next
// save cannot destroy what may still be recovered from it; an interrupted copy is tried
// again and a copy of the wrong size does not count. The box names the copy, or says
// that none could be made: then path becomes notes_file_to_keep, which Save_notitie
// will not overwrite until the file reads again or has gone.
bool Load_notitie(Toepassing& app, const std::string& path, const FileCopy& copy = copy_to_new_file);

}  // namespace qz

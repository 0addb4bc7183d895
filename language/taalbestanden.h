// Language files (".lsf"): one record of 26 text fields in the string-record layout.
//
//   field 0      section names 1 to 25
//   fields 1-24  items 0 to 200 of sections 1 to 24
//   field 25     info items 0 to 200 (0 program, 1 version of the texts, 2 author,
//                3 date dd-mm-yyyy, 4 revision)
//
// Every item is followed by the terminator 0xBE ("\xBE" in Windows-1252), the last one
// included; an empty item is the terminator alone. The writer always writes every slot,
// so a file of empty tables is 5,106 bytes. The program's reader reads a file over the
// built-in texts (the Dutch ones under the Dutch default file "Nederlands.lsf", the English
// ones under every other file): a slot the file has no item for, or an empty item, holds
// the built-in text, whatever the tables held before (another language read earlier
// leaves nothing behind).
//
// These procedures are shared with the translator program.

#pragma once

#include <string>

#include "base/recordbestand.h"
#include "language/taalteksten.h"
#include "platform/berichten.h"

namespace qz {

// What the reader does where no file stands at the path: nothing (start-up, a reload), or
// what it does with a file it cannot read (a file the user picked).
enum class MissingLanguageFile { Ignore, Report };

// Fills the tables from the language file at path, over the built-in texts
// (fill_built_in_texts_under); an empty item leaves the built-in text. A missing file
// changes nothing and shows nothing unless missing says to report it. A file that cannot
// be read (no right to read it, damaged, or missing and reported) leaves the built-in
// English texts and shows the load error box, which names the file and says why and that
// English is shown instead, in the language the tables held until then.
void Lees_taalbestand(Taalteksten& taal, const std::string& path, platform::MessageBoxes& berichten,
                      MissingLanguageFile missing = MissingLanguageFile::Ignore);

// True when the language record of the file at path can be read, as the reader reads it;
// false with why in *error (not there, no right to read it, damaged).
bool language_file_readable(const std::string& path, Reden* error);

// Writes every slot of the tables to the file at path (temporary file and rename, so a
// failed write leaves the old file as it was). A text holding the terminator is never
// written: the write is refused and reported like any other failure. False after a
// failure, which has then been reported with the save error box.
bool Schrijf_taalbestand(const Taalteksten& taal, const std::string& path, platform::MessageBoxes& berichten);

// Info item 1 (the version of the texts) of the file at path; "0" when there is no
// such file; "" after the error box for an unreadable file, and "" when the file has
// fewer than two info items.
std::string Taalbestand_versie(const std::string& path, platform::MessageBoxes& berichten);

// The two halves of the reader and writer, without files or boxes; lees_taalrecord
// writes only the slots the record has an item for, and with EmptyItems::Keep only those
// whose item is not empty (the program's reader keeps the built-in text under an empty
// item; the translator reads a file as it stands).
enum class EmptyItems { Read, Keep };
Record taalrecord_uit(const Taalteksten& taal);
void lees_taalrecord(Taalteksten& taal, const Record& record, EmptyItems empty_items = EmptyItems::Read);

}  // namespace qz

// The data file (".qfn"): one record of nine texts, the header. Fields 0 to 2 are the
// version, the stored password and the encryption flag; fields 3 to 8 the six record
// lists of the data store, each a section: every item followed by the list terminator.

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toepassing.h"

namespace qz {

// The section text of a list.
std::string Maak_sectie(const Recordlijst& lijst);

// Appends the items of a section to the list. Text after the last terminator is dropped.
void Vul_lijst(Recordlijst& lijst, std::string_view sectie);

// The most list items a data file may hold in all six lists together. Every list
// terminator makes an item, so a damaged or hostile file of terminators would
// otherwise take memory without bound; such a file is refused as unreadable.
inline constexpr std::size_t kMaxListItems = 16777216;
// The limit in force (kMaxListItems; tests lower it).
std::size_t& max_list_items();

// A large section is built on several threads, a part of about this many bytes at a
// time; the parts' items take their places in list order.
inline constexpr std::size_t kSectiedeel = std::size_t{512} << 10;
// The part size in force (kSectiedeel; tests lower it).
std::size_t& sectiedeel_bytes();
// Run by an open between counting the sections and building them (none unless set; tests
// change the file there).
std::function<void()>& na_de_telling();

// Loads the data file at path into the data store and makes it the open file. A file that
// cannot be read at all (nothing there, a folder, no read access) is refused before
// anything is closed: what was open stays open. Once the file could be opened, the open
// file and its windows are closed first, and when anything stops the load after that (a
// damaged file, the password, the version question, memory, a window that cannot open)
// no file is open afterwards and nothing of the file stays. The path becomes the open
// file only once every list is built.
void Open_bestand(Toepassing& app, const std::string& path);
// The threads that the last open started beside the calling one: none for a file under
// four pieces of a megabyte, up to three for counting or building a larger one and one
// for its id index.
std::size_t open_hulpdraden();

// Writes the data store into a data file at path. Gives false when nothing was written
// (an empty path) or the write failed (after the error box, #FF1-1); the file that was
// at path is then untouched. After a good write, Bestand_stand holds the state of the
// file written (an open holds that of the file read).
bool Save_bestand(Toepassing& app, const std::string& path);

// The value of a text as the encryption flag reads it; false when it is not a number.
bool Lees_als_getal(std::string_view text, double& value);

}  // namespace qz

// The file commands of the main window: Open, Save, Save As and the recent files
// (kept in settings 26 to 30). New is in nieuw_bestand.h. Each command asks first
// when the open file has unsaved changes, where it would lose them.

#pragma once

#include "platform/diensten.h"
#include "toepassing.h"

namespace qz {

// Open: the open dialog in Data_map; the file chosen is loaded. Cancelling does
// nothing. A failure shows the common error box (#F2-27).
void open_file_command(Toepassing& app, platform::FileDialogs& dialogs);

// Save: writes the open file to its path, or runs Save As for a new file without one.
// A file that has changed on disk since it was opened or saved here (another program, or
// another window of this one, wrote it) is saved over only when the user says Yes; No
// writes nothing and leaves the file marked as changed, as a failed save does (the writer
// has reported that).
// A failure shows the common error box (#F2-35).
void save_file_command(Toepassing& app, platform::FileDialogs& dialogs);

// Save As: the save dialog in Data_map (it asks before overwriting another file); the
// name is taken as typed, without adding an extension. After a good save the name is
// the open file's path and a recent file. A failed save keeps the previous path and the
// unsaved-changes flag and adds no recent file.
void save_file_as_command(Toepassing& app, platform::FileDialogs& dialogs);

// Recent file 1 to 5: loads it; a file that no longer exists is taken off the list
// with a message. A failure shows the common error box (#F2-2 to #F2-6).
void open_bookmark_command(Toepassing& app, int slot);

// Empties the recent-file list without asking (#FF13-2 on a failure).
void clear_bookmarks_command(Toepassing& app);

}  // namespace qz

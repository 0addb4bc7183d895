// The user's application-data and documents folders (XDG), without a trailing "/".
// A folder that cannot be found falls back to the home folder, so that the program's
// folders never land at the root of the file system.

#pragma once

#include <string>

namespace qz {

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string AppData_folder();

// XDG_DOCUMENTS_DIR from the user's user-dirs.dirs, else ~/Documents when it exists,
// else the home folder.
std::string Documents_folder();

// $HOME, else the home folder of the user's account, else "/tmp".
std::string Home_folder();

}  // namespace qz

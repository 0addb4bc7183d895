// The probe files of the diagnostics: can a file be written to a folder, and deleted
// from it again? Paths are Windows-1252 texts. Neither procedure fails: a probe that
// cannot be carried out gives false.

#pragma once

#include <string>

namespace qz::probelet {

// Writes the ten bytes "0123456789" to a new file at the path, made as a temporary file
// is (only by this call, never through a link, readable by the user alone), and gives
// whether a readable file stands there afterwards. A file left at the path by an
// earlier run is deleted first, once: when it cannot be deleted the probe fails.
bool WriteTestFile(const std::string& path);

// Deletes the file at the path and gives whether it is gone. False when there is no
// file to delete or it cannot be deleted.
bool DeleteTestFile(const std::string& path);

}  // namespace qz::probelet

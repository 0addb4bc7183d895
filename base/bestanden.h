#pragma once

// File-system access for the core. Paths are held as Windows-1252 texts like every
// other text; they become UTF-8 only when handed to the operating system.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

std::filesystem::path os_path(std::string_view path_cp1252);
std::string from_os_path(const std::filesystem::path& p);

// True when a regular file stands at the path and can be opened for reading.
// A folder, an empty path or a file without read access gives false.
bool Bestand_bestaat(const std::string& path);

// Reads a whole file. On failure gives nullopt and a description in *error.
std::optional<std::string> read_whole_file(const std::string& path, std::string* error);

// Writes data to a temporary file beside path, flushes it to disk and renames it
// over path, so that a failed write never damages the file that was there.
bool write_file_atomic(const std::string& path, std::string_view data, std::string* error);

// Makes the folder and all folders above it; true when it exists afterwards.
bool make_folders(const std::string& path);

}  // namespace qz

// Reading the freedesktop.org files (MIME packages, desktop entries, mimeapps.list):
// small text helpers and the XDG base folders. Paths are texts of the program
// (Windows-1252), without a trailing "/".

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz::xdg {

// $XDG_DATA_HOME (absolute) or ~/.local/share.
std::string data_home();
// $XDG_CONFIG_HOME (absolute) or ~/.config.
std::string config_home();
// $XDG_DATA_DIRS or /usr/local/share:/usr/share.
std::vector<std::string> data_dirs();
// $XDG_CONFIG_DIRS or /etc/xdg.
std::vector<std::string> config_dirs();

// Blanks, tabs and a trailing CR removed from both ends.
std::string_view trim(std::string_view s);
// Lines without their "\n".
std::vector<std::string> split_lines(const std::string& text);
// The non-empty, trimmed items of a ";"-separated list.
std::vector<std::string> split_list(std::string_view value);
// The whole file, or "" when it cannot be read.
std::string read_text(const std::string& path);
// ASCII letters in lower case.
std::string ascii_lower(std::string_view s);

// The "key=value" lines of one "[section]" of a key file, in order.
std::vector<std::pair<std::string, std::string>> section_entries(const std::string& text,
                                                                 std::string_view section);

}  // namespace qz::xdg

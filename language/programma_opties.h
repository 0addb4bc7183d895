// The program's own options file "qyfnopt.ini", beside the settings file in the
// "Torvane" folder. It holds the few choices that the settings file has no field for:
// one "key=value" line each, lines starting with "#" are comments. Lines this program
// does not know are kept when it rewrites the file.
//
//   register_file_type=0    the user cleared the file-type association; start-up
//                           leaves the ".qfn" type alone from then on
//   update_server=URL       the address the version check asks (http or https)

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/qf_data.h"
#include "base/reden.h"

namespace qz {

inline constexpr std::string_view kOptionRegisterFileType = "register_file_type";
inline constexpr std::string_view kOptionUpdateServer = "update_server";

// The options file beside the settings file (Instellingen_pad).
std::string options_path(const QF_Data& data);
// The same beside the settings file at settings_path, for a program without the data store.
std::string options_path(const std::string& settings_path);

// The value of key in the options file at path, blanks around it removed; nullopt when
// the file or the key is missing.
std::optional<std::string> read_option(const std::string& path, std::string_view key);

// Sets key to value (replacing its line, or appending one) and writes the file
// atomically. An empty value removes the key. False with the reason in *error when it
// fails, or "Invalid property value." when key or value would break the line format.
bool write_option(const std::string& path, std::string_view key, std::string_view value, Reden* error);

}  // namespace qz

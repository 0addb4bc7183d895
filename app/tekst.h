#pragma once

// Texts in memory are Windows-1252 byte strings, one byte per character, exactly as
// they stand in the program's files. Conversion to UTF-8 happens only where a text
// leaves the program (widgets, file names, files that are UTF-8 by definition).

#include <string>
#include <string_view>

namespace qz {

// Field terminator of a record text ("½").
inline constexpr char kVeldTeken = '\xBD';
// Item terminator of a list stored in a file ("¾").
inline constexpr char kLijstTeken = '\xBE';
// Reserved character, never allowed in typed texts ("¼").
inline constexpr char kGereserveerdTeken = '\xBC';

inline constexpr std::string_view kVeldTekenStr{"\xBD", 1};
inline constexpr std::string_view kLijstTekenStr{"\xBE", 1};

// Windows-1252 -> UTF-8. Every byte maps to one character; the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same number, so that
// any byte string survives a round trip.
std::string cp1252_to_utf8(std::string_view cp1252);

// UTF-8 -> Windows-1252. A character Windows-1252 cannot hold becomes "?", and so
// does every byte of an invalid UTF-8 sequence.
std::string utf8_to_cp1252(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fits_cp1252(std::string_view utf8);

// One Windows-1252 case table for every case-insensitive comparison.
char to_upper_cp1252(char c);
char to_lower_cp1252(char c);
std::string upper_cp1252(std::string_view s);
std::string lower_cp1252(std::string_view s);
bool equals_nocase(std::string_view a, std::string_view b);
// Position of the first case-insensitive occurrence of needle at or after from,
// or std::string::npos. An empty needle is found at from.
std::size_t find_nocase(std::string_view hay, std::string_view needle, std::size_t from = 0);

}  // namespace qz

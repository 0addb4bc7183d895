// The names a save dialog gives back: a typed name without an extension gets the
// extension of the chosen filter, so that a file saved as "Books" under "*.qfn" is
// "Books.qfn" and an open dialog with the same filter lists it again. Plain C++; names
// are Windows-1252, as everywhere in the program.

#pragma once

#include <string>
#include <string_view>

namespace qz::platform {

// The extension a filter gives a name, with its dot: ".qfn" for "*.qfn" and for a
// dialog's filter text "Quillory files (*.qfn)"; of several patterns ("*.csv;*.txt" or
// "(*.csv *.txt)") the first. "" for a filter that names no single extension ("*.*",
// "*", "", "data*.qfn", "*.q?n").
std::string filter_extension(std::string_view filter);

// True when the last part of the path has an extension: a dot after its first character
// with something behind it ("Books.qfn", "my.books"; not "Books", ".profile" or "Books.").
bool has_extension(std::string_view path);

// The path with extension added when its name has none ("Books" -> "Books.qfn", and
// "Books." -> "Books.qfn"); a name with an extension, or an empty extension, leaves the
// path as it is.
std::string with_extension(std::string_view path, std::string_view extension);

}  // namespace qz::platform

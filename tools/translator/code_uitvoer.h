// Save as code: every non-empty text of the language tables as one assignment line,
// written to "output.txt" in the user's documents folder. A line names its text by
// section and slot:
//
//   <TAB>F00_lng_(7) = "TB Graph Line"<CR LF>     form names, slots 1 to 25
//   <TAB>F01_lng_(0) = "File"<CR LF>              forms 1 to 24, slots 0 to 200
//   <TAB>F25_lng_(4) = "3"<CR LF>                 header, slots 0 to 200
//
// The lines come in that order; a double quote inside a text is doubled, and a line break
// inside a text is written as Basic writes it between two literals (CR LF as
// "..." & vbCrLf & "...", a lone CR as vbCr, a lone LF as vbLf), so that every line stays
// one valid statement. One more CR LF ends the file.

#pragma once

#include <string>

#include "language/taalteksten.h"

namespace qz::translator {

// The whole text of "output.txt", its final CR LF included.
std::string Taal_als_code(const Taalteksten& taal);

}  // namespace qz::translator

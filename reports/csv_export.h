// The CSV export: a header line of the seven column titles and one line per row of the
// transaction list, every field in double quotes, separated by commas, every line
// (the last one too) ended by CR LF. Commas in the texts become points; a double quote
// in a field is doubled, and a text field that starts with "=", "+", "-" or "@" gets an
// apostrophe in front, so that a spreadsheet opening the file never takes it for a
// formula. The amounts are read back from the cells and written in the "fixed" form
// with the user's decimal separator, the currency symbol directly in front.

#pragma once

#include <string>

#include "reports/exportbron.h"

namespace qz {

// The whole text; after a failure the error box (#FF20-0) and an empty text.
std::string Maak_csv_tekst(Exportbron& bron);

}  // namespace qz

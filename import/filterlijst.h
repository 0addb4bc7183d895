// The listing of a filter definition for the user to copy into an e-mail: 51 lines,
// one per field, each a tab, "FF_k = ", the value between double quotes and CR LF. A
// line feed as line separator reads "chr10" and a tab as field separator "chr9"; the
// six number fields read as plain numbers. Nothing is escaped.

#pragma once

#include <string>

#include "import/filter_record.h"

namespace qz {

std::string Filter_listing(const Filter_record& f);

// A number field as plain decimal text ("1", "0.5").
std::string number_text(float v);

}  // namespace qz

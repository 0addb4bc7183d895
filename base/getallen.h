// Numbers as text with "." as the decimal point whatever the C library's locale says,
// so that a Dutch or German desktop changes no number the program writes or reads back.

#pragma once

#include <string>

namespace qz {

// As printf's "%.<significant>g" in the C locale: up to that many significant digits,
// no trailing zeros, the exponent form for very large or small values ("36650.63",
// "-0.5", "1e+20"). significant below 1 counts as 1.
std::string general_number(double v, int significant);

// As printf's "%.<decimals>f" in the C locale: exactly that many decimals, no
// thousands separators ("851.25", "-0.50", "1000000000000"). decimals below 0 count as 0.
std::string fixed_number(double v, int decimals);

}  // namespace qz

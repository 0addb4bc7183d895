// The amount of a bank line as banks write it: a sign before or after the digits,
// a decimal comma or point, and thousands separators between groups of three digits.
//
// The text is judged whole. Blanks (spaces, tabs, line ends) around it do not count.
// One sign, "-" or "+", may stand before the digits or after them ("12,50-" is
// negative). The digits and separators that follow are read as:
//   - no separator: a whole amount ("1250");
//   - one separator, "." or ",": the decimal separator ("12,50", "1.000" is 1.00);
//   - both kinds: the last one is the decimal separator and occurs once; the other
//     kind stands between groups of three digits after a first group of one to three
//     ("1.234.567,89", "1,234.56");
//   - anything else ("1.23.4,5", "1.000.000", ",234.5", "1 234,56") has no single
//     reading and is unreadable.
// A text that starts with no number reads as no digits (the record builder makes 0.00
// of it), and a text after the number is left aside ("12,50 EUR"), as always; a sign
// with anything but blanks after it, or a sign on both sides, is unreadable. The bound
// of what the program keeps (999,999,999,999.99) is judged on the result by
// amount_cents (app/mutaties.h).

#pragma once

#include <string>
#include <string_view>

namespace qz {

struct BankAmount {
    bool readable = true;
    bool negative = false;  // a "-" before or after the digits
    // The digits without sign or thousands separators, with "." and the decimals as
    // written when there is a decimal separator: "1234.56", "12.50", "7", "1.000".
    // Empty when the text holds no number.
    std::string number;
};

BankAmount read_bank_amount(std::string_view text);

}  // namespace qz

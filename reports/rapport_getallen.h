// The number forms of the reports and exports, independent of the C locale: the
// "fixed" money form, the plain number of a single-precision value, the whole-number
// form "####", rounding to a whole number with halves to the even neighbour, and the
// reading of an amount cell of the transaction list.

#pragma once

#include <string>
#include <string_view>

namespace qz {

// At least one digit, the separator and exactly two decimals, a leading "-" for a
// negative value, no thousands separators. Halves go away from zero, judged on the
// value to 15 significant digits (2.675 gives 2.68). Not a finite number: 0.
std::string Vast_formaat(double waarde, char decimaal);

// The shortest text of a single-precision value: up to seven significant digits, no
// trailing zeros, the separator only when there are decimals ("266.6667", "160"); very
// large or small values in the E form ("1.234568E+07").
std::string Getal_tekst(float waarde, char decimaal);

// The "####" form: the whole number, halves away from zero; 0 gives an empty text.
std::string Heel_formaat(double waarde);

// Rounds to a whole number; halves go to the even neighbour (12.5 gives 12).
double Rond_even(double waarde);

// The leading number of a text with "." as decimal point (blanks, sign, digits, one
// point, digits); 0 when the text does not start with one.
double Leidend_getal(std::string_view tekst);

// The value of an amount cell of the transaction list: a cell of three characters or
// fewer (a blank cell holds one blank) is 0; otherwise the currency symbol and its
// blank are dropped (the first two characters when the cell does not start with the
// symbol and a blank), every "," is read as "." and the leading number is taken.
double Cel_bedrag(std::string_view cel, std::string_view munteenheid);

}  // namespace qz

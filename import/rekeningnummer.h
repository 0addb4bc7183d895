// Own account numbers of bank lines: which texts are accounts, and when two name the same one.
#pragma once

#include <string_view>

namespace qz {

// An IBAN as banks write it: two letters A-Z, two digits, then 11 to 30 letters A-Z or
// digits, nothing else (15 to 34 characters in all).
bool is_iban(std::string_view s);

// The own account of a bank line: a text that begins with a non-zero number (an older
// account number), or an IBAN. Heading words ("Rekening", "Tegenrekening"), empty
// fields and accounts of zeros are none.
bool is_account_number(std::string_view s);

// Two accounts are the same when they are equal as text, or when one is an IBAN and the
// other a plain number (digits only) and the IBAN's trailing run of digits after country
// and check digits is that number, leading zeros removed from both: "NL05RABO0123456789"
// is "123456789" and "0123456789", "BE68539007547034" is "539007547034".
// So a data file filled from older numeric exports takes today's IBAN files, and the
// other way round.
bool same_account(std::string_view a, std::string_view b);

}  // namespace qz

// Own account numbers of bank lines: the account check and the comparison of two accounts.
#include "import/rekeningnummer.h"

#include <cstddef>

namespace qz {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_plain_number(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!is_digit(c)) return false;
    return true;
}

std::string_view without_leading_zeros(std::string_view s) {
    const std::size_t p = s.find_first_not_of('0');
    return p == std::string_view::npos ? std::string_view{} : s.substr(p);
}

// The digits at the end of a text.
std::string_view trailing_digits(std::string_view s) {
    std::size_t p = s.size();
    while (p > 0 && is_digit(s[p - 1])) --p;
    return s.substr(p);
}

// The run of digits is taken from the account part, after country and check digits, so
// that an account part of digits alone (Belgium, Germany) does not count the check
// digits as part of the number.
bool iban_names_number(std::string_view iban, std::string_view number) {
    const std::string_view n = without_leading_zeros(number);
    return !n.empty() && without_leading_zeros(trailing_digits(iban.substr(4))) == n;
}

}  // namespace

bool is_iban(std::string_view s) {
    if (s.size() < 15 || s.size() > 34) return false;
    if (!is_upper(s[0]) || !is_upper(s[1]) || !is_digit(s[2]) || !is_digit(s[3])) return false;
    for (char c : s.substr(4))
        if (!is_upper(c) && !is_digit(c)) return false;
    return true;
}

bool is_account_number(std::string_view s) {
    for (char c : s) {
        if (!is_digit(c)) break;
        if (c != '0') return true;
    }
    return is_iban(s);
}

bool same_account(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (is_iban(a) && is_plain_number(b)) return iban_names_number(a, b);
    if (is_iban(b) && is_plain_number(a)) return iban_names_number(b, a);
    return false;
}

}  // namespace qz

// Amounts of bank lines as banks write them: a sign after the digits, grouped thousands.
#include "import/bankbedrag.h"

namespace qz {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_separator(char c) {
    return c == '.' || c == ',';
}

// The whole part written with thousands separators: a first group of one to three
// digits, then groups of exactly three, each after one separator. The digits alone go
// to out.
bool read_grouped(std::string_view s, char separator, std::string& out) {
    std::size_t groep = 0;  // digits in the current group
    bool eerste = true;
    for (char c : s) {
        if (c == separator) {
            if (eerste ? groep == 0 || groep > 3 : groep != 3) return false;
            eerste = false;
            groep = 0;
        } else {
            out += c;
            ++groep;
        }
    }
    return !eerste && groep == 3;
}

// The digits and separators of the amount, as one reading or none.
bool read_body(std::string_view body, std::string& out) {
    std::size_t punten = 0, kommas = 0, cijfers = 0;
    for (char c : body) {
        if (c == '.')
            ++punten;
        else if (c == ',')
            ++kommas;
        else
            ++cijfers;
    }
    if (cijfers == 0) return true;  // no number: separators alone say nothing
    if (punten + kommas == 0) {
        out = body;
        return true;
    }
    if (punten == 0 || kommas == 0) {
        // One kind: once it is the decimal separator; more often it has no reading.
        if (punten + kommas > 1) return false;
        for (char c : body) out += is_separator(c) ? '.' : c;
        return true;
    }
    // Both kinds: the last separator is the decimal one and stands once.
    const std::size_t decimaal = body.find_last_of(".,");
    const char teken = body[decimaal];
    if ((teken == '.' ? punten : kommas) != 1) return false;
    const char duizendtal = teken == '.' ? ',' : '.';
    if (!read_grouped(body.substr(0, decimaal), duizendtal, out)) return false;
    out += '.';
    out.append(body.substr(decimaal + 1));
    return true;
}

}  // namespace

BankAmount read_bank_amount(std::string_view t) {
    BankAmount a;
    while (!t.empty() && is_blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && is_blank(t.back())) t.remove_suffix(1);
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < t.size() && is_blank(t[i])) ++i;
    };

    const bool teken_voor = i < t.size() && (t[i] == '-' || t[i] == '+');
    if (teken_voor) a.negative = t[i++] == '-';
    skip_blanks();
    const std::size_t begin = i;
    while (i < t.size() && (is_digit(t[i]) || is_separator(t[i]))) ++i;
    const std::string_view body = t.substr(begin, i - begin);
    skip_blanks();
    if (i < t.size() && (is_digit(t[i]) || is_separator(t[i]))) {
        // Digits on both sides of a blank ("1 234,56"): no single reading either.
        a.readable = false;
        return a;
    }
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        // A sign after the digits; nothing but blanks may follow it (and those were
        // trimmed), and it may not be a second sign.
        if (teken_voor || i + 1 != t.size()) {
            a.readable = false;
            return a;
        }
        a.negative = t[i] == '-';
    }
    if (!read_body(body, a.number)) {
        a.readable = false;
        a.number.clear();
    }
    return a;
}

}  // namespace qz

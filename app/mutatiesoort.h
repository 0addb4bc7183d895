// What kind a record or a row of the transaction list is, read from its id: one rule for every reader.
//
// The kind is in the id's first four characters, read in any letter case (files from
// elsewhere and older tools hold "bnk-" and "Std-" ids): "BNK-" a bank transaction,
// "STD-" any other transaction, "SPL-" a split part, "RST-" the remainder row of a
// split transaction (a label of the list, never stored). Any other id has no kind.
// A record is of the kind its id names: a record of the transaction list whose id
// names a split part or a remainder ("spl-90") is still a transaction where it stands,
// but its row's Text does not tell that (the list marks such rows, lijstvolgen.h).
//
// The list's build and its following read the kind of every row, so the rule reads a
// view and makes no text.

#pragma once

#include <string_view>

namespace qz {

enum class Mutatiesoort : unsigned char { Geen, Bank, Standaard, Deel, Rest };

// What a row of the transaction list shows, which its build knows and its id need not
// tell: a transaction's own row (its record stands in lst_mutaties, whatever its id
// reads as), a split part's (lst_split), or a split transaction's remainder row (a
// label of the list; its place is its transaction's). A row's commands act on the
// record of the list its kind names, never on one found by what its id reads as.
enum class Rijsoort : unsigned char { Transactie, Deel, Rest };

namespace mutatiesoort_detail {
constexpr char hoofdletter(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace mutatiesoort_detail

// The kind the id names. The prefixes are plain letters and a dash, which no other
// Windows-1252 character has as its capital, so folding the plain letters reads them
// as the program's case table does.
constexpr Mutatiesoort Soort_van_id(std::string_view id) noexcept {
    using mutatiesoort_detail::hoofdletter;
    if (id.size() < 4 || id[3] != '-') return Mutatiesoort::Geen;
    const char a = hoofdletter(id[0]), b = hoofdletter(id[1]), c = hoofdletter(id[2]);
    if (a == 'B' && b == 'N' && c == 'K') return Mutatiesoort::Bank;
    if (a == 'S' && b == 'T' && c == 'D') return Mutatiesoort::Standaard;
    if (a == 'S' && b == 'P' && c == 'L') return Mutatiesoort::Deel;
    if (a == 'R' && b == 'S' && c == 'T') return Mutatiesoort::Rest;
    return Mutatiesoort::Geen;
}

// A bank transaction ("BNK-") or another ("STD-").
constexpr bool Is_transactie(Mutatiesoort s) noexcept {
    return s == Mutatiesoort::Bank || s == Mutatiesoort::Standaard;
}
constexpr bool Is_transactie_id(std::string_view id) noexcept {
    return Is_transactie(Soort_van_id(id));
}
constexpr bool Is_bank_id(std::string_view id) noexcept {
    return Soort_van_id(id) == Mutatiesoort::Bank;
}
// The id of a split part: its record stands in the split list.
constexpr bool Is_deel_id(std::string_view id) noexcept {
    return Soort_van_id(id) == Mutatiesoort::Deel;
}

// The canonical prefix of a kind ("BNK-", "STD-", "SPL-", "RST-"), "" for none.
constexpr std::string_view Soort_prefix(Mutatiesoort s) noexcept {
    switch (s) {
        case Mutatiesoort::Bank:
            return "BNK-";
        case Mutatiesoort::Standaard:
            return "STD-";
        case Mutatiesoort::Deel:
            return "SPL-";
        case Mutatiesoort::Rest:
            return "RST-";
        case Mutatiesoort::Geen:
            break;
    }
    return {};
}

}  // namespace qz

// The translator's Save as code: every non-empty text of the language tables as one line of "output.txt".
#include "tools/translator/code_uitvoer.h"

#include <cstddef>
#include <string_view>

namespace qz::translator {
namespace {

constexpr std::string_view kRegeleinde = "\r\n";

void regel(std::string& uit, int sectie, int slot, const std::string& tekst) {
    if (tekst.empty()) return;
    uit += '\t';
    uit += 'F';
    uit += static_cast<char>('0' + sectie / 10);
    uit += static_cast<char>('0' + sectie % 10);
    uit += "_lng_(";
    uit += std::to_string(slot);
    uit += ") = \"";
    for (char c : tekst) {
        if (c == '"') uit += '"';
        uit += c;
    }
    uit += '"';
    uit += kRegeleinde;
}

}  // namespace

std::string Taal_als_code(const Taalteksten& taal) {
    std::string uit;
    for (int k = 1; k <= Taalteksten::kNamen; ++k)
        regel(uit, 0, k, taal.Sectienaam[static_cast<std::size_t>(k)]);
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i) regel(uit, s, i, taal.Tekst(s, i));
    for (int i = 0; i < Taalteksten::kItems; ++i)
        regel(uit, Taalteksten::kSecties + 1, i, taal.Taal_header[static_cast<std::size_t>(i)]);
    uit += kRegeleinde;
    return uit;
}

}  // namespace qz::translator

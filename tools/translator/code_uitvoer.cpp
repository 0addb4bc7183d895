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
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        // A line break becomes Basic's constant for it between two literals, so that the
        // statement stays on its one line.
        if (c == '\r' || c == '\n') {
            const bool crlf = c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n';
            uit += crlf ? "\" & vbCrLf & \"" : c == '\r' ? "\" & vbCr & \"" : "\" & vbLf & \"";
            if (crlf) ++i;
            continue;
        }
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

// The CSV export of the transaction list's rows: quoted fields, CR LF lines, no formulas for spreadsheets.
#include "reports/csv_export.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "reports/rapport_getallen.h"

namespace qz {
namespace {

void veld(std::string& t, std::string_view tekst, bool eerste = false) {
    if (!eerste) t += ',';
    t += '"';
    for (char c : tekst) {
        if (c == '"') t += '"';
        t += c;
    }
    t += '"';
}

// A text field: commas become points, and a leading formula sign (or a TAB or CR,
// which spreadsheets skip before one) is neutralised.
void tekstveld(std::string& t, std::string tekst, bool eerste = false) {
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    if (!tekst.empty() && std::string_view("=+-@\t\r").find(tekst[0]) != std::string_view::npos)
        tekst.insert(0, 1, '\'');
    veld(t, tekst, eerste);
}

}  // namespace

std::string Maak_csv_tekst(Exportbron& bron) {
    try {
        Toepassing& app = bron.app;
        const std::string& munt = app.data.Huidige_munteenheid;
        const int n = bron.rijen.aantal();
        std::string t;
        t.reserve(static_cast<std::size_t>(n) * 110 + 128);
        for (int item = 9; item <= 15; ++item) tekstveld(t, app.Tekst(18, item), item == 9);
        t += "\r\n";
        for (int i = 1; i <= n; ++i) {
            for (int k = 1; k <= 4; ++k) tekstveld(t, bron.rijen.cel(i, k), k == 1);
            const double credit = Cel_bedrag(bron.rijen.cel(i, 5), munt);
            const double debet = Cel_bedrag(bron.rijen.cel(i, 6), munt);
            const double saldo = Cel_bedrag(bron.rijen.cel(i, 7), munt);
            veld(t, munt + Vast_formaat(credit, bron.decimaal));
            veld(t, munt + Vast_formaat(debet, bron.decimaal));
            veld(t, saldo == 0 ? std::string() : munt + Vast_formaat(saldo, bron.decimaal));
            t += "\r\n";
        }
        return t;
    } catch (const std::exception& e) {
        Toon_foutmelding(bron.app, e, "#FF20-0");
        return {};
    }
}

}  // namespace qz

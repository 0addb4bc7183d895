// A small list of transactions as the transaction list shows it, with texts that need
// care in every output (& < > " ' = + @ and accented letters), a zero credit, blank
// cells, a negative and a zero balance, a remainder row and dates over a year's end;
// three categories, one of each kind and one with markup in its name.

#pragma once

#include <string>
#include <vector>

#include "app/toepassing.h"
#include "base/tekst.h"
#include "language/vul_taal.h"
#include "ledger/mutatielijst.h"
#include "platform/test_berichten.h"
#include "reports/exportbron.h"
#include "support/app_fixture.h"

namespace qz::test {

// Picks both the language filled into the fixture's texts and the decimal separator used by its
// amounts and by the export source.
enum class Regio { Engels, Nederlands };

// Builds a category record of eight fields, each followed by kVeldTeken, the last one included.
// The third field is the kind ("0" for the expense categories in these tests, "1" for income), the
// fourth is the id and the sixth is the budget.
inline std::string cat_record(const std::string& naam, const std::string& soort, const std::string& id,
                              const std::string& budget) {
    std::string r;
    for (const std::string& v :
         {naam, std::string("x"), soort, id, std::string("1"), budget, std::string(""), std::string("0")})
        r += v + kVeldTeken;
    return r;
}

// Copies the cells in order from the first one; giving more cells than the row holds throws
// std::out_of_range from at().
inline Mutatie_lijstrij lijstrij(const std::string& id, std::initializer_list<std::string> cellen,
                                 Rijsoort soort = Rijsoort::Transactie) {
    Mutatie_lijstrij r;
    r.Text = id;
    r.soort = soort;
    int k = 0;
    for (const std::string& c : cellen) r.cellen.at(static_cast<std::size_t>(k++)) = c;
    return r;
}

struct RapportFixture {
    explicit RapportFixture(Regio regio = Regio::Engels) {
        if (regio == Regio::Engels)
            Vul_taal_Engels(f.taal);
        else
            Vul_taal_Nederlands(f.taal);
        decimaal = regio == Regio::Engels ? '.' : ',';
        // This is the currency text that b() puts before every amount below.
        f.data.Huidige_munteenheid = "\x80";
        // The value "0" keeps dates day first, which is the order the rows' dates are written in.
        f.data.Instelling[41] = "0";
        f.data.Huidig_bestand = "/home/anna/Documents/Quillory ZODERUV/Huishouden (2026).qfn";
        for (const char* s : {"NL91 <ABNA> 0417164300", "2500,00", "100.00", "Notes & \"remarks\"", "\x80",
                              "Anna & Bj\xF6rn <Jansen>"})
            f.data.lst_filesettings.append(s);
        f.data.lst_catagorien.append(cat_record("Boodschappen", "0", "CAT-1", "100"));
        f.data.lst_catagorien.append(cat_record("Salaris", "1", "CAT-2", "0"));
        f.data.lst_catagorien.append(cat_record("Caf\xE9 & <Bar>", "0", "CAT-3", "5"));
        // b() puts the currency and a space before the text and turns every point into the
        // regional separator. For example, b("2500.00") gives the currency, a space and "2500,00"
        // under Nederlands.
        const std::string e = "\x80 ";
        auto b = [&](const std::string& s) {
            std::string t = e + s;
            for (char& c : t)
                if (c == '.') c = decimaal;
            return t;
        };
        // The earliest date stands last, so the period cannot be read from the first and last
        // rows. The cells are date, from/to, description, category, credit, debit and balance, and
        // " " is a blank cell.
        rijen = {
            lijstrij("BNK-1", {"15-3-2026", "=cmd|' /C calc'!A0", "Salary March, \"bonus\"", "Salaris",
                               b("2500.00"), " ", b("3000.00")}),
            lijstrij("STD-2", {"10-3-2026", "+Caf\xE9 M\xFCller", "Coffee & cake <b>", "Caf\xE9 & <Bar>", " ",
                               b("12.50"), " "}),
            lijstrij("BNK-3", {"2-2-2026", "@Supermarkt", "Groceries 'weekly' (\xE9)", "Boodschappen", " ",
                               b("85.40"), b("-12.50")}),
            lijstrij("RST-", {" ", "", "-rest", "", " ", b("4.60"), " "}, Rijsoort::Rest),
            lijstrij("BNK-5", {"5-1-2026", "Zero", "zero credit", "Boodschappen", b("0.00"), " ", " "}),
            lijstrij("BNK-4", {"28-12-2025",
                               "Albert Heijn Stra\xDF"
                               "e",
                               "Refund", "Boodschappen", b("10.00"), " ", b("0.00")}),
        };
    }

    // The date and time are fixed so the output can match the golden files. The time follows the
    // region's clock style, and vandaag is day, month, year.
    Exportbron bron() {
        Exportbron b{f.app, lijst};
        b.decimaal = decimaal;
        b.vandaag = {5, 3, 2026};
        b.tijd = decimaal == '.' ? "3:04:05 PM" : "15:04:05";
        b.jaar = "2026";
        return b;
    }

    AppFixture f;
    char decimaal = '.';
    std::vector<Mutatie_lijstrij> rijen;
    // Declared after rijen so that it is built from it. The tests change rijen after calling
    // bron(), and the reports see those changes.
    Lijstrijen lijst{rijen};
};

}  // namespace qz::test

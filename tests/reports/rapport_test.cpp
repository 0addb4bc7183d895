// The HTML report with its statistics, the XML and CSV exports: byte for byte against
// golden files under English and Dutch regional settings, read back by the tools that
// users open them with, and the numbers of the statistics case by case.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/functies.h"
#include "base/tekst.h"
#include "reports/csv_export.h"
#include "reports/exportbestand.h"
#include "reports/html_rapport.h"
#include "reports/rapport_getallen.h"
#include "reports/xml_export.h"
#include "tests/reports/lezers.h"
#include "tests/reports/rapport_fixture.h"

namespace qz {
namespace {

using test::RapportFixture;
using test::Regio;

// True when s occurs anywhere in t.
bool bevat(const std::string& t, const std::string& s) {
    return t.find(s) != std::string::npos;
}

TEST(RapportGetallen, FormsAndRounding) {
    // Vast_formaat always gives two decimals with the given separator. The cases pin a half cent
    // rounding up (0.005 gives 0.01), while 0.004 drops to 0.00.
    EXPECT_EQ(Vast_formaat(2.675, '.'), "2.68");
    EXPECT_EQ(Vast_formaat(-12.5, ','), "-12,50");
    EXPECT_EQ(Vast_formaat(0.004, '.'), "0.00");
    EXPECT_EQ(Vast_formaat(0.005, '.'), "0.01");
    EXPECT_EQ(Vast_formaat(123456789.01, '.'), "123456789.01");
    // 10000 / 150 * 4 is 266.666…, and Getal_tekst shows it with four decimals. A whole 160 gets
    // no decimals, and 12345678 switches to exponent form with seven significant digits.
    EXPECT_EQ(Getal_tekst(10000.0f / 150 * 4, '.'), "266.6667");
    EXPECT_EQ(Getal_tekst(10000.0f / 150 * 4, ','), "266,6667");
    EXPECT_EQ(Getal_tekst(160.0f, '.'), "160");
    EXPECT_EQ(Getal_tekst(12345678.0f, '.'), "1.234568E+07");
    // Heel_formaat rounds to a whole number (25 / 12 = 2.08 gives "2", and 2.5 gives "3") and
    // gives an empty text for zero.
    EXPECT_EQ(Heel_formaat(25.0 / 12), "2");
    EXPECT_EQ(Heel_formaat(2.5), "3");
    EXPECT_EQ(Heel_formaat(0), "");
    // Rond_even takes halves to the even neighbour: 12.5 goes to 12, 13.5 to 14 and -2.5 to -2.
    EXPECT_EQ(Rond_even(12.5), 12);
    EXPECT_EQ(Rond_even(13.5), 14);
    EXPECT_EQ(Rond_even(-2.5), -2);
    EXPECT_EQ(Rond_even(87.5), 88);
    // Cel_bedrag drops the given currency prefix and reads either a comma or a point as the
    // decimal separator; a blank cell reads as 0.
    EXPECT_EQ(Cel_bedrag("\x80 12,50", "\x80"), 12.5);
    EXPECT_EQ(Cel_bedrag("\x80 -3.00", "\x80"), -3);
    EXPECT_EQ(Cel_bedrag(" ", "\x80"), 0);
    EXPECT_EQ(Cel_bedrag("EUR 7,25", "EUR"), 7.25);
}

// One case per golden file: the region, and the printer option, which is the fourth flag of the
// report's options.
struct HtmlGeval {
    Regio regio;
    bool printer;
    const char* golden;
};

class HtmlRapport : public testing::TestWithParam<HtmlGeval> {};

TEST_P(HtmlRapport, MatchesItsGoldenFileAndParsesWithoutErrors) {
    RapportFixture fx(GetParam().regio);
    Exportbron bron = fx.bron();
    // The first three options turn every section on.
    const std::string html = Maak_html_rapport(bron, {true, true, true, GetParam().printer});
    EXPECT_TRUE(fx.f.berichten.boxes.empty());
    // golden() first rewrites the file from html when QZ_SCHRIJF_GOLDEN is set, so such a run
    // records the output instead of checking it.
    EXPECT_EQ(html, test::golden(GetParam().golden, html));

    const std::string pad = fx.f.map.pad("rapport.html");
    test::schrijf_bytes(pad, html);
    // html_fouten leaves out only the paragraph complaint that the bar tables always cause; any
    // other parser message fails here.
    EXPECT_EQ(test::html_fouten(pad), "");
    // Data texts arrive as text, never as markup.
    EXPECT_TRUE(bevat(html, "Coffee &amp; cake &lt;b&gt;"));
    EXPECT_TRUE(bevat(html, "Anna &amp; Bj\xF6rn &lt;Jansen&gt;"));
    // The description's <b> must not be left as a tag at a line end, and the category's <Bar> must
    // not appear anywhere.
    EXPECT_FALSE(bevat(html, "<b>\r\n"));
    EXPECT_FALSE(bevat(html, "<Bar>"));
}

// Covers both regions, each with and without the printer option.
INSTANTIATE_TEST_SUITE_P(Widths, HtmlRapport,
                         testing::Values(HtmlGeval{Regio::Engels, false, "rapport_en_750.html"},
                                         HtmlGeval{Regio::Engels, true, "rapport_en_650.html"},
                                         HtmlGeval{Regio::Nederlands, false, "rapport_nl_750.html"},
                                         HtmlGeval{Regio::Nederlands, true, "rapport_nl_650.html"}));

TEST(HtmlRapport, OptionsLeaveTheirSectionsOut) {
    RapportFixture fx;
    Exportbron bron = fx.bron();
    // The first report has both statistics sections with the third and fourth options off; the
    // second has none of them.
    const std::string alles = Maak_html_rapport(bron, {true, true, false, false});
    const std::string kaal = Maak_html_rapport(bron, {false, false, false, false});
    EXPECT_TRUE(bevat(alles, "Statistics of the transactions"));
    EXPECT_TRUE(bevat(alles, "Statistics of the categories (expenses)"));
    EXPECT_FALSE(bevat(alles, "*1"));
    EXPECT_FALSE(bevat(kaal, "Statistics of"));
    // Order in the file: categories (expenses, income), transactions, table.
    const auto uitgaven = alles.find("(expenses)"), inkomsten = alles.find("(income)"),
               mutaties = alles.find("Statistics of the transactions"), tabel = alles.find("Date:");
    EXPECT_LT(uitgaven, inkomsten);
    EXPECT_LT(inkomsten, mutaties);
    EXPECT_LT(mutaties, tabel);
}

TEST(HtmlRapport, PeriodRunsFromTheEarliestToTheLatestDateOverTheYearsEnd) {
    RapportFixture fx;
    Exportbron bron = fx.bron();
    Rapport_staat staat;
    // The rows' dates run from 28-12-2025 to 15-3-2026, which spans December to March. That gives
    // 4 months, counted by calendar month with both ends included. All six rows count, the
    // remainder row too.
    const std::string titel = HTML_titel_info(bron, staat, false);
    EXPECT_EQ(staat.Rapport_van_datum, "28-12-2025");
    EXPECT_EQ(staat.Rapport_tot_datum, "15-3-2026");
    EXPECT_EQ(staat.Rapport_maanden, 4);
    EXPECT_EQ(staat.Rapport_aantal_rijen, 6);
    EXPECT_TRUE(bevat(titel, "from 28-12-2025 until 15-3-2026"));

    // Month first: the created-on date too; the footer keeps dd-mm-yyyy.
    fx.f.data.Instelling[41] = "1";
    // Swaps day and month in every row's date. For "15-3-2026", p1 = 2 and p2 = 4, giving
    // "3-15-2026". The remainder row's " " has no dash and is left as it is.
    for (auto& r : fx.rijen) {
        const std::string d = r.Sub(1);
        const auto p1 = d.find('-'), p2 = d.find('-', p1 + 1);
        if (p1 != std::string::npos)
            r.Sub(1) = d.substr(p1 + 1, p2 - p1 - 1) + "-" + d.substr(0, p1) + d.substr(p2);
    }
    const std::string maand_eerst = HTML_titel_info(bron, staat, false);
    // The fixture's today {5, 3, 2026} is day, month, year, so the created-on date reads 3-5-2026
    // when month comes first.
    EXPECT_TRUE(bevat(maand_eerst, "<p align=left>3-5-2026</p></td>"));
    EXPECT_EQ(staat.Rapport_van_datum, "12-28-2025");
    EXPECT_EQ(staat.Rapport_maanden, 4);
    EXPECT_TRUE(bevat(HTML_footer(bron, false), " 05-03-2026 "));
}

TEST(HtmlRapport, PeriodComesFromTheTransactionsOwnDates) {
    struct Geval {
        const char* id;
        Rijsoort soort;
        const char* datum;
        const char* van;
        const char* tot;
        float maanden;
    };
    // A split part made today carries today's date; a date part too large for any
    // calendar is no date at all; a later transaction does stretch the period, whatever
    // its id reads as (a file made elsewhere may hold a transaction "RST-0" or "spl-0").
    const Rijsoort T = Rijsoort::Transactie;
    // Each case adds one row and gives the period and month count it expects. The two split parts
    // and the three unreadable dates leave 28-12-2025 to 15-3-2026 and 4 months. A row dated
    // 1-6-2026 stretches this to 7 months (December to June), and one dated 1-11-2025 to 5 months
    // (November to March).
    for (const Geval& g : {Geval{"SPL-9", Rijsoort::Deel, "14-12-2026", "28-12-2025", "15-3-2026", 4},
                           Geval{"BNK-9", T, "1-1-99999999999", "28-12-2025", "15-3-2026", 4},
                           Geval{"STD-9", T, "1e300-1-2026", "28-12-2025", "15-3-2026", 4},
                           Geval{"BNK-9", T, "5-9-inf", "28-12-2025", "15-3-2026", 4},
                           Geval{"STD-9", T, "1-6-2026", "28-12-2025", "1-6-2026", 7},
                           Geval{"RST-0", T, "1-6-2026", "28-12-2025", "1-6-2026", 7},
                           Geval{"spl-0", T, "1-11-2025", "1-11-2025", "15-3-2026", 5},
                           Geval{"BNK-7", Rijsoort::Deel, "1-6-2026", "28-12-2025", "15-3-2026", 4}}) {
        RapportFixture fx;
        fx.rijen.insert(
            fx.rijen.begin() + 1,
            test::lijstrij(g.id, {g.datum, "", "part", "Boodschappen", " ", "\x80 1.00", " "}, g.soort));
        Exportbron bron = fx.bron();
        Rapport_staat staat;
        HTML_titel_info(bron, staat, false);
        EXPECT_EQ(staat.Rapport_van_datum, g.van) << g.datum;
        EXPECT_EQ(staat.Rapport_tot_datum, g.tot) << g.datum;
        EXPECT_EQ(staat.Rapport_maanden, g.maanden) << g.datum;
        // Unreadable dates are passed over without any error box.
        EXPECT_TRUE(fx.f.berichten.boxes.empty()) << g.datum;
    }
}

TEST(HtmlRapport, TableCollectsTheNetSumPerCategoryInItsOwnDirection) {
    RapportFixture fx;
    // The cells are date, from/to, description, category, credit, debit and balance.
    fx.rijen = {
        test::lijstrij("BNK-1", {"2-1-2026", "a", "b", "Boodschappen", " ", "\x80 10.00", " "}),
        test::lijstrij("BNK-2", {"3-1-2026", "a", "b", "Boodschappen", "\x80 2.50", " ", " "}),
        test::lijstrij("BNK-3", {"4-1-2026", "a", "b", "Salaris", " ", "\x80 1.00", " "}),
        test::lijstrij("BNK-4", {"5-1-2026", "a", "b", "", "\x80 9.00", " ", " "}),
        test::lijstrij("BNK-5", {"6-1-2026", "a", "b", "Salaris", "\x80 0.00", " ", " "}),
    };
    Exportbron bron = fx.bron();
    Rapport_staat staat;
    const std::string tabel = HTML_mutatie_tabel(bron, staat, false, true);
    // Categories appear in the order they are first met. The row with an empty category adds no
    // entry, so there are two.
    ASSERT_EQ(staat.catagorien.size(), 2u);
    EXPECT_EQ(staat.catagorien[0].naam, "Boodschappen");
    EXPECT_EQ(staat.catagorien[0].id, "CAT-1");
    // Boodschappen is an expense kind, so debit 10.00 less credit 2.50 gives 7.5. Salaris is an
    // income kind, so credit 0 less debit 1.00 gives -1.
    EXPECT_EQ(staat.catagorien[0].bedrag, 7.5);
    EXPECT_EQ(staat.catagorien[1].bedrag, -1);
    // These are all credits (2.50 + 9.00 + 0.00 = 11.5) and all debits (10.00 + 1.00 = 11),
    // whether or not a row has a category.
    EXPECT_EQ(staat.inkomsten, 11.5);
    EXPECT_EQ(staat.uitgaven, 11);
    // A zero credit is a blank cell.
    EXPECT_TRUE(bevat(tabel, "<td width=\"10%\" class=\"tdKop5\"><p align=right> </p></td>"));

    // A category name that no record has stops the table with its error box.
    fx.rijen[0].Sub(4) = "Unknown";
    // fx.rijen is read through bron, so the changed category reaches this call without a new
    // source.
    EXPECT_EQ(HTML_mutatie_tabel(bron, staat, false, true), "");
    ASSERT_EQ(fx.f.berichten.boxes.size(), 1u);
    EXPECT_TRUE(bevat(fx.f.berichten.boxes[0].text, "#FF14-2"));
    // With the fourth argument false, the unknown name does not stop the table.
    EXPECT_NE(HTML_mutatie_tabel(bron, staat, false, false), "");
}

// Sets the figures the statistics read, without building a table first; the row count defaults to
// 25.
Rapport_staat staat_met(double in, double uit, float maanden, float rijen = 25) {
    Rapport_staat s;
    s.inkomsten = in;
    s.uitgaven = uit;
    s.Rapport_maanden = maanden;
    s.Rapport_aantal_rijen = rijen;
    return s;
}

// Builds the opening tag of a bar cell, in the same form html_fouten looks for in its bar
// complaint.
std::string balk(const std::string& breedte, const std::string& kleur) {
    return "<td width=\"" + breedte + "\" height=\"10\" bgcolor=\"" + kleur + "\">";
}

TEST(HtmlStatistiek, TransactionFigures) {
    struct Geval {
        double in, uit;
        const char *pI, *pE, *bI, *bE;
    };
    // The first pair is shares of income and expense: 300 of 400 is 75% and 25%. For the second, 1
    // of 8 is 12.5% and 7 of 8 is 87.5%, which round half to even to 12% and 88%. Each bar is its
    // rounded percentage times 4, so 48 and 352, which add up to 400.
    for (const Geval& g :
         {Geval{300, 100, "75%", "25%", "300", "100"}, Geval{1, 7, "12%", "88%", "48", "352"}}) {
        RapportFixture fx;
        Exportbron bron = fx.bron();
        const std::string t = HTML_mutatie_statistiek(bron, staat_met(g.in, g.uit, 12), false);
        EXPECT_TRUE(bevat(t, std::string("<p align=right>") + g.pI + "</p></td>")) << g.in;
        EXPECT_TRUE(bevat(t, std::string("<p align=right>") + g.pE + "</p></td>")) << g.in;
        EXPECT_TRUE(bevat(t, balk(g.bI, "#008000"))) << g.in;
        EXPECT_TRUE(bevat(t, balk(g.bE, "#FF0000"))) << g.in;
    }
    RapportFixture fx;
    Exportbron bron = fx.bron();
    const std::string t = HTML_mutatie_statistiek(bron, staat_met(300, 100, 12), false);
    EXPECT_TRUE(bevat(t, "<p align=right>\x80 400.00</p></td>"));
    EXPECT_TRUE(bevat(t, "<p align=right>100%</p></td>"));
    EXPECT_TRUE(bevat(t, "<p align=right>2</p></td>"));  // 25 rows over 12 months
    EXPECT_TRUE(bevat(t, "<p align=right>\x80 25.00</p></td>"));
    // Totals above 100,000 keep their cents.
    const std::string groot = HTML_mutatie_statistiek(bron, staat_met(123456.78, 100000.01, 12), false);
    // 123456.78 + 100000.01 gives the total 223456.79.
    EXPECT_TRUE(bevat(groot, "\x80 123456.78<")) << groot;
    EXPECT_TRUE(bevat(groot, "\x80 223456.79<"));
    EXPECT_TRUE(fx.f.berichten.boxes.empty());
}

TEST(HtmlStatistiek, DivisionsByZeroDropTheSectionWithItsBox) {
    RapportFixture fx;
    Exportbron bron = fx.bron();
    // Income plus expense of zero, and zero months, are each a division by zero. Each of these
    // calls returns "".
    EXPECT_EQ(HTML_mutatie_statistiek(bron, staat_met(0, 0, 12), false), "");
    EXPECT_EQ(HTML_mutatie_statistiek(bron, staat_met(1, 1, 0), false), "");
    Rapport_staat s = staat_met(1, 1, 0);
    s.catagorien = {{"Boodschappen", "CAT-1", 10}};
    // With zero months, the category statistic returns "" when its fourth argument is true and
    // still builds its text when it is false. The four calls leave three boxes in all, in the
    // order checked below.
    EXPECT_EQ(HTML_catagorie_statistiek(bron, s, false, true, 0), "");
    EXPECT_NE(HTML_catagorie_statistiek(bron, s, false, false, 0), "");
    ASSERT_EQ(fx.f.berichten.boxes.size(), 3u);
    EXPECT_TRUE(bevat(fx.f.berichten.boxes[0].text, "Division by zero"));
    EXPECT_TRUE(bevat(fx.f.berichten.boxes[0].text, "#FF14-4"));
    EXPECT_TRUE(bevat(fx.f.berichten.boxes[1].text, "#FF14-4"));
    EXPECT_TRUE(bevat(fx.f.berichten.boxes[2].text, "#FF14-3"));
}

TEST(HtmlStatistiek, CategoryFigures) {
    struct Geval {
        const char* budget;
        float maanden;
        double werkelijk;
        char decimaal;
        std::vector<std::string> verwacht;
    };
    // In the first case the budget over 3 months is 300 and the actual is 450. The rest is 300 -
    // 450 = -150, and 150% of the budget is used. The bars split 400 in the ratio 300 : 450,
    // giving 160 and 240; in the third case 100 : 50 gives 266.6667 and 133.3333.
    const std::vector<Geval> gevallen = {
        {"100",
         3,
         450,
         '.',
         {"\x80 300.00", balk("160", "#1E3B76"), balk("240", "#3162C9"), ">150%<", "\x80 -150.00", ">-50%<"}},
        {"0", 3, 85.40, '.', {balk("0", "#1E3B76"), balk("400", "#3162C9"), ">85%<", ">0%<", ">-85%<"}},
        // The widths carry decimals, always with a point; the percentages use the
        // user's separator.
        {"100", 1, 50, ',', {balk("266.6667", "#1E3B76"), balk("133.3333", "#3162C9"), "\x80 50,00"}},
        // Refunds as large as the budget: no division by zero, widths within 0 to 400.
        {"100", 1, -100, '.', {balk("0", "#1E3B76"), balk("400", "#3162C9"), ">-100%<"}},
        {"100", 1, -300, '.', {balk("0", "#1E3B76"), balk("400", "#3162C9"), ">-300%<"}},
    };
    for (const Geval& g : gevallen) {
        RapportFixture fx;
        // Record 0 is Boodschappen; the case's budget replaces the fixture's 100.
        fx.f.data.lst_catagorien.set(0, test::cat_record("Boodschappen", "0", "CAT-1", g.budget));
        Exportbron bron = fx.bron();
        bron.decimaal = g.decimaal;
        Rapport_staat s = staat_met(0, 0, g.maanden);
        s.catagorien = {{"Boodschappen", "CAT-1", g.werkelijk}, {"Salaris", "CAT-2", 99}};
        // The last argument 0 picks the kind of Boodschappen, so Salaris, which is of the other
        // kind, must stay out.
        const std::string t = HTML_catagorie_statistiek(bron, s, false, false, 0);
        for (const std::string& v : g.verwacht)
            EXPECT_TRUE(bevat(t, v)) << g.werkelijk << " " << v << "\n" << t;
        EXPECT_FALSE(bevat(t, "Salaris"));
        EXPECT_TRUE(fx.f.berichten.boxes.empty());
    }
    // No category of the kind: only the three total rows.
    RapportFixture fx;
    Exportbron bron = fx.bron();
    const std::string leeg = HTML_catagorie_statistiek(bron, staat_met(0, 0, 3), false, false, 1);
    // 42 line breaks pin the size of the section when it holds only its total rows.
    EXPECT_EQ(std::count(leeg.begin(), leeg.end(), '\n'), 42) << leeg;
    EXPECT_TRUE(bevat(leeg, "Statistics of the categories (income)"));
}

TEST(XmlExport, MatchesItsGoldenFileAndEveryReaderAcceptsIt) {
    RapportFixture fx;
    Exportbron bron = fx.bron();
    // Uses the fixture's English region, so amounts use a point.
    const std::string xml = Maak_xml_export(bron);
    EXPECT_TRUE(fx.f.berichten.boxes.empty());
    EXPECT_EQ(xml, test::golden("export.xml", xml));
    EXPECT_EQ(test::qt_xml_fout(xml), "");
    const std::string pad = fx.f.map.pad("export.xml");
    test::schrijf_bytes(pad, xml);
    EXPECT_EQ(test::xmllint(pad, false), "");

    // Read back: the texts as the cleaner leaves them, amounts without sign or symbol.
    QXmlStreamReader r(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
    std::vector<std::string> omschrijvingen, bedragen, tegenrekeningen;
    while (r.readNextStartElement() || !r.atEnd()) {
        if (r.isStartElement() && r.name() == QLatin1String("Description"))
            omschrijvingen.push_back(r.readElementText().toStdString());
        else if (r.isStartElement() && r.name() == QLatin1String("Amount"))
            bedragen.push_back(r.readElementText().toStdString());
        else if (r.isStartElement() && r.name() == QLatin1String("FromTo"))
            tegenrekeningen.push_back(r.readElementText().toStdString());
        else if (!r.isStartElement())
            r.readNext();
    }
    ASSERT_EQ(omschrijvingen.size(), 6u);
    // The cleaner removes ampersands and quotes and strips accents. So "Coffee & cake <b>" keeps
    // two spaces, and "Café Müller" becomes "Cafe Muller". The ß is not stripped and comes back as
    // UTF-8.
    EXPECT_EQ(omschrijvingen[1], "Coffee  cake <b>");
    EXPECT_EQ(omschrijvingen[2], "Groceries weekly e");
    EXPECT_EQ(tegenrekeningen[1], "+Cafe Muller");
    EXPECT_EQ(tegenrekeningen[5],
              "Albert Heijn Stra\xC3\x9F"
              "e");
    // One amount per row, taken from whichever of credit and debit the row has. The remainder's
    // 4.60 is included, and no balance appears.
    EXPECT_EQ(bedragen, (std::vector<std::string>{"2500.00", "12.50", "85.40", "4.60", "0.00", "10.00"}));
}

TEST(XmlExport, CreationDateFollowsTheDateSetting) {
    // "0" and "1" put day or month first; the unknown setting "x" leaves the creation date empty.
    for (const auto& [instelling, datum] : {std::pair{"0", "<CreationDate>5-3-2026</CreationDate>"},
                                            std::pair{"1", "<CreationDate>3-5-2026</CreationDate>"},
                                            std::pair{"x", "<CreationDate></CreationDate>"}}) {
        RapportFixture fx;
        fx.f.data.Instelling[41] = instelling;
        Exportbron bron = fx.bron();
        EXPECT_TRUE(bevat(XML_fileinfo(bron), datum)) << instelling;
    }
}

struct CsvGeval {
    Regio regio;
    const char* golden;
};

class CsvExport : public testing::TestWithParam<CsvGeval> {};

TEST_P(CsvExport, MatchesItsGoldenFileAndReadsStrictly) {
    RapportFixture fx(GetParam().regio);
    Exportbron bron = fx.bron();
    const std::string csv = Maak_csv_tekst(bron);
    EXPECT_EQ(csv, test::golden(GetParam().golden, csv));
    std::string fout;
    const auto rijen = test::lees_csv_streng(csv, &fout);
    ASSERT_TRUE(rijen) << fout;
    // One header row, plus one row per transaction with the remainder row included.
    ASSERT_EQ(rijen->size(), 7u);
    // Texts starting with =, +, @ or - get an apostrophe in front. A comma in a text becomes a
    // point, and quotes survive as doubled quotes in the file.
    EXPECT_EQ((*rijen)[1][1], "'=cmd|' /C calc'!A0");
    EXPECT_EQ((*rijen)[1][2], "Salary March. \"bonus\"");
    EXPECT_EQ((*rijen)[2][1],
              "'+Caf\xE9 M\xFC"
              "ller");
    EXPECT_EQ((*rijen)[3][1], "'@Supermarkt");
    EXPECT_EQ((*rijen)[4][2], "'-rest");
    const char d = fx.decimaal;
    // Amounts keep the currency text with no space after it, followed by the region's separator in
    // the number.
    EXPECT_EQ((*rijen)[3][6], std::string("\x80-12") + d + "50");
    EXPECT_EQ((*rijen)[5][4], std::string("\x80") + "0" + d + "00");
    // Both a 0.00 balance and a blank cell become empty fields, while a zero credit keeps its 0.00
    // (row 5, column 4).
    EXPECT_EQ((*rijen)[6][6], "");  // a zero balance
    EXPECT_EQ((*rijen)[5][6], "");  // a blank balance
}

INSTANTIATE_TEST_SUITE_P(Regions, CsvExport,
                         testing::Values(CsvGeval{Regio::Engels, "export_en.csv"},
                                         CsvGeval{Regio::Nederlands, "export_nl.csv"}));

TEST(CsvExport, AnEmptyListGivesTheHeaderOnly) {
    RapportFixture fx;
    fx.rijen.clear();
    Exportbron bron = fx.bron();
    // Gives only the quoted labels, ended by CR LF.
    EXPECT_EQ(
        Maak_csv_tekst(bron),
        "\"Date:\",\"From/To:\",\"Description:\",\"Category:\",\"Credit:\",\"Debet:\",\"Balance:\"\r\n");
}

// Every byte 01 to FF in every data text, starting where the test needs it.
std::string alle_bytes(unsigned char vanaf = 1) {
    std::string t;
    // k runs from 0 to 254, and (vanaf - 1 + k) % 255 + 1 takes each value from 1 to 255 once,
    // starting at vanaf. For vanaf = 9 the text runs 9 to 255, then 1 to 8. Byte 0 never occurs.
    for (int k = 0; k < 255; ++k) t += static_cast<char>((vanaf - 1 + k) % 255 + 1);
    return t;
}

// What a markup reader must read back of a data text: the byte that none takes as "?".
std::string als_markup_gelezen(std::string t) {
    for (char& c : t) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Control bytes other than TAB, LF and CR, and the five bytes listed, become "?".
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x81 || b == 0x8D || b == 0x8F ||
            b == 0x90 || b == 0x9D)
            c = '?';
    }
    return t;
}

TEST(Exports, EveryByteInEveryDataTextReadsBackInEveryReader) {
    RapportFixture fx;
    std::string naam = alle_bytes();
    // A kVeldTeken inside the name would split the category record, so it is removed first.
    naam.erase(std::remove(naam.begin(), naam.end(), kVeldTeken), naam.end());
    fx.f.data.lst_catagorien.append(test::cat_record(naam, "0", "CAT-9", "10"));
    for (std::size_t i = 0; i < fx.f.data.lst_filesettings.size(); ++i)
        if (i != 4) fx.f.data.lst_filesettings.set(i, alle_bytes(static_cast<unsigned char>(i + 1)));
    fx.f.data.Huidig_bestand = "/home/anna/" + alle_bytes() + ".qfn";
    for (auto& r : fx.rijen) {
        // Starting at TAB and at CR puts those bytes at the front of the from/to and description
        // texts, where the CSV guard applies.
        r.Sub(2) = alle_bytes('\t');
        r.Sub(3) = alle_bytes('\r');
        // Every row gets the new category, whose record exists, so the table does not stop on an
        // unknown name.
        r.Sub(4) = naam;
    }
    Exportbron bron = fx.bron();
    bron.jaar = alle_bytes();
    bron.tijd = alle_bytes();

    const std::string html = Maak_html_rapport(bron, {true, true, true, false});
    const std::string xml = Maak_xml_export(bron);
    const std::string csv = Maak_csv_tekst(bron);
    EXPECT_TRUE(fx.f.berichten.boxes.empty());

    const std::string html_pad = fx.f.map.pad("alles.html");
    test::schrijf_bytes(html_pad, html);
    EXPECT_EQ(test::html_fouten(html_pad), "");
    // The fixed markup stays as it is; only the data texts change.
    EXPECT_TRUE(
        bevat(html, "<p align=left>" + als_markup_gelezen(escape_markup(alle_bytes('\r'))) + "</p></td>"));

    const std::string xml_pad = fx.f.map.pad("alles.xml");
    test::schrijf_bytes(xml_pad, xml);
    EXPECT_EQ(test::xmllint(xml_pad, false), "");
    EXPECT_EQ(test::qt_xml_fout(xml), "");
    QXmlStreamReader r(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
    std::vector<std::string> omschrijvingen;
    std::string auteur;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Description"))
            omschrijvingen.push_back(r.readElementText().toStdString());
        if (r.isStartElement() && r.name() == QLatin1String("Author"))
            auteur = r.readElementText().toStdString();
    }
    auto gelezen = [](std::string t) {
        // Builds the expected text: accents removed, unkept bytes shown as "?", CR turned into LF,
        // then converted to UTF-8 as toStdString hands Qt's text on.
        Verwijder_accenten(t);
        t = als_markup_gelezen(t);
        std::replace(t.begin(), t.end(), '\r', '\n');  // as every XML reader hands a lone CR on
        return cp1252_to_utf8(t);
    };
    ASSERT_EQ(omschrijvingen.size(), fx.rijen.size());
    for (const std::string& o : omschrijvingen) EXPECT_EQ(o, gelezen(alle_bytes('\r')));
    // Filesettings entry 5 was set to alle_bytes(6) above and comes back as the Author.
    EXPECT_EQ(auteur, gelezen(alle_bytes(6)));

    std::string fout;
    const auto rijen = test::lees_csv_streng(csv, &fout);
    ASSERT_TRUE(rijen) << fout;
    // One header row plus one row per transaction.
    ASSERT_EQ(rijen->size(), fx.rijen.size() + 1);
    auto csv_veld = [](std::string t) {
        // Matches what the export does: points replace commas and the apostrophe guard goes in
        // front.
        std::replace(t.begin(), t.end(), ',', '.');
        return "'" + t;  // a TAB or CR in front gets the guard as a formula sign does
    };
    EXPECT_EQ((*rijen)[1][1], csv_veld(alle_bytes('\t')));
    EXPECT_EQ((*rijen)[1][2], csv_veld(alle_bytes('\r')));
}

TEST(Exportbestand, ReplacesAFileButNeverAFolder) {
    test::TempMap map;
    const std::string pad = map.pad("AutoReportFile.html");
    test::schrijf_bytes(pad, "old and longer");
    Reden fout;
    // Replacing the file leaves "new" and nothing of the longer old content.
    ASSERT_TRUE(Schrijf_exportbestand(pad, "new", &fout)) << fout.engels();
    EXPECT_EQ(test::lees_bytes(pad), "new");

    const std::string map_pad = map.pad("TempExportfile.xml");
    std::filesystem::create_directory(map_pad);
    // A folder at the path is refused with the kMap reason and stays a folder.
    EXPECT_FALSE(Schrijf_exportbestand(map_pad, "x", &fout));
    EXPECT_EQ(fout, Reden::met_pad(reden::kMap, map_pad));
    EXPECT_TRUE(std::filesystem::is_directory(map_pad));
}

}  // namespace
}  // namespace qz

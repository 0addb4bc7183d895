// The built program on a Dutch desktop (LANG and LC_ALL nl_NL.UTF-8) against the same
// run under C.UTF-8: an ABN-AMRO bank file imported, the line chart and the pie opened,
// the file saved and the list exported. Every figure and the saved file are the same;
// what the user reads with the desktop's decimal separator shows a comma in its place.

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

struct Uitkomst {
    std::vector<std::string> regels;  // the report, the home folder written as "~"
    std::string bestand;              // the saved data file
    std::vector<std::string> exports;
};

void vervang(std::string& t, const std::string& oud, const std::string& nieuw) {
    for (std::size_t p = t.find(oud); p != std::string::npos; p = t.find(oud, p + nieuw.size()))
        t.replace(p, oud.size(), nieuw);
}

bool cijfer(const std::string& t, std::size_t i) {
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

// The text with every separator between two digits turned into c.
std::string met_teken(std::string t, char c) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if ((t[i] == '.' || t[i] == ',') && cijfer(t, i - 1) && cijfer(t, i + 1)) t[i] = c;
    return t;
}

// The clock's time of day ("00:35:27") in an export is that of its run.
std::string zonder_tijd(std::string t) {
    for (std::size_t i = 0; i + 8 <= t.size(); ++i)
        if (cijfer(t, i) && cijfer(t, i + 1) && t[i + 2] == ':' && cijfer(t, i + 3) && cijfer(t, i + 4) &&
            t[i + 5] == ':' && cijfer(t, i + 6) && cijfer(t, i + 7))
            t.replace(i, 8, "hh:mm:ss");
    return t;
}

Uitkomst run_under(const std::string& locale) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    programma.omgeving = {{"LANG", locale}, {"LC_ALL", locale}};
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"", "1000.00", "0.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        EXPECT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/ABN-AMRO.tab";
    test::schrijf_bytes(bank, test::lees_bytes(QZ_TEST_DATA "/bank/ABN-AMRO.tab"));

    const test::RooktestUitkomst uit =
        programma.start({"importeer " + bank, "lijst", "lijngrafiek", "lijngrafiek_punten",
                         "lijngrafiek_knop 5", "lijngrafiek_punten", "taartgrafiek", "taartgrafiek_waarden",
                         "menu mnu_save_file", "export_csv", "export_xml", "export_html"},
                        {pad});
    Uitkomst r;
    std::string verslag;
    for (std::string regel : uit.regels) {
        verslag += regel + "\n";
        if (regel.rfind(programma.home() + "/", 0) == 0) {
            std::string bytes = test::lees_bytes(regel);
            vervang(bytes, programma.home(), "~");
            r.exports.push_back(zonder_tijd(bytes));
        }
        vervang(regel, programma.home(), "~");
        r.regels.push_back(regel);
    }
    EXPECT_TRUE(uit.beeindigd) << locale << "\n" << verslag;
    EXPECT_EQ(uit.exit_code, 0) << locale;
    r.bestand = test::lees_bytes(pad);
    return r;
}

std::string regel(const Uitkomst& u, const std::string& begin, int welke = 0) {
    for (const std::string& r : u.regels)
        if (r.rfind(begin, 0) == 0 && welke-- == 0) return r;
    return {};
}

TEST(RooktestLocale, ADutchDesktopChangesNoFigureAndNoByteOfTheFile) {
    // The Dutch run must really have the Dutch locale (scripts/setup.sh generates it).
    ASSERT_NE(std::setlocale(LC_NUMERIC, "nl_NL.UTF-8"), nullptr) << "nl_NL.UTF-8 is not available";
    std::setlocale(LC_NUMERIC, "C");

    const Uitkomst c = run_under("C.UTF-8");
    const Uitkomst nl = run_under("nl_NL.UTF-8");
    ASSERT_EQ(c.regels.size(), 17u);
    ASSERT_EQ(nl.regels.size(), c.regels.size());
    EXPECT_EQ(c.regels.back(), "end");

    // The figures themselves: the month totals of expenses and income, the balance on
    // each bank date, and the slices of the pie, each with every cent.
    for (const Uitkomst* u : {&c, &nl}) {
        EXPECT_EQ(regel(*u, "points "), "points 6 inside 6: 1334.56 1316.79 1292.57 2500.00 2500.00 2500.00");
        EXPECT_EQ(regel(*u, "points ", 1),
                  "points 12 inside 12: 4556.08 4556.09 5790.65 5890.64 3390.64 3393.97 4628.53 4707.43 "
                  "2207.43 2219.77 3454.33 3500");
        EXPECT_EQ(regel(*u, "slices ").substr(0, 34), "slices 1334.56/34.80 2500/65.20 in");
    }
    // Every line of both reports alike; the pie's information panel, which the user
    // reads, with the desktop's separator.
    for (std::size_t k = 0; k < c.regels.size(); ++k) {
        if (c.regels[k].starts_with("slices ")) {
            const std::size_t info = c.regels[k].find(" info|");
            ASSERT_NE(info, std::string::npos) << c.regels[k];
            EXPECT_EQ(nl.regels[k].substr(0, info), c.regels[k].substr(0, info));
            EXPECT_NE(c.regels[k].find("EUR 3834.56", info), std::string::npos) << c.regels[k];
            EXPECT_EQ(nl.regels[k].substr(info), met_teken(c.regels[k].substr(info), ','));
        } else {
            EXPECT_EQ(nl.regels[k], c.regels[k]);
        }
    }
    // The saved file, byte for byte.
    EXPECT_FALSE(c.bestand.empty());
    EXPECT_EQ(nl.bestand, c.bestand);
    // The exports (CSV, XML, HTML): the same figures, in the desktop's notation.
    ASSERT_EQ(c.exports.size(), 3u);
    ASSERT_EQ(nl.exports.size(), c.exports.size());
    EXPECT_NE(c.exports[0].find("\"EUR1234.56\",\"EUR4556.09\""), std::string::npos);
    EXPECT_NE(nl.exports[0].find("\"EUR1234,56\",\"EUR4556,09\""), std::string::npos);
    for (std::size_t k = 0; k < c.exports.size(); ++k)
        EXPECT_EQ(met_teken(nl.exports[k], '.'), met_teken(c.exports[k], '.')) << "export " << k;
}

}  // namespace
}  // namespace qz

// The built program on a Dutch and on a plain desktop: the line chart opened on the expenses of a
// year whose months read 32,50 and 22,00, 2832 and 2822 draws labels that differ where their
// figures differ, and its category box takes no input, as after the expenses button. In the
// low bar chart of the first window layout, no bar or line runs through a label or a month name.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/databestand.h"
#include "charts/lijn_cijfers.h"
#include "support/app_fixture.h"
#include "support/figuurverschil.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using Pixels = test::Figuur;
using test::verschil;

// "..#./.##." as its inked pixels.
Pixels lees_raster(const std::string& r) {
    Pixels p;
    int x = 0, y = 0;
    for (char c : r) {
        if (c == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (c == '#') p.insert({x, y});
        ++x;
    }
    return p;
}

std::string schrijf_jaar(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"", "1000.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    for (const auto& r : {test::mut("BNK-1", "0", "32.50", "5", "3", "2006"),
                          test::mut("BNK-2", "0", "22.00", "5", "4", "2006"),
                          test::mut("BNK-3", "0", "2832.00", "5", "5", "2006"),
                          test::mut("BNK-4", "0", "2822.00", "5", "6", "2006"),
                          test::mut("BNK-5", "1", "4138.00", "5", "11", "2006")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(RooktestFiguren, TheLineChartsFiguresDifferWhereTheirDigitsDiffer) {
    for (const char* locale : {"nl_NL.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.omgeving = {{"LANG", locale}, {"LC_ALL", locale}};
        programma.instellingen().Instelling[19] = "0";  // expenses
        programma.instellingen().Instelling[22] = "1";
        const std::string pad = schrijf_jaar(programma.home() + "/Huishouden.qfn");
        const test::RooktestUitkomst uit =
            programma.start({"lijst", "lijngrafiek", "lijngrafiek_figuren", "lijngrafiek_box",
                             "lijngrafiek_knop 5", "lijngrafiek_knop 3", "lijngrafiek_box"},
                            {pad});
        std::string verslag = uit.tekst();
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);

        std::map<std::string, Pixels> labels;
        std::vector<std::string> boxen;
        for (const std::string& r : uit.regels) {
            if (r.rfind("figure ", 0) == 0) {
                const std::size_t spatie = r.find(' ', 7);
                labels[r.substr(7, spatie - 7)] = lees_raster(r.substr(spatie + 1));
            }
            if (r.rfind("category ", 0) == 0) boxen.push_back(r);
        }
        ASSERT_EQ(labels.size(), 4u) << verslag;
        for (const auto& [a, b] : {std::pair<const char*, const char*>{"32", "22"}, {"2832", "2822"}}) {
            ASSERT_TRUE(labels.count(a) && labels.count(b)) << verslag;
            EXPECT_FALSE(labels[a].empty());
            EXPECT_GE(verschil(labels[a], labels[b]), 6) << a << " against " << b << "\n" << verslag;
        }
        EXPECT_EQ(boxen, std::vector<std::string>(2, "category Select category (off)")) << verslag;
    }
}

// A year of salaries and spending whose highest salary, 5652 in May, stands out.
std::string schrijf_salarissen(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"", "1000.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    int n = 0;
    for (int maand = 12; maand >= 1; --maand) {
        const std::string m = (maand < 10 ? "0" : "") + std::to_string(maand);
        f.data.lst_mutaties.append(test::mut("BNK-" + std::to_string(++n), "0",
                                             maand == 5 ? "2915.00" : "2875.00", "12", m, "2025"));
        f.data.lst_mutaties.append(test::mut("BNK-" + std::to_string(++n), "1",
                                             maand == 5 ? "5652.00" : "3100.00", "03", m, "2025"));
    }
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

// The bar chart of income and expenses as the first window layout places it on a desktop of
// 1366 by 768: so low that May's income bar reached its own green label, which read "5<52",
// and the zero line and the bars ran through the month names. Each label shows its figure's
// own pixels and nothing else; each month name holds nothing but itself and the background.
TEST(RooktestFiguren, TheLowBarChartKeepsItsLabelsAndMonthNamesClear) {
    for (const char* locale : {"nl_NL.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        std::ofstream(programma.home() + "/screen.json")
            << R"({"screens":[{"name":"S","x":0,"y":0,"width":1366,"height":768,"logicalDpi":96}]})";
        programma.omgeving = {{"LANG", locale}, {"LC_ALL", locale}};
        programma.instellingen().Instelling[19] = "2";  // income and expenses
        programma.instellingen().Instelling[21] = "1";  // bars
        programma.instellingen().Instelling[22] = "1";
        programma.instellingen().Instelling[43] = "1";  // the first window layout
        const std::string pad = schrijf_salarissen(programma.home() + "/Huishouden.qfn");
        const test::RooktestUitkomst uit =
            programma.start({"lijst", "lijngrafiek", "lijngrafiek_figuren", "lijngrafiek_maanden"}, {pad});
        std::string verslag = uit.tekst();
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);

        int labels = 0, maanden = 0, hoogte = 0;
        for (const std::string& r : uit.regels) {
            if (r.rfind("surface ", 0) == 0) hoogte = std::stoi(r.substr(r.find('x') + 1));
            if (r.rfind("income ", 0) == 0) {
                // The box of the label holds the digits' own pixels, and no others.
                const std::size_t spatie = r.find(' ', 7);
                const std::string label = r.substr(7, spatie - 7);
                const Pixels getekend = lees_raster(r.substr(spatie + 1));
                const TekstMasker m = figuur_masker(label, 1);
                Pixels eigen;
                for (int y = 0; y < m.hoogte; ++y)
                    for (int x = 0; x < m.breedte; ++x)
                        if (m.bits[static_cast<std::size_t>(y * m.breedte + x)]) eigen.insert({x, y});
                EXPECT_EQ(getekend, eigen) << r << "\n" << verslag;
                ++labels;
            }
            if (r.rfind("month ", 0) == 0) {
                EXPECT_NE(r.find(" foreign 0"), std::string::npos) << r << "\n" << verslag;
                EXPECT_EQ(r.find(" ink 0 "), std::string::npos) << r << "\n" << verslag;
                ++maanden;
            }
        }
        EXPECT_EQ(labels, 12) << verslag;
        EXPECT_EQ(maanden, 12) << verslag;
        // Low enough that the highest bar reaches the row of the income labels.
        EXPECT_GT(hoogte, 0);
        EXPECT_LT(hoogte, 90) << verslag;
    }
}

}  // namespace
}  // namespace qz

// The built program on a Dutch and on a plain desktop: the line chart opened on the expenses of a
// year whose months read 32,50 and 22,00, 2832 and 2822 draws labels that differ where their
// figures differ, and its category box takes no input, as after the expenses button.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/databestand.h"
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
        std::string verslag;
        for (const std::string& r : uit.regels) verslag += r + "\n";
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

}  // namespace
}  // namespace qz

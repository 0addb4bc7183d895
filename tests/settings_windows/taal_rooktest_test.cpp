// The built program, started in Dutch with its tool windows open, changes its language in
// the program settings to English and back: every open window speaks the language picked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "language/vul_taal.h"
#include "platform/test_berichten.h"
#include "support/app_fixture.h"
#include "support/korte_taalbestanden.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// The lines of the report from the one that begins with first up to the next step.
std::string after(const std::vector<std::string>& regels, const std::string& first) {
    std::string r;
    bool binnen = false;
    for (const std::string& l : regels) {
        if (l.rfind(first, 0) == 0) {
            binnen = true;
        } else if (binnen && l.rfind("  ", 0) != 0) {
            break;
        }
        if (binnen) r += l + "\n";
    }
    return r;
}

// The data file Huishouden.qfn in home, with one transaction of March 2006 where
// met_mutatie; its path.
std::string schrijf_huishouden(const std::string& home, bool met_mutatie) {
    const std::string pad = home + "/Huishouden.qfn";
    test::AppFixture f;
    for (const char* item : {"123456789", "100.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    if (met_mutatie)
        f.data.lst_mutaties.append(test::mut("BNK-1", "0", "12.50", "1", "3", "2006", "Albert", "Brood"));
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(LanguageSmoke, AChangeInTheSettingsReachesEveryOpenWindow) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[10] = "Nederlands.lsf";
    const std::string pad = schrijf_huishouden(programma.home(), true);
    const test::RooktestUitkomst uit =
        programma.start({"lijst", "categorie Boodschappen|brood", "taal English.lsf", "taal Nederlands.lsf",
                         "menu mnu_save_file"},
                        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);

    const std::string engels = after(uit.regels, "taal English.lsf");
    EXPECT_NE(engels.find("menu: New income"), std::string::npos) << engels;
    EXPECT_NE(engels.find("Transaction view of the year 2006"), std::string::npos) << engels;
    EXPECT_NE(engels.find("1 Categories found"), std::string::npos) << engels;
    EXPECT_NE(engels.find("Budget rest:"), std::string::npos) << engels;
    EXPECT_NE(engels.find("Pie Chart expenses and income March 2006"), std::string::npos) << engels;

    const std::string nederlands = after(uit.regels, "taal Nederlands.lsf");
    EXPECT_NE(nederlands.find("menu: Nieuwe inkomst"), std::string::npos) << nederlands;
    EXPECT_NE(nederlands.find("Resterend budget:"), std::string::npos) << nederlands;
    EXPECT_NE(nederlands.find("maart 2006"), std::string::npos) << nederlands;
    for (const char* engels_woord : {"Transaction view", "Categories found", "Budget rest", "p.m."})
        EXPECT_EQ(nederlands.find(engels_woord), std::string::npos) << engels_woord << "\n" << nederlands;
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");
}

// The same with charts that have drawn nothing yet (a file without transactions): their
// titles, over no graph, change language too.
TEST(LanguageSmoke, AChangeReachesTheTitlesOfChartsThatDrewNothingYet) {
    const struct {
        const char* start;
        const char* stap;
        std::vector<std::string> wel, niet;
    } kGevallen[] = {
        {"Nederlands.lsf",
         "taal English.lsf",
         {"Line graph of", "Pie Chart (no data)"},
         {"Lijngrafiek", "Cirkeldiagram", "geen"}},
        {"English.lsf",
         "taal Nederlands.lsf",
         {"Lijngrafiek van", "Cirkeldiagram (geen gegevens)"},
         {"Line graph", "Pie Chart", "no data", "no selection"}},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.start);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.instellingen().Instelling[10] = g.start;
        programma.instellingen().Instelling[Instelling_quickscreen] = "1";
        programma.instellingen().Instelling[Instelling_line_realtime] = "1";
        const std::string pad = schrijf_huishouden(programma.home(), false);
        const test::RooktestUitkomst uit = programma.start({g.stap}, {pad});
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string vensters;
        for (const std::string& r : uit.regels)
            if (r.rfind("  window: ", 0) == 0) vensters += r + "\n";
        for (const std::string& w : g.wel)
            EXPECT_NE(vensters.find(w), std::string::npos) << w << "\n" << vensters;
        for (const std::string& n : g.niet)
            EXPECT_EQ(vensters.find(n), std::string::npos) << n << "\n" << vensters;
    }
}

// The built program started with settings that name a language file cut short, the default
// files in place from an earlier run: start-up names the file and says that English
// follows, and the menus and toolbar read the built-in English texts, on a Dutch desktop
// too.
TEST(LanguageSmoke, AStartWithALanguageFileCutShortShowsTheEnglishMenus) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    QF_Data& d = programma.instellingen();
    std::filesystem::create_directories(d.Taal_map);
    {
        platform::TestBerichten berichten;
        Taalteksten kladblad;
        Maak_standaard_taalbestanden(kladblad, d.Taal_map, d.Programma_versie, berichten);
        ASSERT_TRUE(berichten.boxes.empty());
        Taalteksten nl;
        Vul_taal_Nederlands(nl);
        test::schrijf_afgekapt(d.Taal_map + "Half.lsf", nl);
    }
    d.Instelling[Instelling_taalbestand] = "Half.lsf";
    d.Instelling[Instelling_wizard] = "0";
    d.Instelling[Instelling_help] = "1";
    programma.omgeving = {{"LANG", "nl_NL.UTF-8"}, {"LC_ALL", "nl_NL.UTF-8"}, {"LANGUAGE", ""}};

    const test::RooktestUitkomst uit = programma.start({"menus"});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_EQ(
        uit.regels,
        (std::vector<std::string>{
            "start [Error during loading #03: Error during loading!/The language file could not be opened./" +
                d.Taal_map +
                "Half.lsf/Input past end of file/"
                "Quillory ZODERUV shows its built-in English texts instead.]",
            "menus | File | Bookmarks | Screen | Transactions | Category | My bank | Extra | Information",
            "toolbar | New | Open | Save | Overview | Category | BarChart | PieChart | Import | Reports | "
            "Notes | Settings | Torvane | Updates | Help",
            "end"}));
}

// The built program started with settings that name a copy of the Dutch language file with
// every text emptied (as the translator's New leaves each text not typed yet): no box at
// start-up (a report without a "start" line), and
// the menus and toolbar read the built-in English texts, on a Dutch desktop and an English one.
TEST(LanguageSmoke, AStartWithALanguageFileOfEmptyTextsShowsTheEnglishMenus) {
    for (const char* lang : {"nl_NL.UTF-8", "C.UTF-8"}) {
        SCOPED_TRACE(lang);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        QF_Data& d = programma.instellingen();
        std::filesystem::create_directories(d.Taal_map);
        {
            Taalteksten leeg;
            Vul_taal_Nederlands(leeg);
            for (auto& sectie : leeg.Sectie)
                for (std::string& tekst : sectie) tekst.clear();
            test::schrijf_taalbestand(d.Taal_map + "Leeg.lsf", leeg);
        }
        d.Instelling[Instelling_taalbestand] = "Leeg.lsf";
        d.Instelling[Instelling_wizard] = "0";
        d.Instelling[Instelling_help] = "1";
        programma.omgeving = {{"LANG", lang}, {"LC_ALL", lang}, {"LANGUAGE", ""}};

        const test::RooktestUitkomst uit = programma.start({"menus"});
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        EXPECT_EQ(
            uit.regels,
            (std::vector<std::string>{
                "menus | File | Bookmarks | Screen | Transactions | Category | My bank | Extra | Information",
                "toolbar | New | Open | Save | Overview | Category | BarChart | PieChart | Import | Reports "
                "| "
                "Notes | Settings | Torvane | Updates | Help",
                "end"}));
    }
}

// A save that the system refuses, tried as a user would: "Save as", a name typed through a
// file (".../Huishouden.qfn/Kasboek"), Return. On a Dutch desktop with the Dutch language file
// the box says why wholly in Dutch, the system's reason included; on an English desktop
// with the English file, in English.
TEST(LanguageSmoke, ARefusedSaveSaysWhyInTheProgramsLanguage) {
    const struct {
        const char* lang;
        const char* taalbestand;
        const char* aanmaken;
        const char* reden;
        const char* andere_reden;  // the same reason in the other language, never shown
    } gevallen[] = {
        {"nl_NL.UTF-8", "Nederlands.lsf", "Kon dit bestand niet aanmaken: ", "Geen map", "Not a directory"},
        {"C.UTF-8", "English.lsf", "Could not create ", "Not a directory", "Geen map"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lang);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.instellingen().Instelling[10] = g.taalbestand;
        programma.omgeving = {{"LANG", g.lang}, {"LC_ALL", g.lang}, {"LANGUAGE", ""}};
        const std::string pad = schrijf_huishouden(programma.home(), false);
        const test::RooktestUitkomst uit = programma.start(
            {"toetsen mnu_save_file_as|{Ctrl+A}" + pad + "/Kasboek{Return}", "bestand"}, {pad});
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag = uit.tekst();
        const std::string doel = pad + "/Kasboek.qfn";
        EXPECT_NE(verslag.find(g.aanmaken + doel + ": " + g.reden), std::string::npos) << verslag;
        EXPECT_EQ(verslag.find(g.andere_reden), std::string::npos) << verslag;
        EXPECT_EQ(verslag.find("cancelled"), std::string::npos) << verslag;
        // The file that was open stays the open file.
        EXPECT_NE(verslag.find("\n" + pad + "\n"), std::string::npos) << verslag;
    }
}

}  // namespace
}  // namespace qz

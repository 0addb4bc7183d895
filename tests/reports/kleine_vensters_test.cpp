// The built program's small windows on a screen of 1024x768: the category list and the line
// chart show their status panels and captions whole in every window layout and language.
// Built twice: on Qt's offscreen screen, and on a real X server of that size, where the
// desktop's fonts and frames decide what fits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/instellingen.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// The program on the screen of this test program: the X server it runs on (1024x768), or
// else an offscreen screen of 1024x768.
void op_het_scherm(test::RooktestProgramma& programma) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform && std::string(platform) == "xcb" && display)
        programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}};
    else
        programma.scherm(1024, 768);
}

// In English and in Dutch, in each window layout (the category list opened by the layout, or from its menu in
// the large transaction screen): the category list shows its status panels and its columns' captions whole as
// it opens, and again after a change to the other language; the line a click on a category shows is whole, or
// cut and whole in its tool tip.
TEST(SmallWindows, TheCategoryListShowsItsPanelsWholeInEveryLayoutAt1024x768) {
    for (const char* taal : {"English.lsf", "Nederlands.lsf"})
        for (const char* layout : {"1", "2", "3", "4"}) {
            SCOPED_TRACE(std::string(taal) + ", layout " + layout);
            test::TempMap map;
            test::RooktestProgramma programma(map.pad("home"));
            op_het_scherm(programma);
            programma.instellingen().Instelling[10] = taal;
            programma.instellingen().Instelling[Instelling_quickscreen] = layout;
            const std::string pad = programma.home() + "/Huishouden.qfn";
            {
                test::AppFixture f;
                for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
                    f.data.lst_filesettings.append(item);
                for (const char* naam : {"Boodschappen", "Huur", "Salaris", "Vakantie", "Verzekeringen"})
                    f.data.lst_catagorien.append(test::cat(naam, std::string("CAT-") + naam));
                f.data.Versleuteld = "0";
                ASSERT_TRUE(Save_bestand(f.app, pad));
            }
            const std::string ander = std::string(taal) == "English.lsf" ? "Nederlands.lsf" : "English.lsf";
            const test::RooktestUitkomst uit =
                programma.start({"categorie_panelen", "kies_categorie Huur", "categorie_panelen",
                                 "taal " + ander, "categorie_panelen"},
                                {pad});
            std::string verslag;
            for (const std::string& r : uit.regels) verslag += r + "\n";
            ASSERT_TRUE(uit.beeindigd) << verslag;
            EXPECT_EQ(uit.exit_code, 0);
            std::vector<std::string> panelen, kolommen;
            for (const std::string& r : uit.regels) {
                if (r.rfind("panel ", 0) == 0) panelen.push_back(r);
                if (r.rfind("columns", 0) == 0) kolommen.push_back(r);
            }
            ASSERT_EQ(panelen.size(), 9u) << verslag;
            for (std::size_t i = 0; i < panelen.size(); ++i) {
                const bool heel = panelen[i].find(" whole: ") != std::string::npos;
                if (i != 4)
                    EXPECT_TRUE(heel) << verslag;
                else
                    EXPECT_TRUE(heel || panelen[i].find(" cut, whole in its tip: ") != std::string::npos)
                        << verslag;
            }
            ASSERT_EQ(kolommen.size(), 3u) << verslag;
            for (const std::string& k : kolommen) EXPECT_EQ(k.find(" cut: "), std::string::npos) << verslag;
        }
}

// In English and in Dutch, in each window layout (the line chart opened by the layout, or
// from its menu where the layout leaves it closed): the line chart shows its status panels,
// the graph's kind and its title, whole as it opens, as a bar chart and with a category's
// graph, and again in the other language. A title with a long category name may be cut,
// and is then whole in the panel's tool tip.
TEST(SmallWindows, TheLineChartShowsItsPanelsWholeInEveryLayoutAt1024x768) {
    for (const char* taal : {"English.lsf", "Nederlands.lsf"})
        for (const char* layout : {"1", "2", "3", "4"}) {
            SCOPED_TRACE(std::string(taal) + ", layout " + layout);
            test::TempMap map;
            test::RooktestProgramma programma(map.pad("home"));
            op_het_scherm(programma);
            programma.instellingen().Instelling[10] = taal;
            programma.instellingen().Instelling[Instelling_quickscreen] = layout;
            programma.instellingen().Instelling[Instelling_line_realtime] = "1";
            const std::string pad = programma.home() + "/Huishouden.qfn";
            {
                test::AppFixture f;
                for (const char* item : {"NL00BANK0123456789", "1000.00", "950.00", "", "EUR", "Anna"})
                    f.data.lst_filesettings.append(item);
                for (const char* naam : {"Huur", "Huishoudelijke uitgaven", "Zorgverzekering"})
                    f.data.lst_catagorien.append(test::cat(naam, std::string("CAT-") + naam));
                f.data.lst_mutaties.append(test::mut("BNK-A", "1", "10.00", "2", "2", "2007"));
                f.data.Versleuteld = "0";
                ASSERT_TRUE(Save_bestand(f.app, pad));
            }
            const std::string ander = std::string(taal) == "English.lsf" ? "Nederlands.lsf" : "English.lsf";
            const test::RooktestUitkomst uit =
                programma.start({"lijngrafiek_panelen", "lijngrafiek_knop 7", "lijngrafiek_panelen",
                                 "lijngrafiek_categorie Huur", "lijngrafiek_panelen",
                                 "lijngrafiek_categorie Huishoudelijke uitgaven", "lijngrafiek_panelen",
                                 "taal " + ander, "lijngrafiek_panelen"},
                                {pad});
            std::string verslag;
            for (const std::string& r : uit.regels) verslag += r + "\n";
            ASSERT_TRUE(uit.beeindigd) << verslag;
            EXPECT_EQ(uit.exit_code, 0);
            std::vector<std::string> panelen;
            for (const std::string& r : uit.regels)
                if (r.rfind("panel ", 0) == 0) panelen.push_back(r);
            ASSERT_EQ(panelen.size(), 10u) << verslag;
            for (std::size_t i = 0; i < panelen.size(); ++i) {
                const bool lang = i == 7 || i == 9;
                const bool heel = panelen[i].find(" whole: ") != std::string::npos;
                if (lang)
                    EXPECT_TRUE(heel || panelen[i].find(" cut, whole in its tip: ") != std::string::npos)
                        << verslag;
                else
                    EXPECT_TRUE(heel) << verslag;
            }
            // The titles name the kind of graph, the category and the year.
            for (std::size_t i = 1; i < panelen.size(); i += 2)
                EXPECT_NE(panelen[i].find(" 2007"), std::string::npos) << verslag;
            EXPECT_NE(panelen[2].find(std::string(taal) == "English.lsf" ? "Bar Chart" : "Staafdiagram"),
                      std::string::npos)
                << verslag;
            EXPECT_NE(panelen[5].find(" Huur "), std::string::npos) << verslag;
            EXPECT_NE(panelen[7].find(" Huishoudelijke uitgaven "), std::string::npos) << verslag;
            EXPECT_NE(panelen[9].find(" Huishoudelijke uitgaven "), std::string::npos) << verslag;
        }
}

// In English and in Dutch: the notes window shows its status panels whole as it opens and
// once a typed note is saved.
TEST(SmallWindows, TheNotesWindowShowsItsPanelsWholeAt1024x768) {
    for (const char* taal : {"English.lsf", "Nederlands.lsf"}) {
        SCOPED_TRACE(taal);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        op_het_scherm(programma);
        programma.instellingen().Instelling[10] = taal;
        const std::string pad = programma.home() + "/Huishouden.qfn";
        {
            test::AppFixture f;
            for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
                f.data.lst_filesettings.append(item);
            f.data.Versleuteld = "0";
            ASSERT_TRUE(Save_bestand(f.app, pad));
            f.data.Notities_tekst = std::string("1Call the bank\xBD") + "2Pay the rent\xBD";
            ASSERT_TRUE(Save_notitie(f.app, programma.instellingen().Notities_map + "MyNotes.dat"));
        }
        const test::RooktestUitkomst uit = programma.start(
            {"venster_lijst mnu_notities|panelen;typ Ask about the loan for the new kitchen{Return};panelen"},
            {pad});
        std::string verslag;
        for (const std::string& r : uit.regels) verslag += r + "\n";
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);
        std::vector<std::string> panelen;
        for (const std::string& r : uit.regels)
            if (r.rfind("panel ", 0) == 0) panelen.push_back(r);
        ASSERT_EQ(panelen.size(), 4u) << verslag;
        for (const std::string& p : panelen) EXPECT_NE(p.find(" whole: "), std::string::npos) << verslag;
        EXPECT_NE(panelen[3].find("3 "), std::string::npos) << verslag;
    }
}

}  // namespace
}  // namespace qz

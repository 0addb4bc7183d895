// The built program's small windows on a screen of 1024x768: the category list, the line
// chart and the notes window show their status panels and captions whole in every window
// layout and language.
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

std::string andere_taal(const std::string& taal) {
    return taal == "English.lsf" ? "Nederlands.lsf" : "English.lsf";
}

// What a run of the program reported: the whole report, and its lines on the status
// panels ("panel ...") and on the columns' captions ("columns ...").
struct Verslag {
    bool beeindigd = false;
    int exit_code = -1;
    std::string tekst;
    std::vector<std::string> panelen, kolommen;
};

// The program on this test's screen in language taal and window layout (empty: the
// default), with a data file of the categories named, one transaction of 2007 where
// mutatie, and notes where given, through the steps.
Verslag draai(const std::string& taal, const std::string& layout, const std::vector<std::string>& categorieen,
              bool mutatie, const std::string& notities, const std::vector<std::string>& stappen) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    op_het_scherm(programma);
    programma.instellingen().Instelling[10] = taal;
    if (!layout.empty()) programma.instellingen().Instelling[Instelling_quickscreen] = layout;
    programma.instellingen().Instelling[Instelling_line_realtime] = "1";
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "1000.00", "950.00", "", "\x80", "Anna"})
            f.data.lst_filesettings.append(item);
        for (const std::string& naam : categorieen)
            f.data.lst_catagorien.append(test::cat(naam, "CAT-" + naam));
        if (mutatie) f.data.lst_mutaties.append(test::mut("BNK-A", "1", "10.00", "2", "2", "2007"));
        f.data.Versleuteld = "0";
        EXPECT_TRUE(Save_bestand(f.app, pad));
        if (!notities.empty()) {
            f.data.Notities_tekst = notities;
            EXPECT_TRUE(Save_notitie(f.app, programma.instellingen().Notities_map + "MyNotes.dat"));
        }
    }
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    Verslag v;
    v.beeindigd = uit.beeindigd;
    v.exit_code = uit.exit_code;
    for (const std::string& r : uit.regels) {
        v.tekst += r + "\n";
        if (r.rfind("panel ", 0) == 0) v.panelen.push_back(r);
        if (r.rfind("columns", 0) == 0) v.kolommen.push_back(r);
    }
    return v;
}

bool heel(const std::string& paneel) {
    return paneel.find(" whole: ") != std::string::npos;
}
bool heel_of_in_tip(const std::string& paneel) {
    return heel(paneel) || paneel.find(" cut, whole in its tip: ") != std::string::npos;
}

// In English and in Dutch, in each window layout (the category list opened by the layout,
// or from its menu in the large transaction screen): the category list shows its status
// panels and its columns' captions whole as it opens, and again after a change to the
// other language; the line a click on a category shows is whole, or cut and whole in its
// tool tip.
TEST(SmallWindows, TheCategoryListShowsItsPanelsWholeInEveryLayoutAt1024x768) {
    for (const std::string taal : {"English.lsf", "Nederlands.lsf"})
        for (const std::string layout : {"1", "2", "3", "4"}) {
            SCOPED_TRACE(taal + ", layout " + layout);
            const Verslag v = draai(
                taal, layout, {"Boodschappen", "Huur", "Salaris", "Vakantie", "Verzekeringen"}, false, "",
                {"categorie_panelen", "kies_categorie Huur", "categorie_panelen", "taal " + andere_taal(taal),
                 "categorie_panelen"});
            ASSERT_TRUE(v.beeindigd) << v.tekst;
            EXPECT_EQ(v.exit_code, 0);
            ASSERT_EQ(v.panelen.size(), 9u) << v.tekst;
            for (std::size_t i = 0; i < v.panelen.size(); ++i)
                EXPECT_TRUE(i == 4 ? heel_of_in_tip(v.panelen[i]) : heel(v.panelen[i])) << v.tekst;
            ASSERT_EQ(v.kolommen.size(), 3u) << v.tekst;
            for (const std::string& k : v.kolommen) EXPECT_EQ(k.find(" cut: "), std::string::npos) << v.tekst;
        }
}

// In English and in Dutch, in each window layout (the line chart opened by the layout, or
// from its menu where the layout leaves it closed): the line chart shows its status panels,
// the graph's kind and its title, whole as it opens, as a bar chart and with a category's
// graph, and again in the other language. A title with a long category name may be cut,
// and is then whole in the panel's tool tip.
TEST(SmallWindows, TheLineChartShowsItsPanelsWholeInEveryLayoutAt1024x768) {
    for (const std::string taal : {"English.lsf", "Nederlands.lsf"})
        for (const std::string layout : {"1", "2", "3", "4"}) {
            SCOPED_TRACE(taal + ", layout " + layout);
            const Verslag v =
                draai(taal, layout, {"Huur", "Huishoudelijke uitgaven", "Zorgverzekering"}, true, "",
                      {"lijngrafiek_panelen", "lijngrafiek_knop 7", "lijngrafiek_panelen",
                       "lijngrafiek_categorie Huur", "lijngrafiek_panelen",
                       "lijngrafiek_categorie Huishoudelijke uitgaven", "lijngrafiek_panelen",
                       "taal " + andere_taal(taal), "lijngrafiek_panelen"});
            ASSERT_TRUE(v.beeindigd) << v.tekst;
            EXPECT_EQ(v.exit_code, 0);
            const std::vector<std::string>& p = v.panelen;
            ASSERT_EQ(p.size(), 10u) << v.tekst;
            for (std::size_t i = 0; i < p.size(); ++i)
                EXPECT_TRUE(i == 7 || i == 9 ? heel_of_in_tip(p[i]) : heel(p[i])) << v.tekst;
            // The titles name the kind of graph, the category and the year.
            for (std::size_t i = 1; i < p.size(); i += 2)
                EXPECT_NE(p[i].find(" 2007"), std::string::npos) << v.tekst;
            EXPECT_NE(p[2].find(taal == "English.lsf" ? "Bar Chart" : "Staafdiagram"), std::string::npos)
                << v.tekst;
            EXPECT_NE(p[5].find(" Huur "), std::string::npos) << v.tekst;
            EXPECT_NE(p[7].find(" Huishoudelijke uitgaven "), std::string::npos) << v.tekst;
            EXPECT_NE(p[9].find(" Huishoudelijke uitgaven "), std::string::npos) << v.tekst;
        }
}

// In English and in Dutch: the notes window shows its status panels whole as it opens and
// once a typed note is saved.
TEST(SmallWindows, TheNotesWindowShowsItsPanelsWholeAt1024x768) {
    for (const std::string taal : {"English.lsf", "Nederlands.lsf"}) {
        SCOPED_TRACE(taal);
        const Verslag v = draai(taal, "", {}, false, std::string("1Call the bank\xBD") + "2Pay the rent\xBD",
                                {"venster_lijst mnu_notities|panelen;typ Ask about the loan for the new "
                                 "kitchen{Return};panelen"});
        ASSERT_TRUE(v.beeindigd) << v.tekst;
        EXPECT_EQ(v.exit_code, 0);
        ASSERT_EQ(v.panelen.size(), 4u) << v.tekst;
        for (const std::string& p : v.panelen) EXPECT_TRUE(heel(p)) << v.tekst;
        EXPECT_NE(v.panelen[3].find("3 "), std::string::npos) << v.tekst;
    }
}

}  // namespace
}  // namespace qz

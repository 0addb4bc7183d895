// The built program in English and in Dutch: the pie's boxes after a drawn pie and a change to a year
// without data, and the line chart's category box after a category and then the balance, read as the
// same windows read when they are closed and opened again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// A categorised expense in April 2006 and an uncategorised one in November 2005.
std::string schrijf_twee_jaren(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    f.data.lst_catagorien.append(
        "Boodschappen\xBD"
        "eten\xBD"
        "0\xBD"
        "CAT-1\xBD"
        "3\xBD"
        "100\xBD"
        "brood\xBD"
        "0\xBD");
    for (const auto& r : {test::mut("STD-A", "0", "7.00", "9", "4", "2006", "markt", "kaas", "CAT-1"),
                          test::mut("STD-B", "0", "3.00", "5", "11", "2005", "winkel", "brood")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

// The lines of the report that begin with what.
std::vector<std::string> regels_met(const test::RooktestUitkomst& uit, const std::string& begin) {
    std::vector<std::string> r;
    for (const std::string& regel : uit.regels)
        if (regel.rfind(begin, 0) == 0) r.push_back(regel);
    return r;
}

TEST(RooktestGrafiekBoxen, TheChartsBoxesReadAsAFreshOpeningReadsThem) {
    const struct {
        const char* taalbestand;
        const char* getekend;  // the pie's category box over a drawn pie
        const char* geen_gegevens;
        const char* lijn;
    } kTalen[] = {
        {"English.lsf", "month April|category Category",
         "month November|category Select Category|No data found.", "category Select category (off)"},
        {"Nederlands.lsf", "month april|category Categorie",
         "month november|category Selecteer categorie|Geen gegevens gevonden.",
         "category Selecteer categorie (off)"},
    };
    for (const auto& t : kTalen) {
        SCOPED_TRACE(t.taalbestand);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.instellingen().Instelling[10] = t.taalbestand;
        programma.instellingen().Instelling[19] = "0";  // expenses
        programma.instellingen().Instelling[20] = "1";  // the pie refreshes itself
        programma.instellingen().Instelling[22] = "1";
        const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");
        const test::RooktestUitkomst uit = programma.start(
            {"lijst", "taartgrafiek", "taartgrafiek_boxen", "laatste_jaar", "taartgrafiek_boxen",
             "menu mnu_grafiek_pie", "taartgrafiek", "taartgrafiek_boxen", "lijngrafiek",
             "lijngrafiek_categorie Boodschappen", "lijngrafiek_knop 5", "lijngrafiek_box",
             "menu mnu_grafiek_lijn", "lijngrafiek", "lijngrafiek_knop 5", "lijngrafiek_box"},
            {pad});
        std::string verslag = uit.tekst();
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);
        EXPECT_EQ(regels_met(uit, "month "),
                  (std::vector<std::string>{t.getekend, t.geen_gegevens, t.geen_gegevens}))
            << verslag;
        EXPECT_EQ(regels_met(uit, "category "), (std::vector<std::string>{t.lijn, t.lijn})) << verslag;
        ASSERT_FALSE(uit.regels.empty());
        EXPECT_EQ(uit.regels.back(), "end");
    }
}

}  // namespace
}  // namespace qz

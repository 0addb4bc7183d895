// The built program on a real X server, as a user sees it: the transaction list keeps its
// place on screen through a save of the file settings, with the highlight on the last row
// shown whole and with the list at its end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// A data file with a year of bank transactions, more than the list shows at once.
std::string schrijf_jaar(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "1000.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    for (int i = 0; i < 120; ++i)
        f.data.lst_mutaties.append(test::mut(
            "BNK-" + std::to_string(1000 + i), std::to_string(i % 2), std::to_string(1 + i) + ".25",
            std::to_string(28 - i % 28), std::to_string(12 - i / 11), "2007", "party " + std::to_string(i)));
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(RooktestScherm, AFileSettingsSaveLeavesTheListWhereItStands) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
    const std::string pad = schrijf_jaar(programma.home() + "/Huishouden.qfn");
    const std::string opslaan = "toetsen mnu_instellingen_bestand|{Return}";
    for (const char* stand : {"kies_laatste_hele", "naar_einde"}) {
        SCOPED_TRACE(stand);
        const test::RooktestUitkomst uit = programma.start(
            {"schermvullend", stand, "scherm", opslaan, "scherm", "menu mnu_save_file"}, {pad});
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag;
        for (const std::string& r : uit.regels) verslag += r + "\n";
        SCOPED_TRACE(verslag);
        ASSERT_EQ(uit.regels.size(), 7u);
        EXPECT_EQ(uit.regels[0], "schermvullend 1366x768");
        EXPECT_EQ(uit.regels[3].find("toetsen mnu_instellingen_bestand [File settings]"), 0u)
            << uit.regels[3];
        EXPECT_EQ(uit.regels[3].find("cancelled"), std::string::npos) << uit.regels[3];
        // The first row in view and the highlighted row where they stood, to the pixel.
        EXPECT_EQ(uit.regels[4], uit.regels[2]);
        EXPECT_EQ(uit.regels[6], "end");
    }
}

}  // namespace
}  // namespace qz

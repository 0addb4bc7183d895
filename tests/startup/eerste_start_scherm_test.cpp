// The built program's first start on a real X server, as a new user sees it: while the
// first-run message, the settings dialog and the start wizard stand before it, the main
// window shows its menus and captions in the desktop's language and no command enabled
// that needs an open file, as it does once start-up is done.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "language/taalteksten.h"
#include "language/vul_taal.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

struct Bureaublad {
    const char* locale;
    void (*vul)(Taalteksten&);
};

TEST(EersteStartScherm, TheMainWindowBehindTheSettingsDialogShowsItsMenusAndNoFileCommands) {
    for (const Bureaublad b :
         {Bureaublad{"C.UTF-8", Vul_taal_Engels}, Bureaublad{"nl_NL.UTF-8", Vul_taal_Nederlands}}) {
        SCOPED_TRACE(b.locale);
        Taalteksten taal;
        b.vul(taal);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.eerste_start = true;
        programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"},
                              {"DISPLAY", std::getenv("DISPLAY")},
                              {"LC_ALL", b.locale},
                              {"LANG", b.locale},
                              {"LANGUAGE", ""}};
        const test::RooktestUitkomst uit = programma.start({"gezicht"}, {}, 240000);
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag = uit.tekst();
        SCOPED_TRACE(verslag);
        ASSERT_EQ(uit.regels.size(), 3u);
        const std::string& start = uit.regels[0];
        ASSERT_EQ(uit.regels[1].rfind("gezicht ", 0), 0u);
        const std::string na_de_start = uit.regels[1].substr(8);

        // The first-run message in the desktop's language, then the settings dialog with the
        // main window behind it as it stands once start-up is done: its menus in that
        // language, the file commands disabled.
        EXPECT_EQ(start.rfind("start [", 0), 0u);
        EXPECT_LT(start.find(": " + taal.Tekst(20, 2)), start.find(" over "));
        const std::string instellingen = taal.Tekst(2, 0) + " over " + na_de_start;
        EXPECT_NE(start.find(instellingen), std::string::npos);
        EXPECT_EQ(na_de_start.rfind("menus | " + taal.Tekst(1, 0) + " | ", 0), 0u);
        // New and Open enabled, Save and Overview not.
        EXPECT_NE(na_de_start.find("; toolbar | " + taal.Tekst(1, 133) + "* | " + taal.Tekst(1, 134) +
                                   "* | " + taal.Tekst(1, 135) + " | " + taal.Tekst(1, 136) + " | "),
                  std::string::npos);
        EXPECT_EQ(uit.regels[2], "end");
    }
}

}  // namespace
}  // namespace qz

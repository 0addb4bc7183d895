// The built program on a real X server, as a user sees it: the transaction list keeps its
// place on screen through a save of the file settings and through an import, with the
// highlight on the last row shown whole and with the list at its end; and the transaction
// editor's buttons take a quick click while the date box's calendar is open; and a close
// from the window manager while a window's question before it closes is open leaves the
// window, the program and what they hold to the answer.

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/mutaties.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"
#include "support/vensterbeheerder_x.h"
#include "support/wachten.h"

namespace qz {
namespace {

// A data file with a year of bank transactions, more than the list shows at once, newest
// first as the program keeps them.
std::string schrijf_jaar(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "1000.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    for (int i = 0; i < 120; ++i)
        f.data.lst_mutaties.append(test::mut(
            "BNK-" + std::to_string(1000 + i), std::to_string(i % 2), std::to_string(1 + i) + ".25",
            std::to_string(28 - i % 28), std::to_string(12 - i / 11), "2007", "party " + std::to_string(i)));
    Sorteer_mutaties(f.app, platform::no_progress());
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
        std::string verslag = uit.tekst();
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

// A bank file of the import's default filter with five lines of January 2007, older than
// every transaction of the file: they come after the list's last row.
std::string bank_januari() {
    std::string t =
        "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n";
    for (int k = 10; k <= 14; ++k)
        t += "123456789\tEUR\t100,00\t90,00\t200701" + std::to_string(k) + "\t200701" + std::to_string(k) +
             "\t-" + std::to_string(k) + ",25\tBEA   NR:" + std::to_string(k) + "  bread shop\r\n";
    return t;
}

// The rows in view stay where they stood, to the pixel; the new rows come below them.
TEST(RooktestScherm, AnImportOfOlderLinesLeavesTheRowsInViewWhereTheyStand) {
    for (const char* stand : {"kies_laatste_hele", "naar_einde"}) {
        SCOPED_TRACE(stand);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
        programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
        const std::string bank = programma.home() + "/Documents/export.tab";
        test::schrijf_bytes(bank, bank_januari());
        const std::string pad = schrijf_jaar(programma.home() + "/Huishouden.qfn");
        const test::RooktestUitkomst uit = programma.start(
            {"schermvullend", stand, "scherm", "importeer " + bank, "scherm", "menu mnu_save_file"}, {pad});
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag;
        std::vector<std::string> schermen;
        bool geteld = false;
        for (const std::string& r : uit.regels) {
            verslag += r + "\n";
            if (r.rfind("scherm ", 0) == 0) schermen.push_back(r);
            if (r == "transactions:125") geteld = true;
        }
        SCOPED_TRACE(verslag);
        EXPECT_TRUE(geteld);
        ASSERT_EQ(schermen.size(), 2u);
        // The first row in view and the highlighted row where they stood, to the pixel, and
        // the list no longer at its end.
        const auto stand_van = [](const std::string& r) { return r.substr(0, r.rfind('|')); };
        const auto einde_van = [](const std::string& r) { return r.substr(r.rfind('|') + 1); };
        EXPECT_EQ(stand_van(schermen[1]), stand_van(schermen[0]));
        EXPECT_EQ(einde_van(schermen[1]), "not end");
        if (std::string(stand) == "naar_einde") EXPECT_EQ(einde_van(schermen[0]), "end");
    }
}

// A data file of one account and no transactions.
std::string schrijf_leeg(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "1000.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

// A new expense of 12,50 in the editor, the date box's calendar opened with F4 and then, with
// the calendar on the screen, a quick click on Cancel or Save through the X server, its press
// and release queued together: the click closes the calendar and does what the button does,
// the editor closes and the expense is stored by Save alone. The program is told to go on once
// the editor has left the screen (or a minute has passed). (The file is saved at the end, so
// that the program closes without asking.)
TEST(RooktestScherm, TheEditorsButtonsTakeAClickWhileTheCalendarIsOpen) {
    struct Geval {
        const char* knop;
        const char* records;
    };
    for (const Geval& g : {Geval{"Cancel", "records 0 0"}, Geval{"Save", "records 1 0"}}) {
        SCOPED_TRACE(g.knop);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
        const std::string pad = schrijf_leeg(programma.home() + "/Huishouden.qfn");
        const std::string open = programma.home() + "/editor-open";
        const std::string verder = programma.home() + "/verder";
        ASSERT_TRUE(programma.begin({"toetsen_open mnu_mutatie_uitgave|12,50{Tab}{F4}|" + open + "|" + verder,
                                     "records", "menu mnu_save_file"},
                                    {pad}));
        EXPECT_TRUE(test::wacht_op_bestand(open));
        std::vector<std::string> scherm;
        {
            std::ifstream in(open);
            for (std::string r; std::getline(in, r);) scherm.push_back(r);
        }
        std::string gezien;
        for (const std::string& r : scherm) gezien += r + "\n";
        SCOPED_TRACE(gezien);
        EXPECT_NE(std::find(scherm.begin(), scherm.end(), "popup"), scherm.end());
        int x = -1, y = -1;
        std::uint64_t editor = 0;
        for (const std::string& r : scherm) {
            std::istringstream in(r);
            std::string soort, opschrift;
            int rx = 0, ry = 0;
            if (!(in >> soort)) continue;
            if (soort == "window") {
                in >> editor;
            } else if (soort == "button" && in >> rx >> ry && std::getline(in >> std::ws, opschrift) &&
                       opschrift == g.knop) {
                x = rx;
                y = ry;
            }
        }
        EXPECT_NE(editor, 0u);
        EXPECT_GE(x, 0);
        if (x >= 0) {
            EXPECT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(x), QString::number(y),
                                                    "mousedown", "1", "mouseup", "1"}),
                      0);
        }
        // The click has been handled once the editor has left the screen.
        test::wacht_tot([editor] { return !test::op_scherm(editor); });
        test::schrijf_bytes(verder, "");
        const test::RooktestUitkomst uit = programma.einde();
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag = uit.tekst();
        SCOPED_TRACE(verslag);
        ASSERT_GE(uit.regels.size(), 3u);
        EXPECT_EQ(uit.regels[0].rfind("toetsen_open mnu_mutatie_uitgave [", 0), 0u);
        EXPECT_NE(uit.regels[0].find("] closed: "), std::string::npos);
        EXPECT_EQ(uit.regels[1].rfind(std::string(g.records) + " ", 0), 0u);
        EXPECT_EQ(uit.regels.back(), "end");
    }
}

// Waits (at most a minute) for the file that the program makes at pad and gives the X
// window of the line "window ID TITLE" whose title begins with titel (0 for none).
std::uint64_t venster_uit(const std::string& pad, const std::string& titel) {
    test::wacht_op_bestand(pad);
    std::ifstream in(pad);
    for (std::string r; std::getline(in, r);) {
        std::istringstream regel(r);
        std::string soort, naam;
        std::uint64_t id = 0;
        if (regel >> soort >> id && std::getline(regel >> std::ws, naam) && soort == "window" &&
            naam.rfind(titel, 0) == 0)
            return id;
    }
    return 0;
}

// File > Close with an unsaved expense, and the window manager's close of the main window
// (its close box, Alt+F4) while the exit question is open: the program stays until the
// question is answered; after No the expense is still there to be saved, after Yes the
// program ends without writing.
TEST(RooktestScherm, TheMainWindowsCloseWaitsForItsExitQuestion) {
    for (const char* antwoord : {"No", "Yes"}) {
        SCOPED_TRACE(antwoord);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
        const std::string pad = schrijf_leeg(programma.home() + "/Huishouden.qfn");
        const std::string voor = test::lees_bytes(pad);
        const std::string meld = programma.home() + "/vraag-open";
        // After No the user saves, and the run ends without a question.
        std::vector<std::string> stappen = {"uitgave 3,00|Kiosk|kept in the file",
                                            "vraag_sluiten mnu_exit||" + meld + "|" + antwoord};
        if (std::string(antwoord) == "No") stappen.push_back("menu mnu_save_file");
        ASSERT_TRUE(programma.begin(stappen, {pad}));
        const std::uint64_t hoofdvenster = venster_uit(meld, "Quillory");
        EXPECT_NE(hoofdvenster, 0u);
        EXPECT_TRUE(test::sluit_als_vensterbeheerder(hoofdvenster));
        const test::RooktestUitkomst uit = programma.einde();
        ASSERT_TRUE(uit.beeindigd);
        EXPECT_EQ(uit.exit_code, 0);
        std::string verslag = uit.tekst();
        SCOPED_TRACE(verslag);
        ASSERT_GE(uit.regels.size(), 2u);
        EXPECT_EQ(uit.regels[1].rfind("vraag_sluiten mnu_exit [Exit Quillory ZODERUV?: ", 0), 0u);
        if (std::string(antwoord) == "No") {
            EXPECT_TRUE(uit.regels[1].ends_with(" changed"));
            ASSERT_EQ(uit.regels.size(), 4u);
            EXPECT_EQ(uit.regels[3], "end");
            EXPECT_NE(test::lees_bytes(pad).find("kept in the file"), std::string::npos);
        } else {
            EXPECT_EQ(test::lees_bytes(pad), voor);
        }
    }
}

// A note typed in the notes window and Escape: the window manager's close of the notes
// window while its question is open leaves the window and the note; after Cancel both are
// there, and the Notes command opens the window again.
TEST(RooktestScherm, TheNotesWindowsCloseWaitsForItsQuestion) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
    const std::string pad = schrijf_leeg(programma.home() + "/Huishouden.qfn");
    const std::string meld = programma.home() + "/vraag-open";
    ASSERT_TRUE(programma.begin(
        {"vraag_sluiten mnu_notities|Buy stamps{Escape}|" + meld + "|Cancel", "klik mnu_notities"}, {pad}));
    const std::uint64_t notities = venster_uit(meld, "Notes");
    EXPECT_NE(notities, 0u);
    EXPECT_TRUE(test::sluit_als_vensterbeheerder(notities));
    const test::RooktestUitkomst uit = programma.einde();
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    std::string verslag = uit.tekst();
    SCOPED_TRACE(verslag);
    ASSERT_EQ(uit.regels.size(), 3u);
    EXPECT_EQ(
        uit.regels[0].rfind("vraag_sluiten mnu_notities [Notes: A note you wrote has not been saved", 0), 0u);
    EXPECT_NE(uit.regels[0].find("] Cancel: open: Buy stamps "), std::string::npos);
    EXPECT_EQ(uit.regels[1].rfind("klik mnu_notities [Notes] ", 0), 0u);
    EXPECT_EQ(uit.regels[2], "end");
}

// The wheel on a real X server: the transaction and category lists and the notes list
// scroll the rows of two notches (one more or fewer) for the same turn in the small steps
// of a high-resolution wheel and in a touchpad's pixels, each time with the first row in
// view whole, and come back to the first row.
TEST(RooktestScherm, EveryListScrollsTheRowsOfWholeNotchesWithEveryWheel) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.omgeving = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::getenv("DISPLAY")}};
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        for (int i = 0; i < 60; ++i) {
            const std::string n = std::to_string(i);
            f.data.lst_catagorien.append(test::cat("Category " + n, "CAT-" + n));
            f.data.lst_mutaties.append(test::mut("STD-" + n, "0", "1.00", std::to_string(1 + i % 28),
                                                 std::to_string(1 + i % 12), "2007", "Shop", "Item " + n));
            f.data.Notities_tekst += "1note " + n + "\xBD";
        }
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
        ASSERT_TRUE(Save_notitie(f.app, programma.instellingen().Notities_map + "MyNotes.dat"));
    }
    // Steps of 15 and of 8 units, and of one pixel with the height of a row learnt first.
    const test::RooktestUitkomst eerst = programma.start({"wiel Transaction view|-120 0 1"}, {pad});
    ASSERT_TRUE(eerst.beeindigd);
    int h = 0;
    for (const std::string& r : eerst.regels)
        if (const std::size_t at = r.find("rows of "); at != std::string::npos)
            h = std::atoi(r.c_str() + at + 8);
    ASSERT_GT(h, 0);
    const std::string draaien[] = {"-15 0 16",
                                   "15 0 16",
                                   "-8 0 30",
                                   "8 0 30",
                                   "-2 -1 " + std::to_string(6 * h),
                                   "2 1 " + std::to_string(6 * h)};
    std::vector<std::string> stappen;
    std::string notities = "venster_lijst mnu_notities|";
    for (const std::string& d : draaien) {
        for (const char* lijst : {"Transaction view", "Categories"})
            stappen.push_back(std::string("wiel ") + lijst + "|" + d);
        notities += "wiel " + d + (&d == &draaien[5] ? "" : ";");
    }
    stappen.push_back(notities);
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    int gezien = 0;
    for (const std::string& r : uit.regels) {
        const std::size_t at = r.find("first row ");
        if (r.rfind("wiel", 0) != 0 || at == std::string::npos) continue;
        SCOPED_TRACE(r);
        ++gezien;
        const std::size_t streep = r.find('|');
        const bool naar_onder = r[streep < at ? streep + 1 : 5] == '-';
        EXPECT_NE(r.find(" whole, rows of "), std::string::npos);
        if (naar_onder)
            EXPECT_NEAR(std::atoi(r.c_str() + at + 10), 7, 1);
        else
            EXPECT_EQ(std::atoi(r.c_str() + at + 10), 1);
    }
    EXPECT_EQ(gezien, 18) << verslag;
}

}  // namespace
}  // namespace qz

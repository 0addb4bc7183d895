// The built program on the offscreen platform: it opens a data file with transactions
// of two years, shows the transaction list, changes the year as the user would and
// quits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "ledger/catagorien.h"
#include "ledger/trefwoorden.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"
#include "support/trefwoorden_eenvoudig.h"

namespace qz {
namespace {

// The part of a report line after the caption's last blank (the caption ends in the year).
std::string na_jaartitel(const std::string& regel) {
    const std::size_t spatie = regel.rfind(' ');
    return spatie == std::string::npos ? regel : regel.substr(spatie + 1);
}

// A data file with transactions of 2006 and 2007.
std::string schrijf_twee_jaren(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    for (const auto& r : {test::mut("BNK-A", "1", "10.00", "2", "2", "2007"),
                          test::mut("STD-B", "0", "5.00", "1", "1", "2007"),
                          test::mut("BNK-C", "0", "7.00", "9", "9", "2006"),
                          test::mut("BNK-D", "0", "8.00", "8", "8", "2006"),
                          test::mut("BNK-E", "1", "9.00", "7", "7", "2006")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(Rooktest, TheProgramShowsTheListAndChangesTheYear) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start({"bestand", "lijst", "laatste_jaar", "lijst"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 4u);
    EXPECT_EQ(uit.regels[0], pad);
    // Caption (ending in the year), rows, entries of the year box.
    EXPECT_EQ(na_jaartitel(uit.regels[1]), "2007|2|2");
    EXPECT_EQ(na_jaartitel(uit.regels[2]), "2006|3|2");
    EXPECT_EQ(uit.regels[3], "end");
}

// A user opens a file and then a damaged one from the recent files: the error box is said,
// and the list window shows nothing of the first file, which is no longer open.
TEST(Rooktest, ADamagedFileOpenedAfterAnotherLeavesNothingOfTheFirstOnScreen) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string goed = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");
    const std::string kapot = schrijf_twee_jaren(programma.home() + "/Kapot.qfn");
    std::filesystem::resize_file(kapot, std::filesystem::file_size(kapot) - 20);
    programma.instellingen().Instelling[Bookmark_1] = kapot;

    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "klik mnu_bookmark_2", "lijst", "bestand", "klik mnu_mutatie_uitgave"}, {goed});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 6u);
    EXPECT_EQ(na_jaartitel(uit.regels[0]), "2007|2|2");
    EXPECT_NE(uit.regels[1].find("Torvane CODE:#FF1-0"), std::string::npos) << uit.regels[1];
    EXPECT_NE(uit.regels[1].find("] windows: unchanged"), std::string::npos) << uit.regels[1];
    EXPECT_EQ(uit.regels[2], "no list");
    EXPECT_EQ(uit.regels[3], "");
    // The new-expense command opens nothing and stores nothing while no file is open.
    EXPECT_EQ(uit.regels[4], "klik mnu_mutatie_uitgave [] windows: unchanged");
    EXPECT_EQ(uit.regels[5], "end");
}

TEST(Rooktest, AnUnknownStepEndsTheRunAndSaysSo) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");
    const test::RooktestUitkomst uit = programma.start({"no_such_step", "lijst"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_EQ(uit.regels, (std::vector<std::string>{"unknown step no_such_step", "end"}));
}

// A user types a cash expense, splits it, makes a category with a keyword, categorises
// all, saves, and finds the same records when the file is opened again.
TEST(Rooktest, AnEnteredSplitAndCategorisedExpenseSurvivesSavingAndOpening) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[40] = "0";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst eerste =
        programma.start({"uitgave 12,50|Albert|Groceries", "splits 4|bread", "categorie Food|bread",
                         "categoriseer_alles", "menu mnu_save_file", "records"},
                        {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    ASSERT_EQ(eerste.regels.size(), 14u);
    EXPECT_EQ(eerste.regels[0], "uitgave 6");
    EXPECT_EQ(eerste.regels[1], "splits 1");
    EXPECT_EQ(eerste.regels[2], "categorie 1");
    EXPECT_EQ(eerste.regels[3], "categorised 1");  // the split part; its transaction is split
    EXPECT_EQ(eerste.regels[5], "records 6 1 1");
    EXPECT_EQ(eerste.regels[6], "12.50|Albert||");
    EXPECT_EQ(eerste.regels[12], "4.00||bread|Food");

    const test::RooktestUitkomst tweede = programma.start({"records"}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(std::vector<std::string>(tweede.regels.begin(), tweede.regels.end()),
              std::vector<std::string>(eerste.regels.begin() + 5, eerste.regels.end()));
}

// With the keyboard alone: a new income (the amount, Tab, the date, Tab, counter-party,
// Tab, description, Return), the file saved and opened again: the amount is there to
// the cent.
TEST(Rooktest, AnIncomeTypedWithTheKeyboardAloneIsStoredToTheCent) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[40] = "0";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst eerste = programma.start(
        {"lijst", "toetsen mnu_mutatie_inkomsten|1500,25{Tab}25-12-2026{Tab}Employer{Tab}Salary{Return}",
         "menu mnu_save_file", "records"},
        {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    ASSERT_GE(eerste.regels.size(), 4u);
    EXPECT_EQ(eerste.regels[1].rfind("toetsen mnu_mutatie_inkomsten [", 0), 0u) << eerste.regels[1];
    EXPECT_EQ(eerste.regels[1].find("cancelled"), std::string::npos) << eerste.regels[1];
    EXPECT_EQ(eerste.regels[3], "records 6 0 0");

    const test::RooktestUitkomst tweede = programma.start({"records"}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    ASSERT_EQ(tweede.regels.size(), 8u);
    EXPECT_EQ(tweede.regels[0], "records 6 0 0");
    // Newest first: the income of 25 December 2026 leads.
    EXPECT_EQ(tweede.regels[1], "1500.25|Employer||");
}

// "Łukasz" and "Taxi Łódź" typed into the editor of the built program, in English and in
// Dutch: the boxes refuse the characters the file cannot hold and say so in the program's
// language; the file holds what the boxes showed, and no "?" in their place. "Café" written
// as "Cafe" and a combining accent, typed and pasted, is stored as "Café"; a lone half of a
// surrogate pair pasted is refused and said.
TEST(Rooktest, ACharacterTheFileCannotHoldIsRefusedAsItIsTypedAndSaid) {
    const struct {
        const char* taalbestand;
        const char* gezegd;
    } kTalen[] = {
        {"English.lsf", "tip: This character cannot be stored in the file, so the box does not take it."},
        {"Nederlands.lsf",
         "tip: Dit teken kan niet in het bestand worden opgeslagen en wordt dus niet overgenomen."},
    };
    for (const auto& t : kTalen) {
        SCOPED_TRACE(t.taalbestand);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.instellingen().Instelling[10] = t.taalbestand;
        programma.instellingen().Instelling[40] = "0";
        const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

        const test::RooktestUitkomst uit = programma.start(
            {"lijst",
             "toetsen mnu_mutatie_inkomsten|12,50{Tab}{Tab}\xC5\x81ukasz{Tab}Taxi \xC5\x81\xC3\xB3"
             "d\xC5\xBA{Return}",
             "klembord Cafe\\u0301",
             "toetsen mnu_mutatie_inkomsten|7,25{Tab}{Tab}Cafe\xCC\x81{Tab}{Ctrl+V}{Return}",
             "klembord Zo\\uD800", "toetsen mnu_mutatie_inkomsten|3,10{Tab}{Tab}Bar{Tab}{Ctrl+V}{Return}",
             "menu mnu_save_file", "records"},
            {pad});
        std::string verslag = uit.tekst();
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);
        ASSERT_GE(uit.regels.size(), 11u) << verslag;
        EXPECT_NE(uit.regels[1].find(t.gezegd), std::string::npos) << verslag;
        EXPECT_EQ(uit.regels[1].find("cancelled"), std::string::npos) << verslag;
        // "Café" came in, as the one letter: nothing said.
        EXPECT_EQ(uit.regels[3].find("tip:"), std::string::npos) << verslag;
        EXPECT_EQ(uit.regels[3].find("cancelled"), std::string::npos) << verslag;
        EXPECT_NE(uit.regels[5].find(t.gezegd), std::string::npos) << verslag;
        EXPECT_EQ(uit.regels[5].find("cancelled"), std::string::npos) << verslag;
        EXPECT_EQ(uit.regels[7], "records 8 0 0");
        const std::vector<std::string> nieuw(uit.regels.begin() + 8, uit.regels.begin() + 11);
        for (const char* r : {"12.50|ukasz||", "7.25|Caf\xE9||", "3.10|Bar||"})
            EXPECT_NE(std::find(nieuw.begin(), nieuw.end(), r), nieuw.end()) << r << "\n" << verslag;

        std::ifstream in(pad, std::ios::binary);
        const std::string bestand((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(bestand.find("ukasz\xBD"
                               "Taxi \xF3"
                               "d\xBD"),
                  std::string::npos);
        EXPECT_NE(bestand.find("\xBD"
                               "Caf\xE9\xBD"
                               "Caf\xE9\xBD"),
                  std::string::npos);
        EXPECT_NE(bestand.find("\xBD"
                               "Bar\xBD\xBD"),
                  std::string::npos);
        EXPECT_EQ(bestand.find('?'), std::string::npos);
    }
}

// Dates by keyboard alone, in the built program: a date typed in full whose day and month
// move on by themselves before their separators, and today's date kept by tabbing past it.
// The file holds what was typed, each text in its own field.
TEST(Rooktest, DatesTypedWithTheKeyboardAloneReachTheFile) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[40] = "0";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "toetsen mnu_mutatie_inkomsten|12,50{Tab}05-03-2025{Tab}Bakker{Tab}Brood{Return}",
         "toetsen mnu_mutatie_uitgave|7,25{Tab}{Tab}Kiosk{Tab}Krant{Return}", "menu mnu_save_file"},
        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);

    test::AppFixture f;
    Open_bestand(f.app, pad);
    std::vector<std::vector<std::string>> nieuw;
    for (std::string_view r : f.data.lst_mutaties) {
        std::vector<std::string> v = split_fields(r);
        if (v[Veld_bedrag] == "12.50" || v[Veld_bedrag] == "7.25") nieuw.push_back(v);
    }
    ASSERT_EQ(nieuw.size(), 2u);
    for (const auto& v : nieuw) {
        if (v[Veld_bedrag] == "12.50") {
            EXPECT_EQ(v[Veld_dag] + "-" + v[Veld_maand] + "-" + v[Veld_jaar], "05-03-2025");
            EXPECT_EQ(v[Veld_vanaan], "Bakker");
        } else {
            EXPECT_EQ(v[Veld_vanaan], "Kiosk");
            EXPECT_EQ(v[Veld_omschrijving], "Krant");
        }
    }
}

// In the built program, a date typed over the whole date box (Ctrl+A) or from its start
// (Home) is the transaction's date: the list shows the new row on that date, in its year,
// and the file keeps it.
TEST(Rooktest, ADateTypedOverTheSelectedDateIsTheDateTheListShows) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[40] = "0";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start(
        {"toetsen mnu_mutatie_inkomsten|12,50{Tab}{Ctrl+A}25-03-2025{Tab}Bakker{Return}", "lijst", "selectie",
         "toetsen mnu_mutatie_uitgave|7,25{Tab}{Home}7-3-2025{Tab}Kiosk{Return}", "selectie", "cellen 1",
         "cellen 2", "menu mnu_save_file"},
        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 9u);
    // The year of the typed date is shown, with the new row in it, highlighted.
    EXPECT_EQ(na_jaartitel(uit.regels[1]), "2025|1|3");
    EXPECT_EQ(uit.regels[2].rfind("selectie STD-", 0), 0u);
    EXPECT_NE(uit.regels[2].find("|12.50 |"), std::string::npos);
    // Newest first: both rows on the dates typed.
    EXPECT_NE(uit.regels[5].find("25-3-2025"), std::string::npos) << uit.regels[5];
    EXPECT_NE(uit.regels[6].find("7-3-2025"), std::string::npos) << uit.regels[6];

    test::AppFixture f;
    Open_bestand(f.app, pad);
    std::map<std::string, std::string> datum;
    for (std::string_view r : f.data.lst_mutaties) {
        std::vector<std::string> v = split_fields(r);
        datum[v[Veld_bedrag]] = v[Veld_dag] + "-" + v[Veld_maand] + "-" + v[Veld_jaar];
    }
    EXPECT_EQ(datum["12.50"], "25-03-2025");
    EXPECT_EQ(datum["7.25"], "07-03-2025");
}

// In the built program, a transaction's date changed in the calendar by keys alone (Tab to
// the date, Alt+Down, a day on, a month on, Return to pick, Return to save) is the date the
// file keeps; a calendar left with Escape changes nothing and gives the keys back to the editor.
TEST(Rooktest, ADatePickedInTheCalendarByKeysIsStored) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[40] = "0";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "kies STD-B",
         "toetsen mnu_mutatie_bewerken|{Tab}{Alt+Down}{Right}{PageDown}{Return}{Return}", "kies BNK-A",
         "kies STD-B", "toetsen mnu_mutatie_bewerken|{Tab}{F4}{Right}{Escape}{Backtab}9,00{Return}",
         "menu mnu_save_file"},
        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_GE(uit.regels.size(), 6u);
    for (const std::size_t i : {std::size_t{2}, std::size_t{5}}) {
        EXPECT_EQ(uit.regels[i].rfind("toetsen mnu_mutatie_bewerken [", 0), 0u) << uit.regels[i];
        EXPECT_EQ(uit.regels[i].find("cancelled"), std::string::npos) << uit.regels[i];
    }

    test::AppFixture f;
    Open_bestand(f.app, pad);
    for (std::string_view r : f.data.lst_mutaties) {
        const std::vector<std::string> v = split_fields(r);
        if (v[Veld_MuID] != "STD-B") continue;
        EXPECT_EQ(v[Veld_dag] + "-" + v[Veld_maand] + "-" + v[Veld_jaar], "02-02-2007");
        EXPECT_EQ(v[Veld_bedrag], "9.00");
        return;
    }
    ADD_FAILURE() << "STD-B is gone";
}

// A user picks a transaction in the list, changes its description in the editor and
// saves it: its row shows the new text and stays selected, the data file is written by
// the save command only.
TEST(Rooktest, AnEditedDescriptionShowsInItsRowAndReachesTheFileBySavingOnly) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit =
        programma.start({"lijst", "kies BNK-A", "bewerk Rent paid", "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 5u);
    EXPECT_EQ(uit.regels[1], "kies BNK-A");
    EXPECT_EQ(uit.regels[2], "bewerk|Rent paid (selected)|file as it was");
    std::ifstream in(pad, std::ios::binary);
    const std::string bestand{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(bestand.find("Rent paid"), std::string::npos);
}

// With the mouse and the keyboard as the desktop sends them: a row ctrl-clicked into the
// selection and out again is not the one Edit opens; after the Delete key nothing is
// highlighted and Edit opens nothing.
TEST(Rooktest, EditOpensOnlyWhatIsHighlighted) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "rij 1", "ctrl_klik 2", "ctrl_klik 2", "selectie", "bewerk Chosen", "cellen 1", "cellen 2",
         "rij 2", "delete_toets", "selectie", "bewerk Nobody", "cellen 1", "menu mnu_save_file"},
        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 15u) << verslag;
    EXPECT_EQ(uit.regels[1], "rij 1 BNK-A");
    EXPECT_EQ(uit.regels[2], "ctrl_klik 2 highlighted");
    EXPECT_EQ(uit.regels[3], "ctrl_klik 2 not highlighted");
    EXPECT_EQ(uit.regels[4].rfind("selectie BNK-A|", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[5], "bewerk|Chosen (selected)|file as it was");
    EXPECT_NE(uit.regels[6].find("|Chosen|"), std::string::npos) << verslag;
    EXPECT_EQ(uit.regels[7].find("Chosen"), std::string::npos) << verslag;
    EXPECT_EQ(uit.regels[8], "rij 2 STD-B");
    EXPECT_EQ(uit.regels[9], "delete_toets 0|1");
    EXPECT_EQ(uit.regels[10].rfind("selectie|0", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[11], "bewerk|file as it was");
    EXPECT_EQ(uit.regels[12].find("Nobody"), std::string::npos) << verslag;
}

// A middle click highlights the row under the pointer as a left click does, and Edit
// acts on it; below the rows it takes every highlight off, and Edit opens nothing.
TEST(Rooktest, EditFollowsAMiddleClick) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "rij 1", "midden_klik 2", "selectie", "bewerk Middle", "cellen 1", "cellen 2",
         "midden_klik onder", "selectie", "bewerk Nobody", "cellen 1", "cellen 2", "menu mnu_save_file"},
        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 14u) << verslag;
    EXPECT_EQ(uit.regels[1], "rij 1 BNK-A");
    EXPECT_EQ(uit.regels[2], "midden_klik 2 2");
    EXPECT_EQ(uit.regels[3].rfind("selectie STD-B|", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[4], "bewerk|Middle (selected)|file as it was");
    EXPECT_EQ(uit.regels[5].find("Middle"), std::string::npos) << verslag;
    EXPECT_NE(uit.regels[6].find("|Middle|"), std::string::npos) << verslag;
    EXPECT_EQ(uit.regels[7], "midden_klik onder");
    EXPECT_EQ(uit.regels[8].rfind("selectie|0", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[9], "bewerk|file as it was");
    EXPECT_EQ(uit.regels[10].find("Nobody"), std::string::npos) << verslag;
    EXPECT_EQ(uit.regels[11].find("Nobody"), std::string::npos) << verslag;
}

TEST(Rooktest, AddsDateChangesAndDeletesShowWhatTheRefreshButtonShows) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    // The first expense brings this year into the year box (the list is built again);
    // the next ones come into the open list. One moves to 2007, one row goes. After
    // each, the list is set beside itself refreshed.
    const test::RooktestUitkomst uit =
        programma.start({"uitgave 4,50|Bakery|bread", "uitgave 6,00|Market|fruit", "rijen", "ververs",
                         "rijen", "datum 3-2-2007", "rijen", "ververs", "rijen", "uitgave 1,25|Kiosk|paper",
                         "verwijder_rij 2", "rijen", "ververs", "rijen", "menu mnu_save_file"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 16u) << verslag;
    EXPECT_EQ(uit.regels[2].rfind("rijen 2|", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[2], uit.regels[4]);
    EXPECT_EQ(uit.regels[5].rfind("datum STD-", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[6].rfind("rijen 1|", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[6], uit.regels[8]);
    EXPECT_EQ(uit.regels[10].rfind("verwijder_rij 2 STD-", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[11].rfind("rijen 1|", 0), 0u) << verslag;
    EXPECT_EQ(uit.regels[11], uit.regels[13]);
    // The file holds the five transactions of before and two of the three expenses.
    test::AppFixture f;
    Open_bestand(f.app, pad);
    EXPECT_EQ(f.data.lst_mutaties.size(), 7u);
}

// A user picks the older year and deletes its transactions one by one: once the last is
// gone, the year box offers only the year there is, as the list opened afresh does.
TEST(Rooktest, DeletingTheShownYearsLastTransactionTakesTheYearOutOfTheYearBox) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit =
        programma.start({"laatste_jaar", "lijst", "verwijder_rij 1", "verwijder_rij 1", "lijst",
                         "verwijder_rij 1", "lijst", "ververs", "lijst", "menu mnu_save_file"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_GE(uit.regels.size(), 8u) << verslag;
    // Caption (ending in the year), rows, entries of the year box.
    EXPECT_EQ(na_jaartitel(uit.regels[0]), "2006|3|2") << verslag;
    EXPECT_EQ(na_jaartitel(uit.regels[3]), "2006|1|2") << verslag;
    EXPECT_EQ(na_jaartitel(uit.regels[5]), "2006|0|1") << verslag;
    EXPECT_EQ(uit.regels[5], uit.regels[7]) << "as the list built again shows it";
    EXPECT_EQ(uit.regels.back(), "end");
}

// A user opens a file with the list and both charts and changes the balance and the
// currency in the file settings: the list shows the new balances in the new currency at
// once, as the list built afresh shows them.
TEST(Rooktest, ANewBalanceAndCurrencyReachTheOpenListAtOnce) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[Instelling_quickscreen] = "1";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit =
        programma.start({"lijst", "lijngrafiek", "taartgrafiek", "cellen 1", "bestandsinstellingen 1000,00|$",
                         "cellen 1", "rijen", "ververs", "rijen", "menu mnu_save_file"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 11u) << verslag;
    // The newest row is the bank's income of 10.00: the balance after it is the file's.
    EXPECT_EQ(uit.regels[3], "cellen 1 BNK-A|2-2-2007||||EUR 10.00| |EUR 100.00|+10.00|") << verslag;
    EXPECT_EQ(uit.regels[4], "bestandsinstellingen 1000.00|$") << verslag;
    EXPECT_EQ(uit.regels[5], "cellen 1 BNK-A|2-2-2007||||$ 10.00| |$ 1000.00|+10.00|") << verslag;
    EXPECT_EQ(uit.regels[6], uit.regels[8]) << verslag;
}

// A file beyond the recommended number of records, opened from the recent-files menu as
// a user opens it: the notice about its size is answered, the newest year shows its
// transactions with their split parts, and the oldest year's first balance is the file's
// balance walked back over every bank transaction of the years after it (cash
// transactions do not count).
TEST(Rooktest, ALargeFileOpensToEveryYearWithItsBalance) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = programma.home() + "/Groot.qfn";
    std::int64_t na_2005 = 0;  // what the bank transactions of 2006 and 2007 did, in cents
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        // Newest first, as the file keeps them: 1,000 a year, a few a day.
        for (int jaar = 2007; jaar >= 2005; --jaar)
            for (int k = 0; k < 1000; ++k) {
                const int maand = 12 - k / 84, dag = 28 - (k % 84) / 3;
                const bool contant = k % 10 == 3, inkomen = k % 7 == 0;
                const std::string id =
                    (contant ? "STD-" : "BNK-") + std::to_string(jaar) + "-" + std::to_string(k);
                f.data.lst_mutaties.append(test::mut(id, inkomen ? "1" : "0", inkomen ? "25.00" : "1.50",
                                                     std::to_string(dag), std::to_string(maand),
                                                     std::to_string(jaar), "Shop", "Groceries week"));
                if (jaar > 2005 && !contant) na_2005 += inkomen ? -2500 : 150;
            }
        // Five expenses of 2007 split in two parts that make up their amount.
        for (int k : {1, 2, 4, 5, 6}) {
            const std::string ouder = "BNK-2007-" + std::to_string(k);
            f.data.lst_split.append(
                test::deel("SPL-" + std::to_string(k) + "a", ouder, "0", "0.50", "bread"));
            f.data.lst_split.append(test::deel("SPL-" + std::to_string(k) + "b", ouder, "0", "1.00", "milk"));
        }
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    programma.instellingen().Instelling[Instelling_wizard] = "0";
    programma.instellingen().Instelling[Instelling_meldjaar] = "0";
    programma.instellingen().Instelling[Instelling_verberg_split] = "0";
    programma.instellingen().Instelling[Bookmark_1] = pad;

    const test::RooktestUitkomst uit =
        programma.start({"klik mnu_bookmark_1", "lijst", "cellen 1", "laatste_jaar", "lijst", "cellen 1"});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 6u) << verslag;
    // The notice names the recommended number.
    EXPECT_NE(uit.regels[0].find("1000"), std::string::npos) << verslag;
    EXPECT_EQ(na_jaartitel(uit.regels[1]), "2007|1010|3");
    EXPECT_EQ(uit.regels[2].rfind("cellen 1 BNK-2007-0|28-12-2007|", 0), 0u) << verslag;
    EXPECT_EQ(na_jaartitel(uit.regels[3]), "2005|1000|3");
    // 100.00 at the newest date; the first row of 2005 stands before every later one.
    const std::int64_t saldo = 10000 + na_2005, a = saldo < 0 ? -saldo : saldo;
    const std::string bedrag = (saldo < 0 ? "-" : "") + std::to_string(a / 100) + "?" +
                               std::to_string(a % 100 / 10) + std::to_string(a % 10);
    const std::string& rij = uit.regels[4];
    ASSERT_EQ(rij.rfind("cellen 1 BNK-2005-0|28-12-2005|", 0), 0u) << verslag;
    std::vector<std::string> cellen;
    for (std::size_t b = rij.find('|'); b != std::string::npos;) {
        const std::size_t e = rij.find('|', b + 1);
        cellen.push_back(rij.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1));
        b = e;
    }
    ASSERT_GE(cellen.size(), 7u) << verslag;
    std::string saldo_cel = cellen[6];
    for (char& c : saldo_cel)
        if (c == ',' || c == '.') c = '?';
    EXPECT_EQ(saldo_cel, "EUR " + bedrag) << verslag;
}

// Categorise all on a file of 200,000 transactions, from the program's own command: the
// file saved afterwards holds exactly the categories that the keyword-by-keyword walk
// gives the same records (a category of the file and the letter case of parts, one that
// may overwrite, transactions categorised before, split parts).
TEST(Rooktest, CategoriseAllOnALargeFileStoresTheCategoriesOfTheKeywordWalk) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = programma.home() + "/Groot.qfn";
    test::AppFixture verwacht;
    std::vector<Trefwoord_run> runs;
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        // The rows of the category list stand in this order whatever column it sorts on.
        const char* categorieen[][4] = {{"A rent", "CAT-1", "landlord, Rent", "0"},
                                        {"B energy", "CAT-2", "energy, gas", "0"},
                                        {"C shops", "CAT-3", "market, GAS", "1"}};
        for (const auto& [naam, id, trefwoorden, overwrite] : categorieen) {
            std::string r;
            for (const std::string& v : {std::string(naam), std::string(), std::string("0"), std::string(id),
                                         std::string(id).substr(4), std::string(id).substr(4),
                                         std::string(trefwoorden), std::string(overwrite)})
                r += v + kVeldTeken;
            f.data.lst_catagorien.append(r);
            runs.push_back({id, trefwoorden});
        }
        const char* wie[] = {"Landlord", "Energy co", "Market", "Baker", "gas station"};
        const char* wat[] = {"rent May", "Gas bill", "groceries", "bread", "fuel"};
        std::vector<std::string> records;
        for (int k = 0; k < 200000; ++k) {
            const int jaar = 2007 - k / 80000, maand = 12 - k / 7000 % 12, dag = 28 - k / 250 % 28;
            records.push_back(test::mut("BNK-" + std::to_string(k), "0", "1.50", std::to_string(dag),
                                        std::to_string(maand), std::to_string(jaar), wie[k % 5],
                                        wat[k / 5 % 5], k % 7 == 0 ? "CAT-2" : ""));
        }
        f.data.lst_mutaties.append_all(records);
        for (int k = 0; k < 300; k += 3) {
            const std::string ouder = "BNK-" + std::to_string(k);
            f.data.lst_split.append(test::deel("SPL-" + std::to_string(k) + "a", ouder, "0", "0.50", "gas"));
            f.data.lst_split.append(test::deel("SPL-" + std::to_string(k) + "b", ouder, "0", "1.00", "Rent"));
        }
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
        verwacht.data.lst_catagorien = f.data.lst_catagorien;
        verwacht.data.lst_mutaties = f.data.lst_mutaties;
        verwacht.data.lst_split = f.data.lst_split;
    }
    test::categoriseer_eenvoudig(verwacht.app, runs);
    std::size_t gecategoriseerd = 0;
    for (const Recordlijst* l : {&verwacht.data.lst_mutaties, &verwacht.data.lst_split})
        for (std::string_view r : *l) gecategoriseerd += !split_fields(r)[Veld_CaID].empty();
    programma.instellingen().Instelling[40] = "0";
    programma.instellingen().Instelling[Instelling_wizard] = "0";
    programma.instellingen().Instelling[Instelling_meldjaar] = "0";
    programma.instellingen().Instelling[Bookmark_1] = pad;

    const test::RooktestUitkomst uit = programma.start(
        {"klik mnu_bookmark_1", "categorie_panelen", "categoriseer_alles", "menu mnu_save_file"}, {}, 240000);
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_NE(verslag.find("categorised " + std::to_string(gecategoriseerd) + "\n"), std::string::npos)
        << verslag;

    test::AppFixture opnieuw;
    Open_bestand(opnieuw.app, pad);
    ASSERT_EQ(opnieuw.data.lst_mutaties.size(), 200000u);
    EXPECT_TRUE(opnieuw.data.lst_mutaties.kopie() == verwacht.data.lst_mutaties.kopie());
    EXPECT_EQ(opnieuw.data.lst_split.kopie(), verwacht.data.lst_split.kopie());
    // A few by hand: rent, then the market's category, which may overwrite; nothing; a
    // transaction with split parts keeps the category it had; its parts in exact case.
    const auto cat = [&](const Recordlijst& l, std::size_t i) { return split_fields(l[i])[Veld_CaID]; };
    EXPECT_EQ(cat(opnieuw.data.lst_mutaties, 2), "CAT-3");
    EXPECT_EQ(cat(opnieuw.data.lst_mutaties, 13), "");
    EXPECT_EQ(cat(opnieuw.data.lst_mutaties, 0), "CAT-2");
    EXPECT_EQ(cat(opnieuw.data.lst_split, 0), "CAT-2");  // gas
    EXPECT_EQ(cat(opnieuw.data.lst_split, 1), "CAT-1");  // Rent
}

// A user sorts the category list by name (a click on its caption gives Z to A, a second
// A to Z), adds a category with "+" and categorises all: the rows stand in the chosen
// order after the addition and after the run, and the saved file holds the categories
// that the plain keyword walk gives with the categories in that order. "Caf\xE9 Zo\xEB" is
// claimed by Coffee and Flowers: Coffee, as it stands above Flowers. On a Dutch desktop
// and in the C locale.
TEST(Rooktest, CategoriseAllFollowsTheOrderTheUserSortedTheCategoriesIn) {
    for (const char* taal : {"nl_NL.UTF-8", "C"}) {
        SCOPED_TRACE(taal);
        test::TempMap map;
        test::RooktestProgramma programma(map.pad("home"));
        programma.omgeving = {{"LANG", taal}, {"LC_ALL", taal}};
        programma.instellingen().Instelling[40] = "0";
        const std::string pad = programma.home() + "/Huishouden.qfn";
        test::AppFixture bestand;
        {
            QF_Data& d = bestand.data;
            for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
                d.lst_filesettings.append(item);
            const char* categorieen[][4] = {{"Groceries", "CAT-1", "250", "market"},
                                            {"Coffee", "CAT-2", "40", "caf\xE9"},
                                            {"Salary", "CAT-3", "2000", "employer"},
                                            {"Flowers", "CAT-4", "15", "zo\xEB"},
                                            {"Bakery", "CAT-5", "9", "bakery, pie"}};
            for (const auto& [naam, id, budget, trefwoorden] : categorieen) {
                std::string r;
                for (const char* v : {naam, "", "0", id, "3", budget, trefwoorden, "0"})
                    r += std::string(v) + kVeldTeken;
                d.lst_catagorien.append(r);
            }
            const char* tegen[] = {"Caf\xE9 Zo\xEB", "Market bakery", "Employer Zo\xEB", "Corner market",
                                   "Pie shop"};
            for (int k = 0; k < 5; ++k)
                d.lst_mutaties.append(test::mut("STD-" + std::to_string(k + 1), "0", "5.00",
                                                std::to_string(20 - k), "2", "2007", tegen[k], "week"));
            d.Versleuteld = "0";
            ASSERT_TRUE(Save_bestand(bestand.app, pad));
        }
        const test::RooktestUitkomst uit =
            programma.start({"sorteer_categorieen 3", "sorteer_categorieen 3", "categorie Dairy|milk",
                             "categorieen", "categoriseer_alles", "categorieen", "menu mnu_save_file"},
                            {pad});
        std::string verslag = uit.tekst();
        ASSERT_TRUE(uit.beeindigd) << verslag;
        EXPECT_EQ(uit.exit_code, 0);
        ASSERT_EQ(uit.regels.size(), 8u) << verslag;
        EXPECT_EQ(uit.regels[0], "sorteer_categorieen 3: |Salary|Groceries|Flowers|Coffee|Bakery");
        EXPECT_EQ(uit.regels[1], "sorteer_categorieen 3: |Bakery|Coffee|Flowers|Groceries|Salary");
        EXPECT_EQ(uit.regels[2], "categorie 6");
        EXPECT_EQ(uit.regels[3], "categorieen |Bakery|Coffee|Dairy|Flowers|Groceries|Salary");
        EXPECT_EQ(uit.regels[4], "categorised 5");
        EXPECT_EQ(uit.regels[5], uit.regels[3]);

        // The plain walk over the categories in the order shown.
        test::AppFixture opnieuw;
        Open_bestand(opnieuw.app, pad);
        ASSERT_EQ(opnieuw.data.lst_catagorien.size(), 6u);
        for (const char* id : {"CAT-5", "CAT-2", "CAT-4", "CAT-1", "CAT-3"})
            test::categoriseer_eenvoudig(bestand.app, id, Catagorie_veld(bestand.app, id, "trefwoorden"));
        EXPECT_EQ(opnieuw.data.lst_mutaties.kopie(), bestand.data.lst_mutaties.kopie());
        const auto cat = [&](std::size_t i) { return split_fields(opnieuw.data.lst_mutaties[i])[Veld_CaID]; };
        EXPECT_EQ(cat(0), "CAT-2");  // Caf\xE9 Zo\xEB: Coffee, above Flowers
        EXPECT_EQ(cat(1), "CAT-5");  // Market bakery: Bakery, above Groceries
        EXPECT_EQ(cat(2), "CAT-4");  // Employer Zo\xEB: Flowers, above Salary
    }
}

// Records of one id in two years: the row of 2026's chosen, a search shows both and
// highlights the chosen one alone; back in its year it is highlighted again; a search that
// finds the other one alone highlights nothing, and so does the other year picked. 2025's
// chosen and searched for, that one alone.
TEST(Rooktest, AYearPickOrASearchHighlightsTheChosenRecordAlone) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        for (const auto& r :
             {test::mut("BNK-B", "0", "3.00", "9", "4", "2026", "Baker"),
              test::mut("BNK-SAME0001", "0", "7.00", "2", "3", "2026", "Same shop", "rent 2026"),
              test::mut("BNK-C", "0", "4.00", "8", "5", "2025", "Cafe"),
              test::mut("BNK-SAME0001", "0", "5.00", "2", "3", "2025", "Same shop", "rent 2025")})
            f.data.lst_mutaties.append(r);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const test::RooktestUitkomst uit =
        programma.start({"kies BNK-SAME0001", "zoek same shop", "selectie", "ververs", "selectie",
                         "zoek rent 2025", "selectie", "ververs", "kies BNK-SAME0001", "laatste_jaar",
                         "lijst", "selectie", "kies BNK-SAME0001", "zoek same shop", "selectie"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 15u) << verslag;
    // "selectie": the highlighted rows, then their credit, debit and difference.
    const auto alleen = [&](int regel, const char* debet) {
        EXPECT_EQ(uit.regels[regel].rfind("selectie BNK-SAME0001|", 0), 0u) << regel << "\n" << verslag;
        EXPECT_NE(uit.regels[regel].find(std::string("|") + debet + " |"), std::string::npos) << regel << "\n"
                                                                                              << verslag;
    };
    const auto niets = [&](int regel) {
        EXPECT_EQ(uit.regels[regel].rfind("selectie|", 0), 0u) << regel << " nothing highlighted\n"
                                                               << verslag;
    };
    EXPECT_EQ(uit.regels[0], "kies BNK-SAME0001");
    EXPECT_EQ(uit.regels[1], "zoek same shop|2");
    alleen(2, "7.00");
    alleen(4, "7.00");
    EXPECT_EQ(uit.regels[5], "zoek rent 2025|1");
    niets(6);
    EXPECT_EQ(uit.regels[8], "kies BNK-SAME0001");
    EXPECT_EQ(na_jaartitel(uit.regels[9]), "2025|2|2");
    niets(10);
    EXPECT_EQ(uit.regels[11], "kies BNK-SAME0001");
    EXPECT_EQ(uit.regels[12], "zoek same shop|2");
    alleen(13, "5.00");
    EXPECT_EQ(uit.regels[14], "end");
}

}  // namespace
}  // namespace qz

// The built program on the offscreen platform, with a data file open, clicks through the
// main window's commands as a user would: every command either shows something (a
// window or a message, closed again as a user who changes his mind would) or changes
// what the main window shows, and the program ends by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

std::string categorie(const std::string& naam, const std::string& id, const std::string& trefwoorden) {
    std::string r;
    for (const std::string& v : {naam, std::string(), std::string("0"), id, std::string("1"),
                                 std::string("0"), trefwoorden, std::string("0")})
        r += v + kVeldTeken;
    return r;
}

// Two categories, a bank transaction with a category, a typed one with a split part
// (and so a rest row), and one more of another month.
std::string schrijf_huishouden(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    f.data.lst_catagorien.append(categorie("Food", "CAT-1A", "bread"));
    f.data.lst_catagorien.append(categorie("Car", "CAT-2B", ""));
    for (const auto& r : {test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage", "", "CAT-2B"),
                          test::mut("STD-S", "0", "10.00", "19", "12", "2006", "Shop"),
                          test::mut("BNK-C", "1", "50.00", "18", "11", "2006", "Refund")})
        f.data.lst_mutaties.append(r);
    f.data.lst_split.append(test::deel("SPL-1", "STD-S", "0", "6.00", "bread"));
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

// A step and what its report line must hold; a text that starts with "!" must not be in it.
struct Stap {
    const char* stap;
    std::vector<const char*> verwacht;
};

TEST(CommandSmoke, EveryMainWindowCommandAnswersAndTheProgramEndsByItself) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[Instelling_meldjaar] = "0";
    programma.instellingen().Instelling[Instelling_bankfilter] = "";
    const std::string pad = schrijf_huishouden(programma.home() + "/Huishouden.qfn");

    const Stap stappen[] = {
        {"lijst", {"|5|1"}},
        // The transaction commands on a bank transaction with a category.
        {"kies BNK-B", {}},
        {"klik mnu_mutatie_bewerken", {"[Show transaction (not editable)]"}},
        {"klik mnu_mutatie_inkomsten", {"[Enter a new transaction]"}},
        {"klik mnu_mutatie_uitgave", {"[Enter a new transaction]"}},
        {"klik mnu_mutatie_split", {"Can't split the selected transaction."}},
        {"klik mnu_mutatie_verwijderen", {"This selection contains banking transactions.", "unchanged"}},
        {"klik mnu_zoekop_vanaan", {"[]"}},
        {"lijst", {"|1|1"}},
        {"kies BNK-B", {}},
        {"klik mnu_zoekop_categorie", {"[]"}},
        {"lijst", {"|1|1"}},
        {"kies BNK-B", {}},
        {"klik mnu_zoekop_maand", {"[]"}},
        {"lijst", {"|4|1"}},
        {"klik mnu_zoekbenoem", {"[Search and rename]"}},
        {"klik mnu_kolombreedte", {"[Column Width]"}},
        // A transaction without category takes a split part; the rest row takes no command.
        {"kies STD-S", {}},
        {"klik mnu_mutatie_split", {"[Enter a new split]"}},
        {"kies RST-", {}},
        {"klik mnu_mutatie_bewerken", {"disabled"}},
        {"klik mnu_mutatie_verwijderen", {"disabled"}},
        // The category commands on a category that one transaction carries.
        {"kies_categorie Car", {}},
        {"klik mnu_catagorie_bewerken", {"[Edit category]"}},
        {"klik mnu_catagorie_toevoegen", {"[New category]"}},
        {"klik mnu_catagorie_verwijderen", {"This category is being used '1' times", "unchanged"}},
        {"klik mnu_filter_cat", {"[]"}},
        {"lijst", {"|1|1"}},
        {"klik mnu_categoriseer", {"[]", " changed"}},
        {"klik mnu_save_file", {"unchanged"}},
        {"klik mnu_categoriseer_alles", {"[]", " changed"}},
        {"klik mnu_save_file", {"unchanged"}},
        {"kies BNK-B", {}},
        {"klik mnu_mutatie_catreset", {"[]", " changed"}},
        {"klik mnu_save_file", {"unchanged"}},
        // Exports, the bank, the notes and the resets (answered No).
        {"klik mnu_export_html", {"[Export to HTML/XML]"}},
        {"klik mnu_export_xml", {"[Export to HTML/XML]"}},
        {"klik mnu_export_csv", {"[Please enter a name for the new CSV file.]"}},
        {"klik mnu_bank_website", {"No default bank filter is selected"}},
        {"klik mnu_bank_importeer", {"[Import]"}},
        {"klik mnu_duziruroda", {"[DuziRuroda Wizard (Step 1/5)]"}},
        {"klik mnu_mailfilter", {"[E-Mail a filter to Torvane]"}},
        {"klik mnu_notities", {"[Notes]"}},
        {"klik mnu_reset_filters", {"You are going to reset the default filters."}},
        {"klik mnu_reset_taal", {"You are going to reset all the language files."}},
        {"klik mnu_extra_overons", {"[(untitled)]"}},
        {"klik mnu_instellingen_bestand", {"[File settings]"}},
        {"klik mnu_instellingen_qy", {"[Settings]"}},
        // The tool windows close and open again.
        {"klik mnu_Lijstmutaties", {"!Transaction view"}},
        {"klik mnu_Lijstmutaties", {"Transaction view"}},
        {"klik mnu_catagorie", {"!Categories"}},
        {"klik mnu_catagorie", {"Categories"}},
        {"klik mnu_grafiek_lijn", {"!Line graph"}},
        {"klik mnu_grafiek_lijn", {"Line graph"}},
        {"klik mnu_grafiek_pie", {"!Pie Chart"}},
        {"klik mnu_grafiek_pie", {"Pie Chart"}},
        // The file commands, cancelled.
        {"klik mnu_load_file", {"[Open", "unchanged"}},
        {"klik mnu_save_file_as", {"[Save file as ...]"}},
        {"klik mnu_wizzard", {"[Wizard] windows: unchanged"}},
        {"klik mnu_nieuw_bestand", {"[File settings | Import transactions?"}},
    };
    std::vector<std::string> opdrachten;
    for (const Stap& s : stappen) opdrachten.push_back(s.stap);
    const test::RooktestUitkomst uit = programma.start(opdrachten, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), opdrachten.size() + 1);
    EXPECT_EQ(uit.regels.back(), "end");
    for (std::size_t i = 0; i < opdrachten.size(); ++i) {
        const std::string& regel = uit.regels[i];
        EXPECT_TRUE(regel.starts_with(opdrachten[i]) || opdrachten[i] == "lijst") << regel;
        EXPECT_EQ(regel.find("not shown"), std::string::npos) << regel;
        for (const std::string v : stappen[i].verwacht) {
            if (v.starts_with("!"))
                EXPECT_EQ(regel.find(v.substr(1)), std::string::npos) << opdrachten[i] << ": " << regel;
            else
                EXPECT_NE(regel.find(v), std::string::npos) << opdrachten[i] << ": " << regel;
        }
    }
}

}  // namespace
}  // namespace qz

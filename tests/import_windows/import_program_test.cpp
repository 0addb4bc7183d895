// The import inside the whole program, with its real connections: the new-file
// command offers the import window, and an import ends in the transaction list, which
// closes the import window and asks about the balance.

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "app/filterbestand.h"
#include "import/qf_importeer.h"
#include "windows/program_windows.h"

namespace qz {
namespace {

using platform::Form;
using platform::MsgAnswer;
using test::ProgramWindows;

constexpr const char* kLine = "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,50\tBrood\n";

void prepare(ProgramWindows& w) {
    w.data.Import_map = w.data.Data_map + "Imported files/";
    Maak_standaard_filters(w.core->app());
    w.data.Instelling[24] = "ABN-AMRO (.tab)";
    std::filesystem::create_directories(w.data.Data_map);
    test::schrijf_bytes(w.data.Data_map + "bank.tab", kLine);
    w.diensten.file_dialogs.answers.push_back(w.data.Data_map + "bank.tab");
}

TEST(ImportInTheProgram, AnImportEndsInTheListWithTheBalanceQuestion) {
    ProgramWindows w(test::Language::English);
    for (const char* item : {"123456789", "100.00", "0", "", "\x80", "Anna"})
        w.data.lst_filesettings.append(item);
    prepare(w);
    // The move and the summary are acknowledged; the balance stays as it is.
    w.diensten.messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No};
    bool shown = false;
    w.with_modal([&] { w.core->windows().load(Venster::QF_Importeer)->show_modal(w.core.get()); },
                 [&](Form& f) {
                     shown = true;
                     auto& i = dynamic_cast<QF_Importeer&>(f);
                     i.cmd_browse_Click();
                     i.cmd_importeer_Click();
                 });
    ASSERT_TRUE(shown);
    EXPECT_EQ(w.data.Vlag(Venster::QF_Importeer), 0);
    EXPECT_EQ(w.data.Vlag(Venster::QF_tb_LijstMutaties), 1);
    EXPECT_EQ(w.data.lst_mutaties.size(), 1u);
    EXPECT_EQ(w.data.Bestand_gewijzigd, 1);
    EXPECT_EQ(w.data.lst_filesettings[1], "98.50");
    int questions = 0;
    for (const auto& b : w.diensten.messages.boxes)
        if (b.text.find("All transactions have been successfully imported.") != std::string::npos)
            ++questions;
    EXPECT_EQ(questions, 1);
}

TEST(ImportInTheProgram, TheNewFileCommandOffersTheImport) {
    ProgramWindows w(test::Language::English);
    prepare(w);
    std::vector<std::string> shown;
    w.on_modal = [&](Form& f) {
        shown.push_back(f.objectName().isEmpty() ? typeid(f).name() : f.objectName().toStdString());
        if (auto* s = dynamic_cast<QF_FileSettings*>(&f)) s->cmd_opslaan.click();
    };
    w.core->mnu_nieuw_bestand_Click();
    w.on_modal = nullptr;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], typeid(QF_Importeer).name());
    bool asked = false;
    for (const auto& b : w.diensten.messages.boxes) asked = asked || b.title == "Import transactions?";
    EXPECT_TRUE(asked);
}

// The main window's bank web site command opens the default filter's address, and only
// when it is a web address.
TEST(ImportInTheProgram, TheBankWebSiteOfTheDefaultFilter) {
    ProgramWindows w(test::Language::English);
    Maak_standaard_filters(w.core->app());
    w.core->mnu_bank_website_Click();
    ASSERT_EQ(w.diensten.messages.boxes.size(), 1u);
    EXPECT_NE(w.diensten.messages.boxes[0].text.find("No default bank filter is selected"),
              std::string::npos);
    w.data.Instelling[24] = "Fortis (.csv)";
    w.core->mnu_bank_website_Click();
    EXPECT_EQ(w.diensten.opener.addresses, (std::vector<std::string>{"http://www.fortis.nl"}));
    w.data.Filter.FF[24] = "/usr/bin/xterm";
    ASSERT_TRUE(Save_filter(w.core->app(), w.data.Filter_map + "Fortis (.csv).fil"));
    w.core->mnu_bank_website_Click();
    EXPECT_EQ(w.diensten.opener.addresses.size(), 1u);
    EXPECT_TRUE(w.diensten.opener.documents.empty());
}

}  // namespace
}  // namespace qz

// The import window: its filter list, the refusals before a filter has loaded, the
// links, and what follows an import, in order.

#include "import/qf_importeer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>

#include "app/mutaties.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "import_window_fixture.h"

namespace qz {
namespace {

using platform::MsgIcon;

// Each follow-up hook in the window only appends a word to order, so a test can check which steps
// ran and in what sequence. The fixture supplies app, data, diensten and berichten.
class ImportWindow : public ::testing::Test, public test::ImportWindowFixture {
  protected:
    // Builds and loads a fresh window. Set data first, because load reads the settings and the
    // filter folder at that moment. Tests that may close the window check w_ rather than the
    // returned reference.
    QF_Importeer& window() {
        Import_vervolg v;
        v.sorteer = [this](const Geimporteerde_regels&) { order.push_back("sort"); };
        v.refresh_lijst = [this](bool na_import) {
            order.push_back(na_import ? "refresh after import" : "refresh");
            // The list closes the import window when it refreshes after an import.
            if (na_import && w_) w_->unload();
        };
        v.categoriseer_alles = [this] { order.push_back("categorise"); };
        v.ververs_grafieken = [this] { order.push_back("charts"); };
        // w_ is a QPointer, so if the window object is destroyed it reads as null instead of
        // pointing at freed memory.
        w_ = new QF_Importeer(app, diensten.services(), v);
        w_->load();
        return *w_;
    }
    // Queues the path as the file dialog's next answer, then presses Browse. With nothing queued
    // the dialog counts as cancelled, as the cancel step further on relies on.
    void choose(QF_Importeer& w, const std::string& pad) {
        diensten.file_dialogs.answers.push_back(pad);
        w.cmd_browse_Click();
    }
    // Selects the entry whose text matches name, then calls the click handler by hand so the
    // filter loads. If no entry matches, the index stays as it was and the handler still runs.
    void pick_filter(QF_Importeer& w, const std::string& name) {
        for (int i = 0; i < w.Combo_Filter.list_count(); ++i)
            if (w.Combo_Filter.list(i) == name) w.Combo_Filter.set_list_index(i);
        w.Combo_Filter_Click();
    }

    QPointer<QF_Importeer> w_;
    // Words appended by the follow-up hooks, in call order.
    std::vector<std::string> order;
};

// notes.txt lies in the filter folder but is not listed, so the eight entries are filter files
// only. ABN-AMRO comes first and SNS-Bank last.
TEST_F(ImportWindow, ListsTheFiltersAndChoosesTheDefault) {
    built_in_filters();
    test::schrijf_bytes(data.Filter_map + "notes.txt", "x");
    // Setting 24 names the filter selected at load. The bank label then shows that filter's
    // address, and FF[21] holding its name shows the filter itself was read.
    data.Instelling[24] = "ING-Bank (.csv)";
    QF_Importeer& w = window();
    ASSERT_EQ(w.Combo_Filter.list_count(), 8);
    EXPECT_EQ(w.Combo_Filter.list(0), "ABN-AMRO (.tab)");
    EXPECT_EQ(w.Combo_Filter.list(7), "SNS-Bank (.csv)");
    EXPECT_EQ(w.Combo_Filter.text(), "ING-Bank (.csv)");
    EXPECT_EQ(w.lbl_bank.caption(), "http://www.ing.nl");
    EXPECT_EQ(data.Filter.FF[21], "ING-Bank (.csv)");
    // The start date is 1 January of the current year in day-month order. Status "0" and a
    // disabled Import button hold until a bank file is chosen.
    EXPECT_EQ(w.lbl_start.caption(), "01-01-" + std::to_string(current_year()));
    EXPECT_EQ(w.txt_status.text(), "0");
    EXPECT_FALSE(w.cmd_importeer.enabled());
    EXPECT_EQ(w.caption(), "5.0");
}

// With no filters at all, load shows one critical box. Browse then refuses with a second box and
// never opens the file dialog.
TEST_F(ImportWindow, WithoutFiltersNothingCanBeChosen) {
    QF_Importeer& w = window();
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, Regels({"5.13", "5.14"}));
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.Combo_Filter.list_count(), 0);
    w.cmd_browse_Click();
    ASSERT_EQ(berichten.boxes.size(), 2u);
    EXPECT_EQ(berichten.boxes[1].title, "5.21");
    EXPECT_EQ(berichten.boxes[1].text, Regels({"5.17", "5.18", "", "5.19", "5.20"}));
    EXPECT_TRUE(diensten.file_dialogs.calls.empty());
}

// A default that names no listed filter leaves the combo empty with index -1, rather than falling
// back to the first entry.
TEST_F(ImportWindow, ADefaultFilterThatIsGoneIsNotChosen) {
    built_in_filters();
    data.Instelling[24] = "Gone";
    QF_Importeer& w = window();
    EXPECT_EQ(w.Combo_Filter.text(), "");
    EXPECT_EQ(w.Combo_Filter.list_index(), -1);
}

// A filter that does not load leaves nothing chosen, so that no import runs with the
// previous bank's layout.
TEST_F(ImportWindow, AFilterThatFailsToLoadBlocksBrowseAndImport) {
    built_in_filters();
    // A two-byte file is too short to read as a filter, yet it is listed as "Broken".
    test::schrijf_bytes(data.Filter_map + "Broken.fil", "\x01\x00");
    open_file();
    QF_Importeer& w = window();
    // A good filter plus a chosen file enable Import first, so the test shows that the broken
    // filter takes that back.
    pick_filter(w, "ABN-AMRO (.tab)");
    choose(w, bank_file("bank.tab", ""));
    ASSERT_TRUE(w.cmd_importeer.enabled());
    pick_filter(w, "Broken");
    // The failure box carries the #FF1-4 tag. The combo text, the bank link and the Import button
    // are all cleared, and Browse then refuses with the same 5.21 box as when no filter exists.
    EXPECT_NE(berichten.boxes.back().text.find("#FF1-4"), std::string::npos);
    EXPECT_EQ(w.Combo_Filter.text(), "");
    EXPECT_EQ(w.lbl_bank.caption(), "");
    EXPECT_FALSE(w.cmd_importeer.enabled());
    w.cmd_browse_Click();
    EXPECT_EQ(berichten.boxes.back().title, "5.21");
}

TEST_F(ImportWindow, BrowseOffersTheFiltersTypeAndCancelKeepsTheChoice) {
    built_in_filters();
    data.Instelling[24] = "Rabobank (.txt)";
    QF_Importeer& w = window();
    const std::string pad = bank_file("export.txt", "x");
    choose(w, pad);
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    const auto& r = diensten.file_dialogs.calls[0].request;
    EXPECT_EQ(r.title, "5.15");
    EXPECT_EQ(r.folder, data.Data_map);
    EXPECT_EQ(r.filter_description, "Rabobank (.txt)");
    EXPECT_EQ(r.filter_pattern, "*.txt");
    // Then every file, so that an export under another extension can be picked.
    EXPECT_EQ(r.more_filters, (std::vector<platform::FileFilter>{{"5.16", "*.*"}}));
    // txt_MuBestand keeps the full path; txt_filename keeps only the name part.
    EXPECT_EQ(w.txt_MuBestand.text(), pad);
    EXPECT_EQ(w.txt_filename.text(), "export.txt");
    EXPECT_TRUE(w.cmd_importeer.enabled());
    // No queued answer means the dialog returns nothing, so the earlier path and the enabled
    // Import button survive.
    w.cmd_browse_Click();  // cancelled
    EXPECT_EQ(w.txt_MuBestand.text(), pad);
    EXPECT_TRUE(w.cmd_importeer.enabled());
}

// One tab-separated line under ABN-AMRO gives one transaction. A file named bank.tab appears in
// the import folder, and the window's flag is back at 0.
TEST_F(ImportWindow, AnImportRunsTheFollowUpInOrder) {
    built_in_filters();
    open_file();
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    choose(w, bank_file("bank.tab", "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,00\tBrood\n"));
    w.cmd_importeer_Click();
    // "refresh after import" unloads the window through the fixture hook, so categorise and charts
    // run after the window has closed.
    EXPECT_EQ(order, (std::vector<std::string>{"sort", "refresh after import", "categorise", "charts"}));
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(data.Import_map + "bank.tab"));
    EXPECT_EQ(data.Vlag(Venster::QF_Importeer), 0);
}

// A filter and a bank file whose names Windows-1252 cannot hold ("filterł", "łódź.tab"):
// the list shows the filter by its name, and the import reads those very files and keeps
// the bank file under its own name, never a file of question marks beside them.
TEST_F(ImportWindow, AFilterAndABankFileOfAnyNameAreThoseVeryFiles) {
    namespace fs = std::filesystem;
    built_in_filters();
    open_file();
    // The copied filter's name cannot be held in Windows-1252. filter?.fil carries the
    // question-mark form of that name, and its contents must stay untouched.
    const std::string filter = name_from_os("filter\xC5\x82");
    fs::copy_file(os_path(data.Filter_map + "ABN-AMRO (.tab).fil"),
                  os_path(data.Filter_map + filter + ".fil"));
    test::schrijf_bytes(data.Filter_map + "filter?.fil", "not a filter");
    const std::string bank = bank_file(
        "\xC5\x82\xC3\xB3"
        "d\xC5\xBA.tab",
        "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,00\tBrood\n");
    // A decoy bank file sits under the question-mark form of the name, with another date, amount
    // and text. If the import read it, Decoy would show instead of Brood.
    bank_file(
        "?\xC3\xB3"
        "d?.tab",
        "123456789\tEUR\t0\t0\t20050302\t20050302\t-9,00\tDecoy\n");
    data.Instelling[24] = filter;
    QF_Importeer& w = window();
    EXPECT_EQ(w.Combo_Filter.text(), filter);
    // The Qt combo shows the name decoded from UTF-8, matching the name as the test built it.
    EXPECT_EQ(w.Combo_Filter.combo()->currentText(), QString::fromUtf8("filter\xC5\x82"));
    pick_filter(w, filter);
    // FF[21] reads ABN-AMRO because the renamed filter is a byte copy of that filter.
    EXPECT_EQ(data.Filter.FF[21], "ABN-AMRO (.tab)");
    choose(w, name_from_os(bank));
    w.cmd_importeer_Click();
    ASSERT_EQ(data.lst_mutaties.size(), 1u);
    // lower_cp1252 lowers the stored line, so the match on "brood" ignores case.
    EXPECT_NE(lower_cp1252(data.lst_mutaties[0]).find("brood"), std::string::npos) << data.lst_mutaties[0];
    EXPECT_TRUE(fs::is_regular_file(data.Import_map + "\xC5\x82\xC3\xB3"
                                                      "d\xC5\xBA.tab"));
    EXPECT_FALSE(fs::exists(data.Import_map + "?\xC3\xB3"
                                              "d?.tab"));
    EXPECT_EQ(test::lees_bytes(data.Filter_map + "filter?.fil"), "not a filter");
}

// Nothing new, or a filter that is not configured: no success, no balance question;
// the window closes after the summary and the list shows the file.
TEST_F(ImportWindow, NothingImportedEndsWithoutTheSuccessQuestion) {
    built_in_filters();
    open_file();
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    // FF[23] is cleared after load but before the import, which gives the unconfigured-filter case
    // described above.
    data.Filter.FF[23] = "";
    choose(w, bank_file("bank.tab", "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,00\tBrood\n"));
    w.cmd_importeer_Click();
    // Either the window object is gone or it is unloaded. Only the plain refresh ran, the summary
    // box carries #FF17-0, and the file is not marked changed.
    EXPECT_TRUE(w_.isNull() || !w_->loaded());
    EXPECT_EQ(order, (std::vector<std::string>{"refresh"}));
    EXPECT_NE(berichten.boxes.back().text.find("#FF17-0"), std::string::npos);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

// The engine stops before its run (the file has gone): the status stays "0" and Import
// can be pressed again.
TEST_F(ImportWindow, AnEngineThatDidNotRunLeavesImportAvailable) {
    built_in_filters();
    open_file();
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    const std::string pad = bank_file("bank.tab", "x\n");
    choose(w, pad);
    // Removing the file after it was chosen makes the engine stop before its run. Import is
    // enabled again while the filter combo stays disabled.
    std::filesystem::remove(pad);
    w.cmd_importeer_Click();
    EXPECT_EQ(w.txt_status.text(), "0");
    EXPECT_TRUE(w.cmd_importeer.enabled());
    EXPECT_FALSE(w.Combo_Filter.enabled());
    EXPECT_TRUE(order.empty());
}

// An import that would take the bank balance past 999,999,999,999.99 stores nothing: the
// message says why, the bank file stays where it is, nothing follows, and the window
// stays open for another file.
TEST_F(ImportWindow, ABalanceBeyondReadingIsRefusedWithItsReason) {
    built_in_filters();
    open_file();
    // File setting 1 is put at the ceiling named above, so adding the 0,02 credit would pass it.
    data.lst_filesettings.set(1, "999999999999,99");
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    const std::string tekst = "123456789\tEUR\t0\t0\t20050301\t20050301\t0,02\tRente\n";
    const std::string pad = bank_file("bank.tab", tekst);
    choose(w, pad);
    w.cmd_importeer_Click();
    // Exactly one box appears, carrying text 16.37. The setting, the bank file and the import
    // folder are all left as they were.
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("16.37"), std::string::npos) << berichten.boxes[0].text;
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(data.lst_mutaties.empty());
    EXPECT_EQ(data.lst_filesettings[1], "999999999999,99");
    EXPECT_EQ(test::lees_bytes(pad), tekst);
    EXPECT_FALSE(std::filesystem::exists(data.Import_map + "bank.tab"));
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    ASSERT_FALSE(w_.isNull());
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(w.txt_status.text(), "0");
    EXPECT_FALSE(w.ProgressBar.visible());
}

// The engine's callbacks are called directly, without an import. The progress bar follows them,
// and run_klaar sets status "1", renames Import to 16.27 and disables Browse.
TEST_F(ImportWindow, TheEngineShowsItsProgressAndFinishesTheWindow) {
    built_in_filters();
    open_file();
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    w.voortgang_zichtbaar(true);
    w.voortgang_bereik(0, 10);
    w.voortgang_waarde(4);
    EXPECT_TRUE(w.ProgressBar.visible());
    EXPECT_EQ(w.ProgressBar.value(), 4);
    w.run_klaar();
    EXPECT_EQ(w.txt_status.text(), "1");
    EXPECT_EQ(w.cmd_importeer.caption(), "16.27");
    EXPECT_FALSE(w.cmd_browse.enabled());
}

// Only the first click, on an http address, reaches the opener. A program path and a file: URL are
// both ignored, and nothing is opened as a document.
TEST_F(ImportWindow, TheBankLinkOpensOnlyWebAddresses) {
    built_in_filters();
    data.Instelling[24] = "ABN-AMRO (.tab)";
    QF_Importeer& w = window();
    w.lbl_bank_Click();
    EXPECT_EQ(diensten.opener.addresses, (std::vector<std::string>{"http://www.abnamro.nl"}));
    // A filter received from someone else names a program.
    data.Filter.FF[24] = "/usr/bin/xterm";
    w.lbl_bank_Click();
    data.Filter.FF[24] = "file:///etc/passwd";
    w.lbl_bank_Click();
    EXPECT_EQ(diensten.opener.addresses.size(), 1u);
    EXPECT_TRUE(diensten.opener.documents.empty());
}

// Setting 42 at "0" hides both help buttons and puts the progress bar at left 780 with width 3600.
// Pressing Help still yields either a help page or a box.
TEST_F(ImportWindow, HelpButtonsAndProgressBarFollowSetting42) {
    data.Instelling[42] = "0";
    QF_Importeer& w = window();
    EXPECT_FALSE(w.cmd_help.visible());
    EXPECT_FALSE(w.cmd_help_icon.visible());
    EXPECT_EQ(w.ProgressBar.left(), 780);
    EXPECT_EQ(w.ProgressBar.width(), 3600);
    w.cmd_help_Click();
    EXPECT_FALSE(diensten.help.shown.empty() && berichten.boxes.empty());
}

// tm_mon counts from 0, so 11 is December; noon keeps mktime's local time well away from a day
// boundary. Setting "0" gives day-month, 04-12-2026, and "1" gives month-day, 12-04-2026.
TEST(ImportWindowDate, TodayByTheDateOrderSetting) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 4;
    tm.tm_hour = 12;
    const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    EXPECT_EQ(date_text(t, "0"), "04-12-2026");
    EXPECT_EQ(date_text(t, "1"), "12-04-2026");
}

}  // namespace
}  // namespace qz

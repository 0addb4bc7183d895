// The file commands of the main window and the recent-file menu, run as the user runs
// them: through the menu items, with the dialogs and message boxes of the doubles.

#include "app/bestandscommandos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/instellingen.h"
#include "startup_fixture.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// Each test starts with the main window shown, so clicking a menu item runs its command; the file
// dialogs and message boxes of diensten record every call and answer from lists filled in
// beforehand, and an empty answer list counts as cancelled.
class FileCommands : public ::testing::Test, public test::StartupFixture {
  protected:
    FileCommands() { core->show(); }

    void klik(const char* naam) { core->menu(naam).click(); }
    // The index k is 1-based: bookmark(1) reads Instelling[Bookmark_1] and bookmark(5) reads
    // Bookmark_1 + 4, the five slots of the recent list.
    std::string bookmark(int k) const { return data.Instelling[Bookmark_1 + k - 1]; }
    // A changed open file without a path, as a new file is.
    void nieuw_gewijzigd_bestand() {
        data.lst_filesettings.append("NL00BANK0123456789");
        data.Versleuteld = "0";
        // With the changed flag at 1, Open first asks whether to go on (texts 1.66 and 1.67)
        // before any file dialog appears.
        data.Bestand_gewijzigd = 1;
    }
};

TEST_F(FileCommands, OpenShowsTheDialogAndLoadsTheChosenFile) {
    const std::string pad = home() + "/huishouden.qfn";
    test::schrijf_databestand(pad);
    diensten.file_dialogs.answers.push_back(pad);
    klik("mnu_load_file");

    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    const auto& c = diensten.file_dialogs.calls[0];
    EXPECT_FALSE(c.save);
    EXPECT_EQ(c.request.title, "1.68");
    EXPECT_EQ(c.request.folder, data.Data_map);
    EXPECT_EQ(c.request.filter_description, "1.69");
    EXPECT_EQ(c.request.filter_pattern, "*.qfn");
    EXPECT_EQ(data.Huidig_bestand, pad);
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
    // A file that opens goes to the top of the recent list.
    EXPECT_EQ(bookmark(1), pad);
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(FileCommands, OpenCancelledOrRefusedChangesNothing) {
    nieuw_gewijzigd_bestand();
    // Answering No stops before the file dialog, so no dialog call is recorded.
    diensten.messages.answers = {MsgAnswer::No};
    klik("mnu_load_file");
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "1.66\r\n1.67");
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Question);
    EXPECT_TRUE(diensten.file_dialogs.calls.empty());

    diensten.messages.answers = {MsgAnswer::Yes};
    klik("mnu_load_file");  // the dialog is cancelled: an empty script
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 1u);
    // Yes followed by a cancelled dialog keeps the old file settings and its changed flag.
    EXPECT_EQ(data.lst_filesettings.size(), 1u);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

TEST_F(FileCommands, SaveWithoutPathIsSaveAsAndTakesTheNameAsTyped) {
    nieuw_gewijzigd_bestand();
    core->Set_knoppen_status();
    // Cancelled: the file stays unsaved.
    klik("mnu_save_file");
    ASSERT_EQ(diensten.file_dialogs.calls.size(), 1u);
    EXPECT_TRUE(diensten.file_dialogs.calls[0].save);
    EXPECT_EQ(diensten.file_dialogs.calls[0].request.title, "1.94");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_TRUE(data.Huidig_bestand.empty());

    const std::string pad = home() + "/Huishouden";  // no extension is added
    diensten.file_dialogs.answers.push_back(pad);
    klik("mnu_save_file");
    EXPECT_TRUE(std::filesystem::is_regular_file(pad));
    EXPECT_FALSE(std::filesystem::exists(pad + ".qfn"));
    EXPECT_EQ(data.Huidig_bestand, pad);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    EXPECT_EQ(bookmark(1), pad);
    EXPECT_FALSE(core->menu("mnu_save_file").enabled());
    // Status bar panel 2 shows the path of the file just saved.
    EXPECT_NE(core->StatusBar().panel_text(2).find(pad), std::string::npos);

    // A later Save writes to the same path without a dialog.
    data.Bestand_gewijzigd = 1;
    core->Set_knoppen_status();
    klik("mnu_save_file");
    // Still two dialog calls, the cancelled one and the Save as; this Save opened none.
    EXPECT_EQ(diensten.file_dialogs.calls.size(), 2u);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

// A save that fails is reported and is not taken for a saved file.
TEST_F(FileCommands, FailedSaveKeepsTheFileUnsavedWithItsPath) {
    nieuw_gewijzigd_bestand();
    // The folder does not exist, so the write fails and the box carries the code #FF1-1.
    const std::string onbereikbaar = home() + "/missing-folder/x.qfn";

    diensten.file_dialogs.answers.push_back(onbereikbaar);
    klik("mnu_save_file_as");
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_NE(diensten.messages.boxes[0].text.find("#FF1-1"), std::string::npos);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_TRUE(data.Huidig_bestand.empty());
    EXPECT_EQ(bookmark(1), "");

    // With the path set by hand, Save writes there without a dialog and fails again: a second box,
    // the flag still 1 and the path kept.
    data.Huidig_bestand = onbereikbaar;
    klik("mnu_save_file");
    EXPECT_EQ(diensten.messages.boxes.size(), 2u);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_EQ(data.Huidig_bestand, onbereikbaar);
}

TEST_F(FileCommands, RecentFilesShiftCapAtFiveAndShowOnTheMenu) {
    nieuw_gewijzigd_bestand();
    std::vector<std::string> paden;
    // Six saves under new names, while the list holds five, newest first: bookmark(k) is paden[6 -
    // k], so bookmark(1) is f6, bookmark(5) is f2, and f1 drops out.
    for (int i = 1; i <= 6; ++i) {
        paden.push_back(home() + "/f" + std::to_string(i) + ".qfn");
        diensten.file_dialogs.answers.push_back(paden.back());
        klik("mnu_save_file_as");
    }
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(bookmark(k), paden[6 - k]) << k;
    for (int k = 1; k <= 5; ++k) {
        const platform::MenuItem& item = core->menu("mnu_bookmark_" + std::to_string(k));
        EXPECT_TRUE(item.visible());
        EXPECT_EQ(item.caption(), Short_filename(paden[6 - k]));
    }
    // The settings file holds the list.
    QF_Data gelezen;
    gelezen.Instellingen_pad = data.Instellingen_pad;
    ASSERT_TRUE(Load_instellingen(gelezen));
    // The settings file is written with the list, newest entry in the first slot.
    EXPECT_EQ(gelezen.Instelling[Bookmark_1], paden[5]);

    // Saving under a name already listed keeps the order.
    diensten.file_dialogs.answers.push_back(paden[3]);
    klik("mnu_save_file_as");
    EXPECT_EQ(bookmark(1), paden[5]);
    EXPECT_EQ(bookmark(3), paden[3]);
}

TEST_F(FileCommands, MenuCaptionsShowShortNamesAndKeepAmpersands) {
    data.Instelling[Bookmark_1] = "/a/Tom & Anna.qfn";
    data.Instelling[Bookmark_1 + 2] = "/home/anna/Documents/Huishouden 2006.qfn";
    core->Refresh_bookmarks();
    // The ampersand is doubled so the menu shows it as a character;
    // "/home/anna/Documents/Huishouden 2006.qfn" shortens to "/h/../Huishouden 2006.qfn", while
    // the short path stays whole.
    EXPECT_EQ(core->menu("mnu_bookmark_1").caption(), "/a/Tom && Anna.qfn");
    EXPECT_FALSE(core->menu("mnu_bookmark_2").visible());
    EXPECT_EQ(core->menu("mnu_bookmark_3").caption(), "/h/../Huishouden 2006.qfn");
    for (int k : {2, 4, 5}) EXPECT_FALSE(core->menu("mnu_bookmark_" + std::to_string(k)).visible()) << k;
}

TEST_F(FileCommands, ARecentFileOpensWithoutChangingTheOrder) {
    std::vector<std::string> paden;
    for (int k = 1; k <= 5; ++k) {
        paden.push_back(home() + "/r" + std::to_string(k) + ".qfn");
        test::schrijf_databestand(paden.back());
        data.Instelling[Bookmark_1 + k - 1] = paden.back();
    }
    core->Refresh_bookmarks();
    // Opening from the list leaves each entry in its slot, so paden[2] stays third.
    klik("mnu_bookmark_3");
    EXPECT_EQ(data.Huidig_bestand, paden[2]);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(bookmark(k), paden[k - 1]);
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(FileCommands, AMissingRecentFileLeavesTheListWithAMessage) {
    const std::string bestaat = home() + "/er.qfn";
    test::schrijf_databestand(bestaat);
    data.Instelling[Bookmark_1] = bestaat;
    data.Instelling[Bookmark_1 + 1] = home() + "/weg.qfn";
    data.Instelling[Bookmark_1 + 2] = home() + "/ook-er.qfn";
    core->Refresh_bookmarks();

    // The missing file is cleared from slot 2 in place: slot 3 is not shifted up, the item is
    // hidden, and the emptied slot is saved to the settings file.
    klik("mnu_bookmark_2");
    EXPECT_EQ(bookmark(1), bestaat);
    EXPECT_EQ(bookmark(2), "");
    EXPECT_EQ(bookmark(3), home() + "/ook-er.qfn");
    EXPECT_FALSE(core->menu("mnu_bookmark_2").visible());
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "1.108\r\n1.109");
    EXPECT_EQ(diensten.messages.boxes[0].icon, MsgIcon::Exclamation);
    QF_Data gelezen;
    gelezen.Instellingen_pad = data.Instellingen_pad;
    ASSERT_TRUE(Load_instellingen(gelezen));
    EXPECT_EQ(gelezen.Instelling[Bookmark_1 + 1], "");
}

TEST_F(FileCommands, ClearEmptiesTheListWithoutAsking) {
    for (int k = 0; k < 5; ++k) data.Instelling[Bookmark_1 + k] = "/f" + std::to_string(k);
    core->Refresh_bookmarks();
    // All five slots are emptied and the settings file is written, with no question box.
    klik("mnu_bookmarks_clear");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(bookmark(k), "");
        EXPECT_FALSE(core->menu("mnu_bookmark_" + std::to_string(k)).visible());
    }
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_TRUE(std::filesystem::exists(data.Instellingen_pad));
}

TEST_F(FileCommands, NewOpensTheFileSettingsWindowForANewFile) {
    // New opens only the file settings window as a modal dialog, the single entry in modal_log.
    klik("mnu_nieuw_bestand");
    ASSERT_EQ(modal_log.size(), 1u);
    EXPECT_EQ(modal_log[0], "QF_FileSettings");
}

}  // namespace
}  // namespace qz

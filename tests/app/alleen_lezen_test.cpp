// A file the user has made read-only is not replaced by any of the program's writers:
// the save fails with the writer's error box naming the cause, and the file, its
// access rights and the unsaved-changes flag stay as they were. The program may run
// as root, whom the system lets write anyway, so read-only is the file's own mode.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "app/bestandscommandos.h"
#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/instellingen.h"
#include "language/taalbestanden.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

struct ReadOnly : ::testing::Test, test::AppFixture {};

TEST_F(ReadOnly, NoWriterReplacesAReadOnlyFile) {
    data.Versleuteld = "0";
    data.lst_filesettings.append("A");
    struct Case {
        const char* soort;
        std::string pad;
        std::function<void()> verander;
        std::function<bool()> bewaar;
        const char* code;  // of the error box; "" for the language-file writer's own box
    };
    const Case cases[] = {
        {"data", map.pad("a.qfn"), [this] { data.lst_catagorien.append("C"); },
         [this] { return Save_bestand(app, map.pad("a.qfn")); }, "#FF1-1"},
        {"settings", data.Instellingen_pad, [this] { data.Instelling[11] = "77"; },
         [this] { return Save_instellingen(app); }, "#FF1-2"},
        {"filter", map.pad("f.fil"), [this] { data.Filter.FF[1] = "other"; },
         [this] { return Save_filter(app, map.pad("f.fil")); }, "#FF1-3"},
        {"notes", map.pad("MyNotes.dat"), [this] { data.Notities_tekst = "more"; },
         [this] { return Save_notitie(app, map.pad("MyNotes.dat")); }, "#FF1-5"},
        {"language", map.pad("x.lsf"), [this] { taal.Slot(3, 4) = "changed"; },
         [this] { return Schrijf_taalbestand(taal, map.pad("x.lsf"), berichten); }, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.bewaar()) << c.soort;
        const std::string oud = test::lees_bytes(c.pad);
        fs::permissions(c.pad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const fs::perms rechten = fs::status(c.pad).permissions();
        c.verander();
        berichten.boxes.clear();

        EXPECT_FALSE(c.bewaar()) << c.soort;
        // Making a file read-only changes its status, not its bytes: nothing is asked, the
        // write is refused with its reason.
        ASSERT_EQ(berichten.boxes.size(), 1u) << c.soort;
        const std::string& tekst = berichten.boxes[0].text;
        // The reason in the program's language (here the tables' marker); the language-file
        // writer's own box gives the system's English words, whatever the desktop's language.
        const bool eigen_box = std::string_view(c.code).empty();
        EXPECT_NE(tekst.find(eigen_box ? "Permission denied" : "20.59"), std::string::npos)
            << c.soort << ": " << tekst;
        EXPECT_TRUE(tekst.ends_with(c.code)) << c.soort << ": " << tekst;
        EXPECT_EQ(test::lees_bytes(c.pad), oud) << c.soort;
        EXPECT_EQ(fs::status(c.pad).permissions(), rechten) << c.soort;
    }
    // Nothing was left behind beside the files.
    EXPECT_EQ(std::distance(fs::directory_iterator(map.map()), {}), 5);
}

// A failed save of the data file, the settings, a filter or the notes says why wholly in
// the program's language (here the tables' markers), on every desktop: the file routines'
// opening words and the system's reason alike, never the routines' English words or the
// desktop's own wording of the system's reason.
TEST_F(ReadOnly, AFailedSaveSaysWhyInTheProgramsLanguage) {
    data.Versleuteld = "0";
    data.lst_filesettings.append("A");
    const std::string weg = map.pad("missing") + "/";
    const struct {
        const char* soort;
        std::function<bool()> bewaar;
        const char* code;
    } cases[] = {
        {"data", [&] { return Save_bestand(app, weg + "a.qfn"); }, "#FF1-1"},
        {"settings",
         [&] {
             data.Instellingen_pad = weg + "qyfnset.dat";
             return Save_instellingen(app);
         },
         "#FF1-2"},
        {"filter", [&] { return Save_filter(app, weg + "f.fil"); }, "#FF1-3"},
        {"notes", [&] { return Save_notitie(app, weg + "MyNotes.dat"); }, "#FF1-5"},
    };
    for (const auto& c : cases) {
        berichten.boxes.clear();
        EXPECT_FALSE(c.bewaar()) << c.soort;
        ASSERT_EQ(berichten.boxes.size(), 1u) << c.soort;
        const std::string& tekst = berichten.boxes[0].text;
        const std::string bestand = tekst.substr(tekst.find(weg) + weg.size());
        EXPECT_NE(tekst.find("\r\n20.51 " + weg), std::string::npos) << c.soort << ": " << tekst;
        EXPECT_TRUE(bestand.find(": 20.62\r\n") != std::string::npos) << c.soort << ": " << tekst;
        EXPECT_EQ(tekst.find("Could not"), std::string::npos) << c.soort << ": " << tekst;
        EXPECT_TRUE(tekst.ends_with(c.code)) << c.soort << ": " << tekst;
    }
}

TEST_F(ReadOnly, TheOpenFileStaysUnsaved) {
    data.Versleuteld = "0";
    data.lst_filesettings.append("A");
    data.Huidig_bestand = map.pad("a.qfn");
    ASSERT_TRUE(Save_bestand(app, data.Huidig_bestand));
    fs::permissions(data.Huidig_bestand, fs::perms::owner_read);
    data.lst_mutaties.append("new");
    data.Bestand_gewijzigd = 1;
    platform::TestFileDialogs dialogen;
    save_file_command(app, dialogen);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    // Read-only, its bytes as they were saved: nothing is asked, the write is refused with its reason.
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("20.59"), std::string::npos);

    // Made writable again, the same command saves.
    fs::permissions(data.Huidig_bestand, fs::perms::owner_read | fs::perms::owner_write);
    save_file_command(app, dialogen);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

}  // namespace
}  // namespace qz

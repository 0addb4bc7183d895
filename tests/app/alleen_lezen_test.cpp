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

// The system's words for a refused write, in the desktop's language.
std::string geweigerd() {
    return std::make_error_code(std::errc::permission_denied).message();
}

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
        ASSERT_EQ(berichten.boxes.size(), 1u) << c.soort;
        const std::string& tekst = berichten.boxes[0].text;
        // The notes file's reason comes from the language tables where the system's words
        // are the English ones (here the tables' marker).
        const bool uit_tabel = std::string_view(c.soort) == "notes" && geweigerd() == "Permission denied";
        EXPECT_NE(tekst.find(uit_tabel ? std::string("20.59") : geweigerd()), std::string::npos)
            << c.soort << ": " << tekst;
        EXPECT_TRUE(tekst.ends_with(c.code)) << c.soort << ": " << tekst;
        EXPECT_EQ(test::lees_bytes(c.pad), oud) << c.soort;
        EXPECT_EQ(fs::status(c.pad).permissions(), rechten) << c.soort;
    }
    // Nothing was left behind beside the files.
    EXPECT_EQ(std::distance(fs::directory_iterator(map.map()), {}), 5);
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
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find(geweigerd()), std::string::npos);

    // Made writable again, the same command saves.
    fs::permissions(data.Huidig_bestand, fs::perms::owner_read | fs::perms::owner_write);
    save_file_command(app, dialogen);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

}  // namespace
}  // namespace qz

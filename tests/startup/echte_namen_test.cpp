// Files and folders whose names Windows-1252 cannot hold ("ł", "Ж", bytes that are no
// UTF-8): opened, saved and shown by their real names, never as another file of "?".

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/instellingen.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "startup_fixture.h"
#include "support/rooktest_programma.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// łódź-2.qfn, as the system names it (UTF-8), and the file of question marks that a name
// lost on the way would give.
const std::string kLodz =
    "\xC5\x82\xC3\xB3"
    "d\xC5\xBA-2.qfn";
const std::string kLodzVraagtekens =
    "?\xC3\xB3"
    "d?-2.qfn";

// Names as the system gives them: Polish, Cyrillic, and one whose bytes are no UTF-8.
const std::vector<std::string> kNamen = {kLodz, "\xD0\x96\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB.qfn",
                                         "caf\xE9-\xFF.qfn"};

class RealNames : public ::testing::Test, public test::StartupFixture {
  protected:
    RealNames() { core->show(); }
    void klik(const char* naam) { core->menu(naam).click(); }
    // The path as the desktop names it, and as the program holds it.
    std::string os(const std::string& naam) const { return home() + "/" + naam; }
    std::string held(const std::string& naam) const { return name_from_os(os(naam)); }
    // What the status bar shows, as the screen has it.
    std::string status_op_scherm() const { return core->StatusBar().panel_label(2)->text().toStdString(); }
};

// File > Open on a name of any letters opens that very file, shows its name and keeps it
// in the recent files, which read back from the settings file as the same name.
TEST_F(RealNames, OpenOpensTheVeryFilePickedAndShowsItsName) {
    // A decoy stands where a name turned into question marks would lead.
    test::schrijf_bytes(os(kLodzVraagtekens), "not a data file");
    for (const std::string& naam : kNamen) {
        SCOPED_TRACE(naam);
        test::schrijf_databestand(held(naam));
        ASSERT_TRUE(fs::is_regular_file(os(naam)));
        diensten.file_dialogs.answers.push_back(held(naam));
        diensten.messages.boxes.clear();
        klik("mnu_load_file");
        for (const auto& b : diensten.messages.boxes) ADD_FAILURE() << b.text;
        EXPECT_EQ(data.Huidig_bestand, held(naam));
        EXPECT_EQ(data.lst_mutaties.size(), 1u);
        EXPECT_EQ(data.Instelling[Bookmark_1], held(naam));
        // The status bar shows the real name (one of no UTF-8 with U+FFFD for its odd bytes).
        EXPECT_NE(status_op_scherm().find(name_for_display(held(naam))), std::string::npos)
            << status_op_scherm();
    }
    EXPECT_NE(status_op_scherm().find("caf\xEF\xBF\xBD-\xEF\xBF\xBD.qfn"), std::string::npos);
    EXPECT_EQ(test::lees_bytes(os(kLodzVraagtekens)), "not a data file");

    QF_Data gelezen;
    gelezen.Instellingen_pad = data.Instellingen_pad;
    ASSERT_TRUE(Load_instellingen(gelezen));
    for (std::size_t k = 0; k < kNamen.size(); ++k)
        EXPECT_EQ(gelezen.Instelling[Bookmark_1 + k], held(kNamen[kNamen.size() - 1 - k])) << k;

    // The recent-files menu shows the real name and opens that very file again.
    const QString getoond = core->menu("mnu_bookmark_3").action()->text();
    EXPECT_TRUE(getoond.endsWith(QString::fromUtf8(kLodz))) << getoond.toStdString();
    EXPECT_FALSE(getoond.contains(QChar(0x81)) || getoond.contains(QChar(0xFFFD))) << getoond.toStdString();
    klik("mnu_bookmark_3");
    EXPECT_EQ(data.Huidig_bestand, held(kLodz));
}

// Save As with a name of any letters writes that very file, shows it and nothing else is
// written; the file then opens again under that name.
TEST_F(RealNames, SaveAsWritesTheVeryFileNamed) {
    test::schrijf_bytes(os(kLodzVraagtekens), "a file of another year");
    for (const std::string& naam : kNamen) {
        SCOPED_TRACE(naam);
        data.lst_filesettings.append("NL00BANK0123456789");
        data.Versleuteld = "0";
        data.Bestand_gewijzigd = 1;
        diensten.file_dialogs.answers.push_back(held(naam));
        diensten.messages.boxes.clear();
        klik("mnu_save_file_as");
        for (const auto& b : diensten.messages.boxes) ADD_FAILURE() << b.text;
        EXPECT_TRUE(fs::is_regular_file(os(naam)));
        EXPECT_EQ(data.Huidig_bestand, held(naam));
        EXPECT_EQ(data.Bestand_gewijzigd, 0);
        EXPECT_NE(status_op_scherm().find(name_for_display(held(naam))), std::string::npos)
            << status_op_scherm();
    }
    EXPECT_EQ(test::lees_bytes(os(kLodzVraagtekens)), "a file of another year");
    // Only the decoy and the files named (and what the program keeps for itself).
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(home()))
        if (e.is_regular_file() && e.path().extension() == ".qfn")
            namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> verwacht = kNamen;
    verwacht.push_back(kLodzVraagtekens);
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(namen, verwacht);
}

// The built program, started on "łódź-2.qfn" in a documents folder named in Cyrillic
// with a file of question marks beside it: it makes its folders inside that folder, opens
// the very file, shows its name, saves it and saves it as "łódź-3.qfn".
TEST(RealNamesSmoke, TheBuiltProgramOpensAndSavesByTheRealName) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string documenten =
        programma.home() + "/\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    fs::create_directories(documenten);
    fs::create_directories(programma.home() + "/.config");
    test::schrijf_bytes(programma.home() + "/.config/user-dirs.dirs",
                        "XDG_DOCUMENTS_DIR=\"$HOME/"
                        "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B\"\n");
    const std::string pad = documenten + "/" + kLodz;
    const std::string lokker = documenten + "/" + kLodzVraagtekens;
    const std::string als = documenten +
                            "/\xC5\x82\xC3\xB3"
                            "d\xC5\xBA-3.qfn";
    test::schrijf_databestand(name_from_os(pad));
    // The decoy a name turned into question marks would open: a data file of its own.
    test::schrijf_databestand(name_from_os(lokker));
    const std::string lokker_inhoud = test::lees_bytes(lokker);
    const auto tijd_lokker = fs::last_write_time(lokker);

    const test::RooktestUitkomst uit =
        programma.start({"bestand", "statusbalk", "klik mnu_save_file", "bestand",
                         "opslaan_als " + name_from_os(als), "bestand", "statusbalk"},
                        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    std::string alles;
    for (const std::string& r : uit.regels) alles += r + "\n";
    ASSERT_GE(uit.regels.size(), 8u) << alles;
    EXPECT_EQ(uit.regels[0], name_from_os(pad)) << alles;
    EXPECT_NE(uit.regels[1].find(name_from_os(pad)), std::string::npos) << alles;
    EXPECT_EQ(uit.regels[3], name_from_os(pad)) << alles;
    EXPECT_EQ(uit.regels[5], name_from_os(als)) << alles;
    EXPECT_NE(uit.regels[6].find(name_from_os(als)), std::string::npos) << alles;
    EXPECT_EQ(uit.regels.back(), "end");

    // The program's folders inside the Cyrillic folder, none in a folder of "?" beside it.
    for (const char* sub : {"Imported files", "My Reports", "My Notes", "My Filters", "My Language"})
        EXPECT_TRUE(fs::is_directory(documenten + "/Quillory ZODERUV/" + sub)) << sub;
    EXPECT_FALSE(fs::exists(programma.home() + "/?????????"));
    // Saved, the expense in it; saved as the new name; the decoy untouched.
    EXPECT_TRUE(fs::is_regular_file(als));
    EXPECT_EQ(test::lees_bytes(lokker), lokker_inhoud);
    EXPECT_EQ(fs::last_write_time(lokker), tijd_lokker);
    EXPECT_FALSE(fs::exists(documenten + "/?\xC3\xB3"
                                         "d?-3.qfn"));
}

}  // namespace
}  // namespace qz

// Tests of the help calls and of opening documents with the desktop's program or its chooser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "language/help.h"
#include "language/openmet.h"
#include "platform/openen.h"
#include "platform/test_diensten.h"
#include "platform/test_open_with.h"
#include "platform/test_openen.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

using platform::MsgIcon;

TEST(Help, OpensTheTopicPageOrTheContentsOrSaysItIsMissing) {
    test::AppFixture f;
    platform::TestHelp help;
    f.data.Programma_map = f.map.map();

    // No help at all: the user is told where it was looked for.
    EXPECT_FALSE(Show_help(f.app, help, 630));
    Show_help_index(f.app, help);
    EXPECT_TRUE(help.shown.empty());
    ASSERT_EQ(f.berichten.boxes.size(), 2u);
    EXPECT_EQ(f.berichten.boxes[0].text, "20.44\r\n\r\n" + f.map.map() + "help/index.html");
    EXPECT_EQ(f.berichten.boxes[0].title, "20.41");
    EXPECT_EQ(f.berichten.boxes[0].icon, MsgIcon::Exclamation);

    std::filesystem::create_directories(f.map.pad("help"));
    test::schrijf_bytes(f.map.pad("help/index.html"), "<html></html>");
    test::schrijf_bytes(f.map.pad("help/630.html"), "<html></html>");
    EXPECT_TRUE(Show_help(f.app, help, 630));  // its own page
    EXPECT_TRUE(Show_help(f.app, help, 550));  // no page of its own: the contents
    Show_help_index(f.app, help);
    EXPECT_EQ(help.shown, (std::vector<int>{630, 0, 0}));
    EXPECT_EQ(f.berichten.boxes.size(), 2u);
}

// A page that stands but that the desktop does not show, at once or when its opener
// gives up after its search: the user is told where it is and why, in the program's
// language (with the built-in English where the file holds the item empty).
TEST(Help, APageTheDesktopDoesNotShowIsReportedWithItsPlace) {
    test::AppFixture f;
    platform::TestHelp help;
    f.data.Programma_map = f.map.map();
    std::filesystem::create_directories(f.map.pad("help"));
    test::schrijf_bytes(f.map.pad("help/index.html"), "<html></html>");
    test::schrijf_bytes(f.map.pad("help/630.html"), "<html></html>");
    help.fail = platform::opener_verdict(false, 3);
    EXPECT_TRUE(Show_help(f.app, help, 630));
    Show_help_index(f.app, help);
    ASSERT_EQ(f.berichten.boxes.size(), 2u);
    EXPECT_EQ(f.berichten.boxes[0].text, "20.49\r\n\r\n" + f.map.map() + "help/630.html\r\n\r\n20.69");
    EXPECT_EQ(f.berichten.boxes[0].title, "20.41");
    EXPECT_EQ(f.berichten.boxes[1].text, "20.49\r\n\r\n" + f.map.map() + "help/index.html\r\n\r\n20.69");
    // A reason the opener did not give is left out; an empty item is the built-in English.
    help.fail = Reden();
    f.taal.Sectie[20][49].clear();
    Show_help(f.app, help, 630);
    ASSERT_EQ(f.berichten.boxes.size(), 3u);
    EXPECT_EQ(f.berichten.boxes[2].text, "The help page could not be shown. You will find it here:\r\n\r\n" +
                                             f.map.map() + "help/630.html");
}

// The opener is judged by its exit code, never by its own words: each verdict is said by
// the language tables (here their markers).
TEST(Help, TheOpenersVerdictsSpeakTheProgramsLanguage) {
    test::AppFixture f;
    platform::TestHelp help;
    f.data.Programma_map = f.map.map();
    std::filesystem::create_directories(f.map.pad("help"));
    test::schrijf_bytes(f.map.pad("help/index.html"), "<html></html>");
    const struct {
        Reden reden;
        const char* getoond;
    } gevallen[] = {
        {platform::opener_verdict(false, 1), "20.67"},
        {platform::opener_verdict(false, 2), "20.68"},
        {platform::opener_verdict(false, 3), "20.69"},
        {platform::opener_verdict(false, 4), "20.70"},
        {platform::opener_verdict(false, 5), "20.63 5."},
        {platform::opener_verdict(false, 255), "20.63 255."},
        {platform::opener_verdict(true, 0), "20.66"},
        {reden::kGeenOpener, "20.64"},
        {reden::kOpenerNietGestart, "20.65"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getoond);
        f.berichten.boxes.clear();
        help.fail = g.reden;
        Show_help_index(f.app, help);
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_EQ(f.berichten.boxes[0].text,
                  "20.49\r\n\r\n" + f.map.map() + "help/index.html\r\n\r\n" + g.getoond);
    }
}

TEST(Help, ContextNumbers) {
    EXPECT_EQ(help_context_properties(1), 111);
    EXPECT_EQ(help_context_properties(3), 113);
    EXPECT_EQ(help_context_export(1), 810);
    EXPECT_EQ(help_context_export(2), 820);
    EXPECT_EQ(help_context_filter_wizard(1), 931);
    EXPECT_EQ(help_context_filter_wizard(5), 935);
    EXPECT_EQ(f1_help_context(Venster::QF_Properties), 100);
    EXPECT_EQ(f1_help_context(Venster::QF_tb_internet_update), 120);
    EXPECT_EQ(f1_help_context(Venster::QF_Password), 220);
    EXPECT_EQ(f1_help_context(Venster::QF_Notities), 1000);
    EXPECT_EQ(f1_help_context(Venster::QF_popup), 0);
}

// A desktop made of files in a temporary folder: MIME globs, parent types, desktop
// entries and mimeapps.list, for the user and for the system.
class Desktop : public ::testing::Test {
  protected:
    Desktop() {
        for (const char* name :
             {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
        setenv("HOME", map.pad("home").c_str(), 1);
        setenv("XDG_DATA_HOME", map.pad("user").c_str(), 1);
        setenv("XDG_DATA_DIRS", map.pad("system").c_str(), 1);
        setenv("XDG_CONFIG_HOME", map.pad("config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", map.pad("etc").c_str(), 1);
        schrijf("system/mime/globs2",
                "# comment\n50:text/csv:*.csv\n50:text/html:*.html\n50:application/x-ms-help:*.chm\n"
                "50:application/x-tar:*.tar\n50:application/x-compressed-tar:*.tar.gz\n"
                "60:text/x-readme:README*:cs\n50:application/xml:*.xml\n");
        schrijf("system/mime/subclasses", "application/xml text/plain\n");
        schrijf("system/applications/editor.desktop",
                "[Desktop Entry]\nType=Application\nExec=editor %f\nMimeType=text/plain;\n");
        schrijf("system/applications/browser.desktop",
                "[Desktop Entry]\nType=Application\nExec=browser %u\nMimeType=text/html;\n");
        schrijf("system/applications/archiver.desktop",
                "[Desktop Entry]\nType=Application\nHidden=true\nMimeType=application/x-compressed-tar;\n");
        f.data.Programma_map = map.map();
    }
    ~Desktop() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void schrijf(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(map.pad(rel)).parent_path());
        test::schrijf_bytes(map.pad(rel), text);
    }

    test::TempMap map;
    test::AppFixture f;
    platform::TestOpener opener;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(Desktop, TypeOfAFileByItsName) {
    EXPECT_EQ(mime_type_of_file("/home/u/Export 2026.CSV"), "text/csv");
    EXPECT_EQ(mime_type_of_file("/a/b.tar.gz"), "application/x-compressed-tar");  // the longer pattern wins
    EXPECT_EQ(mime_type_of_file("/a/README.first"), "text/x-readme");
    EXPECT_EQ(mime_type_of_file("/a/readme.first"), "");  // that pattern is case-sensitive
    EXPECT_EQ(mime_type_of_file("/a/bankhelp.chm"), "application/x-ms-help");
    EXPECT_EQ(mime_type_of_file("/a/notes.qfn"), "");
    schrijf("user/mime/globs2", "50:application/x-quilloryzozadiz:*.qfn\n");
    EXPECT_EQ(mime_type_of_file("/a/notes.qfn"), "application/x-quilloryzozadiz");
}

TEST_F(Desktop, ProgramsForATypeComeFromEntriesAndAssociations) {
    EXPECT_TRUE(desktop_has_program_for("text/html"));
    EXPECT_TRUE(desktop_has_program_for("text/csv"));         // every text type is text/plain
    EXPECT_TRUE(desktop_has_program_for("application/xml"));  // by its parent type
    EXPECT_FALSE(desktop_has_program_for("application/x-ms-help"));
    EXPECT_FALSE(desktop_has_program_for("application/x-compressed-tar"));  // hidden entry
    EXPECT_FALSE(desktop_has_program_for(""));

    // A default naming an entry that is not installed does not count; an installed one does.
    schrijf("config/mimeapps.list", "[Default Applications]\napplication/x-ms-help=viewer.desktop;\n");
    EXPECT_FALSE(desktop_has_program_for("application/x-ms-help"));
    schrijf("user/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=viewer %f\n");
    EXPECT_TRUE(desktop_has_program_for("application/x-ms-help"));

    // The user took the association away, also from an entry that lists the type.
    schrijf("user/applications/viewer.desktop",
            "[Desktop Entry]\nType=Application\nExec=viewer %f\nMimeType=application/x-ms-help;\n");
    schrijf("config/mimeapps.list",
            "[Default Applications]\napplication/x-ms-help=viewer.desktop;\n"
            "[Removed Associations]\napplication/x-ms-help=viewer.desktop;\n");
    EXPECT_FALSE(desktop_has_program_for("application/x-ms-help"));
}

TEST_F(Desktop, OpenDialogOpensAddressesAndDocumentsWithAProgram) {
    schrijf("export.csv", "a;b\n");
    Class_openmet(f.app, opener).OpenDialog(map.pad("export.csv"));
    Class_openmet(f.app, opener).OpenDialog("https://www.example.com/bank");
    EXPECT_EQ(opener.documents, std::vector<std::string>{map.pad("export.csv")});
    EXPECT_EQ(opener.addresses, std::vector<std::string>{"https://www.example.com/bank"});
    EXPECT_TRUE(f.berichten.boxes.empty());
}

TEST_F(Desktop, OpenDialogOffersTheDesktopsChooserWhenNoProgramOpensTheDocument) {
    schrijf("bankhelp.chm", "ITSF");
    platform::TestChooser chooser;
    Class_openmet(f.app, opener, &chooser).OpenDialog(map.pad("bankhelp.chm"));
    EXPECT_EQ(chooser.paths, std::vector<std::string>{map.pad("bankhelp.chm")});
    EXPECT_TRUE(f.berichten.boxes.empty());

    // A document with a program does not ask.
    schrijf("export.csv", "a;b\n");
    Class_openmet(f.app, opener, &chooser).OpenDialog(map.pad("export.csv"));
    EXPECT_EQ(chooser.paths.size(), 1u);
    EXPECT_TRUE(opener.documents.size() == 1 && f.berichten.boxes.empty());
}

TEST_F(Desktop, OpenDialogSaysWhenNoProgramOpensTheDocumentAndTheDesktopOffersNoChooser) {
    schrijf("bankhelp.chm", "ITSF");
    platform::TestChooser chooser;
    chooser.offered = false;
    Class_openmet(f.app, opener, &chooser).OpenDialog(map.pad("bankhelp.chm"));
    Class_openmet(f.app, opener).OpenDialog(map.pad("bankhelp.chm"));
    EXPECT_TRUE(opener.documents.empty());
    ASSERT_EQ(f.berichten.boxes.size(), 2u);
    EXPECT_EQ(f.berichten.boxes[1].text, f.berichten.boxes[0].text);
    EXPECT_EQ(f.berichten.boxes[0].text, "20.43\r\n\r\n" + map.pad("bankhelp.chm"));
    EXPECT_EQ(f.berichten.boxes[0].icon, MsgIcon::Exclamation);
}

// The windows build it from their services, which hold the desktop's chooser.
TEST_F(Desktop, OpenDialogFromTheServicesOffersTheirChooser) {
    platform::TestServices diensten;
    schrijf("bankhelp.chm", "ITSF");
    schrijf("export.csv", "a;b\n");
    Class_openmet(f.app, diensten.services()).OpenDialog(map.pad("bankhelp.chm"));
    Class_openmet(f.app, diensten.services()).OpenDialog(map.pad("export.csv"));
    EXPECT_EQ(diensten.chooser.paths, std::vector<std::string>{map.pad("bankhelp.chm")});
    EXPECT_EQ(diensten.opener.documents, std::vector<std::string>{map.pad("export.csv")});
    EXPECT_TRUE(f.berichten.boxes.empty());

    // Where the desktop has no chooser the user is told.
    diensten.chooser.offered = false;
    Class_openmet(f.app, diensten.services()).OpenDialog(map.pad("bankhelp.chm"));
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_EQ(f.berichten.boxes[0].text, "20.43\r\n\r\n" + map.pad("bankhelp.chm"));
    EXPECT_EQ(diensten.opener.documents.size(), 1u);
}

// A document the desktop's opener does not open, at once or after its search: the user
// is told which, and why in the program's language where the reason is the program's own
// (here the tables' markers), as the exports and Help tell it.
TEST_F(Desktop, OpenDialogSaysWhyTheDocumentWasNotOpened) {
    schrijf("export.csv", "a;b\n");
    const std::string pad = map.pad("export.csv");
    auto melding = [&](const std::string& reden) {
        return "19.0\r\n\r\n20.46 " + pad + "\r\n" + reden + "\r\nTorvane CODE:#FF4-14";
    };
    // After its search.
    Class_openmet(f.app, opener).OpenDialog(pad);
    opener.fail_late(platform::opener_verdict(false, 3));
    Class_openmet(f.app, opener).OpenDialog(pad);
    opener.fail_late(platform::opener_verdict(false, 7));
    // At once.
    opener.succeed = false;
    opener.error = reden::kGeenOpener;
    Class_openmet(f.app, opener).OpenDialog(pad);
    ASSERT_EQ(f.berichten.boxes.size(), 3u);
    EXPECT_EQ(f.berichten.boxes[0].text, melding("20.69"));
    EXPECT_EQ(f.berichten.boxes[1].text, melding("20.63 7."));
    EXPECT_EQ(f.berichten.boxes[2].text, melding("20.64"));
    // Without a reason, the path alone.
    f.berichten.boxes.clear();
    opener.error = Reden();
    Class_openmet(f.app, opener).OpenDialog(pad);
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_EQ(f.berichten.boxes[0].text, "19.0\r\n\r\n20.46 " + pad + "\r\nTorvane CODE:#FF4-14");
}

TEST_F(Desktop, OpenDialogRefusesWhatIsNeitherAWebAddressNorAFile) {
    for (const char* pad : {"file:///etc/passwd", "mailto:x@example.com", "-n /tmp", "/no/such/file.csv"}) {
        f.berichten.boxes.clear();
        Class_openmet(f.app, opener).OpenDialog(pad);
        EXPECT_EQ(f.berichten.boxes.size(), 1u) << pad;
    }
    EXPECT_TRUE(opener.documents.empty());
    EXPECT_TRUE(opener.addresses.empty());
}

}  // namespace
}  // namespace qz

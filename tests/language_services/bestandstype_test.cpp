// Tests of the ".qfn" file-type registration with the desktop: writing, reading, removal and opt-out.
#include "language/bestandstype.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "language/programma_opties.h"
#include "platform/test_programma.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// Points HOME and the XDG folders into a fresh temporary folder, with fake cache tools
// on PATH, and puts them back afterwards.
class Registratie : public ::testing::Test {
  protected:
    // Every variable is read before anything is set, so the saved values are the ones from outside
    // the test. The bin folder gets empty shell scripts under the names of the two cache tools,
    // and PATH then holds only that folder. Registration therefore finds these scripts rather than
    // any installed tool, and the test can check what it asked the launcher to start.
    Registratie() {
        // An unset variable is kept as nullopt rather than as an empty string, so the destructor
        // can unset it again instead of leaving it set to "".
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
        // The scripts are written into this folder, so it has to exist first.
        std::filesystem::create_directories(xdg.pad("bin"));
        for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
            test::schrijf_bytes(xdg.pad(std::string("bin/") + tool), "#!/bin/sh\n");
            // The scripts get the execute bits, as a program looked up on PATH is expected to
            // have.
            chmod(xdg.pad(std::string("bin/") + tool).c_str(), 0755);
        }
        setenv("HOME", xdg.pad("home").c_str(), 1);
        setenv("XDG_DATA_HOME", xdg.pad("data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", xdg.pad("config").c_str(), 1);
        setenv("PATH", xdg.pad("bin").c_str(), 1);
        // The folder ends in "/" here; the Exec line is this folder followed by the program id. A
        // folder without the slash gets one added, as a later test shows.
        f.data.Programma_map = "/opt/quillory/";
        // This slot is the description text. It becomes the Comment= line of the desktop entry and
        // the comment element of the MIME package.
        f.taal.Slot(19, 3) = "Quillory ZODERUV file";
    }
    // Each saved variable is put back; one that was unset before the test is unset again, so later
    // tests see the environment as it was.
    ~Registratie() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // The helpers take paths relative to the temporary folder. data_file reads below the folder
    // that XDG_DATA_HOME points to.
    std::string data_file(const std::string& rel) const { return test::lees_bytes(xdg.pad("data/" + rel)); }
    std::string mimeapps() const { return test::lees_bytes(xdg.pad("config/mimeapps.list")); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(xdg.pad(rel)); }
    // Returns a variable's value from before the fixture changed it. The result is nullopt both
    // for a name that was not saved and for a variable that was unset.
    std::optional<std::string> saved_path(const char* name) const {
        for (const auto& [n, v] : saved_)
            if (n == name) return v;
        return std::nullopt;
    }

    // Every path the tests write or read is built from this temporary folder.
    test::TempMap xdg;
    test::AppFixture f;
    platform::TestLauncher launcher;

  private:
    // Pairs of variable name and its earlier value, filled by the constructor and replayed by the
    // destructor.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Before registration the extension reads as "". After it, the type resolves to the program's id,
// and the package, entry, default and icon are compared byte for byte.
TEST_F(Registratie, RegisterWritesTypeEntryAndDefaultAndRefreshesCaches) {
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");
    EXPECT_TRUE(Registreer_bestandstype(f.app, launcher));
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "QuilloryZozadiz");
    EXPECT_EQ(Lees_bestandstype(f.app, "QFN"), "QuilloryZozadiz");  // globs ignore case

    // The package maps the glob "*.qfn" to the type and carries the description as its comment.
    EXPECT_EQ(data_file("mime/packages/QuilloryZozadiz.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-quilloryzozadiz\">\n"
              "    <comment>Quillory ZODERUV file</comment>\n"
              "    <glob pattern=\"*.qfn\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    // The Exec line quotes the program path and passes the file as %f. The Icon line holds the
    // absolute path of the installed icon. NoDisplay=true keeps the entry out of menus.
    EXPECT_EQ(data_file("applications/QuilloryZozadiz.desktop"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=QuilloryZozadiz\n"
              "Comment=Quillory ZODERUV file\n"
              "Exec=\"/opt/quillory/QuilloryZozadiz\" %f\n"
              "Icon=" +
                  xdg.pad("data/icons/hicolor/scalable/apps/QuilloryZozadiz.svg") +
                  "\n"
                  "MimeType=application/x-quilloryzozadiz;\n"
                  "Terminal=false\n"
                  "NoDisplay=true\n");
    // The default is written under [Default Applications] as a list that ends in ";".
    EXPECT_EQ(mimeapps(), "[Default Applications]\napplication/x-quilloryzozadiz=QuilloryZozadiz.desktop;\n");
    // The icon the entry names is there: our own drawing.
    EXPECT_EQ(program_icon_path(), xdg.pad("data/icons/hicolor/scalable/apps/QuilloryZozadiz.svg"));
    // Only the icon's XML envelope is checked, not its drawing.
    const std::string icon = data_file("icons/hicolor/scalable/apps/QuilloryZozadiz.svg");
    EXPECT_TRUE(icon.starts_with("<?xml")) << icon.substr(0, 40);
    EXPECT_NE(icon.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_TRUE(icon.ends_with("</svg>\n"));

    // ASSERT stops the test here if fewer than two tools were started, before starts[0] and
    // starts[1] are indexed. The mime tool comes first, then the desktop tool, each given the
    // folder it refreshes.
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[0].program, xdg.pad("bin/update-mime-database"));
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{xdg.pad("data/mime")});
    EXPECT_EQ(launcher.starts[1].program, xdg.pad("bin/update-desktop-database"));
    EXPECT_EQ(launcher.starts[1].arguments, std::vector<std::string>{xdg.pad("data/applications")});
}

// PATH now names a folder that does not exist, so neither tool is found. Registration still
// reports success and starts nothing.
TEST_F(Registratie, CacheToolsThatAreNotInstalledAreSkipped) {
    setenv("PATH", xdg.pad("nothing-here").c_str(), 1);
    EXPECT_TRUE(Registreer_bestandstype(f.app, launcher));
    EXPECT_TRUE(launcher.starts.empty());
}

// An empty description is replaced by built-in text, which is also written back into the language
// table and used in the package.
TEST_F(Registratie, EmptyDescriptionTextIsFilledIn) {
    f.taal.Slot(19, 3) = "";
    Registreer_bestandstype(f.app, launcher);
    EXPECT_EQ(f.taal.Tekst(19, 3), "Quillory Zoderuv file");
    EXPECT_NE(data_file("mime/packages/QuilloryZozadiz.xml").find("<comment>Quillory Zoderuv file</comment>"),
              std::string::npos);
}

// The description holds a Latin-1 byte, XML specials and a CR LF followed by a fake Exec line. The
// folder holds a quote, a dollar sign, a percent sign and a backslash.
TEST_F(Registratie, TextsFromLanguageFilesAndOddProgramFoldersCannotBreakTheEntries) {
    f.taal.Slot(19, 3) = "Caf\xE9 <file> & \"more\"\r\nExec=/bin/false";
    f.data.Programma_map = "/opt/My \"Q\" $HOME 100%\\x";  // no trailing "/": one is added
    EXPECT_TRUE(Registreer_bestandstype(f.app, launcher));
    const std::string entry = data_file("applications/QuilloryZozadiz.desktop");
    // The byte 0xE9 comes out as the UTF-8 pair C3 A9. CR and LF are written as the two-character
    // escapes \r and \n, so the injected Exec= stays inside the Comment line.
    EXPECT_NE(entry.find("\nComment=Caf\xC3\xA9 <file> & \"more\"\\r\\nExec=/bin/false\n"),
              std::string::npos);
    // Inside the quoted argument, a quote, dollar or backslash gets a backslash, and that
    // backslash is then doubled once more for the file. The result is that " becomes \\", $
    // becomes \\$, a single backslash becomes four, and % becomes %% so that it is not read as a
    // field code.
    EXPECT_NE(entry.find("\nExec=\"/opt/My \\\\\"Q\\\\\" \\\\$HOME 100%%\\\\\\\\x/QuilloryZozadiz\" %f\n"),
              std::string::npos);
    // No line of the entry may begin with the injected Exec.
    EXPECT_EQ(entry.find("\nExec=/bin/false"), std::string::npos);
    // In the XML comment the CR LF is dropped and <, >, & and " become entities.
    EXPECT_NE(data_file("mime/packages/QuilloryZozadiz.xml")
                  .find("<comment>Caf\xC3\xA9 &lt;file&gt; &amp; &quot;more&quot;Exec=/bin/false</comment>"),
              std::string::npos);
}

// A line break in the program folder cannot be written safely into Exec. Registration fails before
// anything is written, mimeapps.list included.
TEST_F(Registratie, ProgramFolderWithALineBreakIsRefused) {
    f.data.Programma_map = "/opt/a\nb/";
    EXPECT_FALSE(Registreer_bestandstype(f.app, launcher));
    EXPECT_FALSE(exists("data/applications/QuilloryZozadiz.desktop"));
    EXPECT_FALSE(exists("config/mimeapps.list"));
}

// Each case pairs an extension with a program id: a slash or ".." that would leave the target
// folder, an empty extension, a leading dash, or a space in the extension.
TEST_F(Registratie, NamesThatWouldLeaveTheFoldersAreRefused) {
    struct Geval {
        std::string ext, progid;
    };
    for (const auto& g : std::vector<Geval>{
             {"qfn", "../Evil"}, {"qfn", "a/b"}, {"../qfn", "Q"}, {"", "Q"}, {"qfn", "-Q"}, {"q fn", "Q"}}) {
        std::string folder = "/opt/q/";
        EXPECT_FALSE(Maak_associatie(f.app, launcher, g.ext, folder, g.progid, "d", ""))
            << g.ext << " " << g.progid;
        EXPECT_EQ(Lees_bestandstype(f.app, g.ext), "");
    }
    // No data or config folder exists afterwards, so every refusal happens before any folder is
    // created.
    EXPECT_FALSE(exists("data"));
    EXPECT_FALSE(exists("config"));
}

// Reading needs both a package that globs the extension and a non-empty default for that type.
TEST_F(Registratie, ReadingNeedsBothTheTypeAndADefault) {
    // Only the default, no MIME package: the extension has no type.
    std::filesystem::create_directories(xdg.pad("config"));
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"),
                        "[Default Applications]\napplication/x-quilloryzozadiz=QuilloryZozadiz.desktop;\n");
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");

    // A type without a default program, or with an empty list, is not registered.
    std::filesystem::create_directories(xdg.pad("data/mime/packages"));
    test::schrijf_bytes(xdg.pad("data/mime/packages/Other.xml"),
                        "<mime-info><mime-type type=\"application/x-other\"><glob pattern=\"*.qfn\"/>"
                        "</mime-type></mime-info>");
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"), "[Default Applications]\napplication/x-other= ; \n");
    // The list " ; " holds no entry name, so it counts as no default.
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");

    // Another program as the default: that is the registered program.
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"),
                        "[Added Associations]\napplication/x-other=Wrong.desktop;\n"
                        "[Default Applications]\napplication/x-other=Other.desktop;Second.desktop;\n");
    // Only [Default Applications] is read, so Wrong.desktop under [Added Associations] is ignored.
    // The first entry of "Other.desktop;Second.desktop;" is taken and ".desktop" is cut off,
    // giving "Other". "fil" matches no glob, so it reads as "".
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "Other");
    EXPECT_EQ(Lees_bestandstype(f.app, "fil"), "");
}

// A plain file sits where the icons folder would go, so the icon cannot be installed. Registration
// still succeeds, and the entry is written without an Icon line.
TEST_F(Registratie, AnIconThatCannotBeInstalledLeavesTheEntryWithoutOne) {
    std::filesystem::create_directories(xdg.pad("data"));
    test::schrijf_bytes(xdg.pad("data/icons"), "a file where the icon folder should be");
    EXPECT_TRUE(Registreer_bestandstype(f.app, launcher));
    EXPECT_EQ(data_file("applications/QuilloryZozadiz.desktop").find("Icon="), std::string::npos);
}

// What the desktop keeps about file types cannot be read: the error box says why in the
// tables' words (a folder where a file should be, a folder that cannot be read and the
// system's reason), the answer is "", and start-up and the settings box write nothing
// over it.
TEST_F(Registratie, ReadingThatFailsShowsItsErrorBox) {
    struct Geval {
        const char* folder;  // made a folder where a file should be, or a file where a folder should be
        bool als_map;
        const char* woorden;  // the description's words, before the path
        const char* staart;   // what follows the path
    };
    // The three cases are: mimeapps.list made a folder, the packages folder made a file, and one
    // package file made a folder.
    for (const Geval& g : {Geval{"config/mimeapps.list", true, "20.53", ""},
                           Geval{"data/mime/packages", false, "20.112", ": 20.75"},
                           Geval{"data/mime/packages/A.xml", true, "20.53", ""}}) {
        SCOPED_TRACE(g.folder);
        // Both trees are wiped each round so the blocker from the previous case does not carry
        // over.
        std::filesystem::remove_all(xdg.pad("data"));
        std::filesystem::remove_all(xdg.pad("config"));
        // The type itself is known, so that the default is looked up.
        std::filesystem::create_directories(xdg.pad("data/mime/packages"));
        test::schrijf_bytes(xdg.pad("data/mime/packages/Mine.xml"),
                            "<mime-info><mime-type type=\"application/x-mine\"><glob pattern=\"*.qfn\"/>"
                            "</mime-type></mime-info>");
        std::filesystem::create_directories(xdg.pad("config"));
        if (g.als_map) {
            std::filesystem::create_directories(xdg.pad(g.folder));
        } else {
            std::filesystem::remove_all(xdg.pad(g.folder));
            test::schrijf_bytes(xdg.pad(g.folder), "not a folder");
        }
        f.berichten.boxes.clear();
        EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        // The expected text is built from the tables' markers, the blocked path and each case's
        // tail.
        EXPECT_EQ(f.berichten.boxes[0].text, std::string("19.0\r\n\r\n") + g.woorden + " " +
                                                 xdg.pad(g.folder) + g.staart + "\r\nTorvane CODE:#FF16-3");

        f.berichten.boxes.clear();
        launcher.starts.clear();
        // Once reading has failed, start-up shows one box, starts no tool and writes no entry.
        // Ticking the box also returns false and writes nothing.
        register_file_type_at_startup(f.app, launcher);
        EXPECT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_TRUE(launcher.starts.empty());
        EXPECT_FALSE(exists("data/applications/QuilloryZozadiz.desktop"));
        EXPECT_FALSE(set_file_type_association(f.app, launcher, true));
        EXPECT_FALSE(exists("data/applications/QuilloryZozadiz.desktop"));
    }
}

// The list starts with a foreign default and our own line under [Added Associations]. Registering
// adds our default, and removing takes only that default out again, so the file ends exactly as it
// began.
TEST_F(Registratie, RemovalTakesOutOnlyOurOwnEntries) {
    std::filesystem::create_directories(xdg.pad("config"));
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"),
                        "[Default Applications]\ntext/plain=editor.desktop;\n\n[Added Associations]\n"
                        "application/x-quilloryzozadiz=QuilloryZozadiz.desktop;\n");
    Registreer_bestandstype(f.app, launcher);
    launcher.starts.clear();

    EXPECT_TRUE(Verwijder_bestandstype(f.app, launcher, "qfn"));
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");
    EXPECT_FALSE(exists("data/mime/packages/QuilloryZozadiz.xml"));
    EXPECT_FALSE(exists("data/applications/QuilloryZozadiz.desktop"));
    EXPECT_FALSE(exists("data/icons/hicolor/scalable/apps/QuilloryZozadiz.svg"));
    EXPECT_EQ(mimeapps(),
              "[Default Applications]\ntext/plain=editor.desktop;\n\n[Added Associations]\n"
              "application/x-quilloryzozadiz=QuilloryZozadiz.desktop;\n");
    // Removal refreshes both caches again.
    EXPECT_EQ(launcher.starts.size(), 2u);
}

// Once another program is the default, removal returns false and leaves our package and entry in
// place without starting either tool.
TEST_F(Registratie, AnotherProgramThatTookOverTheTypeKeepsIt) {
    Registreer_bestandstype(f.app, launcher);
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"),
                        "[Default Applications]\napplication/x-quilloryzozadiz=Other.desktop;\n");
    launcher.starts.clear();

    EXPECT_FALSE(Verwijder_bestandstype(f.app, launcher, "qfn"));
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "Other");
    EXPECT_TRUE(exists("data/mime/packages/QuilloryZozadiz.xml"));
    EXPECT_TRUE(exists("data/applications/QuilloryZozadiz.desktop"));
    EXPECT_TRUE(launcher.starts.empty());
}

// Our entry is first in the list, ahead of another. Removal drops only ours, and registering again
// puts ours back in front with the other kept.
TEST_F(Registratie, RemovingOursLeavesTheNextProgramOfTheList) {
    Registreer_bestandstype(f.app, launcher);
    test::schrijf_bytes(
        xdg.pad("config/mimeapps.list"),
        "[Default Applications]\napplication/x-quilloryzozadiz=QuilloryZozadiz.desktop;Other.desktop;\n");
    Verwijder_bestandstype(f.app, launcher, "qfn");
    EXPECT_EQ(mimeapps(), "[Default Applications]\napplication/x-quilloryzozadiz=Other.desktop;\n");
    // Registering again puts ours in front and keeps the other one.
    Registreer_bestandstype(f.app, launcher);
    EXPECT_EQ(
        mimeapps(),
        "[Default Applications]\napplication/x-quilloryzozadiz=QuilloryZozadiz.desktop;Other.desktop;\n");
}

// Keeping the first-start choice with the box left clear records the opt-out, so start-up then
// registers nothing.
TEST_F(Registratie, TheFirstStartKeepsTheBoxLeftClearAsTheOptOut) {
    keep_first_start_choice(f.app);
    EXPECT_TRUE(file_type_opted_out(f.data));
    register_file_type_at_startup(f.app, launcher);
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");

    // Ticked in the dialog: registered, and nothing is recorded.
    test::AppFixture next;
    // A fresh fixture stands for a user who ticked the box. There, keeping the choice records no
    // opt-out.
    EXPECT_TRUE(set_file_type_association(next.app, launcher, true));
    keep_first_start_choice(next.app);
    EXPECT_FALSE(file_type_opted_out(next.data));
}

// The first start registers. The next start shares the settings path but has a different program
// folder; it starts no tool, and the entry still names the first folder.
TEST_F(Registratie, StartUpRegistersOnceAndThenLeavesItAlone) {
    register_file_type_at_startup(f.app, launcher);
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "QuilloryZozadiz");
    launcher.starts.clear();

    test::AppFixture next;  // the next start
    next.data.Instellingen_pad = f.data.Instellingen_pad;
    next.data.Programma_map = "/somewhere/else/";
    register_file_type_at_startup(next.app, launcher);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_NE(data_file("applications/QuilloryZozadiz.desktop").find("/opt/quillory/"), std::string::npos);
}

TEST_F(Registratie, ClearingTheBoxIsRememberedAcrossAStart) {
    Registreer_bestandstype(f.app, launcher);
    // The return value is the box's new state, false here. Clearing unregisters and stores "0"
    // under the register option in the options file.
    EXPECT_FALSE(set_file_type_association(f.app, launcher, false));
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");
    EXPECT_TRUE(file_type_opted_out(f.data));
    EXPECT_EQ(read_option(options_path(f.data), kOptionRegisterFileType), "0");

    // Because the settings path is shared, this start finds the stored opt-out.
    test::AppFixture next;  // the next start finds the opt-out and registers nothing
    next.data.Instellingen_pad = f.data.Instellingen_pad;
    launcher.starts.clear();
    register_file_type_at_startup(next.app, launcher);
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "");
    EXPECT_TRUE(launcher.starts.empty());

    // Ticking the box again registers and forgets the opt-out.
    EXPECT_TRUE(set_file_type_association(next.app, launcher, true));
    EXPECT_EQ(Lees_bestandstype(f.app, "qfn"), "QuilloryZozadiz");
    EXPECT_FALSE(file_type_opted_out(next.data));
}

// The returned value is the state the box should show, not whether the requested change succeeded.
TEST_F(Registratie, TheBoxShowsTheRealStateWhenTheAttemptFails) {
    // Clearing while another program owns the type: ours is not touched and the box stays ticked.
    std::filesystem::create_directories(xdg.pad("data/mime/packages"));
    test::schrijf_bytes(xdg.pad("data/mime/packages/Other.xml"),
                        "<mime-info><mime-type type=\"application/x-other\"><glob pattern=\"*.qfn\"/>"
                        "</mime-type></mime-info>");
    std::filesystem::create_directories(xdg.pad("config"));
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"),
                        "[Default Applications]\napplication/x-other=Other.desktop;\n");
    // Another program owns the type, so clearing leaves things as they are and returns true: the
    // type is still associated.
    EXPECT_TRUE(set_file_type_association(f.app, launcher, false));

    // Ticking when the files cannot be written: the box is cleared again.
    test::schrijf_bytes(xdg.pad("config/mimeapps.list"), "");
    std::filesystem::remove_all(xdg.pad("data"));
    test::schrijf_bytes(xdg.pad("data"), "a file where the data folder should be");
    EXPECT_FALSE(set_file_type_association(f.app, launcher, true));
}

// The real shared-mime-info tool accepts our package and maps "*.qfn" to our type.
TEST_F(Registratie, SharedMimeInfoTakesThePackage) {
    // The test is skipped where the real tool is absent.
    if (!std::filesystem::exists("/usr/bin/update-mime-database"))
        GTEST_SKIP() << "shared-mime-info is not installed";
    Registreer_bestandstype(f.app, launcher);
    // The path is single-quoted for the shell, and stderr is merged so the tool's complaint
    // reaches the failure message.
    const std::string cmd = "/usr/bin/update-mime-database '" + xdg.pad("data/mime") + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    // At most 511 bytes are read, leaving the zeroed buffer terminated; only the n bytes read are
    // printed.
    char buf[512] = {};
    const std::size_t n = fread(buf, 1, sizeof buf - 1, p);
    EXPECT_EQ(pclose(p), 0) << std::string(buf, n);
    // The tool writes the glob into globs2 as "type:pattern".
    EXPECT_NE(data_file("mime/globs2").find("application/x-quilloryzozadiz:*.qfn"), std::string::npos);
}

TEST_F(Registratie, TheDesktopReadsTheSameDefault) {
    // The real PATH is restored so xdg-mime, and the tools it calls, can be found.
    const auto path = saved_path("PATH");
    if (!path) GTEST_SKIP() << "no PATH";
    setenv("PATH", path->c_str(), 1);
    std::string xdg_mime;
    // The loop does not stop at a match, so a later folder in the list wins when several hold
    // xdg-mime.
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::filesystem::exists(std::string(dir) + "/xdg-mime"))
            xdg_mime = std::string(dir) + "/xdg-mime";
    if (xdg_mime.empty()) GTEST_SKIP() << "xdg-mime is not installed";

    Registreer_bestandstype(f.app, launcher);
    // With these variables unset, xdg-mime does not pick a desktop-specific query.
    unsetenv("XDG_CURRENT_DESKTOP");
    unsetenv("DESKTOP_SESSION");
    FILE* p = popen((xdg_mime + " query default application/x-quilloryzozadiz").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256] = {};
    const std::size_t n = fread(buf, 1, sizeof buf - 1, p);
    pclose(p);
    EXPECT_EQ(std::string(buf, n), "QuilloryZozadiz.desktop\n");
}

}  // namespace
}  // namespace qz

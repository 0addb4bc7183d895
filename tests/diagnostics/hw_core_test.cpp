// Probelet's window on Qt's offscreen platform with a fake facts provider and the
// service doubles: labels, colours, the report window and the menu commands.

#include "tools/diagnostics/hw_core.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app_windows/qt_app.h"
#include "fake_facts.h"
#include "platform/test_diensten.h"
#include "support/temp_map.h"
#include "tools/diagnostics/hw_text.h"

namespace qz::probelet {
namespace {

namespace fs = std::filesystem;

// Opener double: it records every folder it is handed and always reports success, so the open
// commands can be checked without a desktop.
class TestFolderOpener : public FolderOpener {
  public:
    bool open_folder(const std::string& path) override {
        folders.push_back(path);
        return true;
    }
    std::vector<std::string> folders;
};

// Foreground colour of the label's palette, masked to 24 bits so the alpha byte is dropped and it
// compares with kPassColor and kFailColor.
std::uint32_t colour_of(const platform::Label& label) {
    return label.label()->palette().color(label.label()->foregroundRole()).rgb() & 0xFFFFFF;
}

class HwCoreTest : public ::testing::Test {
  protected:
    // All three folders exist and are handed to the services double, so the open commands and
    // probe checks find them.
    HwCoreTest() {
        for (const char* f : {"appdata", "docs", "program"}) fs::create_directories(map.pad(f));
        diensten.folders.app_data = map.pad("appdata");
        diensten.folders.docs = map.pad("docs");
        diensten.folders.program = map.pad("program");
    }
    // The modal driver is cleared so no later test calls a lambda holding this test's locals. A
    // loaded window is unloaded, any other is deleted. The QPointer is null if exit already
    // removed it, and deleting null does nothing.
    ~HwCoreTest() override {
        platform::set_modal_driver(nullptr);
        if (window && window->loaded())
            window->unload();
        else
            delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loading runs the checks once, so every test using load starts with one block in the report.
    HW_Core& load() {
        window = new HW_Core(facts, services, folders);
        window->load();
        return *window;
    }

    qz::test::QtApp app;
    qz::test::TempMap map;
    test::FakeFacts facts;
    platform::TestServices diensten;
    platform::Services services = diensten.services();
    TestFolderOpener folders;
    QPointer<HW_Core> window;
};

// No admin rights and 800 pixels are two failures. The other checks pass on the fake.
TEST_F(HwCoreTest, LoadingRunsTheChecksAndColoursTheLabels) {
    facts.admin = false;
    facts.width = 800;
    HW_Core& w = load();

    EXPECT_EQ(w.caption(), "Probelet 1.0.6");
    EXPECT_EQ(w.Frame1.caption(), "Diagnostics:");
    EXPECT_EQ(w.Frame2.caption(), "System information:");
    EXPECT_EQ(w.Frame3.caption(), "Operating system and locale:");
    std::vector<std::string> captions;
    for (const auto& c : w.captions) captions.push_back(c->caption());
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Administrator rights", "Screen resolution", "Write to root folders",
                                        "Write to user folders", "Delete from root folders",
                                        "Delete from user folders", "Character set", "Processor model",
                                        "Total RAM memory", "Free space in home folder", "Screen resolution",
                                        "Network connection", "Operating system", "System language",
                                        "Monetary symbol", "Monetary decimals", "Short date format"}));

    const struct {
        const platform::Label& label;
        const char* caption;
        std::uint32_t colour;
    } kChecks[] = {
        {w.lbl_admin, ": NO", kFailColor},           {w.lblScreenWidth, ": TO LOW", kFailColor},
        {w.lblCharSet, ": OK", kPassColor},          {w.lblWriteReadRoot, ": YES", kPassColor},
        {w.lblWriteReadUser, ": YES", kPassColor},   {w.DeleteFileFromRoot, ": YES", kPassColor},
        {w.DeleteFileFromUser, ": YES", kPassColor}, {w.lblResult, "2 ERROR(S)", kFailColor},
    };
    for (const auto& c : kChecks) {
        EXPECT_EQ(c.label.caption(), c.caption);
        EXPECT_EQ(colour_of(c.label), c.colour) << c.caption;
    }
    EXPECT_EQ(w.lblProc.caption(), ": Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz");
    EXPECT_EQ(w.lblRam.caption(), ": 3072 MegaByte");
    EXPECT_EQ(w.lblFreeSpace.caption(), ": 40000 MegaByte");
    // Only the width was changed, so the height stays at the fake's 1024.
    EXPECT_EQ(w.lblResolution.caption(), ": 800 x 1024 (32 bit True Color)");
    EXPECT_EQ(w.lblNetwork.caption(), ": Connection found");
    EXPECT_EQ(w.lblOs.caption(), ": Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64");
    EXPECT_EQ(w.lblLanguage.caption(), ": English (United Kingdom)");
    EXPECT_EQ(w.lblMonetary.caption(), ": \xA3, GBP");
    EXPECT_EQ(w.lblSeparators.caption(), ": . e.g.: 25.39");
    EXPECT_EQ(w.lblShortDate.caption(), ": dd/MM/yyyy");

    // The character-set box holds the three characters and is never shown.
    EXPECT_EQ(w.txtCharsTest.text(), kCharsTestText);
    EXPECT_FALSE(w.txtCharsTest.visible());
    EXPECT_EQ(w.cmd_results.caption(), "Show all results");

    // Fixed in the next run: the labels turn green.
    facts.admin = true;
    facts.width = 1024;
    w.menu("mnu_runme").click();
    EXPECT_EQ(w.lbl_admin.caption(), ": YES");
    EXPECT_EQ(colour_of(w.lbl_admin), kPassColor);
    EXPECT_EQ(w.lblResult.caption(), "SYSTEM = OK");
    EXPECT_EQ(colour_of(w.lblResult), kPassColor);
}

// The window is built but not loaded, so no check has run. The result label starts at the passing
// text.
TEST_F(HwCoreTest, LabelsShowADashUntilTheFirstRun) {
    window = new HW_Core(facts, services, folders);
    EXPECT_EQ(window->lbl_admin.caption(), ": -");
    EXPECT_EQ(window->lblShortDate.caption(), ": -");
    EXPECT_EQ(window->lblResult.caption(), "SYSTEM = OK");
}

TEST_F(HwCoreTest, AFailingCharacterRoundTripIsAnError) {
    HW_Core& w = load();
    // A box that cannot hold the characters gives back others.
    w.txtCharsTest.line_edit()->setText(QStringLiteral("???"));
    w.menu("mnu_runme").click();
    EXPECT_EQ(w.lblCharSet.caption(), ": ERROR");
    EXPECT_EQ(colour_of(w.lblCharSet), kFailColor);
    EXPECT_EQ(w.lblResult.caption(), "1 ERROR(S)");
    EXPECT_NE(w.ResultsText().find("Character set = ERROR\r\n"), std::string::npos);
}

// The load and the menu run give two blocks in the report.
TEST_F(HwCoreTest, ShowAllResultsShowsEveryRunInTheReportWindow) {
    HW_Core& w = load();
    w.menu("mnu_runme").click();
    std::string shown;
    std::string caption;
    // The driver is called in place of a blocking modal loop and captures what the report window
    // shows.
    platform::set_modal_driver([&](platform::Form& f) {
        auto* text = dynamic_cast<HW_Text*>(&f);
        ASSERT_NE(text, nullptr);
        caption = text->caption();
        shown = text->txtResults.text();
    });
    w.cmd_results.click();
    EXPECT_EQ(caption, "Diagnostic results");

    std::string expected = w.ResultsText();
    // The report uses "\r\n" and the text box shows "\n", so the expected text is converted before
    // comparing.
    for (std::size_t k; (k = expected.find("\r\n")) != std::string::npos;) expected.replace(k, 2, "\n");
    EXPECT_EQ(shown, expected);
    // Two blocks, the second directly after the first one's last line.
    const std::string joint = "Application path = " + map.pad("program") + "/\nProbelet 1.0.6\n";
    EXPECT_NE(shown.find(joint), std::string::npos);
    EXPECT_EQ(shown.rfind("Probelet 1.0.6\n", 0), 0u);

    shown.clear();
    // The menu item opens the same report as the button.
    w.menu("mnu_showResults").click();
    EXPECT_EQ(shown, expected);

    // Escape closes the report window as its close box does; Return is a new line.
    bool closed = false;
    platform::set_modal_driver([&](platform::Form& f) {
        // The QPointer turns null if the form is deleted, so "closed" holds whether Escape unloads
        // or deletes the window.
        QPointer<platform::Form> self(&f);
        QPlainTextEdit* box = dynamic_cast<HW_Text&>(f).txtResults.text_edit();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(self && self->loaded());
        QTest::keyClick(box, Qt::Key_Escape);
        closed = !self || !self->loaded();
    });
    w.cmd_results.click();
    EXPECT_TRUE(closed);
}

TEST_F(HwCoreTest, OpenCommandsHandTheFoldersAndTheWebSiteToTheDesktop) {
    HW_Core& w = load();
    w.menu("mnu_openappdata").click();
    w.menu("mnu_openmydoc").click();
    w.menu("mnu_openroot").click();
    w.menu("mnu_website").click();
    // Each folder is handed over with one final "/" added.
    EXPECT_EQ(folders.folders, (std::vector<std::string>{map.pad("appdata") + "/", map.pad("docs") + "/",
                                                         map.pad("program") + "/"}));
    EXPECT_EQ(diensten.opener.addresses, (std::vector<std::string>{kWebsiteAddress}));
    EXPECT_TRUE(diensten.messages.boxes.empty());

    // A folder that is not there: the error box with the command's code.
    fs::remove_all(map.pad("appdata"));
    fs::remove_all(map.pad("program"));
    fs::remove_all(map.pad("docs"));
    w.menu("mnu_openappdata").click();
    w.menu("mnu_openmydoc").click();
    w.menu("mnu_openroot").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 3u);
    const char* codes[] = {"#F01", "#F02", "#F03"};
    for (int i = 0; i < 3; ++i) {
        const auto& box = diensten.messages.boxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.text, std::string("An error occured while executing a function.\r\n"
                                        "Please report this error on our website.\r\n\r\nTORVANE CODE: ") +
                                codes[i]);
        EXPECT_EQ(box.title, "Probelet");
        EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
    }
    EXPECT_EQ(folders.folders.size(), 3u);
}

TEST_F(HwCoreTest, AboutDisplayAndExit) {
    HW_Core& w = load();
    w.menu("mnu_about").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].title, "About Probelet");
    EXPECT_EQ(diensten.messages.boxes[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(diensten.messages.boxes[0].text,
              std::string("Probelet, Diagnostic tool for Torvane products.\r\nVersion : 1.0.6\r\n\r\n"
                          "Website 1 : ") +
                  kWebsiteAddress + "\r\nWebsite 2 : " + kWebsite2Address);

    // The desktop's display settings, found on the PATH; none found does nothing.
    fs::create_directories(map.pad("bin"));
    qz::test::schrijf_bytes(map.pad("bin/gnome-control-center"), "#!/bin/sh\n");
    fs::permissions(map.pad("bin/gnome-control-center"), fs::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", map.pad("bin").c_str(), 1);
    w.menu("mnu_changedisplay").click();
    setenv("PATH", map.pad("nowhere").c_str(), 1);
    w.menu("mnu_changedisplay").click();
    // PATH is restored before any ASSERT can return early, so later tests see the original value.
    setenv("PATH", old_path.c_str(), 1);
    ASSERT_EQ(diensten.launcher.starts.size(), 1u);
    EXPECT_EQ(diensten.launcher.starts[0].program, map.pad("bin/gnome-control-center"));
    EXPECT_EQ(diensten.launcher.starts[0].arguments, (std::vector<std::string>{"display"}));
    EXPECT_EQ(diensten.messages.boxes.size(), 1u);

    // Exit unloads the window; the destructor then finds it unloaded and does not unload it again.
    w.menu("mnu_exit").click();
    EXPECT_FALSE(w.loaded());
}

TEST_F(HwCoreTest, MenusInTheirOrder) {
    HW_Core& w = load();
    std::vector<std::string> seen;
    for (const auto& m : w.menus().items())
        seen.push_back(m->kind() == platform::MenuItem::Kind::Separator ? "-" : m->caption());
    EXPECT_EQ(seen, (std::vector<std::string>{"File", "Run diagostic test", "-", "Exit", "Extra",
                                              "Show all results", "-", "Open folder", "Application Data",
                                              "Documents", "-", "Application Root", "Change settings",
                                              "Display", "Help", "About Probelet", "Visit our website"}));
}

}  // namespace
}  // namespace qz::probelet

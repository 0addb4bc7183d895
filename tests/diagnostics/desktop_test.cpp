// Folders, web addresses and the display settings handed to the desktop.

#include "tools/diagnostics/desktop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "platform/test_openen.h"
#include "platform/test_programma.h"
#include "support/temp_map.h"

namespace qz::probelet {
namespace {

// Records each folder handed over and nothing else, so the test can tell which paths reached the
// folder opener rather than the address or document opener.
class TestFolderOpener : public FolderOpener {
  public:
    bool open_folder(const std::string& path) override {
        folders.push_back(path);
        return false;  // the desktop's answer is not looked at
    }
    std::vector<std::string> folders;
};

TEST(DesktopTest, OpenDialogHandsOverFoldersAddressesAndFiles) {
    qz::test::TempMap map;
    platform::TestOpener opener;
    TestFolderOpener folders;
    Class_Openwith open(opener, folders);
    qz::test::schrijf_bytes(map.pad("report.txt"), "x");

    // A folder goes to the folder opener, http and https addresses in either letter case go to the
    // address list, and an existing file goes to the documents.
    open.OpenDialog(map.map());
    open.OpenDialog("https://www.torvane.example/");
    open.OpenDialog("HTTP://www.torvane.example/help");
    open.OpenDialog(map.pad("report.txt"));
    EXPECT_EQ(folders.folders, (std::vector<std::string>{map.map()}));
    EXPECT_EQ(opener.addresses,
              (std::vector<std::string>{"https://www.torvane.example/", "HTTP://www.torvane.example/help"}));
    EXPECT_EQ(opener.documents, (std::vector<std::string>{map.pad("report.txt")}));

    // Nothing there, or an address of another kind: an error for the caller's box.
    for (const char* path : {"", "/nowhere/at/all/", "file:///etc/passwd", "ftp://www.torvane.example/",
                             "https://", "javascript:alert(1)", "relative/folder"})
        EXPECT_THROW(open.OpenDialog(path), std::runtime_error) << path;
    // These counts, the same as before the throwing loop, show that no rejected path reached any
    // opener.
    EXPECT_EQ(folders.folders.size(), 1u);
    EXPECT_EQ(opener.addresses.size(), 2u);
    EXPECT_EQ(opener.documents.size(), 1u);
}

TEST(DesktopTest, DisplaySettingsStartTheFirstDesktopProgramFound) {
    qz::test::TempMap map;
    std::filesystem::create_directories(map.pad("bin"));
    // Both programs are written as executable scripts; systemsettings is the one started, so the
    // search order, not the order written here, decides.
    for (const char* program : {"xfce4-display-settings", "systemsettings"}) {
        qz::test::schrijf_bytes(map.pad(std::string("bin/") + program), "#!/bin/sh\n");
        ::chmod(map.pad(std::string("bin/") + program).c_str(), 0755);
    }
    platform::TestLauncher launcher;
    EXPECT_TRUE(open_display_settings(launcher, map.pad("bin")));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, map.pad("bin/systemsettings"));
    EXPECT_EQ(launcher.starts[0].arguments, (std::vector<std::string>{"kcm_kscreen"}));

    // One that does not start makes way for the next.
    launcher.starts.clear();
    // With every start failing, both programs are tried in turn, giving two recorded starts and a
    // false result.
    launcher.succeed = false;
    EXPECT_FALSE(open_display_settings(launcher, map.pad("bin")));
    EXPECT_EQ(launcher.starts.size(), 2u);

    // None there: nothing is started.
    launcher.starts.clear();
    // A folder that does not exist yields false without attempting any start.
    EXPECT_FALSE(open_display_settings(launcher, map.pad("missing")));
    EXPECT_TRUE(launcher.starts.empty());
}

}  // namespace
}  // namespace qz::probelet

// Tests of the user's folders: they follow XDG and fall back to the home folder.
#include "base/gebruikersmappen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "support/temp_map.h"

namespace qz {
namespace {

// Sets environment variables for one test and restores them afterwards.
class Env {
  public:
    // set saves the variable's current value, or nullopt when it is unset, before changing it, so
    // that the destructor can restore exactly what was there; a null value unsets the variable
    // instead of setting it to empty.
    void set(const char* name, const char* value) {
        const char* old = getenv(name);
        // Every call adds an entry, even for a name that was set before, so a name set twice is
        // saved twice: first with its value from before the test, then with the test's value.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Env() {
        // Restoring in reverse order leaves each name with its oldest saved value. For example,
        // XDG_DATA_HOME is unset, then set to "data", then set to "relative/is/ignored", and the
        // reverse replay ends by restoring its value from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SpecialFolders, FollowXdgAndFallBackToHome) {
    test::TempMap map;
    const std::string home = map.pad("home");
    std::filesystem::create_directories(home);
    Env env;
    // HOME points into the temporary folder, so every expected path can be built from it. Both XDG
    // variables are unset, so the fallbacks under HOME are checked first.
    env.set("HOME", home.c_str());
    env.set("XDG_DATA_HOME", nullptr);
    env.set("XDG_CONFIG_HOME", nullptr);

    EXPECT_EQ(AppData_folder(), home + "/.local/share");
    EXPECT_EQ(Documents_folder(), home);  // no documents folder at all: the home folder

    std::filesystem::create_directories(home + "/Documents");
    EXPECT_EQ(Documents_folder(), home + "/Documents");

    std::filesystem::create_directories(home + "/.config");
    std::filesystem::create_directories(home + "/Mijn documenten");
    test::schrijf_bytes(home + "/.config/user-dirs.dirs",
                        "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Mijn documenten\"\n");
    // Once user-dirs.dirs names a folder that exists, that entry wins over "Documents", with $HOME
    // expanded and the comment line skipped.
    EXPECT_EQ(Documents_folder(), home + "/Mijn documenten");

    env.set("XDG_DATA_HOME", map.pad("data").c_str());
    EXPECT_EQ(AppData_folder(), map.pad("data"));
    // A relative XDG_DATA_HOME is expected to count as unset.
    env.set("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(AppData_folder(), home + "/.local/share");
}

}  // namespace
}  // namespace qz

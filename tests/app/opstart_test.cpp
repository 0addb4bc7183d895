// Tests of start-up without a window: the folders and globals, and the command-line path.
#include "app/opstart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/tekst.h"
#include "support/temp_map.h"

namespace qz {
namespace {

TEST(StartUp, MakesTheFoldersAndSetsTheGlobals) {
    test::TempMap map;
    const std::string home = map.pad("home");
    std::filesystem::create_directories(home + "/Documents");
    const std::string old_home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");

    QF_Data data;
    Zet_mappen_en_globalen(data, "/opt/qz");
    setenv("HOME", old_home.c_str(), 1);

    const std::string docs = home + "/Documents/Quillory ZODERUV/";
    EXPECT_EQ(data.Data_map, docs);
    EXPECT_EQ(data.Filter_map, docs + "My Filters/");
    EXPECT_EQ(data.Taal_map, docs + "My Language/");
    EXPECT_EQ(data.Import_map, docs + "Imported files/");
    EXPECT_EQ(data.Notities_map, docs + "My Notes/");
    EXPECT_EQ(data.Rapporten_map, docs + "My Reports/");
    for (const std::string& m : {data.Filter_map, data.Taal_map, data.Import_map, data.Notities_map,
                                 data.Rapporten_map, data.AppData_map + "/Torvane"})
        EXPECT_TRUE(std::filesystem::is_directory(m)) << m;
    EXPECT_EQ(data.Instellingen_pad, home + "/.local/share/Torvane/qyfnset.dat");
    EXPECT_EQ(data.Programma_map, "/opt/qz/");
    EXPECT_EQ(data.Programma_versie, "2.28");
    EXPECT_EQ(data.Programma_naam, "Quillory ZODERUV");
    EXPECT_EQ(data.Scheidingsteken, "\xA1");
    EXPECT_EQ(data.Max_catagorien, 50);
    EXPECT_EQ(data.Aanbevolen_maximum, 1000);
}

// A desktop in any language names its folders in its own letters: the program's folders
// are made inside the very documents folder ("Документы") and data folder (here one whose
// name is not even UTF-8), never in a new folder of question marks beside it.
TEST(StartUp, MakesItsFoldersInsideFoldersOfAnyName) {
    namespace fs = std::filesystem;
    test::TempMap map;
    const std::string home = map.pad("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");  // Иван
    const std::string documenten =
        home + "/\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    const std::string gegevens = home + "/d\xE9j\xE0";  // Latin-1 bytes, no UTF-8
    fs::create_directories(documenten);
    fs::create_directories(home + "/.config");
    test::schrijf_bytes(home + "/.config/user-dirs.dirs",
                        "XDG_DOCUMENTS_DIR=\"$HOME/"
                        "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B\"\n");
    const std::string old_home = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", gegevens.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");

    QF_Data data;
    Zet_mappen_en_globalen(data, "/opt/qz");
    setenv("HOME", old_home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(data.Data_map, name_from_os(documenten) + "/Quillory ZODERUV/");
    EXPECT_EQ(data.Instellingen_pad, name_from_os(gegevens) + "/Torvane/qyfnset.dat");
    for (const char* sub : {"Imported files", "My Reports", "My Notes", "My Filters", "My Language"})
        EXPECT_TRUE(fs::is_directory(documenten + "/Quillory ZODERUV/" + sub)) << sub;
    EXPECT_TRUE(fs::is_directory(gegevens + "/Torvane"));
    // Nothing beside them: the home folder holds only what the test made.
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(home)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{
                         ".config", "d\xE9j\xE0",
                         "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B"}));
}

TEST(StartUp, CommandLineBecomesOnePathWithoutQuotes) {
    EXPECT_EQ(Commandline_pad({}), "");
    EXPECT_EQ(Commandline_pad({"\"/home/a/My Books.qfn\""}), "/home/a/My Books.qfn");
    EXPECT_EQ(Commandline_pad({"/home/a/My", "Books.qfn"}), "/home/a/My Books.qfn");
}

}  // namespace
}  // namespace qz

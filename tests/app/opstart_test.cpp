// Tests of start-up without a window: the folders and globals, and the command-line path.
#include "app/opstart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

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

TEST(StartUp, CommandLineBecomesOnePathWithoutQuotes) {
    EXPECT_EQ(Commandline_pad({}), "");
    EXPECT_EQ(Commandline_pad({"\"/home/a/My Books.qfn\""}), "/home/a/My Books.qfn");
    EXPECT_EQ(Commandline_pad({"/home/a/My", "Books.qfn"}), "/home/a/My Books.qfn");
}

}  // namespace
}  // namespace qz

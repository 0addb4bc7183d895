// Tests of the options file "qyfnopt.ini": reading, writing, and keeping unknown lines.
#include "language/programma_opties.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/temp_map.h"

namespace qz {
namespace {

// Traces one file through reads and writes: a missing file reads as no value, spaces around keys
// and values are trimmed, an existing key is rewritten where it stands, and a new key is appended
// ending in "\n", while the comment, the unknown line and the "\r\n" are kept byte for byte.
TEST(ProgrammaOpties, ReadsWritesAndKeepsWhatItDoesNotKnow) {
    test::TempMap map;
    const std::string path = map.pad("qyfnopt.ini");
    EXPECT_EQ(read_option(path, "a"), std::nullopt);

    test::schrijf_bytes(path, "# by hand\r\nunknown line\n update_server = http://x.example/v \nother=1");
    EXPECT_EQ(read_option(path, kOptionUpdateServer), "http://x.example/v");
    EXPECT_EQ(read_option(path, "register"), std::nullopt);

    ASSERT_TRUE(write_option(path, kOptionRegisterFileType, "0", nullptr));
    ASSERT_TRUE(write_option(path, "other", "2", nullptr));
    EXPECT_EQ(
        test::lees_bytes(path),
        "# by hand\r\nunknown line\n update_server = http://x.example/v \nother=2\nregister_file_type=0\n");

    // The value "0" written earlier for kOptionRegisterFileType survives removing another key, so
    // a removal drops only its own line.
    ASSERT_TRUE(write_option(path, kOptionUpdateServer, "", nullptr));  // an empty value removes the key
    EXPECT_EQ(read_option(path, kOptionUpdateServer), std::nullopt);
    EXPECT_EQ(read_option(path, kOptionRegisterFileType), "0");

    // A value with a line break, a key containing "=" and an empty key are each refused with
    // kOngeldigeWaarde, and nothing is written: the later read of "k" still finds no value.
    for (const auto& [key, value] :
         {std::pair{"k", "two\nlines"}, std::pair{"k=v", "x"}, std::pair{"", "x"}}) {
        Reden error;
        EXPECT_FALSE(write_option(path, key, value, &error)) << key;
        EXPECT_EQ(error, Reden(reden::kOngeldigeWaarde)) << key;
    }
    EXPECT_EQ(read_option(path, "k"), std::nullopt);
}

// The options path keeps the settings file's folder and only swaps the file name for
// "qyfnopt.ini".
TEST(ProgrammaOpties, TheFileLivesBesideTheSettingsFile) {
    QF_Data data;
    data.Instellingen_pad = "/home/u/.local/share/Torvane/qyfnset.dat";
    EXPECT_EQ(options_path(data), "/home/u/.local/share/Torvane/qyfnopt.ini");
}

}  // namespace
}  // namespace qz

// Tests of the program settings: defaults, the settings file, the first run and the recent files.
#include "app/instellingen.h"

#include <gtest/gtest.h>

#include "base/recordbestand.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// Each test gets a fresh AppFixture, whose temporary folder (map), settings data, shown message
// boxes (berichten) and window log (venster) the tests below read.
struct Settings : ::testing::Test, test::AppFixture {};

// Defaults are written only into empty settings, so 13 keeps "7" and 12 keeps its blanks; slots 0
// and 50 stay empty.
TEST_F(Settings, DefaultsFillOnlyEmptySettings) {
    // The language file must exist in the folder for setting 10 to keep its value; the next test
    // shows the fallback when it does not.
    test::schrijf_bytes(map.pad("English.lsf"), "x");
    data.Instelling[10] = "English.lsf";
    data.Instelling[12] = "  ";  // blanks only are kept
    data.Instelling[13] = "7";
    Set_standaard_instellingen(data);
    const std::pair<int, const char*> expected[] = {
        {10, "English.lsf"}, {11, "10"},   {12, "  "}, {13, "7"}, {14, "200"},  {15, "0"},
        {16, "1"},           {17, "0"},    {18, "0"},  {19, "2"}, {20, "1"},    {21, "0"},
        {22, "1"},           {23, ""},     {24, ""},   {26, ""},  {35, "1000"}, {36, "1500"},
        {37, "1500"},        {38, "1000"}, {39, "1"},  {40, "0"}, {41, "0"},    {42, "1"},
        {43, "1"},           {0, ""},      {50, ""}};
    for (const auto& [k, v] : expected) EXPECT_EQ(data.Instelling[k], v) << "setting " << k;
}

TEST_F(Settings, MissingLanguageFileFallsBackToDefault) {
    data.Instelling[10] = "Gone.lsf";
    Set_standaard_instellingen(data);
    EXPECT_EQ(data.Instelling[10], "default.lsf");
}

TEST_F(Settings, SaveWritesUnusedSlotsEmptyAndKeepsGaps) {
    for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = "v" + std::to_string(k);
    data.Instelling[27] = "";  // a gap between recent files
    ASSERT_TRUE(Save_instellingen(app));

    // Expected file size: 4 bytes, plus 2 bytes for each of the 51 slots, plus the text of each
    // slot in use; an unused slot adds no text.
    std::size_t lengte = 4 + 51 * 2;
    for (int k = 0; k < kAantalInstellingen; ++k)
        if (Instelling_in_gebruik(k)) lengte += data.Instelling[k].size();
    EXPECT_EQ(test::lees_bytes(data.Instellingen_pad).size(), lengte);

    // Reading into a fresh QF_Data shows that unused slots come back empty and that the gap at 27
    // stays a gap.
    QF_Data gelezen;
    gelezen.Instellingen_pad = data.Instellingen_pad;
    ASSERT_TRUE(Load_instellingen(gelezen));
    for (int k = 0; k < kAantalInstellingen; ++k)
        EXPECT_EQ(gelezen.Instelling[k], Instelling_in_gebruik(k) ? data.Instelling[k] : "") << k;
}

// A missing file, a file of four zero bytes and the six-byte file all make loading fail, which the
// caller takes as a first run.
TEST_F(Settings, MissingOrUnreadableFileMeansFirstRun) {
    EXPECT_FALSE(Load_instellingen(data));
    test::schrijf_bytes(data.Instellingen_pad, std::string("\0\0\0\0", 4));
    EXPECT_FALSE(Load_instellingen(data));
    test::schrijf_bytes(data.Instellingen_pad, std::string("\x01\0\0\0\x02\0", 6));
    EXPECT_FALSE(Load_instellingen(data));
}

// Saving into a folder that does not exist fails and shows exactly one box ending in the error
// code.
TEST_F(Settings, FailedSaveShowsItsErrorBox) {
    data.Instellingen_pad = map.pad("no/folder/qyfnset.dat");
    EXPECT_FALSE(Save_instellingen(app));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_TRUE(berichten.boxes[0].text.ends_with("Torvane CODE:#FF1-2"));
}

TEST_F(Settings, FirstRunMessage) {
    Toon_eerste_start_melding(app);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "20.2\r\n20.3\r\n\r\n20.4\r\n20.5");
    EXPECT_EQ(berichten.boxes[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(berichten.boxes[0].title, "QuilloryZozadiz");
}

// The new name goes first and the others shift down. With five filled, the fifth falls off, and a
// gap is closed instead of being kept. Each call logs one bookmarks redraw.
TEST_F(Settings, RecentFilesShiftCapAndNeverRepeat) {
    struct Case {
        std::vector<std::string> voor;
        std::vector<std::string> na;
    };
    const Case cases[] = {
        {{"", "", "", "", ""}, {"N", "", "", "", ""}},
        {{"A", "B", "", "", ""}, {"N", "A", "B", "", ""}},
        {{"A", "B", "C", "D", "E"}, {"N", "A", "B", "C", "D"}},
        {{"A", "", "C", "D", "E"}, {"N", "A", "C", "D", "E"}},  // a gap is closed, not duplicated
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k) data.Instelling[Bookmark_1 + k] = c.voor[k];
        venster.log.clear();
        Add_bookmark(app, "N");
        for (int k = 0; k < 5; ++k) EXPECT_EQ(data.Instelling[Bookmark_1 + k], c.na[k]) << k;
        EXPECT_EQ(venster.log, std::vector<std::string>{"bookmarks"});
    }
    // The comparison is exact: "n" does not match "N".
    EXPECT_TRUE(Is_bookmark(data, "N"));
    EXPECT_FALSE(Is_bookmark(data, "n"));
    // Adding a bookmark also saves the settings, so a fresh read finds "N" first.
    QF_Data gelezen;
    gelezen.Instellingen_pad = data.Instellingen_pad;
    ASSERT_TRUE(Load_instellingen(gelezen));
    EXPECT_EQ(gelezen.Instelling[Bookmark_1], "N");
    Clear_bookmarks(app);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(data.Instelling[Bookmark_1 + k], "");
}

// A path of 29 characters stays whole. At 30 it becomes its first two characters, "/../" and the
// file name.
TEST(RecentFiles, ShortFilename) {
    const std::string p29 = "/home/anna/Boekhouding/a.qfn";  // 28
    EXPECT_EQ(Short_filename(p29 + "x"), p29 + "x");
    EXPECT_EQ(Short_filename("/home/anna/Boekhouding/ab.qfnx"), "/h/../ab.qfnx");
    EXPECT_EQ(Short_filename("/home/anna/Household/Zoderuv 2005/Huishouden.qfn"), "/h/../Huishouden.qfn");
}

}  // namespace
}  // namespace qz

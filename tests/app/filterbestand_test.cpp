#include "app/filterbestand.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace qz {
namespace {

struct Files : ::testing::Test, test::AppFixture {};

TEST_F(Files, FilterLayoutPutsNumbersInTheirPlaces) {
    data.Filter = Filter_record{};
    data.Filter.FF_5 = 3;
    const std::string pad = map.pad("f.fil");
    ASSERT_TRUE(Save_filter(app, pad));
    std::string expected("\x01\0\0\0", 4);
    for (int k = 0; k < 51; ++k) {
        if (k == 5)
            expected += std::string("\x00\x00\x40\x40", 4);
        else if (Filter_record::Is_getal(k))
            expected += std::string(4, '\0');
        else
            expected += std::string(2, '\0');
    }
    EXPECT_EQ(test::lees_bytes(pad), expected);
}

TEST_F(Files, FilterRoundTripsEveryField) {
    Filter_record f;
    for (int k = 0; k < 51; ++k)
        if (Filter_record::Is_getal(k))
            f.Getal(k) = static_cast<float>(k) / 2 - 5;
        else
            f.FF[k] = "veld " + std::to_string(k) + " \xE9\xBD";
    data.Filter = f;
    ASSERT_TRUE(Save_filter(app, map.pad("f.fil")));
    data.Filter = Filter_record{};
    ASSERT_TRUE(Load_filter(app, map.pad("f.fil")));
    EXPECT_EQ(data.Filter, f);
}

TEST_F(Files, FailedFilterLoadKeepsThePreviousDefinition) {
    data.Filter.FF[21] = "previous";
    test::schrijf_bytes(map.pad("zero.fil"), std::string("\0\0\0\0", 4));
    test::schrijf_bytes(map.pad("short.fil"), std::string("\x01\0\0\0\x01\0", 6));
    for (const char* naam : {"missing.fil", "zero.fil", "short.fil"}) {
        berichten.boxes.clear();
        EXPECT_FALSE(Load_filter(app, map.pad(naam))) << naam;
        EXPECT_EQ(data.Filter.FF[21], "previous") << naam;
        ASSERT_EQ(berichten.boxes.size(), 1u) << naam;
        EXPECT_TRUE(berichten.boxes[0].text.ends_with("Torvane CODE:#FF1-4")) << naam;
    }
    // A missing file leaves the description line empty.
    berichten.boxes.clear();
    Load_filter(app, map.pad("missing.fil"));
    EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n\r\nTorvane CODE:#FF1-4");
}

TEST_F(Files, NotesFile) {
    const std::string pad = map.pad("MyNotes.dat");
    data.Notities_tekst = "";
    ASSERT_TRUE(Save_notitie(app, pad));
    EXPECT_EQ(test::lees_bytes(pad), std::string("\x01\0\0\0\0\0", 6));

    data.Notities_tekst = std::string(70000, 'n');  // longer than a plain field
    ASSERT_TRUE(Save_notitie(app, pad));
    data.Notities_tekst = "kept";
    Load_notitie(app, map.pad("missing.dat"));
    EXPECT_EQ(data.Notities_tekst, "kept");
    EXPECT_TRUE(berichten.boxes.empty());
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, std::string(70000, 'n'));
}

TEST_F(Files, UnreadableNotesAreCopiedAsideBeforeAnythingOverwritesThem) {
    const std::string pad = map.pad("MyNotes.dat");
    const std::string kapot("\x01\0\0\0\x10\0half", 10);
    test::schrijf_bytes(pad, kapot);
    data.Notities_tekst = "kept";
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, "kept");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_TRUE(berichten.boxes[0].text.ends_with("Torvane CODE:#FF1-6"));
    EXPECT_EQ(test::lees_bytes(pad + ".bad"), kapot);
    Load_notitie(app, pad);
    EXPECT_EQ(test::lees_bytes(pad + ".bad2"), kapot);
}

}  // namespace
}  // namespace qz

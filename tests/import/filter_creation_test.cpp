// Tests of the built-in bank filters against golden copies, and of the default files at first start.
#include "import/filter_creation.h"

#include <gtest/gtest.h>

#include "app/filterbestand.h"
#include "app/standaard_bestanden.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// The golden files were made field by field from the published filter table, apart
// from the code under test.
TEST(BuiltInFilters, FilesMatchTheGoldenCopies) {
    test::AppFixture fx;
    for (const auto& sf : Standaard_filters()) {
        fx.data.Filter.FF[30] = "stale";  // every field is overwritten
        sf.maak(fx.data.Filter);
        const std::string pad = fx.map.pad(sf.bestandsnaam);
        ASSERT_TRUE(Save_filter(fx.app, pad));
        EXPECT_EQ(test::lees_bytes(pad),
                  test::lees_bytes(std::string(QZ_TEST_DATA) + "/filters/" + sf.bestandsnaam))
            << sf.bestandsnaam;
    }
}

TEST(BuiltInFilters, AddressesAreWebAddresses) {
    for (const auto& sf : Standaard_filters()) {
        Filter_record f;
        sf.maak(f);
        EXPECT_TRUE(f.FF[24].starts_with("http://")) << sf.bestandsnaam;
    }
}

TEST(BuiltInFilters, OnlyMissingFilesAreWritten) {
    test::AppFixture fx;
    fx.data.Filter_map = fx.map.map();
    test::schrijf_bytes(fx.map.pad("HSBC (.csv).fil"), "mine");
    Maak_standaard_filters(fx.app);
    EXPECT_EQ(test::lees_bytes(fx.map.pad("HSBC (.csv).fil")), "mine");
    for (const auto& sf : Standaard_filters())
        EXPECT_TRUE(std::filesystem::is_regular_file(fx.map.pad(sf.bestandsnaam))) << sf.bestandsnaam;
    // The current definition holds the last filter written.
    EXPECT_EQ(fx.data.Filter.FF[21], "Fortis (.csv)");
    EXPECT_TRUE(fx.berichten.boxes.empty());
}

TEST(DefaultFiles, FirstStartWritesLanguagesThenFilters) {
    test::AppFixture fx;
    fx.data.Filter_map = fx.map.map();
    fx.data.Taal_map = fx.map.map();
    Maak_standaard_bestanden(fx.app);
    for (const char* naam : {"English.lsf", "Nederlands.lsf", "default.lsf", "ING-Bank (.csv).fil"})
        EXPECT_TRUE(std::filesystem::is_regular_file(fx.map.pad(naam))) << naam;
    EXPECT_EQ(test::lees_bytes(fx.map.pad("default.lsf")), test::lees_bytes(fx.map.pad("English.lsf")));
    EXPECT_EQ(fx.taal.Tekst(1, 0), "File");  // the tables hold the last set written
    EXPECT_TRUE(fx.berichten.boxes.empty());
}

}  // namespace
}  // namespace qz

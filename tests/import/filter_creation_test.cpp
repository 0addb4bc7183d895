#include "import/filter_creation.h"

#include <gtest/gtest.h>

#include "app/filterbestand.h"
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
        EXPECT_EQ(test::lees_bytes(pad), test::lees_bytes(std::string(QZ_TEST_DATA) + "/filters/" + sf.bestandsnaam))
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

}  // namespace
}  // namespace qz

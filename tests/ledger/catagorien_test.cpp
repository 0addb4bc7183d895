// Tests of the category lookups: fields by word, ids by name, damaged records and new category ids.
#include "ledger/catagorien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/mutaties.h"
#include "base/tekst.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// "|" in a test text stands for the field terminator.
std::string R(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '|', kVeldTeken);
    return s;
}

// Fixture whose four category records hold, in order, name, description, kind, id, colour, budget,
// keywords and overwrite flag, as the field lookups below read them; the last record has an empty
// name.
class Categories : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& c = f.data.lst_catagorien;
        c.append(R("Groceries|Food and drinks|0|CAT-STD10000|15|0||0|"));
        c.append(R("Car repairs|Garage\r\nand tyres|0|CAT-1A|3|250|garage,tyre|1|"));
        c.append(R("Car|Fuel|0|CAT-2B|4|100|shell|0|"));
        c.append(R("|nameless|1|CAT-3C|5|0||0|"));
        // Two bank transactions and two split parts, one of each carrying a category id in the
        // same field and one leaving it empty; only TransactionCarriesACategory reads them.
        f.data.lst_mutaties.append(R("1||0|1.00|01|01|2006||||x|BNK-1|20060101|"));
        f.data.lst_mutaties.append(R("1||0|1.00|01|01|2006|||CAT-2B|x|BNK-2|20060101|"));
        f.data.lst_split.append(R("1|STD-9|0|1.00|01|01|2006|||CAT-1A||SPL-1|20060101|"));
        f.data.lst_split.append(R("1|STD-9|0|1.00|01|01|2006|||||SPL-2|20060101|"));
    }
    test::AppFixture f;
};

// Field words are matched case-sensitively ("Naam" gives ""), and the id itself cannot be asked
// for by word. An empty, unknown or prefix-only id gives "" too.
TEST_F(Categories, FieldByWord) {
    struct Case {
        const char* id;
        const char* word;
        const char* value;
    };
    const Case cases[] = {
        {"CAT-STD10000", "naam", "Groceries"},
        {"CAT-STD10000", "kleur", "15"},
        {"CAT-STD10000", "soort", "0"},
        {"CAT-STD10000", "overwrite", "0"},
        {"CAT-STD10000", "budget", "0"},
        {"CAT-1A", "trefwoorden", "garage,tyre"},
        {"CAT-1A", "omschrijving", "Garage\r\nand tyres"},  // the line break stays
        {"CAT-1A", "overwrite", "1"},
        {"CAT-2B", "budget", "100"},
        {"CAT-STD10000", "Naam", ""},
        {"CAT-STD10000", "CaID", ""},
        {"CAT-STD10000", "id", ""},
        {"", "naam", ""},
        {"CAT-99", "naam", ""},
        {"CAT-1", "naam", ""},  // whole ids only
    };
    for (const auto& c : cases)
        EXPECT_EQ(Catagorie_veld(f.app, c.id, c.word), c.value) << c.id << " " << c.word;
    // A missing id or word is an ordinary empty answer, not a damaged record, so no message box
    // appears.
    EXPECT_TRUE(f.berichten.boxes.empty());
}

// The overwrite flag is written back as a number with a point, on any desktop.
TEST_F(Categories, TheOverwriteFlagIsWrittenWithAPoint) {
    f.data.lst_catagorien.append(R("Half|x|0|CAT-4D|6|0||0.5|"));
    EXPECT_EQ(Catagorie_veld(f.app, "CAT-4D", "overwrite"), "0.5");
}

// Names match exactly and case-sensitively, so "groceries" finds nothing. The empty name finds the
// nameless record CAT-3C.
TEST_F(Categories, IdByExactName) {
    EXPECT_EQ(Catagorie_id_van_naam(f.app, "Car"), "CAT-2B");
    EXPECT_EQ(Catagorie_id_van_naam(f.app, "Car repairs"), "CAT-1A");
    EXPECT_EQ(Catagorie_id_van_naam(f.app, "groceries"), "");
    EXPECT_EQ(Catagorie_id_van_naam(f.app, ""), "CAT-3C");
    // Counted from zero, index 2 is the "Car" record, so after this its name resolves to nothing.
    f.data.lst_catagorien.remove(2);
    EXPECT_EQ(Catagorie_id_van_naam(f.app, "Car"), "");
    EXPECT_TRUE(f.berichten.boxes.empty());
}

TEST_F(Categories, DamagedRecordsShowTheErrorBox) {
    // "Short" stops after its id, and "Odd" holds "yes" where the overwrite flag is read as a
    // number; both lookups must show a box rather than read past the fields.
    f.data.lst_catagorien.append(R("Short|x|0|CAT-5E|"));
    f.data.lst_catagorien.append(R("Odd|x|0|CAT-6F|1|0||yes|"));
    struct Case {
        std::function<std::string()> call;
        const char* code;
    };
    const Case cases[] = {
        {[this] { return Catagorie_veld(f.app, "CAT-5E", "naam"); }, "#FF2-0"},
        {[this] { return Catagorie_veld(f.app, "CAT-6F", "naam"); }, "#FF2-0"},
        {[this] { return Catagorie_id_van_naam(f.app, "Short"); }, "#FF2-1"},
        {[this] { return Catagorie_id_van_naam(f.app, "Odd"); }, "#FF2-1"},
    };
    for (const auto& c : cases) {
        // Cleared before each case so the box count belongs to that call alone.
        f.berichten.boxes.clear();
        EXPECT_EQ(c.call(), "");
        // ASSERT ends the loop before boxes[0] is read from an empty list.
        ASSERT_EQ(f.berichten.boxes.size(), 1u) << c.code;
        EXPECT_TRUE(f.berichten.boxes[0].text.ends_with(c.code));
    }
}

TEST_F(Categories, TransactionCarriesACategory) {
    // The lookup searches both the transaction list and the split list by id; a category id, or an
    // id in neither list, answers false.
    EXPECT_FALSE(Heeft_catagorie(f.data, "BNK-1"));
    EXPECT_TRUE(Heeft_catagorie(f.data, "BNK-2"));
    EXPECT_TRUE(Heeft_catagorie(f.data, "SPL-1"));  // read from the split list
    EXPECT_FALSE(Heeft_catagorie(f.data, "SPL-2"));
    EXPECT_FALSE(Heeft_catagorie(f.data, "RST-1"));
    EXPECT_FALSE(Heeft_catagorie(f.data, "CAT-2B"));
    EXPECT_FALSE(Heeft_catagorie(f.data, "BNK-77"));  // not the answer of the first record
    // Writing CAT-1A into BNK-1's empty category field turns its answer from false to true.
    Zet_mutatie_catagorie(f.app, "BNK-1", "CAT-1A");
    EXPECT_TRUE(Heeft_catagorie(f.data, "BNK-1"));
}

// tm_year 105 is 2005 and tm_mon 9 is October, since tm_mon counts from zero. With day 05 and
// 14:07:09, the date-time part reads 051005140709: day, month and two-digit year, then hour,
// minute and second. The name follows it before the CRC-32 is taken.
TEST(CategoryId, MadeFromTheMomentAndTheName) {
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 9;
    t.tm_year = 105;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    EXPECT_EQ(make_category_id("Food", t), "CAT-3F99874F");  // CRC-32 of "CAT-051005140709Food"
    EXPECT_EQ(make_category_id("Food", t), "CAT-" + CRC32_van_tekst("CAT-051005140709Food"));
}

}  // namespace
}  // namespace qz

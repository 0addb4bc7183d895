// Amounts as banks write them: sign before or after, decimal comma or point, grouped
// thousands, and the texts that have no single reading.

#include "import/bankbedrag.h"

#include <gtest/gtest.h>

#include <random>

#include "app/mutaties.h"

namespace qz {
namespace {

TEST(BankAmount, ReadsEveryNotationWholeOrNotAtAll) {
    const struct {
        const char* tekst;
        bool leesbaar;
        bool negatief;
        const char* getal;
    } cases[] = {
        // Both kinds of separator: the last one is the decimal separator.
        {"1.234,56", true, false, "1234.56"},
        {"-1.234,56", true, true, "1234.56"},
        {"1,234.56", true, false, "1234.56"},
        {"1.234.567,89", true, false, "1234567.89"},
        {"1.000.000.000.000,00", true, false, "1000000000000.00"},  // the bound is amount_cents'
        {"123.456,", true, false, "123456."},
        {"1.23.4,5", false, false, ""},     // groups that are not of three
        {"1234.567,8", false, false, ""},   // a first group of four
        {".234,56", false, false, ""},      // no first group
        {"1.234,567,8", false, false, ""},  // the decimal separator twice
        {"1,234.", true, false, "1234."},
        // One separator: the decimal one, as always.
        {"12,50", true, false, "12.50"},
        {"1.000", true, false, "1.000"},
        {"1,000", true, false, "1.000"},
        {",5", true, false, ".5"},
        {"12", true, false, "12"},
        // The same separator more than once has no single reading.
        {"1.000.000", false, false, ""},
        {"1,000,000", false, false, ""},
        {"1 234,56", false, false, ""},  // digits on both sides of a blank
        // A sign before or after the digits, blanks around.
        {"12,50-", true, true, "12.50"},
        {"12,50 -", true, true, "12.50"},
        {"- 12,50", true, true, "12.50"},
        {"+12,50", true, false, "12.50"},
        {"12,50+", true, false, "12.50"},
        {"  -3.10\r", true, true, "3.10"},
        {"-12,50-", false, true, ""},
        {"+12,50-", false, false, ""},
        {"1-2", false, false, ""},
        {"12,50-x", false, true, ""},
        // No number, or text after it, as always.
        {"", true, false, ""},
        {"-", true, true, ""},
        {"abc", true, false, ""},
        {",", true, false, ""},
        {"12,50 EUR", true, false, "12.50"},
    };
    for (const auto& c : cases) {
        const BankAmount a = read_bank_amount(c.tekst);
        EXPECT_EQ(a.readable, c.leesbaar) << c.tekst;
        if (c.leesbaar) EXPECT_EQ(a.negative, c.negatief) << c.tekst;
        EXPECT_EQ(a.number, c.getal) << c.tekst;
    }
}

// What is read is what the record builder stores, and the bound holds on the whole
// amount: a trillion written with thousands separators is beyond it.
TEST(BankAmount, TheNumberIsWhatTheRecordBuilderStores) {
    const struct {
        const char* tekst;
        const char* opgeslagen;
        std::optional<std::int64_t> centen;
    } cases[] = {
        {"1.234,56", "1234.56", 123456},
        {"1.234.567,89", "1234567.89", 123456789},
        {"999.999.999.999,99", "999999999999.99", kMaxAmountCents},
        {"1.000.000.000.000,00", "1000000000000.00", std::nullopt},
        {"1,000,000,000,000.00", "1000000000000.00", std::nullopt},
        {"1.23.4,5", "", std::nullopt},
        {"1.000", "1.00", 100},
        {"12,505", "12.51", 1251},
    };
    for (const auto& c : cases) {
        const BankAmount a = read_bank_amount(c.tekst);
        if (*c.opgeslagen == '\0') {
            EXPECT_FALSE(a.readable) << c.tekst;
            continue;
        }
        ASSERT_TRUE(a.readable) << c.tekst;
        EXPECT_EQ(normalise_amount(a.number), c.opgeslagen) << c.tekst;
        EXPECT_EQ(amount_cents(a.number), c.centen) << c.tekst;
    }
}

// Short amounts are normalised on the stack, longer ones step by step through texts:
// text after the leading number changes nothing, so both readings of the same amount
// must agree, whatever the separators, signs, blanks and carries.
TEST(NormaliseAmount, ShortAndLongReadingsAgree) {
    const struct {
        const char* tekst;
        const char* verwacht;
    } vast[] = {{"", "0.00"},
                {"99.995", "100.00"},
                {"-0,001", "0.00"},
                {"1.234,56", "1234.56"},
                {"999,999", "1000.00"},
                {" -007.5", "-7.50"},
                {"+,5", "0.50"},
                {"abc", "0.00"},
                {"1,234.565", "1234.57"},
                {"-", "0.00"},
                {"0009", "9.00"}};
    for (const auto& c : vast) EXPECT_EQ(normalise_amount(c.tekst), c.verwacht) << c.tekst;
    std::mt19937 rng(37);
    const std::string tekens = "0123456789999.,,-+ \tx";
    for (int k = 0; k < 20000; ++k) {
        std::string t(rng() % 31, ' ');
        for (char& c : t) c = tekens[rng() % tekens.size()];
        const std::string lang = t + std::string(41, 'x');
        ASSERT_EQ(normalise_amount(t), normalise_amount(lang)) << '"' << t << '"';
    }
}

}  // namespace
}  // namespace qz

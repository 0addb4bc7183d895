// Numbers as text with "." as the decimal point: the printf forms of the C locale, also
// when the test program runs on a Dutch or German desktop (see tests/CMakeLists.txt).

#include "base/getallen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <string>

namespace qz {
namespace {

TEST(NumberText, GeneralFormAsTheCLocaleWritesIt) {
    const struct {
        double v;
        int significant;
        const char* tekst;
    } gevallen[] = {
        {36650.63, 15, "36650.63"},
        {851.25, 15, "851.25"},
        {-0.5, 15, "-0.5"},
        {0.1 + 0.2, 15, "0.3"},
        {0, 15, "0"},
        {-1234.5, 15, "-1234.5"},
        {123456789012345.67, 15, "123456789012346"},
        {999999999999.99, 15, "999999999999.99"},
        {1e20, 15, "1e+20"},
        {1e-5, 15, "1e-05"},
        {12345678.0, 7, "1.234568e+07"},
        {266.666666, 7, "266.6667"},
        {160, 7, "160"},
        {2.5, 0, "2"},  // fewer than one significant digit counts as one
        {DBL_MAX, 17, "1.7976931348623157e+308"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(general_number(g.v, g.significant), g.tekst) << g.v << " to " << g.significant;
}

TEST(NumberText, FixedFormAsTheCLocaleWritesIt) {
    const struct {
        double v;
        int decimals;
        const char* tekst;
    } gevallen[] = {
        {851.25, 2, "851.25"},
        {-0.5, 2, "-0.50"},
        {0, 2, "0.00"},
        {1e12, 0, "1000000000000"},
        {999999999999.99, 2, "999999999999.99"},
        {9.0 / 1024, 10, "0.0087890625"},
        {2.5, 0, "2"},  // a half to the even neighbour, as printf does
        {0.125, 2, "0.12"},
        {25.386, 2, "25.39"},
        {7, -1, "7"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(fixed_number(g.v, g.decimals), g.tekst) << g.v << " to " << g.decimals;
    // The largest double in full: 309 digits, no thousands separators.
    const std::string groot = fixed_number(DBL_MAX, 2);
    EXPECT_EQ(groot.size(), 309u + 3u);
    EXPECT_EQ(groot.substr(0, 6), "179769");
    EXPECT_EQ(groot.substr(groot.size() - 3), ".00");
}

// The C library writes a decimal comma on a Dutch desktop; these texts do not.
TEST(NumberText, TheDesktopsDecimalCommaDoesNotReachThem) {
    const std::string punt = std::localeconv()->decimal_point;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 851.25);
    EXPECT_EQ(std::string(buf), "851" + punt + "25");  // what printf does under this locale
    EXPECT_EQ(fixed_number(851.25, 2), "851.25");
    EXPECT_EQ(general_number(851.25, 15), "851.25");
}

}  // namespace
}  // namespace qz

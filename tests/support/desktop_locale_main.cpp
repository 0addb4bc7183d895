// The main of the test programs whose number texts must not depend on the desktop: the
// C library takes its locale from the environment first, as Qt makes every program of
// ours do when it creates its application object. "--desktop-locale=NAME" sets LC_ALL to
// NAME before that, and one test checks that this locale is really in force, so that a
// run meant for a Dutch desktop cannot silently test the C locale instead.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool locale_taken = false;
std::string asked;  // the locale of --desktop-locale, "" without one

TEST(DesktopLocale, TheLocaleOfTheRunIsInForce) {
    if (asked.empty()) GTEST_SKIP() << "started without --desktop-locale";
    ASSERT_TRUE(locale_taken) << "the locale " << asked
                              << " is not available on this system (scripts/setup.sh generates it)";
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric, asked);
    // A Dutch or German desktop writes a decimal comma; the C locale a point.
    const std::string point = asked.starts_with("C") ? "." : ",";
    EXPECT_EQ(std::localeconv()->decimal_point, point);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kFlag = "--desktop-locale=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(kFlag)) asked = std::string(argv[i] + kFlag.size());
    if (!asked.empty()) setenv("LC_ALL", asked.c_str(), 1);
    locale_taken = std::setlocale(LC_ALL, "") != nullptr;
    return RUN_ALL_TESTS();
}

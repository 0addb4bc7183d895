// The facts of clsHardware and the module procedures, on a fake provider.

#include "tools/diagnostics/hardware.h"

#include <gtest/gtest.h>

#include "fake_facts.h"
#include "platform/test_berichten.h"

namespace qz::probelet {
namespace {

// Halves go to the even neighbour: 5/2 = 2.5 gives 2, 7/2 = 3.5 gives 4, 1/2 = 0.5 gives 0.
// Non-halves round normally: 9/4 = 2.25 gives 2 and 11/4 = 2.75 gives 3.
TEST(HardwareTest, RoundingSendsHalvesToTheEvenNeighbour) {
    const struct {
        std::uint64_t n, d, whole;
    } kCases[] = {{5, 2, 2},
                  {7, 2, 4},
                  {3, 2, 2},
                  {1, 2, 0},
                  {9, 4, 2},
                  {11, 4, 3},
                  {0, 1024, 0},
                  // 3 GB in bytes gives 3,145,728 KB; and 64-bit counts do not wrap.
                  {3ull << 30, 1024, 3145728},
                  {(1ull << 63) + 512, 1024, (1ull << 53) + 0},
                  {(1ull << 63) + 1536, 1024, (1ull << 53) + 2}};
    for (const auto& c : kCases) EXPECT_EQ(divide_half_even(c.n, c.d), c.whole) << c.n << "/" << c.d;
    for (const auto& [x, whole] :
         {std::pair{12.5, 12.0}, {13.5, 14.0}, {12.49, 12.0}, {12.51, 13.0}, {0.5, 0.0}})
        EXPECT_EQ(round_half_even(x), whole) << x;
}

// Memory and the system name are changed after construction, yet the old values come back, so
// those are read at creation. Resolution and admin rights follow the fake at each call.
TEST(HardwareTest, FactsReadOnceAndFactsReadAtEachCall) {
    test::FakeFacts facts;
    platform::TestBerichten messages;
    facts.memory = 16ull << 30;
    clsHardware hw(facts, messages);
    facts.memory = 1ull << 30;
    facts.name = "Other";
    facts.width = 800;
    facts.height = 600;

    // 16 << 30 bytes divided by 1024 is 16777216 KB, a count that does not fit in 32 bits of
    // bytes.
    EXPECT_EQ(hw.MemoryTotal(), 16777216u);  // from creation, above 4 GB without a wrap
    EXPECT_EQ(hw.WinName(), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(hw.WinVersion(), "6.1.0-18-amd64");
    EXPECT_EQ(hw.ScreenResolution(), "800 x 600");
    EXPECT_EQ(hw.ScreenResWidth(), "800");
    EXPECT_EQ(hw.ScreenResHeight(), "600");
    EXPECT_EQ(hw.CPUTypeAndSpeed(), "Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz");
    EXPECT_TRUE(hw.AdministratorRights());
    facts.admin = false;
    EXPECT_FALSE(hw.AdministratorRights());
}

TEST(HardwareTest, ColourDepthTexts) {
    // Only 4, 8, 16, 24 and 32 bits have a text. Any other depth, such as 30 or 1, is "Not
    // supported!".
    const std::pair<int, const char*> kCases[] = {{4, "16 Color"},           {8, "256 Color"},
                                                  {16, "16 bit High Color"}, {24, "24 bit True Color"},
                                                  {32, "32 bit True Color"}, {30, "Not supported!"},
                                                  {1, "Not supported!"}};
    for (const auto& [bits, text] : kCases) EXPECT_EQ(color_depth_text(bits), text) << bits;
}

TEST(HardwareTest, ModuleProceduresNeverFail) {
    test::FakeFacts facts;
    // The folder text with or without its final "/", blanks around it: the same folder.
    for (const char* drive : {"/home/anna", "/home/anna/", "  /home/anna  "})
        EXPECT_EQ(GetFreeDriveSpace(facts, drive), 40000.0 * 1024 * 1024) << drive;
    EXPECT_EQ(facts.asked_folders, (std::vector<std::string>(3, "/home/anna/")));
    facts.free = std::nullopt;
    // Free space that cannot be measured gives no figure, not 0.
    EXPECT_EQ(GetFreeDriveSpace(facts, "/nowhere"), std::nullopt);  // not measured: no figure

    EXPECT_EQ(GetNetworkState(facts), "Connection found");
    facts.network = false;
    EXPECT_EQ(GetNetworkState(facts), "No connection");

    EXPECT_EQ(GetLocaleText(facts, kLocaleIntlSymbol), "GBP");
    // An item the provider does not have gives no text instead of failing.
    EXPECT_EQ(GetLocaleText(facts, 99), std::nullopt);
}

}  // namespace
}  // namespace qz::probelet

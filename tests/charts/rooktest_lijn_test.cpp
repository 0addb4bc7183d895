// The built program on the offscreen platform with a data file of two years: the line
// chart opens on the year of the transaction list, follows a change of year, shows the
// balance and writes its picture as a bitmap.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

std::string schrijf_twee_jaren(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "1000.00", "950.00", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    for (const auto& r : {test::mut("BNK-A", "1", "10.00", "2", "2", "2007"),
                          test::mut("STD-B", "0", "5.00", "1", "1", "2007"),
                          test::mut("BNK-C", "0", "7.00", "9", "9", "2006"),
                          test::mut("BNK-D", "0", "8.00", "8", "8", "2006"),
                          test::mut("BNK-E", "1", "9.00", "7", "7", "2006")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(RooktestLijngrafiek, TheChartFollowsTheYearShowsTheBalanceAndSavesItsPicture) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[19] = "2";
    programma.instellingen().Instelling[22] = "1";
    const std::string pad = schrijf_twee_jaren(programma.home() + "/Huishouden.qfn");
    const std::string bmp = programma.home() + "/lijn.bmp";

    const test::RooktestUitkomst uit = programma.start({"lijst", "lijngrafiek", "laatste_jaar", "lijngrafiek",
                                                        "lijngrafiek_knop 5", "lijngrafiek_bmp " + bmp},
                                                       {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 6u);
    // Caption | graph type | expense points | income points | marked colours drawn
    // (expenses, income and the zero line).
    EXPECT_EQ(uit.regels[1], "Line graph of income and expenses of the year 2007|2|1|1|3");
    EXPECT_EQ(uit.regels[2], "Line graph of income and expenses of the year 2006|2|2|1|3");
    // The balance of 2006: three bank dates between 990 and 1005, its line and its
    // average (zero and the iron balance of 950 lie below the scale).
    EXPECT_EQ(uit.regels[3], "Line graph of balance of the year 2006|4|3|1|2");
    EXPECT_EQ(uit.regels[4].substr(0, 4), "bmp ");
    EXPECT_EQ(uit.regels[5], "end");

    std::ifstream f(bmp, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string b = ss.str();
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(b[28], 24);  // bits per pixel
}

}  // namespace
}  // namespace qz

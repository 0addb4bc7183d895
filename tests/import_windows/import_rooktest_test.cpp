// The built program on the offscreen platform imports a generated ABN-AMRO file into a
// new data file and saves it; started again on the saved file, it imports the same
// bank file once more and adds nothing: every line already exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

constexpr int kRegels = 20;

std::string bank_text() {
    std::string t =
        "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n";
    for (int k = 1; k <= kRegels; ++k) {
        const std::string dag = (k < 10 ? "0" : "") + std::to_string(k);
        t += "123456789\tEUR\t100,00\t90,00\t200503" + dag + "\t200503" + dag + "\t" + (k % 3 ? "-" : "") +
             std::to_string(k) + ",25\tBEA   NR:" + std::to_string(k) + "  Winkel " + std::to_string(k) +
             "\r\n";
    }
    return t;
}

bool has(const std::vector<std::string>& regels, const std::string& tekst) {
    for (const std::string& r : regels)
        if (r.find(tekst) != std::string::npos) return true;
    return false;
}

TEST(ImportSmoke, ImportingTheSameBankFileTwiceAddsNothingTheSecondTime) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string imported = programma.instellingen().Data_map + "Imported files/export.tab";

    // A new data file: no account number yet, no transactions.
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_text());

    const test::RooktestUitkomst eerste = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    EXPECT_TRUE(has(eerste.regels, "The following account number will be used: 123456789"));
    EXPECT_TRUE(has(eerste.regels, "There are " + std::to_string(kRegels) + " transaction imported"));
    EXPECT_TRUE(has(eerste.regels, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(eerste.regels, "transactions:" + std::to_string(kRegels)));
    ASSERT_FALSE(eerste.regels.empty());
    EXPECT_EQ(eerste.regels.back(), "end");
    EXPECT_FALSE(fs::exists(bank));
    EXPECT_TRUE(fs::exists(imported));

    test::schrijf_bytes(bank, bank_text());
    const test::RooktestUitkomst tweede = programma.start({"importeer " + bank}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(tweede.exit_code, 0);
    EXPECT_TRUE(has(tweede.regels, "There are 0 transaction imported"));
    EXPECT_TRUE(has(tweede.regels, " -  " + std::to_string(kRegels) + " already existed in the file."));
    EXPECT_FALSE(has(tweede.regels, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(tweede.regels, "transactions:" + std::to_string(kRegels)));
    ASSERT_FALSE(tweede.regels.empty());
    EXPECT_EQ(tweede.regels.back(), "end");
}

}  // namespace
}  // namespace qz

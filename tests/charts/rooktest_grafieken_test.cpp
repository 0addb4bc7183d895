// The built program with both charts open: each is drawn anew after a transaction is entered, a category
// saved, everything categorised and a bank file imported, as the changes of the other windows reach it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// Two March transactions of 2005, the month the bank file below adds to; no account number yet.
std::string schrijf_maart(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    for (const auto& r : {test::mut("STD-A", "0", "30.00", "2", "3", "2005"),
                          test::mut("STD-B", "1", "500.00", "1", "3", "2005")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

// Builds a tab-separated bank export of a header and three debit rows dated 10 to 12 March 2005,
// with comma decimals and CRLF line endings; for k = 10 the row carries date 20050310 and amount
// -10,25.
std::string bank_maart() {
    std::string t =
        "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n";
    for (int k = 10; k <= 12; ++k)
        t += "123456789\tEUR\t100,00\t90,00\t200503" + std::to_string(k) + "\t200503" + std::to_string(k) +
             "\t-" + std::to_string(k) + ",25\tBEA   NR:" + std::to_string(k) + "  bread shop\r\n";
    return t;
}

// Both counts start at -1, so a report line that fails to parse also fails the later non-negative
// and increasing checks.
struct Getekend {
    int lijn = -1;
    int taart = -1;
};

Getekend lees(const std::string& regel) {
    Getekend g;
    // Both numbers must be read; otherwise the line itself is reported and the unread fields stay
    // at -1.
    if (std::sscanf(regel.c_str(), "drawn line %d pie %d", &g.lijn, &g.taart) != 2) ADD_FAILURE() << regel;
    return g;
}

TEST(RooktestGrafieken, BothChartsAreDrawnAgainAfterEachChangeOfAnotherWindow) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[20] = "1";  // the pie refreshes itself
    programma.instellingen().Instelling[22] = "1";  // the line chart refreshes itself
    // Names the import format that the tab-separated export below is meant for.
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = schrijf_maart(programma.home() + "/Huishouden.qfn");
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_maart());

    const std::vector<std::string> wijzigingen = {"uitgave 12,50|Albert|Groceries", "categorie Food|bread",
                                                  "categoriseer_alles", "importeer " + bank};
    // The first "grafieken" is taken after the list and both charts are open, which gives the
    // baseline counts before any change.
    std::vector<std::string> stappen = {"lijst", "lijngrafiek", "taartgrafiek", "grafieken"};
    // Each change is followed by its own "grafieken", so every change has a report taken straight
    // after it.
    for (const std::string& w : wijzigingen) {
        stappen.push_back(w);
        stappen.push_back("grafieken");
    }
    stappen.push_back("menu mnu_save_file");
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    std::vector<std::string> tellingen;
    for (const std::string& r : uit.regels)
        if (r.rfind("drawn ", 0) == 0) tellingen.push_back(r);
    // One baseline line plus one line per change: four changes give five "drawn" lines.
    ASSERT_EQ(tellingen.size(), wijzigingen.size() + 1);
    Getekend vorig = lees(tellingen[0]);
    EXPECT_GE(vorig.lijn, 0);
    EXPECT_GE(vorig.taart, 0);
    // A strictly larger count shows the chart was drawn again after that change; the failure
    // message names the change.
    for (std::size_t i = 0; i < wijzigingen.size(); ++i) {
        const Getekend nu = lees(tellingen[i + 1]);
        EXPECT_GT(nu.lijn, vorig.lijn) << wijzigingen[i];
        EXPECT_GT(nu.taart, vorig.taart) << wijzigingen[i];
        vorig = nu;
    }
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");
}

}  // namespace
}  // namespace qz

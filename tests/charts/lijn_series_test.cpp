// The series of the line and bar chart: income and expenses per month, one category
// per month (signs, budget, split parts), the bank balance walked back from the last
// import, the graph type of the toolbar and the scale the drawing and info bar share.

#include "charts/lijn_series.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

using test::mut;

// Builds a category record of eight fields, each followed by kVeldTeken. The tests vary only the
// name (field 0), the kind (field 2), the id (field 3) and the budget (field 5), and keep the
// other fields fixed.
std::string cat(const std::string& naam, const std::string& soort, const std::string& id,
                const std::string& budget) {
    std::string r;
    for (const std::string& v :
         {naam, std::string(), soort, id, std::string("1"), budget, std::string(), std::string("0")})
        r += v + kVeldTeken;
    return r;
}

// Pairs the x positions (day of the year of each point) with their amount strings. The defaulted
// equality lets one EXPECT_EQ compare both lists of a series at once.
struct Punten {
    std::vector<std::string> x, bedrag;
    bool operator==(const Punten&) const = default;
};
// gtest finds this through lookup in Punten's namespace and prints a failing series as (x,amount)
// pairs.
void PrintTo(const Punten& p, std::ostream* os) {
    for (std::size_t i = 0; i < p.x.size(); ++i) *os << "(" << p.x[i] << "," << p.bedrag[i] << ")";
}
Punten uit(const LijnSeries& s) {
    return {s.lst_dagmaand_UIT, s.lst_bedrag_UIT};
}
Punten in(const LijnSeries& s) {
    return {s.lst_dagmaand_IN, s.lst_bedrag_IN};
}

// Each test gets a fresh LijnSeries plus the data and message boxes of AppFixture. The sink v
// reports no progress.
class LijnSeriesTest : public ::testing::Test, public test::AppFixture {
  protected:
    LijnSeries s;
    platform::ProgressSink& v = platform::no_progress();
};

TEST_F(LijnSeriesTest, IncomeAndExpensesAreMonthTotalsAtTheMonthsLastDay) {
    auto& m = data.lst_mutaties;
    m.append(mut("BNK-1", "0", "900.00", "3", "3", "2006"));
    m.append(mut("BNK-2", "0", "4.25", "20", "2", "2006"));
    // Written with a decimal comma; the February total below only comes out at 24.75 if this is
    // read as 20.50.
    m.append(mut("STD-3", "0", "20,50", "10", "2", "2006"));
    m.append(mut("BNK-4", "1", "500.00", "5", "1", "2006"));
    // A record from 2005, so it belongs to no month of the asked year.
    m.append(mut("BNK-5", "0", "77.00", "5", "1", "2005"));
    ASSERT_EQ(Maak_inuit_lijn(app, "2006", s, v), LijnUitkomst::Getekend);
    // Points run from the newest month back. March ends on day 90 (31 + 28 + 31) and holds 900.00;
    // February ends on day 59 and sums 4.25 and 20,50 to 24.75.
    EXPECT_EQ(uit(s), (Punten{{"90", "59"}, {"900.00", "24.75"}}));
    // BNK-4 is of kind 1 and makes the only income point, at the end of January on day 31.
    EXPECT_EQ(in(s), (Punten{{"31"}, {"500.00"}}));
    // The income graph is scaled to the largest month of both series.
    EXPECT_EQ(s.Max_bedrag, 900);
    EXPECT_EQ(s.Min_bedrag, 0);
    // The average is taken over points only: (900 + 24.75) / 2. Months without records do not
    // count.
    EXPECT_DOUBLE_EQ(s.Gemiddelde_UIT, 924.75 / 2);
    EXPECT_DOUBLE_EQ(s.Gemiddelde_IN, 500);
    EXPECT_TRUE(berichten.boxes.empty());
}

// The series is prefilled so the test can see which values a stop keeps and which it clears.
TEST_F(LijnSeriesTest, AStopLeavesTheValuesAndAFieldThatIsNoNumberShowsTheBox) {
    s.Max_bedrag = 42;
    s.lst_dagmaand_IN = {"31"};
    s.lst_bedrag_IN = {"1"};
    EXPECT_EQ(Maak_inuit_lijn(app, "2006", s, v), LijnUitkomst::Gestopt);  // no transactions
    data.lst_mutaties.append(mut("BNK-1", "0", "5.00", "3", "3", "2006"));
    EXPECT_EQ(Maak_inuit_lijn(app, "", s, v), LijnUitkomst::Gestopt);              // no year
    EXPECT_EQ(Maak_catagorie_lijn(app, "2006", "", s, v), LijnUitkomst::Gestopt);  // no category
    // After the stops the maximum still holds 42, while the income list has been emptied.
    EXPECT_EQ(s.Max_bedrag, 42);
    EXPECT_TRUE(s.lst_bedrag_IN.empty());
    EXPECT_TRUE(berichten.boxes.empty());

    // A record of kind "x" makes the walk fail with box #F7-7. It comes after BNK-1 in the list,
    // so March is already filled when the walk fails.
    data.lst_mutaties.append(mut("BNK-2", "x", "5.00", "3", "2", "2006"));
    EXPECT_EQ(Maak_inuit_lijn(app, "2006", s, v), LijnUitkomst::Fout);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("#F7-7"), std::string::npos);
    EXPECT_EQ(uit(s), (Punten{{"90"}, {"5.00"}}));  // what was filled so far
}

TEST_F(LijnSeriesTest, ACategoryBooksByTheSignTableOfBothKinds) {
    struct Geval {
        const char* cat_soort;
        const char* rec_soort;
        const char* bedrag;
    };
    // Category kind against record kind: equal kinds add the amount and different kinds subtract
    // it.
    const Geval gevallen[] = {
        {"0", "0", "30.00"}, {"0", "1", "-30.00"}, {"1", "0", "-30.00"}, {"1", "1", "30.00"}};
    for (const Geval& g : gevallen) {
        data.lst_catagorien.clear();
        data.lst_mutaties.clear();
        data.lst_catagorien.append(cat("Boodschappen", g.cat_soort, "CAT-A1", "200"));
        data.lst_mutaties.append(mut("BNK-1", g.rec_soort, "30.00", "3", "5", "2006", "", "", "CAT-A1"));
        ASSERT_EQ(Maak_catagorie_lijn(app, "2006", "CAT-A1", s, v), LijnUitkomst::Getekend);
        // One record on 3 May lands on day 151, the end of May (31 + 28 + 31 + 30 + 31).
        EXPECT_EQ(uit(s), (Punten{{"151"}, {g.bedrag}})) << g.cat_soort << "x" << g.rec_soort;
        // The budget seeds the maximum.
        EXPECT_EQ(s.Max_bedrag, 200);
    }
}

TEST_F(LijnSeriesTest, ACategoryTakesOnlyItsOwnRecordsAndPutsSplitMonthsLast) {
    data.lst_catagorien.append(cat("Boodschappen", "0", "CAT-A1", ""));
    auto& m = data.lst_mutaties;
    // April: 40 and 15 add, and BNK-3, of the other kind, subtracts 5, which gives 50 before the
    // split part.
    m.append(mut("BNK-1", "0", "40.00", "3", "4", "2006", "", "", "CAT-A1"));
    m.append(mut("BNK-2", "0", "15.00", "3", "4", "2006", "", "", "CAT-A1"));
    m.append(mut("BNK-3", "1", "5.00", "3", "4", "2006", "", "", "CAT-A1"));
    // Another category whose id starts with this one's, and the id in a description.
    m.append(mut("BNK-4", "0", "99.00", "3", "4", "2006", "", "", "CAT-A1F"));
    m.append(mut("BNK-5", "0", "98.00", "3", "4", "2006", "", "CAT-A1", ""));
    // The same id, but in 2005, so outside the asked year.
    m.append(mut("BNK-6", "0", "97.00", "3", "4", "2005", "", "", "CAT-A1"));
    data.lst_split.append(test::deel("SPL-1", "BNK-9", "0", "12.00", "", "CAT-A1"));  // April 2006
    // A split part dated 1 January that no main record shares. Its month comes after April in the
    // series.
    data.lst_split.append(
        test::rec({"", "BNK-9", "0", "8.00", "1", "1", "2006", "", "", "CAT-A1", "", "SPL-2"}));
    ASSERT_EQ(Maak_catagorie_lijn(app, "2006", "CAT-A1", s, v), LijnUitkomst::Getekend);
    // April ends on day 120 and its 50 plus the 12.00 split part shows as "62". January, from one
    // split part, keeps "8.00". Gemiddelde is (62 + 8) / 2 = 35.
    EXPECT_EQ(uit(s), (Punten{{"120", "31"}, {"62", "8.00"}}));
    EXPECT_EQ(s.Max_bedrag, 62);  // an empty budget counts as 0
    EXPECT_DOUBLE_EQ(s.Gemiddelde, 35);

    // A category without a kind cannot sign its records.
    data.lst_catagorien.append(cat("Zonder soort", "", "CAT-B2", "0"));
    // The missing kind gives Fout with box #F7-8 even though no record or split part carries
    // CAT-B2.
    EXPECT_EQ(Maak_catagorie_lijn(app, "2006", "CAT-B2", s, v), LijnUitkomst::Fout);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("#F7-8"), std::string::npos);
}

class SaldoTest : public LijnSeriesTest {
  protected:
    // Index 1 of the file settings is the balance at the last import, which the walk starts from.
    // Later tests overwrite it with set(1, ...).
    SaldoTest() {
        for (const char* item : {"NL01", "1000,00", "250.00", "", "EUR", "Anna"})
            data.lst_filesettings.append(item);
    }
};

TEST_F(SaldoTest, TheBalanceIsWalkedBackFromTheLastImport) {
    auto& m = data.lst_mutaties;
    m.append(mut("BNK-1", "0", "100.00", "10", "3", "2006"));
    m.append(mut("STD-2", "0", "555.00", "8", "3", "2006"));  // by hand: no effect
    m.append(mut("BNK-3", "1", "50.00", "5", "3", "2006"));
    m.append(mut("BNK-4", "0", "1.00", "5", "3", "2006"));  // same date: no second point
    m.append(mut("BNK-5", "0", "2.00", "2", "1", "2006"));
    ASSERT_EQ(Maak_saldo_lijn(app, "2006", s, v), LijnUitkomst::Getekend);
    // Walking back from 1000: 10 March (day 69) is 1000. Undoing BNK-1's expense gives 1100 for 5
    // March (day 64). Undoing BNK-3's income and BNK-4's 1.00 gives 1051 for 2 January. Each point
    // is the balance at the end of its date.
    EXPECT_EQ(uit(s), (Punten{{"69", "64", "2"}, {"1000", "1100", "1051"}}));
    EXPECT_EQ(s.Max_bedrag, 1100);
    EXPECT_EQ(s.Min_bedrag, 1000);
    // The average of the three points: 1000 + 1100 + 1051 = 3151.
    EXPECT_DOUBLE_EQ(s.Gemiddelde, 3151.0 / 3);
}

TEST_F(SaldoTest, EveryDateOpensAPointAndNewerYearsAreWalkedBack) {
    auto& m = data.lst_mutaties;
    // A 2007 record gives no point, but undoing it lifts the balance to 1100 before 5 April.
    m.append(mut("BNK-1", "0", "100.00", "10", "1", "2007"));
    m.append(mut("BNK-2", "0", "10.00", "5", "4", "2006"));
    m.append(mut("STD-3", "0", "5.00", "5", "3", "2006"));
    // The same day of the month as the bank record before it, a month earlier.
    m.append(mut("BNK-4", "0", "20.00", "5", "3", "2006"));
    ASSERT_EQ(Maak_saldo_lijn(app, "2006", s, v), LijnUitkomst::Getekend);
    // 5 April (day 95) is at 1100. Undoing BNK-2 gives 1110 for 5 March (day 64), and STD-3
    // changes nothing.
    EXPECT_EQ(uit(s), (Punten{{"95", "64"}, {"1100", "1110"}}));
}

TEST_F(SaldoTest, AnAccountInOverdraftThroughoutStaysInsideTheScale) {
    // An overdraft at the last import, so both points lie below zero.
    data.lst_filesettings.set(1, "-500.00");
    auto& m = data.lst_mutaties;
    m.append(mut("BNK-1", "1", "200.00", "10", "3", "2006"));
    m.append(mut("BNK-2", "0", "100.00", "5", "3", "2006"));
    ASSERT_EQ(Maak_saldo_lijn(app, "2006", s, v), LijnUitkomst::Getekend);
    // -500 on 10 March. Undoing the income of 200 gives -700 for 5 March.
    EXPECT_EQ(uit(s), (Punten{{"69", "64"}, {"-500", "-700"}}));
    EXPECT_EQ(s.Max_bedrag, -500);
    EXPECT_EQ(s.Min_bedrag, -700);
    LijnSchaal sc;
    // A range of 200 is widened by 20 at each end, to -480 and -720, so neither point lies on an
    // edge. y gives an amount's twips from the top of the 3000-twip surface.
    ASSERT_TRUE(lijn_schaal(kGrafiekSaldo, s.Max_bedrag, s.Min_bedrag, 5475, 3000, sc));
    EXPECT_DOUBLE_EQ(sc.top, -480);
    EXPECT_DOUBLE_EQ(sc.bodem, -720);
    for (double p : {-500.0, -700.0}) {
        EXPECT_GT(sc.y(p), 0);
        EXPECT_LT(sc.y(p), 3000);
    }
    // A single point: a flat line inside the surface as well.
    ASSERT_TRUE(lijn_schaal(kGrafiekSaldo, -500, -500, 5475, 3000, sc));
    EXPECT_GT(sc.y(-500), 0);
    EXPECT_LT(sc.y(-500), 3000);
}

TEST_F(SaldoTest, ABalanceOfZeroIsABalanceAndTheFirstPointSetsBothEnds) {
    struct Geval {
        const char* saldo;
        std::vector<std::string> bedragen;  // newest first: kind then amount
        Punten punten;
        double max, min;
    };
    // First case: the 300 expense on day 79 puts the balance before it at 0, the point of day 69.
    // Undoing 200 of income there gives -200 for day 60, so the maximum is 0 and the minimum is
    // -300.
    const Geval gevallen[] = {
        // An overdraft that touches zero between two dates.
        {"-300.00",
         {"0", "300.00", "1", "200.00", "0", "5.00"},
         {{"79", "69", "60"}, {"-300", "0", "-200"}},
         0,
         -300},
        // Zero first, then above it.
        {"0.00", {"1", "50.00", "0", "5.00"}, {{"79", "69"}, {"0", "-50"}}, 0, -50},
        // One point, and nothing but zeros.
        {"1000.00", {"0", "5.00"}, {{"79"}, {"1000"}}, 1000, 1000},
        {"0.00", {"0", "0.00", "1", "0.00"}, {{"79", "69"}, {"0", "0"}}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        data.lst_mutaties.clear();
        data.lst_filesettings.set(1, g.saldo);
        const char* dagen[] = {"20", "10", "1"};
        // Pairs of kind and amount, newest first. dagen dates them 20, 10 and 1 March, which are
        // days 79, 69 and 60.
        for (std::size_t k = 0; k < g.bedragen.size() / 2; ++k)
            data.lst_mutaties.append(mut("BNK-" + std::to_string(k + 1), g.bedragen[2 * k],
                                         g.bedragen[2 * k + 1], dagen[k], "3", "2006"));
        ASSERT_EQ(Maak_saldo_lijn(app, "2006", s, v), LijnUitkomst::Getekend) << g.saldo;
        EXPECT_EQ(uit(s), g.punten) << g.saldo;
        EXPECT_EQ(s.Max_bedrag, g.max) << g.saldo;
        EXPECT_EQ(s.Min_bedrag, g.min) << g.saldo;
        // Even with a maximum of 0 the balance type counts as drawable.
        EXPECT_TRUE(s.te_tekenen(kGrafiekSaldo)) << g.saldo;
        LijnSchaal sc;
        ASSERT_TRUE(lijn_schaal(kGrafiekSaldo, s.Max_bedrag, s.Min_bedrag, 5475, 3000, sc));
        for (const std::string& p : s.lst_bedrag_UIT) {
            EXPECT_GT(sc.y(lijst_getal(p)), 0) << g.saldo << " " << p;
            EXPECT_LT(sc.y(lijst_getal(p)), 3000) << g.saldo << " " << p;
        }
    }
}

TEST(LijnSchaal, ScalesOfTheGraphTypes) {
    LijnSchaal sc;
    // Expenses from 0 to 100 on 1540 twips: a top of 129 and a bottom of -25 span 154 units. That
    // gives eenheid = 1540 / 154 = 10 twips per unit, the zero line at y0 = 129 * 10 = 1290, and u
    // = 5475 / 365 = 15 twips per day.
    ASSERT_TRUE(lijn_schaal(kGrafiekUitgaven, 100, 0, 5475, 1540, sc));
    EXPECT_DOUBLE_EQ(sc.top, 129);
    EXPECT_DOUBLE_EQ(sc.bodem, -25);
    EXPECT_DOUBLE_EQ(sc.u, 15);
    EXPECT_DOUBLE_EQ(sc.eenheid, 10);
    EXPECT_DOUBLE_EQ(sc.y0, 1290);
    // Without a type, 1000 is widened by 100 at both ends, a different margin from the expense
    // type's.
    ASSERT_TRUE(lijn_schaal(kGrafiekGeen, 1000, 0, 5475, 1200, sc));
    EXPECT_DOUBLE_EQ(sc.top, 1100);
    EXPECT_DOUBLE_EQ(sc.bodem, -100);
    // A range that is not above zero draws nothing.
    EXPECT_FALSE(lijn_schaal(kGrafiekCatagorie, -5, 0, 5475, 1200, sc));
    // A surface width of 0 also gives no scale.
    EXPECT_FALSE(lijn_schaal(kGrafiekUitgaven, 100, 0, 0, 1200, sc));
}

TEST(GrafiekType, FromTheButtons) {
    struct Geval {
        bool b2, b3, b4, b5;
        int type;
    };
    // In these cases button 5 overrides all the others and button 4 overrides 2 and 3. Button 2
    // alone gives 1, button 3 alone gives 0, both give 2, and no button gives 9.
    const Geval gevallen[] = {{false, false, false, false, 9}, {true, false, false, false, 1},
                              {false, true, false, false, 0},  {true, true, false, false, 2},
                              {true, true, true, false, 3},    {false, false, true, false, 3},
                              {true, true, true, true, 4},     {false, false, false, true, 4}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(grafiek_type(g.b2, g.b3, g.b4, g.b5), g.type) << g.b2 << g.b3 << g.b4 << g.b5;
}

}  // namespace
}  // namespace qz

// The drawing of the line and bar chart at 15 twips per pixel, probed pixel by pixel
// (a surface of 365 pixels across puts day d at pixel column d), the amount labels, and
// the info bar's answers for each marked colour. Texts come from a marker table: text
// S.I reads "S.I".

#include "charts/lijn_tekening.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "base/tekst.h"
#include "charts/lijn_infobalk.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// Every text as a solid block of 3 pixels per character, 5 high.
class BlokTekst : public Tekstvormer {
  public:
    TekstMasker vorm(const std::string& t, const std::string& font, double punten) override {
        teksten.push_back(t + "|" + font + "|" + std::to_string(static_cast<int>(punten)));
        TekstMasker m;
        m.breedte = static_cast<int>(t.size()) * 3;
        m.hoogte = 5;
        m.bits.assign(static_cast<std::size_t>(m.breedte * m.hoogte), 1);
        return m;
    }
    std::vector<std::string> teksten;
};

// 365 x 100 pixels: W = 5475 twips (u = 15, one pixel per day), H = 1500 twips.
class LijnTekeningTest : public ::testing::Test {
  protected:
    LijnTekeningTest() : vlak(365, 100, 0) {
        for (int m = 0; m < 12; ++m) in.maandnamen[static_cast<std::size_t>(m)] = "M" + std::to_string(m + 1);
        in.barchart = "0";
    }
    TekenUitkomst teken() { return Teken_grafiek(vlak, s, in, tekst, type); }
    // The pixel row of an amount on the scale of the shown type.
    int rij(double bedrag) {
        LijnSchaal sc;
        EXPECT_TRUE(lijn_schaal(type, s.Max_bedrag, s.Min_bedrag, 5475, 1500, sc));
        return static_cast<int>(std::floor(sc.y(bedrag) / 15));
    }
    bool in_kolom(int x, int y1, int y2, std::uint32_t kleur) {
        for (int y = y1; y <= y2; ++y)
            if (vlak.pixel(x, y) == kleur) return true;
        return false;
    }
    bool in_rij(int y, int x1, int x2, std::uint32_t kleur) {
        for (int x = x1; x <= x2; ++x)
            if (vlak.pixel(x, y) == kleur) return true;
        return false;
    }
    Raster vlak;
    LijnSeries s;
    LijnTekenInvoer in;
    BlokTekst tekst;
    int type = -1;
};

TEST_F(LijnTekeningTest, NothingToDrawLeavesTheBackgroundAndStillSetsTheType) {
    in.knop_inkomsten = in.knop_uitgaven = in.knop_catagorie = true;
    EXPECT_EQ(teken(), TekenUitkomst::Leeg);
    EXPECT_EQ(type, kGrafiekCatagorie);
    for (std::uint32_t p : vlak.pixels()) ASSERT_EQ(p, kKleurAchtergrond);
}

TEST_F(LijnTekeningTest, AnExpenseLineWithItsZeroAndAverageLinesAndLabels) {
    in.knop_uitgaven = true;
    s.Max_bedrag = 100;
    s.Gemiddelde_UIT = 50;
    s.lst_dagmaand_UIT = {"31", "120"};
    s.lst_bedrag_UIT = {"100", "20"};
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(type, kGrafiekUitgaven);
    // Top 129, bottom -25: 100 twips per... the rows of the three levels.
    EXPECT_EQ(vlak.pixel(200, rij(0)), kKleurNul);
    EXPECT_EQ(vlak.pixel(200, rij(50)), kKleurGemiddelde);
    EXPECT_EQ(vlak.pixel(0, rij(50)), kKleurGemiddelde);
    EXPECT_EQ(vlak.pixel(364, rij(0)), kKleurNul);
    // The line runs from the last point to the first.
    EXPECT_EQ(vlak.pixel(120, rij(20)), kKleurUitgaven);
    EXPECT_TRUE(in_kolom(75, rij(60) - 2, rij(60) + 2, kKleurUitgaven));
    // No iron-balance or budget line without their buttons.
    for (std::uint32_t p : vlak.pixels()) {
        ASSERT_NE(p, kKleurIJzer);
        ASSERT_NE(p, kKleurBudget);
    }
    // Labels: red, at the top, 24 days left of "100" and 22 left of "20".
    EXPECT_EQ(vlak.pixel(31 - 24, 0), kKleurUitgaven);
    EXPECT_NE(vlak.pixel(31 - 25, 0), kKleurUitgaven);
    EXPECT_EQ(vlak.pixel(120 - 22, 0), kKleurUitgaven);
    EXPECT_NE(vlak.pixel(120 - 23, 0), kKleurUitgaven);
    // Month bands, separators and names.
    EXPECT_EQ(vlak.pixel(45, 50), kKleurBand);
    EXPECT_EQ(vlak.pixel(20, 50), kKleurAchtergrond);
    EXPECT_EQ(vlak.pixel(59, 50), kKleurScheiding);
    EXPECT_EQ(vlak.pixel(8, 85), kKleurZwart);
    EXPECT_EQ(tekst.teksten.front(), "M1|MS Sans Serif|8");
    EXPECT_EQ(tekst.teksten.back(), "100|MS Serif|6");
}

TEST_F(LijnTekeningTest, BarsOfExpensesAndIncomeSitLeftOfTheirMonthsEnd) {
    in.knop_inkomsten = in.knop_uitgaven = true;
    in.barchart = "1";
    s.Max_bedrag = 100;
    s.lst_dagmaand_UIT = {"90"};
    s.lst_bedrag_UIT = {"100"};
    s.lst_dagmaand_IN = {"90"};
    s.lst_bedrag_IN = {"60"};
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(type, kGrafiekBeide);
    const int midden = rij(30);
    // Expenses from x - 14u to x - 6u, income from x - 24u to x - 16u.
    EXPECT_EQ(vlak.pixel(90 - 14, midden), kKleurUitgaven);
    EXPECT_EQ(vlak.pixel(90 - 6, midden), kKleurUitgaven);
    EXPECT_NE(vlak.pixel(90 - 5, midden), kKleurUitgaven);
    EXPECT_NE(vlak.pixel(90 - 15, midden), kKleurUitgaven);
    EXPECT_EQ(vlak.pixel(90 - 24, midden), kKleurInkomsten);
    EXPECT_EQ(vlak.pixel(90 - 16, midden), kKleurInkomsten);
    EXPECT_NE(vlak.pixel(90 - 25, midden), kKleurInkomsten);
    EXPECT_EQ(vlak.pixel(90 - 20, rij(80)), kKleurAchtergrond);  // above the income bar
    EXPECT_EQ(vlak.pixel(90 - 10, rij(80)), kKleurUitgaven);
    // No average line for both together; the income labels on the second row.
    for (std::uint32_t p : vlak.pixels()) ASSERT_NE(p, kKleurGemiddelde);
    EXPECT_EQ(vlak.pixel(90 - 22, 120 / 15), kKleurInkomsten);
}

TEST_F(LijnTekeningTest, TheBudgetLineOnlyInALineChartWithButtonFour) {
    in.knop_catagorie = true;
    in.budget = 80;
    s.Max_bedrag = 100;
    s.Gemiddelde = 60;
    s.lst_dagmaand_UIT = {"151"};
    s.lst_bedrag_UIT = {"100"};
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(vlak.pixel(300, rij(80)), kKleurBudget);
    EXPECT_EQ(vlak.pixel(151 - 21 - 3, 0), kKleurZwart);  // the category label is black

    in.barchart = "1";
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_NE(vlak.pixel(300, rij(80)), kKleurBudget);
    // The month's bar, and the budget box left of it.
    EXPECT_EQ(vlak.pixel(151 - 10, rij(90)), kKleurReeks);
    EXPECT_EQ(vlak.pixel(151 - 20, rij(70)), kKleurBudget);
    EXPECT_NE(vlak.pixel(151 - 20, rij(90)), kKleurBudget);

    // Another setting: neither lines nor bars nor budget line; the zero line stays.
    in.barchart = "2";
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    for (std::uint32_t p : vlak.pixels()) {
        ASSERT_NE(p, kKleurReeks);
        ASSERT_NE(p, kKleurBudget);
    }
    EXPECT_EQ(vlak.pixel(300, rij(0)), kKleurNul);
}

TEST_F(LijnTekeningTest, TheIronBalanceLineOnlyWithButtonFiveAndStemsForBalanceBars) {
    in.knop_saldo = true;
    in.ijzeren_saldo = -600;
    s.Max_bedrag = -500;
    s.Min_bedrag = -700;
    s.Gemiddelde = -600;
    s.lst_dagmaand_UIT = {"69", "64"};
    s.lst_bedrag_UIT = {"-500", "-700"};
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(type, kGrafiekSaldo);
    // The iron balance lies over the average line at the same level.
    EXPECT_EQ(vlak.pixel(300, rij(-600)), kKleurIJzer);
    // Both points inside the surface.
    EXPECT_TRUE(in_rij(70, 64, 69, kKleurReeks));
    ASSERT_GT(rij(-700), 0);
    ASSERT_LT(rij(-700), 100);

    in.barchart = "1";
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(vlak.pixel(69, 3), kKleurReeks);          // the stem towards the zero level
    EXPECT_EQ(vlak.pixel(68, rij(-500)), kKleurZwart);  // the cross

    in.knop_saldo = false;
    in.knop_uitgaven = true;
    s.Max_bedrag = 100;
    s.Min_bedrag = 0;
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    for (std::uint32_t p : vlak.pixels()) ASSERT_NE(p, kKleurIJzer);
}

TEST_F(LijnTekeningTest, ABalanceThatTouchesZeroIsDrawnWithEveryPointInside) {
    in.knop_saldo = true;
    for (const auto& [max, min, bedragen] :
         {std::tuple{0.0, -300.0, std::vector<std::string>{"-300", "0", "-200"}},
          std::tuple{0.0, 0.0, std::vector<std::string>{"0", "0", "0"}}}) {
        s.Max_bedrag = max;
        s.Min_bedrag = min;
        s.lst_dagmaand_UIT = {"300", "200", "100"};
        s.lst_bedrag_UIT = bedragen;
        ASSERT_EQ(teken(), TekenUitkomst::Getekend) << min;
        for (const std::string& b : bedragen) {
            ASSERT_GE(rij(std::stod(b)), 0) << b;
            ASSERT_LT(rij(std::stod(b)), 100) << b;
        }
        // The segments between the points (the iron-balance line at 0 lies over a flat one).
        EXPECT_TRUE(in_kolom(150, 0, 99, min < 0 ? kKleurReeks : kKleurIJzer)) << min;
        EXPECT_TRUE(in_kolom(250, 0, 99, min < 0 ? kKleurReeks : kKleurIJzer)) << min;
    }
}

TEST_F(LijnTekeningTest, ASeriesOfOnePointGivesOneBarAndNoSegment) {
    in.knop_uitgaven = true;
    s.Max_bedrag = 40;
    s.lst_dagmaand_UIT = {"151"};
    s.lst_bedrag_UIT = {"40"};
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    // A line from the point to itself sets no pixel; only the label is red.
    for (int y = 10; y < 100; ++y)
        for (int x = 0; x < 365; ++x) ASSERT_NE(vlak.pixel(x, y), kKleurUitgaven) << x << "," << y;
    in.barchart = "1";
    ASSERT_EQ(teken(), TekenUitkomst::Getekend);
    EXPECT_EQ(vlak.pixel(151 - 10, rij(20)), kKleurUitgaven);
}

TEST_F(LijnTekeningTest, ARangeOfZeroDrawsNothingButTheBackground) {
    in.knop_catagorie = true;
    s.Max_bedrag = -10;
    EXPECT_EQ(teken(), TekenUitkomst::Fout);
}

TEST(LijnLabel, TextAndPlace) {
    struct Geval {
        double bedrag;
        const char* tekst;
        int afstand;
    };
    const Geval gevallen[] = {
        {7.5, "8", 21}, {6.5, "6", 21},  {-12.4, "-12", 24}, {-5, "-5", 22},       {-123, "-123", 25},
        {0.4, "0", 21}, {-0.4, "0", 21}, {99.5, "100", 24},  {12345, "12345", 26}, {-1000, "-1000", 26}};
    for (const Geval& g : gevallen) {
        EXPECT_EQ(lijn_label(g.bedrag), g.tekst) << g.bedrag;
        EXPECT_EQ(label_afstand(lijn_label(g.bedrag).size()), g.afstand) << g.bedrag;
    }
}

// ---------------------------------------------------------------- the info bar

class InfobalkTest : public ::testing::Test, public test::AppFixture {
  protected:
    InfobalkTest() {
        std::string r;
        for (const std::string& v :
             {std::string("Boodschappen"), std::string(), std::string("0"), std::string("CAT-A1"),
              std::string("1"), std::string("250"), std::string(), std::string("0")})
            r += v + kVeldTeken;
        data.lst_catagorien.append(r);
        s.Max_bedrag = 100;
        s.Gemiddelde_UIT = 40;
        s.Gemiddelde_IN = 30;
        s.Gemiddelde = 20;
        s.lst_dagmaand_UIT = {"90", "59"};
        s.lst_bedrag_UIT = {"77.5", "12"};
        s.lst_dagmaand_IN = {"90"};
        s.lst_bedrag_IN = {"60"};
        in.W = 5475;
        in.H = 1540;  // 10 twips per amount unit, top 129
        in.Grafiek_type = kGrafiekUitgaven;
        in.barchart = "0";
        in.munteenheid = "EUR";
        in.ijzeren_saldo = "250,5";
        in.decimaal = ',';
        in.vlak_left = 0;
        in.vlak_top = 360;
    }
    InfoBalkActie op(std::uint32_t kleur, double X, double Y) {
        in.kleur = kleur;
        in.X = X;
        in.Y = Y;
        return Pic_grafiek_info(app, s, in);
    }
    LijnSeries s;
    InfoBalkInvoer in;
};

TEST_F(InfobalkTest, EachMarkedColourInLineMode) {
    // Day 46 (690 twips) is 15 February; 1290 - 990 twips down is the amount 30.
    struct Geval {
        std::uint32_t kleur;
        const char* lbl_1;
        const char* lbl_2;
    };
    const Geval gevallen[] = {
        {kKleurReeks, "8.17 15 20.17", "8.18 EUR 30,00"},
        {kKleurUitgaven, "8.17 15 20.17 8.41", "8.18 EUR 30,00"},
        {kKleurInkomsten, "8.17 15 20.17 8.42", "8.18 EUR 30,00"},
        {kKleurGemiddelde, "8.34 EUR 40,00", "8.35 2 8.36"},
        {kKleurNul, "8.37", "EUR 0"},
        {kKleurIJzer, "8.38", "EUR 250,50"},
        {kKleurBudget, "Boodschappen", "8.33 EUR 250"},
    };
    in.CaID = "CAT-A1";
    for (const Geval& g : gevallen) {
        const InfoBalkActie a = op(g.kleur, 46 * 15, 990);
        EXPECT_TRUE(a.toon);
        EXPECT_FALSE(a.verberg);
        EXPECT_EQ(a.lbl_1.value_or("?"), g.lbl_1);
        EXPECT_EQ(a.lbl_2.value_or("?"), g.lbl_2);
    }
    // The income graph counts its own points.
    in.Grafiek_type = kGrafiekInkomsten;
    EXPECT_EQ(op(kKleurGemiddelde, 100, 100).lbl_2.value_or("?"), "8.35 1 8.36");
    EXPECT_EQ(op(kKleurGemiddelde, 100, 100).lbl_1.value_or("?"), "8.34 EUR 30,00");
}

TEST_F(InfobalkTest, BarModeGivesMonthTotalsFromTheSeries) {
    in.barchart = "1";
    in.Grafiek_type = kGrafiekBeide;
    // Day 80 lies in March; its points are at day 90.
    InfoBalkActie a = op(kKleurInkomsten, 80 * 15, 1200);
    EXPECT_EQ(a.lbl_1.value_or("?"), "8.19 20.18 8.42");
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.20 EUR 60,00");
    a = op(kKleurUitgaven, 80 * 15, 1200);
    EXPECT_EQ(a.lbl_1.value_or("?"), "8.19 20.18 8.41");
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.20 EUR 77,50");
    // A month without a point: the amount under the pointer.
    a = op(kKleurUitgaven, 100 * 15, 1290);
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.20 EUR 0,00");
    // The budget bar without a category: the bar stays as it is.
    a = op(kKleurBudget, 80 * 15, 1200);
    EXPECT_FALSE(a.toon);
    EXPECT_FALSE(a.verberg);
    EXPECT_FALSE(a.left.has_value());
}

TEST_F(InfobalkTest, BalanceModeGivesTheBalanceOfTheDay) {
    in.knop_saldo = true;
    in.Grafiek_type = kGrafiekSaldo;
    s.Max_bedrag = 1100;
    s.Min_bedrag = 1000;
    s.lst_dagmaand_UIT = {"69", "64"};
    s.lst_bedrag_UIT = {"1000", "1100"};
    InfoBalkActie a = op(kKleurReeks, 64 * 15, 700);
    EXPECT_EQ(a.lbl_1.value_or("?"), "8.17 5 20.18");
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.43 EUR 1100,00");
    // Between two dates: the amount under the pointer on the balance scale
    // (top 1110, bottom 990, 1540 / 120 twips per unit).
    a = op(kKleurReeks, 66 * 15, 770);
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.43 EUR 1050,00");
}

TEST_F(InfobalkTest, ABalanceOfZeroAtTheTopStillAnswers) {
    in.knop_saldo = true;
    in.Grafiek_type = kGrafiekSaldo;
    s.Max_bedrag = 0;
    s.Min_bedrag = -300;
    s.lst_dagmaand_UIT = {"79", "69", "60"};
    s.lst_bedrag_UIT = {"-300", "0", "-200"};
    // top 30, bottom -330: 1540 / 360 twips per unit; the zero point 128 twips down.
    InfoBalkActie a = op(kKleurReeks, 69 * 15, 128);
    EXPECT_TRUE(a.toon);
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.43 EUR 0,00");
    a = op(kKleurReeks, 74 * 15, 770);
    EXPECT_EQ(a.lbl_2.value_or("?"), "8.43 EUR -150,00");
}

TEST_F(InfobalkTest, OtherColoursHideAndNothingChangesWithoutAChart) {
    const InfoBalkActie a = op(kKleurBand, 100, 100);
    EXPECT_TRUE(a.verberg);
    EXPECT_FALSE(a.lbl_1.has_value());
    for (std::uint32_t k : {kKleurAchtergrond, kKleurScheiding, kKleurZwart})
        EXPECT_TRUE(op(k, 100, 100).verberg);
    s.Max_bedrag = 0;
    const InfoBalkActie b = op(kKleurBand, 100, 100);
    EXPECT_FALSE(b.verberg);
    EXPECT_FALSE(b.toon);
    EXPECT_FALSE(op(kKleurNul, 100, 100).toon);
}

TEST_F(InfobalkTest, TheBarFlipsLeftPastTheMiddle) {
    InfoBalkActie a = op(kKleurNul, 1000, 500);
    EXPECT_EQ(a.left, 1000 + 120);
    EXPECT_EQ(a.top, 360 + 500 + 90);
    a = op(kKleurNul, 5000, 500);
    EXPECT_EQ(a.left, 5000 - kInfobalkBreedte);
    EXPECT_EQ(a.top, 360 + 500 + 90);
    // Exactly at the middle: new texts, no move.
    a = op(kKleurNul, 5475.0 / 2, 500);
    EXPECT_TRUE(a.toon);
    EXPECT_FALSE(a.left.has_value());
    EXPECT_EQ(a.lbl_1.value_or("?"), "8.37");
}

}  // namespace
}  // namespace qz

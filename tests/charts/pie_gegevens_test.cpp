// What the pie window shows: the months of the year, the category and names pies with
// their slice lists, colours and totals, and the texts of the panel, title, legend and
// hover bar. Texts come from a marker table: text S.I reads "S.I".

#include "charts/pie_gegevens.h"

#include <gtest/gtest.h>

#include "base/tekst.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// Builds one record by putting kVeldTeken after every field, the last one included, so a record of
// n fields holds n separators.
std::string record(std::initializer_list<std::string> velden) {
    std::string r;
    for (const std::string& v : velden) r += v + kVeldTeken;
    return r;
}

// A transaction or split part: kind, amount, day, month, year, counter-party, category.
std::string mutatie(int soort, const std::string& bedrag, int dag, int maand, int jaar,
                    const std::string& vanaan, const std::string& CaID, const std::string& MuID,
                    const std::string& parent = "") {
    // Three chars fit two digits and the terminator; %02d pads to two places, so day 2 gives "02"
    // and month 3 gives "03".
    char d[3], m[3];
    std::snprintf(d, sizeof d, "%02d", dag);
    std::snprintf(m, sizeof m, "%02d", maand);
    const std::string j = std::to_string(jaar);
    // Fields in order: a fixed first field, parent id, kind, amount, day, month, year,
    // counter-party, a description, category id, an empty field, own id and a yyyymmdd key, e.g.
    // 2005, "03", "20" gives "20050320".
    return record(
        {"NL01", parent, std::to_string(soort), bedrag, d, m, j, vanaan, "oms", CaID, "", MuID, j + m + d});
}

std::string catagorie(const std::string& naam, int soort, const std::string& id, const std::string& kleur) {
    // Category fields: name, description, kind, id and colour number as text, then three fixed
    // fields; the colour is the number the pie reports in kleuren.
    return record({naam, "omschrijving", std::to_string(soort), id, kleur, "0", "", "0"});
}

// data, app, taal and berichten are used here without being declared, so they come from
// AppFixture; berichten collects the error boxes the tests count.
class PieGegevensTest : public ::testing::Test, public test::AppFixture {
  protected:
    PieGegevensTest() {
        data.Huidige_munteenheid = "EUR";
        auto& c = data.lst_catagorien;
        // Two expense categories (kind 0) with colours 3 and 17, and one income category (kind 1)
        // with colour 10.
        c.append(catagorie("Boodschappen", 0, "CAT-A1", "3"));
        c.append(catagorie("Auto", 0, "CAT-B2", "17"));
        c.append(catagorie("Salaris", 1, "CAT-C3", "10"));
        // Newest first.
        auto& m = data.lst_mutaties;
        m.append(mutatie(0, "10.00", 2, 4, 2005, "Albert", "CAT-A1", "BNK-1"));
        m.append(mutatie(0, "30.00", 20, 3, 2005, "Albert", "CAT-A1", "BNK-2"));
        m.append(mutatie(0, "20.00", 18, 3, 2005, "Shell", "CAT-B2", "BNK-3"));
        // Expense without a category: it only raises the March total.
        m.append(mutatie(0, "50.00", 15, 3, 2005, "Kiosk", "", "BNK-4"));
        m.append(mutatie(1, "1000.00", 14, 3, 2005, "Werkgever", "CAT-C3", "BNK-5"));
        // An id no category has, and one that only starts with a category's id.
        m.append(mutatie(0, "5.00", 12, 3, 2005, "Albert", "CAT-DEAD", "STD-6"));
        // Starts with CAT-A1 but is not it; the 212 and 90 below only add up if an exact id match
        // is required.
        m.append(mutatie(0, "7.00", 11, 3, 2005, "Albert", "CAT-A1F", "STD-7"));
        // A split expense without category, parts of 60 (A) and 40 (none).
        m.append(mutatie(0, "100.00", 10, 3, 2005, "Markt", "", "BNK-8"));
        // Same month a year earlier: outside every 2005 total, and the only month 2004 has.
        m.append(mutatie(0, "99.00", 20, 3, 2004, "Albert", "CAT-A1", "BNK-9"));
        data.lst_split.append(mutatie(0, "60.00", 10, 3, 2005, "", "CAT-A1", "SPL-1", "BNK-8"));
        data.lst_split.append(mutatie(0, "40.00", 10, 3, 2005, "", "", "SPL-2", "BNK-8"));
    }
    // Year is always "2005"; month 0 stands for the whole year, as the 222 case below shows by
    // taking in April's 10.
    PieSelectie sel(int type, int maand, char decimaal = ',') { return {"2005", maand, type, decimaal}; }
    // One PieLijsten is reused by every call, so each call must refill or empty it rather than
    // append to it.
    PieLijsten l;
};

TEST_F(PieGegevensTest, CategoryPieTable) {
    // Each row is one selection with its expected total and the slice lists in the order the pie
    // draws them.
    const struct {
        int type, maand;
        double totaal;
        std::vector<std::string> keys, bedragen, percentages;
        std::vector<float> kleuren;
        std::vector<std::string> namen;
    } kCases[] = {
        // Uncategorised money, an unknown id and the split's parent count in the total
        // only; the split part moves 60 into its category.
        {0,
         3,
         212,
         {"CAT-A1", "CAT-B2"},
         {"90,00", "20"},
         {"42.45", "9.43"},
         {3, 17},
         {"Boodschappen", "Auto"}},
        {0,
         0,
         222,
         {"CAT-A1", "CAT-B2"},
         {"100,00", "20"},
         {"45.05", "9.01"},
         {3, 17},
         {"Boodschappen", "Auto"}},
        {1, 3, 1000, {"CAT-C3"}, {"1000"}, {"100.00"}, {10}, {"Salaris"}},
        // Both: the transactions only, expenses first.
        {2, 3, 1212, {"9.35", "9.36"}, {"212", "1000"}, {"17.49", "82.51"}, {17, 10}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " month " << c.maand);
        // Worked case type 0, month 3: 30 + 20 + 50 + 5 + 7 + 100 = 212; CAT-A1 gets 30 plus the
        // split part 60 = 90, so 90/212 = 42.45 and 20/212 = 9.43. For the year, April's 10 makes
        // 222 and 100, giving 45.05 and 9.01.
        const PieResultaat r = pie_per_catagorie(app, sel(c.type, c.maand), l);
        EXPECT_EQ(r.uitkomst, PieUitkomst::Tekenen);
        // For both types the total is expenses 212 plus income 1000 = 1212, so the slices are
        // 17.49 and 82.51 percent.
        EXPECT_DOUBLE_EQ(r.totaal, c.totaal);
        EXPECT_EQ(l.lst_catagorien, c.keys);
        EXPECT_EQ(l.lst_bedrag, c.bedragen);
        EXPECT_EQ(l.lst_percentage, c.percentages);
        EXPECT_EQ(r.kleuren, c.kleuren);
        EXPECT_EQ(l.combo_cat, c.namen);
    }
    EXPECT_TRUE(berichten.boxes.empty());

    // Neither button: nothing is read.
    EXPECT_EQ(pie_per_catagorie(app, sel(9, 3), l).uitkomst, PieUitkomst::GeenGegevens);
    EXPECT_TRUE(l.lst_catagorien.empty());
    // A month without money, a year without transactions, and no year at all.
    EXPECT_EQ(pie_per_catagorie(app, sel(1, 4), l).uitkomst, PieUitkomst::GeenGegevens);
    EXPECT_EQ(pie_per_catagorie(app, {"2006", 0, 0, '.'}, l).uitkomst, PieUitkomst::GeenGegevens);
    // An empty year gives no data and, unlike an unreadable one, no error box.
    EXPECT_EQ(pie_per_catagorie(app, {"", 0, 0, '.'}, l).uitkomst, PieUitkomst::GeenGegevens);
    EXPECT_TRUE(berichten.boxes.empty());
}

// A slice amount with cents is kept with a point, as the window reads it back, on any
// desktop.
TEST_F(PieGegevensTest, AmountsWithCentsAreKeptWithAPoint) {
    data.lst_mutaties.append(mutatie(0, "12.25", 3, 5, 2005, "Albert", "CAT-A1", "BNK-20"));
    data.lst_mutaties.append(mutatie(1, "1000.10", 4, 5, 2005, "Werkgever", "CAT-C3", "BNK-21"));
    // May holds one expense and one income; sel keeps the default ',' decimal, yet the kept
    // amounts use a point.
    ASSERT_EQ(pie_per_catagorie(app, sel(kPieUitgaven, 5), l).uitkomst, PieUitkomst::Tekenen);
    EXPECT_EQ(l.lst_bedrag, (std::vector<std::string>{"12.25"}));
    ASSERT_EQ(pie_per_catagorie(app, sel(kPieBeide, 5), l).uitkomst, PieUitkomst::Tekenen);
    // "1000.10" is kept as "1000.1": the trailing zero of the cents is dropped.
    EXPECT_EQ(l.lst_bedrag, (std::vector<std::string>{"12.25", "1000.1"}));
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(PieGegevensTest, MoneyWithoutCategoriesIsNotACategoryPie) {
    data.lst_mutaties.append(mutatie(0, "12.50", 3, 1, 2005, "Kiosk", "", "BNK-10"));
    data.lst_mutaties.append(mutatie(0, "2.50", 4, 1, 2005, "Kiosk", "CAT-GONE", "BNK-11"));
    // 12.50 without category plus 2.50 under an id no category has: no slice, but the total of 15
    // is still reported.
    const PieResultaat r = pie_per_catagorie(app, sel(0, 1), l);
    EXPECT_EQ(r.uitkomst, PieUitkomst::NietGecategoriseerd);
    EXPECT_DOUBLE_EQ(r.totaal, 15);
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(PieGegevensTest, UnreadableNumbersShowTheErrorBox) {
    const struct {
        const char* wat;
        std::function<void()> zet;
        const char* code;
    } kCases[] = {
        {"year", [] {}, "#F8-6"},
        {"kind", [this] { data.lst_mutaties.append(mutatie(0, "1", 1, 3, 2005, "", "", "BNK-X")); }, "#F8-6"},
        {"colour", [this] { data.lst_catagorien.set(0, catagorie("Boodschappen", 0, "CAT-A1", "")); },
         "#F8-6"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.wat);
        // Boxes are cleared per case so each case must raise exactly one box of its own.
        berichten.boxes.clear();
        // The change stays in data for the later cases; the colour case is last, so only the kind
        // record has to be undone.
        c.zet();
        PieSelectie s = sel(0, 3);
        // A year with a letter cannot be read as a number.
        if (std::string(c.wat) == "year") s.jaar = "20x5";
        if (std::string(c.wat) == "kind") {
            // Rewrites the record just appended so that its kind field no longer reads as a
            // number.
            std::string r(data.lst_mutaties[data.lst_mutaties.size() - 1]);
            r.replace(r.find("\xBD"
                             "0\xBD"
                             "1\xBD"),
                      3, "\xBDx\xBD");
            data.lst_mutaties.set(data.lst_mutaties.size() - 1, r);
        }
        EXPECT_EQ(pie_per_catagorie(app, s, l).uitkomst, PieUitkomst::Fout);
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_NE(berichten.boxes[0].text.find(c.code), std::string::npos) << berichten.boxes[0].text;
        // Removes the bad record so the next case fails on its own cause only.
        if (std::string(c.wat) == "kind") data.lst_mutaties.remove(data.lst_mutaties.size() - 1);
    }
}

TEST_F(PieGegevensTest, DamagedCategoryRecordEndsInTheErrorBoxes) {
    // Too few fields: the lookups report it, the pie is not drawn, nothing breaks.
    data.lst_catagorien.set(1, record({"Auto", "x", "0", "CAT-B2"}));
    EXPECT_EQ(pie_per_catagorie(app, sel(0, 3), l).uitkomst, PieUitkomst::Fout);
    ASSERT_FALSE(berichten.boxes.empty());
    EXPECT_NE(berichten.boxes.front().text.find("#FF2-0"), std::string::npos);
    EXPECT_NE(berichten.boxes.back().text.find("#F8-6"), std::string::npos);
    // The key list is still filled with both ids even though the pie is not drawn.
    EXPECT_EQ(l.lst_catagorien, (std::vector<std::string>{"CAT-A1", "CAT-B2"}));
}

TEST_F(PieGegevensTest, NamesPieTakesTheCategoryByItsExactId) {
    PieResultaat r = pie_per_naam(app, sel(0, 3), "CAT-A1", l);
    ASSERT_EQ(r.uitkomst, PieUitkomst::Tekenen);
    // The split part without a name is a slice of its own; CAT-A1F does not count.
    EXPECT_EQ(l.lst_selvanaan, (std::vector<std::string>{"Albert", ""}));
    // Albert's 30 in March and the nameless split part of 60: 30/90 = 33.33 and 60/90 = 66.67.
    EXPECT_EQ(l.lst_bedrag, (std::vector<std::string>{"30", "60"}));
    EXPECT_EQ(l.lst_percentage, (std::vector<std::string>{"33.33", "66.67"}));
    EXPECT_DOUBLE_EQ(r.totaal, 90);
    EXPECT_EQ(r.kleuren, (std::vector<float>{15, 16}));

    r = pie_per_naam(app, sel(1, 3), "CAT-C3", l);
    EXPECT_EQ(r.kleuren, (std::vector<float>{10}));
    // CAT-A1 holds no income, and an empty id matches no category: both give no slices, and the
    // amount list is emptied.
    EXPECT_EQ(pie_per_naam(app, sel(1, 3), "CAT-A1", l).uitkomst, PieUitkomst::GeenSlices);
    EXPECT_EQ(pie_per_naam(app, sel(0, 3), "", l).uitkomst, PieUitkomst::GeenSlices);
    EXPECT_TRUE(l.lst_bedrag.empty());
}

TEST_F(PieGegevensTest, NamesPieHoldsElevenNamesAndRefusesTwelve) {
    for (int k = 0; k < 10; ++k)
        data.lst_mutaties.append(
            mutatie(0, "1.00", 5, 2, 2005, "Naam " + std::to_string(k), "CAT-B2", "BNK-N"));
    // A nameless entry counts as a name of its own, making the eleventh slice.
    data.lst_mutaties.append(mutatie(0, "1.00", 5, 2, 2005, "", "CAT-B2", "BNK-N"));
    PieResultaat r = pie_per_naam(app, sel(0, 2), "CAT-B2", l);
    EXPECT_EQ(r.uitkomst, PieUitkomst::Tekenen);
    EXPECT_EQ(l.lst_selvanaan.size(), 11u);
    // With eleven names the colours run up to 25.
    EXPECT_EQ(r.kleuren.back(), 25);
    data.lst_mutaties.append(mutatie(0, "1.00", 5, 2, 2005, "Twaalf", "CAT-B2", "BNK-N"));
    r = pie_per_naam(app, sel(0, 2), "CAT-B2", l);
    EXPECT_EQ(r.uitkomst, PieUitkomst::TeVeelNamen);
    // Refused with twelve names, yet the name list is left filled, and the refusal text takes the
    // count 12.
    EXPECT_EQ(l.lst_selvanaan.size(), 12u);
    EXPECT_EQ(te_veel_namen_tekst(taal, 12), "9.40\r\n9.4112 9.42\r\n\r\n9.43");
}

TEST_F(PieGegevensTest, MonthsOfTheYearNewestFirstEachOnce) {
    // The 2005 entries for April and March, April first, each once although March has many
    // records.
    EXPECT_EQ(pie_maanden(app, "2005"), (std::vector<std::string>{"20.19", "20.18"}));
    EXPECT_EQ(pie_maanden(app, "2004"), (std::vector<std::string>{"20.18"}));
    EXPECT_TRUE(pie_maanden(app, "2003").empty());
    EXPECT_TRUE(pie_maanden(app, "").empty());
    EXPECT_TRUE(berichten.boxes.empty());
    // A year that is not a number gives an empty list and error #F8-1.
    EXPECT_TRUE(pie_maanden(app, "twee").empty());
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("#F8-1"), std::string::npos);
}

TEST_F(PieGegevensTest, InfoPanelOfTheSplitCase) {
    // A split expense of 100 without category: 60 in A, 40 in none.
    data.lst_mutaties.clear();
    data.lst_split.clear();
    data.lst_mutaties.append(mutatie(0, "100.00", 10, 6, 2005, "Markt", "", "BNK-8"));
    data.lst_split.append(mutatie(0, "60.00", 10, 6, 2005, "", "CAT-A1", "SPL-1", "BNK-8"));
    data.lst_split.append(mutatie(0, "40.00", 10, 6, 2005, "", "", "SPL-2", "BNK-8"));
    const PieSelectie s = sel(0, 6);
    const PieResultaat r = pie_per_catagorie(app, s, l);
    ASSERT_EQ(r.uitkomst, PieUitkomst::Tekenen);
    const std::string naam = "Boodschappen";
    // Total 100; the known part is 60 (60%) and the unknown part 40 (40%), amounts written with
    // the ',' of sel.
    EXPECT_EQ(Vul_pie_info(app, s, l, r.totaal, &naam).waarden,
              (std::array<std::string, 9>{"9.1220.21", "9.13", "9.12Boodschappen", "9.12EUR 100,00", "9.16%",
                                          "9.12EUR 60,00", "9.1260%", "9.12EUR 40,00", "9.1240%"}));
    const PieInfo info = Vul_pie_info(app, {"2005", 0, 2, '.'}, l, r.totaal, nullptr);
    EXPECT_EQ(info.waarden[0], "9.11");
    EXPECT_EQ(info.waarden[1], "9.38");
    EXPECT_EQ(info.waarden[2], "9.15");
    // Type 9 leaves the second value empty.
    EXPECT_EQ(Vul_pie_info(app, {"2005", 0, 9, '.'}, l, 0, nullptr).waarden[1], "");

    // Rounded percentages above 100: known 100 %, unknown 0 %.
    PieLijsten over;
    // Rounded percentages sum to 100.01; the known share is capped at 100% so the unknown one
    // shows 0%.
    over.lst_bedrag = {"33.34", "33.33", "33.34"};
    over.lst_percentage = {"33.34", "33.33", "33.34"};
    const PieInfo vol = Vul_pie_info(app, s, over, 100, nullptr);
    EXPECT_EQ(vol.waarden[6], "9.12100%");
    EXPECT_EQ(vol.waarden[8], "9.120%");

    // With no data the panel keeps the period and the first two labels and fills the other six
    // values with the same text.
    EXPECT_EQ(geen_gegevens_info(app, s, nullptr).waarden,
              (std::array<std::string, 9>{"9.1220.21", "9.13", "9.15", "9.32", "9.32", "9.32", "9.32", "9.32",
                                          "9.32"}));
}

TEST_F(PieGegevensTest, TitleNamesTypePeriodAndYear) {
    const std::string maart = "March", cat = "Groceries";
    // The title reads prefix, type, month, the category in brackets when given, then the year.
    EXPECT_EQ(pie_titel(taal, 0, false, &maart, &cat, "2005"), "9.21 9.20 March (Groceries) 2005");
    EXPECT_EQ(pie_titel(taal, 1, false, &maart, nullptr, "2005"), "9.21 9.19 March 2005");
    // With the flag set the month gives way to a fixed text and the category is dropped.
    EXPECT_EQ(pie_titel(taal, 2, true, &maart, &cat, "2005"), "9.21 9.37 9.17 2005");
    // An unknown type and a missing month each get their own text; an empty year leaves a trailing
    // space.
    EXPECT_EQ(pie_titel(taal, 9, false, nullptr, nullptr, ""), "9.21 9.39 9.18 ");
}

TEST_F(PieGegevensTest, LegendAndHoverPerMode) {
    pie_per_catagorie(app, sel(0, 3), l);
    std::vector<LegendaRij> rijen = pie_legenda(app, false, 0, l);
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].kleur, 3);
    EXPECT_EQ(rijen[0].naam, "Boodschappen");
    EXPECT_EQ(rijen[1].percentage, "9.43%");
    HoverTeksten t;
    // The hover writes amount and percentage with the decimal passed in, here ',' giving "42,45".
    pie_hover(app, false, 0, l, 0, ',', t);
    EXPECT_EQ(t.naam, "Boodschappen");
    EXPECT_EQ(t.bedrag, "9.9 EUR 90,00");
    EXPECT_EQ(t.percentage, "9.10 42,45%");

    pie_per_catagorie(app, sel(2, 3), l);
    rijen = pie_legenda(app, false, 2, l);
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].kleur, 17);
    EXPECT_EQ(rijen[1].kleur, 10);
    // In both mode the rows are expenses (colour 17) and income (colour 10), named by fixed texts,
    // not categories.
    EXPECT_EQ(rijen[1].naam, "9.36");
    pie_hover(app, false, 2, l, 1, '.', t);
    EXPECT_EQ(t.naam, "9.36");

    pie_per_catagorie(app, sel(0, 3), l);
    // The names pie overwrites the lists the legend and hover read, so the names mode sees Albert
    // and the nameless part.
    pie_per_naam(app, sel(0, 3), "CAT-A1", l);
    rijen = pie_legenda(app, true, 0, l);
    ASSERT_EQ(rijen.size(), 2u);
    // The nameless slice shows "?" in the legend but a fixed text in the hover.
    EXPECT_EQ(rijen[1].naam, "?");
    EXPECT_EQ(rijen[1].kleur, 16);
    pie_hover(app, true, 0, l, 1, '.', t);
    EXPECT_EQ(t.naam, "9.34");
    EXPECT_EQ(t.bedrag, "9.9 EUR 60.00");
    // An index past the slices changes nothing.
    pie_hover(app, true, 0, l, 5, '.', t);
    EXPECT_EQ(t.naam, "9.34");

    // A colour outside the table: the error box, the legend ends there.
    pie_per_catagorie(app, sel(0, 3), l);
    // The colour is changed after the pie is built; the legend reads it when called, shows error
    // #F8-12 and keeps only the first row.
    data.lst_catagorien.set(1, catagorie("Auto", 0, "CAT-B2", "31"));
    EXPECT_EQ(pie_legenda(app, false, 0, l).size(), 1u);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("#F8-12"), std::string::npos);
}

}  // namespace
}  // namespace qz

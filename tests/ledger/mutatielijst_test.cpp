// The rows of the transaction list: balance walk, split and remainder rows, search,
// the row update, the year list, the selection totals, the command state and the
// shading levels.

#include "ledger/mutatielijst.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/instellingen.h"
#include "base/tekst.h"
#include "ledger/rijkleuren.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

using test::deel;
using test::mut;

// Shared fixture for row building: the file balance the walk starts from is 1234.56, held in slot
// 1 of the file settings, which the tests overwrite with set(1, ...); the currency is EUR on both
// the data and the list form; one category "Food" with id CAT-1A supplies category cells.
class Rijen : public ::testing::Test, public test::AppFixture {
  protected:
    Rijen() {
        data.lst_filesettings.append("NL01");
        data.lst_filesettings.append("1234,56");
        // Slots 2 to 5 are filled with empty strings, so the settings list holds six entries.
        for (int i = 2; i < 6; ++i) data.lst_filesettings.append("");
        data.Huidige_munteenheid = "EUR";
        vorm.munteenheid = "EUR";
        data.lst_catagorien.append(test::cat("Food", "CAT-1A"));
    }
    // Sets the year and search text on the shared form and builds the rows from the current data,
    // so a test can change records between calls and build again.
    std::vector<Mutatie_lijstrij> bouw(const std::string& jaar, const std::string& zoek = "") {
        vorm.jaar = jaar;
        vorm.zoektekst = zoek;
        return Maak_mutatie_rijen(app, vorm);
    }
    // Each row's Text is its id; tests compare these in list order.
    static std::vector<std::string> ids(const std::vector<Mutatie_lijstrij>& rijen) {
        std::vector<std::string> r;
        for (const auto& x : rijen) r.push_back(x.Text);
        return r;
    }
    // Year, search text and verberg_split stay set across bouw calls within one test.
    Lijstvorm vorm;
};

// Amounts beyond 999,999,999,999.99 either way are not readable: they count as 0, and
// no sum of the walk overflows (a file balance of twenty digits overflowed before).
TEST_F(Rijen, AmountsOutOfRangeAreNotReadAndTheWalkNeverOverflows) {
    // The first two cases sit exactly at the bound; one whole unit more, a third decimal that
    // would round past it, twenty digits or 400 nines each read as 0; "12.345" rounds its third
    // decimal up to 1235 cents.
    struct Geval {
        const char* tekst;
        std::int64_t centen;
    };
    const std::string lang(400, '9');
    for (const Geval& g :
         {Geval{"999999999999.99", kGrootsteCenten}, Geval{"-999999999999.99", -kGrootsteCenten},
          Geval{"1000000000000", 0}, Geval{"999999999999.995", 0}, Geval{"99999999999999999999", 0},
          Geval{"-99999999999999999999", 0}, Geval{lang.c_str(), 0}, Geval{"12.345", 1235}})
        EXPECT_EQ(Bedrag_centen(g.tekst), g.centen) << g.tekst;

    // An unreadable file balance counts as 0. The newest bank row, BNK-A, shows 0.00, and BNK-B
    // one day older shows 0 minus A's income of 100, so -100.00.
    data.lst_filesettings.set(1, "99999999999999999999");
    data.lst_mutaties.append(mut("BNK-A", "1", "100.00", "2", "1", "2007"));
    data.lst_mutaties.append(mut("BNK-B", "0", "5.00", "1", "1", "2007"));
    auto rijen = bouw("2007");
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].Sub(7), "EUR 0.00");
    EXPECT_EQ(rijen[1].Sub(7), "EUR -100.00");

    // Amounts at the bound, many of them: the sums are held at the end of the range.
    data.lst_filesettings.set(1, "999999999999.99");
    data.lst_mutaties.clear();
    // 93000 amounts of 99,999,999,999,999 cents add up to about 9.3e18 cents, beyond the 64-bit
    // limit of about 9.22e18, so the walk must hold the sum at the end of the range.
    for (int i = 0; i < 93000; ++i)
        data.lst_mutaties.append(mut("BNK-" + std::to_string(i), "0", "999999999999.99", "1", "1", "2007"));
    data.lst_mutaties.append(mut("BNK-Z", "0", "1.00", "2", "1", "2007"));
    // The lower-case search text finds BNK-Z, so searching ignores letter case.
    rijen = bouw("2007", "bnk-z");  // the walk passes every record; one row is listed
    ASSERT_EQ(rijen.size(), 1u);
    // The largest 64-bit count of cents, 9223372036854775807, written as euros.
    EXPECT_EQ(rijen[0].Sub(7), "EUR 92233720368547758.07");
}

TEST_F(Rijen, TheBalanceIsWalkedBackFromTheFileBalanceOverEveryNewerBankRow) {
    for (const auto& r : {
             mut("BNK-A", "1", "100.00", "10", "1", "2007"),
             mut("STD-X", "0", "20.00", "5", "1", "2007"),
             mut("BNK-B", "0", "30.00", "20", "12", "2006"),
             mut("BNK-C", "1", "50.00", "20", "12", "2006"),
             mut("BNK-D", "0", "10.00", "20", "11", "2006"),
             mut("STD-Y", "0", "1.00", "15", "11", "2006"),
             mut("BNK-E", "0", "10.00", "15", "11", "2006"),
         })
        data.lst_mutaties.append(r);
    // This part's 999.00 does not enter the walk: BNK-D's 1114.56 is 1134.56 + 30 - 50, using
    // BNK-C's own amount.
    data.lst_split.append(deel("SPL-1", "BNK-C", "1", "999.00", "part"));

    const auto j2007 = bouw("2007");
    ASSERT_EQ(ids(j2007), (std::vector<std::string>{"BNK-A", "STD-X"}));
    EXPECT_EQ(j2007[0].Sub(7), "EUR 1234.56");  // the newest bank row shows the file balance
    EXPECT_EQ(j2007[1].Sub(7), "");             // not a bank row: never written

    const auto j2006 = bouw("2006");
    // Newest date first. Rows with the same date keep their record order (B before C, Y before E),
    // and SPL-1 and the remainder row follow BNK-C.
    ASSERT_EQ(ids(j2006),
              (std::vector<std::string>{"BNK-B", "BNK-C", "SPL-1", "RST-", "BNK-D", "STD-Y", "BNK-E"}));
    // Row index and expected balance text: a single space marks a row dated the same as the row
    // above, and an empty string marks a row that gets no balance.
    struct Geval {
        std::size_t rij;
        const char* saldo;
    };
    for (const Geval& g : {
             Geval{0, "EUR 1134.56"},  // after the income of 100 in 2007
             Geval{1, " "},            // same date as the row above
             Geval{4, "EUR 1114.56"},  // 1134.56 + 30 - 50; the same day number in another month
             Geval{5, ""},             // STD- row
             Geval{6, " "},            // the hand-entered row above has the same date
         })
        EXPECT_EQ(j2006[g.rij].Sub(7), g.saldo) << g.rij;
    // Column 8 holds the signed amount: minus for kind 0, plus for kind 1.
    EXPECT_EQ(j2006[0].Sub(8), "-30.00");
    EXPECT_EQ(j2006[1].Sub(8), "+50.00");
}

// A year not shown is read only for its balance: its ids count in any case, as the kind
// of an id is read everywhere.
TEST_F(Rijen, IdsOfAnyCaseCountInTheBalanceOfTheYearsBefore) {
    // Only 2008 is newer than 2006, so these three records are what the 2006 walk undoes; BNK-B
    // itself is from 2006.
    for (const auto& r : {
             mut("bnk-f", "0", "5.00", "2", "1", "2008"),
             mut("Bnk-G", "1", "0.50", "1", "1", "2008"),
             mut("std-h", "0", "7.00", "1", "1", "2008"),
             mut("BNK-B", "0", "30.00", "20", "12", "2006"),
         })
        data.lst_mutaties.append(r);
    const auto j2006 = bouw("2006");
    ASSERT_EQ(ids(j2006), (std::vector<std::string>{"BNK-B"}));
    EXPECT_EQ(j2006[0].Sub(7), "EUR 1239.06");  // 1234.56 + 5.00 - 0.50
    const auto j2008 = bouw("2008");
    // bnk-f (2 Jan) is the newest row, so it shows the file balance.
    ASSERT_EQ(j2008.size(), 3u);
    EXPECT_EQ(j2008[0].Sub(7), "EUR 1234.56");
    EXPECT_EQ(j2008[2].Sub(7), "");  // a cash row in lower case is still a cash row
}

TEST_F(Rijen, SplitPartsAndTheRemainderRowFollowTheirTransaction) {
    // On the transaction row each of the two line-break characters of the description becomes a
    // space ("Line1  Line2"); on a part row a CR LF pair becomes one space and a lone CR is kept.
    data.lst_mutaties.append(
        mut("STD-A", "0", "10.00", "3", "4", "2006", "Shop", "Line1\r\nLine2", "CAT-1A"));
    data.lst_mutaties.append(mut("STD-B", "1", "0.30", "2", "4", "2006"));
    data.lst_split.append(deel("SPL-1", "STD-A", "0", "7.50", "bread\r\nmilk", "CAT-1A"));
    data.lst_split.append(deel("SPL-2", "STD-B", "1", "0.10", "a"));
    data.lst_split.append(deel("SPL-3", "STD-A", "0", "5.00", "x\ry"));
    data.lst_split.append(deel("SPL-4", "STD-B", "1", "0.20", "b"));

    // Parts follow their transaction in file order. STD-A's parts total 7.50 + 5.00 = 12.50, above
    // its 10.00, so a remainder row of -2.50 follows; STD-B's 0.10 + 0.20 equal its 0.30, so it
    // gets none.
    const auto r = bouw("2006");
    ASSERT_EQ(ids(r),
              (std::vector<std::string>{"STD-A", "SPL-1", "SPL-3", "RST-", "STD-B", "SPL-2", "SPL-4"}));
    // A transaction with parts leaves its amount columns blank. SPL-3 has no category, so its
    // category cell is empty, and the remainder's 2.50 stands in column 5.
    std::vector<Mutatie_lijstrij> verwacht = {
        {"STD-A", {"3-4-2006", "Shop", "Line1  Line2", "Food", " ", " ", "", "-10.00", ""}},
        {"SPL-1", {"3-4-2006", "", "EUR 7.50 bread milk", "Food", " ", "EUR 7.50", "", "S", ""}},
        {"SPL-3", {"3-4-2006", "", "EUR 5.00 x\ry", "", " ", "EUR 5.00", "", "S", ""}},
        {"RST-", {" ", " ", "EUR -2.50 12.29", "", "EUR 2.50", " ", "", "S", ""}},
    };
    // Each row knows what it shows, and so the list its record stands in.
    verwacht[1].soort = verwacht[2].soort = Rijsoort::Deel;
    verwacht[3].soort = Rijsoort::Rest;
    // Equality covers the id, every cell and the row kind.
    for (std::size_t i = 0; i < verwacht.size(); ++i) EXPECT_EQ(r[i], verwacht[i]) << i;

    // Hidden parts: the transaction carries its amount and "(Split)".
    vorm.verberg_split = true;
    const auto h = bouw("2006");
    ASSERT_EQ(ids(h), (std::vector<std::string>{"STD-A", "STD-B"}));
    EXPECT_EQ(h[0].Sub(3), "12.28");
    EXPECT_EQ(h[0].Sub(6), "EUR 10.00");
    EXPECT_EQ(h[1].Sub(5), "EUR 0.30");
}

TEST_F(Rijen, TheRemainderGoesToTheSideItsSignGives) {
    struct Geval {
        const char* soort;
        const char* deel;
        const char* in;
        const char* uit;
    };
    // For income of 10.00, parts of 4.00 leave +6.00 in the in column, and parts of 12.00 leave
    // -2.00, shown as 2.00 in the out column; an expense mirrors both.
    for (const Geval& g : {Geval{"1", "4.00", "EUR 6.00", " "}, Geval{"1", "12.00", " ", "EUR 2.00"},
                           Geval{"0", "4.00", " ", "EUR 6.00"}, Geval{"0", "12.00", "EUR 2.00", " "}}) {
        data.lst_mutaties.clear();
        data.lst_split.clear();
        data.lst_mutaties.append(mut("STD-A", g.soort, "10.00", "1", "1", "2006"));
        data.lst_split.append(deel("SPL-1", "STD-A", g.soort, g.deel, ""));
        const auto r = bouw("2006");
        // Transaction, part and remainder row, in that order.
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[2].Sub(5), g.in) << g.soort << " " << g.deel;
        EXPECT_EQ(r[2].Sub(6), g.uit) << g.soort << " " << g.deel;
    }
}

TEST_F(Rijen, ASearchListsEveryYearAndAMatchInAPartListsTheWholeTransaction) {
    data.lst_mutaties.append(mut("STD-A", "0", "10.00", "3", "4", "2007", "Garage"));
    data.lst_mutaties.append(mut("STD-B", "0", "5.00", "13", "03", "2006", "Bakery"));
    data.lst_mutaties.append(mut("STD-C", "0", "5.00", "1", "1", "2005", "Kiosk"));
    data.lst_split.append(deel("SPL-1", "STD-C", "0", "1.00", "Tyres"));
    data.lst_split.append(deel("SPL-2", "STD-C", "0", "4.00", "other"));

    // The payee matches in any case.
    EXPECT_EQ(ids(bouw("2007", "garAGE")), (std::vector<std::string>{"STD-A"}));
    // STD-C is from 2005, yet a search lists every year. Only part SPL-1 matches, and the whole
    // transaction is listed with both parts.
    EXPECT_EQ(ids(bouw("2007", "tyres")), (std::vector<std::string>{"STD-C", "SPL-1", "SPL-2"}));
    // A whole field: day or month "03", or any other field that is exactly "03".
    EXPECT_EQ(ids(bouw("2007", std::string(kVeldTekenStr) + "03" + std::string(kVeldTekenStr))),
              (std::vector<std::string>{"STD-B"}));
    EXPECT_TRUE(bouw("2007", "nothing like it").empty());
}

TEST_F(Rijen, BadRecordsShowWhatTheyCanAndChangeNothing) {
    // A record of three fields and one with no field separator are both left out of the rows.
    data.lst_mutaties.append(std::string("NL01") + kVeldTeken + "" + kVeldTeken + "0" +
                             kVeldTeken);  // 3 fields
    data.lst_mutaties.append(mut("BNK-A", "0", "abc", "x", "4", "2006", "Shop"));
    data.lst_mutaties.append("no terminator at all");
    const auto voor = data.lst_mutaties.kopie();
    const auto r = bouw("2006");
    ASSERT_EQ(ids(r), (std::vector<std::string>{"BNK-A"}));
    // The unreadable day shows as 0, and the amount "abc" reads as 0, so the balance stays
    // 1234.56.
    EXPECT_EQ(r[0].Sub(1), "0-4-2006");
    EXPECT_EQ(r[0].Sub(6), "EUR 0.00");
    EXPECT_EQ(r[0].Sub(7), "EUR 1234.56");
    // Building rows never writes back to the records, even bad ones.
    EXPECT_EQ(data.lst_mutaties.kopie(), voor);
    EXPECT_EQ(Jaren_lijst(data), (std::vector<std::string>{"0", "2006"}));
}

TEST_F(Rijen, TheRowUpdateRewritesOnlyTheTextCells) {
    data.lst_mutaties.append(mut("STD-A", "0", "10.00", "3", "4", "2006", "Shop", "old", ""));
    data.lst_split.append(deel("SPL-1", "STD-A", "0", "7.50", "bread"));
    auto r = bouw("2006");
    ASSERT_EQ(r.size(), 3u);
    // The records change after the build, so the update must read them again by id.
    data.lst_mutaties.set(0, mut("STD-A", "0", "99.00", "9", "9", "2006", "Baker", "new", "CAT-1A"));
    data.lst_split.set(0, deel("SPL-1", "STD-A", "0", "8.00", "rolls"));
    Catagorie_namen namen(app);

    // The payee, description and category cells are taken from the current record, while the date
    // and the signed amount stay as they were built.
    Mutatie_lijstrij a = r[0];
    Werk_rij_bij(app, a, vorm, namen);
    EXPECT_EQ(a.Sub(2), "Baker");
    EXPECT_EQ(a.Sub(3), "new");
    EXPECT_EQ(a.Sub(4), "Food");
    EXPECT_EQ(a.Sub(1), r[0].Sub(1));  // the date stays until the next build
    EXPECT_EQ(a.Sub(8), r[0].Sub(8));

    vorm.verberg_split = true;
    Werk_rij_bij(app, a, vorm, namen);
    // With parts hidden, the category cell of a transaction with parts takes the same text as a
    // build with hidden parts.
    EXPECT_EQ(a.Sub(4), "12.28");
    EXPECT_EQ(a.Sub(3), "new");

    Mutatie_lijstrij p = r[1];
    // A part row gets its description again from the part's amount and details; with no category
    // its category cell becomes a single space.
    Werk_rij_bij(app, p, vorm, namen);
    EXPECT_EQ(p.Sub(3), "EUR 8.00 rolls");
    EXPECT_EQ(p.Sub(4), " ");

    Mutatie_lijstrij rest = r[2];
    Werk_rij_bij(app, rest, vorm, namen);
    // A remainder row is left exactly as it was.
    EXPECT_EQ(rest, r[2]);

    Mutatie_lijstrij weg = r[0];
    // When no record has the row's id, the id is kept and the text cells are emptied.
    weg.Text = "STD-GONE";
    Werk_rij_bij(app, weg, vorm, namen);
    EXPECT_EQ(weg.Text, "STD-GONE");
    EXPECT_EQ(weg.Sub(2), "");
    EXPECT_EQ(weg.Sub(4), "");
}

TEST_F(Rijen, TheYearListHoldsEachYearOnceNewestFirst) {
    // Duplicate years appear once; the order is descending.
    for (const char* j : {"2007", "2007", "2006", "2007", "2004"})
        data.lst_mutaties.append(mut("STD-A", "0", "1.00", "1", "1", j));
    EXPECT_EQ(Jaren_lijst(data), (std::vector<std::string>{"2007", "2006", "2004"}));
}

TEST(Lijstcellen, SelectionTotalsReadTheShownAmounts) {
    // The currency prefix is stripped and a comma or point serves as the decimal mark; a single
    // space reads as 0.
    EXPECT_DOUBLE_EQ(Cel_waarde("\x80 1234,50", "\x80"), 1234.5);
    EXPECT_DOUBLE_EQ(Cel_waarde(" ", "\x80"), 0);
    EXPECT_DOUBLE_EQ(Cel_waarde("EUR -2.50", "EUR"), -2.5);
    Selectie_totalen t;
    // Each row counts once, column 5 adds to credit and column 6 to debet.
    Tel_rij_op(t, {"STD-A", {"", "", "", "", "EUR 10,00", " ", "", "", ""}}, "EUR");
    Tel_rij_op(t, {"STD-B", {"", "", "", "", " ", "EUR 2.25", "", "", ""}}, "EUR");
    EXPECT_EQ(t.aantal, 2);
    EXPECT_DOUBLE_EQ(t.credit, 10.0);
    EXPECT_DOUBLE_EQ(t.debet, 2.25);
    // Two decimals with the chosen mark; 0.004 rounds to 0.00.
    EXPECT_EQ(Vast_getal(-1234.5, ','), "-1234,50");
    EXPECT_EQ(Vast_getal(0.004, '.'), "0.00");
    // Takes cents: -5 becomes -0.05 after the prefix and a space.
    EXPECT_EQ(Bedrag_tekst(-5, "\x80", '.'), "\x80 -0.05");
}

// The state follows what the chosen row shows, not what its id reads as: a transaction
// "spl-9" or "X-1" is a transaction.
TEST(Lijstcellen, TheCommandStateFollowsWhatTheChosenRowShows) {
    using R = Rijsoort;
    // With no rows the state is GeenRijen whatever the id; an empty id gives GeenSelectie;
    // otherwise the row kind decides.
    struct Geval {
        bool rijen;
        const char* id;
        Rijsoort soort;
        Menu_toestand t;
    };
    for (const Geval& g : {Geval{false, "BNK-1", R::Transactie, Menu_toestand::GeenRijen},
                           Geval{true, "", R::Transactie, Menu_toestand::GeenSelectie},
                           Geval{true, "BNK-1", R::Transactie, Menu_toestand::Transactie},
                           Geval{true, "std-2", R::Transactie, Menu_toestand::Transactie},
                           Geval{true, "spl-9", R::Transactie, Menu_toestand::Transactie},
                           Geval{true, "X-1", R::Transactie, Menu_toestand::Transactie},
                           Geval{true, "SPL-3", R::Deel, Menu_toestand::Splitsing},
                           Geval{true, "RST-", R::Rest, Menu_toestand::Rest}})
        EXPECT_EQ(Menu_status(g.rijen, g.id, g.soort), g.t) << g.id;
}

TEST(Lijstcellen, TheDescriptionColumnTakesWhatIsLeft) {
    QF_Data d;
    d.Instelling[Kolombreedte_datum] = "1000";
    d.Instelling[Kolombreedte_vanaan] = "1500";
    d.Instelling[Kolombreedte_catagorie] = "1500";
    d.Instelling[Kolombreedte_bedrag] = "1000";
    // The amount width counts twice (in and out columns): 1000 + 1500 + 1500 + 2 × 1000 = 6000,
    // then a further 360 is taken off; the third argument is subtracted as well.
    EXPECT_EQ(Omschrijving_breedte_van(10000, d, 0), 10000 - 6000 - 360);
    EXPECT_EQ(Omschrijving_breedte_van(10000, d, 1000), 10000 - 7000 - 360);
    // 5000 - 7000 - 360 is negative, so the width becomes 0.
    EXPECT_EQ(Omschrijving_breedte_van(5000, d, 1000), 0);
    d.Instelling[Kolombreedte_datum] = "wide";
    // An unreadable date width counts as 0, leaving 10000 - 5000 - 360.
    EXPECT_EQ(Omschrijving_breedte_van(10000, d, 0), 10000 - 5000 - 360);
}

// ---------------------------------------------------------------- shading

std::vector<int> niveaus(const std::vector<std::string>& tekens, Kleurschema s,
                         std::array<double, 4> t = {10, 25, 100, 200}) {
    // Collects the level of each band, with thresholds 10, 25, 100 and 200 unless others are
    // given.
    std::vector<int> r;
    for (const Rijband& b : Kleur_banden(tekens, s, t)) r.push_back(b.niveau);
    return r;
}

TEST(Rijkleuren, RedGreenRoundsTheAmountBeforeItComparesWithTheThresholds) {
    // Halves round down and .51 rounds up, so -10.50 becomes 10 and stays at level 1 while -10.51
    // becomes 11, level 2; an amount equal to a threshold keeps the lower level (-200.50 is 200,
    // level 4; -200.51 is 201, level 5).
    const std::vector<std::string> tekens = {"-10.00",  "-10.50",  "-10.51",  "-25.49", "-25.50", "-100.50",
                                             "-100.51", "-200.50", "-200.51", "+11.50", "+200.51"};
    EXPECT_EQ(niveaus(tekens, Kleurschema::RoodGroen), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 2, 5}));
    const auto b = Kleur_banden({"-10,00", "+10,00"}, Kleurschema::RoodGroen, {10, 25, 100, 200});
    EXPECT_EQ(b[0].kleur, 0xFFF5F5u);
    EXPECT_EQ(b[1].kleur, 0xF7FDF7u);
}

TEST(Rijkleuren, BlueCountsAThresholdToTheHigherLevel) {
    // The levels here change at 10, 20, 50 and 150, whatever thresholds are passed: -20 is level 3
    // although 25 was given. An amount equal to a step takes the higher level, and 9.50 already
    // counts as 10 while 9.49 does not.
    EXPECT_EQ(
        niveaus({"-9.49", "+9.50", "-19.49", "-20", "-49", "-50", "-149", "+150.00"}, Kleurschema::Blauw),
        (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 5}));
    EXPECT_EQ(Kleur_banden({"-150"}, Kleurschema::Blauw, {})[0].kleur, 0xD7DCF5u);
}

TEST(Rijkleuren, SplitRowsKeepTheBandOfTheirTransactionAndCarryTheMark) {
    // Split rows "S" copy the band color of the transaction above them; the plain rows before and
    // after carry no mark.
    const std::vector<std::string> tekens = {"+120.00", "S", "S", "S", "-5"};
    for (Kleurschema s : {Kleurschema::RoodGroen, Kleurschema::Blauw}) {
        const auto b = Kleur_banden(tekens, s, {10, 25, 100, 200});
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(b[i].kleur, b[0].kleur);
            EXPECT_TRUE(b[i].band);
            EXPECT_TRUE(b[i].splitsmerk);
        }
        EXPECT_FALSE(b[0].splitsmerk);
        EXPECT_FALSE(b[4].splitsmerk);
    }
    // A list that starts with a split row: red/green only the mark, blue a level-1 band.
    const auto rg = Kleur_banden({"S"}, Kleurschema::RoodGroen, {10, 25, 100, 200});
    EXPECT_FALSE(rg[0].band);
    EXPECT_TRUE(rg[0].splitsmerk);
    const auto bl = Kleur_banden({"S"}, Kleurschema::Blauw, {});
    EXPECT_TRUE(bl[0].band);
    EXPECT_EQ(bl[0].niveau, 1);
}

TEST(Rijkleuren, ThresholdsThatDoNotRiseAreTakenLiterally) {
    // T2 below T1: the tests are made in order and the last that holds wins (7 passes
    // the first and the third).
    EXPECT_EQ(niveaus({"-15", "-7", "-300"}, Kleurschema::RoodGroen, {10, 5, 100, 200}),
              (std::vector<int>{3, 3, 5}));
}

}  // namespace
}  // namespace qz

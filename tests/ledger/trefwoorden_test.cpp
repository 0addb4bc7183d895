// Keyword categorising: the keyword table, the outcome of one run and of categorise
// all (which category claims a transaction, the overwrite rule, the letter-case rules)
// and the one-reading routine held against the keyword-by-keyword walk on random data.

#include "ledger/trefwoorden.h"

#include <gtest/gtest.h>

#include <random>

#include "app/mutaties.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/trefwoorden_eenvoudig.h"

namespace qz {
namespace {

using test::deel;
using test::mut;

std::string cat(const std::string& naam, const std::string& id, const std::string& trefwoorden,
                const std::string& overwrite) {
    std::string r;
    for (const std::string& v : {naam, std::string(), std::string("0"), id, std::string("1"),
                                 std::string("0"), trefwoorden, overwrite})
        r += v + kVeldTeken;
    return r;
}

struct Telweergave : Trefwoord_weergave {
    void begin(int n, int) override { log.push_back("begin " + std::to_string(n)); }
    void trefwoord(int k, const std::string& w) override { log.push_back(std::to_string(k) + " " + w); }
    void einde() override { log.push_back("end"); }
    std::vector<std::string> log;
};

std::string categorie_van(const Recordlijst& lijst, std::size_t i) {
    return split_fields(lijst[i])[Veld_CaID];
}

TEST(KeywordTable, PiecesStandInTheirSlots) {
    const std::vector<std::string> t = Trefwoord_tabel(" rent ,, gas,");
    EXPECT_EQ(t.size(), 201u);
    EXPECT_EQ(t[0], "rent");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "gas");
    EXPECT_EQ(t[3], "");

    std::string lijst(201, ',');
    EXPECT_NO_THROW(Trefwoord_tabel(lijst + " , ,"));  // pieces from the 202nd on are empty
    try {
        Trefwoord_tabel(lijst + "late");
        ADD_FAILURE() << "a piece in slot 201 was taken";
    } catch (const Fout& e) {
        EXPECT_EQ(e.reden(), Reden(reden::kBereik));
    }
    EXPECT_EQ(Trefwoord_tabel(std::string(200, ',') + "last")[200], "last");
}

class Keywords : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& m = f.data.lst_mutaties;
        m.append(mut("BNK-1", "0", "40.00", "1", "2", "2006", "Landlord", "Rent February"));
        m.append(mut("BNK-2", "0", "30.00", "2", "2", "2006", "Energy", "gas bill", "CAT-OLD"));
        m.append(mut("STD-3", "0", "10.00", "3", "2", "2006", "Shop", "rent and gas"));
        f.data.lst_split.append(deel("SPL-1", "STD-3", "0", "6.00", "Rent"));
        f.data.lst_split.append(deel("SPL-2", "STD-3", "0", "4.00", "gas", "CAT-OLD"));
        f.data.lst_catagorien.append(cat("Home", "CAT-A", "rent, gas", "0"));
        f.data.lst_catagorien.append(cat("Bills", "CAT-B", "gas", "1"));
    }
    std::vector<std::string> mutaties() {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < f.data.lst_mutaties.size(); ++i)
            r.push_back(categorie_van(f.data.lst_mutaties, i));
        return r;
    }
    std::vector<std::string> delen() {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < f.data.lst_split.size(); ++i)
            r.push_back(categorie_van(f.data.lst_split, i));
        return r;
    }
    test::AppFixture f;
    Telweergave w;
};

TEST_F(Keywords, OneRunFollowsTheCaseAndOverwriteRules) {
    Categoriseer_op_trefwoorden(f.app, w, "CAT-A", " rent , gas ");
    // Rent in any case; a categorised transaction keeps its category (overwrite 0); a
    // transaction with split parts keeps none; split parts in exact case, whatever they held.
    EXPECT_EQ(mutaties(), (std::vector<std::string>{"CAT-A", "CAT-OLD", ""}));
    EXPECT_EQ(delen(), (std::vector<std::string>{"", "CAT-A"}));
    EXPECT_EQ(w.log, (std::vector<std::string>{"begin 2", "0 rent", "1 gas", "end"}));

    Categoriseer_op_trefwoorden(f.app, w, "CAT-B", "gas");  // overwrite 1
    EXPECT_EQ(mutaties(), (std::vector<std::string>{"CAT-A", "CAT-B", ""}));
}

TEST_F(Keywords, NothingHappensWithoutIdKeywordsOrTransactions) {
    const std::vector<std::string> voor = f.data.lst_mutaties.kopie();
    for (const auto& [id, lijst] :
         std::vector<std::pair<std::string, std::string>>{{"", "rent"}, {"CAT-A", ""}, {"CAT-A", " , ,, "}})
        Categoriseer_op_trefwoorden(f.app, w, id, lijst);
    EXPECT_EQ(f.data.lst_mutaties.kopie(), voor);
    EXPECT_TRUE(w.log.empty());  // not even the hourglass
    f.data.lst_mutaties.clear();
    Categoriseer_op_trefwoorden(f.app, w, "CAT-A", "rent");
    EXPECT_EQ(delen(), (std::vector<std::string>{"", "CAT-OLD"}));
}

TEST_F(Keywords, TooManyPiecesShowTheErrorAndAssignNothing) {
    Categoriseer_op_trefwoorden(f.app, w, "CAT-A", std::string(201, ',') + "rent");
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_NE(f.berichten.boxes[0].text.find("#FF2-3"), std::string::npos);
    EXPECT_EQ(mutaties(), (std::vector<std::string>{"", "CAT-OLD", ""}));
}

TEST_F(Keywords, CategoriseAllTakesTheRowsInOrder) {
    // Both match the uncategorised "rent" transaction.
    struct Case {
        const char* b_overwrite;
        bool b_first;
        const char* wins;
    } const cases[] = {{"0", false, "CAT-A"}, {"1", false, "CAT-B"}, {"0", true, "CAT-B"}};
    for (const Case& c : cases) {
        test::AppFixture g;
        g.data.lst_mutaties.append(mut("BNK-1", "0", "40.00", "1", "2", "2006", "Landlord", "Rent"));
        g.data.lst_split.append(deel("SPL-1", "BNK-9", "0", "6.00", "rent"));
        g.data.lst_catagorien.append(cat("A", "CAT-A", "rent", "0"));
        g.data.lst_catagorien.append(cat("B", "CAT-B", "rent", c.b_overwrite));
        std::vector<Trefwoord_run> runs = {{"CAT-A", "rent"}, {"CAT-B", "rent"}};
        if (c.b_first) std::swap(runs[0], runs[1]);
        Categoriseer_runs(g.app, w, runs);
        EXPECT_EQ(categorie_van(g.data.lst_mutaties, 0), c.wins) << c.b_overwrite << c.b_first;
        // A split part takes the last row's category.
        EXPECT_EQ(categorie_van(g.data.lst_split, 0), runs[1].CaID);
    }
}

// Random files whose texts share few letters, so that keywords meet often: duplicate
// ids, keywords that match category ids ("cat-", hex digits), split parts of
// transactions, categories that may overwrite and ones that may not.
void vul_willekeurig(QF_Data& d, std::mt19937& rng, std::vector<Trefwoord_run>& runs) {
    auto kies = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string letters = "abAB1c-";
    auto woord = [&](int lengte) {
        std::string s;
        for (int i = 0; i < lengte; ++i) s += letters[static_cast<std::size_t>(kies(7))];
        return s;
    };
    const int categorieen = 1 + kies(6);
    for (int c = 0; c < categorieen; ++c) {
        const std::string id = "CAT-" + std::to_string(10 + c) + "A";
        std::string lijst;
        for (int k = kies(5); k >= 0; --k)
            lijst += (kies(4) == 0 ? std::string("cat-") : woord(1 + kies(3))) + ",";
        if (kies(3) == 0) lijst += " ,";
        d.lst_catagorien.append(cat("C" + std::to_string(c), id, lijst, kies(2) ? "1" : "0"));
        runs.push_back({kies(8) == 0 ? std::string() : id, lijst});
    }
    const int mutaties = 20 + kies(40);
    for (int i = 0; i < mutaties; ++i) {
        const std::string id = (kies(2) ? "BNK-" : "STD-") + std::to_string(kies(mutaties));
        const std::string cat_id = kies(3) == 0 ? "CAT-" + std::to_string(10 + kies(categorieen)) + "A" : "";
        d.lst_mutaties.append(mut(id, std::to_string(kies(2)), std::to_string(kies(100)) + ".00",
                                  std::to_string(1 + kies(28)), std::to_string(1 + kies(12)), "2006",
                                  woord(4), woord(6), cat_id));
    }
    for (int i = 0; i < 10 + kies(10); ++i) {
        const std::string ouder =
            split_fields(d.lst_mutaties[static_cast<std::size_t>(kies(mutaties))])[Veld_MuID];
        d.lst_split.append(deel("SPL-" + std::to_string(kies(15)), ouder, "0", "1.00", woord(5),
                                kies(3) == 0 ? "CAT-10A" : ""));
    }
}

TEST(KeywordRuns, TheSameOutcomeAsTheKeywordByKeywordWalk) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 rng(seed);
        test::AppFixture plain, snel;
        std::vector<Trefwoord_run> runs;
        vul_willekeurig(plain.data, rng, runs);
        snel.data.lst_catagorien = plain.data.lst_catagorien;
        snel.data.lst_mutaties = plain.data.lst_mutaties;
        snel.data.lst_split = plain.data.lst_split;

        test::categoriseer_eenvoudig(plain.app, runs);
        Trefwoord_weergave stil;
        Categoriseer_runs(snel.app, stil, runs);
        ASSERT_EQ(snel.data.lst_mutaties.kopie(), plain.data.lst_mutaties.kopie()) << "seed " << seed;
        ASSERT_EQ(snel.data.lst_split.kopie(), plain.data.lst_split.kopie()) << "seed " << seed;
        ASSERT_EQ(snel.berichten.boxes.size(), plain.berichten.boxes.size()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace qz

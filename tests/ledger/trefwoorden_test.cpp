// Keyword categorising: the keyword table, the outcome of one run and of categorise
// all (which category claims a transaction, the overwrite rule, the letter-case rules)
// and the one-reading routine held against the keyword-by-keyword walk on random data.

#include "ledger/trefwoorden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <utility>

#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "base/werkploeg.h"
#include "platform/test_berichten.h"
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

// The categories, transactions and split parts of van, copied into naar.
void zelfde_gegevens(QF_Data& naar, const QF_Data& van) {
    naar.lst_catagorien = van.lst_catagorien;
    naar.lst_mutaties = van.lst_mutaties;
    naar.lst_split = van.lst_split;
}

// Random files whose texts share few letters, so that keywords meet often: duplicate
// ids, keywords in several categories and in both cases, keywords that match category
// ids ("cat-", hex digits), split parts of transactions, categories that may overwrite
// and ones that may not. Besides: a few records whose kind is no number (an error box
// at each assignment), ones long enough that a category makes the builder cut them (an
// information box), ones without an id, transactions whose id is a category's (which
// have split parts from the moment a part gets that category) or a part's own id, and
// parts whose details are a transaction's id.
void vul_willekeurig(QF_Data& d, std::mt19937& rng, std::vector<Trefwoord_run>& runs, int mutaties = 0,
                     int delen = 0) {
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
    if (mutaties == 0) mutaties = 20 + kies(40);
    auto cat_id = [&] { return "CAT-" + std::to_string(10 + kies(categorieen)) + "A"; };
    for (int i = 0; i < mutaties; ++i) {
        std::string id = (kies(2) ? "BNK-" : "STD-") + std::to_string(kies(mutaties));
        if (kies(40) == 0) id = kies(2) ? cat_id() : "SPL-" + std::to_string(kies(15));
        if (kies(60) == 0) id.clear();
        std::string r =
            mut(id, kies(50) == 0 ? "x" : std::to_string(kies(2)), std::to_string(kies(100)) + ".00",
                std::to_string(1 + kies(28)), std::to_string(1 + kies(12)), "2006", woord(4),
                kies(60) == 0 ? woord(730 + kies(20)) : woord(6), kies(3) == 0 ? cat_id() : "");
        if (kies(80) == 0) r = woord(8) + kVeldTeken + woord(6);  // no id field
        d.lst_mutaties.append(r);
    }
    if (delen == 0) delen = 10 + kies(10);
    for (int i = 0; i < delen; ++i) {
        const std::string van(eigen_id_van(d.lst_mutaties[static_cast<std::size_t>(kies(mutaties))]));
        d.lst_split.append(deel("SPL-" + std::to_string(kies(15)), kies(8) == 0 ? cat_id() : van, "0", "1.00",
                                kies(10) == 0 ? van : woord(5), kies(3) == 0 ? "CAT-10A" : ""));
    }
}

std::vector<std::string> teksten(const platform::TestBerichten& b) {
    std::vector<std::string> r;
    for (const auto& box : b.boxes) r.push_back(box.text);
    return r;
}

TEST(KeywordRuns, TheSameOutcomeAsTheKeywordByKeywordWalk) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        test::AppFixture plain, snel;
        std::vector<Trefwoord_run> runs;
        vul_willekeurig(plain.data, rng, runs);
        zelfde_gegevens(snel.data, plain.data);

        test::categoriseer_eenvoudig(plain.app, runs);
        Trefwoord_weergave stil;
        Categoriseer_runs(snel.app, stil, runs);
        ASSERT_EQ(snel.data.lst_mutaties.kopie(), plain.data.lst_mutaties.kopie()) << "seed " << seed;
        ASSERT_EQ(snel.data.lst_split.kopie(), plain.data.lst_split.kopie()) << "seed " << seed;
        ASSERT_EQ(teksten(snel.berichten), teksten(plain.berichten)) << "seed " << seed;
    }
}

// A store large enough to be read in many pieces (all in one block, so on one thread):
// the same records, the same boxes in the same order, and the id lookups answer from the
// store as it stands afterwards.
TEST(KeywordRuns, ALargeStoreReadInPiecesGivesTheSameOutcome) {
    for (unsigned seed : {7u, 8u}) {
        std::mt19937 rng(seed);
        test::AppFixture plain, snel;
        std::vector<Trefwoord_run> runs;
        vul_willekeurig(plain.data, rng, runs, 30000, 400);
        zelfde_gegevens(snel.data, plain.data);
        Bouw_id_indexen(snel.data);                           // kept current by every change from here on
        (void)id_occurs_in_transactions(snel.data, "BNK-1");  // the import's texts too

        test::categoriseer_eenvoudig(plain.app, runs);
        Trefwoord_weergave stil;
        Categoriseer_runs(snel.app, stil, runs);
        const std::vector<std::string> m = snel.data.lst_mutaties.kopie(), s = snel.data.lst_split.kopie();
        ASSERT_EQ(m, plain.data.lst_mutaties.kopie()) << "seed " << seed;
        ASSERT_EQ(s, plain.data.lst_split.kopie()) << "seed " << seed;
        ASSERT_EQ(teksten(snel.berichten), teksten(plain.berichten)) << "seed " << seed;
        EXPECT_FALSE(snel.berichten.boxes.empty());

        // Each category id and each own id is found where a scan of the list finds it.
        const auto laatste = [](const std::vector<std::string>& l, const std::string& id) {
            std::optional<std::size_t> p;
            for (std::size_t i = 0; i < l.size(); ++i)
                if (l[i].find(std::string(kVeldTekenStr) + id + std::string(kVeldTekenStr)) !=
                    std::string::npos)
                    p = i;
            return p;
        };
        for (const char* id : {"CAT-10A", "CAT-11A", "CAT-12A", "BNK-5", "STD-17", "SPL-3"}) {
            EXPECT_EQ(Zoek_mutatie_index(snel.data, id), laatste(m, id)) << id;
            EXPECT_EQ(Zoek_split_index(snel.data, id), laatste(s, id)) << id;
        }
        for (const char* id : {"BNK-12", "STD-3", "BNK-299", "STD-1234"}) {
            bool staat = false;
            for (const std::string& r : m) staat = staat || r.find(id) != std::string::npos;
            EXPECT_EQ(id_occurs_in_transactions(snel.data, id), staat) << id;
        }
        EXPECT_EQ(snel.data.Index_mutaties.rebuilds(), 1u);
    }
}

// A store of several blocks of pieces, read on the team's threads beside this one: a
// helper thread takes blocks of its own (the caller's first block waits until one has
// begun), and the outcome is still that of the keyword-by-keyword walk on one thread.
TEST(KeywordRuns, ASecondThreadTakesBlocksAndTheOutcomeIsTheOneThreadWalk) {
    if (Werkploeg::processoren() < 2) GTEST_SKIP() << "one processor: no helper threads";
    std::mt19937 rng(11);
    test::AppFixture plain, snel;
    std::vector<Trefwoord_run> runs;
    vul_willekeurig(plain.data, rng, runs, 100000, 400);
    zelfde_gegevens(snel.data, plain.data);
    const std::vector<std::string> voor = plain.data.lst_mutaties.kopie();
    test::categoriseer_eenvoudig(plain.app, runs);
    ASSERT_FALSE(plain.data.lst_mutaties.kopie() == voor) << "the walk gives categories";

    std::mutex m;
    std::condition_variable genomen;
    std::size_t van_helpers = 0, van_mij = 0;
    Werkploeg::bij_blok() = [&](bool helper, std::size_t) {
        std::unique_lock lk(m);
        if (helper) {
            ++van_helpers;
            genomen.notify_all();
            return;
        }
        // This thread's first block waits until a helper has begun one (the helpers may
        // also have taken every block before this thread came to take one).
        if (++van_mij == 1) genomen.wait_for(lk, std::chrono::seconds(60), [&] { return van_helpers > 0; });
    };
    struct Weg {
        ~Weg() { Werkploeg::bij_blok() = nullptr; }
    } weg;
    Trefwoord_weergave stil;
    Categoriseer_runs(snel.app, stil, runs);
    Werkploeg::bij_blok() = nullptr;

    EXPECT_GE(van_helpers, 1u) << "no helper thread took a block";
    EXPECT_EQ(van_helpers + van_mij, 4u) << "25 pieces of 4096, handed out eight at a time";
    EXPECT_TRUE(snel.data.lst_mutaties.kopie() == plain.data.lst_mutaties.kopie());
    EXPECT_EQ(snel.data.lst_split.kopie(), plain.data.lst_split.kopie());
    EXPECT_EQ(teksten(snel.berichten), teksten(plain.berichten));
}

// What the work shows while it reads a large store: it starts before any record is
// read or changed, passes every keyword once in order, and tells how many transactions
// it has read, ending with all of them.
TEST(KeywordRuns, TheWorkTellsHowFarItIs) {
    struct Voortgang : Trefwoord_weergave {
        explicit Voortgang(const QF_Data& d) : data(d) {}
        void begin(int k, int n) override {
            log.push_back("begin " + std::to_string(k) + " " + std::to_string(n));
            eerste_bij_begin = std::string(data.lst_mutaties[0]);
        }
        void trefwoord(int k, const std::string& w) override { log.push_back(std::to_string(k) + " " + w); }
        void gelezen(std::size_t n) override { stand.push_back(n); }
        void einde() override { log.push_back("end"); }
        const QF_Data& data;
        std::vector<std::string> log;
        std::vector<std::size_t> stand;
        std::string eerste_bij_begin;
    };
    test::AppFixture f;
    f.data.lst_catagorien.append(cat("Home", "CAT-A", "rent, gas", "0"));
    f.data.lst_catagorien.append(cat("Bills", "CAT-B", "gas, water", "1"));
    const std::size_t n = 40000;
    std::vector<std::string> records;
    for (std::size_t i = 0; i < n; ++i)
        records.push_back(mut("BNK-" + std::to_string(i), "0", "1.00", "1", "2", "2006", "Shop",
                              i % 3 == 0   ? "Rent"
                              : i % 3 == 1 ? "water"
                                           : "bread"));
    f.data.lst_mutaties.append_all(records);
    Voortgang w(f.data);
    // Every piece on this thread, which tells after each of its pieces.
    struct Helpers {
        unsigned voor = std::exchange(Werkploeg::max_helpers(), 0u);
        ~Helpers() { Werkploeg::max_helpers() = voor; }
    } helpers;
    Categoriseer_runs(f.app, w, {{"CAT-A", "rent, gas"}, {"CAT-B", "gas, water"}});

    EXPECT_EQ(w.eerste_bij_begin, records[0]);
    EXPECT_EQ(w.log,
              (std::vector<std::string>{"begin 4 40000", "0 rent", "1 gas", "2 gas", "3 water", "end"}));
    ASSERT_GE(w.stand.size(), 3u);
    EXPECT_EQ(w.stand.front(), 0u);
    EXPECT_EQ(w.stand.back(), n);
    EXPECT_TRUE(std::is_sorted(w.stand.begin(), w.stand.end()));
    // Between the start and the end, as the pieces are read.
    EXPECT_TRUE(std::any_of(w.stand.begin(), w.stand.end(), [&](std::size_t s) { return s > 0 && s < n; }));
    EXPECT_EQ(categorie_van(f.data.lst_mutaties, 0), "CAT-A");
    EXPECT_EQ(categorie_van(f.data.lst_mutaties, 1), "CAT-B");
    EXPECT_EQ(categorie_van(f.data.lst_mutaties, 2), "");
}

}  // namespace
}  // namespace qz

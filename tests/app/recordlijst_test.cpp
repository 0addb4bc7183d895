// Tests of the record list's text blocks: every change reads back as a list of separate texts would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/qf_data.h"
#include "base/tekstopslag.h"

namespace qz {
namespace {

std::vector<std::string> teksten(const Recordlijst& l) {
    return l.kopie();
}

// A text of some length, its bytes telling it apart; long enough now and then that a
// few changes leave more than a megabyte behind in the blocks.
std::string tekst(std::mt19937& rng, int nr) {
    const std::size_t lengte = rng() % 8 == 0 ? 20000 + rng() % 20000 : rng() % 300;
    std::string t = std::to_string(nr) + ":";
    while (t.size() < lengte) t += static_cast<char>('a' + rng() % 26);
    return t;
}

// Every kind of change, at random, against a plain vector of texts, with the texts
// given now and then from the list itself (a text set from another item, an item
// moved with its own text).
TEST(Recordlijst, EveryChangeReadsBackAsSeparateTextsWould) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        Recordlijst lijst;
        std::vector<std::string> model;
        int nr = 0;
        for (int stap = 0; stap < 3000; ++stap) {
            const std::size_t n = model.size();
            switch (n == 0 ? 0 : rng() % 10) {
                case 0:
                case 1: {
                    const std::string t = tekst(rng, nr++);
                    lijst.append(t);
                    model.push_back(t);
                    break;
                }
                case 2: {
                    const std::size_t i = rng() % (n + 1);
                    const std::string t = tekst(rng, nr++);
                    lijst.insert(i, t);
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(i), t);
                    break;
                }
                case 3: {
                    const std::size_t i = rng() % n;
                    lijst.remove(i);
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
                case 4: {
                    const std::size_t i = rng() % n, j = rng() % n;
                    const std::string t = model[j];
                    lijst.set(i, lijst[j]);
                    model[i] = t;
                    break;
                }
                case 5: {
                    const std::size_t from = rng() % n, to = rng() % n;
                    const std::string t = rng() % 2 ? model[from] : tekst(rng, nr++);
                    if (t == model[from])
                        lijst.move(from, to, lijst[from]);
                    else
                        lijst.move(from, to, t);
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), t);
                    break;
                }
                case 6: {
                    // Some taken out, the rest reversed.
                    std::vector<std::size_t> herkomst;
                    for (std::size_t k = n; k-- > 0;)
                        if (rng() % 4) herkomst.push_back(k);
                    lijst.herschik(herkomst);
                    std::vector<std::string> m;
                    for (std::size_t k : herkomst) m.push_back(model[k]);
                    model = m;
                    break;
                }
                case 7: {
                    Itemlijst erbij;
                    Tekstopslag opslag;
                    std::vector<std::string> bron;
                    for (int k = 0; k < 3; ++k) bron.push_back(tekst(rng, nr++));
                    for (const std::string& t : bron) erbij.push_back(opslag.bewaar(t));
                    bron.assign(3, std::string(50, '#'));  // the store holds copies
                    for (std::string_view t : erbij) model.emplace_back(t);
                    lijst.append_all(erbij, std::move(opslag));
                    break;
                }
                case 8: {
                    // A copy is a list of its own; the list assigned back is the same.
                    Recordlijst kopie = lijst;
                    lijst.clear();
                    ASSERT_EQ(teksten(kopie), model);
                    lijst = rng() % 2 ? Recordlijst(kopie) : std::move(kopie);
                    break;
                }
                default: {
                    const std::size_t i = rng() % n;
                    const std::string t = tekst(rng, nr++);
                    lijst.set(i, t);
                    model[i] = t;
                    break;
                }
            }
            ASSERT_EQ(teksten(lijst), model) << "seed " << seed << " step " << stap;
            ASSERT_EQ(lijst.size(), model.size());
        }
    }
}

// Texts replaced and taken out do not pile up: however many edits, the blocks stay
// within a few times the list's own bytes (and a megabyte).
TEST(Recordlijst, ReplacedTextsDoNotPileUp) {
    Recordlijst lijst;
    for (int i = 0; i < 200; ++i) lijst.append(std::string(5000, static_cast<char>('a' + i % 26)));
    const std::size_t eigen = 200 * 5000;
    for (int ronde = 0; ronde < 50; ++ronde)
        for (std::size_t i = 0; i < lijst.size(); ++i)
            lijst.set(i, std::string(5000, static_cast<char>('a' + (i + ronde) % 26)));
    EXPECT_LE(lijst.capaciteit(), 3 * eigen + (std::size_t{2} << 20));
    for (std::size_t i = 0; i < lijst.size(); ++i)
        ASSERT_EQ(lijst[i], std::string(5000, static_cast<char>('a' + (i + 49) % 26)));
}

// Texts left behind in blocks that a list takes over (an import's records of lines it
// left out) count as texts the list no longer holds: the next edit moves the list's
// own texts into a block of their size, and the blocks go.
TEST(Recordlijst, TextsLeftBehindInBlocksTakenOverDoNotStay) {
    Recordlijst lijst;
    Tekstopslag opslag;
    Itemlijst gehouden;
    std::size_t dood = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string_view t = opslag.bewaar(std::string(1000, static_cast<char>('a' + i % 26)));
        if (i % 100 == 0)
            gehouden.push_back(t);
        else
            dood += t.size();
    }
    lijst.append_all(gehouden, std::move(opslag), nullptr, dood);
    ASSERT_EQ(lijst.size(), 20u);
    EXPECT_TRUE(gehouden.empty()) << "the items are the list's now";
    EXPECT_GE(lijst.capaciteit(), 2000u * 1000u);
    lijst.set(0, "nieuw");
    EXPECT_LE(lijst.capaciteit(), 20u * 1000u);
    EXPECT_EQ(lijst[0], "nieuw");
    for (std::size_t i = 1; i < lijst.size(); ++i)
        ASSERT_EQ(lijst[i], std::string(1000, static_cast<char>('a' + (i * 100) % 26))) << i;
}

// An edit does not move the list's other texts into new blocks: lists of every size,
// filled as an open or an import fills them, keep their texts in place through a run
// of edits (moving them all at each edit costs a large list its size every time).
TEST(Recordlijst, EditsLeaveTheOtherTextsWhereTheyStand) {
    for (std::size_t n : {100u, 1000u, 5000u, 20000u}) {
        Recordlijst lijst;
        for (std::size_t i = 0; i < n; ++i) lijst.append(std::to_string(i) + std::string(700, 'r'));
        const char* eerste = lijst[0].data();
        for (std::size_t k = 1; k <= 50; ++k) {
            lijst.set(k % n, std::to_string(k) + std::string(700, 'e'));
            ASSERT_EQ(lijst[0].data(), eerste) << n << " texts, edit " << k;
        }
        Recordlijst kopie = lijst;  // one block, exactly the texts' size
        eerste = kopie[0].data();
        for (std::size_t k = 1; k <= 50; ++k) {
            kopie.set(k % n, std::to_string(k) + std::string(700, 'f'));
            ASSERT_EQ(kopie[0].data(), eerste) << n << " texts copied, edit " << k;
        }
    }
}

// A walk over the list that replaces every item visits each one once, even when its
// changes make the list move its texts into new blocks.
TEST(Recordlijst, AWalkThatReplacesEveryItemVisitsEachOnce) {
    Recordlijst lijst;
    for (int i = 0; i < 300; ++i) lijst.append(std::to_string(i) + std::string(10000, 'a'));
    // Three walks leave twice the list's bytes behind: the texts move at least once.
    for (char was : {'a', 'b', 'c'}) {
        std::size_t i = 0;
        for (auto it = lijst.begin(); it != lijst.end(); ++it, ++i) {
            ASSERT_EQ(*it, std::to_string(i) + std::string(10000, was));
            lijst.set(i, std::to_string(i) + std::string(10000, static_cast<char>(was + 1)));
        }
        EXPECT_EQ(i, 300u);
    }
    for (std::size_t k = 0; k < lijst.size(); ++k)
        EXPECT_EQ(lijst[k], std::to_string(k) + std::string(10000, 'd'));
}

// The place of the chosen record follows it in the list that the chosen row's kind
// names, whatever its id reads as: a split part's place moves with the parts and not with
// the transactions, a transaction's (also one whose id reads as a part's) and a
// remainder row's the other way round.
TEST(Recordlijst, TheChosenPlaceFollowsTheListTheRowsKindNames) {
    struct Geval {
        const char* id;
        Rijsoort soort;
        bool deel;
    };
    for (const Geval g :
         {Geval{"SPL-3", Rijsoort::Deel, true}, Geval{"spl-3", Rijsoort::Deel, true},
          Geval{"BNK-3", Rijsoort::Transactie, false}, Geval{"std-3", Rijsoort::Transactie, false},
          Geval{"spl-90", Rijsoort::Transactie, false}, Geval{"X-1", Rijsoort::Transactie, false},
          Geval{"RST-", Rijsoort::Rest, false}}) {
        QF_Data d;
        for (int i = 0; i < 4; ++i) {
            d.lst_mutaties.append("m" + std::to_string(i));
            d.lst_split.append("s" + std::to_string(i));
        }
        d.Selected_MuID = g.id;
        d.Selected_soort = g.soort;
        d.Selected_positie = 2;
        Recordlijst& eigen = g.deel ? d.lst_split : d.lst_mutaties;
        Recordlijst& ander = g.deel ? d.lst_mutaties : d.lst_split;
        ander.remove(0);
        ander.insert(0, "x");
        ander.remove(0);
        EXPECT_EQ(d.Selected_positie, std::optional<std::size_t>(2)) << g.id << ": moved with the other list";
        eigen.remove(0);
        EXPECT_EQ(d.Selected_positie, std::optional<std::size_t>(1)) << g.id;
        eigen.insert(0, "y");
        EXPECT_EQ(d.Selected_positie, std::optional<std::size_t>(2)) << g.id;
        eigen.remove(2);
        EXPECT_FALSE(d.Selected_positie) << g.id << ": its record went";
    }
}

// A list assigned from another (copied or moved) is replaced whole: the place it
// followed is emptied, as a clear or a replace without origins empties it; the list
// moved from is left empty and loses its place too.
TEST(Recordlijst, AnAssignedListEmptiesTheChosenPlace) {
    const auto gevuld = [](const char* teken) {
        Recordlijst l;
        for (int i = 0; i < 4; ++i) l.append(teken + std::to_string(i));
        return l;
    };
    const Rijsoort soort = Rijsoort::Transactie;
    for (const bool verplaatst : {false, true}) {
        std::optional<std::size_t> plek = 2, plek_bron = 1;
        Recordlijst lijst = gevuld("a");
        Recordlijst bron = gevuld("b");
        lijst.volg_plek(&plek, &soort, false);
        bron.volg_plek(&plek_bron, &soort, false);
        if (verplaatst)
            lijst = std::move(bron);
        else
            lijst = bron;
        EXPECT_FALSE(plek) << (verplaatst ? "moved" : "copied") << ": the place names another record";
        ASSERT_EQ(lijst.size(), 4u);
        EXPECT_EQ(lijst[2], "b2");
        if (verplaatst) {
            EXPECT_TRUE(bron.empty());
            EXPECT_FALSE(plek_bron) << "the list moved from is empty";
        } else {
            EXPECT_EQ(plek_bron, std::optional<std::size_t>(1)) << "the list copied from stays as it was";
        }
        // Assigned to itself, a list keeps its items and its place.
        plek = 3;
        Recordlijst& zelf = lijst;
        lijst = zelf;
        EXPECT_EQ(plek, std::optional<std::size_t>(3));
    }
    // Moved from by construction, a list is left empty and loses its place as well.
    std::optional<std::size_t> plek = 1;
    Recordlijst bron = gevuld("c");
    bron.volg_plek(&plek, &soort, false);
    Recordlijst nieuw(std::move(bron));
    EXPECT_EQ(nieuw.size(), 4u);
    EXPECT_TRUE(bron.empty());
    EXPECT_FALSE(plek) << "the list moved from is empty";
}

// A text in the store keeps its bytes through everything stored after it and through
// a store taken over.
TEST(Tekstopslag, TextsKeepTheirBytesUntilTheStoreGoes) {
    Tekstopslag opslag;
    opslag.reserveer(1000);
    std::vector<std::pair<std::string_view, std::string>> bewaard;
    std::mt19937 rng(5);
    for (int k = 0; k < 2000; ++k) {
        std::string t(rng() % (k % 100 == 0 ? 20000 : 400), static_cast<char>('A' + k % 50));
        bewaard.emplace_back(opslag.bewaar(t), t);
        if (k % 500 == 0) {
            Tekstopslag ander;
            const std::string a = "taken over " + std::to_string(k);
            bewaard.emplace_back(ander.bewaar(a), a);
            opslag.neem_over(std::move(ander));
            EXPECT_EQ(ander.capaciteit(), 0u);
        }
    }
    for (const auto& [v, t] : bewaard) ASSERT_EQ(v, t);
    EXPECT_TRUE(opslag.bewaar("").empty());
}

}  // namespace
}  // namespace qz

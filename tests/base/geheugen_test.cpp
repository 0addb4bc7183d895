// Tests of the large-page blocks and of the vectors whose memory is made present at once.
#include "base/geheugen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/grote_paginas.h"

namespace qz {
namespace {

constexpr std::uintptr_t kGrotePagina = std::uintptr_t{2} << 20;

TEST(Geheugen, TablesOfALargePageOrMoreStartOnALargePageAndKeepTheirItemsAsTheyGrow) {
    struct Rij {
        std::size_t n;
        bool uitgelijnd;
    };
    for (const Rij rij : {Rij{1000, false}, Rij{(2u << 20) / 16, true}, Rij{(5u << 20) / 16 + 7, true}}) {
        Groot_vector<std::pair<std::uint64_t, std::uint64_t>> v;
        vul_aanwezig(v, rij.n, {7, 9});
        ASSERT_EQ(v.size(), rij.n);
        if (rij.uitgelijnd) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % kGrotePagina, 0u) << rij.n;
        EXPECT_EQ(v.front().first, 7u);
        EXPECT_EQ(v.back().second, 9u);
        // Grown past its memory, it moves into a new block with every item.
        for (std::size_t i = 0; i < rij.n; ++i) v.push_back({i, i + 1});
        for (std::size_t i = 0; i < rij.n; ++i) ASSERT_EQ(v[rij.n + i].second, i + 1) << rij.n;
        // Filled anew at a size it has room for, it stays where it is.
        const auto* plek = v.data();
        vul_aanwezig(v, rij.n, {1, 2});
        EXPECT_EQ(v.data(), plek);
        EXPECT_EQ(v.size(), rij.n);
        EXPECT_EQ(v.back().first, 1u);
    }
}

// A list that grows an item at a time past a large page lies in memory asked for as
// large pages (the system marks such a mapping "hg"), not only a table filled at once.
TEST(Geheugen, AListGrownPastALargePageIsAskedForInLargePages) {
    if (!test::grote_paginas_hier()) GTEST_SKIP() << "no large pages here";
    Groot_vector<std::uint64_t> v;
    for (std::uint64_t i = 0; i < (3u << 20) / 8; ++i) v.push_back(i);
    std::string vlaggen;
    const std::optional<bool> groot = test::in_grote_paginas(v.data(), &vlaggen);
    ASSERT_TRUE(groot) << "the list's mapping was not found";
    EXPECT_TRUE(*groot) << vlaggen;
    EXPECT_EQ(v[12345], 12345u);
}

TEST(Geheugen, RoomMadePresentKeepsWhatVectorsAndTextsHold) {
    std::vector<std::string> v;
    for (int i = 0; i < 1000; ++i) v.push_back("regel " + std::to_string(i) + std::string(40, 'x'));
    reserveer_aanwezig(v, 100000);
    EXPECT_GE(v.capacity(), 100000u);
    ASSERT_EQ(v.size(), 1000u);
    EXPECT_EQ(v[0], "regel 0" + std::string(40, 'x'));
    EXPECT_EQ(v[999], "regel 999" + std::string(40, 'x'));

    std::string t = "BNK-0123ABCD";
    reserveer_aanwezig(t, 300000);
    EXPECT_GE(t.capacity(), 300000u);
    EXPECT_EQ(t, "BNK-0123ABCD");

    // Room it has already: nothing moves.
    const char* plek = t.data();
    reserveer_aanwezig(t, 1000);
    EXPECT_EQ(t.data(), plek);
    EXPECT_EQ(t, "BNK-0123ABCD");
}

}  // namespace
}  // namespace qz

// Tests of the team of worker threads: every item once, in blocks, and a fault that comes back to the caller.
#include "base/werkploeg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace qz {
namespace {

TEST(Werkploeg, RunsEveryItemOnceRoundAfterRound) {
    for (unsigned helpers : {0u, 1u, 3u}) {
        Werkploeg ploeg(helpers);
        for (std::size_t n : {0u, 1u, 63u, 64u, 65u, 5000u}) {
            std::vector<std::atomic<int>> keer(n);
            std::atomic<std::size_t> grootste_blok{0};
            ploeg.voer_uit(n, 64, [&](std::size_t begin, std::size_t end) {
                ASSERT_LT(begin, end);
                ASSERT_LE(end, n);
                std::size_t b = grootste_blok.load();
                while (end - begin > b && !grootste_blok.compare_exchange_weak(b, end - begin)) {
                }
                for (std::size_t i = begin; i < end; ++i) ++keer[i];
            });
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(keer[i].load(), 1) << helpers << " " << n << " " << i;
            EXPECT_LE(grootste_blok.load(), 64u);
        }
    }
}

TEST(Werkploeg, AFaultInABlockComesBackAndTheTeamWorksOn) {
    for (unsigned helpers : {0u, 2u}) {
        Werkploeg ploeg(helpers);
        std::atomic<std::size_t> gedaan{0};
        EXPECT_THROW(ploeg.voer_uit(10000, 16,
                                    [&](std::size_t begin, std::size_t end) {
                                        if (begin <= 4000 && 4000 < end) throw std::runtime_error("blok");
                                        gedaan += end - begin;
                                    }),
                     std::runtime_error);
        // Blocks after the fault need not run; the next round runs whole.
        EXPECT_LT(gedaan.load(), 10000u);
        gedaan = 0;
        ploeg.voer_uit(1000, 16, [&](std::size_t begin, std::size_t end) { gedaan += end - begin; });
        EXPECT_EQ(gedaan.load(), 1000u);
    }
}

// Two pieces in turn, as the import reads them: a round begun runs while the caller
// works on the last one; a round stopped (or left to the team's end) runs no further
// blocks and gives no exception.
TEST(Werkploeg, ARoundBegunRunsBesideTheCallerAndCanBeStopped) {
    for (unsigned helpers : {0u, 2u}) {
        Werkploeg ploeg(helpers);
        std::vector<int> a(3000), b(3000);
        ploeg.begin(a.size(), 8, [&](std::size_t x, std::size_t y) {
            for (std::size_t i = x; i < y; ++i) a[i] = static_cast<int>(i);
        });
        ploeg.wacht();
        ploeg.begin(b.size(), 8, [&](std::size_t x, std::size_t y) {
            for (std::size_t i = x; i < y; ++i) b[i] = a[i] * 2;
        });
        long som = 0;
        for (int v : a) som += v;  // the caller's own work meanwhile
        ploeg.wacht();
        EXPECT_EQ(som, 2999L * 3000 / 2);
        for (std::size_t i = 0; i < b.size(); ++i) ASSERT_EQ(b[i], 2 * static_cast<int>(i));

        std::atomic<std::size_t> gedaan{0};
        ploeg.begin(100000, 1, [&](std::size_t, std::size_t) {
            ++gedaan;
            throw std::runtime_error("elk blok");
        });
        ploeg.stop();
        EXPECT_LE(gedaan.load(), helpers + 1);
        ploeg.begin(10, 1, [&](std::size_t, std::size_t) { ++gedaan; });
    }  // the team's end waits for the round it was left with
}

TEST(Werkploeg, LittleWorkStaysOnTheCallingThread) {
    EXPECT_EQ(Werkploeg::helpers_voor(1000), 0u);
    const unsigned oud = Werkploeg::max_helpers();
    Werkploeg::max_helpers() = 0;
    EXPECT_EQ(Werkploeg::helpers_voor(std::size_t{1} << 30), 0u);
    Werkploeg::max_helpers() = oud;
    EXPECT_LE(Werkploeg::helpers_voor(std::size_t{1} << 30), 7u);
}

}  // namespace
}  // namespace qz

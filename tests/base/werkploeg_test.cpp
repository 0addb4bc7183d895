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

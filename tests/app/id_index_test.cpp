#include "app/id_index.h"

#include <gtest/gtest.h>

#include <random>

#include "app/qf_data.h"
#include "base/tekst.h"

namespace qz {
namespace {

std::optional<std::size_t> scan_last(const Recordlijst& l, std::string_view id) {
    std::string key;
    key += kVeldTeken;
    key += id;
    key += kVeldTeken;
    for (std::size_t i = l.size(); i-- > 0;)
        if (l[i].find(key) != std::string::npos) return i;
    return std::nullopt;
}

bool scan_text(const Recordlijst& l, std::string_view id) {
    for (const auto& r : l)
        if (r.find(id) != std::string::npos) return true;
    return false;
}

// Records from a small vocabulary, so that ids repeat, stand in several fields and
// start longer ids; now and then a malformed one.
std::string random_record(std::mt19937& rng) {
    static const char* words[] = {"BNK-1", "BNK-12", "STD-1", "STD-1A", "SPL-1",
                                  "CAT-1", "",       "0",     "x",      "BNK-1A2B3C4D"};
    std::string r;
    const int fields = (rng() % 10 == 0) ? static_cast<int>(rng() % 4) : 13;
    for (int k = 0; k < fields; ++k) {
        r += words[rng() % std::size(words)];
        r += kVeldTeken;
    }
    if (rng() % 8 == 0) r += "tail";
    return r;
}

TEST(IdIndex, AnswersAsAScanThroughEveryChange) {
    const std::vector<std::string> queries = {"BNK-1",
                                              "BNK-12",
                                              "STD-1",
                                              "STD-1A",
                                              "SPL-1",
                                              "CAT-1",
                                              "",
                                              "0",
                                              "x",
                                              "BNK-1A2B",
                                              "BNK-1A2B3C4D",
                                              "BNK-9",
                                              "BNK-",
                                              "STD-1\xBD"
                                              "0",
                                              "1",
                                              "tail"};
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        Recordlijst list;
        IdIndex index;
        for (int step = 0; step < 120; ++step) {
            const unsigned op = rng() % 10;
            if (op < 4 || list.empty()) {
                list.append(random_record(rng));
            } else if (op < 6) {
                index.set_item(list, rng() % list.size(), random_record(rng));
            } else if (op == 6) {
                list.set(rng() % list.size(), random_record(rng));
            } else if (op == 7) {
                list.remove(rng() % list.size());
            } else if (op == 8 && rng() % 4 == 0) {
                list.assign({random_record(rng), random_record(rng)});
            }
            const auto& q = queries[rng() % queries.size()];
            ASSERT_EQ(index.last_with_field(list, q), scan_last(list, q))
                << "round " << round << " step " << step;
            const auto& t = queries[rng() % queries.size()];
            ASSERT_EQ(index.contains_text(list, t), scan_text(list, t))
                << "round " << round << " step " << step;
        }
    }
}

TEST(IdIndex, ACopiedListIsNotAnsweredFromTheOldIndex) {
    Recordlijst a;
    a.append(
        "x\xBD"
        "BNK-1\xBD");
    IdIndex index;
    EXPECT_EQ(index.last_with_field(a, "BNK-1"), 0u);
    Recordlijst b;
    b.append(
        "x\xBD"
        "STD-2\xBD");
    a = b;  // same counters, other items
    EXPECT_EQ(index.last_with_field(a, "BNK-1"), std::nullopt);
    EXPECT_EQ(index.last_with_field(a, "STD-2"), 0u);
}

}  // namespace
}  // namespace qz

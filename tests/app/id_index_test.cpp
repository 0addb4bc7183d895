// Tests of the id index: it answers as a scan of the list would, through every kind of change.
#include "app/id_index.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The model test: random lists changed by appends (one or many at once), sets, inserts, removes, moves,
// clears and whole replacements, asked after every few changes. Two indexes answer: one that
// follows the list and takes each change in at once, and one that is only handed the
// list and notices changes itself. Both must answer as a scan does.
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
                                              "BNK-1A2B3",
                                              "BNK-1A2B3C4",
                                              "BNK-1A2B3C4D",
                                              "BNK-1A2B3C4E",
                                              "BNK-1\xBD"
                                              "BNK",
                                              "BNK-12\xBD"
                                              "STD",
                                              "BNK-1\xBD"
                                              "0\xBD",
                                              "STD-1\xBD"
                                              "x\xBD"
                                              "t",
                                              "BNK-9",
                                              "BNK-",
                                              "STD-1\xBD"
                                              "0",
                                              "1",
                                              "tail"};
    std::mt19937 rng(7);
    std::size_t followed_rebuilds = 0;
    std::size_t structural_changes = 0;
    for (int round = 0; round < 40; ++round) {
        Recordlijst list;
        IdIndex followed;
        followed.follow(list);
        IdIndex handed;
        for (int step = 0; step < 150; ++step) {
            const int changes = 1 + static_cast<int>(rng() % 3);
            for (int c = 0; c < changes; ++c) {
                const unsigned op = rng() % 23;
                if (op < 5 || list.empty()) {
                    list.append(random_record(rng));
                } else if (op == 5) {
                    // Many at once, as an import stores its records, with room made first
                    // now and then (the table then grows before they come).
                    std::vector<std::string> batch(rng() % 40);
                    for (std::string& r : batch) r = random_record(rng);
                    if (rng() % 2) list.reserve(list.size() + batch.size() + rng() % 3000);
                    list.append_all(batch);
                } else if (op < 9) {
                    list.set(rng() % list.size(), random_record(rng));
                } else if (op < 11) {
                    (rng() % 2 ? followed : handed).set_item(list, rng() % list.size(), random_record(rng));
                } else if (op < 14) {
                    list.insert(rng() % (list.size() + 1), random_record(rng));
                    ++structural_changes;
                } else if (op < 18) {
                    list.remove(rng() % list.size());
                    ++structural_changes;
                } else if (op == 18 && rng() % 4 == 0) {
                    list.clear();
                } else if (op == 19 && rng() % 4 == 0) {
                    Recordlijst other;
                    for (int k = 0; k < 3; ++k) other.append(random_record(rng));
                    list = other;
                } else if (op >= 20) {
                    // Taken out and put elsewhere, now and then back at its own place.
                    const std::size_t from = rng() % list.size();
                    const std::size_t to = op == 20 ? from : rng() % list.size();
                    list.move(from, to, op == 22 ? random_record(rng) : list[from]);
                    ++structural_changes;
                }
            }
            for (IdIndex* index : {&followed, &handed}) {
                const auto& q = queries[rng() % queries.size()];
                ASSERT_EQ(index->last_with_field(list, q), scan_last(list, q))
                    << "round " << round << " step " << step << " query " << q;
                const auto& t = queries[rng() % queries.size()];
                ASSERT_EQ(index->contains_text(list, t), scan_text(list, t))
                    << "round " << round << " step " << step << " text " << t;
            }
        }
        followed_rebuilds += followed.rebuilds();
    }
    // The index that follows its list is built only after whole replacements, never
    // because of a set, insert or remove.
    EXPECT_LT(followed_rebuilds, structural_changes / 20);
}

// A long run of inserts and removes between two questions, on a list where an id
// stands in many places, and then many questions.
TEST(IdIndex, ManyMovesBetweenQuestions) {
    std::mt19937 rng(11);
    Recordlijst list;
    IdIndex index;
    index.follow(list);
    for (int i = 0; i < 300; ++i) list.append(random_record(rng));
    ASSERT_EQ(index.last_with_field(list, "BNK-1"), scan_last(list, "BNK-1"));
    for (int i = 0; i < 5000; ++i) {  // more moves than the index carries: it rebuilds
        if (rng() % 2)
            list.insert(rng() % (list.size() + 1), random_record(rng));
        else if (!list.empty())
            list.remove(rng() % list.size());
        if (i % 700 == 0 || i > 4990) {
            for (const char* q : {"BNK-1", "STD-1A", "x", "0", "SPL-1"})
                ASSERT_EQ(index.last_with_field(list, q), scan_last(list, q)) << i << " " << q;
        }
    }
    EXPECT_LE(index.rebuilds(), 3u);
}

// Each record holding an id of its own, as transactions do, so that every entry is exact:
// after every edit every id is found at its place. Inserts and moves come mostly near
// the top, as new transactions do in a list kept newest first.
TEST(IdIndex, EveryOwnIdAtItsPlaceAfterEachEdit) {
    std::mt19937 rng(23);
    int next_id = 0;
    const auto record = [&] {
        return "x\xBD"
               "BNK-" +
               std::to_string(next_id++) + "\xBD" + "y\xBD";
    };
    const auto id_of = [](std::string_view r) { return std::string(r.substr(2, r.find('\xBD', 2) - 2)); };
    for (int round = 0; round < 6; ++round) {
        Recordlijst list;
        IdIndex index;
        index.follow(list);
        for (int i = 0; i < 40; ++i) list.append(record());
        (void)index.last_with_field(list, "BNK-0");
        std::vector<std::string> gone;
        for (int step = 0; step < 400; ++step) {
            const std::size_t n = list.size();
            const auto near_top = [&](std::size_t size) {
                return rng() % 2 ? rng() % std::min<std::size_t>(size, 3) : rng() % size;
            };
            switch (rng() % 6) {
                case 0:
                    list.append(record());
                    break;
                case 1:
                    list.insert(near_top(n + 1), record());
                    break;
                case 2:
                    if (n > 1) {
                        const std::size_t i = near_top(n);
                        gone.push_back(id_of(list[i]));
                        list.remove(i);
                    }
                    break;
                case 3:
                case 4: {
                    const std::size_t from = rng() % n;
                    list.move(from, near_top(n), rng() % 3 ? list[from] : record());
                    break;
                }
                default:
                    list.set(rng() % n, record());
                    break;
            }
            for (std::size_t i = 0; i < list.size(); ++i)
                ASSERT_EQ(index.last_with_field(list, id_of(list[i])), i) << round << " " << step;
            for (const std::string& id : gone) ASSERT_EQ(index.last_with_field(list, id), std::nullopt);
        }
        EXPECT_EQ(index.rebuilds(), 1u);
    }
}

// A list that was emptied (a file without transactions opened, every row deleted) and
// then given transactions one by one, each newer before the last: every one is found.
TEST(IdIndex, FindsWhatCameAfterTheListWasEmptied) {
    const auto record = [](int k) {
        return "x\xBD"
               "BNK-" +
               std::to_string(k) + "\xBD";
    };
    for (bool cleared : {true, false}) {
        Recordlijst list;
        IdIndex index;
        index.follow(list);
        for (int k = 0; k < 5; ++k) list.append(record(k));
        ASSERT_EQ(index.last_with_field(list, "BNK-4"), 4u);
        if (cleared)
            list.clear();
        else
            while (!list.empty()) list.remove(0);
        const auto elk_op_zijn_plaats = [&](const char* na) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                std::string_view r = list[i];
                const std::string id(r.substr(2, r.find('\xBD', 2) - 2));
                EXPECT_EQ(index.last_with_field(list, id), i)
                    << id << " after " << na << (cleared ? ", cleared" : ", removed");
            }
        };
        list.insert(0, record(10));
        list.insert(0, record(11));
        elk_op_zijn_plaats("two inserts");
        list.move(1, 0, list[1]);
        list.insert(1, record(12));
        elk_op_zijn_plaats("a move and an insert");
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

// The hashes of an item are those of its id-shaped fields (a dash as the fourth
// character) that stand between two terminators: not the text before the first one,
// not the text after the last one. Items of short fields full of dashes, so that
// dashes stand at every place of a field and next to terminators.
TEST(IdIndex, FieldHashesAreThoseOfTheIdShapedFieldsBetweenTerminators) {
    const auto hashes = [](std::string_view item) {
        std::vector<std::uint64_t> h;
        IdIndex::field_hashes(item, h);
        return h;
    };
    const std::string t(1, kVeldTeken);
    EXPECT_EQ(hashes(t + "BNK-1" + t).size(), 1u);
    EXPECT_EQ(hashes(t + "ABC-" + t).size(), 1u);
    for (const std::string& geen : {"BNK-1" + t, t + "BNK-1", t + "AB-1" + t, t + "ABCD-" + t, t + t + t})
        EXPECT_TRUE(hashes(geen).empty()) << geen;
    EXPECT_NE(hashes(t + "BNK-1" + t), hashes(t + "BNK-2" + t));

    std::mt19937 rng(45);
    const char tekens[] = {'-', '-', 'A', '1'};
    for (int n = 0; n < 5000; ++n) {
        std::vector<std::string> velden(rng() % 9);
        for (std::string& v : velden)
            for (std::size_t k = rng() % 7; k > 0; --k) v += tekens[rng() % 4];
        std::string item;
        for (std::size_t k = 0; k < velden.size(); ++k) item += (k ? t : "") + velden[k];
        // Each field between two terminators alone, as the only field of an item.
        std::vector<std::uint64_t> verwacht;
        for (std::size_t k = 1; k + 1 < velden.size(); ++k) {
            const std::vector<std::uint64_t> h = hashes(t + velden[k] + t);
            const bool id = velden[k].size() >= 4 && velden[k][3] == '-';
            ASSERT_EQ(h.size(), id ? 1u : 0u) << velden[k];
            verwacht.insert(verwacht.end(), h.begin(), h.end());
        }
        std::sort(verwacht.begin(), verwacht.end());
        verwacht.erase(std::unique(verwacht.begin(), verwacht.end()), verwacht.end());
        ASSERT_EQ(hashes(item), verwacht) << item;
    }
}

}  // namespace
}  // namespace qz

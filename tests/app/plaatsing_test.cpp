// Tests of edits that put a transaction in its place: the list comes out as a full sort leaves it, and the id
// indexes kept up to date in place answer as indexes built afresh.
#include <gtest/gtest.h>

#include <random>

#include "app/mutaties.h"
#include "base/tekst.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// A transaction record with this id, date and description; few dates, so that many
// records share one. Now and then the id also stands as another record's parent.
std::string record(const std::string& id, int dag, const std::string& oms, const std::string& ouder = "") {
    const int jaar = 2006 + dag / 28 % 3, maand = 1 + dag / 7 % 4, d = 1 + dag % 7;
    char sort[16];
    std::snprintf(sort, sizeof sort, "%04d%02d%02d", jaar, maand, d);
    std::string r;
    for (const std::string& f :
         {std::string("NL01"), ouder, std::string("0"), std::string("1.25"), std::to_string(d),
          std::to_string(maand), std::to_string(jaar), std::string("Shop"), oms, std::string(""),
          std::string("details"), id, std::string(sort)}) {
        r += f;
        r += kVeldTeken;
    }
    return r;
}

// What a question answers on the list as it stands, asked of an index built afresh.
std::optional<std::size_t> fresh(const Recordlijst& l, std::string_view id) {
    IdIndex index;
    return index.last_with_field(l, id);
}

// A delete as a scan of every record does it.
void verwijder_door_scan(QF_Data& d, const std::string& id) {
    const std::string key = std::string(1, kVeldTeken) + id + kVeldTeken;
    for (Recordlijst* l : {&d.lst_mutaties, &d.lst_split})
        for (std::size_t i = l->size(); i-- > 0;)
            if ((*l)[i].find(key) != std::string::npos) l->remove(i);
}

// Random edits of each kind on a sorted list, each done in place and the same edit
// done the old way (append or replace, then a full sort) on a copy. After every edit
// both lists are alike, and the indexes that followed the edits in place answer every
// question as an index built on the list afresh, and as the copy's.
TEST(Plaatsing, InPlaceEditsMatchAFullSortAndAFreshIndex) {
    std::mt19937 rng(37);
    for (int round = 0; round < 12; ++round) {
        test::AppFixture a, b;  // a: edits in place; b: the old way
        std::vector<std::string> ids;
        int volgnummer = 0;
        const auto nieuw_id = [&] { return "STD-" + std::to_string(++volgnummer); };
        for (int i = 0; i < 60; ++i) {
            ids.push_back(nieuw_id());
            const std::string r = record(ids.back(), static_cast<int>(rng() % 40), "t" + std::to_string(i));
            a.data.lst_mutaties.append(r);
            b.data.lst_mutaties.append(r);
        }
        for (int k = 0; k < 20; ++k) {
            const std::string ouder = ids[rng() % ids.size()];
            const std::string r = record("SPL-" + std::to_string(k), 3, "part", ouder);
            a.data.lst_split.append(r);
            b.data.lst_split.append(r);
        }
        Sorteer_mutaties(a.app, platform::no_progress());
        Sorteer_mutaties(b.app, platform::no_progress());
        ASSERT_TRUE(Mutaties_bekend_gesorteerd(a.data));
        // Both indexes built before the edits, so that the edits keep them current.
        (void)Zoek_mutatie_index(a.data, ids[0]);
        (void)Zoek_split_index(a.data, ids[0]);
        const std::size_t rebuilds = a.data.Index_mutaties.rebuilds() + a.data.Index_split.rebuilds();

        for (int step = 0; step < 60; ++step) {
            const unsigned soort = rng() % 3;
            if (soort == 0 || a.data.lst_mutaties.empty()) {
                ids.push_back(nieuw_id());
                const std::string r = record(ids.back(), static_cast<int>(rng() % 40), "new");
                Voeg_mutatie_in(a.app, r, platform::no_progress());
                b.data.lst_mutaties.append(r);
                Sorteer_mutaties(b.app, platform::no_progress());
            } else if (soort == 1) {
                const std::size_t i = rng() % a.data.lst_mutaties.size();
                const std::string id = split_fields(a.data.lst_mutaties[i])[Veld_MuID];
                const std::string r =
                    record(id, static_cast<int>(rng() % 40), "moved " + std::to_string(step));
                Wijzig_mutatie_en_sorteer(a.app, i, r, platform::no_progress());
                b.data.lst_mutaties.set(i, r);
                Sorteer_mutaties(b.app, platform::no_progress());
            } else {
                const std::string& id = ids[rng() % ids.size()];
                Verwijder_mutatie_id(a.data, id);
                verwijder_door_scan(b.data, id);
            }
            ASSERT_EQ(a.data.lst_mutaties.kopie(), b.data.lst_mutaties.kopie())
                << "round " << round << " step " << step << " kind " << soort;
            ASSERT_EQ(a.data.lst_split.kopie(), b.data.lst_split.kopie());
            EXPECT_TRUE(Mutaties_bekend_gesorteerd(a.data));
            EXPECT_EQ(a.data.Bestand_gewijzigd, soort == 2 ? a.data.Bestand_gewijzigd : 1);
            for (int q = 0; q < 8; ++q) {
                const std::string& id = ids[rng() % ids.size()];
                ASSERT_EQ(Zoek_mutatie_index(a.data, id), fresh(a.data.lst_mutaties, id))
                    << "round " << round << " step " << step << " id " << id;
                ASSERT_EQ(Zoek_split_index(a.data, id), fresh(a.data.lst_split, id));
                ASSERT_EQ(id_occurs_in_transactions(a.data, id), id_occurs_in_transactions(b.data, id));
            }
        }
        // Taken in where they happened: not one index built again.
        EXPECT_EQ(a.data.Index_mutaties.rebuilds() + a.data.Index_split.rebuilds(), rebuilds);
    }
}

// A list not known to stand sorted (as read from a file in another order) is sorted
// whole at an edit, exactly as before.
TEST(Plaatsing, AnUnsortedListIsSortedWhole) {
    test::AppFixture f;
    f.data.lst_mutaties.append(record("STD-1", 1, "a"));
    f.data.lst_mutaties.append(record("STD-2", 30, "b"));
    EXPECT_FALSE(Mutaties_nieuwste_eerst(f.data));
    Voeg_mutatie_in(f.app, record("STD-3", 15, "c"), platform::no_progress());
    std::vector<std::string> ids;
    for (std::string_view r : f.data.lst_mutaties) ids.push_back(split_fields(r)[Veld_MuID]);
    EXPECT_EQ(ids, (std::vector<std::string>{"STD-2", "STD-3", "STD-1"}));
    EXPECT_TRUE(Mutaties_bekend_gesorteerd(f.data));
    // Sorted once, the list is known to be; a change the sort did not see forgets it.
    f.data.lst_mutaties.append(record("STD-4", 1, "d"));
    EXPECT_FALSE(Mutaties_bekend_gesorteerd(f.data));
    EXPECT_TRUE(Mutaties_nieuwste_eerst(f.data));
}

}  // namespace
}  // namespace qz

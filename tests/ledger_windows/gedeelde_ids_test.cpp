// Two transactions of one bank line that stood twice in its file, in the transaction
// list and the editor: in a file where each has an id of its own and in a file made
// before that, where both carry one id. Deleting, editing, categorising and splitting
// the row of one of them acts on that one alone.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/herhaling.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/recordplaats.h"
#include "app_windows/qt_app.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using test::cat;
using test::deel;
using test::mut;

const std::string kEerste = "BNK-5E1F";

// The parameter: true for a file made before, where both carry one id.
class TweeGelijke : public ::testing::TestWithParam<bool> {
  protected:
    TweeGelijke() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.lst_catagorien.append(cat("Food", "CAT-1A"));
        data.lst_mutaties.append(mut("BNK-A", "1", "100.00", "10", "03", "2005", "Employer", "salary"));
        data.lst_mutaties.append(fooi(kEerste));
        data.lst_mutaties.append(fooi(tweede_id()));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
    }
    ~TweeGelijke() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::string tweede_id() { return GetParam() ? kEerste : repeat_id(kEerste, 2); }
    static std::string fooi(const std::string& id, const std::string& cat = "") {
        return mut(id, "0", "7.00", "02", "03", "2005", "Cafe", "fooi", cat);
    }
    QF_tb_LijstMutaties& lijst() {
        core->mnu_Lijstmutaties_Click();
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
        if (!w) throw std::runtime_error("list window did not open");
        return *w;
    }
    // The row of the record at position p of the transactions.
    int rij(QF_tb_LijstMutaties& w, std::size_t p) {
        for (int i = 1; i <= w.LV_browse_mutaties.count(); ++i)
            if (w.LV_browse_mutaties.row(i).tag == p &&
                Mutatie_type(w.LV_browse_mutaties.item_text(i)) == "BNK-")
                return i;
        return 0;
    }
    void klik(QF_tb_LijstMutaties& w, int i) {
        w.LV_browse_mutaties.set_selected_index(i);
        w.LV_browse_mutaties_Click();
    }
    void met_editor(const std::function<void()>& open, const std::function<void(QF_Mutatie&)>& doe) {
        bool getoond = false;
        platform::set_modal_driver([&](platform::Form& f) {
            getoond = true;
            doe(dynamic_cast<QF_Mutatie&>(f));
        });
        open();
        platform::set_modal_driver(nullptr);
        ASSERT_TRUE(getoond);
    }
    std::vector<std::string> rij_ids(QF_tb_LijstMutaties& w) {
        std::vector<std::string> r;
        for (int i = 1; i <= w.LV_browse_mutaties.count(); ++i)
            r.push_back(w.LV_browse_mutaties.item_text(i));
        return r;
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

TEST_P(TweeGelijke, DeletingOneRowDeletesThatTransactionAlone) {
    QF_tb_LijstMutaties& w = lijst();
    ASSERT_EQ(w.LV_browse_mutaties.count(), 3);
    klik(w, rij(w, 1));
    diensten.messages.answers = {MsgAnswer::Yes};
    w.Toolbar.click(6);
    EXPECT_EQ(data.lst_mutaties.kopie(),
              (std::vector<std::string>{mut("BNK-A", "1", "100.00", "10", "03", "2005", "Employer", "salary"),
                                        fooi(tweede_id())}));
    EXPECT_EQ(w.LV_browse_mutaties.count(), 2);
    EXPECT_EQ(data.Selected_MuID, "") << "the selected transaction is gone";
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

TEST_P(TweeGelijke, TheEditorOpensAndSavesTheRowsOwnTransaction) {
    QF_tb_LijstMutaties& w = lijst();
    const int eerste = rij(w, 1), tweede = rij(w, 2);
    klik(w, eerste);
    met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
               [](QF_Mutatie& e) {
                   EXPECT_EQ(e.Lijst_index, 1u);
                   e.txt_mu_omschrijving.set_text("fooi voor Anna");
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(split_fields(data.lst_mutaties[1])[Veld_omschrijving], "fooi voor Anna");
    EXPECT_EQ(split_fields(data.lst_mutaties[1])[Veld_MuID], kEerste);
    EXPECT_EQ(data.lst_mutaties[2], fooi(tweede_id()));
    // Each row shows its own transaction; only the edited one is selected.
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(eerste, 3), "fooi voor Anna");
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(tweede, 3), "fooi");
    EXPECT_TRUE(w.LV_browse_mutaties.item_selected(eerste));
    EXPECT_FALSE(w.LV_browse_mutaties.item_selected(tweede));

    // The other row opens the other transaction.
    klik(w, tweede);
    met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
               [](QF_Mutatie& e) {
                   EXPECT_EQ(e.txt_mu_omschrijving.text(), "fooi");
                   e.cmd_annuleer.click();
               });
}

TEST_P(TweeGelijke, ACategoryGoesToTheRowsOwnTransaction) {
    QF_tb_LijstMutaties& w = lijst();
    const int eerste = rij(w, 1), tweede = rij(w, 2);
    klik(w, eerste);
    w.LV_browse_mutaties_OLEDragDrop("CAT-1A");
    EXPECT_EQ(data.lst_mutaties[1], fooi(kEerste, "CAT-1A"));
    EXPECT_EQ(data.lst_mutaties[2], fooi(tweede_id()));
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(eerste, 4), "Food");
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(tweede, 4), "");

    // Clearing it clears that one only.
    data.lst_mutaties.set(2, fooi(tweede_id(), "CAT-1A"));
    klik(w, eerste);
    core->menu("mnu_mutatie_catreset").click();
    EXPECT_EQ(data.lst_mutaties[1], fooi(kEerste));
    EXPECT_EQ(data.lst_mutaties[2], fooi(tweede_id(), "CAT-1A"));
}

// Records that come, move or are sorted in above the chosen row's record: the list
// highlights that record's row alone, and Edit opens that record.
TEST_P(TweeGelijke, TheChosenRecordStaysChosenWhenRecordsMoveAboveIt) {
    QF_tb_LijstMutaties& w = lijst();
    klik(w, rij(w, 2));
    struct Stap {
        const char* wat;
        std::function<void()> doe;
        std::size_t plaats;  // where the chosen record stands afterwards
    };
    Toepassing& app = core->app();
    const Stap stappen[] = {
        {"a newer transaction put in",
         [&] {
             Voeg_mutatie_in(app, mut("STD-N1", "0", "1.00", "01", "04", "2005"), platform::no_progress());
         },
         3},
        {"an import sorted in",
         [&] {
             data.lst_mutaties.append(mut("BNK-N2", "0", "2.00", "02", "04", "2005"));
             data.lst_mutaties.append(mut("BNK-N3", "0", "3.00", "01", "01", "2005"));
             Sorteer_mutaties(app, platform::no_progress());
         },
         4},
        {"an older transaction moved above it",
         [&] {
             const std::size_t oud = data.lst_mutaties.size() - 1;  // BNK-N3
             Wijzig_mutatie_en_sorteer(app, oud, mut("BNK-N3", "0", "3.00", "03", "04", "2005"),
                                       platform::no_progress());
         },
         5},
        {"a newer transaction deleted",
         [&] {
             Verwijder_records(data, {{"STD-N1", std::size_t{2}}});
         },
         4},
    };
    for (const Stap& s : stappen) {
        s.doe();
        Lijstmutaties::Refresh_mutaties(*core);
        ASSERT_EQ(eigen_id_van(data.lst_mutaties[s.plaats]), tweede_id()) << s.wat;
        EXPECT_EQ(data.Selected_positie, std::optional<std::size_t>(s.plaats)) << s.wat;
        EXPECT_EQ(w.LV_browse_mutaties.selected_indexes(), std::vector<int>{rij(w, s.plaats)}) << s.wat;
        met_editor([&] { core->mnu_mutatie_bewerken_Click(); },
                   [&](QF_Mutatie& e) {
                       EXPECT_EQ(e.Lijst_index, s.plaats) << s.wat;
                       e.cmd_annuleer.click();
                   });
    }
}

// A split part belongs to the transaction of the row; in a file made before, that
// transaction first gets an id of its own (the second id of its line).
TEST_P(TweeGelijke, ASplitPartBelongsToTheRowsOwnTransaction) {
    QF_tb_LijstMutaties& w = lijst();
    klik(w, rij(w, 2));
    met_editor([&] { core->mnu_mutatie_split_Click(); },
               [](QF_Mutatie& e) {
                   e.txt_mu_bedrag.set_text("2");
                   e.txt_mu_details.set_text("koffie");
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(data.lst_split.size(), 1u);
    const std::string eigen = repeat_id(kEerste, 2);
    EXPECT_EQ(split_fields(data.lst_split[0])[Veld_ParentMuID], eigen);
    EXPECT_EQ(data.lst_mutaties[1], fooi(kEerste));
    EXPECT_EQ(data.lst_mutaties[2], fooi(eigen)) << "nothing but its id changed";
    // The new part is the chosen record now, its row the one selected.
    EXPECT_EQ(data.Selected_MuID, split_fields(data.lst_split[0])[Veld_MuID]);
    // The part and the remainder show under that transaction only.
    EXPECT_EQ(rij_ids(w), (std::vector<std::string>{"BNK-A", kEerste, eigen,
                                                    split_fields(data.lst_split[0])[Veld_MuID], "RST-"}));
}

INSTANTIATE_TEST_SUITE_P(NieuwEnOud, TweeGelijke, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("OneIdTwice") : std::string("IdsOfTheirOwn");
                         });

// A file made before, with split parts under the shared id: deleting one of the two
// keeps the parts, for the other still carries the id; deleting that one takes them.
TEST(GedeeldeIds, PartsOfASharedIdStayWhileOneTransactionCarriesIt) {
    QF_Data d;
    for (int k = 0; k < 2; ++k) d.lst_mutaties.append(mut(kEerste, "0", "7.00", "02", "03", "2005"));
    d.lst_mutaties.append(mut("STD-B", "0", "1.00", "01", "03", "2005"));
    d.lst_split.append(deel("SPL-1", kEerste, "0", "3.00", "a"));
    d.lst_split.append(deel("SPL-2", "STD-B", "0", "1.00", "b"));
    Record_keuze gekozen{kEerste, 0};
    Verwijder_records(d, {{kEerste, 1}}, &gekozen);
    EXPECT_EQ(d.lst_mutaties.size(), 2u);
    EXPECT_EQ(d.lst_split.size(), 2u);
    EXPECT_EQ(gekozen.positie, std::optional<std::size_t>(0));

    gekozen = {"STD-B", 1};
    Verwijder_records(d, {{kEerste, 0}, {"SPL-2", 1, Rijsoort::Deel}}, &gekozen);
    EXPECT_EQ(d.lst_mutaties.kopie(),
              (std::vector<std::string>{mut("STD-B", "0", "1.00", "01", "03", "2005")}));
    EXPECT_TRUE(d.lst_split.empty());
    EXPECT_EQ(gekozen.id, "STD-B");
    EXPECT_EQ(gekozen.positie, std::optional<std::size_t>(0)) << "it moved up with its record";
}

// A record that must be told apart from others of its id takes the first id of a repeat
// that no record holds; one whose id is its own keeps it. A row's position names its
// record while that record carries the row's id; otherwise the last of the id answers.
TEST(GedeeldeIds, AnIdOfItsOwnIsTheFirstFreeRepeat) {
    QF_Data d;
    d.lst_mutaties.append(mut(kEerste, "0", "7.00", "02", "03", "2005"));
    d.lst_mutaties.append(mut(kEerste, "0", "7.00", "02", "03", "2005"));
    d.lst_mutaties.append(mut(repeat_id(kEerste, 2), "0", "7.00", "02", "03", "2005"));
    d.lst_mutaties.append(mut("STD-B", "0", "1.00", "01", "03", "2005"));
    EXPECT_EQ(Zoek_transactie(d, kEerste, 0), std::optional<std::size_t>(0));
    EXPECT_EQ(Zoek_transactie(d, kEerste, 2), std::optional<std::size_t>(1)) << "another id stands there";
    EXPECT_EQ(Zoek_transactie(d, kEerste, 9), std::optional<std::size_t>(1));
    EXPECT_FALSE(Zoek_eigen_record(d, {"RST-", 0, Rijsoort::Rest}));

    EXPECT_EQ(Eigen_id_van_transactie(d, 3), "STD-B");
    EXPECT_EQ(Eigen_id_van_transactie(d, 0), repeat_id(kEerste, 3));
    EXPECT_EQ(d.lst_mutaties[0], mut(repeat_id(kEerste, 3), "0", "7.00", "02", "03", "2005"));
    EXPECT_EQ(Eigen_id_van_transactie(d, 1), kEerste) << "now the only one of its id";
    EXPECT_EQ(Eigen_id_van_transactie(d, 4), "");
}

// Records of one id in two years (a file from elsewhere, or made before every bank line had
// an id of its own): a year picked or a search made after a row was chosen highlights the
// chosen record's row and no row of another record of its id; where the chosen record is
// not in view nothing is highlighted, and Edit opens nothing.
class EenIdTweeJaren : public ::testing::Test {
  protected:
    EenIdTweeJaren() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.lst_mutaties.append(mut("BNK-B", "0", "3.00", "9", "4", "2026", "Baker"));
        data.lst_mutaties.append(mut(kId, "0", "7.00", "2", "3", "2026", "Same shop", "rent 2026"));
        data.lst_mutaties.append(mut("BNK-C", "0", "4.00", "8", "5", "2025", "Cafe"));
        data.lst_mutaties.append(mut(kId, "0", "5.00", "2", "3", "2025", "Same shop", "rent 2025"));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        w = Lijstmutaties::open(*core);
        if (!w) throw std::runtime_error("list window did not open");
    }
    ~EenIdTweeJaren() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr const char* kId = "BNK-SAME0001";
    platform::ListView& lv() { return w->LV_browse_mutaties; }
    void kies_jaar(const std::string& jaar) {
        w->Combo_sortjaar.set_text(jaar);
        w->Combo_sortjaar_Click();
    }
    // The row of the record at position p.
    int rij(std::size_t p) {
        for (int i = 1; i <= lv().count(); ++i)
            if (lv().row(i).tag == p && static_cast<Rijsoort>(lv().row(i).kind) == Rijsoort::Transactie)
                return i;
        return 0;
    }
    void klik(int i) {
        ASSERT_GT(i, 0);
        lv().set_selected_index(i);
        w->LV_browse_mutaties_Click();
    }
    // The positions of the records of the highlighted rows.
    std::vector<std::size_t> highlighted() {
        std::vector<std::size_t> r;
        for (int i : lv().selected_indexes()) r.push_back(lv().row(i).tag);
        return r;
    }
    // Where the record Edit opens stands; nothing when it opens no editor.
    std::optional<std::size_t> bewerk() {
        std::optional<std::size_t> g;
        platform::set_modal_driver([&](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            g = e.Lijst_index;
            e.cmd_annuleer.click();
        });
        core->mnu_mutatie_bewerken_Click();
        platform::set_modal_driver(nullptr);
        return g;
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    QF_tb_LijstMutaties* w = nullptr;
};

TEST_F(EenIdTweeJaren, AYearPickHighlightsNoOtherRecordOfTheChosenId) {
    // The 2026 record chosen, then 2025 picked: its record of that id is not the chosen one.
    ASSERT_EQ(w->Combo_sortjaar.text(), "2026");
    klik(rij(1));
    ASSERT_EQ(highlighted(), std::vector<std::size_t>{1});
    kies_jaar("2025");
    ASSERT_EQ(lv().count(), 2);
    EXPECT_EQ(highlighted(), std::vector<std::size_t>{}) << "the chosen record is not in view";
    EXPECT_EQ(bewerk(), std::nullopt);

    // The 2025 record chosen, then 2026 picked, the same way.
    klik(rij(3));
    ASSERT_EQ(highlighted(), std::vector<std::size_t>{3});
    kies_jaar("2026");
    EXPECT_EQ(highlighted(), std::vector<std::size_t>{});
    EXPECT_EQ(bewerk(), std::nullopt);
}

TEST_F(EenIdTweeJaren, ASearchHighlightsTheChosenRecordAlone) {
    for (const std::size_t gekozen : {std::size_t{1}, std::size_t{3}}) {
        kies_jaar(gekozen == 1 ? "2026" : "2025");
        klik(rij(gekozen));
        // Both records of the id in view.
        w->ZoekMutatie("same shop");
        ASSERT_EQ(lv().count(), 2);
        EXPECT_EQ(highlighted(), std::vector<std::size_t>{gekozen});
        EXPECT_EQ(bewerk(), std::optional<std::size_t>(gekozen));
        // Back to the year of the chosen record: its row again, the other year's not there.
        w->Refresh_mutaties();
        EXPECT_EQ(highlighted(), std::vector<std::size_t>{gekozen});
        // A search that finds the other record of the id alone.
        const std::size_t ander = gekozen == 1 ? 3 : 1;
        w->ZoekMutatie(ander == 1 ? "rent 2026" : "rent 2025");
        ASSERT_EQ(lv().count(), 1);
        ASSERT_EQ(lv().row(1).tag, ander);
        EXPECT_EQ(highlighted(), std::vector<std::size_t>{}) << "the chosen record is not in view";
        EXPECT_EQ(bewerk(), std::nullopt);
    }
}

}  // namespace
}  // namespace qz

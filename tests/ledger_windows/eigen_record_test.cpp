// A row of the transaction list acts on the record it was built from, whatever its id
// reads as: a transaction "spl-90" (with a split part of its own), "SPL-3", "Rst-92" or
// "X-1" from a file made elsewhere is edited, categorised, redrawn and deleted as the
// transaction it is, and no other record of the store changes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableView>
#include <QTest>
#include <ctime>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using test::cat;
using test::deel;
using test::mut;

class EigenRecord : public ::testing::Test {
  protected:
    EigenRecord() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 100000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.lst_catagorien.append(cat("Food", "CAT-1A"));
        diensten.locale.separator = ',';
        std::tm dag{};
        dag.tm_year = 107;
        dag.tm_mon = 5;
        dag.tm_mday = 15;
        diensten.clock.moment = std::chrono::system_clock::from_time_t(timegm(&dag));
        data.lst_mutaties.append(mut("STD-1", "0", "11.00", "9", "6", "2007", "first", "one", "CAT-1A"));
        data.lst_mutaties.append(mut("spl-90", "0", "50.00", "8", "6", "2007", "market", "groceries"));
        data.lst_mutaties.append(mut("SPL-3", "0", "12.00", "7", "6", "2007", "landlord", "rent", "CAT-1A"));
        data.lst_mutaties.append(mut("Rst-92", "0", "13.00", "6", "6", "2007", "garage", "tyres", "CAT-1A"));
        data.lst_mutaties.append(mut("X-1", "1", "14.00", "5", "6", "2007", "employer", "pay", "CAT-1A"));
        data.lst_mutaties.append(mut("BNK-2", "0", "15.00", "4", "6", "2007", "bank", "fee", "CAT-1A"));
        data.lst_split.append(deel("SPL-7", "spl-90", "0", "20.00", "", "CAT-1A"));
        data.lst_split.append(deel("SPL-8", "BNK-2", "0", "5.00", "part", "CAT-1A"));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        Sorteer_mutaties(core->app(), platform::no_progress());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        w = Lijstmutaties::open(*core);
        if (!w) throw std::runtime_error("list window did not open");
    }
    ~EigenRecord() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ListView& lv() { return w->LV_browse_mutaties; }
    // The transaction's own row: the row of the id whose sign is not a part's "S".
    int transactierij(const std::string& id) {
        for (int i : lv().find_items(id))
            if (lv().sub_item(i, 8) != "S") return i;
        return 0;
    }
    void klik(int i) {
        lv().ensure_visible(i);
        QTableView* v = lv().view();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->model()->index(i - 1, 1)).center());
    }
    std::vector<std::string> store() {
        std::vector<std::string> s = data.lst_mutaties.kopie();
        for (const std::string& r : data.lst_split.kopie()) s.push_back("part " + r);
        return s;
    }
    // Where the record of this id stands in the transactions.
    std::size_t plaats(const std::string& id) {
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
            if (split_fields(data.lst_mutaties[i])[Veld_MuID] == id) return i;
        return data.lst_mutaties.size();
    }

    test::QtApp qt;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    QF_tb_LijstMutaties* w = nullptr;
};

const char* const kVreemdeIds[] = {"spl-90", "SPL-3", "Rst-92", "X-1"};

// Edit opens the transaction itself, and saving it changes that record alone; its row
// is redrawn from it.
TEST_F(EigenRecord, EditOpensAndSavesTheTransactionOfTheRow) {
    int k = 0;
    for (const std::string id : kVreemdeIds) {
        SCOPED_TRACE(id);
        const std::string nieuw = "changed " + std::to_string(++k);
        const int rij = transactierij(id);
        ASSERT_NE(rij, 0);
        klik(rij);
        const std::size_t p = plaats(id);
        std::vector<std::string> verwacht = store();
        std::vector<std::string> f = split_fields(data.lst_mutaties[p]);
        bool geopend = false;
        platform::set_modal_driver([&](platform::Form& form) {
            auto& e = dynamic_cast<QF_Mutatie&>(form);
            geopend = true;
            EXPECT_EQ(e.Bewerk_MuID, id);
            EXPECT_EQ(e.txt_mu_bedrag.text(), f[Veld_bedrag]) << "the transaction, not a part";
            EXPECT_EQ(e.txt_mu_omschrijving.text(), f[Veld_omschrijving]);
            e.txt_mu_omschrijving.set_text(nieuw);
            e.cmd_opslaan.click();
        });
        core->mnu_mutatie_bewerken_Click();
        platform::set_modal_driver(nullptr);
        ASSERT_TRUE(geopend);
        ASSERT_EQ(plaats(id), p);
        f = split_fields(data.lst_mutaties[p]);
        EXPECT_EQ(f[Veld_omschrijving], nieuw);
        EXPECT_EQ(f[Veld_MuID], id);
        verwacht[p] = data.lst_mutaties[p];
        EXPECT_EQ(store(), verwacht) << "only the edited record changed";
        const int na = transactierij(id);
        ASSERT_NE(na, 0);
        EXPECT_EQ(lv().sub_item(na, 3), nieuw);
        EXPECT_EQ(lv().find_items("SPL-7").size(), 1u);
    }
}

// Clearing the category of a highlighted row clears that transaction's, and a
// transaction with a split part of its own keeps its part as it was.
TEST_F(EigenRecord, ClearingACategoryChangesTheTransactionOfTheRow) {
    for (const std::string id : kVreemdeIds) {
        SCOPED_TRACE(id);
        klik(transactierij(id));
        const std::size_t p = plaats(id);
        std::vector<std::string> verwacht = store();
        core->menu("mnu_mutatie_catreset").click();
        if (id != "spl-90") {
            EXPECT_EQ(split_fields(data.lst_mutaties[p])[Veld_CaID], "");
            verwacht[p] = data.lst_mutaties[p];
        }
        EXPECT_EQ(store(), verwacht) << "no other record changed";
        EXPECT_EQ(lv().find_items("SPL-7").size(), 1u);
        EXPECT_NE(transactierij(id), 0) << "its row is drawn from the transaction";
    }
}

// The Delete key takes the highlighted transaction with its parts, and nothing else.
TEST_F(EigenRecord, TheDeleteKeyTakesTheTransactionOfTheRow) {
    for (const std::string id : kVreemdeIds) {
        SCOPED_TRACE(id);
        const int rij = transactierij(id);
        ASSERT_NE(rij, 0);
        klik(rij);
        std::vector<std::string> verwacht = store();
        verwacht.erase(verwacht.begin() + static_cast<std::ptrdiff_t>(plaats(id)));
        if (id == "spl-90")
            verwacht.erase(
                std::find(verwacht.begin(), verwacht.end(), "part " + std::string(data.lst_split[0])));
        QTest::keyClick(lv().view(), Qt::Key_Delete);
        EXPECT_EQ(store(), verwacht);
        EXPECT_EQ(transactierij(id), 0);
    }
    EXPECT_EQ(data.lst_mutaties.size(), 2u);
}

}  // namespace
}  // namespace qz

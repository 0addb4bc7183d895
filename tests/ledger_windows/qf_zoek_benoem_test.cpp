// The search-and-name dialog on the offscreen platform: its state while the search
// text is typed, naming with and without overwrite, giving a category by keywords,
// the refusals, and the state after a run.

#include "ledger/qf_zoek_benoem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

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

// Fixture that puts a small file in QF_Data, shows the main window and opens the search-and-name
// dialog through the platform's modal driver, so each test can act on the live dialog.
class ZoekBenoem : public ::testing::Test {
  protected:
    ZoekBenoem() {
        test::vul_markeringen(taal);
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.lst_catagorien.append(cat("Food", "CAT-1A"));
        // BNK-A has no name and "Albert Heijn" in its text, BNK-B already carries the name "AH",
        // and BNK-C has the category CAT-9; the tests check every change against these three.
        data.lst_mutaties.append(mut("BNK-A", "0", "10.00", "1", "3", "2005", "", "Albert Heijn"));
        data.lst_mutaties.append(mut("BNK-B", "0", "20.00", "2", "3", "2005", "AH", "albert heijn 12"));
        data.lst_mutaties.append(mut("BNK-C", "0", "30.00", "3", "3", "2005", "Kiosk", "paper", "CAT-9"));
        // A split part of BNK-C whose text holds "albert", so a search can match a split part as
        // well as a transaction.
        data.lst_split.append(deel("SPL-1", "BNK-C", "0", "6.00", "albert"));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
    }
    ~ZoekBenoem() override {
        // The driver is cleared before the core goes, so no later modal form reaches a test's
        // lambda. Deferred deletes are then flushed, so widgets queued with deleteLater are
        // destroyed within this test.
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void met_dialoog(const std::function<void(QF_Zoek_Benoem&)>& doe) {
        // The driver runs doe while the menu command holds the dialog modal. The reference
        // dynamic_cast throws std::bad_cast if the form is of another type.
        platform::set_modal_driver([&](platform::Form& f) { doe(dynamic_cast<QF_Zoek_Benoem&>(f)); });
        core->mnu_zoekbenoem_Click();
        platform::set_modal_driver(nullptr);
    }
    std::string veld(const Recordlijst& l, std::size_t i, int k) { return split_fields(l[i])[k]; }

    // Members are built in declaration order and destroyed in reverse. The Qt application
    // therefore outlives the core, and map exists before the constructor reads a path from it.
    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

// With overwrite off, "albert" names only BNK-A, which had no name: BNK-B keeps "AH" and the split
// part stays empty. The second run shows that matching ignores case and that overwrite replaces a
// name already given.
TEST_F(ZoekBenoem, NamingFollowsTheSearchTextAndTheOverwriteBox) {
    met_dialoog([&](QF_Zoek_Benoem& z) {
        EXPECT_EQ(z.caption(), "21.15");
        EXPECT_TRUE(z.opt_type_0.value());
        EXPECT_EQ(z.chk_overwrite.value(), 1);
        EXPECT_FALSE(z.combo_mu_cat.enabled());
        EXPECT_FALSE(z.cmd_replace.enabled());
        z.txt_zoek.set_text("a");
        // One letter is not enough to turn Replace on; "albert" is.
        EXPECT_FALSE(z.cmd_replace.enabled());
        z.txt_zoek.set_text("albert");
        EXPECT_TRUE(z.cmd_replace.enabled());
        EXPECT_EQ(z.txt_vanaan.text(), "albert");
        z.txt_vanaan.set_text("Albert Heijn");
        z.chk_overwrite.set_value(0);
        z.cmd_replace.click();
        // Only the transaction without a name; never a split part.
        EXPECT_EQ(veld(data.lst_mutaties, 0, Veld_vanaan), "Albert Heijn");
        EXPECT_EQ(veld(data.lst_mutaties, 1, Veld_vanaan), "AH");
        EXPECT_EQ(veld(data.lst_split, 0, Veld_vanaan), "");
        // After a run: empty fields, Replace off, still open, the file changed.
        EXPECT_TRUE(z.loaded());
        EXPECT_EQ(z.txt_zoek.text(), "");
        EXPECT_FALSE(z.cmd_replace.enabled());
        EXPECT_EQ(data.Bestand_gewijzigd, 1);
        EXPECT_NE(Lijstmutaties::venster(*core), nullptr);

        z.txt_zoek.set_text("ALBERT");
        z.txt_vanaan.set_text("AH");
        z.chk_overwrite.set_value(1);
        z.cmd_replace.click();
        EXPECT_EQ(veld(data.lst_mutaties, 0, Veld_vanaan), "AH");
    });
}

// Each refused pair gives one message box and keeps the search text. The list is compared with a
// copy taken before the dialog opened, and the file stays unchanged.
TEST_F(ZoekBenoem, RefusedTextsChangeNothing) {
    const std::vector<std::string> voor = data.lst_mutaties.kopie();
    met_dialoog([&](QF_Zoek_Benoem& z) {
        for (const auto& [zoek, naam] : std::vector<std::pair<std::string, std::string>>{
                 {"al\xBD", "x"}, {"albert", "cat-1"}, {"bnk-", "x"}, {"albert", ""}}) {
            z.txt_zoek.set_text(zoek);
            z.txt_vanaan.set_text(naam);
            z.cmd_replace.click();
            EXPECT_EQ(z.txt_zoek.text(), zoek);
        }
    });
    ASSERT_EQ(diensten.messages.boxes.size(), 4u);
    for (const auto& b : diensten.messages.boxes) EXPECT_EQ(b.text, "19.1");
    EXPECT_EQ(data.lst_mutaties.kopie(), voor);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

// Category mode empties and disables the name box and turns overwrite off. Comma-separated
// keywords then match BNK-A, BNK-B and the split part, which get CAT-1A. BNK-C matches "kiosk" but
// keeps CAT-9.
TEST_F(ZoekBenoem, CategoryModeGivesTheChosenCategoryByKeywords) {
    met_dialoog([&](QF_Zoek_Benoem& z) {
        z.txt_zoek.set_text("albert");
        z.opt_type_1.set_value(true);
        EXPECT_EQ(z.txt_vanaan.text(), "");
        EXPECT_FALSE(z.txt_vanaan.enabled());
        EXPECT_EQ(z.chk_overwrite.value(), 0);
        EXPECT_TRUE(z.combo_mu_cat.enabled());
        // Without a category nothing is given.
        z.cmd_replace.click();
        EXPECT_EQ(veld(data.lst_mutaties, 0, Veld_CaID), "");

        z.txt_zoek.set_text("albert, kiosk");
        z.combo_mu_cat.set_list_index(1);
        z.combo_mu_cat_Click();
        z.cmd_replace.click();
        EXPECT_EQ(veld(data.lst_mutaties, 0, Veld_CaID), "CAT-1A");
        EXPECT_EQ(veld(data.lst_mutaties, 1, Veld_CaID), "CAT-1A");
        EXPECT_EQ(veld(data.lst_mutaties, 2, Veld_CaID), "CAT-9");  // no overwrite for this category
        EXPECT_EQ(veld(data.lst_split, 0, Veld_CaID), "CAT-1A");
        EXPECT_EQ(z.combo_mu_cat.text(), "");

        // Going back to naming turns overwrite on again and disables the category list.
        z.opt_type_0.set_value(true);
        EXPECT_EQ(z.chk_overwrite.value(), 1);
        EXPECT_FALSE(z.combo_mu_cat.enabled());
    });
}

}  // namespace
}  // namespace qz

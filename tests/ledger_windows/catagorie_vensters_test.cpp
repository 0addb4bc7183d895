// The category list and the category editor on the offscreen platform: rows and
// budget rest, the command rules, sorting, deleting with its question, dragging a
// category onto the transaction list, the editor's refusals and ids, the main window's
// categorise commands, and the error box's descriptions in the tables' language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <new>
#include <random>
#include <utility>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "base/werkploeg.h"
#include "charts/pie_gegevens.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "charts/qf_tb_grafiek_line.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "language/vul_taal.h"
#include "ledger/catagorien.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"
#include "support/text_fit.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using test::deel;
using test::mut;

std::string categorie(const std::string& naam, const std::string& soort, const std::string& id,
                      const std::string& budget, const std::string& trefwoorden = "",
                      const std::string& overwrite = "0") {
    std::string r;
    for (const std::string& v :
         {naam, std::string("about\r\nit"), soort, id, std::string("3"), budget, trefwoorden, overwrite})
        r += v + kVeldTeken;
    return r;
}

// True when a category of the file has this id (never for an empty one).
bool catagorie_bestaat_in(const QF_Data& d, const std::string& id) {
    for (std::string_view r : d.lst_catagorien)
        if (!id.empty() && split_fields(r)[Cat_CaID] == id) return true;
    return false;
}

class Categorievensters : public ::testing::Test {
  protected:
    Categorievensters() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        data.lst_catagorien.append(categorie("Salary", "1", "CAT-1", "1000", "employer"));
        data.lst_catagorien.append(categorie("Rent", "0", "CAT-12", "300", "landlord"));
        data.lst_catagorien.append(categorie("Food", "0", "CAT-3", "200", "bakery, landlord", "1"));
        data.lst_mutaties.append(mut("BNK-A", "1", "100.00", "10", "1", "2007", "Employer", "", "CAT-1"));
        data.lst_mutaties.append(mut("BNK-B", "0", "30.00", "9", "1", "2007", "Landlord", "", "CAT-12"));
        data.lst_mutaties.append(mut("STD-C", "0", "10.00", "8", "1", "2007", "Bakery", "", "CAT-1"));
        data.lst_mutaties.append(mut("STD-S", "0", "10.00", "7", "1", "2007", "Shop"));
        data.lst_split.append(deel("SPL-1", "STD-S", "0", "6.00", "bakery", "CAT-1"));
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->Set_taal();
        connect_lijstmutaties(*core);
        connect_catagorie_vensters(*core);
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        core->places.Rechthoek_lijstcatagorien = {7000, 4000, 0, 0};
        diensten.clock.moment = std::chrono::system_clock::from_time_t(1128514029);  // 5 Oct 2005
    }
    ~Categorievensters() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QF_tb_LijstCatagorien& open() {
        core->mnu_catagorie_Click();
        auto* w =
            dynamic_cast<QF_tb_LijstCatagorien*>(core->windows().loaded(Venster::QF_tb_LijstCatagorien));
        if (!w) throw std::runtime_error("category list did not open");
        return *w;
    }
    void klik(QF_tb_LijstCatagorien& w, int rij) {
        w.LV_browse_categorien.set_selected_index(rij);
        w.LV_browse_categorien_Click();
    }
    std::vector<std::string> namen(QF_tb_LijstCatagorien& w) {
        std::vector<std::string> r;
        for (int i = 1; i <= w.LV_browse_categorien.count(); ++i)
            r.push_back(w.LV_browse_categorien.sub_item(i, 2));
        return r;
    }
    std::string categorie_van(const Recordlijst& l, std::size_t i) { return split_fields(l[i])[Veld_CaID]; }
    // Opens the editor through the main window; vul fills it in and presses what it wants.
    void met_editor(const std::function<void()>& open, const std::function<void(QF_Catagorie&)>& vul) {
        platform::set_modal_driver([&](platform::Form& f) { vul(dynamic_cast<QF_Catagorie&>(f)); });
        open();
        platform::set_modal_driver(nullptr);
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

TEST_F(Categorievensters, TheListShowsEveryCategoryAndTheBudgetRest) {
    QF_tb_LijstCatagorien& w = open();
    EXPECT_TRUE(core->menu_toolbar().pressed(7));
    EXPECT_TRUE(core->menu("mnu_catagorie_menu").enabled());
    ASSERT_EQ(w.LV_browse_categorien.count(), 3);
    EXPECT_EQ(w.LV_browse_categorien.sub_item(1, 1), "CAT-1");
    EXPECT_EQ(w.LV_browse_categorien.sub_item(2, 3), "EUR 300");
    EXPECT_EQ(w.LV_browse_categorien.sub_item(1, 4), "11.24 about it");
    EXPECT_EQ(w.LV_browse_categorien.sub_item(2, 4), "11.25 about it");
    EXPECT_EQ(w.StatusBar->panel_text(2), "3 11.9");
    EXPECT_EQ(w.StatusBar->panel_text(3), "11.23 EUR 500 11.10");
    EXPECT_TRUE(w.LV_browse_categorien.selected_indexes().empty());
    klik(w, 2);
    EXPECT_EQ(data.Selected_CaID, "CAT-12");
    EXPECT_EQ(w.StatusBar->panel_text(2), "Rent, 11.22 EUR 300 11.10");

    // A damaged record: its row as far as it goes, then the error box.
    data.lst_catagorien.append(std::string("Broken") + kVeldTeken + "x" + kVeldTeken);
    w.Maak_catagorie_lijst();
    EXPECT_EQ(w.LV_browse_categorien.count(), 4);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_NE(diensten.messages.boxes[0].text.find("#F10-1"), std::string::npos);

    core->mnu_catagorie_Click();
    EXPECT_FALSE(core->menu_toolbar().pressed(7));
    EXPECT_FALSE(core->menu("mnu_catagorie_menu").enabled());
}

// The list at the right of the work area, as the first window layout puts it, keeps its
// place and width whatever its status panels show, however often the list is made again
// and a category clicked: a text that does not fit its panel is cut and shown whole as
// the panel's tool tip; one that fits has none.
TEST_F(Categorievensters, TheListKeepsItsPlaceAndWidthWhateverItsPanelsShow) {
    QF_tb_LijstCatagorien& w = open();
    QWidget* vlak = w.frame_widget()->parentWidget();
    ASSERT_NE(vlak, nullptr);
    w.move_to(platform::to_twips(vlak->width()) - 6300 - 240, 60, 6300, 4000);
    QCoreApplication::processEvents();
    const QRect plaats = w.frame_widget()->geometry();
    taal.Sectie[11][22] = "Budget:";
    taal.Sectie[11][10] = "per maand";
    data.Huidige_munteenheid = "\x80";
    QLabel* paneel = w.StatusBar->panel_label(2);
    for (int ronde = 0; ronde < 2; ++ronde) {
        for (const std::string naam : std::vector<std::string>{
                 "Tuin en balkon", "Huur", "Tuin en balkon " + std::string(80, 'x'), "Rent"}) {
            SCOPED_TRACE(naam);
            data.lst_catagorien.set(1, categorie(naam, "0", "CAT-12", "99999"));
            data.Selected_CaID = "CAT-12";
            w.Maak_catagorie_lijst();
            klik(w, 2);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.frame_widget()->geometry(), plaats);
            const std::string heel = naam + ", Budget: \x80 99999 per maand";
            EXPECT_EQ(w.StatusBar->panel_text(2), heel);
            const bool past =
                paneel->fontMetrics().horizontalAdvance(paneel->text()) <= paneel->contentsRect().width();
            EXPECT_EQ(platform::from_qt(paneel->toolTip()), past ? "" : heel);
            if (naam.size() > 20) EXPECT_FALSE(past);
            // No panel reaches past the status bar.
            for (int p = 1; p <= 3; ++p)
                EXPECT_LE(w.StatusBar->panel_label(p)->geometry().right(), w.StatusBar->widget()->width())
                    << p;
        }
    }
}

// On a screen of 1024x768 and up (the main window as large as the screen) the category
// list shows its status panels and its columns' captions whole in every window layout,
// opened by the layout or from its menu, in English and in Dutch; in the layouts that place
// it, it stands beside the transaction list, not over it, the column as wide as the list
// leaves room for. The line a click on a category shows is whole, or cut and whole in the
// panel's tool tip.
TEST_F(Categorievensters, TheListShowsItsPanelsAndColumnsWholeInEveryLayoutFrom1024x768) {
    data.Huidige_munteenheid = "\x80";
    for (const QSize scherm : {QSize(1024, 768), QSize(1280, 1024)})
        for (const char* taalbestand : {"English.lsf", "Nederlands.lsf"}) {
            core->resize(scherm);
            QCoreApplication::processEvents();
            fill_built_in_texts_under(taal, taalbestand);
            core->Set_taal();
            for (const int layout : {1, 2, 3, 4}) {
                SCOPED_TRACE(std::to_string(scherm.width()) + ", " + taalbestand + ", layout " +
                             std::to_string(layout));
                core->Quickscreen(layout);
                if (!core->windows().loaded(Venster::QF_tb_LijstCatagorien)) core->mnu_catagorie_Click();
                auto* w = dynamic_cast<QF_tb_LijstCatagorien*>(
                    core->windows().loaded(Venster::QF_tb_LijstCatagorien));
                ASSERT_NE(w, nullptr);
                const platform::Form* lijst = core->windows().loaded(Venster::QF_tb_LijstMutaties);
                ASSERT_NE(lijst, nullptr);
                for (const bool geklikt : {false, true}) {
                    SCOPED_TRACE(geklikt ? "a category clicked" : "as it opened");
                    if (geklikt) klik(*w, 2);
                    QCoreApplication::processEvents();
                    auto* balk = qobject_cast<QStatusBar*>(w->StatusBar->widget());
                    ASSERT_NE(balk, nullptr);
                    const std::vector<std::string> niet_heel = test::unfit_panel_texts(*balk);
                    if (!geklikt) {
                        EXPECT_EQ(niet_heel, std::vector<std::string>{});
                    } else if (!niet_heel.empty()) {
                        EXPECT_EQ(niet_heel.size(), 1u);
                        EXPECT_EQ(w->StatusBar->panel_label(2)->toolTip(),
                                  w->StatusBar->panel_label(2)->text());
                    }
                    const QHeaderView* kop = w->LV_browse_categorien.view()->horizontalHeader();
                    const int marge = 2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
                    for (int c = 0; c < kop->count(); ++c) {
                        const QString kopje = kop->model()->headerData(c, Qt::Horizontal).toString();
                        if (kopje.isEmpty() || kop->isSectionHidden(c) || kop->sectionSize(c) == 0) continue;
                        EXPECT_GE(kop->sectionSize(c), kop->fontMetrics().horizontalAdvance(kopje) + marge)
                            << kopje.toStdString();
                        EXPECT_LE(kop->sectionPosition(c) + kop->sectionSize(c), kop->viewport()->width())
                            << kopje.toStdString();
                    }
                }
                const QRect cat = w->frame_widget()->geometry();
                EXPECT_LE(cat.right(), w->frame_widget()->parentWidget()->width());
                if (layout <= 3) EXPECT_LT(lijst->frame_widget()->geometry().right(), cat.left());
            }
        }
}

TEST_F(Categorievensters, TheSecondLayoutOpensTheListAndALanguagePickReachesIt) {
    core->Quickscreen_2();
    auto* w = dynamic_cast<QF_tb_LijstCatagorien*>(core->windows().loaded(Venster::QF_tb_LijstCatagorien));
    ASSERT_NE(w, nullptr);
    taal.Slot(11, 0) = "Categorieen";
    dynamic_cast<TranslatableWindow&>(*w).Set_taal();
    EXPECT_EQ(w->caption(), "Categorieen");
}

TEST_F(Categorievensters, TheCommandRules) {
    struct Case {
        bool rijen;
        const char* gekozen;
        bool mutaties;
        std::array<bool, 7> aan;  // new, edit, delete, categorise, submenu, all, filter
    } const cases[] = {
        {false, "", true, {1, 0, 0, 0, 0, 0, 0}},      {false, "CAT-1", true, {1, 0, 0, 0, 0, 0, 0}},
        {true, "", true, {1, 0, 0, 0, 0, 0, 0}},       {true, "CAT-1", true, {1, 1, 1, 1, 1, 1, 1}},
        {true, "CAT-1", false, {1, 1, 1, 0, 0, 0, 0}}, {true, "", false, {1, 1, 1, 0, 0, 0, 0}},
    };
    const char* items[] = {"mnu_catagorie_toevoegen", "mnu_catagorie_bewerken", "mnu_catagorie_verwijderen",
                           "mnu_categoriseer",        "mnu_cat_extra",          "mnu_categoriseer_alles",
                           "mnu_filter_cat"};
    const auto categorieen = data.lst_catagorien;
    const auto mutaties = data.lst_mutaties;
    for (const Case& c : cases) {
        data.lst_catagorien = c.rijen ? categorieen : Recordlijst();
        data.lst_mutaties = c.mutaties ? mutaties : Recordlijst();
        data.Selected_CaID = c.gekozen;
        QF_tb_LijstCatagorien& w = open();
        for (int k = 0; k < 7; ++k) EXPECT_EQ(core->menu(items[k]).enabled(), c.aan[k]) << items[k];
        EXPECT_EQ(w.Toolbar.button_enabled(7), c.aan[5]);
        EXPECT_EQ(w.Toolbar.button_enabled(3), c.aan[1]);
        core->mnu_catagorie_Click();
    }
}

// Edit, delete and categorise act on the row the list shows selected, and are enabled only
// while one is: after a save (the saved category), a categorise-all and a language
// change (the same row again) and a delete (none).
TEST_F(Categorievensters, TheCommandsFollowTheRowShownSelected) {
    QF_tb_LijstCatagorien& w = open();
    const auto volgt = [&](const char* na, const std::string& naam) {
        SCOPED_TRACE(na);
        const std::vector<int> rijen = w.LV_browse_categorien.selected_indexes();
        ASSERT_EQ(rijen.size(), naam.empty() ? 0u : 1u);
        const bool getoond = !rijen.empty();
        if (getoond) EXPECT_EQ(w.LV_browse_categorien.sub_item(rijen[0], 2), naam);
        EXPECT_EQ(data.Selected_CaID, getoond ? w.LV_browse_categorien.sub_item(rijen[0], 1) : "");
        for (const char* item : {"mnu_catagorie_bewerken", "mnu_catagorie_verwijderen", "mnu_categoriseer"})
            EXPECT_EQ(core->menu(item).enabled(), getoond) << item;
        for (int knop : {3, 4, 6}) EXPECT_EQ(w.Toolbar.button_enabled(knop), getoond) << knop;
    };
    volgt("open", "");
    met_editor([&] { core->mnu_catagorie_toevoegen_Click(); },
               [&](QF_Catagorie& e) {
                   e.txt_ca_naam.set_text("Holidays");
                   e.combo_ca_kleur.set_list_index(4);
                   e.cmd_opslaan.click();
               });
    volgt("a save", "Holidays");
    // Edit opens the category shown selected.
    std::string bewerkt;
    met_editor([&] { core->mnu_catagorie_bewerken_Click(); },
               [&](QF_Catagorie& e) {
                   bewerkt = e.txt_ca_naam.text();
                   e.cmd_annuleer.click();
               });
    EXPECT_EQ(bewerkt, "Holidays");

    klik(w, 2);
    core->mnu_categoriseer_alles_Click();
    volgt("categorise all", "Rent");
    taal.Slot(11, 0) = "Categorieen";
    dynamic_cast<TranslatableWindow&>(w).Set_taal();
    volgt("a language change", "Rent");
    diensten.messages.answers.push_back(MsgAnswer::Yes);
    core->mnu_catagorie_verwijderen_Click();
    ASSERT_EQ(data.lst_catagorien.size(), 3u);
    volgt("a delete", "");
    // A category chosen before the list opens is shown selected when it opens.
    klik(w, 1);
    core->mnu_catagorie_Click();
    QF_tb_LijstCatagorien& weer = open();
    EXPECT_EQ(weer.LV_browse_categorien.selected_indexes(), std::vector<int>{1});
    EXPECT_TRUE(core->menu("mnu_catagorie_bewerken").enabled());
}

TEST_F(Categorievensters, AColumnSortsDescendingFirstThenFlips) {
    QF_tb_LijstCatagorien& w = open();
    w.LV_browse_categorien_ColumnClick(2);
    EXPECT_EQ(namen(w), (std::vector<std::string>{"Salary", "Rent", "Food"}));
    w.LV_browse_categorien_ColumnClick(2);
    EXPECT_EQ(namen(w), (std::vector<std::string>{"Food", "Rent", "Salary"}));
    // Rebuilds keep the order chosen.
    w.Maak_catagorie_lijst();
    EXPECT_EQ(namen(w), (std::vector<std::string>{"Food", "Rent", "Salary"}));
}

TEST_F(Categorievensters, DeletingAskWithTheCountAndTouchesOnlyThatCategory) {
    QF_tb_LijstCatagorien& w = open();
    klik(w, 1);  // CAT-1: two transactions and a split part; CAT-12 begins the same
    diensten.messages.answers.push_back(MsgAnswer::No);
    w.LV_browse_categorien_KeyUp(46, 0);
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].text, "11.11311.12\r\n11.13\r\n\r\n11.14");
    EXPECT_EQ(data.lst_catagorien.size(), 3u);
    EXPECT_EQ(categorie_van(data.lst_mutaties, 0), "CAT-1");

    diensten.messages.answers.push_back(MsgAnswer::Yes);
    core->mnu_catagorie_verwijderen_Click();
    EXPECT_EQ(data.lst_catagorien.size(), 2u);
    EXPECT_EQ(categorie_van(data.lst_mutaties, 0), "");
    EXPECT_EQ(categorie_van(data.lst_mutaties, 1), "CAT-12");
    EXPECT_EQ(categorie_van(data.lst_mutaties, 2), "");
    EXPECT_EQ(categorie_van(data.lst_split, 0), "");
    EXPECT_EQ(data.Selected_CaID, "");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_EQ(namen(w), (std::vector<std::string>{"Rent", "Food"}));

    // Unused: no question.
    klik(w, 2);
    w.Delete_Catagorie();
    EXPECT_EQ(diensten.messages.boxes.size(), 2u);
    EXPECT_EQ(namen(w), (std::vector<std::string>{"Rent"}));
}

// An open line chart offers the categories as they are after a save and after a delete.
TEST_F(Categorievensters, TheLineChartsCategoryBoxFollowsSavesAndDeletes) {
    connect_chart_windows(*core);
    core->mnu_grafiek_lijn_Click();
    auto* lijn = dynamic_cast<QF_tb_Grafiek_Line*>(core->windows().loaded(Venster::QF_tb_Grafiek_Line));
    ASSERT_NE(lijn, nullptr);
    ASSERT_EQ(lijn->combo_cat.list_count(), 3);

    QF_tb_LijstCatagorien& w = open();
    klik(w, 1);
    met_editor([&] { core->mnu_catagorie_toevoegen_Click(); },
               [&](QF_Catagorie& e) {
                   e.txt_ca_naam.set_text("Holidays");
                   e.combo_ca_kleur.set_list_index(4);
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(data.lst_catagorien.size(), 4u);
    ASSERT_EQ(lijn->combo_cat.list_count(), 4);
    EXPECT_EQ(lijn->combo_cat.list(3), "Holidays");

    klik(w, 4);
    diensten.messages.answers.push_back(MsgAnswer::Yes);
    w.Delete_Catagorie();
    EXPECT_EQ(lijn->combo_cat.list_count(), 3);
}

TEST_F(Categorievensters, ADraggedCategoryLandsOnTheSelectedTransactions) {
    QF_tb_LijstCatagorien& w = open();
    klik(w, 3);
    const std::string tekst = w.LV_browse_categorien.on_drag_start();
    EXPECT_EQ(tekst, "CAT-3");
    QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(*core);
    ASSERT_NE(lijst, nullptr);  // opened for the drop
    const int rij = lijst->LV_browse_mutaties.find_item("STD-C");
    lijst->LV_browse_mutaties.set_selected_index(rij);
    lijst->LV_browse_mutaties.on_drop(tekst);
    EXPECT_EQ(categorie_van(data.lst_mutaties, 2), "CAT-3");
}

TEST_F(Categorievensters, TheEditorRefusesInItsOrder) {
    open();
    struct Case {
        std::function<void(QF_Catagorie&)> vul;
        const char* melding;
    } const cases[] = {
        {[](QF_Catagorie& e) { e.txt_ca_naam.set_text("bNk-x"); }, "15.13"},  // no colour comes first
        {[](QF_Catagorie& e) {
             e.combo_ca_kleur.set_list_index(0);
             e.txt_ca_naam.set_text("Rent");
             e.txt_ca_trefwoorden.set_text("a\xBE");
         },
         "19.1"},
        {[](QF_Catagorie& e) {
             e.combo_ca_kleur.set_list_index(0);
             e.txt_ca_budget.set_text("12a");  // pasted past the key filter
         },
         "19.1"},
        {[](QF_Catagorie& e) {
             e.combo_ca_kleur.set_list_index(0);
             e.txt_ca_naam.set_text("Rent");
             e.txt_ca_omschrijving.set_text(std::string(900, 'x'));
         },
         "15.14"},
        {[](QF_Catagorie& e) {
             e.combo_ca_kleur.set_list_index(0);
             e.txt_ca_naam.set_text("Rent");
         },
         "15.15\r\n15.16"},
    };
    for (const Case& c : cases) {
        diensten.messages.boxes.clear();
        met_editor([&] { core->mnu_catagorie_toevoegen_Click(); },
                   [&](QF_Catagorie& e) {
                       c.vul(e);
                       e.cmd_opslaan.click();
                       EXPECT_TRUE(e.loaded());  // stays open with the input
                   });
        ASSERT_EQ(diensten.messages.boxes.size(), 1u) << c.melding;
        EXPECT_EQ(diensten.messages.boxes[0].text, c.melding);
        EXPECT_EQ(data.lst_catagorien.size(), 3u);
    }
}

// A renamed category shows its new name at once in every row of the open transaction
// list that shows it: transactions and split parts alike, and only those.
TEST_F(Categorievensters, ARenameShowsInTheTransactionRowsAndSplitRowsOfThatCategory) {
    QF_tb_LijstMutaties* lijst = Lijstmutaties::open(*core);
    ASSERT_NE(lijst, nullptr);
    open();  // the edit command needs the category list
    auto categorie_cellen = [&] {
        std::vector<std::string> r;
        for (int i = 1; i <= lijst->LV_browse_mutaties.count(); ++i)
            r.push_back(lijst->LV_browse_mutaties.row(i).text + ":" +
                        lijst->LV_browse_mutaties.sub_item(i, 4));
        return r;
    };
    const std::vector<std::string> voor = categorie_cellen();
    ASSERT_EQ(voor, (std::vector<std::string>{"BNK-A:Salary", "BNK-B:Rent", "STD-C:Salary",
                                              "STD-S:", "SPL-1:Salary", "RST-:"}));
    data.Selected_CaID = "CAT-1";
    met_editor([&] { core->mnu_catagorie_bewerken_Click(); },
               [&](QF_Catagorie& e) {
                   e.txt_ca_naam.set_text("Wages");
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(categorie_cellen(), (std::vector<std::string>{"BNK-A:Wages", "BNK-B:Rent", "STD-C:Wages",
                                                            "STD-S:", "SPL-1:Wages", "RST-:"}));
}

TEST_F(Categorievensters, ANewCategoryGetsItsIdAndEditingKeepsIt) {
    QF_tb_LijstCatagorien& w = open();
    klik(w, 1);
    met_editor([&] { core->mnu_catagorie_toevoegen_Click(); },
               [&](QF_Catagorie& e) {
                   EXPECT_EQ(e.caption(), "15.50");
                   EXPECT_TRUE(e.opt_soort_1.value());
                   EXPECT_EQ(e.chk_overwrite.value(), 1);
                   EXPECT_FALSE(e.txt_ca_budget_KeyPress('a'));
                   e.combo_ca_kleur.set_list_index(4);
                   e.txt_ca_naam.set_text("rent");  // another case is another name
                   e.txt_ca_omschrijving.set_text("two\nlines");
                   e.cmd_opslaan.click();
               });
    ASSERT_EQ(data.lst_catagorien.size(), 4u);
    std::time_t t = 1128514029;
    std::tm nu{};
    localtime_r(&t, &nu);
    const std::string id = make_category_id("rent", nu);
    EXPECT_EQ(data.lst_catagorien[3],
              "rent\xBDtwo\r\nlines\xBD"
              "0\xBD" +
                  id + "\xBD" + "5\xBD" + "0\xBD\xBD" + "1\xBD");
    EXPECT_EQ(data.Selected_CaID, id);
    EXPECT_TRUE(w.LV_browse_categorien.item_selected(4));

    // Editing under the same name keeps its place and id.
    data.Selected_CaID = "CAT-12";
    met_editor([&] { core->mnu_catagorie_bewerken_Click(); },
               [&](QF_Catagorie& e) {
                   EXPECT_EQ(e.caption(), "15.17");
                   EXPECT_EQ(e.combo_ca_kleur.list_index(), 2);
                   e.txt_ca_budget.set_text("");
                   e.cmd_opslaan.click();
               });
    EXPECT_EQ(data.lst_catagorien[1], categorie("Rent", "0", "CAT-12", "0", "landlord"));
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

TEST_F(Categorievensters, CategoriseAllFollowsTheRowsShown) {
    QF_tb_LijstCatagorien& w = open();
    for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
        Zet_mutatie_catagorie(core->app(), split_fields(data.lst_mutaties[i])[Veld_MuID], "");
    // Rent and Food (which may overwrite) both claim the landlord; Food is shown last.
    core->mnu_categoriseer_alles_Click();
    EXPECT_EQ(categorie_van(data.lst_mutaties, 0), "CAT-1");
    EXPECT_EQ(categorie_van(data.lst_mutaties, 1), "CAT-3");
    EXPECT_EQ(categorie_van(data.lst_mutaties, 2), "CAT-3");
    EXPECT_NE(Lijstmutaties::venster(*core), nullptr);
    EXPECT_FALSE(w.ProgressBar.visible());
    EXPECT_EQ(w.StatusBar->panel_text(1), "11.8");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);

    // Categorise one: the selected category's keywords.
    Zet_mutatie_catagorie(core->app(), "BNK-B", "");
    klik(w, 2);
    core->mnu_categoriseer_Click();
    EXPECT_EQ(categorie_van(data.lst_mutaties, 1), "CAT-12");
}

// Categorise all over a store that takes a while: the work holds the event loop, so the
// transaction list's progress bar is painted as it goes on, each time further, and hidden
// at the end; the category list's status panel shows its own text again.
TEST_F(Categorievensters, CategoriseAllPaintsHowFarItIsWhileItWorks) {
    QF_tb_LijstCatagorien& w = open();
    std::vector<std::string> records;
    for (int i = 0; i < 60000; ++i)
        records.push_back(mut("BNK-X" + std::to_string(i), "0", "1.00", "1", "2", "2007",
                              i % 2 ? "Landlord" : "Grocer", "week " + std::to_string(i)));
    data.lst_mutaties.append_all(records);
    QF_tb_LijstMutaties* lijst = Lijstmutaties::open(*core);
    ASSERT_NE(lijst, nullptr);
    QApplication::processEvents();

    // The paints of the progress bar while the work goes on (the category list shows its
    // own bar until the end), and the value each one showed.
    struct Teller : QObject {
        Teller(QProgressBar* b, QProgressBar* c) : balk(b), categorieen(c) { balk->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && categorieen->isVisible()) waarden.push_back(balk->value());
            return false;
        }
        QProgressBar* balk;
        QProgressBar* categorieen;
        std::vector<int> waarden;
    } teller(lijst->ProgressBar.bar(), w.ProgressBar.bar());
    // Painted at once and at every piece; every piece on this thread.
    struct Instellingen {
        std::chrono::milliseconds na = std::exchange(Trefwoord_venster_weergave::schilder_na(), {});
        std::chrono::milliseconds tussen = std::exchange(Trefwoord_venster_weergave::schilder_tussen(), {});
        unsigned helpers = std::exchange(Werkploeg::max_helpers(), 0u);
        ~Instellingen() {
            Trefwoord_venster_weergave::schilder_na() = na;
            Trefwoord_venster_weergave::schilder_tussen() = tussen;
            Werkploeg::max_helpers() = helpers;
        }
    } instellingen;
    core->mnu_categoriseer_alles_Click();

    const std::vector<int>& v = teller.waarden;
    ASSERT_GE(v.size(), 3u);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](int x) { return x > 0 && x < 60004; }));
    EXPECT_EQ(lijst->ProgressBar.max(), 60004);
    EXPECT_FALSE(lijst->ProgressBar.visible());
    EXPECT_FALSE(w.ProgressBar.visible());
    EXPECT_EQ(w.StatusBar->panel_text(1), "11.8");
    EXPECT_EQ(categorie_van(data.lst_mutaties, 4), "");       // a grocer: no keyword
    EXPECT_EQ(categorie_van(data.lst_mutaties, 5), "CAT-3");  // a landlord: Food may overwrite
}

// Three descriptions of the error box that the program once gave in English whatever its
// language are worded by the tables: a category colour number the editor has no colour
// for, one the pie legend has no swatch for, and memory running out once an import has
// stored its records. Each reaches the box through the code that fails.
TEST_F(Categorievensters, TheErrorBoxSaysItsDescriptionsInTheTablesLanguage) {
    Vul_taal_Nederlands(taal);
    std::string buiten;  // a category whose colour number 31 is beyond the 30 colours
    for (const char* v : {"Misc", "", "0", "CAT-9", "31", "50", "", "0"})
        buiten += std::string(v) + kVeldTeken;
    data.lst_catagorien.append(buiten);
    open();  // the edit command needs the category list

    // A bank file of one line for the import, and its window, which runs out of memory when
    // it hides its progress bar after the run (the first time only).
    data.Data_map = map.map();
    data.Import_map = map.pad("Imported files/");
    Maak_filter_ABN_AMRO(data.Filter);
    data.lst_filesettings.set(0, "123456789");
    const std::string bank = map.pad("bank.tab");
    test::schrijf_bytes(bank, "123456789\tEUR\t0\t0\t20070301\t20070301\t1,00\tBakery\n");
    struct : Importvenster_poort {
        void voortgang_bereik(int, int) override {}
        void voortgang_waarde(int) override {}
        void voortgang_zichtbaar(bool zichtbaar) override {
            if (!zichtbaar && !vol) {
                vol = true;
                throw std::bad_alloc();
            }
        }
        std::string bestandsnaam() override { return "bank.tab"; }
        void run_klaar() override {}
        bool vol = false;
    } venster;

    const struct {
        const char* wat;
        std::function<void()> doe;
        const char* code;
        const char* nederlands;
        const char* engels;
    } gevallen[] = {
        {"editor",
         [&] {
             data.Selected_CaID = "CAT-9";
             met_editor([&] { core->mnu_catagorie_bewerken_Click(); },
                        [](QF_Catagorie&) { ADD_FAILURE() << "the editor showed a colour it has not"; });
         },
         "#F1-2", "Ongeldige eigenschapswaarde.", "Invalid property value."},
        {"pie legend",
         [&] {
             PieLijsten l;
             l.lst_catagorien = {"CAT-9"};
             l.lst_percentage = {"100"};
             EXPECT_TRUE(pie_legenda(core->app(), false, kPieUitgaven, l).empty());
         },
         "#F8-12", "Ongeldige afbeeldingsindex", "Invalid picture index"},
        {"import",
         [&] {
             data.Vlag(Venster::QF_Importeer) = 1;
             const ImportResult r =
                 Importeer_mutatiebestand(core->app(), bank, Import_modus::Importeren, &venster);
             data.Vlag(Venster::QF_Importeer) = 0;
             EXPECT_TRUE(venster.vol);
             EXPECT_TRUE(r.finished);  // the stored record stays
             EXPECT_EQ(r.geimporteerd, 1u);
         },
         "#FF17-1", "Onvoldoende geheugen.", "Out of memory."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        diensten.messages.boxes.clear();
        g.doe();
        ASSERT_EQ(diensten.messages.boxes.size(), 1u);
        const std::string& tekst = diensten.messages.boxes[0].text;
        EXPECT_EQ(tekst,
                  Regels({taal.Tekst(19, 0), "", g.nederlands, std::string("Torvane CODE:") + g.code}));
        EXPECT_EQ(tekst.find(g.engels), std::string::npos) << tekst;
    }
}

// The swatches of the editor's colour box and of the list rows show the colour the charts
// give the number: "Blue, gloomily" is dark blue, "Red" is red, "Yellow" is olive yellow.
TEST_F(Categorievensters, SwatchesShowTheChartColourOfTheirNumber) {
    const std::pair<int, const char*> gevallen[] = {
        {1, "#000080"}, {6, "#c0c000"}, {17, "#ff0000"}, {22, "#00c0c0"}};
    for (const auto& [nummer, kleur] : gevallen) {
        const QImage staal = kleur_staal(nummer).pixmap(16, 16).toImage();
        EXPECT_EQ(staal.pixelColor(8, 8).name().toStdString(), kleur) << "colour number " << nummer;
        EXPECT_EQ(staal.pixelColor(0, 0).name().toStdString(), "#000000") << "colour number " << nummer;
    }
}

// The list driven with real mouse and key events: after every step, Edit category,
// Delete category, Categorise and a drag act on the highlighted category or, when none
// is, on nothing, and their state says so. Clicks with and without Ctrl and Shift, the middle
// button, right-clicks (their pop-up closed again), on rows and below them, keys,
// Ctrl+A, sorting and new categories.
TEST_F(Categorievensters, WhatTheCategoryCommandsActOnIsAlwaysHighlighted) {
    data.lst_catagorien = Recordlijst();
    data.lst_mutaties = Recordlijst();
    data.lst_split = Recordlijst();
    int volgnummer = 0;
    // A category of its own keyword, and a transaction that only its keyword claims.
    auto nieuwe = [&] {
        const std::string k = std::to_string(volgnummer++);
        data.lst_catagorien.append(categorie("Cat " + k, "0", "CAT-" + k, "10", "kw" + k + "x"));
        data.lst_mutaties.append(mut("BNK-" + k, "0", "1.00", "1", "1", "2007", "kw" + k + "x"));
    };
    for (int i = 0; i < 9; ++i) nieuwe();
    QF_tb_LijstCatagorien& w = open();
    platform::ListView& lv = w.LV_browse_categorien;
    QTableView* view = lv.view();
    auto punt = [&](int i) { return view->visualRect(view->model()->index(i - 1, 2)).center(); };
    const QPoint onder(punt(1).x(), view->viewport()->height() - 3);
    // The highlighted category's id and name; empty when none is.
    auto hoog = [&]() -> std::pair<std::string, std::string> {
        const std::vector<int> rijen = lv.selected_indexes();
        EXPECT_LE(rijen.size(), 1u);
        if (rijen.empty()) return {};
        return {lv.sub_item(rijen[0], 1), lv.sub_item(rijen[0], 2)};
    };
    auto controleer = [&](const std::string& wat) {
        SCOPED_TRACE(wat);
        const auto [id, naam] = hoog();
        EXPECT_EQ(data.Selected_CaID, id);
        for (const char* item : {"mnu_catagorie_bewerken", "mnu_catagorie_verwijderen", "mnu_categoriseer"})
            EXPECT_EQ(core->menu(item).enabled(), !id.empty()) << item;
        // Edit opens the highlighted category, or nothing.
        std::string geopend = "(none)";
        met_editor([&] { core->mnu_catagorie_bewerken_Click(); },
                   [&](QF_Catagorie& e) {
                       geopend = e.txt_ca_naam.text();
                       e.cmd_annuleer.click();
                   });
        EXPECT_EQ(geopend, id.empty() ? "(none)" : naam);
        // A drag carries the highlighted category's id, or starts no drag.
        EXPECT_EQ(lv.on_drag_start(), id);
        // Categorise gives the highlighted category to the transactions of its keyword, or
        // gives none.
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
            Zet_mutatie_catagorie(core->app(), split_fields(data.lst_mutaties[i])[Veld_MuID], "");
        core->mnu_categoriseer_Click();
        std::vector<std::string> gekregen;
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
            if (!categorie_van(data.lst_mutaties, i).empty())
                gekregen.push_back(categorie_van(data.lst_mutaties, i));
        EXPECT_EQ(gekregen, id.empty() ? std::vector<std::string>{} : std::vector<std::string>{id});
        // Categorising leaves the highlight as it was.
        EXPECT_EQ(hoog().first, id);
    };

    std::mt19937 rng(11);
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
    const Qt::Key pijlen[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
    for (int stap = 0; stap < 150; ++stap) {
        const int n = lv.count();
        const int i = n > 0 ? 1 + static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
        const int soort = static_cast<int>(rng() % 20);
        const QPoint p = i > 0 && soort % 4 != 0 ? punt(i) : onder;
        const std::string waar = p == onder ? "below the rows" : std::to_string(i);
        std::string wat;
        view->setFocus();
        if (soort < 6) {
            const Qt::KeyboardModifiers m = mods[rng() % 3];
            wat = "click " + waar + " mod " + std::to_string(m.toInt());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, m, p);
        } else if (soort < 9) {
            const Qt::KeyboardModifiers m = mods[rng() % 3];
            wat = "middle click " + waar + " mod " + std::to_string(m.toInt());
            QTest::mouseClick(view->viewport(), Qt::MiddleButton, m, p);
        } else if (soort < 13) {
            const Qt::Key k = pijlen[rng() % 5];
            const Qt::KeyboardModifiers m = mods[rng() % 3];
            wat = "key " + std::to_string(k) + " mod " + std::to_string(m.toInt());
            QTest::keyClick(view, k, m);
        } else if (soort < 14) {
            wat = "ctrl+a";
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        } else if (soort < 17) {
            wat = "right " + waar;
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, p);
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        } else if (soort < 19) {
            // Delete category (the key or the menu), answered Yes: the highlighted one
            // goes, every other stays; nothing goes when none is highlighted.
            const auto [id, naam] = hoog();
            const std::size_t voor = data.lst_catagorien.size();
            diensten.messages.answers.push_back(MsgAnswer::Yes);
            if (rng() % 2) {
                wat = "delete key";
                QTest::keyClick(view, Qt::Key_Delete);
            } else {
                wat = "delete command";
                core->mnu_catagorie_verwijderen_Click();
            }
            diensten.messages.answers.clear();
            EXPECT_EQ(data.lst_catagorien.size(), voor - (id.empty() ? 0 : 1)) << wat;
            EXPECT_FALSE(catagorie_bestaat_in(data, id)) << wat;
        } else if (soort < 20 && rng() % 2) {
            // A sort keeps the chosen category highlighted.
            const std::string voor = hoog().first;
            wat = "sort";
            w.LV_browse_categorien_ColumnClick(rng() % 2 ? 2 : 3);
            EXPECT_EQ(hoog().first, voor) << wat;
        } else {
            wat = "a new category";
            nieuwe();
            w.Maak_catagorie_lijst();
        }
        controleer("step " + std::to_string(stap) + ": " + wat);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace qz

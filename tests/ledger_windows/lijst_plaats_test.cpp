// The transaction list and the category list keep their place on screen through every
// rebuild: with each list scrolled halfway and a row highlighted in the middle of the
// view, the first row in view and the highlighted row's place on screen are the same
// after categorising, a category edit, search and name, a refresh, a change of the file
// settings or the program settings and a language pick;
// a chosen row that was out of view, or that the rebuild put elsewhere, is brought into
// view.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <iterator>
#include <vector>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "ledger/catagorien.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "ledger/qf_zoek_benoem.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"
#include "support/wachten.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using test::mut;

// A category record with these keywords.
std::string categorie(int k, const std::string& trefwoorden) {
    std::string r;
    for (const std::string& v :
         {"Cat " + std::to_string(k), std::string("about it"), std::string("0"), "CAT-" + std::to_string(k),
          std::string("3"), std::string("10"), trefwoorden, std::string("1")})
        r += v + kVeldTeken;
    return r;
}

// Where a list stands on screen: its first row in view and the highlighted row's place
// below it, with what both show.
struct Stand {
    int boven = 0;
    int afstand = 0;
    std::string bovenste;
    std::string gekozen;
    bool operator==(const Stand&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stand& s) {
    return os << "top " << s.boven << " (" << s.bovenste << "), highlighted " << s.afstand << " below it ("
              << s.gekozen << ")";
}

// True when row i stands wholly in the list's view.
bool in_beeld(platform::ListView& lv, int i) {
    QTableView* v = lv.view();
    const int y = v->rowViewportPosition(i - 1);
    return y >= 0 && y + v->rowHeight(i - 1) <= v->viewport()->height();
}

class LijstPlaats : public ::testing::Test {
  protected:
    // met_delen: every fifth transaction is split in a part and a remainder, and two
    // transactions in the middle of the year carry one id (as older files hold them); the
    // main window then fills a desktop of 1366x768, the lists in their places of the first
    // window layout, as a user sees them.
    explicit LijstPlaats(bool met_delen = false) {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 100000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        diensten.locale.separator = ',';
        diensten.clock.moment = std::chrono::system_clock::from_time_t(1181908800);  // 15 Jun 2007
        // Enough categories and transactions for both lists to scroll; category k's
        // keyword names the transactions of party k.
        for (int k = 10; k < 50; ++k) data.lst_catagorien.append(categorie(k, "party " + std::to_string(k)));
        for (int i = 0; i < 160; ++i)
            data.lst_mutaties.append(mut((i % 3 ? "BNK-" : "STD-") + std::to_string(i), std::to_string(i % 2),
                                         std::to_string(1 + i) + ".25", std::to_string(1 + i % 28),
                                         std::to_string(1 + i % 12), "2007", "party " + std::to_string(i)));
        if (met_delen) {
            for (int i = 0; i < 160; i += 5)
                data.lst_split.append(test::deel("SPL-" + std::to_string(i),
                                                 (i % 3 ? "BNK-" : "STD-") + std::to_string(i), "0", "0.25",
                                                 "part " + std::to_string(i)));
            for (const char* wie : {"twin one", "twin two"})
                data.lst_mutaties.append(mut("BNK-TWEE", "0", "3.00", "15", "6", "2007", wie));
            // One bank line that stood twice in its file: two records alike, one id.
            for (int k = 0; k < 2; ++k)
                data.lst_mutaties.append(mut("BNK-GELIJK", "0", "8.00", "9", "4", "2007", "twice"));
        }
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        Sorteer_mutaties(core->app(), platform::no_progress());
        connect_lijstmutaties(*core);
        connect_mutatie_vensters(*core);
        connect_catagorie_vensters(*core);
        if (met_delen) {
            core->resize(1366, 768);
            core->show();
            if (!QTest::qWaitForWindowExposed(core.get(), test::kWachtGrens))
                throw std::runtime_error("no main window");
            core->Set_layout_1();
        } else {
            core->resize(1400, 900);
            core->show();
            core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
            core->places.Rechthoek_lijstcatagorien = {7000, 4000, 0, 0};
        }
        mutaties = Lijstmutaties::open(*core);
        core->mnu_catagorie_Click();
        categorieen =
            dynamic_cast<QF_tb_LijstCatagorien*>(core->windows().loaded(Venster::QF_tb_LijstCatagorien));
        if (!mutaties || !categorieen) throw std::runtime_error("the lists did not open");
    }
    ~LijstPlaats() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ListView& mlv() { return mutaties->LV_browse_mutaties; }
    platform::ListView& clv() { return categorieen->LV_browse_categorien; }
    // What row i shows: the id of its transaction or category.
    static std::string rij_id(platform::ListView& lv, int i) {
        return i < 1 ? "" : lv.column_count() > 5 ? lv.item_text(i) : lv.sub_item(i, 1);
    }
    static Stand stand(platform::ListView& lv) {
        const int boven = lv.top_index();
        const int gekozen = lv.selected_index();
        return {boven, gekozen ? gekozen - boven : -1, rij_id(lv, boven), rij_id(lv, gekozen)};
    }
    // The list scrolled so that row boven is the first in view, row gekozen highlighted as
    // a click does.
    static void zet(platform::ListView& lv, int boven, int gekozen) {
        lv.set_selected_index(gekozen);
        lv.set_top_index(boven);
        ASSERT_EQ(lv.top_index(), boven);
    }
    // Opens a modal window with open; doe acts on it.
    template <typename T>
    void met(const std::function<void()>& open, const std::function<void(T&)>& doe) {
        platform::set_modal_driver([&](platform::Form& f) { doe(dynamic_cast<T&>(f)); });
        open();
        platform::set_modal_driver(nullptr);
    }
    void geen_trefwoord_past() {
        for (std::size_t i = 0; i < data.lst_catagorien.size(); ++i)
            data.lst_catagorien.set(i, categorie(static_cast<int>(10 + i), "nowhere"));
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    QF_tb_LijstMutaties* mutaties = nullptr;
    QF_tb_LijstCatagorien* categorieen = nullptr;
};

// Every rebuild of either list leaves both where they stood on screen.
TEST_F(LijstPlaats, ARebuildKeepsBothListsWhereTheyStand) {
    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    const Geval gevallen[] = {
        {"categorise", [this] { core->mnu_categoriseer_Click(); }},
        {"categorise, nothing matches",
         [this] {
             geen_trefwoord_past();
             core->mnu_categoriseer_Click();
         }},
        {"categorise all", [this] { core->mnu_categoriseer_alles_Click(); }},
        {"categorise all, nothing matches",
         [this] {
             geen_trefwoord_past();
             core->mnu_categoriseer_alles_Click();
         }},
        {"category edit",
         [this] {
             met<QF_Catagorie>([&] { core->mnu_catagorie_bewerken_Click(); },
                               [](QF_Catagorie& e) {
                                   e.txt_ca_budget.set_text("77");
                                   e.cmd_opslaan.click();
                               });
         }},
        {"search and name",
         [this] {
             met<QF_Zoek_Benoem>([&] { core->mnu_zoekbenoem_Click(); },
                                 [](QF_Zoek_Benoem& z) {
                                     z.txt_zoek.set_text("party 4");
                                     z.txt_vanaan.set_text("Fourth party");
                                     z.cmd_replace.click();
                                     z.unload();
                                 });
         }},
        {"refresh", [this] { mutaties->Toolbar.click(7); }},
        // The file settings window and the program settings dialog announce their saves.
        {"file settings",
         [this] {
             data.lst_filesettings.set(4, "$");
             data.Huidige_munteenheid = "$";
             core->changes().announce(Change::FileSettings);
         }},
        {"program settings",
         [this] {
             data.Instelling[Instelling_datum] = "1";
             core->changes().announce(Change::ProgramSettings);
         }},
        {"language pick",
         [this] {
             taal.Slot(11, 0) = "Categorieen";
             for (TranslatableWindow* w : std::initializer_list<TranslatableWindow*>{mutaties, categorieen})
                 w->Set_taal();
         }},
        // Not a rebuild: an edit that the list follows in place.
        {"an edit followed in place",
         [this] {
             met<QF_Mutatie>([&] { core->mnu_mutatie_bewerken_Click(); },
                             [](QF_Mutatie& e) {
                                 e.txt_mu_omschrijving.set_text("changed");
                                 e.cmd_opslaan.click();
                             });
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        zet(mlv(), 78, 84);
        zet(clv(), 14, 17);
        const Stand m = stand(mlv());
        const Stand c = stand(clv());
        ASSERT_EQ(m.afstand, 6);
        ASSERT_EQ(c.afstand, 3);
        ASSERT_TRUE(in_beeld(clv(), 17));
        g.doe();
        EXPECT_EQ(stand(mlv()), m) << "transaction list";
        EXPECT_EQ(stand(clv()), c) << "category list";
    }
}

// Where the highlighted row is gone, the first row in view stays; where rows above the
// highlighted one are gone, it stays where it was on screen.
TEST_F(LijstPlaats, WhatIsGoneLeavesTheRestWhereItStands) {
    // The highlighted category deleted: nothing is highlighted, the list stays.
    zet(clv(), 14, 17);
    const std::string bovenste = rij_id(clv(), 14);
    categorieen->Delete_Catagorie();
    EXPECT_EQ(stand(clv()), (Stand{14, -1, bovenste, ""}));

    // The first transaction in view, or one between it and the highlighted one, taken out
    // of the file: the highlighted one stays put, the rows above it close up from above.
    for (const int weg : {78, 81}) {
        SCOPED_TRACE(weg);
        zet(mlv(), 78, 84);
        const std::string gekozen = rij_id(mlv(), 84);
        const std::string erboven = rij_id(mlv(), 77);
        const std::string id = rij_id(mlv(), weg);
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
            if (split_fields(data.lst_mutaties[i])[Veld_MuID] == id) data.lst_mutaties.remove(i);
        mutaties->Toolbar.click(7);
        EXPECT_EQ(stand(mlv()), (Stand{77, 6, erboven, gekozen}));
    }
}

// A chosen row that was out of view, or that the rebuild put far from where it stood, is
// brought into view as a fresh build brings it; the first row in view stays where it can.
TEST_F(LijstPlaats, AChosenRowOutOfViewIsBroughtIntoView) {
    // Out of view above and below.
    for (const auto& [boven, gekozen] : {std::pair{78, 5}, std::pair{20, 120}}) {
        SCOPED_TRACE(std::to_string(boven) + ", " + std::to_string(gekozen));
        zet(mlv(), boven, gekozen);
        ASSERT_FALSE(in_beeld(mlv(), gekozen));
        const std::string id = rij_id(mlv(), gekozen);
        mutaties->Toolbar.click(7);
        EXPECT_EQ(rij_id(mlv(), mlv().selected_index()), id);
        EXPECT_TRUE(in_beeld(mlv(), mlv().selected_index()));
    }
    zet(clv(), 20, 2);
    ASSERT_FALSE(in_beeld(clv(), 2));
    core->mnu_categoriseer_Click();
    EXPECT_EQ(clv().selected_index(), 2);
    EXPECT_TRUE(in_beeld(clv(), 2));

    // The highlighted transaction moved to the other end of the year by its date.
    zet(mlv(), 78, 84);
    const std::string id = rij_id(mlv(), 84);
    for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
        if (split_fields(data.lst_mutaties[i])[Veld_MuID] == id) {
            std::vector<std::string> f = split_fields(data.lst_mutaties[i]);
            data.lst_mutaties.set(i,
                                  mut(id, f[Veld_soort], f[Veld_bedrag], "1", "1", "2007", f[Veld_vanaan]));
        }
    Sorteer_mutaties(core->app(), platform::no_progress());
    mutaties->Toolbar.click(7);
    ASSERT_EQ(rij_id(mlv(), mlv().selected_index()), id);
    EXPECT_GT(std::abs(mlv().selected_index() - 84), 40);
    EXPECT_TRUE(in_beeld(mlv(), mlv().selected_index()));
}

// A pick of another year finds no row of the year before in the new year's rows, also where
// a transaction of the new year carries the id of one that was in view: the new year's list
// stands at its top, as a fresh build shows it.
TEST_F(LijstPlaats, AnotherYearShowsNoRowOfTheYearBefore) {
    for (int i = 0; i < 60; ++i)
        data.lst_mutaties.append(mut("BNK-" + std::to_string(200 + i), "0", "2.00", "10",
                                     std::to_string(1 + i % 12), "2006", "old"));
    // The id of a transaction of 2007 that will stand in view, once more in 2006.
    data.lst_mutaties.append(mut("BNK-80", "0", "5.00", "2", "2", "2006", "the same id"));
    Sorteer_mutaties(core->app(), platform::no_progress());
    mutaties->Toolbar.click(7);
    platform::ListView& lv = mlv();
    const int rij = lv.find_item("BNK-80");
    ASSERT_GT(rij, 0);
    lv.clear_selection();
    lv.set_top_index(rij);
    ASSERT_EQ(rij_id(lv, lv.top_index()), "BNK-80");
    const auto kies_jaar = [&](const std::string& jaar) {
        for (int k = 0; k < mutaties->Combo_sortjaar.list_count(); ++k)
            if (mutaties->Combo_sortjaar.list(k) == jaar) mutaties->Combo_sortjaar.set_list_index(k);
        ASSERT_EQ(mutaties->Combo_sortjaar.text(), jaar);
        mutaties->Combo_sortjaar_Click();
    };
    kies_jaar("2006");
    ASSERT_GT(lv.find_item("BNK-80"), 20);
    EXPECT_EQ(lv.top_index(), 1);
    EXPECT_EQ(lv.row_y(1), 0);
}

// The rows in view by their place on screen: each row's top in pixels with what it shows
// as its record (its transaction's id and party and amount as stored, the row's kind and
// place in its transaction's rows), and the highlighted row the same way.
struct Beeld {
    std::vector<std::pair<int, std::string>> rijen;
    std::pair<int, std::string> gekozen;
    int hoogte = 0;  // of the view
    bool operator==(const Beeld&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Beeld& b) {
    for (const auto& [y, wat] : b.rijen) os << "\n  " << y << ": " << wat;
    return os << "\n  highlighted " << b.gekozen.first << ": " << b.gekozen.second << "\n  view height "
              << b.hoogte;
}

class LijstStanden : public LijstPlaats {
  protected:
    LijstStanden() : LijstPlaats(true) {}

    static std::string record_van(platform::ListView& lv, int i) {
        int t = i;
        while (t > 1 && lv.row(t).kind != static_cast<unsigned char>(Rijsoort::Transactie)) --t;
        return lv.item_text(t) + " " + lv.sub_item(t, 2) + " " + lv.sub_item(t, 8) + " row " +
               std::to_string(i - t) + " " + lv.item_text(i);
    }
    // As the user sees it, once the window has laid itself out.
    static Beeld beeld(platform::ListView& lv) {
        QCoreApplication::processEvents();
        Beeld b;
        QTableView* v = lv.view();
        const int top = lv.top_index();
        for (int k = 0; k < lv.rows_in_view(); ++k)
            b.rijen.push_back({v->rowViewportPosition(top + k - 1), record_van(lv, top + k)});
        if (const int g = lv.selected_index(); g > 0)
            b.gekozen = {v->rowViewportPosition(g - 1), record_van(lv, g)};
        b.hoogte = v->viewport()->height();
        return b;
    }
    // Highlights rows as a click and Ctrl+clicks do, the view left where it stands.
    static void kies(platform::ListView& lv, const std::vector<int>& rijen) {
        QScrollBar* sb = lv.view()->verticalScrollBar();
        const int waarde = sb->value();
        lv.set_selected_index(rijen.front());
        for (int i : rijen) lv.set_item_selected(i, true);
        sb->setValue(waarde);
    }
    // The first row of kind soort from row i on whose Text is tekst ("" for any).
    int rij_van(int i, Rijsoort soort, const std::string& tekst = "") {
        for (; i <= mlv().count(); ++i)
            if (mlv().row(i).kind == static_cast<unsigned char>(soort) &&
                (tekst.empty() || mlv().item_text(i) == tekst))
                return i;
        return 0;
    }
    // Deletes n transactions (of the file's own kind, so that no question is asked) from
    // the rows above the view, none of an id that two share.
    void verwijder_boven(int n) {
        std::vector<int> rijen;
        for (int i = mlv().top_index() - 3; i >= 1 && static_cast<int>(rijen.size()) < n; --i)
            if (mlv().row(i).kind == static_cast<unsigned char>(Rijsoort::Transactie) &&
                mlv().find_items(mlv().item_text(i)).size() == 1)  // the pairs of one id stay
                rijen.insert(rijen.begin(), i);
        ASSERT_EQ(static_cast<int>(rijen.size()), n);
        kies(mlv(), rijen);
        mutaties->Delete_Mutatie();
    }
};

// The first row in view deleted where a row that reads the same (its twin of one id)
// stands below it: the deleted row is not found again as its twin, and every row that
// stays keeps its place on screen, whether the list follows the delete in place or is
// built again.
TEST_F(LijstStanden, DeletingTheFirstRowInViewLeavesTheRowsThatStayWhereTheyStand) {
    platform::ListView& lv = mlv();
    for (const bool opnieuw : {false, true}) {
        SCOPED_TRACE(opnieuw ? "built again" : "followed in place");
        const int een = rij_van(1, Rijsoort::Transactie, "BNK-GELIJK");
        ASSERT_GT(een, 0);
        ASSERT_EQ(rij_van(een + 1, Rijsoort::Transactie, "BNK-GELIJK"), een + 1);
        lv.clear_selection();
        lv.set_top_index(een);
        ASSERT_EQ(lv.top_index(), een);
        Beeld voor = beeld(lv);
        // Many records between keep the list from following in place.
        if (opnieuw) data.Aanbevolen_maximum = 0;
        kies(lv, {een});
        diensten.messages.answers = {MsgAnswer::Yes};
        mutaties->Delete_Mutatie();
        data.Aanbevolen_maximum = 100000;
        ASSERT_EQ(data.lst_mutaties.size(), 163u);
        Beeld na = beeld(lv);
        // Where the deleted row stood, the row above it now stands: the rest are where they were.
        ASSERT_FALSE(na.rijen.empty());
        voor.rijen.erase(voor.rijen.begin());
        na.rijen.erase(na.rijen.begin());
        voor.gekozen = na.gekozen = {};
        EXPECT_EQ(na, voor);
        data.lst_mutaties.append(mut("BNK-GELIJK", "0", "8.00", "9", "4", "2007", "twice"));
        Sorteer_mutaties(core->app(), platform::no_progress());
        mutaties->Toolbar.click(7);
    }
}

// Every rebuild leaves the rows in view at their place on screen to the pixel, each row
// showing the record it showed, from every position the list can stand in. At the list's
// end the first row in view is shown in part, by as much as the window's height leaves: an
// import is tried there at three heights, its new rows landing in the view and after the
// old last row (which then come below, to be scrolled to).
TEST_F(LijstStanden, EveryRebuildKeepsTheRowsInViewToThePixel) {
    struct Stand_van {
        const char* naam;
        std::function<void()> zet;
        int hoogte = 0;  // of the window in twips; 0: as the layout made it
    };
    platform::ListView& lv = mlv();
    const int layout_hoogte = mutaties->height();
    const auto eerste = [&lv](int i) {
        lv.clear_selection();
        lv.set_top_index(i);
        ASSERT_EQ(lv.top_index(), i);
    };
    const Stand_van standen[] = {
        {"a remainder row first in view", [&] { eerste(rij_van(lv.count() / 2, Rijsoort::Rest)); }},
        {"the second of two transactions of one id first in view",
         [&] {
             const int een = rij_van(1, Rijsoort::Transactie, "BNK-TWEE");
             eerste(rij_van(een + 1, Rijsoort::Transactie, "BNK-TWEE"));
         }},
        {"the highlighted row the last shown whole",
         [&] {
             zet(lv, lv.count() / 2, lv.count() / 2);
             int laatste = lv.top_index();
             while (in_beeld(lv, laatste + 1)) ++laatste;
             kies(lv, {laatste});
             ASSERT_TRUE(in_beeld(lv, laatste));
             ASSERT_FALSE(in_beeld(lv, laatste + 1));
         }},
        {"the list at its very end",
         [&] {
             lv.clear_selection();
             lv.view()->verticalScrollBar()->setValue(lv.view()->verticalScrollBar()->maximum());
             ASSERT_FALSE(in_beeld(lv, lv.top_index())) << "the first row shown in part";
         }},
        {"the list at its end by the End key, its last row highlighted",
         [&] {
             lv.set_selected_index(lv.count() / 2);
             QTest::keyClick(lv.view(), Qt::Key_End);
             ASSERT_EQ(lv.selected_index(), lv.count());
             ASSERT_FALSE(in_beeld(lv, lv.top_index())) << "the first row shown in part";
         }},
    };
    // Two lower windows, each leaving half a row of the view below its last whole row.
    std::vector<Stand_van> alle(std::begin(standen), std::end(standen));
    for (const int lager : {700, 1500}) {
        mutaties->set_height(layout_hoogte - lager);
        QCoreApplication::processEvents();
        const int h = lv.row_height();
        const int rest = lv.view()->viewport()->height() % h;
        for (int k : {3, 4}) {
            Stand_van s = standen[k];
            s.hoogte = layout_hoogte - lager + platform::to_twips(h / 2 - rest);
            alle.push_back(s);
        }
    }
    struct Bouw {
        const char* naam;
        std::function<void()> doe;
        bool kiest = false;        // the rebuild's own command highlights other rows
        bool elke_hoogte = false;  // tried at every height
        bool na_laatste = false;   // rows come after the old last row
        bool in_beeld = false;     // rows come among those in view: the highlighted row stays,
                                   // else the first row in view
    };
    int nieuw = 0;
    // An import of n lines dated day-month of the shown year, as the import window ends it.
    const auto importeer = [&](int n, const char* dag, const char* maand) {
        for (int k = 0; k < n; ++k)
            data.lst_mutaties.append(
                mut("BNK-N" + std::to_string(nieuw++), "1", "4.00", dag, maand, "2007", "imported"));
        Sorteer_mutaties(core->app(), platform::no_progress());
        Lijstmutaties::Refresh_mutaties(*core, Na_import::Nee);
        core->changes().announce(Change::TransactionList);
    };
    const Bouw bouwen[] = {
        {"an import of newer lines, above the view", [&] { importeer(6, "30", "12"); }, false, true},
        {"an import of lines in the view at the list's end", [&] { importeer(5, "3", "1"); }, false, true,
         false, true},
        {"an import of lines of the last row's date, after the old last row",
         [&] {
             importeer(5, "1", "1");
             ASSERT_EQ(lv.sub_item(lv.count(), 2), "imported");
         },
         false, true, true},
        {"a delete of one row above the view", [&] { verwijder_boven(1); }, true},
        {"a delete of twenty rows above the view", [&] { verwijder_boven(20); }, true},
        {"program settings",
         [&] {
             data.Instelling[Instelling_datum] = data.Instelling[Instelling_datum] == "1" ? "0" : "1";
             core->changes().announce(Change::ProgramSettings);
         }},
        {"program settings: the shading",
         [&] {
             data.Instelling[Instelling_kleurschema] =
                 data.Instelling[Instelling_kleurschema] == "1" ? "0" : "1";
             core->changes().announce(Change::ProgramSettings);
         }},
        {"file settings saved unchanged", [&] { core->changes().announce(Change::FileSettings); }},
        {"language pick",
         [&] {
             for (TranslatableWindow* w : std::initializer_list<TranslatableWindow*>{mutaties, categorieen})
                 w->Set_taal();
         }},
        {"refresh", [&] { mutaties->Toolbar.click(7); }},
        {"categorise", [&] { core->mnu_categoriseer_Click(); }},
        {"categorise all", [&] { core->mnu_categoriseer_alles_Click(); }},
        {"category edit",
         [&] {
             clv().set_selected_index(3);
             met<QF_Catagorie>([&] { core->mnu_catagorie_bewerken_Click(); },
                               [](QF_Catagorie& e) {
                                   e.txt_ca_budget.set_text("77");
                                   e.cmd_opslaan.click();
                               });
         }},
    };
    for (const Stand_van& s : alle)
        for (const Bouw& b : bouwen) {
            if (s.hoogte && !b.elke_hoogte) continue;
            SCOPED_TRACE(std::string(s.naam) + " / " + b.naam + " / height " + std::to_string(s.hoogte));
            mutaties->set_height(s.hoogte ? s.hoogte : layout_hoogte);
            s.zet();
            if (HasFatalFailure()) return;
            Beeld voor = beeld(lv);
            const bool aan_eind =
                lv.view()->verticalScrollBar()->value() == lv.view()->verticalScrollBar()->maximum();
            b.doe();
            if (HasFatalFailure()) return;
            Beeld na = beeld(lv);
            if (b.kiest) voor.gekozen = na.gekozen = {};
            if (b.in_beeld) {
                ASSERT_FALSE(na.rijen.empty());
                if (voor.gekozen.second.empty())
                    EXPECT_EQ(na.rijen.front(), voor.rijen.front());
                else
                    EXPECT_EQ(na.gekozen, voor.gekozen);
            } else {
                EXPECT_EQ(na, voor);
            }
            // A list at its end stays there, unless rows came below its old last row or
            // below its first row in view that stays.
            if (aan_eind && !b.na_laatste && !(b.in_beeld && voor.gekozen.second.empty()))
                EXPECT_EQ(lv.view()->verticalScrollBar()->value(), lv.view()->verticalScrollBar()->maximum());
        }
    mutaties->set_height(layout_hoogte);
}

}  // namespace
}  // namespace qz

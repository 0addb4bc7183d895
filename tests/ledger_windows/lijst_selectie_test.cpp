// The transaction list driven with real mouse and key events: what Edit, Delete and the
// category commands act on is always the record of a highlighted row (or nothing when
// none is), whatever button or key changed the highlight and whatever the row's id reads
// as; the totals are those of the highlighted rows, a right-click highlights the row
// under the pointer first, and a delete keeps the list's place on screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <ctime>
#include <random>
#include <set>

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

using test::deel;
using test::mut;

// What the editor was opened on: the id, where its record stands and whether that is a
// split part.
struct Geopend {
    std::string id;
    std::size_t positie = 0;
    bool deel = false;
};

class LijstSelectie : public ::testing::Test {
  protected:
    LijstSelectie() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        data.Aanbevolen_maximum = 100000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        data.Instelling[Instelling_meldjaar] = "0";
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        diensten.locale.separator = ',';
        std::tm dag{};
        dag.tm_year = 107;
        dag.tm_mon = 5;
        dag.tm_mday = 15;
        dag.tm_hour = 12;
        diensten.clock.moment = std::chrono::system_clock::from_time_t(timegm(&dag));
        // A year of many rows, with two split transactions that each show a remainder
        // row, and an earlier year.
        for (int i = 0; i < 120; ++i)
            data.lst_mutaties.append(mut((i % 3 ? "BNK-" : "STD-") + std::to_string(i), std::to_string(i % 2),
                                         std::to_string(1 + i) + ".25", std::to_string(1 + i % 28),
                                         std::to_string(1 + i % 12), "2007", "party " + std::to_string(i)));
        data.lst_mutaties.append(mut("STD-S1", "0", "50.00", "20", "6", "2007", "Shop"));
        data.lst_mutaties.append(mut("STD-S2", "0", "30.00", "21", "6", "2007", "Market"));
        data.lst_split.append(deel("SPL-1", "STD-S1", "0", "10.00", "bread"));
        data.lst_split.append(deel("SPL-2", "STD-S1", "0", "5.00", "milk"));
        data.lst_split.append(deel("SPL-3", "STD-S2", "0", "10.00", "fruit"));
        for (int i = 0; i < 5; ++i)
            data.lst_mutaties.append(mut("BNK-O" + std::to_string(i), "0", "3.00", "1", "1", "2006"));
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
    ~LijstSelectie() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ListView& lv() { return w->LV_browse_mutaties; }
    QTableView* view() { return lv().view(); }
    // The middle of row i's date cell, in the view's viewport (the row is in view).
    QPoint punt(int i) {
        const QRect r = view()->visualRect(view()->model()->index(i - 1, 1));
        return r.center();
    }
    void klik(int i, Qt::KeyboardModifiers mod = {}) {
        lv().ensure_visible(i);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, mod, punt(i));
    }
    void rechts(int i) {
        lv().ensure_visible(i);
        QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, punt(i));
        // The pop-up menu closed again, as Escape would.
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
    void toets(Qt::Key k, Qt::KeyboardModifiers mod = {}) { QTest::keyClick(view(), k, mod); }
    int rij_van(const std::string& id) { return lv().find_item(id); }
    std::vector<std::string> gekozen_ids() {
        std::vector<std::string> r;
        for (int i : lv().selected_indexes()) r.push_back(lv().item_text(i));
        return r;
    }
    // What the main window's Edit opens (the editor cancelled at once); nothing when it
    // opens no editor.
    std::optional<Geopend> bewerk() {
        std::optional<Geopend> g;
        platform::set_modal_driver([&](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            g = Geopend{e.Bewerk_MuID, e.Lijst_index, e.Mutatie_modus == "SPL-"};
            e.cmd_annuleer.click();
        });
        core->mnu_mutatie_bewerken_Click();
        platform::set_modal_driver(nullptr);
        return g;
    }
    // Transactions whose ids read as a part's, a remainder's or no kind, in any letter
    // case, as files made elsewhere hold them, with a category; "spl-90" has a split part
    // of its own. The list is built again with them.
    void voeg_vreemde_ids_toe() {
        data.lst_catagorien.append(test::cat("Food", "CAT-1A"));
        for (std::size_t k = 0; k < std::size(kVreemd); ++k)
            data.lst_mutaties.append(mut(kVreemd[k], std::to_string(k % 2), std::to_string(40 + k) + ".00",
                                         std::to_string(3 + k), "6", "2007", "odd " + std::to_string(k),
                                         "text " + std::to_string(k), "CAT-1A"));
        data.lst_split.append(deel("SPL-7", "spl-90", "0", "20.00", "", "CAT-1A"));
        Sorteer_mutaties(core->app(), platform::no_progress());
        w->Refresh_mutaties();
    }
    static constexpr const char* kVreemd[] = {"spl-90", "SPL-91", "Rst-92", "RST-",
                                              "X-1",    "bnk-94", "Std-95"};
    // A transaction's own row: the row of the id that is not a part's or a remainder.
    int transactierij(const std::string& id) {
        for (int i : lv().find_items(id))
            if (static_cast<Rijsoort>(lv().row(i).kind) == Rijsoort::Transactie) return i;
        return 0;
    }
    // Where the transaction of this id stands.
    std::size_t plaats(const std::string& id) {
        for (std::size_t i = 0; i < data.lst_mutaties.size(); ++i)
            if (split_fields(data.lst_mutaties[i])[Veld_MuID] == id) return i;
        return data.lst_mutaties.size();
    }
    // Whether a highlighted row shows this record (a part's row or a transaction's).
    bool highlighted_record(const std::string& id, std::size_t positie, bool deel) {
        for (int i : lv().selected_indexes()) {
            const platform::ListView::Row& r = lv().row(i);
            const auto soort = static_cast<Rijsoort>(r.kind);
            if (r.text == id && r.tag == positie && soort != Rijsoort::Rest &&
                (soort == Rijsoort::Deel) == deel)
                return true;
        }
        return false;
    }
    // Every record of the store: the transactions, then the split parts.
    std::vector<std::string> store() {
        std::vector<std::string> s = data.lst_mutaties.kopie();
        for (const std::string& r : data.lst_split.kopie()) s.push_back(r);
        return s;
    }
    // Where a record of the store stands in store().
    std::size_t in_store(bool deel, std::size_t i) { return deel ? data.lst_mutaties.size() + i : i; }
    // The places in store() of the records of the highlighted rows (a remainder row has
    // none).
    std::set<std::size_t> records_van_highlight() {
        std::set<std::size_t> r;
        for (int i : lv().selected_indexes()) {
            const platform::ListView::Row& rij = lv().row(i);
            const auto soort = static_cast<Rijsoort>(rij.kind);
            if (soort != Rijsoort::Rest) r.insert(in_store(soort == Rijsoort::Deel, rij.tag));
        }
        return r;
    }
    // The records that changed between two looks at the store of one size.
    static std::set<std::size_t> veranderd(const std::vector<std::string>& a,
                                           const std::vector<std::string>& b) {
        std::set<std::size_t> r;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) r.insert(i);
        return r;
    }
    // After every step: Edit opens a highlighted row's record, or nothing when no row is
    // highlighted; the chosen transaction is a highlighted row; panels 3 to 5 total the
    // highlighted rows exactly.
    void controleer(const std::string& stap) {
        const std::vector<int> h = lv().selected_indexes();
        auto highlighted = [&](const std::string& id, std::size_t positie, bool deel) {
            for (int i : h) {
                const platform::ListView::Row& r = lv().row(i);
                if (r.text == id && r.tag == positie &&
                    (static_cast<Rijsoort>(r.kind) == Rijsoort::Deel) == deel)
                    return true;
            }
            return false;
        };
        auto highlighted_rij = [&](const std::string& id, std::size_t positie, Rijsoort soort) {
            for (int i : h) {
                const platform::ListView::Row& r = lv().row(i);
                if (r.text == id && r.tag == positie && static_cast<Rijsoort>(r.kind) == soort) return true;
            }
            return false;
        };
        if (lv().count() > 0) {
            if (h.empty()) {
                EXPECT_EQ(data.Selected_MuID, "") << stap;
            } else {
                ASSERT_TRUE(data.Selected_positie) << stap;
                EXPECT_TRUE(highlighted_rij(data.Selected_MuID, *data.Selected_positie, data.Selected_soort))
                    << stap << ": chosen " << data.Selected_MuID << " is not highlighted";
            }
            EXPECT_EQ(core->menu("mnu_mutatie_bewerken").enabled(),
                      h.size() == 1 && static_cast<Rijsoort>(lv().row(h[0]).kind) != Rijsoort::Rest)
                << stap;
            const std::size_t vakjes = diensten.messages.boxes.size();
            const std::optional<Geopend> g = bewerk();
            if (g) {
                EXPECT_TRUE(highlighted(g->id, g->positie, g->deel)) << stap << ": Edit opened " << g->id;
            } else if (diensten.messages.boxes.size() == vakjes) {
                EXPECT_TRUE(h.empty() || data.Selected_soort == Rijsoort::Rest)
                    << stap << ": Edit opened nothing";
            }
            if (h.empty()) EXPECT_FALSE(g) << stap;
        }
        double credit = 0, debet = 0;
        for (int i : h) {
            credit += Cel_waarde(lv().sub_item(i, 5), "EUR");
            debet += Cel_waarde(lv().sub_item(i, 6), "EUR");
        }
        EXPECT_EQ(w->StatusBar->panel_text(3), Vast_getal(credit, ',') + " ") << stap;
        EXPECT_EQ(w->StatusBar->panel_text(4), Vast_getal(debet, ',') + " ") << stap;
        EXPECT_EQ(w->StatusBar->panel_text(5), Vast_getal(credit - debet, ',') + " ") << stap;
    }

    test::QtApp qt;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
    QF_tb_LijstMutaties* w = nullptr;
};

// Ctrl-click that takes a row out of the selection leaves the other highlighted row as
// the one Edit and Delete act on.
TEST_F(LijstSelectie, ARowCtrlClickedAwayIsNotTheOneEditOpens) {
    klik(3);
    const std::string a = lv().item_text(3), b = lv().item_text(5);
    klik(5, Qt::ControlModifier);
    klik(5, Qt::ControlModifier);
    EXPECT_EQ(gekozen_ids(), (std::vector<std::string>{a}));
    EXPECT_EQ(lv().current_index(), 5);  // current, not highlighted
    const std::optional<Geopend> g = bewerk();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id, a);
    w->Toolbar.click(6);
    EXPECT_EQ(rij_van(a), 0);
    EXPECT_NE(rij_van(b), 0);
}

// After the Delete key nothing is highlighted, and Edit opens nothing (the first row is
// not taken as chosen).
TEST_F(LijstSelectie, AfterTheDeleteKeyEditActsOnNothing) {
    klik(4);
    const std::string weg = lv().item_text(4);
    toets(Qt::Key_Delete);
    EXPECT_EQ(rij_van(weg), 0);
    EXPECT_TRUE(lv().selected_indexes().empty());
    EXPECT_EQ(data.Selected_MuID, "");
    EXPECT_FALSE(bewerk());
    EXPECT_FALSE(core->menu("mnu_mutatie_bewerken").enabled());
    EXPECT_FALSE(w->Toolbar.button_enabled(5));
    EXPECT_EQ(w->StatusBar->panel_text(3), "0,00 ");
    // Delete again with nothing highlighted: nothing goes and nothing changes.
    data.Bestand_gewijzigd = 0;
    const std::size_t n = data.lst_mutaties.size();
    toets(Qt::Key_Delete);
    w->Toolbar.click(6);
    EXPECT_EQ(data.lst_mutaties.size(), n);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
}

// A right-click outside the highlighted rows highlights the row under the pointer alone
// before the menu opens; inside them it keeps them.
TEST_F(LijstSelectie, ARightClickActsOnTheRowUnderThePointer) {
    klik(2);
    klik(4, Qt::ShiftModifier);
    EXPECT_EQ(lv().selected_indexes(), (std::vector<int>{2, 3, 4}));
    rechts(3);
    EXPECT_EQ(lv().selected_indexes(), (std::vector<int>{2, 3, 4}));
    rechts(7);
    EXPECT_EQ(lv().selected_indexes(), (std::vector<int>{7}));
    const std::optional<Geopend> g = bewerk();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->id, lv().item_text(7));
    const std::string id = lv().item_text(7);
    core->menu("mnu_mutatie_verwijderen").click();
    EXPECT_EQ(rij_van(id), 0);
}

// A delete keeps the list where it is on screen: the rows above the deleted one stay
// where they were; at the end of the list, the nearest place.
TEST_F(LijstSelectie, ADeleteKeepsThePlaceOnScreen) {
    ASSERT_GT(lv().count(), 100);
    lv().set_top_index(40);
    const int boven = lv().top_index();
    ASSERT_GT(boven, 30);
    const std::string bovenste = lv().item_text(boven);
    klik(boven + 3);
    toets(Qt::Key_Delete);
    EXPECT_EQ(lv().top_index(), boven);
    EXPECT_EQ(lv().item_text(boven), bovenste);
    // Many rows at once: the list is built again, in the same place.
    klik(boven + 1);
    for (int i = boven + 2; i < boven + 12; ++i) lv().set_item_selected(i, true);
    w->Toolbar.click(6);
    EXPECT_EQ(lv().top_index(), boven);
    EXPECT_EQ(lv().item_text(boven), bovenste);
    EXPECT_TRUE(lv().selected_indexes().empty());
    // The last row.
    toets(Qt::Key_End);
    const int eind = lv().top_index();
    klik(lv().count());
    toets(Qt::Key_Delete);
    EXPECT_GE(lv().top_index(), eind - 1);
    EXPECT_LE(lv().top_index(), eind);
}

// Every remainder row has the same Text: a chosen one is highlighted again after a
// refresh alone, not with every other remainder row of the year.
TEST_F(LijstSelectie, AChosenRemainderRowComesBackAlone) {
    const std::vector<int> rest = lv().find_items("RST-");
    ASSERT_EQ(rest.size(), 2u);
    klik(rest[1]);
    const std::string paneel = w->StatusBar->panel_text(4);
    w->Toolbar.click(7);
    EXPECT_EQ(lv().selected_indexes(), (std::vector<int>{rest[1]}));
    EXPECT_EQ(w->StatusBar->panel_text(4), paneel);
}

// A row acts on the record it was built from, whatever its id reads as: Edit opens the
// transaction itself, and saving it changes that record alone; its row is redrawn from it.
TEST_F(LijstSelectie, EditOpensAndSavesTheTransactionOfTheRow) {
    voeg_vreemde_ids_toe();
    int k = 0;
    for (const std::string id : kVreemd) {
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
TEST_F(LijstSelectie, ClearingACategoryChangesTheTransactionOfTheRow) {
    voeg_vreemde_ids_toe();
    for (const std::string id : kVreemd) {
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
TEST_F(LijstSelectie, TheDeleteKeyTakesTheTransactionOfTheRow) {
    voeg_vreemde_ids_toe();
    const std::size_t n = data.lst_mutaties.size();
    for (const std::string id : kVreemd) {
        SCOPED_TRACE(id);
        const int rij = transactierij(id);
        ASSERT_NE(rij, 0);
        klik(rij);
        std::vector<std::string> verwacht = store();
        verwacht.erase(verwacht.begin() + static_cast<std::ptrdiff_t>(plaats(id)));
        if (id == "spl-90")
            verwacht.erase(std::find(verwacht.begin(), verwacht.end(), std::string(data.lst_split[3])));
        QTest::keyClick(lv().view(), Qt::Key_Delete);
        EXPECT_EQ(store(), verwacht);
        EXPECT_EQ(transactierij(id), 0);
    }
    EXPECT_EQ(data.lst_mutaties.size(), n - std::size(kVreemd));
}

// Random runs of what a user does with the mouse and the keyboard, on a file that also
// holds transactions whose ids read as a part's, a remainder's or no kind, in any letter
// case (one with a split part of its own).
TEST_F(LijstSelectie, WhatCommandsActOnIsAlwaysHighlighted) {
    voeg_vreemde_ids_toe();
    std::mt19937 rng(7);
    int volgnummer = 0;
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
    const Qt::Key pijlen[] = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageDown,
                              Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    for (int stap = 0; stap < 400; ++stap) {
        const int n = lv().count();
        auto zichtbaar = [&] {
            const int eerste = std::max(1, lv().top_index());
            const int laatste = view()->rowAt(view()->viewport()->height() - 1);
            const int tot = laatste < 0 ? n : laatste + 1;
            return eerste + static_cast<int>(rng() % static_cast<unsigned>(std::max(1, tot - eerste + 1)));
        };
        std::string wat;
        // An empty list takes an add.
        const int soort = n == 0 ? 34 : static_cast<int>(rng() % 50);
        if (soort < 12) {
            const Qt::KeyboardModifiers m = mods[rng() % 3];
            const int i = zichtbaar();
            wat = "click " + std::to_string(i) + " mod " + std::to_string(m.toInt());
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, m, punt(i));
        } else if (soort < 22) {
            const Qt::Key k = pijlen[rng() % 6];
            const bool shift = rng() % 2;
            wat = "key " + std::to_string(k) + (shift ? " shift" : "");
            toets(k, shift ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (soort < 26) {
            wat = "ctrl+space";
            toets(Qt::Key_Space, Qt::ControlModifier);
        } else if (soort < 27) {
            wat = "ctrl+a";
            toets(Qt::Key_A, Qt::ControlModifier);
        } else if (soort < 29) {
            wat = "delete key";
            toets(Qt::Key_Delete);
        } else if (soort < 30) {
            wat = "toolbar delete";
            w->Toolbar.click(6);
        } else if (soort < 33) {
            const int i = zichtbaar();
            wat = "right " + std::to_string(i);
            QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, punt(i));
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        } else if (soort < 34) {
            wat = "year";
            w->Combo_sortjaar.set_list_index(static_cast<int>(rng() % w->Combo_sortjaar.list_count()));
            w->Combo_sortjaar_Click();
        } else if (soort < 36) {
            wat = "add";
            platform::set_modal_driver([&](platform::Form& f) {
                auto& e = dynamic_cast<QF_Mutatie&>(f);
                e.txt_mu_bedrag.set_text(std::to_string(1 + rng() % 90) + ",50");
                e.txt_mu_vanaan.set_text("added " + std::to_string(volgnummer++));
                e.cmd_opslaan.click();
            });
            core->mnu_mutatie_uitgave_Click();
            platform::set_modal_driver(nullptr);
        } else if (soort < 38) {
            const int i = zichtbaar();
            wat = "double click " + std::to_string(i);
            std::optional<Geopend> g;
            platform::set_modal_driver([&](platform::Form& f) {
                auto& e = dynamic_cast<QF_Mutatie&>(f);
                g = Geopend{e.Bewerk_MuID, e.Lijst_index, e.Mutatie_modus == "SPL-"};
                e.cmd_annuleer.click();
            });
            QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, punt(i));
            platform::set_modal_driver(nullptr);
            if (g) {
                bool gezien = false;
                for (int r : lv().selected_indexes())
                    gezien =
                        gezien || (lv().item_text(r) == g->id && lv().row(r).tag == g->positie &&
                                   (static_cast<Rijsoort>(lv().row(r).kind) == Rijsoort::Deel) == g->deel);
                EXPECT_TRUE(gezien) << "step " << stap << ": double click opened " << g->id;
            }
        } else if (soort >= 40 && soort < 44) {
            // The middle button, on a row with or without Ctrl and Shift, or below the
            // rows where the list leaves room.
            int i = zichtbaar();
            QPoint p = punt(i);
            const QRect laatste = view()->visualRect(view()->model()->index(n - 1, 1));
            if (soort == 43 && laatste.isValid() && laatste.bottom() + 4 < view()->viewport()->height()) {
                p = QPoint(p.x(), laatste.bottom() + 3);
                i = 0;
            }
            const Qt::KeyboardModifiers m = mods[rng() % 3];
            wat = "middle " + std::to_string(i) + " mod " + std::to_string(m.toInt());
            QTest::mouseClick(view()->viewport(), Qt::MiddleButton, m, p);
        } else if (soort < 46) {
            // Edit, a new description and Save: the record of a highlighted row changes,
            // and no other record of the store.
            wat = "edit and save";
            const std::vector<std::string> voor = store();
            std::optional<Geopend> g;
            const std::string tekst = "edited " + std::to_string(stap);
            platform::set_modal_driver([&](platform::Form& f) {
                auto& e = dynamic_cast<QF_Mutatie&>(f);
                g = Geopend{e.Bewerk_MuID, e.Lijst_index, e.Mutatie_modus == "SPL-"};
                ASSERT_TRUE(highlighted_record(g->id, g->positie, g->deel))
                    << stap << ": Edit opened " << g->id;
                e.txt_mu_omschrijving.set_text(tekst);
                e.txt_mu_details.set_text(tekst);
                e.cmd_opslaan.click();
            });
            core->mnu_mutatie_bewerken_Click();
            platform::set_modal_driver(nullptr);
            if (HasFailure()) return;
            const std::vector<std::string> na = store();
            ASSERT_EQ(na.size(), voor.size()) << stap;
            const std::set<std::size_t> anders = veranderd(voor, na);
            if (g)
                EXPECT_EQ(anders, std::set<std::size_t>{in_store(g->deel, g->positie)})
                    << stap << ": the edit of " << g->id;
            else
                EXPECT_TRUE(anders.empty()) << stap;
        } else if (soort < 49) {
            // A category cleared or dropped on the highlighted rows: their records change,
            // and no other.
            const bool wis = soort < 48;
            wat = wis ? "clear category" : "drop category";
            const std::vector<std::string> voor = store();
            const std::set<std::size_t> mag = records_van_highlight();
            platform::set_modal_driver(nullptr);
            if (wis)
                core->menu("mnu_mutatie_catreset").click();
            else
                w->LV_browse_mutaties_OLEDragDrop("CAT-1A");
            const std::vector<std::string> na = store();
            ASSERT_EQ(na.size(), voor.size()) << stap;
            for (std::size_t k : veranderd(voor, na))
                EXPECT_TRUE(mag.count(k)) << stap << ": " << wat << " changed " << na[k];
        } else {
            wat = "scroll";
            QScrollBar* bar = view()->verticalScrollBar();
            bar->setValue(static_cast<int>(rng() % static_cast<unsigned>(bar->maximum() + 1)));
        }
        controleer("step " + std::to_string(stap) + ": " + wat);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace qz

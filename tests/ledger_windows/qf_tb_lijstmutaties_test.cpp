// The transaction list window on the offscreen platform: load and unload, the year
// box, the one-time warnings, search, the command state, the selection totals,
// delete, clearing and dropping categories, the tool-bar toggles, the refresh after
// an import and the main window's commands on the list.

#include "ledger/qf_tb_lijstmutaties.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTreeView>

#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app_windows/qt_app.h"
#include "ledger/catagorien.h"
#include "ledger/qf_kolombreedte.h"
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

// A form that the import test registers as the import window; unloading it writes "import closed"
// into the fixture's log, so the test can see that the import window closes before the
// file-settings command runs.
class NepImport : public platform::Form {
  public:
    // Keeps a reference to the fixture's log. The fixture's destructor resets core, and core owns
    // every loaded form, so the log outlives this form.
    explicit NepImport(std::vector<std::string>& log) : log_(log) {}

  protected:
    void on_unload() override { log_.push_back("import closed"); }

  private:
    std::vector<std::string>& log_;
};

// Builds one main window over a small ledger. Three transactions fall in December 2006 and two in
// January 2007, so the list opens on 2007 with two rows. STD-S is split into two parts. Each test
// changes this shared data before or after opening the list.
class Lijstvenster : public ::testing::Test {
  protected:
    Lijstvenster() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        // With 5 transactions and 2 parts the total is 7. The warning test adds 993 records, which
        // brings it to exactly this 1000 and gives no size warning. One more part makes 1001 and
        // brings the box whose text carries "1000".
        data.Aanbevolen_maximum = 1000;
        for (int k = 0; k < kAantalInstellingen; ++k) data.Instelling[k] = Standaard_instelling(k);
        // Keeps the opening warning off by default, so the message-box counts in most tests start
        // at zero. The warning test sets this to "1".
        data.Instelling[Instelling_meldjaar] = "0";
        // Entry 1 is the value the file-settings command below overwrites with "500.00". The
        // import test expects the rebuilt list's balance column to show that value.
        for (const char* v : {"NL01", "1000,00", "", "", "EUR", ""}) data.lst_filesettings.append(v);
        data.Huidige_munteenheid = "EUR";
        diensten.locale.separator = '.';
        data.lst_catagorien.append(cat("Food", "CAT-1A"));
        data.lst_catagorien.append(cat("Car", "CAT-2B"));
        // The fields used here are id, "1" for income or "0" for expense, amount, day, month,
        // year, counter-party, description and category. The id prefix (BNK-, STD-, SPL-, RST-) is
        // what the command-state test tells the rows apart by.
        for (const auto& r : {
                 mut("BNK-A", "1", "100.00", "10", "1", "2007", "Employer", "salary"),
                 mut("STD-X", "0", "20.00", "5", "1", "2007", "Kiosk"),
                 mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage", "", "CAT-2B"),
                 mut("STD-S", "0", "10.00", "19", "12", "2006", "Shop"),
                 mut("BNK-C", "1", "50.00", "18", "12", "2006", "Refund"),
             })
            data.lst_mutaties.append(r);
        // The two parts add up to 6.00 + 4.00 = 10.00, the amount of STD-S, so no RST- row is
        // listed. Once SPL-1 is deleted, the missing 6.00 shows up as an RST- row.
        data.lst_split.append(deel("SPL-1", "STD-S", "0", "6.00", "bread"));
        data.lst_split.append(deel("SPL-2", "STD-S", "0", "4.00", "milk"));

        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        core->Set_taal();
        // Hooks the list window's and the column-width dialog's handlers onto the main window; the
        // menu and tool-bar clicks in the tests reach those windows this way.
        connect_lijstmutaties(*core);
        connect_kolombreedte(*core);
        // The layout test expects the list at this rectangle's left and top, and at least 8500
        // twips wide.
        core->places.Rechthoek_lijstmutaties = {13000, 6000, 0, 0};
        // Replaces the file-settings command. It logs its call and changes the value the balance
        // is built from, so the import test can check the order of events and the corrected
        // balance.
        core->connect_command(Command::mnu_instellingen_bestand, [this] {
            log.push_back("file settings");
            data.lst_filesettings.set(1, "500.00");
        });
    }
    // Drops the modal driver first, because its lambdas capture this fixture. Then it destroys the
    // main window and flushes deferred deletes, so that windows queued for deletion go while the
    // application object still exists.
    ~Lijstvenster() override {
        platform::set_modal_driver(nullptr);
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opening goes through the main menu item, which toggles the window. This only opens the
    // window when it is closed. Throwing stops the test rather than handing back a null reference.
    QF_tb_LijstMutaties& open() {
        core->mnu_Lijstmutaties_Click();
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
        if (!w) throw std::runtime_error("list window did not open");
        return *w;
    }
    // Returns the first-column text of each row; rows are numbered from 1. It returns empty when
    // the window is not loaded.
    std::vector<std::string> ids() {
        std::vector<std::string> r;
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
        for (int i = 1; w && i <= w->LV_browse_mutaties.count(); ++i)
            r.push_back(w->LV_browse_mutaties.item_text(i));
        return r;
    }
    // A click on row i (alone, or added to the selection).
    void klik(QF_tb_LijstMutaties& w, int i, bool erbij = false) {
        if (erbij) {
            w.LV_browse_mutaties.set_item_selected(i, true);
            w.LV_browse_mutaties.view()->selectionModel()->setCurrentIndex(
                w.LV_browse_mutaties.view()->model()->index(i - 1, 0), QItemSelectionModel::NoUpdate);
        } else {
            w.LV_browse_mutaties.set_selected_index(i);
        }
        w.LV_browse_mutaties_Click();
    }
    // Returns the text of every message box shown since the fixture started, or since a test
    // cleared the list, in the order they were shown.
    std::vector<std::string> teksten() {
        std::vector<std::string> r;
        for (const auto& b : diensten.messages.boxes) r.push_back(b.text);
        return r;
    }
    // If no entry matches, the box keeps its current index, but the click handler still runs.
    void kies_jaar(QF_tb_LijstMutaties& w, const std::string& jaar) {
        for (int i = 0; i < w.Combo_sortjaar.list_count(); ++i)
            if (w.Combo_sortjaar.list(i) == jaar) w.Combo_sortjaar.set_list_index(i);
        w.Combo_sortjaar_Click();
    }

    // Members are built in this order and destroyed in reverse. The application object therefore
    // exists before core and outlives it.
    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::vector<std::string> log;
    std::unique_ptr<QF_Core> core;
};

TEST_F(Lijstvenster, OpeningShowsTheNewestYearAndClosingPutsTheMainWindowBack) {
    QF_tb_LijstMutaties& w = open();
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstMutaties), 1);
    EXPECT_TRUE(core->menu_toolbar().pressed(6));
    EXPECT_TRUE(core->menu("mnu_mutaties").enabled());
    EXPECT_EQ(w.caption(), "12.10 2007");
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-A", "STD-X"}));
    EXPECT_EQ(w.Combo_sortjaar.list_count(), 2);
    EXPECT_EQ(w.Combo_sortjaar.list(1), "2006");
    EXPECT_EQ(w.StatusBar->panel_text(1), "2 12.30");
    EXPECT_EQ(w.LV_browse_mutaties.column_header(3), "Van\\Aan");
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(1, 7), "EUR 1000.00");
    EXPECT_FALSE(w.ProgressBar.visible());
    EXPECT_TRUE(w.LV_browse_mutaties.selected_indexes().empty());

    // The width is read back from the window on unload. The tolerance of 15 covers rounding to
    // whole pixels.
    w.set_width(14000);
    ASSERT_TRUE(core->windows().unload(Venster::QF_tb_LijstMutaties));
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstMutaties), 0);
    EXPECT_FALSE(core->menu_toolbar().pressed(6));
    EXPECT_FALSE(core->menu("mnu_mutaties").enabled());
    EXPECT_NEAR(core->places.Rechthoek_lijstmutaties.Width, 14000, 15);
}

TEST_F(Lijstvenster, AWindowLayoutOpensTheListInItsPlace) {
    // The window layout command loads the list on its own, without the menu toggle.
    core->Quickscreen_4();
    QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
    ASSERT_NE(w, nullptr);
    const Vensterrechthoek& r = core->places.Rechthoek_lijstmutaties;
    EXPECT_NEAR(w->width(), std::max(r.Width, 8500), 15);
    EXPECT_NEAR(w->left(), r.Left, 15);
    EXPECT_NEAR(w->top(), r.Top, 15);
    core->menu_toolbar().click(6);  // the main tool bar's button closes it again
    EXPECT_EQ(Lijstmutaties::venster(*core), nullptr);
}

TEST_F(Lijstvenster, TheYearBoxRemembersThePickedYear) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    EXPECT_EQ(data.Selected_jaar, "2006");
    // The split transaction is followed by its parts, so the 2006 view lists five rows.
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "STD-S", "SPL-1", "SPL-2", "BNK-C"}));
    // The balance already counts the income of 2007.
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(1, 7), "EUR 900.00");
    w.Toolbar.click(7);
    EXPECT_EQ(w.Combo_sortjaar.text(), "2006");
    EXPECT_EQ(ids().size(), 5u);

    // A year without transactions stays in the box and lists nothing.
    data.Selected_jaar = "1999";
    // The year is set in the data rather than through the box; the refresh has to put it into the
    // box.
    w.Refresh_mutaties();
    EXPECT_EQ(w.Combo_sortjaar.text(), "1999");
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(w.LV_browse_mutaties.column_count(), 10);  // the columns stand, without rows
}

TEST_F(Lijstvenster, EachWarningShowsOncePerOpening) {
    // Turns on the warning that is shown when the window opens. It is the only box at the first
    // open.
    data.Instelling[Instelling_meldjaar] = "1";
    for (int i = 0; i < 993; ++i)
        data.lst_mutaties.append(mut("STD-F" + std::to_string(i), "0", "1.00", "1", "1", "2005"));
    // 1000 records and parts: no warning for the size yet.
    QF_tb_LijstMutaties& w = open();
    ASSERT_EQ(teksten().size(), 1u);
    EXPECT_EQ(teksten()[0], "12.24\r\n12.25\r\n\r\n12.26");
    // This part makes 1001 records and parts, one over the recommended maximum, so the next
    // refresh adds the size warning.
    data.lst_split.append(deel("SPL-3", "STD-X", "0", "1.00", ""));
    w.Refresh_mutaties();
    ASSERT_EQ(diensten.messages.boxes.size(), 2u);
    EXPECT_EQ(diensten.messages.boxes[1].title, "12.44");
    EXPECT_EQ(diensten.messages.boxes[1].text,
              "12.35 1000 12.36\r\n12.37 1000 12.38\r\n\r\n12.39 1000 12.40\r\n12.41\r\n12.42\r\n\r\n12.43");
    // A second refresh in the same opening adds no box. Closing and reopening shows both warnings
    // again, for four in all.
    w.Refresh_mutaties();
    EXPECT_EQ(diensten.messages.boxes.size(), 2u);
    core->windows().unload(Venster::QF_tb_LijstMutaties);
    open();
    EXPECT_EQ(diensten.messages.boxes.size(), 4u);
}

TEST_F(Lijstvenster, ASearchOnTheClosedWindowOpensItOnTheResultAndLeavesNoTrace) {
    // The upper-case text still finds "Garage". The window is closed beforehand, so the search
    // loads it.
    Lijstmutaties::ZoekMutatie(*core, "GARAGE");
    QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B"}));
    EXPECT_TRUE(w->staat.Zoek_layout_actief);
    EXPECT_TRUE(w->Pic_infobox.visible());
    EXPECT_TRUE(w->staat.Zoektekst.empty());
    // The search layout moves the list down from 360 to 960 twips to make room for the info box.
    EXPECT_EQ(w->LV_browse_mutaties.top(), 960);

    // The window's own box: Enter searches and empties the box; the back link returns.
    w->txt_zoek.set_text("bread");
    int enter = 13;
    w->txt_zoek_KeyPress(enter);
    // "bread" matches only SPL-1's description, yet the result shows the whole split transaction,
    // both parts included.
    EXPECT_EQ(ids(), (std::vector<std::string>{"STD-S", "SPL-1", "SPL-2"}));
    EXPECT_EQ(w->txt_zoek.text(), "");
    w->lblBack_Click();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-A", "STD-X"}));
    EXPECT_FALSE(w->staat.Zoek_layout_actief);
    EXPECT_EQ(w->LV_browse_mutaties.top(), 360);
}

TEST_F(Lijstvenster, ANewLanguageChangesTheTextsAndKeepsTheSearchResult) {
    Lijstmutaties::ZoekMutatie(*core, "garage");
    QF_tb_LijstMutaties& w = *Lijstmutaties::venster(*core);
    const std::string caption = w.caption();
    taal.Slot(12, 2) = "Weg";
    taal.Slot(12, 45) = "Terug";
    taal.Slot(12, 10) = "Jaar";
    // Calls the language update through the base interface, as the main window would for every
    // open window.
    TranslatableWindow& t = w;
    t.Set_taal();
    EXPECT_EQ(w.Toolbar.button_tooltip(6), "Weg");
    EXPECT_EQ(w.lblBack.caption(), "Terug");
    EXPECT_EQ(w.PicBack.tooltip(), "Terug");
    // Only the text before the first space changes; the year after it stays.
    EXPECT_EQ(w.caption(), "Jaar" + caption.substr(caption.find(' ')));
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B"}));
    EXPECT_TRUE(w.staat.Zoek_layout_actief);
    EXPECT_EQ(w.LV_browse_mutaties.column_header(5), "Catagorie");  // fixed words
}

TEST_F(Lijstvenster, ProgressShowsOnTheOpenListAndNeverOpensIt) {
    // Before the list opens, status, busy and visibility calls have no window to show on, and they
    // do not load it.
    platform::ProgressSink& sink = Lijstmutaties::voortgang(*core);
    sink.set_status("busy");
    sink.set_busy(true);
    sink.set_busy(false);
    EXPECT_EQ(Lijstmutaties::venster(*core), nullptr);
    QF_tb_LijstMutaties& w = open();
    sink.set_range(0, 10);
    sink.set_visible(true);
    sink.set_value(4);
    sink.set_status("Sorting");
    EXPECT_EQ(w.ProgressBar.value(), 4);
    EXPECT_TRUE(w.ProgressBar.visible());
    EXPECT_EQ(w.StatusBar->panel_text(1), "Sorting");
}

TEST_F(Lijstvenster, TheCommandStateFollowsTheSelectedKind) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    const char* menus[] = {
        "mnu_mutatie_inkomsten",   "mnu_mutatie_uitgave",  "mnu_mutatie_bewerken", "mnu_verwijder",
        "mnu_mutatie_verwijderen", "mnu_mutatie_catreset", "mnu_mutatie_split",    "mnu_zoekop",
        "mnu_zoekbenoem"};
    // These are tool-bar button numbers. Buttons 9 and 10 are checked apart below, because they
    // stay enabled in every case.
    const int knoppen[] = {2, 3, 5, 6, 7, 15, 16, 18};
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        std::string menu;  // one character per menu item, in the order above
        std::string knop;  // one per button
    };
    // The cases run in order on one window, and each starts from the state the previous one left.
    // In "SPL-", for example, "111111011" has a 0 only in the seventh place, mnu_mutatie_split: a
    // part cannot be split again.
    const std::vector<Geval> gevallen = {
        {"no rows",
         [&] {
             w.LV_browse_mutaties.clear();
             // The list is cleared by hand and then pressed with the mouse, so the handler sees a
             // list with no rows.
             w.LV_browse_mutaties_MouseDown(1, 0, 0, 0);
         },
         "110000000", "11001000"},
        {"no selection",
         [&] {
             data.Selected_MuID.clear();
             w.Refresh_mutaties();
         },
         "110000001", "11001111"},
        {"BNK-", [&] { klik(w, 1); }, "111111111", "11111111"},
        {"SPL-", [&] { klik(w, w.LV_browse_mutaties.find_item("SPL-1")); }, "111111011", "11111111"},
        {"RST-",
         [&] {
             // The refresh after the click checks that the command state survives a rebuild with
             // the RST- row still selected.
             klik(w, w.LV_browse_mutaties.find_item("RST-"));
             w.Refresh_mutaties();
         },
         "000000001", "11111111"},
    };
    // Added after the cases are declared but before they run, so the "BNK-" case already sees
    // BNK-B as a transaction with a part.
    data.lst_split.append(deel("SPL-9", "BNK-B", "0", "1.00", ""));  // gives BNK-B a remainder row
    w.Refresh_mutaties();
    for (const Geval& g : gevallen) {
        g.doe();
        std::string menu, knop;
        for (const char* m : menus) menu += core->menu(m).enabled() ? '1' : '0';
        for (int k : knoppen) knop += w.Toolbar.button_enabled(k) ? '1' : '0';
        EXPECT_EQ(menu, g.menu) << g.naam;
        EXPECT_EQ(knop, g.knop) << g.naam;
        EXPECT_TRUE(w.Toolbar.button_enabled(9) && w.Toolbar.button_enabled(10)) << g.naam;
    }
    // The split item's caption: a transaction with parts can take another one.
    klik(w, 1);
    EXPECT_EQ(core->menu("mnu_mutatie_split").caption(), "12.11");
    klik(w, w.LV_browse_mutaties.find_item("BNK-C"));
    EXPECT_EQ(core->menu("mnu_mutatie_split").caption(), "12.12");
}

TEST_F(Lijstvenster, SelectedRowsAreTotalledAndNarrowTheCommands) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    klik(w, 1);                                              // BNK-B, expense 30
    klik(w, w.LV_browse_mutaties.find_item("BNK-C"), true);  // income 50
    // The selection is BNK-B (expense 30) and BNK-C (income 50). Panels 3, 4 and 5 show income 50,
    // expense 30 and 50 − 30 = 20.
    EXPECT_EQ(w.StatusBar->panel_text(1), "2 12.13");
    EXPECT_EQ(w.StatusBar->panel_text(3), "50.00 ");
    EXPECT_EQ(w.StatusBar->panel_text(4), "30.00 ");
    EXPECT_EQ(w.StatusBar->panel_text(5), "20.00 ");
    EXPECT_EQ(w.StatusBar->panel_label(5)->toolTip().toStdString(), "12.16 20.00");
    // With two rows selected, edit and search-on are turned off, while delete stays on.
    EXPECT_FALSE(core->menu("mnu_mutatie_bewerken").enabled());
    EXPECT_FALSE(core->menu("mnu_zoekop").enabled());
    EXPECT_FALSE(w.Toolbar.button_enabled(5));
    EXPECT_TRUE(core->menu("mnu_mutatie_verwijderen").enabled());

    // Ctrl+A: every row; the split transaction counts through its parts.
    int ctrl_a = 1;
    w.LV_browse_mutaties_KeyPress(ctrl_a);
    w.LV_browse_mutaties_KeyUp(65, 2);
    EXPECT_EQ(w.StatusBar->panel_text(1), "5 12.13");
    // All five 2006 rows are selected. The expense is BNK-B's 30 plus STD-S's 10, and STD-S's 10
    // is reached through its parts 6 + 4, which makes 40.
    EXPECT_EQ(w.StatusBar->panel_text(4), "40.00 ");
}

TEST_F(Lijstvenster, DeletingABankRowAsksFirstAndTheSelectedIdGoes) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    // A hand-entered transaction with its parts: no question.
    klik(w, w.LV_browse_mutaties.find_item("STD-S"));
    w.Toolbar.click(6);
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "BNK-C"}));
    EXPECT_TRUE(data.lst_split.empty());
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_EQ(data.Selected_MuID, "");  // the deleted id is not kept as the selection
    EXPECT_FALSE(core->menu("mnu_mutatie_bewerken").enabled());

    // A bank row: the question; No keeps everything.
    klik(w, 1);
    // One answer is queued: the first question gets No.
    diensten.messages.answers = {MsgAnswer::No};
    core->menu("mnu_mutatie_verwijderen").click();
    ASSERT_EQ(teksten().size(), 1u);
    EXPECT_EQ(teksten()[0], "12.18\r\n12.19\r\n\r\n12.20");
    EXPECT_EQ(ids().size(), 2u);
    EXPECT_EQ(w.StatusBar->panel_text(1), "");
    // Yes: gone; the Delete key does the same.
    w.LV_browse_mutaties_KeyUp(46, 0);
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-C"}));
    EXPECT_EQ(data.lst_mutaties.size(), 3u);
}

TEST_F(Lijstvenster, DeletingAPartOrARemainderRow) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    klik(w, w.LV_browse_mutaties.find_item("SPL-1"));
    // Deleting one part leaves STD-S with 4.00 of its 10.00 covered, so an RST- row appears after
    // SPL-2.
    w.Delete_Mutatie();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "STD-S", "SPL-2", "RST-", "BNK-C"}));
    // A remainder row alone is refused with one message, whichever way the delete comes,
    // and the file stays as it was.
    klik(w, w.LV_browse_mutaties.find_item("RST-"));
    // Reset so the check below shows that the refused deletes did not mark the file as changed.
    data.Bestand_gewijzigd = 0;
    // Four delete paths are tried: the main menu, the tool-bar button, the Delete key and the
    // direct call. Each must give the same single message.
    core->mnu_mutatie_verwijderen_Click();
    w.Toolbar_ButtonClick(6);
    w.LV_browse_mutaties_KeyUp(46, 0);
    w.Delete_Mutatie();
    EXPECT_EQ(teksten(), std::vector<std::string>(4, "1.97\r\n1.98"));
    EXPECT_EQ(ids().size(), 5u);
    EXPECT_EQ(data.Bestand_gewijzigd, 0) << "nothing deleted, nothing to save";
    EXPECT_TRUE(w.LV_browse_mutaties.item_selected(w.LV_browse_mutaties.find_item("RST-")));
    // With its transaction highlighted too, the menu's delete takes the transaction with
    // its part, as the key does; the remainder row goes with them.
    klik(w, w.LV_browse_mutaties.find_item("STD-S"), true);
    core->mnu_mutatie_verwijderen_Click();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "BNK-C"}));
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

TEST_F(Lijstvenster, ADroppedCategoryGoesToTheSelectedRows) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    // Selects BNK-B, the split transaction STD-S and its part SPL-2 together, for the drop below.
    klik(w, 1);
    klik(w, w.LV_browse_mutaties.find_item("STD-S"), true);
    klik(w, w.LV_browse_mutaties.find_item("SPL-2"), true);
    const auto voor = data.lst_mutaties.kopie();
    // None of these is an exact category id: one has the wrong case, one is unknown, one has bytes
    // after a valid id, and one is a category name. Each drop must leave every record as it was.
    for (const char* vreemd : {"cat-1a", "CAT-9999",
                               "CAT-1A\xBD"
                               "x",
                               "Food"}) {
        w.LV_browse_mutaties_OLEDragDrop(vreemd);
        EXPECT_EQ(data.lst_mutaties.kopie(), voor) << vreemd;
    }
    EXPECT_EQ(data.Bestand_gewijzigd, 0);

    w.LV_browse_mutaties_OLEDragDrop("CAT-1A");
    // The split transaction STD-S is passed over with one message. BNK-B and SPL-2 take Food, and
    // STD-S's own category cell stays empty.
    EXPECT_EQ(teksten(), (std::vector<std::string>{"12.22\r\n12.23"}));  // once, for the split transaction
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(1, 4), "Food");
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(w.LV_browse_mutaties.find_item("SPL-2"), 4), "Food");
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(w.LV_browse_mutaties.find_item("STD-S"), 4), "");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);

    // Clearing: the categories go, the split transaction stays as it was.
    core->menu("mnu_mutatie_catreset").click();
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(1, 4), "");
    // The part's category cell shows a single space after clearing, not an empty string.
    EXPECT_EQ(w.LV_browse_mutaties.sub_item(w.LV_browse_mutaties.find_item("SPL-2"), 4), " ");
    // BNK-B loses its category altogether, including the CAT-2B it started with.
    EXPECT_FALSE(Heeft_catagorie(data, "BNK-B"));
}

TEST_F(Lijstvenster, TheToggleButtonsFollowTheSettings) {
    QF_tb_LijstMutaties& w = open();
    const std::string saldo = data.Instelling[Instelling_saldo];
    const int breedte = w.LV_browse_mutaties.column_width(8);
    // Button 15 flips the balance setting. Column 8 is then 1000 twips wide when the setting is
    // "1" and 0 otherwise, and a second click brings back the old width.
    w.Toolbar.click(15);
    EXPECT_NE(data.Instelling[Instelling_saldo], saldo);
    EXPECT_EQ(w.Toolbar.pressed(15), data.Instelling[Instelling_saldo] == "1");
    EXPECT_EQ(w.LV_browse_mutaties.column_width(8), data.Instelling[Instelling_saldo] == "1" ? 1000 : 0);
    w.Toolbar.click(15);
    EXPECT_EQ(data.Instelling[Instelling_saldo], saldo);
    EXPECT_EQ(w.LV_browse_mutaties.column_width(8), breedte);

    // Buttons 9 and 10 act as a pair driven by this setting. Clicking the already-pressed one
    // changes nothing.
    data.Instelling[Instelling_kleurschema] = "0";
    w.Toolbar.click(9);  // the pressed one: stays pressed
    EXPECT_TRUE(w.Toolbar.pressed(9));
    EXPECT_FALSE(w.Toolbar.pressed(10));
    w.Toolbar.click(10);
    EXPECT_EQ(data.Instelling[Instelling_kleurschema], "1");
    EXPECT_FALSE(w.Toolbar.pressed(9));
    EXPECT_TRUE(w.Toolbar.pressed(10));
    EXPECT_EQ(w.Rijbanden()[0].kleur, 0xDFE3F7u);  // 100.00: blue level 4
    (void)w.LV_browse_mutaties.view()->grab();     // the rows paint with their bands

    kies_jaar(w, "2006");
    const std::string verberg = data.Instelling[Instelling_verberg_split];
    // Button 16 flips hiding of split parts. With it on, the 2006 view drops SPL-1 and SPL-2 and
    // keeps 5 − 2 = 3 rows.
    w.Toolbar.click(16);
    EXPECT_EQ(ids().size(), data.Instelling[Instelling_verberg_split] == "1" ? 3u : 5u);
    w.Toolbar.click(16);
    EXPECT_EQ(data.Instelling[Instelling_verberg_split], verberg);
}

TEST_F(Lijstvenster, AfterAnImportTheQuestionComesBeforeTheBuild) {
    core->windows().register_window(Venster::QF_Importeer,
                                    [this]() -> platform::Form* { return new NepImport(log); });
    // The same order is checked once with the list closed and once with it open. Closing the
    // import window, then the file-settings command, then the question, and then the build on the
    // new value.
    for (bool al_open : {false, true}) {
        SCOPED_TRACE(al_open ? "list open" : "list closed");
        log.clear();
        diensten.messages.boxes.clear();
        // Puts back the value the previous pass's file-settings command replaced with "500.00".
        data.lst_filesettings.set(1, "1000.00");
        if (!al_open && Lijstmutaties::venster(*core)) core->windows().unload(Venster::QF_tb_LijstMutaties);
        if (al_open) Lijstmutaties::open(*core);
        core->windows().load(Venster::QF_Importeer);
        diensten.messages.answers = {MsgAnswer::Yes};
        Lijstmutaties::Refresh_mutaties(*core, Na_import::Ja);
        EXPECT_EQ(log, (std::vector<std::string>{"import closed", "file settings"}));
        ASSERT_EQ(teksten().size(), 1u);
        EXPECT_EQ(teksten()[0], "12.31\r\n12.32\r\n\r\n12.33");
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->LV_browse_mutaties.sub_item(1, 7), "EUR 500.00");  // the corrected balance
        EXPECT_EQ(data.Vlag(Venster::QF_Importeer), 0);
    }
}

TEST_F(Lijstvenster, CallsOnTheClosedWindowOpenItFirst) {
    // Each call loads the window (with its own first build) and then does its work.
    data.lst_mutaties.set(1, mut("STD-X", "0", "20.00", "5", "1", "2007", "Newsagent"));
    Lijstmutaties::Mutatie_update(*core, "STD-X");
    QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LV_browse_mutaties.sub_item(2, 2), "Newsagent");
    core->windows().unload(Venster::QF_tb_LijstMutaties);

    // The chosen year is set before loading, so the list the call builds is the five-row December
    // 2006 one.
    data.Selected_jaar = "2006";
    Lijstmutaties::Maak_mutatie_lijst(*core);
    ASSERT_NE(Lijstmutaties::venster(*core), nullptr);
    EXPECT_EQ(ids().size(), 5u);
    core->windows().unload(Venster::QF_tb_LijstMutaties);

    Lijstmutaties::Refresh_mutaties(*core);
    ASSERT_NE(Lijstmutaties::venster(*core), nullptr);
    EXPECT_TRUE(diensten.messages.boxes.empty());  // no import: no question
}

TEST_F(Lijstvenster, TheMainWindowsSearchCommandsActOnlyOnAnExistingSelection) {
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    klik(w, 1);  // BNK-B, Garage, Car
    // BNK-B carries the category Car, and the category search finds only BNK-B among the sample
    // rows.
    core->menu("mnu_zoekop_categorie").click();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B"}));
    kies_jaar(w, "2006");
    klik(w, w.LV_browse_mutaties.find_item("STD-S"));
    // The month search on STD-S lists all of December 2006 and leaves the window in the search
    // layout.
    core->menu("mnu_zoekop_maand").click();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "STD-S", "SPL-1", "SPL-2", "BNK-C"}));
    EXPECT_TRUE(w.staat.Zoek_layout_actief);

    // A selected id whose record is gone: nothing happens.
    w.Refresh_mutaties();
    klik(w, 1);
    // Index 2 is BNK-B (after BNK-A and STD-X). Its row is still selected, but its record is gone,
    // so the counter-party search finds nothing to act on and the search layout stays off.
    data.lst_mutaties.remove(2);  // BNK-B
    core->menu("mnu_zoekop_vanaan").click();
    EXPECT_FALSE(w.staat.Zoek_layout_actief);
}

// The search texts match whole fields: the month of the selected row in the year shown
// (in either date order), its exact counter-party, its exact category; neighbours that
// share the first characters, the same month of another year and an amount made of the
// same digits are not found.
TEST_F(Lijstvenster, TheSearchTextsFindExactlyTheMonthTheCounterPartyAndTheCategory) {
    // Each added record sits next to a true match: a longer category name, the same counter-party
    // with extra words, another month, another year, and an amount whose digits hold 2006 and 12.
    data.lst_catagorien.append(cat("Car wash", "CAT-3C"));
    for (const auto& r : {
             mut("STD-Y", "0", "1.00", "20", "12", "2007", "Garage Smit"),  // December of another year
             mut("STD-N", "0", "2.00", "30", "11", "2006", "My Garage"),    // another month
             mut("STD-G", "0", "200612.00", "1", "1", "2006", "garage"),    // the month's digits as amount
             mut("STD-W", "0", "3.00", "2", "2", "2005", "Wash", "", "CAT-3C"),  // the longer category name
         })
        data.lst_mutaties.append(r);
    data.lst_split.append(deel("SPL-3", "STD-Y", "0", "1.00", "part", "CAT-2B"));
    const std::vector<std::string> december_2006 = {"BNK-B", "STD-S", "SPL-1", "SPL-2", "BNK-C"};
    // Each pass opens the list, searches, and closes it again with the toggling menu item, so the
    // next open() starts from a closed window.
    for (const char* volgorde : {"0", "1"}) {
        data.Instelling[Instelling_datum] = volgorde;
        QF_tb_LijstMutaties& w = open();
        kies_jaar(w, "2006");
        klik(w, w.LV_browse_mutaties.find_item("BNK-B"));
        EXPECT_EQ(w.LV_browse_mutaties.sub_item(1, 1), volgorde[0] == '0' ? "20-12-2006" : "12-20-2006");
        core->menu("mnu_zoekop_maand").click();
        EXPECT_EQ(ids(), december_2006) << "date order " << volgorde;
        core->mnu_Lijstmutaties_Click();
    }
    QF_tb_LijstMutaties& w = open();
    kies_jaar(w, "2006");
    klik(w, w.LV_browse_mutaties.find_item("BNK-B"));
    core->menu("mnu_zoekop_vanaan").click();  // "Garage", in any case, of any year
    // STD-G's lower-case "garage" matches. "Garage Smit" and "My Garage" do not, because the match
    // is on the whole field.
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "STD-G"}));
    kies_jaar(w, "2006");
    klik(w, w.LV_browse_mutaties.find_item("BNK-B"));
    core->menu("mnu_zoekop_categorie").click();  // "Car", also where only a split part carries it
    // STD-Y is found through its part SPL-3, which carries CAT-2B. STD-W with "Car wash" is not
    // found.
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-B", "STD-Y", "SPL-3"}));
}

TEST_F(Lijstvenster, AResizeKeepsTheMinimumSizeAndTheBandsSpanTheNewWidth) {
    QF_tb_LijstMutaties& w = open();
    // Both sizes are below the minimum, so the window is held at 8500 by 2000 twips.
    w.set_width(5000);
    w.set_height(1000);
    EXPECT_NEAR(w.width(), 8500, 15);  // whole pixels
    EXPECT_NEAR(w.height(), 2000, 15);
    int som = 0;
    // The six status-bar panels together span exactly the window's width.
    for (int p = 1; p <= 6; ++p) som += w.StatusBar->panel_width(p);
    EXPECT_EQ(som, w.width());
    w.set_width(12000);
    // The description column ends 360 twips before the list's right edge.
    int kolommen = 0;
    for (int c = 1; c <= 10; ++c) kolommen += w.LV_browse_mutaties.column_width(c);
    EXPECT_EQ(kolommen, w.LV_browse_mutaties.width() - 360);
    // There is one band per listed row, and the 2007 view has two rows.
    EXPECT_EQ(w.Rijbanden().size(), 2u);
    EXPECT_FALSE(w.ProgressBar.visible());
}

TEST_F(Lijstvenster, AWidthSettingThatIsNoNumberStillShowsTheList) {
    // The date column's width setting is not a number. The list still loads, with that column at
    // width 0.
    data.Instelling[Kolombreedte_datum] = "wide";
    QF_tb_LijstMutaties& w = open();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BNK-A", "STD-X"}));
    EXPECT_EQ(w.LV_browse_mutaties.column_width(2), 0);
    diensten.messages.boxes.clear();
    // Drawing the interface again reports the bad setting in one message box, whose text holds
    // "#F11-1".
    w.interface_draw();
    ASSERT_EQ(teksten().size(), 1u);
    EXPECT_NE(teksten()[0].find("#F11-1"), std::string::npos);
}

// ---------------------------------------------------------------- column widths

TEST_F(Lijstvenster, RealtimeWidthsAreStoredAndShownAtOnce) {
    QF_tb_LijstMutaties& w = open();
    const int oms = w.LV_browse_mutaties.column_width(4);
    // The driver runs while the modal dialog is open, so these checks see the list during the
    // dialog's lifetime.
    platform::set_modal_driver([&](platform::Form& f) {
        auto& d = dynamic_cast<QF_KolomBreedte&>(f);
        EXPECT_EQ(d.caption(), "23.0");
        // Logs the four sliders' starting values, which the check after the click compares with
        // 1000, 1500, 1500 and 1000.
        for (int i : {0, 1, 2, 3}) log.push_back(std::to_string(d.Slider(i).value()));
        EXPECT_EQ(d.chk_realtime.value(), 1);
        EXPECT_EQ(d.width(), 4455);
        // In realtime mode, a slider move is saved to the settings file at once, which is why a
        // fresh load already reads "500".
        d.Slider(0).set_value(500);
        // Stored and saved before the dialog closes.
        QF_Data gelezen;
        gelezen.Instellingen_pad = data.Instellingen_pad;
        ASSERT_TRUE(Load_instellingen(gelezen));
        EXPECT_EQ(gelezen.Instelling[Kolombreedte_datum], "500");
        EXPECT_EQ(w.LV_browse_mutaties.column_width(2), 500);
        // The date column goes from 1000 to 500. The description column takes the 500 twips it
        // gave up, so it grows by the same 500.
        EXPECT_EQ(w.LV_browse_mutaties.column_width(4), oms + 500);
        // The fourth slider sets columns 6 and 7 together.
        d.Slider(3).set_value(1200);
        EXPECT_EQ(w.LV_browse_mutaties.column_width(6), 1200);
        EXPECT_EQ(w.LV_browse_mutaties.column_width(7), 1200);
    });
    core->menu("mnu_kolombreedte").click();
    EXPECT_EQ(log, (std::vector<std::string>{"1000", "1500", "1500", "1000"}));
}

TEST_F(Lijstvenster, WithoutRealtimeOnlyApplyStoresAndItOpensTheList) {
    data.Instelling[Kolombreedte_realtime] = "0";
    platform::set_modal_driver([&](platform::Form& f) {
        auto& d = dynamic_cast<QF_KolomBreedte&>(f);
        // The dialog closes without Apply, so nothing is stored: the setting keeps "1500" and the
        // list stays closed.
        d.Slider(1).set_value(2000);  // then the close box
    });
    core->menu("mnu_kolombreedte").click();
    EXPECT_EQ(data.Instelling[Kolombreedte_vanaan], "1500");
    EXPECT_EQ(Lijstmutaties::venster(*core), nullptr);

    platform::set_modal_driver([&](platform::Form& f) {
        auto& d = dynamic_cast<QF_KolomBreedte&>(f);
        d.Slider(1).set_value(2000);
        // Apply stores the width, closes the dialog while the driver is still running, and opens
        // the list with the new width. The realtime setting stays "0".
        d.cmd_apply.click();
        EXPECT_FALSE(d.loaded());
    });
    core->menu("mnu_kolombreedte").click();
    EXPECT_EQ(data.Instelling[Kolombreedte_vanaan], "2000");
    EXPECT_EQ(data.Instelling[Kolombreedte_realtime], "0");
    QF_tb_LijstMutaties* w = Lijstmutaties::venster(*core);
    ASSERT_NE(w, nullptr);  // applying with the list closed opens it
    EXPECT_EQ(w->LV_browse_mutaties.column_width(3), 2000);
}

}  // namespace
}  // namespace qz

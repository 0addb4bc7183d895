// Every filtered text box of the program, driven by real key events: what it takes,
// what it refuses (a control character whichever way it comes), and the keys that keep
// their meaning (Tab, Shift+Tab, Ctrl+A, paste).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "app/mutaties.h"
#include "app/qf_password.h"
#include "language/eigen_teksten.h"
#include "ledger/qf_mutatie.h"
#include "program_windows.h"
#include "reports/qf_notities.h"

namespace qz {
namespace {

using test::ProgramWindows;

// Shows the window that holds the box, as the program does, with the box where the
// user can reach it, and runs use on the box while the window is shown.
using ShowBox = std::function<void(ProgramWindows&, const std::function<void(QLineEdit*)>& use)>;

struct FilteredBox {
    const char* name;
    ShowBox show;
    const char* emptied;        // what the box shows once the user has emptied it
    const char* typed;          // a text the box takes, typed key by key
    const char* refused_key;    // a key the box refuses after it ("" when it takes every key)
    const char* refused_paste;  // a text the box refuses as a whole ("" when it takes every text)
};

void PrintTo(const FilteredBox& b, std::ostream* os) {
    *os << b.name;
}

std::string text_of(QLineEdit* box) {
    return platform::from_qt(box->text());
}

// A modal window: the box is reached once the window is shown.
ShowBox modal(std::function<void(ProgramWindows&)> open, std::function<QLineEdit*(platform::Form&)> box) {
    return [open, box](ProgramWindows& w, const std::function<void(QLineEdit*)>& use) {
        w.with_modal([&] { open(w); }, [&](platform::Form& f) { use(box(f)); });
    };
}

const FilteredBox kBoxes[] = {
    {"transaction editor, amount",
     modal(
         [](ProgramWindows& w) {
             w.core->app().data.lst_filesettings.append("NL01");  // a new transaction needs an open file
             w.core->mnu_mutatie_inkomsten_Click();
         },
         [](platform::Form& f) { return dynamic_cast<QF_Mutatie&>(f).txt_mu_bedrag.line_edit(); }),
     "", "1500,25", "-", "-5"},
    {"file settings, current balance",
     modal(
         [](ProgramWindows& w) {
             dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
         },
         [](platform::Form& f) { return dynamic_cast<QF_FileSettings&>(f).txt_in_1.line_edit(); }),
     "", "-12,5", "a", "1-2"},
    {"file settings, iron balance",
     modal(
         [](ProgramWindows& w) {
             dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
         },
         [](platform::Form& f) { return dynamic_cast<QF_FileSettings&>(f).txt_in_2.line_edit(); }),
     "", "250.75", ",", ",5"},
    {"category editor, budget",
     modal(
         [](ProgramWindows& w) {
             w.core->mnu_catagorie_Click();
             w.core->mnu_catagorie_toevoegen_Click();
         },
         [](platform::Form& f) { return dynamic_cast<QF_Catagorie&>(f).txt_ca_budget.line_edit(); }),
     "", "250", ",", "2,5"},
    {"settings, colour bound 1",
     modal([](ProgramWindows& w) { w.core->mnu_instellingen_qy_Click(); },
           [](platform::Form& f) {
               auto& p = dynamic_cast<QF_Properties&>(f);
               p.TabStrip1.set_selected(2);
               return p.txt_in_mu(0).line_edit();
           }),
     "0", "10.5", "-", "1,5"},
    {"settings, colour bound 4",
     modal([](ProgramWindows& w) { w.core->mnu_instellingen_qy_Click(); },
           [](platform::Form& f) {
               auto& p = dynamic_cast<QF_Properties&>(f);
               p.TabStrip1.set_selected(2);
               return p.txt_in_mu(3).line_edit();
           }),
     "0", "400", "x", "4e2"},
    {"filter designer, field number",
     modal(
         [](ProgramWindows& w) { w.core->windows().load(Venster::QF_DuziRuroda)->show_modal(w.core.get()); },
         [](platform::Form& f) {
             auto& d = dynamic_cast<QF_DuziRuroda&>(f);
             d.lst_SampleData.add_item("a");
             d.txt_file.set_text("/sample.csv");
             d.cmd_next.click();
             d.cmd_next.click();
             return d.txt_vld(0).line_edit();
         }),
     "", "12", ".", "1a"},
    // The password boxes take every character a data file can hold, and no other.
    {"file settings, password",
     modal(
         [](ProgramWindows& w) {
             dynamic_cast<QF_FileSettings&>(*w.core->windows().load(Venster::QF_FileSettings)).NewFile();
         },
         [](platform::Form& f) { return dynamic_cast<QF_FileSettings&>(f).txt_pass.line_edit(); }),
     "", "Geheim 1", "\xC5\x82", "p\xC5\x82"},
    {"password prompt",
     modal([](ProgramWindows& w) { w.core->windows().load(Venster::QF_Password)->show_modal(w.core.get()); },
           [](platform::Form& f) { return dynamic_cast<QF_Password&>(f).txt_pass.line_edit(); }),
     "", "Geheim 1", "\xC5\x82", "p\xC5\x82"},
    {"transaction list, search",
     [](ProgramWindows& w, const std::function<void(QLineEdit*)>& use) {
         w.data.lst_mutaties.append(
             test::mut("STD-2", "0", "12.50", "1", "3", "2006", "Albert", "Groceries"));
         QF_tb_LijstMutaties* l = Lijstmutaties::open(*w.core);
         use(l->txt_zoek.line_edit());
         l->unload();
     },
     "", "bread", "", ""},
    {"notes, text",
     modal(
         [](ProgramWindows& w) {
             w.data.Notities_map = w.map.map() + "data/My Notes/";
             w.core->menu("mnu_notities").click();
         },
         [](platform::Form& f) { return dynamic_cast<QF_Notities&>(f).txt_tekst.line_edit(); }),
     "", "Pay the rent", "", ""},
};

// Types UTF-8 text key by key; a key beyond ASCII comes as its text, as from a keyboard
// layout that has it.
void type_keys(QLineEdit* box, const char* utf8) {
    for (QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class FilteredBoxes : public ::testing::TestWithParam<FilteredBox> {};

TEST_P(FilteredBoxes, TakeTheirCharactersAndLeaveEveryOtherKeyItsMeaning) {
    const FilteredBox& b = GetParam();
    ProgramWindows w(test::Language::English);
    bool used = false;
    b.show(w, [&](QLineEdit* box) {
        used = true;
        QWidget* window = box->window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        QClipboard* clipboard = QGuiApplication::clipboard();

        // Ctrl+A selects all, typing replaces the selection.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, b.typed);
        EXPECT_EQ(text_of(box), b.typed) << "typed over the selection";
        if (*b.refused_key) {
            type_keys(box, b.refused_key);
            EXPECT_EQ(text_of(box), b.typed) << "refused key";
        }
        // Ctrl+A, Backspace empties the box (a window may put its own "0" back).
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(text_of(box), b.emptied) << "Ctrl+A, Backspace";
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, b.typed);
        EXPECT_EQ(text_of(box), b.typed) << "typed into the emptied box";
        // A paste is judged whole, by key or from the box's menu.
        clipboard->setText(QString::fromLatin1(b.typed));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text_of(box), b.typed) << "pasted";
        if (*b.refused_paste) {
            clipboard->setText(QString::fromUtf8(b.refused_paste));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(text_of(box), b.typed) << "refused paste";
            box->selectAll();
            box->paste();  // what the box's menu does
            EXPECT_EQ(text_of(box), b.typed) << "refused paste from the menu";

            // A control character never gets in, pasted or sent by an input method:
            // "1\b500" would be saved as 1.
            clipboard->setText(QString::fromLatin1(b.typed).insert(1, QChar(8)));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(text_of(box), b.typed) << "pasted control character";
            box->selectAll();
            box->paste();
            EXPECT_EQ(text_of(box), b.typed) << "control character pasted from the menu";
            for (const char* commit : {"\b", "\t", "\x7f"}) {
                box->end(false);
                QInputMethodEvent im;
                im.setCommitString(QString::fromLatin1(commit));
                QApplication::sendEvent(box, &im);
                EXPECT_EQ(text_of(box), b.typed) << "control character from an input method";
            }
        }
        // Tab and Shift+Tab move the focus on.
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box) << "Tab";
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), box) << "Shift+Tab";
        EXPECT_EQ(text_of(box), b.typed);
        w.diensten.messages.boxes.clear();
    });
    EXPECT_TRUE(used);
}

INSTANTIATE_TEST_SUITE_P(EveryBox, FilteredBoxes, ::testing::ValuesIn(kBoxes));

// Types into whatever has the focus, as the keyboard does.
void type(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

// A new income by keyboard alone: the amount, Tab to the date, the day typed there.
TEST(AmountBox, TabLeavesTheAmountForTheDate) {
    ProgramWindows w(test::Language::English);
    w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
    w.with_modal([&] { w.core->mnu_mutatie_inkomsten_Click(); },
                 [&](platform::Form& f) {
                     auto& e = dynamic_cast<QF_Mutatie&>(f);
                     e.show();
                     e.activateWindow();
                     ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
                     e.txt_mu_bedrag.set_focus();
                     type("1500,00");
                     press(Qt::Key_Tab);
                     ASSERT_EQ(QApplication::focusWidget(), e.dtpick_mu_datum.line_edit());
                     // Tab selected the date's first part (the day), which the keys replace.
                     type("25");
                     EXPECT_EQ(e.txt_mu_bedrag.text(), "1500,00");
                     EXPECT_EQ(e.dtpick_mu_datum.day(), 25);
                     press(Qt::Key_Return);
                 });
    ASSERT_EQ(w.data.lst_mutaties.size(), 1u);
    const std::vector<std::string> f = split_fields(w.data.lst_mutaties[0]);
    EXPECT_EQ(f[Veld_bedrag], "1500.00");
    EXPECT_EQ(f[Veld_dag], "25");
    EXPECT_EQ(f[Veld_soort], "1");
}

// Tab leaves the date for the next box as it leaves every other box, from whichever part
// of the date it stands on, and Shift+Tab goes back to the amount: a user who keeps
// today's date tabs straight on to the counter-party.
TEST(DateBox, TabMovesOnToTheNextBox) {
    ProgramWindows w(test::Language::English);
    w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
    w.with_modal([&] { w.core->mnu_mutatie_inkomsten_Click(); },
                 [&](platform::Form& f) {
                     auto& e = dynamic_cast<QF_Mutatie&>(f);
                     e.show();
                     e.activateWindow();
                     ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
                     e.txt_mu_bedrag.set_focus();
                     type("12,50");
                     press(Qt::Key_Tab);
                     ASSERT_EQ(QApplication::focusWidget(), e.dtpick_mu_datum.line_edit());
                     press(Qt::Key_Tab);
                     EXPECT_EQ(QApplication::focusWidget(), e.txt_mu_vanaan.line_edit());
                     press(Qt::Key_Tab, Qt::ShiftModifier);
                     ASSERT_EQ(QApplication::focusWidget(), e.dtpick_mu_datum.line_edit());
                     press(Qt::Key_Tab, Qt::ShiftModifier);
                     EXPECT_EQ(QApplication::focusWidget(), e.txt_mu_bedrag.line_edit());
                     // Typed in full, the date keeps what was typed and Tab still moves on.
                     press(Qt::Key_Tab);
                     type("3-4-2025");
                     press(Qt::Key_Tab);
                     EXPECT_EQ(QApplication::focusWidget(), e.txt_mu_vanaan.line_edit());
                     EXPECT_EQ(e.dtpick_mu_datum.day(), 3);
                     EXPECT_EQ(e.dtpick_mu_datum.month(), 4);
                     EXPECT_EQ(e.dtpick_mu_datum.year(), 2025);
                     press(Qt::Key_Escape);
                 });
}

// Save stores only what the box shows: an amount with more than two decimals is refused
// with the message that says so (not the refusal of a reserved character).
TEST(AmountBox, SaveRefusesWhatItWouldHaveToRound) {
    struct Case {
        const char* amount;
        bool stored;
    } const cases[] = {
        {"0.0250050", false}, {"12,345", false}, {"12,34", true}, {"12.5", true}, {"7,", true}, {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        ProgramWindows w(test::Language::English);
        w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
        w.with_modal([&] { w.core->mnu_mutatie_inkomsten_Click(); },
                     [&](platform::Form& f) {
                         auto& e = dynamic_cast<QF_Mutatie&>(f);
                         QTest::keyClicks(e.txt_mu_bedrag.line_edit(), c.amount);
                         EXPECT_EQ(e.txt_mu_bedrag.text(), c.amount);
                         e.cmd_opslaan.click();
                     });
        EXPECT_EQ(w.data.lst_mutaties.size(), c.stored ? 1u : 0u);
        const auto refusals = std::count_if(
            w.diensten.messages.boxes.begin(), w.diensten.messages.boxes.end(),
            [&](const auto& m) { return m.text == Eigen_tekst(w.taal, eigen_tekst::kTweeDecimalen); });
        EXPECT_EQ(refusals, c.stored ? 0 : 1);
        for (const auto& m : w.diensten.messages.boxes) EXPECT_NE(m.text, w.taal.Tekst(19, 1));
        if (!c.stored) {
            EXPECT_EQ(w.data.Bestand_gewijzigd, 0);
        }
    }
}

}  // namespace
}  // namespace qz

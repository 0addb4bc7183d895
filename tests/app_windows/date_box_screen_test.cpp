// The date box as the desktop drives it, in a shown and active window: its calendar by keys
// and by a click on another control, and a middle-click paste of the selection. Built for the
// offscreen platform and once more for a real X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "app_windows/qt_app.h"
#include "platform/controls.h"
#include "platform/qt_tekst.h"
#include "support/venster_focus.h"

namespace qz::platform {
namespace {

// A window with the date box (16-12-2026), a text box beside it and a button and a check box
// further on, shown and active, with the focus in the date box.
class DateBoxOnScreen : public ::testing::Test {
  protected:
    DateBoxOnScreen() {
        venster.resize(500, 300);
        datum.move(150, 150, 1800, 315);
        naast.move(2400, 150, 1800, 315);  // beside the box, clear of its calendar
        knop.move(4500, 150, 1500, 375);
        knop.set_caption("Save");
        knop.on_click = [this] { ++kliks; };
        vinkje.move(4500, 750, 1500, 315);
        vinkje.set_caption("Paid");
        vinkje.on_click = [this] { ++vinkjes; };
        keuze.move(4500, 1350, 1500, 315);
        for (const char* k : {"", "Food", "Rent"}) keuze.add_item(k);
        keuze.on_click = [this] { ++keuzes; };
        EXPECT_TRUE(datum.set_date(2026, 12, 16));
        datum.on_change = [this] { ++wijzigingen; };
        EXPECT_TRUE(test::toon_met_focus(venster));
        datum.line_edit()->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(test::wacht_tot([this] { return QApplication::focusWidget() == datum.line_edit(); }));
    }

    // Keys and clicks as the desktop gives them: to the window, which hands them on (a key to
    // what has the focus, to the calendar while it is open; a click outside the calendar to
    // the calendar first). Each goes once the window has the focus, and the events it causes
    // are handled before the test goes on.
    void toets(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        met_focus();
        QTest::keyClick(venster.windowHandle(), key, mods);
        test::verwerk();
    }
    void typ(const std::string& tekst) {
        met_focus();
        for (const char c : tekst) QTest::keyClick(venster.windowHandle(), c);
        test::verwerk();
    }
    void klik(QWidget* w, Qt::MouseButton knop, QPoint plaats) {
        met_focus();
        QTest::mousePress(venster.windowHandle(), knop, Qt::NoModifier, w->mapTo(&venster, plaats));
        test::verwerk();
        QTest::mouseRelease(venster.windowHandle(), knop, Qt::NoModifier, w->mapTo(&venster, plaats));
        test::verwerk();
    }
    // Waits until the window has the focus (a calendar of its own open counts as that).
    void met_focus() {
        EXPECT_TRUE(test::wacht_tot([this] { return venster.isActiveWindow(); }))
            << "the window has no focus";
    }

    std::string tekst() const { return from_qt(datum.line_edit()->text()); }

    test::QtApp app;
    QWidget venster;
    DatePicker datum{&venster};
    TextBox naast{&venster};
    CommandButton knop{&venster};
    CheckBox vinkje{&venster};
    ComboBox keuze{&venster};
    int wijzigingen = 0;
    int kliks = 0;    // the button's clicks
    int vinkjes = 0;  // the check box's changes
    int keuzes = 0;   // the combo box's picks
};

// Alt+Down or F4 gives the calendar the focus: the arrows move the day, Page Up/Down the month,
// Return picks what it shows and Escape closes it unchanged; the focus is back in the box.
TEST_F(DateBoxOnScreen, TheCalendarIsUsedByKeys) {
    struct Toets {
        Qt::Key key;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    struct Case {
        const char* naam;
        std::vector<Toets> toetsen;
        const char* tekst;
        int wijzigingen;
    };
    const Case cases[] = {
        {"Alt+Down, Right, Return",
         {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Right}, {Qt::Key_Return}},
         "17-12-2026",
         1},
        {"F4, Left, Up, Return",
         {{Qt::Key_F4}, {Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Return}},
         "8-12-2026",
         1},
        {"Alt+Down, Page Down, Return",
         {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_PageDown}, {Qt::Key_Return}},
         "16-1-2027",
         1},
        {"F4, Page Up, Page Up, Enter",
         {{Qt::Key_F4}, {Qt::Key_PageUp}, {Qt::Key_PageUp}, {Qt::Key_Enter}},
         "16-10-2026",
         1},
        {"Alt+Down, Right, Down, Escape",
         {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Escape}},
         "16-12-2026",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        ASSERT_TRUE(datum.set_date(2026, 12, 16));
        datum.line_edit()->setFocus(Qt::OtherFocusReason);
        wijzigingen = 0;
        toets(c.toetsen.front().key, c.toetsen.front().mods);
        ASSERT_NE(datum.calendar(), nullptr);
        EXPECT_TRUE(datum.calendar()->isAncestorOf(QApplication::focusWidget()) ||
                    datum.calendar() == QApplication::focusWidget());
        for (std::size_t i = 1; i < c.toetsen.size(); ++i) toets(c.toetsen[i].key, c.toetsen[i].mods);
        EXPECT_EQ(datum.calendar(), nullptr);
        EXPECT_EQ(tekst(), c.tekst);
        EXPECT_TRUE(datum.has_date());
        EXPECT_EQ(wijzigingen, c.wijzigingen);
        EXPECT_EQ(QApplication::focusWidget(), datum.line_edit());
        // What is typed then goes into the box again.
        datum.line_edit()->selectAll();
        toets(Qt::Key_1);
        EXPECT_EQ(tekst(), "1");
    }
}

// A click on a control while the calendar is open closes the calendar and does what the
// same click does with no calendar: another box takes the focus and what is typed next goes
// there, not into the date; a button is clicked once and is up again; a check box is ticked
// once; a click on the box's own calendar button only closes the calendar it opened. On a real
// X server the click is also sent through the server itself, which queues the press and the
// release together, as a user's quick click comes.
TEST_F(DateBoxOnScreen, AClickOutsideTheCalendarDoesWhatItDoesWithoutIt) {
    enum class Doel { Tekstvak, Knop, Vinkje, Keuzelijst, EigenKnop };
    // Through the X server a quick click comes whole while the program is busy; a slow one
    // has its release come while the program runs on.
    enum class Weg { Qt, X_snel, X_traag };
    struct Ronde {
        const char* naam;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        Weg weg;
    };
    const Ronde rondes[] = {
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, Weg::Qt},
        {"F4", Qt::Key_F4, Qt::NoModifier, Weg::Qt},
        {"F4, a quick click through the X server", Qt::Key_F4, Qt::NoModifier, Weg::X_snel},
        {"Alt+Down, a slow click through the X server", Qt::Key_Down, Qt::AltModifier, Weg::X_traag},
    };
    auto* eigen_knop = datum.line_edit()->findChild<QToolButton*>();
    ASSERT_NE(eigen_knop, nullptr);
    struct Geval {
        const char* naam;
        Doel doel;
        QWidget* w;
        QPoint plaats;
    };
    const Geval gevallen[] = {
        {"text box", Doel::Tekstvak, naast.line_edit(), QPoint(5, 5)},
        {"button", Doel::Knop, knop.button(), knop.button()->rect().center()},
        {"check box", Doel::Vinkje, vinkje.check_box(), QPoint(6, vinkje.check_box()->height() / 2)},
        {"combo box", Doel::Keuzelijst, keuze.combo(), keuze.combo()->rect().center()},
        {"the box's own button", Doel::EigenKnop, eigen_knop, eigen_knop->rect().center()},
    };
    for (const Ronde& r : rondes) {
        if (r.weg != Weg::Qt && QGuiApplication::platformName() != "xcb") continue;
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(r.naam) + ", " + g.naam);
            naast.set_text("");
            vinkje.set_value(0);
            kliks = 0;
            vinkjes = 0;
            keuzes = 0;
            ASSERT_TRUE(datum.set_date(2026, 12, 16));
            datum.line_edit()->setFocus(Qt::OtherFocusReason);
            wijzigingen = 0;
            toets(r.key, r.mods);
            ASSERT_NE(datum.calendar(), nullptr);
            const QPoint p = g.w->mapToGlobal(g.plaats);
            ASSERT_FALSE(datum.calendar()->geometry().contains(p));
            const QStringList xdotool = {"mousemove", QString::number(p.x()), QString::number(p.y()),
                                         "mousedown", "1"};
            // A click through the X server comes once the calendar stands on the screen.
            if (r.weg != Weg::Qt) {
                ASSERT_TRUE(test::wacht_tot([this] {
                    const QWidget* k = datum.calendar();
                    return k && k->windowHandle() && k->windowHandle()->isExposed();
                }));
            }
            if (r.weg == Weg::X_snel) {
                ASSERT_EQ(QProcess::execute("xdotool", xdotool + QStringList{"mouseup", "1"}), 0)
                    << "xdotool (scripts/setup.sh installs it)";
            } else if (r.weg == Weg::X_traag) {
                // The button held for 0.15 s, as a slow hand holds it.
                QProcess x;
                x.start("xdotool", xdotool + QStringList{"sleep", "0.15", "mouseup", "1"});
                ASSERT_TRUE(x.waitForStarted(test::kWachtGrens));
                ASSERT_TRUE(test::wacht_tot([&x] { return x.state() == QProcess::NotRunning; }));
                ASSERT_EQ(x.exitCode(), 0);
            } else {
                klik(g.w, Qt::LeftButton, g.plaats);
            }
            // The click through the X server has come in once the calendar is gone and the
            // button is up again (or a minute has passed).
            if (r.weg != Weg::Qt)
                test::wacht_tot([this] {
                    return datum.calendar() == nullptr && QGuiApplication::mouseButtons() == Qt::NoButton;
                });
            EXPECT_EQ(datum.calendar(), nullptr);
            // A combo box's list opens on the press and stays open; Escape closes it.
            EXPECT_EQ(QApplication::activePopupWidget() != nullptr, g.doel == Doel::Keuzelijst);
            if (QApplication::activePopupWidget()) toets(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(keuzes, 0);
            EXPECT_EQ(keuze.list_index(), 0);
            EXPECT_EQ(kliks, g.doel == Doel::Knop ? 1 : 0);
            EXPECT_FALSE(knop.button()->isDown());
            EXPECT_EQ(vinkje.value(), g.doel == Doel::Vinkje ? 1 : 0);
            EXPECT_EQ(vinkjes, g.doel == Doel::Vinkje ? 1 : 0);
            switch (g.doel) {
                case Doel::Tekstvak:
                    EXPECT_EQ(QApplication::focusWidget(), naast.line_edit());
                    typ("23 No");
                    EXPECT_EQ(naast.text(), "23 No");
                    break;
                case Doel::Knop:
                    EXPECT_EQ(QApplication::focusWidget(), knop.button());
                    break;
                case Doel::Vinkje:
                    EXPECT_EQ(QApplication::focusWidget(), vinkje.check_box());
                    break;
                case Doel::Keuzelijst:
                    EXPECT_EQ(QApplication::focusWidget(), keuze.combo());
                    break;
                case Doel::EigenKnop:
                    EXPECT_EQ(QApplication::focusWidget(), datum.line_edit());
                    break;
            }
            EXPECT_EQ(tekst(), "16-12-2026");
            EXPECT_TRUE(datum.has_date());
            EXPECT_EQ(wijzigingen, 0);
        }
    }
}

// A middle click pastes the selection (on X, what is selected in any window) as Ctrl+V pastes
// the clipboard: a whole date replaces the text, a text that is no date changes nothing. The
// ordinary clipboard is not what a middle click pastes; where the desktop has no selection
// the middle click pastes nothing.
TEST_F(DateBoxOnScreen, AMiddleClickPastesTheSelectionAsADate) {
    QClipboard* klembord = QGuiApplication::clipboard();
    const bool selectie = klembord->supportsSelection();
    struct Case {
        const char* geselecteerd;
        const char* tekst;
    };
    const Case cases[] = {
        {"25-03-2026", "25-03-2026"},
        {" 7-3-2025\n", "7-3-2025"},  // the blanks that a copy brings along
        {"Groceries", "16-12-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geselecteerd);
        ASSERT_TRUE(datum.set_date(2026, 12, 16));
        klembord->setText(QStringLiteral("1-1-2020"));
        if (selectie) {
            klembord->setText(QString::fromUtf8(c.geselecteerd), QClipboard::Selection);
            // The selection is the test's once the X server says so.
            EXPECT_TRUE(test::wacht_tot(
                [&] { return klembord->text(QClipboard::Selection) == QString::fromUtf8(c.geselecteerd); }));
        }
        klik(datum.line_edit(), Qt::MiddleButton, datum.line_edit()->rect().center());
        EXPECT_EQ(tekst(), selectie ? c.tekst : "16-12-2026");
        EXPECT_TRUE(datum.has_date());
    }
}

}  // namespace
}  // namespace qz::platform

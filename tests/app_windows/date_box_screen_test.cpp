// The date box as the desktop drives it, in a shown and active window: its calendar by keys
// and by a click outside it, and a middle-click paste of the selection. Built for the
// offscreen platform and once more for a real X server.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "app_windows/qt_app.h"
#include "platform/controls.h"
#include "platform/qt_tekst.h"

namespace qz::platform {
namespace {

// A window with the date box (16-12-2026) and a text box beside it, shown and active, with the
// focus in the date box.
class DateBoxOnScreen : public ::testing::Test {
  protected:
    DateBoxOnScreen() {
        venster.resize(400, 300);
        datum.move(150, 150, 1800, 315);
        naast.move(2400, 150, 1800, 315);  // beside the box, clear of its calendar
        EXPECT_TRUE(datum.set_date(2026, 12, 16));
        datum.on_change = [this] { ++wijzigingen; };
        venster.show();
        venster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&venster));
        datum.line_edit()->setFocus(Qt::OtherFocusReason);
        QTest::qWait(20);
    }

    // Keys and clicks as the desktop gives them: to the window, which hands them on (a key to
    // what has the focus, to the calendar while it is open; a click outside the calendar to
    // the calendar first).
    void toets(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(venster.windowHandle(), key, mods);
        QTest::qWait(20);
    }
    void typ(const std::string& tekst) {
        for (const char c : tekst) QTest::keyClick(venster.windowHandle(), c);
        QTest::qWait(20);
    }
    void klik(QWidget* w, Qt::MouseButton knop, QPoint plaats) {
        QTest::mousePress(venster.windowHandle(), knop, Qt::NoModifier, w->mapTo(&venster, plaats));
        QTest::qWait(20);
        QTest::mouseRelease(venster.windowHandle(), knop, Qt::NoModifier, w->mapTo(&venster, plaats));
        QTest::qWait(20);
    }

    std::string tekst() const { return from_qt(datum.line_edit()->text()); }

    test::QtApp app;
    QWidget venster;
    DatePicker datum{&venster};
    TextBox naast{&venster};
    int wijzigingen = 0;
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

// A click into another box while the calendar is open closes the calendar and reaches that
// box: it has the focus, and what is typed next goes there, not into the date. On a real X
// server the click is also sent through the server itself, which queues the press and the
// release together, as a user's quick click comes.
TEST_F(DateBoxOnScreen, AClickOutsideTheCalendarReachesWhatWasClicked) {
    struct Ronde {
        const char* naam;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool door_x;
    };
    const Ronde rondes[] = {
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, false},
        {"F4", Qt::Key_F4, Qt::NoModifier, false},
        {"F4, a click through the X server", Qt::Key_F4, Qt::NoModifier, true},
    };
    for (const Ronde& r : rondes) {
        if (r.door_x && QGuiApplication::platformName() != "xcb") continue;
        SCOPED_TRACE(r.naam);
        naast.set_text("");
        ASSERT_TRUE(datum.set_date(2026, 12, 16));
        datum.line_edit()->setFocus(Qt::OtherFocusReason);
        toets(r.key, r.mods);
        ASSERT_NE(datum.calendar(), nullptr);
        if (r.door_x) {
            const QPoint p = naast.line_edit()->mapToGlobal(QPoint(5, 5));
            ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(p.x()),
                                                    QString::number(p.y()), "click", "1"}),
                      0)
                << "xdotool (scripts/setup.sh installs it)";
            QTest::qWait(200);
        } else {
            klik(naast.line_edit(), Qt::LeftButton, QPoint(5, 5));
        }
        EXPECT_EQ(datum.calendar(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), naast.line_edit());
        typ("23 No");
        EXPECT_EQ(naast.text(), "23 No");
        EXPECT_EQ(tekst(), "16-12-2026");
        EXPECT_TRUE(datum.has_date());
    }
    // The box's own calendar button closes the calendar it opened, and opens no new one.
    datum.line_edit()->setFocus(Qt::OtherFocusReason);
    toets(Qt::Key_F4);
    auto* knop = datum.line_edit()->findChild<QToolButton*>();
    ASSERT_NE(knop, nullptr);
    klik(knop, Qt::LeftButton, knop->rect().center());
    EXPECT_EQ(datum.calendar(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), datum.line_edit());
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
        if (selectie) klembord->setText(QString::fromUtf8(c.geselecteerd), QClipboard::Selection);
        QTest::qWait(20);
        klik(datum.line_edit(), Qt::MiddleButton, datum.line_edit()->rect().center());
        EXPECT_EQ(tekst(), selectie ? c.tekst : "16-12-2026");
        EXPECT_TRUE(datum.has_date());
    }
}

}  // namespace
}  // namespace qz::platform

// The text boxes and the editable combo box as the desktop drives them, in a shown and active
// window: a character that Windows-1252 lacks is refused typed, pasted, dropped and
// middle-click pasted, and said beside the box; so is a lone half of a surrogate pair. A letter
// written as a base and an accent comes in as the one letter Windows-1252 holds. Built for the
// offscreen platform and once more for a real X server (where the middle click pastes the
// selection).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app_windows/qt_app.h"
#include "platform/controls.h"
#include "platform/qt_tekst.h"
#include "support/tekst_slepen.h"
#include "support/venster_focus.h"

namespace qz::platform {
namespace {

const char* const kLukasz = "\xC5\x81ukasz";  // UTF-8 "Łukasz"; Windows-1252 has no Ł

class StoredBoxOnScreen : public ::testing::Test {
  protected:
    StoredBoxOnScreen() {
        venster.resize(500, 300);
        regel.move(150, 150, 3000, 315);
        vak.move(150, 600, 3000, 1200);
        combo.move(150, 2000, 3000, 315);
        EXPECT_TRUE(test::toon_met_focus(venster));
        set_unstorable_words([] { return std::string("Not in the file: \xE9\x80 only."); });
    }
    ~StoredBoxOnScreen() override { set_unstorable_words(nullptr); }

    QLabel* tip() { return venster.findChild<QLabel*>(QString::fromLatin1(kUnstorableTip)); }
    bool said() {
        QLabel* t = tip();
        const bool r = t && t->isVisible() &&
                       t->text() == QString::fromUtf8("Not in the file: \xC3\xA9\xE2\x82\xAC only.");
        if (t) t->hide();
        return r;
    }
    // A click once the window has the focus, its events handled before the test goes on.
    void klik(QWidget* w, Qt::MouseButton knop) {
        EXPECT_TRUE(test::wacht_tot([this] { return venster.isActiveWindow(); }))
            << "the window has no focus";
        const QPoint p = w->rect().center();
        QTest::mousePress(w, knop, Qt::NoModifier, p);
        test::verwerk();
        QTest::mouseRelease(w, knop, Qt::NoModifier, p);
        test::verwerk();
    }

    test::QtApp app;
    QWidget venster;
    TextBox regel{&venster};
    TextBox vak{&venster, true};
    ComboBox combo{&venster, true};
};

// Each way in, for a single-line box, a multi-line box and an editable combo box (and for a
// box with a key rule, whose rule never sees the character): the text stays, the box says
// why; "é" and "€", which the files hold, still come in.
TEST_F(StoredBoxOnScreen, RefusesWhatTheFilesCannotHoldHoweverItComesIn) {
    struct Doel {
        const char* naam;
        QWidget* keys;  // where the keys go
        QWidget* muis;  // where drops and clicks land
        std::function<QString()> tekst;
        std::function<void()> plak_menu;
    };
    QPlainTextEdit* m = vak.text_edit();
    QLineEdit* c = combo.combo()->lineEdit();
    TextBox gefilterd(&venster);
    gefilterd.move(3300, 150, 2000, 315);
    gefilterd.set_input_rule(every_character);
    const Doel doelen[] = {
        {"single-line", regel.line_edit(), regel.line_edit(), [&] { return regel.line_edit()->text(); },
         [&] { regel.line_edit()->paste(); }},
        {"multi-line", m, m->viewport(), [&] { return m->toPlainText(); }, [&] { m->paste(); }},
        {"combo", combo.combo(), c, [&] { return c->text(); }, [&] { c->paste(); }},
        {"with a key rule", gefilterd.line_edit(), gefilterd.line_edit(),
         [&] { return gefilterd.line_edit()->text(); }, [&] { gefilterd.line_edit()->paste(); }},
    };
    QClipboard* klembord = QGuiApplication::clipboard();
    for (const Doel& d : doelen) {
        SCOPED_TRACE(d.naam);
        d.keys->setFocus();
        QTest::keyClicks(d.keys, "Pay ");
        const QString voor = d.tekst();
        ASSERT_EQ(voor, "Pay ");

        QTest::sendKeyEvent(QTest::Click, d.keys, Qt::Key_unknown, QString::fromUtf8("\xC5\x81"),
                            Qt::NoModifier);
        EXPECT_EQ(d.tekst(), voor) << "typed";
        EXPECT_TRUE(said()) << "typed";
        klembord->setText(QString::fromUtf8(kLukasz));
        QTest::keyClick(d.keys, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.tekst(), voor) << "Ctrl+V";
        EXPECT_TRUE(said()) << "Ctrl+V";
        QTest::keyClick(d.keys, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(d.tekst(), voor) << "Shift+Insert";
        EXPECT_TRUE(said()) << "Shift+Insert";
        d.plak_menu();
        EXPECT_EQ(d.tekst(), voor) << "paste from the menu";
        EXPECT_TRUE(said()) << "paste from the menu";
        test::drop(d.muis, QString::fromUtf8(kLukasz));
        EXPECT_EQ(d.tekst(), voor) << "dropped";
        EXPECT_TRUE(said()) << "dropped";
        QInputMethodEvent im;
        im.setCommitString(QString::fromUtf8(kLukasz));
        QApplication::sendEvent(d.keys, &im);
        EXPECT_EQ(d.tekst(), voor) << "input method";
        EXPECT_TRUE(said()) << "input method";
        if (klembord->supportsSelection()) {
            klembord->setText(QString::fromUtf8(kLukasz), QClipboard::Selection);
            // The selection is the test's once the X server says so.
            EXPECT_TRUE(test::wacht_tot(
                [&] { return klembord->text(QClipboard::Selection) == QString::fromUtf8(kLukasz); }));
            klik(d.muis, Qt::MiddleButton);
            EXPECT_EQ(d.tekst(), voor) << "middle click";
            EXPECT_TRUE(said()) << "middle click";
        }

        // What the files hold still comes in, and says nothing.
        QTest::sendKeyEvent(QTest::Click, d.keys, Qt::Key_unknown, QString::fromUtf8("\xC3\xA9"),
                            Qt::NoModifier);
        klembord->setText(QString::fromUtf8("\xE2\x82\xAC"));
        QTest::keyClick(d.keys, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.tekst(), QString::fromUtf8("Pay \xC3\xA9\xE2\x82\xAC"));
        EXPECT_FALSE(said());
    }
    EXPECT_EQ(regel.text(), "Pay \xE9\x80");
    EXPECT_EQ(vak.text(), "Pay \xE9\x80");
    EXPECT_EQ(combo.text(), "Pay \xE9\x80");
}

// "Cafe" and a combining acute accent (U+0301), as other systems write "Caf\u00E9", come in as
// "Caf\u00E9" each way in: the box holds the one letter and the window hears of nothing
// else. A lone half of a surrogate pair is refused and said each way in; typed, it is no
// character at all. Single-line, multi-line, editable combo box and a box with a key rule.
TEST_F(StoredBoxOnScreen, TakesALetterAndItsAccentAsOneLetterAndRefusesALoneSurrogate) {
    struct Doel {
        const char* naam;
        QWidget* keys;
        QWidget* muis;
        std::function<QString()> tekst;
        std::function<void()> plak_menu;
        std::function<void()> leeg;
        std::function<std::string()> gehouden;  // the text as the window reads it
    };
    QPlainTextEdit* m = vak.text_edit();
    QLineEdit* c = combo.combo()->lineEdit();
    TextBox gefilterd(&venster);
    gefilterd.move(3300, 150, 2000, 315);
    gefilterd.set_input_rule(every_character);
    std::vector<std::string> gehoord;
    for (TextBox* b : {&regel, &vak, &gefilterd})
        b->on_change = [&gehoord, b] { gehoord.push_back(b->text()); };
    combo.on_change = [&] { gehoord.push_back(combo.text()); };
    const Doel doelen[] = {
        {"single-line", regel.line_edit(), regel.line_edit(), [&] { return regel.line_edit()->text(); },
         [&] { regel.line_edit()->paste(); }, [&] { regel.line_edit()->clear(); },
         [&] { return regel.text(); }},
        {"multi-line", m, m->viewport(), [&] { return m->toPlainText(); }, [&] { m->paste(); },
         [&] { m->clear(); }, [&] { return vak.text(); }},
        {"combo", combo.combo(), c, [&] { return c->text(); }, [&] { c->paste(); }, [&] { c->clear(); },
         [&] { return combo.text(); }},
        {"with a key rule", gefilterd.line_edit(), gefilterd.line_edit(),
         [&] { return gefilterd.line_edit()->text(); }, [&] { gefilterd.line_edit()->paste(); },
         [&] { gefilterd.line_edit()->clear(); }, [&] { return gefilterd.text(); }},
    };
    const QString ontleed = QStringLiteral("Cafe") + QChar(0x0301);
    const QString cafe = QStringLiteral("Caf") + QChar(0x00E9);
    const QString los = QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B");
    QClipboard* klembord = QGuiApplication::clipboard();
    for (const Doel& d : doelen) {
        SCOPED_TRACE(d.naam);
        d.keys->setFocus();
        const struct {
            const char* hoe;
            std::function<void(const QString&)> doe;
        } wegen[] = {
            {"typed",
             [&](const QString& t) {
                 for (QChar ch : t)
                     QTest::sendKeyEvent(QTest::Click, d.keys, Qt::Key_unknown, QString(ch), Qt::NoModifier);
             }},
            {"Ctrl+V",
             [&](const QString& t) {
                 klembord->setText(t);
                 QTest::keyClick(d.keys, Qt::Key_V, Qt::ControlModifier);
             }},
            {"paste from the menu",
             [&](const QString& t) {
                 klembord->setText(t);
                 d.plak_menu();
             }},
            {"dropped", [&](const QString& t) { test::drop(d.muis, t); }},
            {"input method",
             [&](const QString& t) {
                 QInputMethodEvent im;
                 im.setCommitString(t);
                 QApplication::sendEvent(d.keys, &im);
             }},
        };
        for (const auto& weg : wegen) {
            d.leeg();
            gehoord.clear();
            weg.doe(ontleed);
            EXPECT_EQ(d.tekst(), cafe) << weg.hoe;
            EXPECT_EQ(d.gehouden(), "Caf\xE9") << weg.hoe;
            EXPECT_FALSE(said()) << weg.hoe;
            ASSERT_FALSE(gehoord.empty()) << weg.hoe;
            for (const std::string& g : gehoord)
                EXPECT_EQ(g.find('?'), std::string::npos) << weg.hoe << ": " << g;
            EXPECT_EQ(gehoord.back(), "Caf\xE9") << weg.hoe;

            // The letter's accent typed after it, where the caret stands.
            if (std::string(weg.hoe) == "typed") {
                QTest::keyClicks(d.keys, " Zoe");
                QTest::sendKeyEvent(QTest::Click, d.keys, Qt::Key_unknown, QString(QChar(0x0308)),
                                    Qt::NoModifier);
                QTest::keyClicks(d.keys, "!");
                EXPECT_EQ(d.gehouden(), "Caf\xE9 Zo\xEB!");
                continue;
            }
            weg.doe(los);
            EXPECT_EQ(d.tekst(), cafe) << weg.hoe << ": a lone surrogate";
            EXPECT_TRUE(said()) << weg.hoe << ": a lone surrogate";
        }
        // An accent with nothing to sit on is no letter the files hold.
        d.leeg();
        QTest::sendKeyEvent(QTest::Click, d.keys, Qt::Key_unknown, QString(QChar(0x0301)), Qt::NoModifier);
        EXPECT_EQ(d.tekst(), QString());
        EXPECT_TRUE(said()) << "a lone accent";
    }
}

// The tip stands until the focus moves on, and lets the mouse through to what it covers.
TEST_F(StoredBoxOnScreen, TheTipGoesWhenTheFocusMovesOn) {
    regel.set_focus();
    QTest::sendKeyEvent(QTest::Click, regel.line_edit(), Qt::Key_unknown, QString::fromUtf8("\xC5\x81"),
                        Qt::NoModifier);
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(tip()->isVisible());
    // The tip stands under the box, over the top of the multi-line box; a click there goes
    // to the multi-line box, which takes the focus, and the tip goes.
    const QRect onder = tip()->geometry().intersected(vak.widget()->geometry());
    ASSERT_FALSE(onder.isEmpty());
    EXPECT_TRUE(test::wacht_tot([this] { return venster.isActiveWindow(); })) << "the window has no focus";
    QTest::mouseClick(venster.windowHandle(), Qt::LeftButton, Qt::NoModifier, onder.center());
    test::wacht_tot([this] { return vak.text_edit()->hasFocus(); });
    EXPECT_TRUE(vak.text_edit()->hasFocus());
    EXPECT_FALSE(tip()->isVisible());
}

// A box whose text is never stored may take any text; it says nothing.
TEST_F(StoredBoxOnScreen, ABoxThatTakesAnyTextTakesIt) {
    regel.set_takes_any_text(true);
    QTest::sendKeyEvent(QTest::Click, regel.line_edit(), Qt::Key_unknown, QString::fromUtf8("\xC5\x81"),
                        Qt::NoModifier);
    test::drop(regel.line_edit(), QString::fromUtf8("\xC5\xBA"));
    EXPECT_EQ(regel.line_edit()->text(), QString::fromUtf8("\xC5\x81\xC5\xBA"));
    EXPECT_FALSE(said());
}

}  // namespace
}  // namespace qz::platform

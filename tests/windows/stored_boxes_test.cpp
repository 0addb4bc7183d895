// Every box of every window whose text is stored takes only what the files can hold: a
// character Windows-1252 lacks ("Ł", a lone half of a surrogate pair) is refused typed, pasted
// or dropped, and said beside the box; a letter written as a base and an accent comes in as
// the one letter; what the user typed is what the record and the notes file hold.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/mutaties.h"
#include "base/recordbestand.h"
#include "language/eigen_teksten.h"
#include "ledger/qf_mutatie.h"
#include "platform/invoerfilter.h"
#include "program_windows.h"
#include "reports/qf_notities.h"
#include "support/tekst_slepen.h"

namespace qz {
namespace {

using test::ProgramWindow;
using test::ProgramWindows;

const QString kL = QString::fromUtf8("\xC5\x81");  // Ł, which Windows-1252 lacks
const QString kLos = QString(QChar(0xDC00));       // the second half of a surrogate pair, alone

// A box the user can type in: where keys go, where drops land, and its text.
struct Box {
    QWidget* keys;
    QWidget* drops;
    QLineEdit* line = nullptr;
    QPlainTextEdit* multi = nullptr;
    QString text() const { return line ? line->text() : multi->toPlainText(); }
    void paste_from_menu() const {
        if (line)
            line->paste();
        else
            multi->paste();
    }
};

// The boxes of a shown window that the user can type in. The date box is left out: it
// holds a date, whatever is typed in it.
std::vector<Box> typing_boxes(QWidget& window) {
    std::vector<Box> r;
    for (QLineEdit* l : window.findChildren<QLineEdit*>()) {
        if (!l->isVisible() || !l->isEnabled() || l->isReadOnly()) continue;
        if (!l->actions().isEmpty() || qobject_cast<QAbstractSpinBox*>(l->parentWidget())) continue;
        auto* combo = qobject_cast<QComboBox*>(l->parentWidget());
        r.push_back({combo ? static_cast<QWidget*>(combo) : l, l, l, nullptr});
    }
    for (QPlainTextEdit* m : window.findChildren<QPlainTextEdit*>())
        if (m->isVisible() && m->isEnabled() && !m->isReadOnly()) r.push_back({m, m->viewport(), nullptr, m});
    return r;
}

using test::drop;

// The tip that says a refusal, when it shows.
QLabel* shown_tip(QWidget& window) {
    auto* tip = window.findChild<QLabel*>(QString::fromLatin1(platform::kUnstorableTip));
    return tip && tip->isVisible() ? tip : nullptr;
}

class StoredBoxes : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(StoredBoxes, RefuseWhatTheFilesCannotHoldAndSaySo) {
    ProgramWindows w(test::Language::Dutch);
    const QString words = platform::to_qt(Eigen_tekst(w.taal, eigen_tekst::kTekenNietOpTeSlaan));
    GetParam().open(w, [&](QWidget& window, const std::string& state) {
        window.show();
        QCoreApplication::processEvents();
        for (const Box& b : typing_boxes(window)) {
            const std::string name = state + ", box " + b.keys->metaObject()->className() + " at " +
                                     std::to_string(b.keys->x()) + "," + std::to_string(b.keys->y());
            const QString before = b.text();
            const std::size_t messages = w.diensten.messages.boxes.size();
            const struct {
                const char* how;
                std::function<void()> act;
            } ways[] = {
                {"typed",
                 [&] { QTest::sendKeyEvent(QTest::Click, b.keys, Qt::Key_unknown, kL, Qt::NoModifier); }},
                {"pasted by key",
                 [&] {
                     QGuiApplication::clipboard()->setText(kL + "ukasz");
                     QTest::keyClick(b.keys, Qt::Key_V, Qt::ControlModifier);
                 }},
                {"pasted from the menu",
                 [&] {
                     QGuiApplication::clipboard()->setText("Taxi " + kL + QString::fromUtf8("\xC3\xB3"));
                     b.paste_from_menu();
                 }},
                {"dropped", [&] { drop(b.drops, kL + "ukasz"); }},
                {"a lone surrogate pasted by key",
                 [&] {
                     QGuiApplication::clipboard()->setText("1" + kLos + "2");
                     QTest::keyClick(b.keys, Qt::Key_V, Qt::ControlModifier);
                 }},
                {"a lone surrogate pasted from the menu",
                 [&] {
                     QGuiApplication::clipboard()->setText(kLos);
                     b.paste_from_menu();
                 }},
                {"a lone surrogate dropped", [&] { drop(b.drops, "1" + kLos); }},
            };
            for (const auto& way : ways) {
                // The tip stands in the box's top window (the main window, for a window in its work area).
                if (QLabel* tip = shown_tip(*b.keys->window())) tip->hide();
                way.act();
                EXPECT_EQ(b.text(), before) << name << ", " << way.how;
                QLabel* tip = shown_tip(*b.keys->window());
                ASSERT_NE(tip, nullptr) << name << ", " << way.how << ": not said";
                EXPECT_EQ(tip->text(), words) << name << ", " << way.how;
            }
            // Said in the tip alone: no message box.
            for (std::size_t k = messages; k < w.diensten.messages.boxes.size(); ++k)
                ADD_FAILURE() << name << ": " << w.diensten.messages.boxes[k].text;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StoredBoxes, ::testing::ValuesIn(test::program_windows()),
                         [](const auto& info) { return test::row_name(info.param); });

// Types UTF-8 text key by key, a character beyond ASCII as from a keyboard layout that has it.
void type_keys(QWidget* box, const char* utf8) {
    for (QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// "Łukasz" typed into the transaction editor: the boxes show what they took, and the
// record holds exactly that; nothing becomes "?".
TEST(StoredText, TheTransactionHoldsWhatTheBoxesShow) {
    ProgramWindows w(test::Language::English);
    w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
    w.with_modal([&] { w.core->mnu_mutatie_uitgave_Click(); },
                 [&](platform::Form& f) {
                     auto& e = dynamic_cast<QF_Mutatie&>(f);
                     type_keys(e.txt_mu_bedrag.line_edit(), "12,50");
                     type_keys(e.txt_mu_vanaan.line_edit(), "\xC5\x81ukasz");
                     type_keys(e.txt_mu_omschrijving.line_edit(),
                               "Taxi \xC5\x81\xC3\xB3"
                               "d\xC5\xBA");
                     QGuiApplication::clipboard()->setText(QString::fromUtf8("Caf\xC3\xA9 \xC5\x81"));
                     e.txt_mu_details.text_edit()->paste();
                     type_keys(e.txt_mu_details.text_edit(), "Caf\xC3\xA9");
                     EXPECT_EQ(e.txt_mu_vanaan.line_edit()->text(), "ukasz");
                     EXPECT_EQ(e.txt_mu_omschrijving.line_edit()->text(), QString::fromUtf8("Taxi \xC3\xB3"
                                                                                            "d"));
                     e.cmd_opslaan.click();
                 });
    ASSERT_EQ(w.data.lst_mutaties.size(), 1u);
    const std::vector<std::string> f = split_fields(w.data.lst_mutaties[0]);
    EXPECT_EQ(f[Veld_vanaan], "ukasz");
    EXPECT_EQ(f[Veld_omschrijving],
              "Taxi \xF3"
              "d");
    EXPECT_EQ(f[Veld_details], "Caf\xE9");
}

// "Café" as other systems write it, "Cafe" and a combining accent, typed, pasted and dropped
// into the transaction editor: the record holds "Café" in each field, as Windows-1252 writes
// it; a lone surrogate pasted after it changes nothing.
TEST(StoredText, ALetterWrittenAsABaseAndAnAccentIsStoredAsThatLetter) {
    ProgramWindows w(test::Language::English);
    w.data.lst_filesettings.append("NL01");
    const QString ontleed = QStringLiteral("Cafe") + QChar(0x0301);
    w.with_modal([&] { w.core->mnu_mutatie_uitgave_Click(); },
                 [&](platform::Form& f) {
                     auto& e = dynamic_cast<QF_Mutatie&>(f);
                     type_keys(e.txt_mu_bedrag.line_edit(), "12,50");
                     type_keys(e.txt_mu_vanaan.line_edit(),
                               "Cafe\xCC\x81");  // the accent as a key of its own
                     QGuiApplication::clipboard()->setText(ontleed);
                     QTest::keyClick(e.txt_mu_omschrijving.line_edit(), Qt::Key_V, Qt::ControlModifier);
                     QGuiApplication::clipboard()->setText("x" + kLos);
                     QTest::keyClick(e.txt_mu_omschrijving.line_edit(), Qt::Key_V, Qt::ControlModifier);
                     drop(e.txt_mu_details.text_edit()->viewport(), ontleed + " Zoe" + QChar(0x0308));
                     e.cmd_opslaan.click();
                 });
    ASSERT_EQ(w.data.lst_mutaties.size(), 1u);
    const std::vector<std::string> f = split_fields(w.data.lst_mutaties[0]);
    EXPECT_EQ(f[Veld_vanaan], "Caf\xE9");
    EXPECT_EQ(f[Veld_omschrijving], "Caf\xE9");
    EXPECT_EQ(f[Veld_details], "Caf\xE9 Zo\xEB");
}

// A note typed with "Ł" and saved: the notes file holds what the box showed.
TEST(StoredText, TheNotesFileHoldsWhatTheBoxShows) {
    ProgramWindows w(test::Language::English);
    w.data.Notities_map = w.map.map() + "data/My Notes/";
    w.with_modal([&] { w.core->menu("mnu_notities").click(); },
                 [&](platform::Form& f) {
                     auto& n = dynamic_cast<QF_Notities&>(f);
                     type_keys(n.txt_tekst.line_edit(), "Pay \xC5\x81ukasz");
                     drop(n.txt_tekst.line_edit(), QString::fromUtf8(" \xC5\x81\xC3\xB3"
                                                                     "d\xC5\xBA"));
                     EXPECT_EQ(n.txt_tekst.line_edit()->text(), "Pay ukasz");
                     n.cmd_opslaan.click();
                 });
    const auto r = Lees_recordbestand(w.data.Notities_map + "MyNotes.dat", Notitie_record_type(), nullptr);
    ASSERT_TRUE(r.has_value());
    const std::string held = veld_tekst(*r, 0);
    EXPECT_NE(held.find("Pay ukasz"), std::string::npos) << held;
    EXPECT_EQ(held.find('?'), std::string::npos) << held;
}

}  // namespace
}  // namespace qz

// The platform layer: controls in the windows' vocabulary, the window life cycle and
// the services.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "base/tekst.h"
#include "platform/controls.h"
#include "platform/date_typing.h"
#include "platform/form.h"
#include "platform/invoerfilter.h"
#include "platform/listview.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"
#include "platform/qt_vertaling.h"
#include "platform/test_berichten.h"
#include "platform/test_openen.h"
#include "qt_app.h"
#include "support/temp_map.h"
#include "support/wielstappen.h"

namespace qz::platform {
namespace {

class PlatformTest : public ::testing::Test {
  protected:
    test::QtApp app;
    QWidget parent;
};

TEST(Twips, ConvertAtFifteenPerPixel) {
    EXPECT_EQ(to_pixels(15240), 1016);
    EXPECT_EQ(to_pixels(7), 0);
    EXPECT_EQ(to_pixels(8), 1);
    EXPECT_EQ(to_pixels(-8), -1);
    EXPECT_EQ(to_twips(1016), 15240);
}

// Qt's own texts follow the desktop's language, as the system's dialogs do; a language
// without Qt's translation keeps them in English.
TEST_F(PlatformTest, QtsOwnButtonTextsFollowTheDesktopLanguage) {
    auto knop_ja = [] {
        QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text().remove('&').toStdString();
    };
    EXPECT_EQ(knop_ja(), "Yes");
    QTranslator* nl = platform::use_desktop_language_for_qt_texts(
        test::qt_app(), QLocale(QLocale::Dutch, QLocale::Netherlands));
    ASSERT_NE(nl, nullptr);
    EXPECT_EQ(knop_ja(), "Ja");
    QCoreApplication::removeTranslator(nl);
    delete nl;
    EXPECT_EQ(knop_ja(), "Yes");
    EXPECT_EQ(platform::use_desktop_language_for_qt_texts(test::qt_app(),
                                                          QLocale(QLocale::Swahili, QLocale::Kenya)),
              nullptr);
}

TEST_F(PlatformTest, TextsCrossAsWindows1252) {
    Label label(&parent);
    label.set_caption("Caf\xE9 \x80 5");  // é and the euro sign
    EXPECT_EQ(label.label()->text(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC 5"));
    EXPECT_EQ(label.caption(), "Caf\xE9 \x80 5");
    // No Windows-1252 character: kept as a name keeps it (a file name shown in a control reads
    // back as the same name), never a "?" for another file.
    label.label()->setText(QString::fromUtf8("\xE2\x98\x83"));
    EXPECT_EQ(label.caption(), name_from_os("\xE2\x98\x83"));
    label.set_caption(label.caption());
    EXPECT_EQ(label.label()->text(), QString::fromUtf8("\xE2\x98\x83"));
}

TEST_F(PlatformTest, ControlGeometryIsInTwips) {
    CommandButton b(&parent);
    b.move(150, 300, 1500, 375);
    EXPECT_EQ(b.widget()->geometry(), QRect(10, 20, 100, 25));
    EXPECT_EQ(b.left(), 150);
    EXPECT_EQ(b.width(), 1500);
    b.set_visible(false);
    EXPECT_FALSE(b.visible());
}

TEST_F(PlatformTest, MaximumLengthLimitsTypingOnly) {
    TextBox box(&parent);
    box.set_max_length(4);
    box.set_text("NL91ABNA0417164300");  // an account number set by the program stays whole
    EXPECT_EQ(box.text(), "NL91ABNA0417164300");
    box.set_text("abc");
    QTest::keyClicks(box.line_edit(), "defg");
    EXPECT_EQ(box.text(), "abcd");
}

// A date typed in full, separators and all, from its first part selected (where Tab puts
// the user): each part lands in its own place, also after a part that was complete (and so
// moved on by itself) before its separator was typed.
TEST_F(PlatformTest, ADateTypedInFullKeepsEveryPart) {
    struct Case {
        const char* format;
        const char* typed;
        int year, month, day;
    };
    const Case cases[] = {
        {"d-M-yyyy", "25-11-2025", 2025, 11, 25},  // the day moves on by itself at "25"
        {"d-M-yyyy", "05-03-2024", 2024, 3, 5},    // a leading zero, both parts moving on
        {"d-M-yyyy", "1-1-2024", 2024, 1, 1},      // parts that wait for the separator
        {"d-M-yyyy", "31-12-2024", 2024, 12, 31},
        {"d-M-yyyy", "25112025", 2025, 11, 25},    // no separators at all
        {"M-d-yyyy", "12-25-2024", 2024, 12, 25},  // the American order
        {"dd/MM/yyyy", "7/3/2025", 2025, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DatePicker picker(&parent);
        picker.set_display_format(c.format);
        ASSERT_TRUE(picker.set_date(2026, 6, 14));
        const int eerste = static_cast<int>(picker.line_edit()->text().indexOf(QRegularExpression("[-/.]")));
        picker.line_edit()->setSelection(0, eerste);
        QTest::keyClicks(picker.line_edit(), c.typed);
        EXPECT_TRUE(picker.has_date());
        EXPECT_EQ(picker.year(), c.year);
        EXPECT_EQ(picker.month(), c.month);
        EXPECT_EQ(picker.day(), c.day);
    }
}

// What the date box reads as a whole date, in either order of day and month: three groups
// with any of the separators, or digits alone where they read one way only; nothing for a
// date that does not exist or a text that is no whole date.
TEST(DateText, WholeDatesAreReadAndNothingElse) {
    struct Case {
        const char* text;
        bool month_first;
        int year, month, day;  // year 0: no date
    };
    const Case cases[] = {
        {"25-03-2026", false, 2026, 3, 25},
        {"03-25-2026", true, 2026, 3, 25},
        {"7.3.2025", false, 2025, 3, 7},
        {"3/7/2025", true, 2025, 3, 7},
        {" 14-02-2027\n", false, 2027, 2, 14},
        {"25-3/2026", false, 2026, 3, 25},
        {"28022025", false, 2025, 2, 28},
        {"02282025", true, 2025, 2, 28},
        {"732025", false, 2025, 3, 7},
        {"3132025", false, 2025, 3, 31},  // 7 digits, one reading
        {"1122025", false, 0, 0, 0},      // 1-12 or 11-2: the user must say which
        {"29-02-2024", false, 2024, 2, 29},
        {"29-02-2025", false, 0, 0, 0},
        {"31-04-2026", false, 0, 0, 0},
        {"25-03-2026", true, 0, 0, 0},
        {"25-03-26", false, 0, 0, 0},
        {"25-03", false, 0, 0, 0},
        {"2026-03-25", false, 0, 0, 0},
        {"1-1-0999", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"25 03 2026", false, 0, 0, 0},
        {"0-3-2026", false, 0, 0, 0},
        {"99999999999999999999", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateLayout layout;
        layout.month_first = c.month_first;
        const auto d = read_date(c.text, layout);
        ASSERT_EQ(d.has_value(), c.year != 0);
        if (d) EXPECT_EQ(*d, (TypedDate{c.year, c.month, c.day}));
    }
    // The layouts the box takes, and how it writes a date in them.
    for (const auto& [format, text] :
         std::vector<std::pair<std::string, std::string>>{{"d-M-yyyy", "5-3-2026"},
                                                          {"M-d-yyyy", "3-5-2026"},
                                                          {"dd/MM/yyyy", "05/03/2026"},
                                                          {"MM.dd.yyyy", "03.05.2026"}}) {
        const auto layout = DateLayout::from_format(format);
        ASSERT_TRUE(layout.has_value()) << format;
        EXPECT_EQ(layout->format(), format);
        EXPECT_EQ(write_date({2026, 3, 5}, *layout), text);
    }
    EXPECT_FALSE(DateLayout::from_format("yyyy-MM-dd").has_value());
}

TEST_F(PlatformTest, PasswordBoxShowsStars) {
    TextBox box(&parent);
    box.set_password(true);
    box.set_text("geheim");
    box.widget()->ensurePolished();
    EXPECT_EQ(box.line_edit()->displayText(), QString("******"));
    EXPECT_EQ(box.text(), "geheim");
}

TEST_F(PlatformTest, KeyPressFilterCanDropACharacter) {
    TextBox box(&parent);
    box.set_input_rule([](unsigned char key, std::string_view) { return key >= '0' && key <= '9'; });
    QTest::keyClicks(box.line_edit(), "1a2");
    EXPECT_EQ(box.text(), "12");
}

// A character Windows-1252 cannot hold has no byte for a rule to judge: a filtered box
// refuses it whatever its rule, typed or pasted, single-line or multi-line; é and € stay.
TEST_F(PlatformTest, AFilteredBoxRefusesWhatWindows1252CannotHold) {
    for (const bool multi_line : {false, true}) {
        SCOPED_TRACE(multi_line ? "multi-line" : "single-line");
        TextBox box(&parent, multi_line);
        box.set_input_rule(every_character);
        QWidget* w = box.widget();
        for (const char* typed : {"a", "\xC5\x82", "\xC3\xA9", "\xD0\x96", "\xE2\x82\xAC"})
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8(typed), Qt::NoModifier);
        EXPECT_EQ(box.text(), "a\xE9\x80");
        QGuiApplication::clipboard()->setText(QString::fromUtf8("x\xC5\x81"));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "a\xE9\x80");
        QGuiApplication::clipboard()->setText("xy");
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "a\xE9\x80xy");
    }
}

TEST_F(PlatformTest, ListViewItemsAndSubItemsCountFromOne) {
    ListView lv(&parent);
    lv.add_column("Id", 1500);
    lv.add_column("Date", 1500);
    lv.add_column("Name", 1500);
    EXPECT_EQ(lv.add_item("BNK-2"), 1);
    lv.set_sub_item(1, 1, "2-1-2006");
    lv.set_sub_item(1, 2, "bakker");
    EXPECT_EQ(lv.add_item("BNK-1"), 2);
    lv.set_sub_item(2, 2, "Albert");
    EXPECT_EQ(lv.sub_item(1, 2), "bakker");
    EXPECT_EQ(lv.find_item("BNK-1"), 2);
    EXPECT_EQ(lv.find_item("none"), 0);
    EXPECT_THROW(lv.sub_item(3, 1), std::out_of_range);
    EXPECT_EQ(lv.selected_index(), 0);

    // Sorting by column 3 (sub-item 2), without regard to case; new items join in order.
    lv.set_sorted(true);
    lv.sort_by(3, true);
    EXPECT_EQ(lv.item_text(1), "BNK-1");
    lv.sort_by(3, false);
    EXPECT_EQ(lv.item_text(1), "BNK-2");
    const int i = lv.add_item("STD-3");
    lv.set_sub_item(i, 2, "zeeman");
    lv.sort_by(3, false);
    EXPECT_EQ(lv.item_text(1), "STD-3");

    // Filling in one update: the items stay in place until it ends.
    lv.clear();
    lv.sort_by(1, true);
    lv.begin_update();
    for (const char* id : {"c", "a", "b"}) {
        const int index = lv.add_item(id);
        EXPECT_EQ(index, lv.count());
    }
    lv.end_update();
    EXPECT_EQ(lv.item_text(1), "a");
    EXPECT_EQ(lv.item_text(3), "c");
}

// The rows with a Text, and the first of them, through every change of the rows: as a
// scan of the list finds them. Texts repeat (as the remainder rows' "RST-" does) and are changed in place.
TEST_F(PlatformTest, ListViewFindsEveryRowWithATextAsAScanDoes) {
    ListView lv(&parent);
    lv.add_column("Id", 1500);
    lv.add_column("Name", 1500);
    const std::vector<std::string> texts = {"BNK-1", "BNK-12", "RST-", "SPL-1", "", "bnk-1"};
    auto scan = [&](const std::string& t) {
        std::vector<int> r;
        for (int i = 1; i <= lv.count(); ++i)
            if (lv.row(i).text == t) r.push_back(i);
        return r;
    };
    std::mt19937 rng(31);
    auto any_text = [&] { return texts[rng() % texts.size()]; };
    for (int step = 0; step < 600; ++step) {
        const unsigned op = rng() % 12;
        if (op < 4 || lv.count() == 0) {
            lv.set_sub_item(lv.add_item(any_text()), 1, "x");
        } else if (op < 6) {
            lv.set_item_text(1 + static_cast<int>(rng() % static_cast<unsigned>(lv.count())), any_text());
        } else if (op < 8) {
            lv.set_sub_item(1 + static_cast<int>(rng() % static_cast<unsigned>(lv.count())), 1, any_text());
        } else if (op < 10) {
            lv.remove_item(1 + static_cast<int>(rng() % static_cast<unsigned>(lv.count())));
        } else if (op == 10) {
            std::vector<ListView::Row> rows;
            for (int k = static_cast<int>(rng() % 40); k > 0; --k) rows.push_back({any_text(), {any_text()}});
            lv.set_rows(std::move(rows));
        } else {
            lv.set_sorted(rng() % 2 == 0);
            lv.sort_by(1 + static_cast<int>(rng() % 2), rng() % 2 == 0);
        }
        for (const std::string& t : texts) {
            const std::vector<int> rijen = scan(t);
            ASSERT_EQ(lv.find_items(t), rijen) << "step " << step << " " << t;
            ASSERT_EQ(lv.find_item(t), rijen.empty() ? 0 : rijen.front()) << "step " << step << " " << t;
        }
    }
}

TEST_F(PlatformTest, ListViewSelectsSeveralRowsAndReportsTheUsersActions) {
    parent.resize(600, 400);
    parent.show();
    ListView lv(&parent, true);
    lv.move(0, 0, 9000, 6000);
    lv.add_column("CRC32", 0);
    lv.add_column("Datum", 1500, ListView::Align::Right);
    std::vector<ListView::Row> rows;
    for (const char* id : {"BNK-1", "STD-2", "SPL-3"}) rows.push_back({id, {"1-1-2006"}});
    lv.set_rows(rows);
    EXPECT_TRUE(lv.view()->isColumnHidden(0));   // width 0: the id column is not shown
    EXPECT_EQ(lv.current_index(), 1);            // a filled list has its first row current ...
    EXPECT_TRUE(lv.selected_indexes().empty());  // ... without selecting it
    EXPECT_EQ(lv.selected_index(), 0);           // ... so that none is chosen

    std::vector<std::string> log;
    lv.on_click = [&] { log.push_back("click " + std::to_string(lv.selected_index())); };
    lv.on_key_up = [&](int key, int) { log.push_back("up " + std::to_string(key)); };
    lv.on_key_press = [&](int& key) {
        log.push_back("press " + std::to_string(key));
        if (key == 1) lv.select_all();
    };
    lv.on_mouse_down = [&](int button, int, int, int) { log.push_back("down " + std::to_string(button)); };
    lv.on_drop = [&](const std::string& text) { log.push_back("drop " + text); };

    const QRect r2 = lv.view()->visualRect(lv.view()->model()->index(1, 1));
    QTest::mouseClick(lv.view()->viewport(), Qt::LeftButton, {}, r2.center());
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{2}));
    const QRect r3 = lv.view()->visualRect(lv.view()->model()->index(2, 1));
    QTest::mouseClick(lv.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, r3.center());
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{2, 3}));
    // The right button on a selected row leaves the selection and the current row alone;
    // on a row outside the selection it selects that row alone first, as on every desktop.
    QTest::mouseClick(lv.view()->viewport(), Qt::RightButton, {}, r2.center());
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{2, 3}));
    EXPECT_EQ(lv.selected_index(), 3);
    QTest::mouseClick(lv.view()->viewport(), Qt::RightButton, {},
                      lv.view()->visualRect(lv.view()->model()->index(0, 1)).center());
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{1}));
    EXPECT_EQ(lv.selected_index(), 1);
    // Below the last row the selection stays.
    QTest::mouseClick(lv.view()->viewport(), Qt::RightButton, {}, QPoint(r2.center().x(), 5000 / 15 - 5));
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{1}));

    QTest::keyClick(lv.view(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{1, 2, 3}));
    QTest::keyClick(lv.view(), Qt::Key_Delete);

    QMimeData mime;
    mime.setText("CAT-1A2B");
    lv.set_drop_target(true);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(lv.view()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(lv.view()->viewport(), &drop);

    EXPECT_EQ(
        log, (std::vector<std::string>{"down 1", "click 2", "down 1", "click 3", "down 2", "down 2", "down 2",
                                       "press 1", "up 65", "up 17", "up 46", "drop CAT-1A2B"}));

    lv.set_sub_item(2, 3, "x");
    EXPECT_EQ(lv.sub_item(2, 3), "x");
    EXPECT_EQ(lv.sub_item(1, 3), "");
    lv.set_selected_index(1);
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{1}));
}

// The chosen row (selected_index) is the current row when it is highlighted, else the
// first highlighted row, else none; on_selection_changed is told once for every change
// of the highlight or the current row, whatever made it (every mouse button on rows and
// below them, keys, the program's calls), and not at all when nothing changed. A middle
// press selects as a left press does.
TEST_F(PlatformTest, ListViewTellsOfEveryChangeOfTheSelectionAndAnswersTheChosenRow) {
    parent.resize(600, 400);
    parent.show();
    ListView lv(&parent, true);
    lv.move(0, 0, 9000, 6000);
    lv.add_column("Id", 0);
    lv.add_column("Naam", 2000);
    auto rijen = [](std::initializer_list<const char*> namen) {
        std::vector<ListView::Row> rows;
        for (const char* n : namen) rows.push_back({n, {n}});
        return rows;
    };
    int verteld = 0;
    std::vector<std::string> log;
    lv.on_selection_changed = [&] {
        ++verteld;
        log.push_back("changed " + std::to_string(lv.selected_index()));
    };
    lv.on_mouse_down = [&](int button, int, int, int) { log.push_back("down " + std::to_string(button)); };
    lv.on_key_press = [&](int& key) {
        if (key == 1) lv.select_all();
    };
    lv.set_rows(rijen({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(verteld, 1);  // a filled list has a current row
    EXPECT_EQ(lv.current_index(), 1);
    EXPECT_EQ(lv.selected_index(), 0);
    lv.view()->setFocus();

    QWidget* vlak = lv.view()->viewport();
    auto op = [&](int rij) { return lv.view()->visualRect(lv.view()->model()->index(rij - 1, 1)).center(); };
    const QPoint onder(op(1).x(), vlak->height() - 5);
    auto klik = [&](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
        return [=] { QTest::mouseClick(vlak, b, m, p); };
    };
    auto toets = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [&lv, k, m] { QTest::keyClick(lv.view(), k, m); };
    };
    struct Stap {
        const char* wat;
        std::function<void()> doe;
        std::vector<int> hoog;  // the highlighted rows after it
        int huidig;             // the current row
        int gekozen;            // the chosen row
        int keer;               // how often the change is told
    } const stappen[] = {
        {"click 2", klik(Qt::LeftButton, {}, op(2)), {2}, 2, 2, 1},
        {"ctrl-click 4", klik(Qt::LeftButton, Qt::ControlModifier, op(4)), {2, 4}, 4, 4, 1},
        {"ctrl-click 4 again", klik(Qt::LeftButton, Qt::ControlModifier, op(4)), {2}, 4, 2, 1},
        {"middle click 5", klik(Qt::MiddleButton, {}, op(5)), {5}, 5, 5, 1},
        {"middle click below the rows", klik(Qt::MiddleButton, {}, onder), {}, 5, 0, 1},
        {"middle click 3", klik(Qt::MiddleButton, {}, op(3)), {3}, 3, 3, 1},
        {"click below the rows", klik(Qt::LeftButton, {}, onder), {}, 3, 0, 1},
        {"click 1", klik(Qt::LeftButton, {}, op(1)), {1}, 1, 1, 1},
        {"shift-click 3", klik(Qt::LeftButton, Qt::ShiftModifier, op(3)), {1, 2, 3}, 3, 3, 1},
        {"ctrl-middle click 3", klik(Qt::MiddleButton, Qt::ControlModifier, op(3)), {1, 2}, 3, 1, 1},
        {"down", toets(Qt::Key_Down), {4}, 4, 4, 1},
        {"shift-down", toets(Qt::Key_Down, Qt::ShiftModifier), {4, 5}, 5, 5, 1},
        {"ctrl-a", toets(Qt::Key_A, Qt::ControlModifier), {1, 2, 3, 4, 5}, 5, 5, 1},
        {"right click on a highlighted row", klik(Qt::RightButton, {}, op(2)), {1, 2, 3, 4, 5}, 5, 5, 0},
        {"ctrl-click 5", klik(Qt::LeftButton, Qt::ControlModifier, op(5)), {1, 2, 3, 4}, 5, 1, 1},
        {"right click below the rows", klik(Qt::RightButton, {}, onder), {1, 2, 3, 4}, 5, 1, 0},
        {"right click on 5", klik(Qt::RightButton, {}, op(5)), {5}, 5, 5, 1},
        {"set_selected_index", [&] { lv.set_selected_index(3); }, {3}, 3, 3, 1},
        {"set_item_selected", [&] { lv.set_item_selected(5, true); }, {3, 5}, 3, 3, 1},
        {"set_item_selected again", [&] { lv.set_item_selected(5, true); }, {3, 5}, 3, 3, 0},
        {"set_item_selected off", [&] { lv.set_item_selected(3, false); }, {5}, 3, 5, 1},
        {"clear_selection", [&] { lv.clear_selection(); }, {}, 3, 0, 1},
        {"clear_selection again", [&] { lv.clear_selection(); }, {}, 3, 0, 0},
        {"select_all", [&] { lv.select_all(); }, {1, 2, 3, 4, 5}, 3, 3, 1},
        {"remove_rows above", [&] { lv.remove_rows(1, 2); }, {1, 2, 3}, 1, 1, 1},
        {"insert_rows",
         [&] {
             lv.insert_rows(1, rijen({"x", "y"}));
         },
         {3, 4, 5},
         3,
         3,
         0},
        {"a group of calls",
         [&] {
             ListView::SelectionGroup groep(lv);
             lv.clear_selection();
             lv.set_item_selected(1, true);
             lv.set_item_selected(2, true);
         },
         {1, 2},
         3,
         1,
         1},
        {"sort", [&] { lv.sort_by(1, false); }, {}, 0, 0, 1},
        {"set_rows",
         [&] {
             lv.set_rows(rijen({"p", "q"}));
         },
         {},
         1,
         0,
         1},
        {"clear", [&] { lv.clear(); }, {}, 0, 0, 1},
        {"clear again", [&] { lv.clear(); }, {}, 0, 0, 0},
    };
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.wat);
        verteld = 0;
        s.doe();
        EXPECT_EQ(lv.selected_indexes(), s.hoog);
        EXPECT_EQ(lv.current_index(), s.huidig);
        EXPECT_EQ(lv.selected_index(), s.gekozen);
        EXPECT_EQ(verteld, s.keer);
    }

    // The change is told before the press is: a window's pop-up acts on the row it names.
    lv.set_rows(rijen({"a", "b", "c"}));
    lv.set_selected_index(1);
    log.clear();
    QTest::mouseClick(vlak, Qt::RightButton, {}, op(3));
    EXPECT_EQ(log, (std::vector<std::string>{"changed 3", "down 2"}));
    // A list without a handler works as before.
    lv.on_selection_changed = nullptr;
    QTest::mouseClick(vlak, Qt::LeftButton, {}, op(2));
    EXPECT_EQ(lv.selected_index(), 2);
}

// A list box scrolls by whole items, and every wheel turns it as whole notches do: two
// notches, or the same turn in a high-resolution wheel's small steps or a touchpad's
// steps, scroll the same items (one more or fewer at most). It goes by the angle the
// desktop gives with every step, a touchpad's too: no small step is lost.
TEST_F(PlatformTest, AListBoxScrollsTheItemsOfWholeNotchesWithEveryWheel) {
    parent.resize(400, 300);
    parent.show();
    ListBox lb(&parent, false);
    lb.move(0, 0, 4000, 3000);
    for (int i = 0; i < 100; ++i) lb.add_item("Form" + std::to_string(i));
    QListWidget* w = lb.list_widget();
    w->doItemsLayout();
    for (const test::Wielsoort& soort : test::wielsoorten()) {
        SCOPED_TRACE(soort.naam);
        w->scrollToTop();
        const int n = 2 * 120 / soort.hoek;
        test::draai_wiel(w, soort, n, true);
        EXPECT_NEAR(w->indexAt(QPoint(2, 1)).row(), 2 * QApplication::wheelScrollLines(), 1);
        test::draai_wiel(w, soort, n, false);
        EXPECT_EQ(w->indexAt(QPoint(2, 1)).row(), 0);
    }
}

// A list box answers the chosen item by the same rule: the current item when it is
// selected, else the first selected one, else -1; and tells of every change once.
TEST_F(PlatformTest, ListBoxAnswersTheChosenItemAndTellsOfEveryChange) {
    parent.resize(400, 300);
    parent.show();
    for (const bool meer : {false, true}) {
        SCOPED_TRACE(meer ? "several" : "one");
        ListBox lb(&parent, meer);
        lb.move(0, 0, 4000, 3000);
        for (const char* t : {"Form1", "Form2", "Form3"}) lb.add_item(t);
        int verteld = 0;
        lb.on_selection_changed = [&] { ++verteld; };
        QListWidget* w = lb.list_widget();
        auto klik = [&](int i, Qt::KeyboardModifiers m = {}) {
            QTest::mouseClick(w->viewport(), Qt::LeftButton, m, w->visualItemRect(w->item(i)).center());
        };
        klik(1);
        EXPECT_EQ(lb.list_index(), 1);
        EXPECT_EQ(verteld, 1);
        klik(1, Qt::ControlModifier);  // its highlight taken off: nothing is chosen
        EXPECT_FALSE(lb.selected(1));
        EXPECT_EQ(lb.list_index(), -1);
        EXPECT_EQ(verteld, 2);
        QTest::mouseClick(w->viewport(), Qt::MiddleButton, {}, w->visualItemRect(w->item(2)).center());
        EXPECT_EQ(lb.list_index(), 2);
        EXPECT_EQ(verteld, 3);
        if (meer) {
            lb.set_selected(0, true);
            lb.set_selected(2, false);  // the current item is not selected: the first selected one
            EXPECT_EQ(lb.list_index(), 0);
            EXPECT_EQ(verteld, 5);
        }
        if (!meer) {
            lb.set_list_index(-1);
            EXPECT_EQ(lb.list_index(), -1);
        }
        lb.set_list_index(1);
        EXPECT_EQ(lb.list_index(), 1);
    }
}

TEST_F(PlatformTest, ToolbarButtonsCountFromOneAndStayPressedUntilReleased) {
    Toolbar tb(&parent);
    tb.add_button(Toolbar::Kind::Placeholder);
    tb.add_button(Toolbar::Kind::Check);
    tb.add_button(Toolbar::Kind::Separator);
    std::vector<int> clicks;
    tb.on_click = [&](int i) { clicks.push_back(i); };

    tb.click(2);
    EXPECT_FALSE(tb.pressed(2));  // the program decides, not the click
    EXPECT_FALSE(tb.action(2)->isChecked());
    tb.set_pressed(2, true);
    tb.click(2);
    EXPECT_TRUE(tb.action(2)->isChecked());
    tb.click(1);
    tb.click(3);
    tb.set_button_enabled(2, false);
    tb.click(2);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));

    tb.set_button_tooltip(2, "Overview");
    tb.set_caption(2, "Overview");  // a tooltip equal to the caption is still a tooltip
    EXPECT_EQ(tb.button_tooltip(2), "Overview");
    tb.set_button_tooltip(2, "Transaction screen");
    tb.set_caption(2, "");
    EXPECT_EQ(tb.button_tooltip(2), "Transaction screen");
    tb.set_caption(2, "Overview");
    EXPECT_EQ(tb.button_tooltip(2), "Transaction screen");
    EXPECT_THROW(tb.caption(4), std::out_of_range);
}

TEST_F(PlatformTest, StatusBarPanelsKeepTheirWidthInTwips) {
    QStatusBar* qbar = new QStatusBar(&parent);
    StatusBar bar(qbar);
    bar.add_panel(2500);
    bar.add_panel(1000);
    bar.set_panel_width(2, 16000);
    EXPECT_EQ(bar.panel_width(2), 16000);
    EXPECT_EQ(bar.panel_label(2)->width(), 1067);
    bar.set_panel_text(1, "Quillory ZODERUV 2.28");
    EXPECT_EQ(bar.panel_text(1), "Quillory ZODERUV 2.28");
}

// Panels that together are wider than their bar (the grip and the gaps take room too) give
// way side by side; none is drawn over its neighbour's text.
TEST_F(PlatformTest, StatusBarPanelsThatDoNotFitGiveWayInsteadOfOverlapping) {
    QStatusBar* qbar = new QStatusBar(&parent);
    StatusBar bar(qbar);
    for (int w : {2500, 2000, 1000}) bar.add_panel(w);
    parent.resize(320, 40);
    qbar->setGeometry(0, 0, 300, 22);
    parent.show();
    QCoreApplication::sendPostedEvents();
    qbar->layout()->activate();
    for (int p = 1; p < 3; ++p)
        EXPECT_LT(bar.panel_label(p)->geometry().right(), bar.panel_label(p + 1)->x()) << "panel " << p;
    EXPECT_LE(bar.panel_label(3)->geometry().right(), 300);
    EXPECT_EQ(bar.panel_width(1), 2500);

    // A text that fits its panel stays whole; the room comes from the others.
    bar.set_panel_text(1, "10000 transaction(s) found");
    qbar->layout()->activate();
    const QLabel* eerste = bar.panel_label(1);
    EXPECT_GE(eerste->contentsRect().width(), eerste->fontMetrics().horizontalAdvance(eerste->text()));
    EXPECT_LT(bar.panel_label(1)->geometry().right(), bar.panel_label(2)->x());

    // With room enough each panel has its own width again.
    qbar->setGeometry(0, 0, 600, 22);
    qbar->layout()->activate();
    EXPECT_EQ(bar.panel_label(1)->width(), 167);
    EXPECT_EQ(bar.panel_label(2)->width(), 133);
}

// A panel text wider than its panel is cut, whole in the panel's tool tip, and never widens
// the window, also one that lays its status bar out (a main window); a text that fits has no
// tool tip, and a tool tip the window set itself stays.
TEST_F(PlatformTest, StatusBarPanelTextsThatDoNotFitAreCutAndShownWholeAsTooltip) {
    QMainWindow venster;
    StatusBar bar(venster.statusBar());
    for (int w : {1500, 2000}) bar.add_panel(w);
    venster.resize(300, 200);
    venster.show();
    QCoreApplication::processEvents();
    const QRect plaats = venster.geometry();
    const std::string lang = "Tuin en balkon, Budget: \x80 99999 per maand " + std::string(60, 'x');
    for (const std::string& tekst : {lang, std::string("Huur"), lang}) {
        SCOPED_TRACE(tekst);
        bar.set_panel_text(1, tekst);
        QCoreApplication::processEvents();
        venster.statusBar()->layout()->activate();
        EXPECT_EQ(venster.geometry(), plaats);
        EXPECT_LE(venster.minimumSizeHint().width(), 300);
        EXPECT_LE(bar.panel_label(1)->width(), 100);
        EXPECT_EQ(bar.panel_text(1), tekst);
        EXPECT_EQ(from_qt(bar.panel_label(1)->toolTip()), tekst == lang ? lang : "");
    }
    // A narrower bar cuts a text that fitted; a wider one shows it whole again.
    bar.set_panel_text(2, "10000 transaction(s) found");
    bar.panel_label(2)->setToolTip(QStringLiteral("own"));
    bar.set_panel_text(1, "Huur en meer");
    venster.resize(60, 200);
    QCoreApplication::processEvents();
    venster.statusBar()->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(from_qt(bar.panel_label(1)->toolTip()), "Huur en meer");
    EXPECT_EQ(bar.panel_label(2)->toolTip(), QStringLiteral("own"));
    venster.resize(400, 200);
    QCoreApplication::processEvents();
    venster.statusBar()->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.panel_label(1)->toolTip(), QString());
}

TEST_F(PlatformTest, MenuItemsAreFoundByNameAndKeepTheirShortcut) {
    QMenuBar* qbar = new QMenuBar(&parent);
    MenuBar bar(qbar);
    MenuItem& file = bar.add(nullptr, "mnu_bestand", MenuItem::Kind::Submenu);
    MenuItem& exit = bar.add(&file, "mnu_exit", MenuItem::Kind::Command);
    exit.set_shortcut("Ctrl+X");
    exit.set_caption("&Close");
    EXPECT_EQ(bar.item("mnu_exit").caption(), "&Close");
    EXPECT_EQ(exit.shortcut(), "Ctrl+X");
    EXPECT_THROW(bar.add(&file, "mnu_exit", MenuItem::Kind::Command), std::invalid_argument);
    EXPECT_EQ(bar.find("mnu_none"), nullptr);
    int runs = 0;
    exit.on_click = [&] { ++runs; };
    exit.click();
    exit.set_enabled(false);
    exit.click();
    EXPECT_EQ(runs, 1);
}

TEST_F(PlatformTest, MenuSeparatorShowsItsLineOnly) {
    QMenuBar* qbar = new QMenuBar(&parent);
    MenuBar bar(qbar);
    MenuItem& file = bar.add(nullptr, "mnu_bestand", MenuItem::Kind::Submenu);
    MenuItem& line = bar.add(&file, "mnu_bar_1", MenuItem::Kind::Separator);
    line.set_caption("-");
    EXPECT_EQ(line.caption(), "-");
    EXPECT_TRUE(line.action()->isSeparator());
    // The style draws a separator's text beside its line.
    EXPECT_TRUE(line.action()->text().isEmpty());
    EXPECT_TRUE(line.action()->iconText().isEmpty());
}

// A window that logs its handlers; it may refuse to close.
class LogForm : public Form {
  public:
    explicit LogForm(std::vector<std::string>& log) : log_(log) {}
    bool refuse = false;

  protected:
    void on_load() override { log_.push_back("load"); }
    bool on_query_unload() override {
        log_.push_back("query");
        return !refuse;
    }
    void on_unload() override { log_.push_back("unload"); }

  private:
    std::vector<std::string>& log_;
};

TEST_F(PlatformTest, WindowLifeCycleSetsAndClearsTheOpenFlag) {
    std::vector<std::string> log;
    int flag = 0;
    QPointer<LogForm> f = new LogForm(log);
    f->set_open_flag(&flag);
    QMdiArea area;
    f->show_modeless(&area);
    EXPECT_EQ(flag, 1);
    ASSERT_NE(f->sub_window(), nullptr);

    f->move_to(300, 450, 6000, 4500);
    EXPECT_EQ(f->sub_window()->frameGeometry(), QRect(20, 30, 400, 300));
    EXPECT_EQ(f->width(), 6000);

    f->refuse = true;
    EXPECT_FALSE(f->unload());
    EXPECT_EQ(flag, 1);
    f->refuse = false;
    EXPECT_TRUE(f->unload());
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "query", "query", "unload"}));
    // Destroyed once the running handler has returned.
    ASSERT_TRUE(f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
}

// A window whose query handler asks: every close that comes while it asks (its own close
// box, Alt+F4 or Escape as a close, its tool-window frame's, the main window's around a
// tool window, the program's end) leaves the window as it is; the answer alone decides.
TEST_F(PlatformTest, AWindowAskingBeforeItClosesTakesNoOtherClose) {
    struct AskingForm : Form {
        std::function<void()> while_asking;
        bool agree = false;
        bool on_query_unload() override {
            if (while_asking) while_asking();
            return agree;
        }
    };
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    for (const bool tool_window : {true, false}) {
        for (const bool agree : {false, true}) {
            SCOPED_TRACE(std::string(tool_window ? "tool window" : "window of its own") +
                         (agree ? ", Yes" : ", No"));
            QPointer<AskingForm> f = new AskingForm;
            f->show_modeless(tool_window ? area : nullptr);
            QWidget* frame = f->frame_widget();
            int asked = 0;
            f->while_asking = [&] {
                ++asked;
                EXPECT_EQ(asking_window(), f.data());
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
                frame->close();
                f->close();
                if (tool_window) EXPECT_FALSE(main.close());
                EXPECT_TRUE(f->loaded());
                EXPECT_TRUE(f->isVisible());
                EXPECT_TRUE(main.isVisible());
            };
            f->agree = agree;
            EXPECT_EQ(frame->close(), agree);
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(asking_window(), nullptr);
            EXPECT_TRUE(main.isVisible());
            if (!agree) {
                ASSERT_TRUE(f);
                EXPECT_TRUE(f->loaded());
                EXPECT_TRUE(frame->isVisible());
                // Asked by the program: the same.
                EXPECT_FALSE(f->unload());
                EXPECT_EQ(asked, 2);
                f->while_asking = nullptr;
                f->agree = true;
                EXPECT_TRUE(f->unload());
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(f);
        }
    }
    // Once no question is open the main window closes as ever.
    EXPECT_TRUE(main.close());
}

TEST_F(PlatformTest, ModalWindowGoesToTheTestDriver) {
    std::vector<std::string> log;
    int flag = 0;
    int flag_during = -1;
    set_modal_driver([&](Form& f) {
        flag_during = flag;
        EXPECT_TRUE(f.showing_modal());
    });
    auto* f = new LogForm(log);
    f->set_open_flag(&flag);
    f->show_modal(&parent);
    set_modal_driver(nullptr);
    EXPECT_EQ(flag_during, 1);
    EXPECT_EQ(flag, 0);  // unloaded once the driver is done
    EXPECT_EQ(log.back(), "unload");

    // A dialog that hides itself stays loaded for its caller.
    set_modal_driver([](Form& f) { f.hide_window(); });
    auto* g = new LogForm(log);
    g->set_open_flag(&flag);
    g->show_modal(&parent);
    set_modal_driver(nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(g->loaded());
    EXPECT_FALSE(g->showing_modal());
    g->unload();
    EXPECT_EQ(flag, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PlatformTest, ModalLoopEndsWhenTheWindowUnloads) {
    std::vector<std::string> log;
    int flag = 0;
    auto* f = new LogForm(log);
    f->set_open_flag(&flag);
    QTimer::singleShot(0, f, [f] {
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->isModal());
        f->unload();
    });
    f->show_modal(&parent);  // returns once the timer unloads it
    EXPECT_EQ(flag, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dialog with a text box, a multi-line box and three buttons: what each key pressed.
class KeyForm : public LogForm {
  public:
    explicit KeyForm(std::vector<std::string>& log) : LogForm(log) {
        for (auto [b, name] : {std::pair{&ok, "ok"}, {&cancel, "cancel"}, {&other, "other"}}) {
            b->set_caption(name);
            b->on_click = [&log, name = std::string(name)] { log.push_back(name); };
        }
        box.on_return = [&log] { log.push_back("return"); };
    }
    TextBox box{this};
    TextBox lines{this, true};
    CommandButton ok{this};
    CommandButton cancel{this};
    CommandButton other{this};
};

TEST_F(PlatformTest, ReturnAndEscapePressTheDialogsButtons) {
    struct Case {
        const char* name;
        std::function<void(KeyForm&)> setup;
        Qt::Key key;
        bool in_lines;  // pressed in the multi-line box instead of the text box
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"Return presses the default button",
         [](KeyForm& f) { f.set_default_button(f.ok); },
         Qt::Key_Return,
         false,
         {"load", "ok"}},
        {"keypad Enter too",
         [](KeyForm& f) { f.set_default_button(f.ok); },
         Qt::Key_Enter,
         false,
         {"load", "ok"}},
        {"a button marked default is the default",
         [](KeyForm& f) { f.ok.set_default(true); },
         Qt::Key_Return,
         false,
         {"load", "ok"}},
        {"without a default button Return stays the box's key",
         nullptr,
         Qt::Key_Return,
         false,
         {"load", "return"}},
        {"a multi-line box keeps Return for its lines",
         [](KeyForm& f) { f.set_default_button(f.ok); },
         Qt::Key_Return,
         true,
         {"load"}},
        {"a disabled default button is not pressed",
         [](KeyForm& f) {
             f.set_default_button(f.ok);
             f.ok.set_enabled(false);
         },
         Qt::Key_Return,
         false,
         {"load"}},
        {"Escape presses the cancel button",
         [](KeyForm& f) { f.set_cancel_button(f.cancel); },
         Qt::Key_Escape,
         false,
         {"load", "cancel"}},
        {"from a multi-line box too",
         [](KeyForm& f) { f.set_cancel_button(f.cancel); },
         Qt::Key_Escape,
         true,
         {"load", "cancel"}},
        {"without a cancel button Escape is the close box",
         nullptr,
         Qt::Key_Escape,
         false,
         {"load", "query", "unload"}},
        {"which the window may refuse",
         [](KeyForm& f) { f.refuse = true; },
         Qt::Key_Escape,
         false,
         {"load", "query"}},
        {"a window without a close box ignores Escape",
         [](KeyForm& f) { f.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint); },
         Qt::Key_Escape,
         false,
         {"load"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        set_modal_driver([&](Form& form) {
            auto& f = dynamic_cast<KeyForm&>(form);
            if (c.setup) c.setup(f);
            QTest::keyClick(c.in_lines ? static_cast<QWidget*>(f.lines.text_edit()) : f.box.line_edit(),
                            c.key);
            f.refuse = false;
            // What the user saw before the driver closes the window.
            log.push_back("end");
        });
        auto* f = new KeyForm(log);
        f->show_modal(&parent);
        set_modal_driver(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::string> seen(log.begin(), std::find(log.begin(), log.end(), "end"));
        EXPECT_EQ(seen, c.log);
    }
}

TEST_F(PlatformTest, ReturnPressesTheFocusedButtonAndModelessWindowsKeepTheirKeys) {
    std::vector<std::string> log;
    set_modal_driver([&](Form& form) {
        auto& f = dynamic_cast<KeyForm&>(form);
        f.set_default_button(f.ok);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.other.set_focus();
        QTest::keyClick(f.other.button(), Qt::Key_Return);
    });
    (new KeyForm(log))->show_modal(&parent);
    set_modal_driver(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "other", "query", "unload"}));

    // A tool window is not a dialog: Escape presses no cancel button and closes nothing.
    log.clear();
    QMdiArea area;
    QPointer<KeyForm> tool = new KeyForm(log);
    tool->set_cancel_button(tool->cancel);
    tool->show_modeless(&area);
    QTest::keyClick(tool->box.line_edit(), Qt::Key_Escape);
    EXPECT_TRUE(tool->loaded());
    EXPECT_EQ(log, (std::vector<std::string>{"load"}));
    tool->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PlatformTest, ApplicationDataFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/qz-xdg-data", 1);
    XdgFolders folders;
    EXPECT_EQ(folders.application_data(), "/tmp/qz-xdg-data");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// The companion programs look for the main program's folders where it makes them: in the
// documents folder when there is one, else in the home folder.
TEST_F(PlatformTest, DocumentsFallBackToTheHomeFolderWhenThereIsNoDocumentsFolder) {
    test::TempMap map;
    const std::string home = map.pad("home");
    std::filesystem::create_directories(home);
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    XdgFolders folders;
    EXPECT_EQ(folders.documents(), home);
    std::filesystem::create_directories(home + "/Documents");
    EXPECT_EQ(folders.documents(), home + "/Documents");
    for (const auto& [name, value] : saved)
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
}

// Help pages go through the document opener; a page it cannot show, at once or when its
// opener fails later after its search, reaches the caller's failure with the reason.
TEST_F(PlatformTest, HelpPagesGoThroughTheOpenerAndItsFailuresReachTheCaller) {
    test::TempMap map;
    std::filesystem::create_directories(map.pad("help"));
    for (const char* name : {"index.html", "510.html"}) test::schrijf_bytes(map.pad("help/") + name, "<p>");
    TestOpener opener;
    HtmlHelp help(opener, map.pad("help"));
    std::vector<std::string> reasons;
    auto failure = [&](const Reden& reason) { reasons.push_back(reason.engels()); };
    help.show_context(510, failure);
    help.show_index(failure);
    help.show_context(999, failure);  // no such page: nothing is opened
    EXPECT_EQ(opener.documents,
              (std::vector<std::string>{map.pad("help/510.html"), map.pad("help/index.html")}));
    EXPECT_TRUE(reasons.empty());

    opener.fail_late(opener_verdict(false, 3));
    EXPECT_EQ(reasons, (std::vector<std::string>(2, "The desktop lacks a program that xdg-open needs.")));

    reasons.clear();
    opener.succeed = false;
    opener.error = reden::kGeenOpener;
    help.show_context(510, failure);
    EXPECT_EQ(reasons, std::vector<std::string>{"The desktop has no program to open files with (xdg-open)."});
}

TEST_F(PlatformTest, MessageBoxShowsTheTextLineByLineAndGivesTheAnswer) {
    QtMessageBoxes boxes(&parent);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    const MsgAnswer a = boxes.show("Delete?\r\n\r\nCaf\xE9", "", MsgIcon::Question, MsgButtons::YesNo);
    EXPECT_EQ(a, MsgAnswer::No);
    EXPECT_EQ(text, QString::fromUtf8("Delete?\n\nCaf\xC3\xA9"));
    EXPECT_EQ(title, "QuilloryZozadiz");
    EXPECT_EQ(icon, QMessageBox::Question);
}

// A box with Yes, No and Cancel gives the button pressed; Escape is Cancel.
TEST_F(PlatformTest, MessageBoxWithCancelGivesEachAnswerAndEscapeCancels) {
    QtMessageBoxes boxes(&parent);
    const std::vector<std::pair<std::function<void(QMessageBox*)>, MsgAnswer>> gevallen = {
        {[](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, MsgAnswer::Yes},
        {[](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, MsgAnswer::No},
        {[](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); }, MsgAnswer::Cancel},
        {[](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, MsgAnswer::Cancel},
    };
    for (std::size_t k = 0; k < gevallen.size(); ++k) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            gevallen[k].first(box);
        });
        EXPECT_EQ(boxes.show("Save?", "Notes", MsgIcon::Question, MsgButtons::YesNoCancel),
                  gevallen[k].second)
            << k;
    }
}

// Acts on the modal windows that code under test opens: each step runs on the next new
// modal window, as the user would act on it.
class ModalScript {
  public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == last_ || next_ >= steps_.size()) return;
            last_ = w;
            steps_[next_++](w);
        });
        timer_.start(5);
    }
    bool done() const { return next_ == steps_.size(); }

  private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// The save dialog in the folder of the test: types name and saves.
ModalScript::Step type_and_save(const QString& name, QString* shown_name = nullptr) {
    return [name, shown_name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        if (shown_name) {
            const QStringList files = dialog->selectedFiles();
            *shown_name = files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
        }
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button does
    };
}

// The question about replacing a file: keeps its text and answers.
ModalScript::Step answer_replace(QMessageBox::StandardButton answer, QString* text) {
    return [answer, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(answer)->click();
    };
}

class SaveDialog : public PlatformTest {
  protected:
    SaveDialog() {
        request.title = "Save as";
        request.folder = folder.map();
        request.filter_description = "*.QFN format";
        request.filter_pattern = "*.qfn";
    }
    std::string in_folder(const std::string& name) const { return folder.pad(name); }

    test::TempMap folder;
    FileDialogRequest request;
    QtFileDialogs dialogs{&parent};
};

TEST_F(SaveDialog, AddsTheFiltersExtensionToANameWithoutOne) {
    // A file named as typed, without the extension, is not the one the save replaces.
    test::schrijf_bytes(in_folder("Books"), "x");
    ModalScript script({type_and_save("Books")});
    EXPECT_EQ(dialogs.save_file(request), in_folder("Books.qfn"));
    EXPECT_TRUE(script.done());

    ModalScript typed({type_and_save("Books.txt")});
    EXPECT_EQ(dialogs.save_file(request), in_folder("Books.txt"));

    request.filter_description = "All files";
    request.filter_pattern = "*.*";
    ModalScript every({type_and_save("Books2")});
    EXPECT_EQ(dialogs.save_file(request), in_folder("Books2"));
}

TEST_F(SaveDialog, AsksAboutTheNameWithItsExtensionBeforeReplacingIt) {
    test::schrijf_bytes(in_folder("Books.qfn"), "x");
    QString question, again_shown;
    // No: the dialog comes back with the name, and another one is chosen.
    ModalScript no({type_and_save("Books"), answer_replace(QMessageBox::No, &question),
                    type_and_save("Other", &again_shown)});
    EXPECT_EQ(dialogs.save_file(request), in_folder("Other.qfn"));
    EXPECT_TRUE(no.done());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Books.qfn "))) << question.toStdString();
    EXPECT_EQ(again_shown, QStringLiteral("Books.qfn"));

    ModalScript yes({type_and_save("Books"), answer_replace(QMessageBox::Yes, &question)});
    EXPECT_EQ(dialogs.save_file(request), in_folder("Books.qfn"));
    EXPECT_TRUE(yes.done());
}

TEST_F(SaveDialog, CancelGivesNoName) {
    ModalScript cancel({[](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }});
    EXPECT_EQ(dialogs.save_file(request), std::nullopt);
    EXPECT_TRUE(cancel.done());
}

// The open dialog offers its file types in order; "*.*" is every file, also a name
// without a dot.
TEST_F(PlatformTest, OpenDialogOffersItsFileTypesInOrder) {
    test::TempMap folder;
    test::schrijf_bytes(folder.pad("export"), "x");
    FileDialogRequest r;
    r.title = "Open";
    r.folder = folder.map();
    r.filter_description = "Rabobank (.txt)";
    r.filter_pattern = "*.txt";
    r.more_filters = {{"All files", "*.*"}};
    QStringList filters;
    ModalScript script({[&filters](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        dialog->selectNameFilter(filters.last());
        dialog->selectFile("export");
        static_cast<QDialog*>(dialog)->accept();
    }});
    QtFileDialogs dialogs{&parent};
    EXPECT_EQ(dialogs.open_file(r), folder.pad("export"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(filters, (QStringList{"Rabobank (.txt) (*.txt)", "All files (*)"}));
}

// The dialogs work in a folder of any name and give the name picked or typed as the system
// names the file: "łódź-2" typed in "Документы" is that file, never "?ód?-2.qfn" beside it,
// and Open gives the very file picked.
TEST_F(PlatformTest, DialogsGiveTheRealNameInAFolderOfAnyName) {
    test::TempMap map;
    const std::string os_map =
        map.pad("\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B");
    std::filesystem::create_directories(os_map);
    const std::string lodz =
        "\xC5\x82\xC3\xB3"
        "d\xC5\xBA-2";
    test::schrijf_bytes(os_map + "/" + lodz + ".qfn", "the year picked");
    test::schrijf_bytes(os_map +
                            "/?\xC3\xB3"
                            "d?-2.qfn",
                        "another year");
    FileDialogRequest r;
    r.title = "Open";
    r.folder = name_from_os(os_map);
    r.filter_description = "Quillory files";
    r.filter_pattern = "*.qfn";
    QtFileDialogs dialogs{&parent};
    QString start;
    ModalScript open({[&start, &lodz](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        start = dialog->directory().absolutePath();
        dialog->selectFile(QString::fromStdString(lodz + ".qfn"));
        static_cast<QDialog*>(dialog)->accept();
    }});
    EXPECT_EQ(dialogs.open_file(r), name_from_os(os_map + "/" + lodz + ".qfn"));
    EXPECT_TRUE(open.done());
    EXPECT_EQ(start, QString::fromStdString(os_map));

    ModalScript save({type_and_save(QString::fromUtf8("\xD0\x96\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB"))});
    EXPECT_EQ(dialogs.save_file(r),
              name_from_os(os_map + "/\xD0\x96\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB.qfn"));
    EXPECT_TRUE(save.done());
}

// A file whose name is no UTF-8 ("café" in Latin-1) shows with U+FFFD in the dialogs, and
// that name is no file: Save As says so and comes back instead of writing a new file beside it.
TEST_F(SaveDialog, ANameQtCannotGiveBackIsRefusedAndNothingIsWritten) {
    test::schrijf_bytes(in_folder("caf\xE9.qfn"), "the file");
    QString question;
    ModalScript script({type_and_save(QString::fromUtf8("caf\xEF\xBF\xBD.qfn")),
                        answer_replace(QMessageBox::Ok, &question),
                        [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }});
    EXPECT_EQ(dialogs.save_file(request), std::nullopt);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(question.contains(QString::fromUtf8("caf\xEF\xBF\xBD.qfn"))) << question.toStdString();
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(folder.map()))
        namen.push_back(e.path().filename());
    EXPECT_EQ(namen, std::vector<std::string>{"caf\xE9.qfn"});
}

// What the program shows of a held name is the real name, and what a control shows reads
// back as the same name; a name from Qt is held by its bytes.
TEST(QtText, NamesShowAndReadBackAsTheRealName) {
    const std::string os =
        "/home/\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/\xC5\x82\xC3\xB3"
        "d\xC5\xBA \xF0\x9F\x98\x80.qfn";
    const std::string held = name_from_os(os);
    EXPECT_EQ(to_qt(held), QString::fromStdString(os));
    EXPECT_EQ(from_qt_name(QString::fromStdString(os)), held);
    EXPECT_EQ(from_qt_kept(to_qt(held)), held);
    EXPECT_EQ(from_qt_kept(to_qt("caf\xE9 \x81 \x80")), "caf\xE9 \x81 \x80");  // every other text as before
    EXPECT_EQ(to_qt(name_from_os("x\xFF")), QString::fromUtf8("x\xEF\xBF\xBD"));  // no UTF-8: shown as U+FFFD
    EXPECT_EQ(from_qt(QString::fromUtf8("\xC5\x82")), "?");  // a text that is no name: as before
}

TEST(WebAddress, OnlyHttpAndHttpsAreAddresses) {
    EXPECT_TRUE(is_web_address("https://www.example.org/bank"));
    EXPECT_TRUE(is_web_address("HTTP://example.org"));
    EXPECT_FALSE(is_web_address("file:///etc/passwd"));
    EXPECT_FALSE(is_web_address("javascript:alert(1)"));
    EXPECT_FALSE(is_web_address("/usr/bin/xterm"));
    EXPECT_FALSE(is_web_address("http://"));
    EXPECT_FALSE(is_web_address(""));
}

}  // namespace
}  // namespace qz::platform

// The list view's rows through long runs of random changes, against a plain vector of
// the rows: every row, the rows found by Text, the selection and the current row.

#include "platform/listview.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/qt_tekst.h"
#include "qt_app.h"
#include "support/wielstappen.h"

namespace qz::platform {
namespace {

using Row = ListView::Row;

std::string getal(std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// What a shift does to a row, as the transaction list's rule does it: the tag and value
// move, and the cell that shows the value follows.
void schuif(Row& r, std::int64_t a, std::int64_t b) {
    r.tag += static_cast<std::size_t>(a);
    r.value += b;
    if (r.sub.size() < 2) r.sub.resize(2);
    r.sub[1] = getal(r.value);
}

// The list as a plain vector, with the selection and current row as Qt keeps them
// through rows that come and go, and a number for each row that no other row had, so
// that a change of the selection is told from rows that only moved.
struct Plain {
    std::vector<Row> rows;
    std::vector<bool> sel;
    std::vector<long> ids;
    long next_id = 0;
    int cur = -1;  // from 0; -1 none

    std::vector<long> new_ids(std::size_t k) {
        std::vector<long> r;
        for (std::size_t i = 0; i < k; ++i) r.push_back(next_id++);
        return r;
    }
    void set_rows(std::vector<Row> r) {
        rows = std::move(r);
        sel.assign(rows.size(), false);
        ids = new_ids(rows.size());
        cur = rows.empty() ? -1 : 0;
    }
    void insert(int at, const std::vector<Row>& r) {
        rows.insert(rows.begin() + at, r.begin(), r.end());
        sel.insert(sel.begin() + at, r.size(), false);
        const std::vector<long> nieuw = new_ids(r.size());
        ids.insert(ids.begin() + at, nieuw.begin(), nieuw.end());
        if (cur >= at) cur += static_cast<int>(r.size());
    }
    // What the selection is, by the rows' own numbers: the current row and the
    // highlighted ones.
    std::pair<long, std::vector<long>> selection() const {
        std::vector<long> hoog;
        for (std::size_t i = 0; i < sel.size(); ++i)
            if (sel[i]) hoog.push_back(ids[i]);
        return {cur < 0 ? -1 : ids[static_cast<std::size_t>(cur)], hoog};
    }
    // The chosen row by the rule: the current one when highlighted, else the first
    // highlighted, else none (from 1; 0 none).
    int chosen() const {
        if (cur >= 0 && sel[static_cast<std::size_t>(cur)]) return cur + 1;
        for (std::size_t i = 0; i < sel.size(); ++i)
            if (sel[i]) return static_cast<int>(i) + 1;
        return 0;
    }
    void remove(int at, int k) {
        const int n = static_cast<int>(rows.size());
        rows.erase(rows.begin() + at, rows.begin() + at + k);
        sel.erase(sel.begin() + at, sel.begin() + at + k);
        ids.erase(ids.begin() + at, ids.begin() + at + k);
        if (cur >= at + k)
            cur -= k;
        else if (cur >= at)
            cur = at > 0 ? at - 1 : (at + k < n ? 0 : -1);
    }
};

class ListViewModel : public ::testing::Test {
  protected:
    test::QtApp app;
    QWidget parent;
};

// Bursts of one to four random changes (so that shifts pile up on rows not read in
// between, and rows come and go across the borders of the blocks the list keeps them
// in), each burst followed by a check of the whole list. Lists of up to a few thousand
// rows, so that blocks split and join.
TEST_F(ListViewModel, FollowsRandomChangesAsAPlainVectorDoes) {
    parent.resize(500, 300);
    parent.show();
    ListView lv(&parent, true);
    lv.move(0, 0, 7000, 4000);
    lv.add_column("Id", 0);  // hidden, as the transaction list's id column is
    lv.add_column("Datum", 1200);
    lv.add_column("Saldo", 1200, ListView::Align::Right);
    int painted = 0;
    lv.on_paint_row = [&](QPainter&, const QRect&, int) { ++painted; };
    lv.on_shift = schuif;

    const std::vector<std::string> texts = {"BNK-1", "BNK-2", "STD-3", "RST-", "", "SPL-4", "bnk-1"};
    std::mt19937 rng(2006);
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // A row number from 0 below n: as often as not one near a multiple of 1024, where
    // the list's blocks begin after a fill.
    auto place = [&](int n) {
        if (n < 1024 || below(2) == 0) return below(n);
        const int p = 1024 * (1 + below(n / 1024)) + below(7) - 3;
        return std::clamp(p, 0, n - 1);
    };
    auto any_text = [&] { return texts[static_cast<std::size_t>(below(static_cast<int>(texts.size())))]; };
    std::int64_t volgnummer = 0;
    auto new_row = [&] {
        Row r{any_text(), {"d" + getal(volgnummer), getal(volgnummer)}};
        r.tag = static_cast<std::size_t>(volgnummer);
        r.value = volgnummer++;
        if (below(5) == 0) r.sub.resize(1);  // a row whose value cell was never set
        return r;
    };
    auto new_rows = [&](int k) {
        std::vector<Row> rows;
        for (int i = 0; i < k; ++i) rows.push_back(new_row());
        return rows;
    };
    Plain m;
    // rows() as a window holds it through its edits: kept in step until a new set of rows.
    const std::vector<Row>* held = nullptr;

    auto check = [&](int step) {
        const int n = static_cast<int>(m.rows.size());
        ASSERT_EQ(lv.count(), n) << "step " << step;
        for (int i = 0; i < n; ++i) {
            const Row& want = m.rows[static_cast<std::size_t>(i)];
            const Row& got = lv.row(i + 1);
            ASSERT_EQ(got.text, want.text) << "step " << step << " row " << i + 1;
            ASSERT_EQ(got.sub, want.sub) << "step " << step << " row " << i + 1;
            ASSERT_EQ(got.tag, want.tag) << "step " << step << " row " << i + 1;
            ASSERT_EQ(got.value, want.value) << "step " << step << " row " << i + 1;
        }
        for (const std::string& t : texts) {
            std::vector<int> want;
            for (int i = 0; i < n; ++i)
                if (m.rows[static_cast<std::size_t>(i)].text == t) want.push_back(i + 1);
            ASSERT_EQ(lv.find_items(t), want) << "step " << step << " text " << t;
            ASSERT_EQ(lv.find_item(t), want.empty() ? 0 : want.front()) << "step " << step << " text " << t;
        }
        if (held) {
            ASSERT_EQ(held->size(), m.rows.size()) << "step " << step;
            for (int k = 0; k < 20 && n > 0; ++k) {
                const auto i = static_cast<std::size_t>(below(n));
                ASSERT_EQ((*held)[i].sub, m.rows[i].sub) << "step " << step << " row " << i + 1;
                ASSERT_EQ((*held)[i].tag, m.rows[i].tag) << "step " << step << " row " << i + 1;
                ASSERT_EQ((*held)[i].text, m.rows[i].text) << "step " << step << " row " << i + 1;
            }
        }
        std::vector<int> want_sel;
        for (int i = 0; i < n; ++i)
            if (m.sel[static_cast<std::size_t>(i)]) want_sel.push_back(i + 1);
        ASSERT_EQ(lv.selected_indexes(), want_sel) << "step " << step;
        ASSERT_EQ(lv.current_index(), m.cur + 1) << "step " << step;
        ASSERT_EQ(lv.selected_index(), m.chosen()) << "step " << step;
        if (n > 0) {
            const int i = below(n);
            ASSERT_EQ(lv.item_selected(i + 1), m.sel[static_cast<std::size_t>(i)]) << "step " << step;
        }
    };

    // Each call tells of a change of the selection once, and only when it made one.
    int told = 0;
    lv.on_selection_changed = [&] { ++told; };
    lv.set_rows(new_rows(2600));
    m.set_rows(lv.rows());
    check(-1);
    for (int step = 0; step < 400; ++step) {
        for (int burst = 1 + below(4); burst > 0; --burst) {
            const auto before = m.selection();
            told = 0;
            struct Told {
                const Plain& m;
                const std::pair<long, std::vector<long>>& before;
                const int& told;
                int step;
                ~Told() { EXPECT_EQ(told, m.selection() != before ? 1 : 0) << "step " << step; }
            } const told_check{m, before, told, step};
            const int n = static_cast<int>(m.rows.size());
            const int op = n == 0 ? 0 : below(100);
            if (op < 2) {
                std::vector<Row> rows = new_rows(below(3) == 0 ? below(40) : 1500 + below(1800));
                m.set_rows(rows);
                lv.set_rows(std::move(rows));
                held = nullptr;
            } else if (op < 20) {
                // One to three rows, now and then a run longer than a block.
                const int at = below(8) == 0 ? n : place(n);
                const std::vector<Row> rows = new_rows(below(12) == 0 ? 900 + below(1400) : 1 + below(3));
                m.insert(at, rows);
                lv.insert_rows(at + 1, rows);
            } else if (op < 34) {
                const int at = place(n);
                const int k = std::min(n - at, below(12) == 0 ? 200 + below(1300) : 1 + below(3));
                m.remove(at, k);
                if (k == 1 && below(2) == 0)
                    lv.remove_item(at + 1);
                else
                    lv.remove_rows(at + 1, k);
            } else if (op < 58) {
                // A run of rows, often every row from one on to the end.
                const int first = place(n);
                int last = below(2) == 0 ? n - 1 : place(n);
                if (last < first) last = first + below(n - first);
                const std::int64_t a = below(7) - 3, b = 100 * (below(9) - 4);
                if (a != 0 || b != 0)
                    for (int i = first; i <= last; ++i) schuif(m.rows[static_cast<std::size_t>(i)], a, b);
                lv.shift_rows(first + 1, last + 1, a, b);
            } else if (op < 64) {
                const int i = below(n);
                const std::string t = any_text();
                m.rows[static_cast<std::size_t>(i)].text = t;
                lv.set_item_text(i + 1, t);
            } else if (op < 70) {
                const int i = below(n), k = 1 + below(3);
                const std::string t = "s" + getal(below(1000));
                auto& sub = m.rows[static_cast<std::size_t>(i)].sub;
                if (sub.size() < static_cast<std::size_t>(k)) sub.resize(static_cast<std::size_t>(k));
                sub[static_cast<std::size_t>(k - 1)] = t;
                lv.set_sub_item(i + 1, k, t);
            } else if (op < 76) {
                const int i = below(n);
                const auto tag = static_cast<std::size_t>(below(100000));
                m.rows[static_cast<std::size_t>(i)].tag = tag;
                lv.set_item_tag(i + 1, tag);
            } else if (op < 84) {
                const int i = below(n);
                m.sel.assign(m.sel.size(), false);
                m.sel[static_cast<std::size_t>(i)] = true;
                m.cur = i;
                lv.set_selected_index(i + 1);
                lv.ensure_visible(i + 1);
            } else if (op < 92) {
                const int i = below(n);
                const bool on = below(3) != 0;
                m.sel[static_cast<std::size_t>(i)] = on;
                lv.set_item_selected(i + 1, on);
            } else if (op < 94) {
                m.sel.assign(m.sel.size(), true);
                lv.select_all();
            } else if (op < 96) {
                m.sel.assign(m.sel.size(), false);
                lv.clear_selection();
            } else if (op < 98) {
                // A few rows read on their own (they pay their shifts, their block's
                // other rows keep owing theirs), or drawn.
                for (int k = 0; k < 3; ++k) (void)lv.row(1 + below(n));
                QCoreApplication::processEvents();
            } else {
                held = &lv.rows();
                ASSERT_EQ(lv.rows().size(), m.rows.size());
                for (int k = 0; k < 5; ++k) {
                    const int i = below(n);
                    ASSERT_EQ(lv.rows()[static_cast<std::size_t>(i)].sub,
                              m.rows[static_cast<std::size_t>(i)].sub);
                }
            }
        }
        check(step);
        if (HasFatalFailure()) return;
    }
    // The cells the view draws are the rows' own, shifts paid.
    QAbstractItemModel* model = lv.view()->model();
    for (int i = 0; i < static_cast<int>(m.rows.size()); i += 97)
        for (int c = 0; c < 3; ++c) {
            const Row& r = m.rows[static_cast<std::size_t>(i)];
            const std::string want = c == 0 ? r.text
                                     : static_cast<std::size_t>(c) <= r.sub.size()
                                         ? r.sub[static_cast<std::size_t>(c - 1)]
                                         : "";
            EXPECT_EQ(model->data(model->index(i, c)).toString().toStdString(), want);
        }
    (void)lv.view()->grab();
    EXPECT_GT(painted, 0);
}

// The view keeps every user's handle on the list: the current row follows the arrow
// keys (with the first column hidden), Home and End go to the first and last row, the
// row height is every row's, and the row painter paints under every row in view.
TEST_F(ListViewModel, KeysMoveBetweenRowsAndEveryRowHasOneHeight) {
    parent.resize(500, 300);
    parent.show();
    ListView lv(&parent, true);
    lv.move(0, 0, 7000, 4000);
    lv.add_column("Id", 0);
    lv.add_column("Naam", 2000);
    std::vector<Row> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({"id" + getal(i), {"naam " + getal(i)}});
    lv.set_rows(rows);
    lv.view()->setFocus();
    EXPECT_EQ(lv.current_index(), 1);
    QTest::keyClick(lv.view(), Qt::Key_Down);
    EXPECT_EQ(lv.current_index(), 2);
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{2}));
    QTest::keyClick(lv.view(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(lv.selected_indexes(), (std::vector<int>{2, 3}));
    QTest::keyClick(lv.view(), Qt::Key_End);
    EXPECT_EQ(lv.current_index(), 50);
    QTest::keyClick(lv.view(), Qt::Key_Home);
    EXPECT_EQ(lv.current_index(), 1);
    QTest::keyClick(lv.view(), Qt::Key_Right);
    EXPECT_EQ(lv.current_index(), 1);

    const int h = lv.row_height();
    EXPECT_GT(h, lv.view()->fontMetrics().height());
    EXPECT_LT(h, 2 * lv.view()->fontMetrics().height());
    const QRect r1 = lv.view()->visualRect(lv.view()->model()->index(0, 1));
    const QRect r2 = lv.view()->visualRect(lv.view()->model()->index(1, 1));
    EXPECT_EQ(r1.height(), h);
    EXPECT_EQ(r2.top() - r1.top(), h);

    std::vector<int> painted;
    lv.on_paint_row = [&](QPainter&, const QRect& r, int index) {
        painted.push_back(index);
        EXPECT_EQ(r.height(), h);
        EXPECT_GE(r.width(), lv.view()->viewport()->width());
    };
    lv.ensure_visible(30);
    (void)lv.view()->grab();
    ASSERT_FALSE(painted.empty());
    EXPECT_LE(painted.front(), 30);
    EXPECT_GE(painted.back(), 30);
    EXPECT_LT(painted.size(), 50u);  // only the rows in view
}

// A row goes back to its place to the pixel, also where the list's end left the first row
// in view shown in part and rows then came after the last; whatever the user then does to
// scroll (the bar's arrows, a page, its thumb, the wheel, the keys) ends with the first row
// in view whole, or at the list's end.
TEST_F(ListViewModel, ARowGoesBackToItsPixelAndTheUserScrollsByWholeRows) {
    parent.resize(500, 300);
    ListView lv(&parent, false);
    parent.show();
    lv.add_column("Id", 0);
    lv.add_column("Naam", 2000);
    std::vector<Row> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({"id" + getal(i), {"naam " + getal(i)}});
    lv.set_rows(rows);
    const int h = lv.row_height();
    // A view that shows its last whole row with half a row to spare.
    lv.move(0, 0, 7000, platform::to_twips(12 * h));
    lv.settle();
    lv.move(0, 0, 7000, platform::to_twips(12 * h + h / 2 - lv.view()->viewport()->height() % h));
    lv.settle();
    QScrollBar* sb = lv.view()->verticalScrollBar();
    const auto heel_of_eind = [&] { return lv.row_y(lv.top_index()) == 0 || sb->value() == sb->maximum(); };
    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    const Geval gevallen[] = {
        {"an arrow down", [&] { sb->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"an arrow up", [&] { sb->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
        {"a page down", [&] { sb->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"a page up", [&] { sb->triggerAction(QAbstractSlider::SliderPageStepSub); }},
        {"the thumb dragged",
         [&] {
             sb->setSliderPosition(sb->value() + 3 * h + 2);
             sb->triggerAction(QAbstractSlider::SliderMove);
         }},
        {"the wheel",
         [&] {
             QWidget* vp = lv.view()->viewport();
             QWheelEvent wiel(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(vp, &wiel);
         }},
        {"a key down from the last row in view",
         [&] {
             int laatste = lv.top_index();
             while (lv.row_in_view(laatste + 1)) ++laatste;
             lv.set_selected_index(laatste);
             lv.view()->setFocus();
             QTest::keyClick(lv.view(), Qt::Key_Down);
         }},
        {"a key up from the first row",
         [&] {
             lv.set_selected_index(lv.top_index());
             lv.view()->setFocus();
             QTest::keyClick(lv.view(), Qt::Key_Up);
         }},
        {"a row below brought into view", [&] { lv.ensure_visible(lv.top_index() + 20); }},
    };
    int n = 50;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        sb->setValue(sb->maximum());
        const int boven = lv.top_index();
        const int y = lv.row_y(boven);
        ASSERT_LT(y, 0) << "the first row shown in part";
        std::vector<Row> erbij;
        for (int k = 0; k < 30; ++k, ++n) erbij.push_back({"id" + getal(n), {"naam " + getal(n)}});
        lv.insert_rows(lv.count() + 1, erbij);
        lv.place_row(boven, y);
        ASSERT_EQ(lv.row_y(boven), y);
        ASSERT_LT(sb->value(), sb->maximum());
        g.doe();
        lv.settle();
        EXPECT_TRUE(heel_of_eind()) << lv.row_y(lv.top_index());
    }
}

// The wheel scrolls the list by whole rows whatever turns it: two notches, or the same
// turn in the small steps of a high-resolution wheel or a touchpad's pixels, scroll the
// same rows (one more or fewer at most), down and back up again, over the rows or over
// the bar, and each leaves the first row in view whole.
TEST_F(ListViewModel, EveryWheelScrollsTheRowsOfWholeNotches) {
    parent.resize(500, 300);
    ListView lv(&parent, false);
    parent.show();
    lv.add_column("Id", 0);
    lv.add_column("Naam", 2000);
    std::vector<Row> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({"id" + getal(i), {"naam " + getal(i)}});
    lv.set_rows(rows);
    lv.move(0, 0, 7000, 4000);
    lv.settle();
    const int h = lv.row_height();
    const int notch = 2 * QApplication::wheelScrollLines();  // the rows of two notches
    QScrollBar* sb = lv.view()->verticalScrollBar();
    for (const bool over_bar : {false, true})
        for (const test::Wielsoort& soort : test::wielsoorten()) {
            SCOPED_TRACE(std::string(soort.naam) + (over_bar ? ", over the bar" : ""));
            lv.set_top_index(1);
            const int n = test::wiel_stappen(soort, 2, h);
            auto draai = [&](bool naar_onder) {
                if (!over_bar) return test::draai_wiel(lv.view(), soort, n, naar_onder);
                for (int i = 0; i < n; ++i) {
                    const int teken = naar_onder ? -1 : 1;
                    QWheelEvent e(QPointF(2, 2), sb->mapToGlobal(QPointF(2, 2)),
                                  QPoint(0, teken * soort.pixels), QPoint(0, teken * soort.hoek),
                                  Qt::NoButton, Qt::NoModifier,
                                  soort.pixels ? Qt::ScrollUpdate : Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(sb, &e);
                }
            };
            draai(true);
            lv.settle();
            EXPECT_NEAR(lv.top_index() - 1, notch, 1);
            EXPECT_EQ(lv.row_y(lv.top_index()), 0);
            draai(false);
            lv.settle();
            EXPECT_EQ(lv.top_index(), 1);
            EXPECT_EQ(sb->value(), 0);
        }
}

// Every row of a million-row list selected is one range of the selection, told once, and
// the chosen row is answered from the ranges, not row by row.
TEST_F(ListViewModel, AMillionRowsSelectedAreOneRangeToldOnce) {
    ListView lv(&parent, true);
    lv.add_column("Id", 0);
    lv.add_column("Naam", 1200);
    std::vector<Row> rows(1000000);
    lv.set_rows(std::move(rows));
    int told = 0;
    lv.on_selection_changed = [&] { ++told; };
    lv.set_item_selected(1, false);  // nothing was highlighted: no change
    EXPECT_EQ(told, 0);
    lv.select_all();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(lv.view()->selectionModel()->selection().size(), 1);
    EXPECT_EQ(lv.selected_index(), 1);
    lv.set_item_selected(1, false);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(lv.selected_index(), 2);
    EXPECT_EQ(lv.current_index(), 1);
}

}  // namespace
}  // namespace qz::platform

// List view in report view, as the list windows speak of it: rows in the order shown,
// counted from 1, each with its Text (column 1) and sub-items 1, 2, ... (column k + 1);
// columns with a caption, a width in twips (0 hides the column) and an alignment;
// several rows selected at once and one current row; a pop-up menu asked for with the
// right mouse button; plain text dragged from it and dropped on it.
//
// The rows live in a model beside a Qt view, not in one widget item per cell: filling
// a million rows is one model reset, and only the rows on screen are drawn. The model
// keeps the rows in blocks of about a thousand, so that a row inserted or removed in
// the middle moves the rows of one block, and a shift of many rows (shift_rows) is kept
// per block until a row is read. The view lays out no row by row either: every row has
// the same height. The texts are kept as Windows-1252 and converted when drawn.
//
// Events follow the windows' vocabulary: on_click after a left click anywhere in the
// list, on_key_press with the typed character (1 for Ctrl+A, 13 for Enter), on_key_up
// with the key code (46 for Delete, 37 to 40 for the arrows) after the list has acted
// on the key, on_mouse_down with the button (1 left, 2 right, 4 middle). A right
// press on a row outside the selected rows makes that row current and the only one
// selected before on_mouse_down, as lists do on every desktop; a right press on a
// selected row, or below the rows, keeps the selection as it is. A middle press selects
// as a left press does (with Ctrl and Shift as well), and below the rows takes the
// highlight off every row.
//
// What a command on one row acts on is the chosen row (selected_index): the current
// row when it is highlighted, else the first highlighted row. on_selection_changed
// tells a window of every change of the highlight or the current row, once for each
// mouse or key event and once for each call of the list (a SelectionGroup makes several
// calls one), before on_mouse_down, on_click or on_key_up of the same event. Selecting
// every row is one range however long the list: no change costs a step per row.

#pragma once

#include <QTableView>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"

class QPainter;
class QRect;

namespace qz::platform {

class ListView : public Control {
  public:
    enum class Align { Left, Right, Center };
    // One row: its Text and its sub-items (sub[k - 1] is sub-item k), and a number the
    // window keeps with the row, not shown (it moves with the row when the list sorts).
    struct Row {
        std::string text;
        std::vector<std::string> sub;
        std::size_t tag = 0;
        // A second number the window keeps with the row (not shown either).
        std::int64_t value = 0;
        // What kind of row it is, as the window counts kinds (not shown either).
        unsigned char kind = 0;
        // A mark the window gives the row to know it again, which a shift never changes
        // (not shown either).
        std::uint64_t mark = 0;
    };

    explicit ListView(QWidget* parent, bool multi_select = false);
    ~ListView() override;

    // Columns, counted from 1.
    int add_column(std::string_view header, int width_twips, Align align = Align::Left);
    void clear_columns();
    int column_count() const;
    std::string column_header(int column) const;
    void set_column_header(int column, std::string_view text);
    // The width as last set, in twips; a width of 0 hides the column.
    int column_width(int column) const;
    void set_column_width(int column, int width_twips);
    Align column_alignment(int column) const;
    void set_column_alignment(int column, Align align);

    // Adds a row and gives its index. While sorting is on, the new row takes its place
    // in the order at once, except between begin_update and end_update: there rows stay
    // where they are added and end_update sorts once.
    int add_item(std::string_view text);
    void begin_update();
    void end_update();
    // Replaces every row at once; the first row becomes the current one, unselected.
    void set_rows(std::vector<Row> rows);
    void remove_item(int index);
    // count rows from index on go; rows come before index (count() + 1 adds them at the
    // end). Both keep the order and the index by Text up to date in place.
    void remove_rows(int index, int count);
    void insert_rows(int index, std::vector<Row> rows);
    void set_item_tag(int index, std::size_t tag);
    // Rows first to last are shifted by (a, b): on_shift is run on each of them with
    // that pair, so that the window moves the numbers it keeps with a row (tag, value)
    // and the cells that show them. Shifts of one row add up: the list keeps the sum of
    // the shifts still owed per block of rows and runs on_shift once on a row, with that
    // sum, when the row is next read (row(), sub_item(), rows(), drawing), so a shift
    // costs the blocks it spans, not its rows.
    void shift_rows(int first, int last, std::int64_t a, std::int64_t b);
    void clear();
    int count() const;
    // Valid until the next change of the list.
    const Row& row(int index) const;
    // Every row in list order (rows()[i - 1] is row i), for a pass over many rows. The
    // first call makes a copy of the rows, which the list then keeps in step with every
    // change until set_rows, clear or a sort: while it is kept, an edit costs the length
    // of the list again.
    const std::vector<Row>& rows() const;
    std::string item_text(int index) const;
    void set_item_text(int index, std::string_view text);
    // Sub-item k of a row; "" when it was never set.
    std::string sub_item(int index, int k) const;
    void set_sub_item(int index, int k, std::string_view text);
    // Index of the first row with this Text, 0 when there is none (through the same
    // index as find_items).
    int find_item(std::string_view text) const;
    // Indexes of every row with this Text, in list order. The rows are indexed by Text
    // when they are set, and the index follows every row that comes, goes or takes
    // another Text, so a question costs the rows it finds, not the length of the list.
    std::vector<int> find_items(std::string_view text) const;

    // The chosen row, the one that commands on a single row act on: the current row
    // when it is highlighted, else the first highlighted row, else 0. A row that is
    // only current (its highlight taken off by a Ctrl+click) is never the chosen one.
    int selected_index() const;
    // The current row itself (the focus row, the one last clicked or moved to),
    // highlighted or not; 0 when none.
    int current_index() const;
    // Makes the row current and the only selected one; 0 clears both.
    void set_selected_index(int index);
    bool item_selected(int index) const;
    void set_item_selected(int index, bool on);
    // The selected rows in list order.
    std::vector<int> selected_indexes() const;
    void select_all();
    void clear_selection();
    // While one lives, the changes of the selection (by the calls the window makes in
    // between) are told once, when the last one goes: a window that changes the
    // selection in several calls hears of it once.
    class SelectionGroup {
      public:
        explicit SelectionGroup(ListView& list);
        ~SelectionGroup();
        SelectionGroup(const SelectionGroup&) = delete;
        SelectionGroup& operator=(const SelectionGroup&) = delete;

      private:
        ListView& list_;
    };
    // The view laid out as it will stand on screen: the rows and columns it holds, its
    // scroll range and the scroll bars that range shows (a change of the rows leaves them
    // to a later turn of the event loop). Scrolling calls (ensure_visible, set_top_index,
    // place_row) settle the view first; a window that measures the view within a rebuild
    // settles it before.
    void settle() const;
    void ensure_visible(int index);
    // The row at the top of the list's view (0 when the list is empty), and the list
    // scrolled so that a row stands at the top, or as near to it as the list's end allows.
    int top_index() const;
    void set_top_index(int index);
    // The rows from the top one that stand in the view, wholly or in part (0 when the
    // list is empty or has no room to show a row).
    int rows_in_view() const;
    // True when the row stands wholly in the view.
    bool row_in_view(int index) const;
    // Where the row's top stands in the view, in pixels from the view's top (negative
    // above it).
    int row_y(int index) const;
    // The list scrolled so that the row's top stands y pixels below the view's top, or as
    // near to it as the list allows; where that would take the list past its end, the
    // list stands at its end (its last row flush with the view's bottom).
    void place_row(int index, int y);
    // How far the list is scrolled, in pixels.
    int scroll_position() const;

    // Sorting by a column (1-based), as text without regard to case; sorting stays on
    // while new rows arrive.
    void set_sorted(bool on);
    void sort_by(int column, bool ascending);
    int sort_column() const { return sort_column_; }
    bool sort_ascending() const { return sort_ascending_; }

    // Plain text: dropped on the list (on_drop), or dragged from it (on_drag_start
    // gives the text; an empty text starts no drag).
    void set_drop_target(bool on);

    // Repaints every row (after the row painter's inputs changed).
    void refresh();
    // The height of one row in pixels (every row has it).
    int row_height() const;

    QTableView* view() const;

    std::function<void()> on_click;
    std::function<void()> on_double_click;
    // Run once after every change of what is highlighted or which row is current,
    // whatever made it: a mouse button, a key, or a call of the program.
    std::function<void()> on_selection_changed;
    std::function<void(int key_code, int shift)> on_key_up;
    // The handler may set key to 0 to keep the list from acting on it.
    std::function<void(int& key)> on_key_press;
    // x and y in twips within the list.
    std::function<void(int button, int shift, int x, int y)> on_mouse_down;
    std::function<void(int column)> on_column_click;
    std::function<void(const std::string& text)> on_drop;
    std::function<std::string()> on_drag_start;
    // What a shift (shift_rows) does to one row: it may change the row's tag, value and
    // sub-items, never its Text. Run with the sum of the shifts the row owes.
    std::function<void(Row& row, std::int64_t a, std::int64_t b)> on_shift;
    // Paints the background of a row before its cells; rect spans the list's width
    // (x 0 is the list's left edge in the row's own scroll position).
    std::function<void(QPainter& painter, const QRect& rect, int index)> on_paint_row;

  private:
    class Model;
    class View;
    void apply_columns();
    void sort_rows();
    std::unique_ptr<Model> model_;
    int sort_column_ = 1;
    bool sort_ascending_ = true;
    bool sorted_ = false;
    bool updating_ = false;
    // Changes of the selection made within a group are told when the outermost ends.
    int selection_depth_ = 0;
    bool selection_pending_ = false;
    void selection_touched();
    void end_selection_group();
    void tell_selection_changed();
    void before_reset();
};

// Keeps a list where it stands on screen through a rebuild of its rows. Made before the
// rows go, it remembers what the rows in view and the chosen row show, by key(i) of row i,
// with where each stood on screen to the pixel. put_back, once the new rows and their
// highlight stand, finds them again by find(key) (the row that now shows it, 0 when none
// does) and scrolls the list: the chosen row, when it stood wholly in view and is
// highlighted again, back to its place on screen; else the first row in view that still
// stands (the first row shown, in part or whole, else the next) back to its place. A list
// that stood at its end stays at its end when its rows stand as they stood. A chosen row
// that is then not wholly in view is brought into view; where nothing stands the list
// stays as the rebuild left it. Both cost the rows in view, never the length of the list.
template <typename Key>
class ScreenPlace {
  public:
    template <typename KeyOf>
    ScreenPlace(const ListView& list, KeyOf key) {
        list.settle();
        const int top = list.top_index();
        if (top == 0) return;
        const int n = list.rows_in_view();
        in_view_.reserve(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) in_view_.push_back({key(top + k), list.row_y(top + k)});
        const int chosen = list.selected_index();
        if (chosen > 0 && list.row_in_view(chosen)) {
            chosen_.push_back({key(chosen), list.row_y(chosen)});
            chosen_at_ = chosen;
        }
        top_ = top;
        scroll_ = list.scroll_position();
    }

    template <typename Find>
    void put_back(ListView& list, Find find) const {
        if (list.count() == 0) return;
        // Measured as the user will see it, not with the scroll bars of the rebuild.
        list.settle();
        int now = 0, y = 0, was = 0;
        if (!chosen_.empty()) {
            const int i = find(chosen_.front().first);
            if (i > 0 && list.item_selected(i)) {
                now = i;
                y = chosen_.front().second;
                was = chosen_at_;
            }
        }
        for (std::size_t k = 0; now == 0 && k < in_view_.size(); ++k)
            if (const int i = find(in_view_[k].first); i > 0) {
                now = i;
                y = in_view_[k].second;
                was = top_ + static_cast<int>(k);
            }
        // The row kept its number and the list its scroll: it stands where it stood (a
        // question of its place on screen would cost the view a layout of every row).
        if (now == was && list.scroll_position() == scroll_) now = 0;
        const int chosen = list.selected_index();
        // Scrolled once: where the chosen row would not stand wholly in view so, it is
        // brought into view instead; a row that stands where it stood needs no scroll.
        if (now > 0 && list.row_y(now) != y) {
            const long long h = list.row_height();
            const long long chosen_y = (static_cast<long long>(chosen) - now) * h + y;
            if (chosen <= 0 || (chosen_y >= 0 && chosen_y + h <= list.view()->viewport()->height()))
                list.place_row(now, y);
        }
        if (chosen > 0 && !list.row_in_view(chosen)) list.ensure_visible(chosen);
    }

  private:
    std::vector<std::pair<Key, int>> in_view_;
    std::vector<std::pair<Key, int>> chosen_;  // none, or the chosen row when it stood wholly in view
    int chosen_at_ = 0;
    int top_ = 0;
    int scroll_ = 0;
};

}  // namespace qz::platform

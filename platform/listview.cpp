// The list view in report view: rows and sub-items in a model beside a Qt view, selection, menu and drag.
#include "platform/listview.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "base/tekst.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

namespace {

struct Column {
    std::string header;
    int width = 0;
    ListView::Align align = ListView::Align::Left;
};

Qt::Alignment qt_align(ListView::Align a) {
    switch (a) {
        case ListView::Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case ListView::Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case ListView::Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

int shift_state(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// The key code of a key as the windows know it (the Windows virtual-key numbers).
int key_code(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    return 0;
}

// The typed character: Ctrl with a letter gives 1 to 26, else the Windows-1252 byte.
int typed_character(const QKeyEvent* e) {
    const int key = e->key();
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Escape) return 27;
    if (e->text().isEmpty()) return 0;
    const std::string b = from_qt(e->text().left(1));
    return b.empty() ? 0 : static_cast<unsigned char>(b[0]);
}

}  // namespace

// ---------------------------------------------------------------- the rows

namespace {

using Row = ListView::Row;
using Shift = std::function<void(Row&, std::int64_t, std::int64_t)>;

// The rows in list order, in blocks of about kBlock rows. A row inserted or removed
// moves the rows of its block only, and the first row number of each later block. A
// shift owed by every row of a block is kept with the block, a shift owed by some rows
// of a block with those rows; a row pays what it owes (one on_shift with the sum) when
// it is read. Each row has a handle that stays while it lives, through which the index
// by Text finds its row number.
class RowStore {
  public:
    static constexpr std::size_t kBlock = 1024;

    explicit RowStore(const Shift& on_shift) : on_shift_(on_shift) { assign({}); }

    int size() const { return count_; }

    void assign(std::vector<Row> rows) {
        // The blocks of the old rows are used again, their memory already at hand.
        for (auto& b : blocks_) {
            b->items.clear();
            b->a = b->b = 0;
            spare_.push_back(std::move(b));
        }
        blocks_.clear();
        free_.clear();
        const std::size_t n = rows.size();
        block_of_.assign(n, nullptr);
        pos_of_.assign(n, 0);
        for (std::size_t i = 0; i < n; i += kBlock) {
            std::unique_ptr<Block> b;
            if (spare_.empty()) {
                b = std::make_unique<Block>();
            } else {
                b = std::move(spare_.back());
                spare_.pop_back();
            }
            const std::size_t end = std::min(n, i + kBlock);
            b->items.reserve(end - i);
            for (std::size_t k = i; k < end; ++k) {
                b->items.push_back(Slot{std::move(rows[k]), 0, 0, static_cast<std::uint32_t>(k)});
                block_of_[k] = b.get();
                pos_of_[k] = static_cast<std::uint32_t>(k - i);
            }
            blocks_.push_back(std::move(b));
        }
        count_ = static_cast<int>(n);
        renumber(0);
        index_texts();
    }

    // k rows come before row at (at == size() adds them at the end).
    void insert(int at, std::vector<Row> rows) {
        if (rows.empty()) return;
        if (blocks_.empty()) blocks_.push_back(std::make_unique<Block>());
        const std::size_t r = at == count_ ? blocks_.size() - 1 : block_at(at);
        Block& b = *blocks_[r];
        pay_block(b);  // the new rows owe nothing
        const auto pos = static_cast<std::size_t>(at - b.start);
        std::vector<Slot> nieuw;
        nieuw.reserve(rows.size());
        for (Row& row : rows) {
            const std::uint32_t h = new_handle();
            block_of_[h] = &b;
            nieuw.push_back(Slot{std::move(row), 0, 0, h});
        }
        b.items.insert(b.items.begin() + static_cast<std::ptrdiff_t>(pos),
                       std::make_move_iterator(nieuw.begin()), std::make_move_iterator(nieuw.end()));
        count_ += static_cast<int>(rows.size());
        for (std::size_t k = pos; k < b.items.size(); ++k)
            pos_of_[b.items[k].handle] = static_cast<std::uint32_t>(k);
        for (std::size_t k = pos; k < pos + rows.size(); ++k) link(b.items[k].handle);
        if (b.items.size() > 2 * kBlock) split(r);
        renumber(r);
        if (live_ * 2 > heads_.size() * 3) index_texts();
    }

    // k rows from row at on go.
    void erase(int at, int k) {
        while (k > 0) {
            const std::size_t r = block_at(at);
            Block& b = *blocks_[r];
            const auto pos = static_cast<std::size_t>(at - b.start);
            const std::size_t weg = std::min(b.items.size() - pos, static_cast<std::size_t>(k));
            for (std::size_t i = pos; i < pos + weg; ++i) drop_handle(b.items[i].handle);
            const auto p = b.items.begin() + static_cast<std::ptrdiff_t>(pos);
            b.items.erase(p, p + static_cast<std::ptrdiff_t>(weg));
            for (std::size_t i = pos; i < b.items.size(); ++i)
                pos_of_[b.items[i].handle] = static_cast<std::uint32_t>(i);
            count_ -= static_cast<int>(weg);
            k -= static_cast<int>(weg);
            if (b.items.empty()) {
                blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(r));
            } else if (b.items.size() < kBlock / 4 && r + 1 < blocks_.size() &&
                       b.items.size() + blocks_[r + 1]->items.size() <= 2 * kBlock) {
                merge_next(r);
            } else if (b.items.size() < kBlock / 4 && r > 0 &&
                       b.items.size() + blocks_[r - 1]->items.size() <= 2 * kBlock) {
                merge_next(r - 1);
            }
            renumber(r > 0 ? r - 1 : 0);
        }
    }

    // Row i (from 0), having paid the shifts it owes.
    Row& at(int i) {
        Block& b = *blocks_[block_at(i)];
        pay_block(b);
        Slot& s = b.items[static_cast<std::size_t>(i - b.start)];
        pay(s);
        return s.row;
    }
    // The Text of row i: no shift changes it, so nothing is paid.
    const std::string& text(int i) const {
        const Block& b = *blocks_[block_at(i)];
        return b.items[static_cast<std::size_t>(i - b.start)].row.text;
    }
    void set_text(int i, std::string_view text) {
        Block& b = *blocks_[block_at(i)];
        Slot& s = b.items[static_cast<std::size_t>(i - b.start)];
        if (s.row.text == text) return;
        unlink(s.handle);
        s.row.text = std::string(text);
        link(s.handle);
    }

    // Rows first to last (from 0) owe a shift by (a, b) more.
    void shift(int first, int last, std::int64_t a, std::int64_t b) {
        for (std::size_t r = block_at(first); r < blocks_.size() && blocks_[r]->start <= last; ++r) {
            Block& blk = *blocks_[r];
            const int begin = std::max(first, blk.start) - blk.start;
            const int end = std::min(last, blk.start + static_cast<int>(blk.items.size()) - 1) - blk.start;
            if (begin == 0 && end == static_cast<int>(blk.items.size()) - 1) {
                blk.a += a;
                blk.b += b;
            } else {
                for (int k = begin; k <= end; ++k) {
                    blk.items[static_cast<std::size_t>(k)].a += a;
                    blk.items[static_cast<std::size_t>(k)].b += b;
                }
            }
        }
    }

    // Every row in order, paid up, moved out; the store is empty after.
    std::vector<Row> take() {
        std::vector<Row> out;
        out.reserve(static_cast<std::size_t>(count_));
        for (auto& b : blocks_) {
            pay_block(*b);
            for (Slot& s : b->items) {
                pay(s);
                out.push_back(std::move(s.row));
            }
        }
        assign({});
        return out;
    }
    // Every row in order, paid up, copied into out.
    void copy_to(std::vector<Row>& out) {
        out.clear();
        out.reserve(static_cast<std::size_t>(count_));
        for (auto& b : blocks_) {
            pay_block(*b);
            for (Slot& s : b->items) {
                pay(s);
                out.push_back(s.row);
            }
        }
    }

    // The rows (from 0) whose Text is text, in list order.
    std::vector<int> rows_with_text(std::string_view text) const {
        std::vector<int> out;
        const std::size_t h = std::hash<std::string_view>{}(text);
        for (std::int32_t i = heads_[h & (heads_.size() - 1)]; i >= 0;
             i = next_[static_cast<std::size_t>(i)]) {
            const auto k = static_cast<std::size_t>(i);
            const Block& b = *block_of_[k];
            if (hashes_[k] == h && b.items[pos_of_[k]].row.text == text)
                out.push_back(b.start + static_cast<int>(pos_of_[k]));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    struct Slot {
        Row row;
        std::int64_t a = 0, b = 0;  // the shift this row owes beyond its block's
        std::uint32_t handle = 0;
    };
    struct Block {
        std::vector<Slot> items;
        std::int64_t a = 0, b = 0;  // the shift every row of the block owes
        int start = 0;              // the number (from 0) of its first row
    };

    // The block that holds row i.
    std::size_t block_at(int i) const {
        auto it = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                   [](int x, const std::unique_ptr<Block>& b) { return x < b->start; });
        return static_cast<std::size_t>(it - blocks_.begin()) - 1;
    }
    void renumber(std::size_t from) {
        int start =
            from == 0 ? 0 : blocks_[from - 1]->start + static_cast<int>(blocks_[from - 1]->items.size());
        for (std::size_t r = from; r < blocks_.size(); ++r) {
            blocks_[r]->start = start;
            start += static_cast<int>(blocks_[r]->items.size());
        }
    }
    // The block's shift passed on to each of its rows.
    static void pay_block(Block& b) {
        if (b.a == 0 && b.b == 0) return;
        for (Slot& s : b.items) {
            s.a += b.a;
            s.b += b.b;
        }
        b.a = b.b = 0;
    }
    void pay(Slot& s) {
        if (s.a == 0 && s.b == 0) return;
        const std::int64_t a = s.a, b = s.b;
        s.a = s.b = 0;
        if (!on_shift_) return;
        on_shift_(s.row, a, b);
        assert(std::hash<std::string_view>{}(s.row.text) == hashes_[s.handle]);  // a shift keeps the Text
    }
    // Block r, grown past twice kBlock, becomes blocks of kBlock (the last may be longer).
    void split(std::size_t r) {
        Block& b = *blocks_[r];
        std::vector<std::unique_ptr<Block>> delen;
        for (std::size_t van = kBlock; van + kBlock / 2 < b.items.size(); van += kBlock) {
            auto d = std::make_unique<Block>();
            const std::size_t tot =
                van + kBlock + kBlock / 2 >= b.items.size() ? b.items.size() : van + kBlock;
            d->a = b.a;
            d->b = b.b;
            d->items.assign(std::make_move_iterator(b.items.begin() + static_cast<std::ptrdiff_t>(van)),
                            std::make_move_iterator(b.items.begin() + static_cast<std::ptrdiff_t>(tot)));
            for (std::size_t k = 0; k < d->items.size(); ++k) {
                block_of_[d->items[k].handle] = d.get();
                pos_of_[d->items[k].handle] = static_cast<std::uint32_t>(k);
            }
            delen.push_back(std::move(d));
        }
        b.items.erase(b.items.begin() + static_cast<std::ptrdiff_t>(kBlock), b.items.end());
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(r) + 1,
                       std::make_move_iterator(delen.begin()), std::make_move_iterator(delen.end()));
    }
    // Block r + 1 joins block r.
    void merge_next(std::size_t r) {
        Block& b = *blocks_[r];
        Block& volgend = *blocks_[r + 1];
        pay_block(b);
        pay_block(volgend);
        for (Slot& s : volgend.items) {
            block_of_[s.handle] = &b;
            pos_of_[s.handle] = static_cast<std::uint32_t>(b.items.size());
            b.items.push_back(std::move(s));
        }
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(r) + 1);
    }

    std::uint32_t new_handle() {
        ++live_;
        if (!free_.empty()) {
            const std::uint32_t h = free_.back();
            free_.pop_back();
            return h;
        }
        block_of_.push_back(nullptr);
        pos_of_.push_back(0);
        next_.push_back(-1);
        prev_.push_back(-1);
        hashes_.push_back(0);
        return static_cast<std::uint32_t>(block_of_.size() - 1);
    }
    void drop_handle(std::uint32_t h) {
        unlink(h);
        block_of_[h] = nullptr;
        free_.push_back(h);
        --live_;
    }

    // The rows by Text: per bucket of the hash a chain of row handles, in no order.
    void index_texts() {
        live_ = static_cast<std::size_t>(count_);
        std::size_t buckets = 16;
        while (buckets < live_ * 2) buckets *= 2;
        heads_.assign(buckets, -1);
        next_.assign(block_of_.size(), -1);
        prev_.assign(block_of_.size(), -1);
        hashes_.resize(block_of_.size());
        const std::size_t mask = buckets - 1;
        for (const auto& b : blocks_)
            for (const Slot& s : b->items) {
                const std::size_t hash = std::hash<std::string_view>{}(s.row.text);
                hashes_[s.handle] = hash;
                std::int32_t& head = heads_[hash & mask];
                next_[s.handle] = head;
                if (head >= 0) prev_[static_cast<std::size_t>(head)] = static_cast<std::int32_t>(s.handle);
                head = static_cast<std::int32_t>(s.handle);
            }
    }
    void link(std::uint32_t h) {
        const Block& b = *block_of_[h];
        const std::size_t hash = std::hash<std::string_view>{}(b.items[pos_of_[h]].row.text);
        hashes_[h] = hash;
        std::int32_t& head = heads_[hash & (heads_.size() - 1)];
        next_[h] = head;
        prev_[h] = -1;
        if (head >= 0) prev_[static_cast<std::size_t>(head)] = static_cast<std::int32_t>(h);
        head = static_cast<std::int32_t>(h);
    }
    void unlink(std::uint32_t h) {
        const std::int32_t p = prev_[h], n = next_[h];
        if (p >= 0)
            next_[static_cast<std::size_t>(p)] = n;
        else
            heads_[hashes_[h] & (heads_.size() - 1)] = n;
        if (n >= 0) prev_[static_cast<std::size_t>(n)] = p;
        next_[h] = prev_[h] = -1;
    }

    const Shift& on_shift_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<std::unique_ptr<Block>> spare_;  // emptied by the last fill, for the next
    int count_ = 0;
    // By handle: the block that holds the row and its place there; the handles free.
    std::vector<Block*> block_of_;
    std::vector<std::uint32_t> pos_of_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    // The index by Text: bucket heads, and by handle the chain links and the hash.
    std::vector<std::int32_t> heads_;
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> prev_;
    std::vector<std::size_t> hashes_;
};

// The vertical header's model: only the number of rows. Every row has the same height,
// so rows that come or go are told to the header as added or taken at the end, which
// spares it moving its entry for every later row.
class RowCount : public QAbstractTableModel {
  public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : n_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void grow(int k) {
        beginInsertRows({}, n_, n_ + k - 1);
        n_ += k;
        endInsertRows();
    }
    void shrink(int k) {
        beginRemoveRows({}, n_ - k, n_ - 1);
        n_ -= k;
        endRemoveRows();
    }
    void begin_reset() { beginResetModel(); }
    void end_reset(int n) {
        n_ = n;
        endResetModel();
    }

  private:
    int n_ = 0;
};

}  // namespace

// ---------------------------------------------------------------- the model

class ListView::Model : public QAbstractTableModel {
  public:
    explicit Model(const Shift& on_shift) : store(on_shift), on_shift_(on_shift) {}
    std::vector<Column> columns;
    mutable RowStore store;  // reading a row pays the shifts it owes
    RowCount heights;
    // rows(): a copy made at the first call, then kept in step with every change (at
    // the cost of the whole list) until a new set of rows comes.
    mutable std::vector<Row> flat;
    mutable bool flat_valid = false;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : store.size();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto c = static_cast<std::size_t>(index.column());
        if (role == Qt::DisplayRole) return to_qt(cell(index.row(), index.column()));
        if (role == Qt::TextAlignmentRole && c < columns.size())
            return QVariant::fromValue(qt_align(columns[c].align));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        const Column& c = columns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) return to_qt(c.header);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(qt_align(c.align));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || row < 0 || column < 0 || row >= store.size() ||
            static_cast<std::size_t>(column) >= columns.size())
            return {};
        return createIndex(row, column);
    }
    const std::string& cell(int r, int c) const {
        static const std::string empty;
        if (c == 0) return store.text(r);
        const Row& row = store.at(r);
        const auto k = static_cast<std::size_t>(c - 1);
        return k < row.sub.size() ? row.sub[k] : empty;
    }
    // Row r changed by f.
    template <class F>
    void edit(int r, F f) {
        f(store.at(r));
        if (flat_valid) f(flat[static_cast<std::size_t>(r)]);
    }
    void drop_flat() {
        flat_valid = false;
        flat = {};
    }
    void changed_range(int first, int last) {
        emit dataChanged(index(first, 0), index(last, std::max(0, columnCount() - 1)));
    }
    void changed(int r) { emit dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1))); }
    void reset(std::vector<Row> nieuw) {
        beginResetModel();
        heights.begin_reset();
        drop_flat();
        store.assign(std::move(nieuw));
        heights.end_reset(store.size());
        endResetModel();
    }
    // The rows put in order by less, as one reset.
    template <class Less>
    void sort(Less less) {
        beginResetModel();
        heights.begin_reset();
        drop_flat();
        std::vector<Row> rows = store.take();
        std::stable_sort(rows.begin(), rows.end(), less);
        store.assign(std::move(rows));
        heights.end_reset(store.size());
        endResetModel();
    }
    void reset_columns(std::vector<Column> nieuw) {
        beginResetModel();
        columns = std::move(nieuw);
        endResetModel();
    }
    void insert(int at, Row r) {
        std::vector<Row> een;
        een.push_back(std::move(r));
        insert(at, std::move(een));
    }
    void insert(int at, std::vector<Row> nieuw) {
        if (nieuw.empty()) return;
        const int k = static_cast<int>(nieuw.size());
        beginInsertRows({}, at, at + k - 1);
        if (flat_valid) flat.insert(flat.begin() + at, nieuw.begin(), nieuw.end());
        store.insert(at, std::move(nieuw));
        endInsertRows();
        heights.grow(k);
    }
    void erase(int at, int k = 1) {
        if (k <= 0) return;
        beginRemoveRows({}, at, at + k - 1);
        if (flat_valid) flat.erase(flat.begin() + at, flat.begin() + at + k);
        store.erase(at, k);
        endRemoveRows();
        heights.shrink(k);
    }
    void set_text(int r, std::string_view text) {
        (void)store.at(r);  // what it owes is paid first, in the order of the changes
        store.set_text(r, text);
        if (flat_valid) flat[static_cast<std::size_t>(r)].text = std::string(text);
    }
    void shift(int first, int last, std::int64_t a, std::int64_t b) {
        store.shift(first, last, a, b);
        if (flat_valid && on_shift_)
            for (int i = first; i <= last; ++i) on_shift_(flat[static_cast<std::size_t>(i)], a, b);
    }
    const std::vector<Row>& all() const {
        if (!flat_valid) {
            store.copy_to(flat);
            flat_valid = true;
        }
        return flat;
    }
    std::vector<int> rows_with_text(std::string_view text) const { return store.rows_with_text(text); }

  private:
    const Shift& on_shift_;
};
// ---------------------------------------------------------------- the view

// A table without its row header: rows of one height, so that the view keeps no entry
// per row of its own beyond the header's, and lays out nothing row by row.
class ListView::View : public QTableView {
  public:
    explicit View(QWidget* parent) : QTableView(parent) {}
    ListView* owner = nullptr;  // cleared when the control goes

    // Rows and columns that came since the view last laid itself out are laid out now, so
    // that the scroll range holds them before the view is scrolled or measured; and the
    // scroll bars are shown or hidden for that range now, as they will stand on screen. The
    // view shows or hides them a turn of the event loop after a change of the range (a
    // queued call of its own), so that a view measured within a rebuild would still have
    // the bars of the rows it held while they went and came: a bar there only during the
    // rebuild, the view a bar's width lower or wider than the user will see it.
    void lay_out_now() {
        for (int k = 0; k < 4; ++k) {
            executeDelayedItemsLayout();
            const QSize voor = viewport()->size();
            const bool h = horizontalScrollBar()->isVisibleTo(this);
            const bool v = verticalScrollBar()->isVisibleTo(this);
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            if (viewport()->size() == voor && h == horizontalScrollBar()->isVisibleTo(this) &&
                v == verticalScrollBar()->isVisibleTo(this))
                break;
        }
    }
    // The column the current row's cell stands in: the first one shown (a hidden cell
    // is never scrolled to nor moved from).
    int first_shown_column() const {
        const int n = model() ? model()->columnCount() : 0;
        for (int c = 0; c < n; ++c)
            if (!isColumnHidden(c)) return c;
        return 0;
    }
    // The view scrolls by pixels, so that a rebuild can put its rows back where they stood
    // to the pixel (place_row), wherever that is; the user scrolls by whole rows as in a
    // list: every scroll of the bar, the wheel or a key leaves the first row in view whole,
    // but at the end, where the last row stands flush with the view's bottom.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        QScrollBar* sb = verticalScrollBar();
        const int voor = sb->value();
        QTableView::scrollTo(index, hint);  // the columns as the table scrolls them
        if (!index.isValid()) return;
        const int h = std::max(1, rowHeight(index.row()));
        const int y = verticalHeader()->sectionPosition(index.row());
        const int hoog = viewport()->height();
        int doel = voor;
        switch (hint) {
            case EnsureVisible:
                if (y < voor)
                    doel = y;
                else if (y + h > voor + hoog)
                    doel = naar_rij(y + h - hoog, h, true);
                break;
            case PositionAtTop:
                doel = y;
                break;
            case PositionAtBottom:
                doel = naar_rij(y + h - hoog, h, true);
                break;
            case PositionAtCenter:
                doel = naar_rij(y - (hoog - h) / 2, h, false);
                break;
        }
        sb->setValue(std::clamp(doel, 0, sb->maximum()));
    }
    // A scroll of the bar (its arrows, page clicks, thumb or the wheel) ends on a whole row.
    void scroll_action(int action) {
        QScrollBar* sb = verticalScrollBar();
        const int h = verticalHeader()->defaultSectionSize();
        const int p = sb->sliderPosition();
        if (h <= 1 || p <= 0 || p >= sb->maximum()) return;
        int q = p;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
            case QAbstractSlider::SliderPageStepAdd:
                q = p / h * h;
                break;
            case QAbstractSlider::SliderSingleStepSub:
            case QAbstractSlider::SliderPageStepSub:
                q = naar_rij(p, h, true);
                break;
            case QAbstractSlider::SliderMove:
                q = naar_rij(p, h, false);
                break;
            default:
                return;
        }
        if (q != p) sb->setSliderPosition(std::min(q, sb->maximum()));
    }
    // The wheel scrolls whole rows as a list on the desktop does, whatever turns it: a
    // notch of a wheel (120 units) the desktop's number of rows, the smaller steps of a
    // high-resolution wheel (15 units, say) and the pixels of a touchpad adding up until
    // they make a row, so that no step is lost to the rounding to whole rows. A turn to
    // the other side starts afresh. Ctrl and Shift (a page at a time) and a sideways turn
    // are the view's own. True when the event was the list's.
    bool wiel(QWheelEvent* e) {
        if (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) return false;
        const QPoint pixels = e->pixelDelta();
        const QPoint hoek = e->angleDelta();
        const bool per_pixel = !pixels.isNull();
        const QPoint d = per_pixel ? pixels : hoek;
        if (d.y() == 0 || std::abs(d.x()) > std::abs(d.y())) return false;
        e->accept();
        QScrollBar* sb = verticalScrollBar();
        const int h = std::max(1, verticalHeader()->defaultSectionSize());
        // The rest is kept in units of a row's 1/(120 x rows a notch) for the wheel and
        // of a pixel for a touchpad; a row is 120 of the first or h of the second.
        const long long per_notch = std::max(1, QApplication::wheelScrollLines());
        const long long stap = per_pixel ? d.y() : d.y() * per_notch;
        const long long rij = per_pixel ? h : 120;
        if (per_pixel != wiel_per_pixel_ || (wiel_rest_ < 0) != (stap < 0)) wiel_rest_ = 0;
        wiel_per_pixel_ = per_pixel;
        wiel_rest_ += stap;
        const long long rijen = wiel_rest_ / rij;  // up (towards the first row) when positive
        wiel_rest_ -= rijen * rij;
        const int voor = sb->value();
        if ((stap > 0 && voor <= sb->minimum()) || (stap < 0 && voor >= sb->maximum())) {
            wiel_rest_ = 0;  // at the end the wheel turns towards: nothing to add up
            return true;
        }
        if (rijen == 0) return true;
        // At most a page at a time, from the first row in view whole: a row shown in part
        // at the top (the list at its end) counts as the row the wheel goes from.
        const long long pagina = std::max(1, viewport()->height() / h);
        const long long n = std::clamp(rijen, -pagina, pagina);
        const long long van = n > 0 ? naar_rij(voor, h, true) : voor / h * h;
        const long long doel = van - n * h;
        sb->setValue(static_cast<int>(std::clamp<long long>(doel, sb->minimum(), sb->maximum())));
        return true;
    }
    // A step of a row, a page of the rows that fit wholly in the view.
    void updateGeometries() override {
        QTableView::updateGeometries();
        QScrollBar* sb = verticalScrollBar();
        const int h = std::max(1, verticalHeader()->defaultSectionSize());
        sb->setSingleStep(h);
        sb->setPageStep(std::max(1, viewport()->height() / h) * h);
    }
    // The offset of a whole row from y: the next one up (omhoog), else the nearest.
    static int naar_rij(long long y, long long h, bool omhoog) {
        if (y <= 0) return 0;
        const long long r = omhoog ? (y + h - 1) / h : (y + h / 2) / h;
        return static_cast<int>(std::min<long long>(r * h, INT_MAX));
    }
    // The height of a row of one line of text, as the item delegate sizes it.
    void set_row_height() {
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        opt.text = QStringLiteral("Xg");
        opt.features |= QStyleOptionViewItem::HasDisplay;
        const int h = style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), this).height();
        if (h > 0 && h != verticalHeader()->defaultSectionSize()) verticalHeader()->setDefaultSectionSize(h);
    }

  protected:
    // The row painter first, under the cells of every row in view.
    void paintEvent(QPaintEvent* e) override {
        if (owner && owner->on_paint_row && model() && model()->rowCount() > 0) {
            const int rows = model()->rowCount();
            int first = rowAt(e->rect().top());
            int last = rowAt(e->rect().bottom());
            if (first < 0) first = 0;
            if (last < 0) last = rows - 1;
            const int breedte = std::max(viewport()->width(), horizontalHeader()->length());
            QPainter painter(viewport());
            for (int r = first; r <= last; ++r) {
                const int y = rowViewportPosition(r);
                if (y > e->rect().bottom()) break;
                const QRect rect(-horizontalOffset(), y, breedte, rowHeight(r));
                painter.save();
                owner->on_paint_row(painter, rect, r + 1);
                painter.restore();
            }
        }
        QTableView::paintEvent(e);
    }
    // Keys move between rows as in a list: Home and End go to the first and last row,
    // left and right scroll the columns.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex cur = currentIndex();
        if (cur.isValid() && isColumnHidden(cur.column()))
            selectionModel()->setCurrentIndex(model()->index(cur.row(), first_shown_column()),
                                              QItemSelectionModel::NoUpdate);
        switch (action) {
            case MoveHome:
            case MoveEnd:
                modifiers |= Qt::ControlModifier;
                break;
            case MoveLeft:
            case MoveRight: {
                QScrollBar* bar = horizontalScrollBar();
                bar->setValue(bar->value() + (action == MoveLeft ? -1 : 1) * bar->singleStep());
                return currentIndex();
            }
            default:
                break;
        }
        return QTableView::moveCursor(action, modifiers);
    }
    void changeEvent(QEvent* e) override {
        QTableView::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) set_row_height();
    }
    void mousePressEvent(QMouseEvent* e) override {
        std::optional<SelectionGroup> groep;
        if (owner) groep.emplace(*owner);
        drag_start_ = e->position().toPoint();
        const int button = e->button() == Qt::LeftButton     ? 1
                           : e->button() == Qt::RightButton  ? 2
                           : e->button() == Qt::MiddleButton ? 4
                                                             : 0;
        // The right button asks for the pop-up menu: a row outside the selection is
        // selected alone first, so that the menu acts on the row under the pointer.
        if (e->button() != Qt::RightButton) {
            QTableView::mousePressEvent(e);
        } else if (const QModelIndex rij = indexAt(drag_start_);
                   rij.isValid() && !selectionModel()->isRowSelected(rij.row(), {})) {
            selectionModel()->setCurrentIndex(
                model()->index(rij.row(), first_shown_column()),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // The window hears of the new selection before it hears of the press.
        groep.reset();
        if (owner && owner->on_mouse_down)
            owner->on_mouse_down(button, shift_state(e->modifiers()), to_twips(drag_start_.x()),
                                 to_twips(drag_start_.y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        {
            std::optional<SelectionGroup> groep;
            if (owner) groep.emplace(*owner);
            QTableView::mouseReleaseEvent(e);
        }
        if (e->button() == Qt::LeftButton && owner && owner->on_click) owner->on_click();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        {
            std::optional<SelectionGroup> groep;
            if (owner) groep.emplace(*owner);
            QTableView::mouseDoubleClickEvent(e);
        }
        if (e->button() == Qt::LeftButton && owner && owner->on_double_click) owner->on_double_click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if ((e->buttons() & Qt::LeftButton) && owner && owner->on_drag_start &&
            (e->position().toPoint() - drag_start_).manhattanLength() >= QApplication::startDragDistance()) {
            const std::string text = owner->on_drag_start();
            if (!text.empty()) {
                auto* drag = new QDrag(this);
                auto* mime = new QMimeData;
                mime->setText(to_qt(text));
                drag->setMimeData(mime);
                drag->exec(Qt::CopyAction);
                return;
            }
        }
        std::optional<SelectionGroup> groep;
        if (owner) groep.emplace(*owner);
        QTableView::mouseMoveEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        std::optional<SelectionGroup> groep;
        if (owner) groep.emplace(*owner);
        if (owner && owner->on_key_press) {
            int key = typed_character(e);
            if (key != 0) {
                const int asked = key;
                owner->on_key_press(key);
                // Ctrl+A is the window's: it selects every row itself.
                if (key == 0 || asked == 1) return;
            }
        }
        QTableView::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QTableView::keyReleaseEvent(e);
        if (e->isAutoRepeat()) return;
        if (owner && owner->on_key_up) owner->on_key_up(key_code(e->key()), shift_state(e->modifiers()));
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasText())
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasText())
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasText()) return;
        e->acceptProposedAction();
        if (owner && owner->on_drop) owner->on_drop(from_qt(e->mimeData()->text()));
    }

    void wheelEvent(QWheelEvent* e) override {
        if (!wiel(e)) QTableView::wheelEvent(e);
    }
    // The wheel turned over the vertical bar scrolls as over the rows.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == verticalScrollBar() && e->type() == QEvent::Wheel && wiel(static_cast<QWheelEvent*>(e)))
            return true;
        return QTableView::eventFilter(o, e);
    }

  private:
    QPoint drag_start_;
    long long wiel_rest_ = 0;  // the wheel's turn not yet a whole row (see wiel)
    bool wiel_per_pixel_ = false;
};

// ---------------------------------------------------------------- ListView

ListView::ListView(QWidget* parent, bool multi_select)
    : Control(new View(parent)), model_(new Model(on_shift)) {
    View* v = static_cast<View*>(widget());
    v->owner = this;
    v->setModel(model_.get());
    v->setShowGrid(false);
    v->setWordWrap(false);
    v->setTabKeyNavigation(false);
    v->setCornerButtonEnabled(false);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QObject::connect(v->verticalScrollBar(), &QAbstractSlider::actionTriggered, v,
                     [v](int action) { v->scroll_action(action); });
    v->verticalScrollBar()->installEventFilter(v);
    QHeaderView* rij = v->verticalHeader();
    rij->hide();
    rij->setModel(&model_->heights);
    rij->setMinimumSectionSize(1);
    rij->setSectionResizeMode(QHeaderView::Fixed);
    v->set_row_height();
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(multi_select ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setDragEnabled(false);
    v->setDropIndicatorShown(false);
    v->setAcceptDrops(false);
    QHeaderView* kop = v->horizontalHeader();
    kop->setSectionsClickable(true);
    kop->setSectionsMovable(false);
    kop->setStretchLastSection(false);
    kop->setHighlightSections(false);
    // A click on a caption is the window's (on_column_click); it selects no column.
    QObject::disconnect(kop, &QHeaderView::sectionPressed, v, nullptr);
    QObject::disconnect(kop, &QHeaderView::sectionEntered, v, nullptr);
    keep(QObject::connect(kop, &QHeaderView::sectionClicked, [this](int section) {
        if (on_column_click) on_column_click(section + 1);
    }));
    // Every change of the highlight or the current row, whatever made it, reaches the
    // window through on_selection_changed: the selection model tells of each.
    QItemSelectionModel* keuze = v->selectionModel();
    // (Qt tells of rows inserted above the selection as a change that selects and
    // deselects nothing: no change to the window.)
    keep(QObject::connect(keuze, &QItemSelectionModel::selectionChanged,
                          [this](const QItemSelection& aan, const QItemSelection& uit) {
                              if (!aan.isEmpty() || !uit.isEmpty()) selection_touched();
                          }));
    keep(QObject::connect(keuze, &QItemSelectionModel::currentChanged, [this] { selection_touched(); }));
}

ListView::~ListView() {
    on_selection_changed = nullptr;
    if (auto* v = static_cast<View*>(widget())) {
        v->owner = nullptr;
        v->setModel(nullptr);
    }
}

QTableView* ListView::view() const {
    return static_cast<QTableView*>(widget());
}

void ListView::apply_columns() {
    for (std::size_t c = 0; c < model_->columns.size(); ++c) {
        const int w = model_->columns[c].width;
        const int i = static_cast<int>(c);
        view()->setColumnHidden(i, w <= 0);
        if (w > 0) view()->setColumnWidth(i, to_pixels(w));
    }
}

int ListView::add_column(std::string_view header, int width_twips, Align align) {
    std::vector<Column> cols = model_->columns;
    cols.push_back({std::string(header), width_twips, align});
    model_->reset_columns(std::move(cols));
    apply_columns();
    return column_count();
}
void ListView::clear_columns() {
    model_->reset_columns({});
}
int ListView::column_count() const {
    return static_cast<int>(model_->columns.size());
}
static std::size_t column_at(const std::vector<Column>& cols, int column) {
    if (column < 1 || column > static_cast<int>(cols.size())) throw std::out_of_range("list column index");
    return static_cast<std::size_t>(column - 1);
}
std::string ListView::column_header(int column) const {
    return model_->columns[column_at(model_->columns, column)].header;
}
void ListView::set_column_header(int column, std::string_view text) {
    model_->columns[column_at(model_->columns, column)].header = std::string(text);
    emit model_->headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}
int ListView::column_width(int column) const {
    return model_->columns[column_at(model_->columns, column)].width;
}
void ListView::set_column_width(int column, int width_twips) {
    model_->columns[column_at(model_->columns, column)].width = width_twips;
    view()->setColumnHidden(column - 1, width_twips <= 0);
    if (width_twips > 0) view()->setColumnWidth(column - 1, to_pixels(width_twips));
}
ListView::Align ListView::column_alignment(int column) const {
    return model_->columns[column_at(model_->columns, column)].align;
}
void ListView::set_column_alignment(int column, Align align) {
    model_->columns[column_at(model_->columns, column)].align = align;
    emit model_->headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    if (count() > 0)
        emit model_->dataChanged(model_->index(0, column - 1), model_->index(count() - 1, column - 1));
}

// ---- rows

static void check_item(int index, int count) {
    if (index < 1 || index > count) throw std::out_of_range("list item index");
}

const ListView::Row& ListView::row(int index) const {
    check_item(index, count());
    return model_->store.at(index - 1);
}

static bool text_less(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(to_upper_cp1252(x)) <
               static_cast<unsigned char>(to_upper_cp1252(y));
    });
}

int ListView::add_item(std::string_view text) {
    SelectionGroup groep(*this);
    Row r{std::string(text), {}};
    int at = count();
    if (sorted_ && !updating_) {
        const int c = sort_column_ - 1;
        auto key = [c](const Row& x) -> const std::string& {
            static const std::string empty;
            if (c == 0) return x.text;
            const auto k = static_cast<std::size_t>(c - 1);
            return k < x.sub.size() ? x.sub[k] : empty;
        };
        // The first row that comes after the new one.
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            const Row& x = model_->store.at(mid);
            const bool na = sort_ascending_ ? text_less(key(r), key(x)) : text_less(key(x), key(r));
            if (na)
                hi = mid;
            else
                lo = mid + 1;
        }
        at = lo;
    }
    model_->insert(at, std::move(r));
    return at + 1;
}
void ListView::begin_update() {
    updating_ = true;
    view()->setUpdatesEnabled(false);
}
void ListView::end_update() {
    updating_ = false;
    if (sorted_) sort_rows();
    view()->setUpdatesEnabled(true);
}
void ListView::set_rows(std::vector<Row> rows) {
    SelectionGroup groep(*this);
    before_reset();
    model_->reset(std::move(rows));
    if (count() > 0)
        view()->selectionModel()->setCurrentIndex(
            model_->index(0, static_cast<View*>(view())->first_shown_column()),
            QItemSelectionModel::NoUpdate);
}
void ListView::remove_item(int index) {
    SelectionGroup groep(*this);
    check_item(index, count());
    model_->erase(index - 1);
}
void ListView::remove_rows(int index, int count) {
    SelectionGroup groep(*this);
    if (count <= 0) return;
    check_item(index, this->count());
    check_item(index + count - 1, this->count());
    model_->erase(index - 1, count);
}
void ListView::insert_rows(int index, std::vector<Row> rows) {
    SelectionGroup groep(*this);
    if (index < 1 || index > count() + 1) throw std::out_of_range("list row index");
    model_->insert(index - 1, std::move(rows));
}
void ListView::set_item_tag(int index, std::size_t tag) {
    check_item(index, count());
    model_->edit(index - 1, [tag](Row& r) { r.tag = tag; });
}
void ListView::shift_rows(int first, int last, std::int64_t a, std::int64_t b) {
    if (last < first || (a == 0 && b == 0) || !on_shift) return;
    check_item(first, count());
    check_item(last, count());
    model_->shift(first - 1, last - 1, a, b);
    // Only the rows in view are drawn again, and they pay their shift as they are.
    view()->viewport()->update();
}
void ListView::clear() {
    SelectionGroup groep(*this);
    before_reset();
    model_->reset({});
}
const std::vector<ListView::Row>& ListView::rows() const {
    return model_->all();
}
int ListView::count() const {
    return model_->store.size();
}
std::string ListView::item_text(int index) const {
    return row(index).text;
}
void ListView::set_item_text(int index, std::string_view text) {
    check_item(index, count());
    model_->set_text(index - 1, text);
    model_->changed(index - 1);
}
std::string ListView::sub_item(int index, int k) const {
    if (k < 1) throw std::out_of_range("sub-item index");
    const Row& r = row(index);
    const auto i = static_cast<std::size_t>(k - 1);
    return i < r.sub.size() ? r.sub[i] : std::string();
}
void ListView::set_sub_item(int index, int k, std::string_view text) {
    if (k < 1) throw std::out_of_range("sub-item index");
    check_item(index, count());
    model_->edit(index - 1, [k, text](Row& r) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i >= r.sub.size()) r.sub.resize(i + 1);
        r.sub[i] = std::string(text);
    });
    model_->changed(index - 1);
}
int ListView::find_item(std::string_view text) const {
    const std::vector<int> rijen = model_->rows_with_text(text);
    return rijen.empty() ? 0 : rijen.front() + 1;
}
std::vector<int> ListView::find_items(std::string_view text) const {
    std::vector<int> out = model_->rows_with_text(text);
    for (int& i : out) ++i;
    return out;
}

// ---- selection

int ListView::selected_index() const {
    const QItemSelectionModel* m = view()->selectionModel();
    const QModelIndex cur = m->currentIndex();
    if (cur.isValid() && m->isRowSelected(cur.row(), {})) return cur.row() + 1;
    int eerste = 0;
    for (const QItemSelectionRange& r : m->selection())
        if (eerste == 0 || r.top() + 1 < eerste) eerste = r.top() + 1;
    return eerste;
}
int ListView::current_index() const {
    const QModelIndex cur = view()->selectionModel()->currentIndex();
    return cur.isValid() ? cur.row() + 1 : 0;
}
ListView::SelectionGroup::SelectionGroup(ListView& list) : list_(list) {
    ++list_.selection_depth_;
}
ListView::SelectionGroup::~SelectionGroup() {
    list_.end_selection_group();
}
// The selection model changed the highlight or the current row: told at once, or when
// the group it is made in ends.
void ListView::selection_touched() {
    selection_pending_ = true;
    if (selection_depth_ == 0) tell_selection_changed();
}
void ListView::end_selection_group() {
    --selection_depth_;
    if (selection_depth_ == 0) tell_selection_changed();
}
void ListView::tell_selection_changed() {
    if (!selection_pending_) return;
    selection_pending_ = false;
    if (on_selection_changed) on_selection_changed();
}
// The rows replaced at once: the selection model forgets its highlight and current row
// without a word, so the list tells of it when there was one.
void ListView::before_reset() {
    const QItemSelectionModel* m = view()->selectionModel();
    if (m->currentIndex().isValid() || m->hasSelection()) selection_pending_ = true;
}
void ListView::set_selected_index(int index) {
    SelectionGroup groep(*this);
    if (index == 0) {
        view()->selectionModel()->clear();
        return;
    }
    check_item(index, count());
    view()->selectionModel()->setCurrentIndex(
        model_->index(index - 1, static_cast<View*>(view())->first_shown_column()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
bool ListView::item_selected(int index) const {
    check_item(index, count());
    return view()->selectionModel()->isRowSelected(index - 1, {});
}
void ListView::set_item_selected(int index, bool on) {
    SelectionGroup groep(*this);
    check_item(index, count());
    view()->selectionModel()->select(
        model_->index(index - 1, 0),
        (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}
std::vector<int> ListView::selected_indexes() const {
    std::vector<int> out;
    for (const QItemSelectionRange& r : view()->selectionModel()->selection())
        for (int i = r.top(); i <= r.bottom(); ++i) out.push_back(i + 1);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
void ListView::select_all() {
    SelectionGroup groep(*this);
    if (count() == 0) return;
    view()->selectionModel()->select(
        QItemSelection(model_->index(0, 0), model_->index(count() - 1, std::max(0, column_count() - 1))),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
void ListView::clear_selection() {
    SelectionGroup groep(*this);
    view()->selectionModel()->clearSelection();
}
void ListView::settle() const {
    static_cast<View*>(view())->lay_out_now();
}
void ListView::ensure_visible(int index) {
    check_item(index, count());
    static_cast<View*>(view())->lay_out_now();
    view()->scrollTo(model_->index(index - 1, static_cast<View*>(view())->first_shown_column()));
}
int ListView::top_index() const {
    if (count() == 0) return 0;
    const int r = view()->rowAt(0);
    return r < 0 ? 1 : r + 1;
}
void ListView::set_top_index(int index) {
    check_item(index, count());
    static_cast<View*>(view())->lay_out_now();
    view()->scrollTo(model_->index(index - 1, static_cast<View*>(view())->first_shown_column()),
                     QAbstractItemView::PositionAtTop);
}

int ListView::rows_in_view() const {
    const int top = top_index();
    const int hoogte = view()->viewport()->height();
    if (top == 0 || hoogte <= 0) return 0;
    const int bottom = view()->rowAt(hoogte - 1);
    return (bottom < 0 ? count() : bottom + 1) - top + 1;
}
bool ListView::row_in_view(int index) const {
    check_item(index, count());
    const int y = view()->rowViewportPosition(index - 1);
    return y >= 0 && y + view()->rowHeight(index - 1) <= view()->viewport()->height();
}
int ListView::scroll_position() const {
    return view()->verticalScrollBar()->value();
}
int ListView::row_y(int index) const {
    check_item(index, count());
    return view()->rowViewportPosition(index - 1);
}
void ListView::place_row(int index, int y) {
    check_item(index, count());
    View* v = static_cast<View*>(view());
    v->lay_out_now();
    // The view scrolls by pixels, every row of one height; at the end of its range it
    // shows the last row flush with its bottom.
    QScrollBar* sb = v->verticalScrollBar();
    const long long boven = static_cast<long long>(v->verticalHeader()->sectionPosition(index - 1)) - y;
    sb->setValue(static_cast<int>(std::clamp<long long>(boven, 0, sb->maximum())));
}

// ---- sorting

void ListView::sort_rows() {
    SelectionGroup groep(*this);
    before_reset();
    const int c = sort_column_ - 1;
    auto key = [c](const Row& x) -> const std::string& {
        static const std::string empty;
        if (c == 0) return x.text;
        const auto k = static_cast<std::size_t>(c - 1);
        return k < x.sub.size() ? x.sub[k] : empty;
    };
    model_->sort([&](const Row& a, const Row& b) {
        return sort_ascending_ ? text_less(key(a), key(b)) : text_less(key(b), key(a));
    });
}
void ListView::set_sorted(bool on) {
    sorted_ = on;
    if (on) sort_rows();
}
void ListView::sort_by(int column, bool ascending) {
    sort_column_ = column;
    sort_ascending_ = ascending;
    sort_rows();
}

void ListView::set_drop_target(bool on) {
    view()->setAcceptDrops(on);
    view()->viewport()->setAcceptDrops(on);
}

void ListView::refresh() {
    view()->viewport()->update();
}

int ListView::row_height() const {
    return view()->verticalHeader()->defaultSectionSize();
}

}  // namespace qz::platform

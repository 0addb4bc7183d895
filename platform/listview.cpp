// The list view in report view: rows and sub-items in a model beside a Qt view, selection, menu and drag.
#include "platform/listview.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>
#include <algorithm>
#include <cstdint>
#include <functional>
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

// ---------------------------------------------------------------- the model

class ListView::Model : public QAbstractTableModel {
  public:
    std::vector<Column> columns;
    std::vector<Row> rows;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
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
    // A flat list: no row has children, which spares the view asking row by row when it
    // lays out its rows.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }
    bool hasChildren(const QModelIndex& parent = {}) const override {
        return !parent.isValid() && !rows.empty() && !columns.empty();
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.size() ||
            static_cast<std::size_t>(column) >= columns.size())
            return {};
        return createIndex(row, column);
    }
    const std::string& cell(int r, int c) const {
        static const std::string empty;
        const Row& row = rows[static_cast<std::size_t>(r)];
        if (c == 0) return row.text;
        const auto k = static_cast<std::size_t>(c - 1);
        return k < row.sub.size() ? row.sub[k] : empty;
    }
    void changed_range(int first, int last) {
        emit dataChanged(index(first, 0), index(last, std::max(0, columnCount() - 1)));
    }
    void changed(int r) { emit dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1))); }
    void reset(std::vector<Row> nieuw) {
        beginResetModel();
        rows = std::move(nieuw);
        index_texts();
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
        const auto k = nieuw.size();
        beginInsertRows({}, at, at + static_cast<int>(k) - 1);
        rows.insert(rows.begin() + at, std::make_move_iterator(nieuw.begin()),
                    std::make_move_iterator(nieuw.end()));
        if (texts_valid_) index_inserted(static_cast<std::size_t>(at), k);
        endInsertRows();
    }
    void erase(int at, int k = 1) {
        if (k <= 0) return;
        beginRemoveRows({}, at, at + k - 1);
        rows.erase(rows.begin() + at, rows.begin() + at + k);
        if (texts_valid_) index_erased(static_cast<std::size_t>(at), static_cast<std::size_t>(k));
        endRemoveRows();
    }
    void set_text(int r, std::string_view text) {
        std::string& t = rows[static_cast<std::size_t>(r)].text;
        if (t == text) return;
        t = std::string(text);
        if (texts_valid_) {
            unlink(static_cast<std::size_t>(r));
            link(static_cast<std::size_t>(r));
        }
    }

    // The rows (from 0) whose Text is text, in list order.
    std::vector<int> rows_with_text(std::string_view text) {
        if (!texts_valid_) index_texts();
        std::vector<int> out;
        const std::size_t h = std::hash<std::string_view>{}(text);
        for (std::int32_t i = heads_[h & (heads_.size() - 1)]; i >= 0;
             i = next_[static_cast<std::size_t>(i)]) {
            const auto k = static_cast<std::size_t>(i);
            if (hashes_[k] == h && rows[k].text == text) out.push_back(i);
        }
        return out;
    }

  private:
    // The rows by Text: per bucket of the hash a chain of rows in list order, built with
    // a new set of rows and again at the first question after a row came, went or took
    // another Text.
    void index_texts() {
        std::size_t buckets = 16;
        while (buckets < rows.size() * 2) buckets *= 2;
        heads_.assign(buckets, -1);
        next_.assign(rows.size(), -1);
        hashes_.resize(rows.size());
        for (std::size_t i = rows.size(); i-- > 0;) {
            const std::size_t h = std::hash<std::string_view>{}(rows[i].text);
            hashes_[i] = h;
            std::int32_t& head = heads_[h & (buckets - 1)];
            next_[i] = head;
            head = static_cast<std::int32_t>(i);
        }
        texts_valid_ = true;
    }
    // Keeping the index up to date through one change of the rows: a Text replaced
    // takes its row out of its chain and into the new one; a row inserted or removed
    // moves the later rows' numbers in the chains (a pass over numbers, no Text is read
    // again). When the rows outgrow the buckets the index is built afresh.
    void link(std::size_t i) {
        const std::size_t h = std::hash<std::string_view>{}(rows[i].text);
        hashes_[i] = h;
        std::int32_t* p = &heads_[h & (heads_.size() - 1)];
        while (*p >= 0 && static_cast<std::size_t>(*p) < i) p = &next_[static_cast<std::size_t>(*p)];
        next_[i] = *p;
        *p = static_cast<std::int32_t>(i);
    }
    void unlink(std::size_t i) {
        std::int32_t* p = &heads_[hashes_[i] & (heads_.size() - 1)];
        while (*p >= 0 && static_cast<std::size_t>(*p) != i) p = &next_[static_cast<std::size_t>(*p)];
        if (*p >= 0) *p = next_[i];
        next_[i] = -1;
    }
    void shift_from(std::size_t at, std::int32_t delta) {
        const auto from = static_cast<std::int32_t>(at);
        for (std::int32_t& x : heads_) x += x >= from ? delta : 0;
        for (std::int32_t& x : next_) x += x >= from ? delta : 0;
    }
    // k rows came at at (they stand in rows already).
    void index_inserted(std::size_t at, std::size_t k) {
        if (rows.size() * 2 > heads_.size() * 3) {
            index_texts();
            return;
        }
        shift_from(at, static_cast<std::int32_t>(k));
        const auto p = static_cast<std::ptrdiff_t>(at);
        next_.insert(next_.begin() + p, k, -1);
        hashes_.insert(hashes_.begin() + p, k, 0);
        for (std::size_t i = at; i < at + k; ++i) link(i);
    }
    // k rows at at went (they are gone from rows already).
    void index_erased(std::size_t at, std::size_t k) {
        // Out of their chains first (numbers as before the removal), then the later rows move.
        for (std::size_t i = at; i < at + k; ++i) unlink(i);
        const auto p = static_cast<std::ptrdiff_t>(at);
        next_.erase(next_.begin() + p, next_.begin() + p + static_cast<std::ptrdiff_t>(k));
        hashes_.erase(hashes_.begin() + p, hashes_.begin() + p + static_cast<std::ptrdiff_t>(k));
        shift_from(at + k, -static_cast<std::int32_t>(k));
    }
    bool texts_valid_ = false;
    std::vector<std::int32_t> heads_;
    std::vector<std::int32_t> next_;
    std::vector<std::size_t> hashes_;
};

// ---------------------------------------------------------------- the view

class ListView::View : public QTreeView {
  public:
    explicit View(QWidget* parent) : QTreeView(parent) {}
    ListView* owner = nullptr;  // cleared when the control goes

  protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override {
        if (owner && owner->on_paint_row) {
            const int breedte = std::max(viewport()->width(), header()->length());
            const QRect rect(-horizontalOffset(), option.rect.y(), breedte, option.rect.height());
            painter->save();
            owner->on_paint_row(*painter, rect, index.row() + 1);
            painter->restore();
        }
        QTreeView::drawRow(painter, option, index);
    }
    void mousePressEvent(QMouseEvent* e) override {
        drag_start_ = e->position().toPoint();
        const int button = e->button() == Qt::LeftButton     ? 1
                           : e->button() == Qt::RightButton  ? 2
                           : e->button() == Qt::MiddleButton ? 4
                                                             : 0;
        // The right button only asks for the pop-up menu: the selection stays.
        if (e->button() != Qt::RightButton) QTreeView::mousePressEvent(e);
        if (owner && owner->on_mouse_down)
            owner->on_mouse_down(button, shift_state(e->modifiers()), to_twips(drag_start_.x()),
                                 to_twips(drag_start_.y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTreeView::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && owner && owner->on_click) owner->on_click();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTreeView::mouseDoubleClickEvent(e);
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
        QTreeView::mouseMoveEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (owner && owner->on_key_press) {
            int key = typed_character(e);
            if (key != 0) {
                const int asked = key;
                owner->on_key_press(key);
                // Ctrl+A is the window's: it selects every row itself.
                if (key == 0 || asked == 1) return;
            }
        }
        QTreeView::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QTreeView::keyReleaseEvent(e);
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

  private:
    QPoint drag_start_;
};

// ---------------------------------------------------------------- ListView

ListView::ListView(QWidget* parent, bool multi_select) : Control(new View(parent)), model_(new Model) {
    View* v = static_cast<View*>(widget());
    v->owner = this;
    v->setModel(model_.get());
    v->setRootIsDecorated(false);
    v->setItemsExpandable(false);
    v->setUniformRowHeights(true);
    v->setAllColumnsShowFocus(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(multi_select ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setDragEnabled(false);
    v->setDropIndicatorShown(false);
    v->setAcceptDrops(false);
    v->header()->setSectionsClickable(true);
    v->header()->setSectionsMovable(false);
    v->header()->setStretchLastSection(false);
    keep(QObject::connect(v->header(), &QHeaderView::sectionClicked, [this](int section) {
        if (on_column_click) on_column_click(section + 1);
    }));
}

ListView::~ListView() {
    if (auto* v = static_cast<View*>(widget())) {
        v->owner = nullptr;
        v->setModel(nullptr);
    }
}

QTreeView* ListView::view() const {
    return static_cast<QTreeView*>(widget());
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

const ListView::Row& ListView::row(int index) const {
    if (index < 1 || index > count()) throw std::out_of_range("list item index");
    return model_->rows[static_cast<std::size_t>(index - 1)];
}

static bool text_less(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(to_upper_cp1252(x)) <
               static_cast<unsigned char>(to_upper_cp1252(y));
    });
}

int ListView::add_item(std::string_view text) {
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
        const auto& rows = model_->rows;
        auto it = std::upper_bound(rows.begin(), rows.end(), r, [&](const Row& a, const Row& b) {
            return sort_ascending_ ? text_less(key(a), key(b)) : text_less(key(b), key(a));
        });
        at = static_cast<int>(it - rows.begin());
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
    model_->reset(std::move(rows));
    if (count() > 0)
        view()->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
}
void ListView::remove_item(int index) {
    (void)row(index);
    model_->erase(index - 1);
}
void ListView::remove_rows(int index, int count) {
    if (count <= 0) return;
    (void)row(index);
    (void)row(index + count - 1);
    model_->erase(index - 1, count);
}
void ListView::insert_rows(int index, std::vector<Row> rows) {
    if (index < 1 || index > count() + 1) throw std::out_of_range("list row index");
    model_->insert(index - 1, std::move(rows));
}
void ListView::set_item_tag(int index, std::size_t tag) {
    (void)row(index);
    model_->rows[static_cast<std::size_t>(index - 1)].tag = tag;
}
void ListView::shift_rows(int first, int last, std::int64_t a, std::int64_t b) {
    if (last < first || (a == 0 && b == 0) || !on_shift) return;
    (void)row(first);
    (void)row(last);
    for (int i = first; i <= last; ++i) on_shift(model_->rows[static_cast<std::size_t>(i - 1)], a, b);
    model_->changed_range(first - 1, last - 1);
}
void ListView::clear() {
    model_->reset({});
}
const std::vector<ListView::Row>& ListView::rows() const {
    return model_->rows;
}
int ListView::count() const {
    return static_cast<int>(model_->rows.size());
}
std::string ListView::item_text(int index) const {
    return row(index).text;
}
void ListView::set_item_text(int index, std::string_view text) {
    (void)row(index);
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
    (void)row(index);
    Row& r = model_->rows[static_cast<std::size_t>(index - 1)];
    const auto i = static_cast<std::size_t>(k - 1);
    if (i >= r.sub.size()) r.sub.resize(i + 1);
    r.sub[i] = std::string(text);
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
    const QModelIndex cur = view()->selectionModel()->currentIndex();
    return cur.isValid() ? cur.row() + 1 : 0;
}
void ListView::set_selected_index(int index) {
    if (index == 0) {
        view()->selectionModel()->clear();
        return;
    }
    (void)row(index);
    view()->selectionModel()->setCurrentIndex(
        model_->index(index - 1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
bool ListView::item_selected(int index) const {
    (void)row(index);
    return view()->selectionModel()->isRowSelected(index - 1, {});
}
void ListView::set_item_selected(int index, bool on) {
    (void)row(index);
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
    if (count() == 0) return;
    view()->selectionModel()->select(
        QItemSelection(model_->index(0, 0), model_->index(count() - 1, std::max(0, column_count() - 1))),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
void ListView::clear_selection() {
    view()->selectionModel()->clearSelection();
}
void ListView::ensure_visible(int index) {
    (void)row(index);
    view()->scrollTo(model_->index(index - 1, 0));
}

// ---- sorting

void ListView::sort_rows() {
    const int c = sort_column_ - 1;
    auto key = [c](const Row& x) -> const std::string& {
        static const std::string empty;
        if (c == 0) return x.text;
        const auto k = static_cast<std::size_t>(c - 1);
        return k < x.sub.size() ? x.sub[k] : empty;
    };
    std::vector<Row> rows = model_->rows;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return sort_ascending_ ? text_less(key(a), key(b)) : text_less(key(b), key(a));
    });
    model_->reset(std::move(rows));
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
    const int h = view()->sizeHintForRow(0);
    return h > 0 ? h : view()->fontMetrics().height() + 4;
}

}  // namespace qz::platform

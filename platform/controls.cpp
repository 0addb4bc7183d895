// The controls the windows are built from, each a thin layer over one Qt widget, in twips and Windows-1252.
#include "platform/controls.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

#include "platform/form.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

// ---------------------------------------------------------------- Control

Control::Control(QWidget* widget) : widget_(widget) {}

// Disconnects every connection held in connections_. The lambdas behind them capture this, and the
// Qt widget can outlive this object, so without this a later signal would call into a destroyed
// control.
Control::~Control() {
    for (auto& c : connections_) QObject::disconnect(c);
}

// Each getter reads the widget's pixel geometry and converts it to twips; the setters below
// convert twips back to pixels.
int Control::left() const {
    return to_twips(widget_->x());
}
int Control::top() const {
    return to_twips(widget_->y());
}
int Control::width() const {
    return to_twips(widget_->width());
}
int Control::height() const {
    return to_twips(widget_->height());
}

// A negative width or height is clamped to zero pixels, while left and top may stay negative and
// place the widget partly outside its parent.
void Control::move(int left, int top, int width, int height) {
    widget_->setGeometry(to_pixels(left), to_pixels(top), std::max(0, to_pixels(width)),
                         std::max(0, to_pixels(height)));
}
// Moves only the left edge; the current top in pixels is kept as it is, and set_top does the same
// for the left.
void Control::set_left(int twips) {
    widget_->move(to_pixels(twips), widget_->y());
}
void Control::set_top(int twips) {
    widget_->move(widget_->x(), to_pixels(twips));
}
void Control::set_width(int twips) {
    widget_->resize(std::max(0, to_pixels(twips)), widget_->height());
}
void Control::set_height(int twips) {
    widget_->resize(widget_->width(), std::max(0, to_pixels(twips)));
}

bool Control::enabled() const {
    return widget_->isEnabled();
}
void Control::set_enabled(bool on) {
    widget_->setEnabled(on);
}
// Uses isHidden rather than isVisible. A control shown inside a window that is still hidden
// therefore reports true, because only the widget's own hidden flag counts.
bool Control::visible() const {
    return !widget_->isHidden();
}
void Control::set_visible(bool on) {
    widget_->setVisible(on);
}
std::string Control::tooltip() const {
    return from_qt_kept(widget_->toolTip());
}
void Control::set_tooltip(std::string_view text) {
    widget_->setToolTip(to_qt(text));
}
void Control::set_focus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

// Sets both the widget's foreground role and the Text role, so plain widgets and edit fields take
// the colour alike. QColor::fromRgb ignores alpha, so 0x0000FF gives opaque blue.
void Control::set_fore_color(std::uint32_t rgb) {
    QPalette p = widget_->palette();
    p.setColor(widget_->foregroundRole(), QColor::fromRgb(rgb));
    p.setColor(QPalette::Text, QColor::fromRgb(rgb));
    widget_->setPalette(p);
}

// Sets the background role and Base, the fill of edit fields. autoFillBackground is switched on
// because a plain widget does not paint its background role without it.
void Control::set_back_color(std::uint32_t rgb) {
    QPalette p = widget_->palette();
    p.setColor(widget_->backgroundRole(), QColor::fromRgb(rgb));
    p.setColor(QPalette::Base, QColor::fromRgb(rgb));
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

// The SansSerif style hint steers Qt's font substitution when the family is not installed. Points
// are a double, so fractional sizes are kept.
void Control::set_font(std::string_view family, double points, bool bold) {
    QFont f(to_qt(family));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    widget_->setFont(f);
}

// ---------------------------------------------------------------- TextBox

namespace {

// Where two texts differ: from begin, oud characters of the one stand where nieuw
// characters of the other do.
struct Verschil {
    // begin is the length of the common prefix, oud the number of characters that differ in the
    // first text, and nieuw the number that differ in the second.
    qsizetype begin = 0, oud = 0, nieuw = 0;
};
// Trims the common prefix, then the common suffix. For "abXcd" and "abYZcd": begin 2, suffix "cd"
// of length 2, so oud is 5-2-2=1 and nieuw is 6-2-2=2.
Verschil verschil(const QString& a, const QString& b) {
    Verschil v;
    const qsizetype kortste = std::min(a.size(), b.size());
    while (v.begin < kortste && a[v.begin] == b[v.begin]) ++v.begin;
    // The suffix may not reach into the prefix. For "aa" and "aaa", begin is 2, the limit is
    // 2-2=0, and so oud is 0 and nieuw is 1: one character inserted at the end.
    qsizetype eind = 0;
    while (eind < kortste - v.begin && a[a.size() - 1 - eind] == b[b.size() - 1 - eind]) ++eind;
    v.oud = a.size() - v.begin - eind;
    v.nieuw = b.size() - v.begin - eind;
    return v;
}

}  // namespace

// The key filter of a text box: Return for the box's own use, and the characters a
// key would insert judged by the box's rule before the box sees them.
class TextBox::KeyFilter : public QObject {
  public:
    explicit KeyFilter(TextBox& box) : box_(box) {}
    // Only key presses are judged; every other event goes to the base class. Returning true drops
    // the key before the widget sees it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool is_return = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad modifiers are masked out, so Enter on the numeric keypad counts as plain while
        // Shift+Return or Ctrl+Return does not.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Only single-line boxes with an on_return handler take Return; a multi-line box gets it
        // as a new line.
        if (is_return && plain && box_.line_ && box_.on_return) {
            // Return of a dialog presses its default button and never reaches the box.
            const Form* form = form_of(box_.widget());
            if (form && form->takes_dialog_key(key->key())) return false;
            box_.on_return();
            return true;
        }
        // A read-only box is left to refuse edits itself; nothing here judges its keys.
        if (box_.locked()) return false;
        // A key for which no inserted text is given, such as a cursor key, passes to the box
        // unjudged.
        const std::optional<QString> inserted = inserted_by_key(*key);
        if (!inserted) return false;
        // The text the key would leave, composed: an accent typed after its letter makes
        // one letter with it (the box composes what came in, below).
        QString result;
        // The resulting text replaces the selection when there is one. For a multi-line box the
        // length is selectionEnd minus selectionStart, which is zero when nothing is selected.
        if (box_.line_) {
            const QLineEdit* l = box_.line_;
            result = l->hasSelectedText()
                         ? text_after_insert(l->text(), l->selectionStart(),
                                             static_cast<int>(l->selectedText().size()), *inserted)
                         : text_after_insert(l->text(), l->cursorPosition(), 0, *inserted);
        } else {
            const QTextCursor c = box_.multi_->textCursor();
            result = text_after_insert(box_.multi_->toPlainText(), c.selectionStart(),
                                       c.selectionEnd() - c.selectionStart(), *inserted);
        }
        result = composed(result);
        // The storable check comes before the rule, so an unstorable character is always reported
        // and dropped, even where the rule would have refused it quietly as well.
        if (!box_.any_text_ && !storable(result)) {
            say_unstorable(box_.widget());
            return true;
        }
        // Without a rule any storable key passes. With a rule, the key is dropped when
        // box_may_hold refuses the would-be text.
        if (!box_.rule_) return false;
        return !box_may_hold(box_.rule_, result);  // true: the key is dropped
    }

  private:
    TextBox& box_;
};

// QPlainTextEdit has no maximum length and no textEdited signal. The multi-line path therefore
// checks edits on textChanged and uses taking_back_ to skip the changes it makes itself.
TextBox::TextBox(QWidget* parent, bool multi_line)
    : Control(multi_line ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                         : static_cast<QWidget*>(new QLineEdit(parent))) {
    // filter_ owns the key filter, and the destructor detaches it from the widget before it is
    // destroyed.
    filter_ = std::make_unique<KeyFilter>(*this);
    widget()->installEventFilter(filter_.get());
    if (multi_line) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        // The maximum length holds for typing here too: a change that makes the text
        // longer than the limit and longer than it was is taken back.
        keep(QObject::connect(multi_, &QPlainTextEdit::textChanged, [this] {
            // The text put back is the one the window last heard of.
            if (taking_back_) return;
            const QString shown = multi_->toPlainText();
            // What came in is taken composed: an "e" and a combining accent become the
            // one letter, in the box too (only the part that changes is written anew, so
            // the box keeps its place and the edit can be undone).
            const QString now = composed(shown);
            const QString before = to_qt(before_edit_);
            // Too long, or what a paste or drop put in cannot be stored or does not pass
            // the rule.
            const bool inserts = edit_inserts(before, now);
            const bool unstorable = !any_text_ && inserts && !storable(now);
            // The length limit applies only when the text grows. With a limit of 10 and a
            // 12-character text from set_text, an edit down to 11 passes and one up to 13 is
            // undone. The storable and rule checks apply only when edit_inserts reports an
            // insertion.
            if ((max_length_ > 0 && now.size() > max_length_ && now.size() > before.size()) || unstorable ||
                (rule_ && inserts && !box_may_hold(rule_, now))) {
                // Moves the cursor back by the number of characters the edit added. Pasting 3
                // characters at position 2 into a 5-character text leaves the cursor at 5, so the
                // restored cursor goes to 5-3=2. A clamp is needed because a shortening edit
                // raises pos.
                const int pos =
                    multi_->textCursor().position() - static_cast<int>(shown.size() - before.size());
                // setPlainText emits textChanged itself. Without the flag this handler would run
                // again on the restored text.
                taking_back_ = true;
                multi_->setPlainText(before);
                taking_back_ = false;
                QTextCursor c = multi_->textCursor();
                c.setPosition(std::clamp(pos, 0, static_cast<int>(before.size())));
                multi_->setTextCursor(c);
                if (unstorable) say_unstorable(multi_);
                return;
            }
            // Only composition can make now differ from shown. Just the differing span is replaced
            // through a document cursor, so the rest of the text, the scroll position and undo
            // stay intact.
            if (now != shown) {
                const Verschil v = verschil(shown, now);
                QTextCursor c(multi_->document());
                c.setPosition(static_cast<int>(v.begin));
                c.setPosition(static_cast<int>(v.begin + v.oud), QTextCursor::KeepAnchor);
                taking_back_ = true;
                c.insertText(now.mid(v.begin, v.nieuw));
                taking_back_ = false;
            }
            // The composed text becomes the baseline that the next edit is judged against. The
            // window is then told of it.
            before_edit_ = from_qt_kept(now);
            if (on_change) on_change();
        }));
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        // A text the files cannot hold is taken back at once (below): the window never
        // hears of it, nor of the text put back, which it already knows.
        keep(QObject::connect(line_, &QLineEdit::textChanged, [this](const QString& now) {
            // textChanged also fires for set_text and for take-backs. The window is told of every
            // change except those made while taking_back_ is set or to an unstorable text.
            if (taking_back_ || (!any_text_ && !storable(now))) return;
            if (on_change) on_change();
        }));
        // The maximum length holds for typing: an edit that makes the text longer than
        // the limit is taken back. So is what a paste from the box's menu, a middle-click
        // paste, a drop or an input method put in when the text cannot be stored or does
        // not pass the rule (keys were judged before they came).
        // What came in is taken composed: an "e" and a combining accent become the one
        // letter, in the box too (the window hears of the composed text alone).
        keep(QObject::connect(line_, &QLineEdit::textEdited, [this](const QString& shown) {
            const QString before = to_qt(before_edit_);
            const QString now = composed(shown);
            const bool inserts = edit_inserts(before, now);
            const bool unstorable = !any_text_ && inserts && !storable(now);
            if ((max_length_ > 0 && now.size() > max_length_ && now.size() > before.size()) || unstorable ||
                (rule_ && inserts && !box_may_hold(rule_, now))) {
                const int pos = line_->cursorPosition() - static_cast<int>(shown.size() - before.size());
                // taking_back_ is raised only for an unstorable text. After a length or rule
                // take-back, the restoring setText reaches the textChanged handler like any other
                // change.
                taking_back_ = unstorable;
                line_->setText(before);
                taking_back_ = false;
                line_->setCursorPosition(std::max(0, pos));
                if (unstorable) say_unstorable(line_);
            } else if (now != shown) {
                // Composition shortens the text. An "e" plus a combining accent, with the cursor
                // at 6 in a 6-character text, becomes 5 characters with the cursor at 6-(6-5)=5.
                const int pos = line_->cursorPosition() - static_cast<int>(shown.size() - now.size());
                line_->setText(now);
                line_->setCursorPosition(std::max(0, pos));
            }
            // Read back from the widget after any setText above, so the baseline is exactly what
            // the box now holds.
            before_edit_ = from_qt_kept(line_->text());
        }));
    }
}

TextBox::~TextBox() {
    // The filter object is destroyed with filter_ after this body, so it is removed from the
    // widget first if the widget is still there.
    if (widget()) widget()->removeEventFilter(filter_.get());
}

std::string TextBox::text() const {
    return line_ ? from_qt_kept(line_->text()) : from_qt_kept(multi_->toPlainText());
}

// before_edit_ is set before the widget text, so the handlers fired by setText judge against the
// new text. The multi-line box stores it in the same converted form that toPlainText will give
// back.
void TextBox::set_text(std::string_view text) {
    if (line_) {
        before_edit_ = std::string(text);
        line_->setText(to_qt(text));
    } else {
        before_edit_ = from_qt_kept(to_qt_lines(text));
        multi_->setPlainText(to_qt_lines(text));
    }
}

void TextBox::set_locked(bool on) {
    if (line_)
        line_->setReadOnly(on);
    else
        multi_->setReadOnly(on);
}
bool TextBox::locked() const {
    return line_ ? line_->isReadOnly() : multi_->isReadOnly();
}
void TextBox::set_password(bool on) {
    // Only single-line boxes have an echo mode; on a multi-line box this does nothing.
    if (!line_) return;
    line_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    // Every typed character shows as "*", whatever the style would draw.
    line_->setStyleSheet(on ? QStringLiteral("lineedit-password-character: 42;") : QString());
}
void TextBox::select_all() {
    if (line_)
        line_->selectAll();
    else
        multi_->selectAll();
}

// ---------------------------------------------------------------- Label

class Label::ClickFilter : public QObject {
  public:
    explicit ClickFilter(Label& l) : label_(l) {}
    // Any mouse button release on the label calls on_click. The event is then passed on, so the
    // label still handles it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && label_.on_click) label_.on_click();
        return QObject::eventFilter(watched, event);
    }

  private:
    Label& label_;
};

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
    filter_ = std::make_unique<ClickFilter>(*this);
    widget()->installEventFilter(filter_.get());
}
Label::~Label() {
    if (widget()) widget()->removeEventFilter(filter_.get());
}
QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}
std::string Label::caption() const {
    return from_qt_kept(label()->text());
}
void Label::set_caption(std::string_view text) {
    label()->setText(to_qt_lines(text));
}
void Label::set_word_wrap(bool on) {
    label()->setWordWrap(on);
}
// The text is always centred vertically; only the horizontal alignment is chosen.
void Label::set_alignment(Align align) {
    const Qt::Alignment h = align == Align::Left     ? Qt::AlignLeft
                            : align == Align::Center ? Qt::AlignHCenter
                                                     : Qt::AlignRight;
    label()->setAlignment(h | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- buttons

CommandButton::CommandButton(QWidget* parent) : Control(new QPushButton(parent)) {
    // clicked fires for mouse, keyboard and the click() call below alike.
    keep(QObject::connect(button(), &QPushButton::clicked, [this] {
        if (on_click) on_click();
    }));
}
QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}
std::string CommandButton::caption() const {
    return from_qt_kept(button()->text());
}
void CommandButton::set_caption(std::string_view text) {
    button()->setText(to_qt(text));
}
void CommandButton::set_default(bool on) {
    button()->setDefault(on);
}
void CommandButton::set_icon(const QIcon& icon) {
    button()->setIcon(icon);
}
// Lets code press the button as a user would, with the same on_click.
void CommandButton::click() {
    if (button()->isEnabled()) button()->click();
}

CheckBox::CheckBox(QWidget* parent) : Control(new QCheckBox(parent)) {
    // toggled fires whenever the state changes, so set_value with a different value also calls
    // on_click. Setting the value it already has does not.
    keep(QObject::connect(check_box(), &QCheckBox::toggled, [this](bool) {
        if (on_click) on_click();
    }));
}
QCheckBox* CheckBox::check_box() const {
    return static_cast<QCheckBox*>(widget());
}
std::string CheckBox::caption() const {
    return from_qt_kept(check_box()->text());
}
void CheckBox::set_caption(std::string_view text) {
    check_box()->setText(to_qt(text));
}
int CheckBox::value() const {
    return check_box()->isChecked() ? 1 : 0;
}
// Any nonzero value checks the box; value() gives back only 1 or 0.
void CheckBox::set_value(int v) {
    check_box()->setChecked(v != 0);
}

OptionButton::OptionButton(QWidget* parent) : Control(new QRadioButton(parent)) {
    // Only the button being turned on reports. A switch between two exclusive buttons therefore
    // gives one on_click, not one for the button turned off as well.
    keep(QObject::connect(radio(), &QRadioButton::toggled, [this](bool on) {
        if (on && on_click) on_click();
    }));
}
QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}
std::string OptionButton::caption() const {
    return from_qt_kept(radio()->text());
}
void OptionButton::set_caption(std::string_view text) {
    radio()->setText(to_qt(text));
}
bool OptionButton::value() const {
    return radio()->isChecked();
}
void OptionButton::set_value(bool on) {
    radio()->setChecked(on);
}

Frame::Frame(QWidget* parent) : Control(new QGroupBox(parent)) {}
QGroupBox* Frame::group_box() const {
    return static_cast<QGroupBox*>(widget());
}
std::string Frame::caption() const {
    return from_qt_kept(group_box()->title());
}
void Frame::set_caption(std::string_view text) {
    group_box()->setTitle(to_qt(text));
}

// ---------------------------------------------------------------- ListBox

// One event or call of the list box: the changes of the selection it makes are told
// once, when it ends.
class ListBox::Group {
  public:
    explicit Group(ListBox* box) : box_(box) {
        if (box_) ++box_->selection_depth_;
    }
    ~Group() {
        // A null box makes the Group do nothing, which is the case once the control is gone.
        if (box_ && --box_->selection_depth_ == 0) box_->tell_selection_changed();
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

  private:
    ListBox* box_;
};

// The list widget, each mouse and key event one change for the list box.
class ListBox::Widget : public QListWidget {
  public:
    explicit Widget(QWidget* parent) : QListWidget(parent) {}
    // The destructor of the ListBox clears this, so later events build Groups that do nothing.
    ListBox* owner = nullptr;  // cleared when the control goes

  protected:
    // Each mouse or key event is wrapped in a Group, so one click that changes both the current
    // row and the selection is reported once.
    void mousePressEvent(QMouseEvent* e) override {
        Group groep(owner);
        QListWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Group groep(owner);
        QListWidget::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Group groep(owner);
        QListWidget::mouseMoveEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        Group groep(owner);
        QListWidget::keyPressEvent(e);
    }
};

ListBox::ListBox(QWidget* parent, bool multi_select) : Control(new Widget(parent)) {
    static_cast<Widget*>(list_widget())->owner = this;
    // ExtendedSelection lets Ctrl and Shift build multiple selections; otherwise at most one row
    // is selected.
    list_widget()->setSelectionMode(multi_select ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    keep(QObject::connect(list_widget(), &QListWidget::itemClicked, [this](QListWidgetItem*) {
        if (on_click) on_click();
    }));
    keep(QObject::connect(list_widget(), &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
        if (on_double_click) on_double_click();
    }));
    QItemSelectionModel* keuze = list_widget()->selectionModel();
    keep(QObject::connect(keuze, &QItemSelectionModel::selectionChanged,
                          [this](const QItemSelection& aan, const QItemSelection& uit) {
                              // Signals that carry no selected and no deselected rows are ignored.
                              if (!aan.isEmpty() || !uit.isEmpty()) selection_touched();
                          }));
    keep(QObject::connect(keuze, &QItemSelectionModel::currentChanged, [this] { selection_touched(); }));
}
ListBox::~ListBox() {
    // No selection notice may reach the window while the control is torn down. Clearing owner
    // stops the widget's events from opening Groups on this object.
    on_selection_changed = nullptr;
    if (auto* w = static_cast<Widget*>(widget())) w->owner = nullptr;
}
// Outside any Group a change is reported at once; inside one it waits for the outermost Group to
// end.
void ListBox::selection_touched() {
    selection_pending_ = true;
    if (selection_depth_ == 0) tell_selection_changed();
}
// The pending flag merges several changes into one notice and keeps a Group with no change silent.
void ListBox::tell_selection_changed() {
    if (!selection_pending_) return;
    selection_pending_ = false;
    if (on_selection_changed) on_selection_changed();
}
// Clearing the list resets it: the selection model forgets its selection without a word.
void ListBox::before_reset() {
    // Only a list with a current row or a selection is marked, so clearing an empty or unselected
    // list reports nothing.
    const QItemSelectionModel* m = list_widget()->selectionModel();
    if (m->currentIndex().isValid() || m->hasSelection()) selection_pending_ = true;
}
QListWidget* ListBox::list_widget() const {
    return static_cast<QListWidget*>(widget());
}
void ListBox::add_item(std::string_view text) {
    Group groep(this);
    list_widget()->addItem(to_qt(text));
}
void ListBox::remove_item(int index) {
    Group groep(this);
    // takeItem hands ownership of the item back, so it is deleted here.
    delete list_widget()->takeItem(index);
}
void ListBox::clear() {
    Group groep(this);
    before_reset();
    list_widget()->clear();
}
int ListBox::list_count() const {
    return list_widget()->count();
}
std::string ListBox::list(int index) const {
    const auto* it = list_widget()->item(index);
    return it ? from_qt_kept(it->text()) : std::string();
}
// Returns the current row when that row is selected, otherwise the lowest selected row, and -1
// when nothing is selected. With rows 3 and 1 selected and the current row 5 unselected, the
// result is 1.
int ListBox::list_index() const {
    const QListWidget* w = list_widget();
    const int cur = w->currentRow();
    if (cur >= 0 && w->item(cur)->isSelected()) return cur;
    int eerste = -1;
    for (const QModelIndex& i : w->selectionModel()->selectedIndexes())
        if (eerste < 0 || i.row() < eerste) eerste = i.row();
    return eerste;
}
void ListBox::set_list_index(int index) {
    Group groep(this);
    // Goes through a Group, so setting the row reports a selection change once, like a user click.
    list_widget()->setCurrentRow(index);
}
bool ListBox::selected(int index) const {
    const auto* it = list_widget()->item(index);
    return it && it->isSelected();
}
void ListBox::set_selected(int index, bool on) {
    Group groep(this);
    // An index with no item changes nothing.
    if (auto* it = list_widget()->item(index)) it->setSelected(on);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent, bool editable) : Control(new QComboBox(parent)) {
    combo()->setEditable(editable);
    // NoInsert keeps typed text plus Return from being added to the list as a new item.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    // activated fires only on a user choice, not for set_list_index or set_text.
    keep(QObject::connect(combo(), &QComboBox::activated, [this](int) {
        if (on_click) on_click();
    }));
    if (editable) {
        QLineEdit* line = combo()->lineEdit();
        // taken_ follows the last storable text, set_text included. It is what a refused edit puts
        // back.
        keep(QObject::connect(line, &QLineEdit::textChanged, [this](const QString& now) {
            if (storable(now)) taken_ = now;
        }));
        // Whatever the user put in (a key, a paste, a drop) that the files cannot hold is
        // taken back at once, and said; what they can hold is taken composed, as a text box
        // takes it.
        keep(QObject::connect(line, &QLineEdit::textEdited, [this, line](const QString& shown) {
            const QString now = composed(shown);
            if (!storable(now)) {
                // The cursor moves back by what the edit added over taken_. With taken_ of 4
                // characters, a 6-character edit and the cursor at 6, it returns to 4.
                const int pos = line->cursorPosition() - static_cast<int>(shown.size() - taken_.size());
                line->setText(taken_);
                line->setCursorPosition(std::max(0, pos));
                say_unstorable(combo());
                return;
            }
            if (now != shown) {
                const int pos = line->cursorPosition() - static_cast<int>(shown.size() - now.size());
                line->setText(now);
                line->setCursorPosition(std::max(0, pos));
            }
            // on_change comes only from user edits, after any composition; set_text does not call
            // it.
            if (on_change) on_change();
        }));
    }
}
QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}
void ComboBox::add_item(std::string_view text) {
    combo()->addItem(to_qt(text));
}
void ComboBox::add_item(std::string_view text, const QIcon& icon) {
    combo()->addItem(icon, to_qt(text));
}
void ComboBox::remove_item(int index) {
    combo()->removeItem(index);
}
void ComboBox::clear() {
    combo()->clear();
}
int ComboBox::list_count() const {
    return combo()->count();
}
std::string ComboBox::list(int index) const {
    return from_qt_kept(combo()->itemText(index));
}
int ComboBox::list_index() const {
    return combo()->currentIndex();
}
void ComboBox::set_list_index(int index) {
    combo()->setCurrentIndex(index);
}
std::string ComboBox::text() const {
    return from_qt_kept(combo()->currentText());
}
void ComboBox::set_text(std::string_view text) {
    if (combo()->isEditable()) {
        combo()->setEditText(to_qt(text));
    } else {
        // A non-editable box can show only its items. A text that matches no item exactly leaves
        // the current choice as it was.
        const int i = combo()->findText(to_qt(text), Qt::MatchExactly);
        if (i >= 0) combo()->setCurrentIndex(i);
    }
}

// ---------------------------------------------------------------- Toolbar

struct Toolbar::Button {
    // action is a QPointer, so it reads null once Qt has deleted the action. pressed is the
    // program's state for the button, and tooltip is kept apart from the action.
    Kind kind;
    QPointer<QAction> action;
    bool pressed = false;
    std::string tooltip;
};

Toolbar::Toolbar(QWidget* parent) : Control(new QToolBar(parent)) {
    toolbar()->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar()->setMovable(false);
    toolbar()->setFloatable(false);
}
Toolbar::~Toolbar() = default;

QToolBar* Toolbar::toolbar() const {
    return static_cast<QToolBar*>(widget());
}

// Buttons are numbered from 1 in the order added. Separators and placeholders get a separator
// action and never report a click.
int Toolbar::add_button(Kind kind) {
    auto b = std::make_unique<Button>();
    b->kind = kind;
    if (kind == Kind::Separator || kind == Kind::Placeholder) {
        b->action = toolbar()->addSeparator();
    } else {
        b->action = toolbar()->addAction(QString());
        b->action->setCheckable(kind == Kind::Check);
    }
    const int index = static_cast<int>(buttons_.size()) + 1;
    if (kind == Kind::Normal || kind == Kind::Check) {
        // The Button stays at the same address when buttons_ grows, because the vector holds
        // unique_ptrs. raw therefore still points to this button in the handler.
        Button* raw = b.get();
        keep(QObject::connect(b->action, &QAction::triggered, [this, raw, index](bool) {
            // The pressed state is the program's: undo Qt's own toggle first.
            if (raw->kind == Kind::Check && raw->action) raw->action->setChecked(raw->pressed);
            if (on_click) on_click(index);
        }));
    }
    buttons_.push_back(std::move(b));
    return index;
}

int Toolbar::count() const {
    return static_cast<int>(buttons_.size());
}

const Toolbar::Button& Toolbar::at(int index) const {
    // Indexes run from 1 to count(); anything else throws std::out_of_range.
    if (index < 1 || index > count()) throw std::out_of_range("toolbar button index");
    return *buttons_[static_cast<std::size_t>(index - 1)];
}
Toolbar::Button& Toolbar::at(int index) {
    if (index < 1 || index > count()) throw std::out_of_range("toolbar button index");
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

Toolbar::Kind Toolbar::kind(int index) const {
    return at(index).kind;
}
QAction* Toolbar::action(int index) const {
    return at(index).action;
}
std::string Toolbar::caption(int index) const {
    return from_qt_kept(at(index).action->text());
}
void Toolbar::set_caption(int index, std::string_view text) {
    Button& b = at(index);
    b.action->setText(to_qt(text));
    // The icon text is what shows under the icon, since buttons are styled text under icon.
    b.action->setIconText(to_qt(text));
    // QAction shows its text as tooltip when it has none of its own; keep ours.
    b.action->setToolTip(to_qt(b.tooltip));
}
std::string Toolbar::button_tooltip(int index) const {
    return at(index).tooltip;
}
void Toolbar::set_button_tooltip(int index, std::string_view text) {
    Button& b = at(index);
    b.tooltip = std::string(text);
    b.action->setToolTip(to_qt(text));
}
bool Toolbar::button_enabled(int index) const {
    return at(index).action->isEnabled();
}
void Toolbar::set_button_enabled(int index, bool on) {
    at(index).action->setEnabled(on);
}
bool Toolbar::button_visible(int index) const {
    return at(index).action->isVisible();
}
void Toolbar::set_button_visible(int index, bool on) {
    at(index).action->setVisible(on);
}
bool Toolbar::pressed(int index) const {
    return at(index).pressed;
}
void Toolbar::set_pressed(int index, bool on) {
    Button& b = at(index);
    // pressed is stored for every kind, but only a Check button shows it.
    b.pressed = on;
    if (b.kind == Kind::Check) b.action->setChecked(on);
}
void Toolbar::set_icon(int index, const QIcon& icon) {
    at(index).action->setIcon(icon);
}
void Toolbar::click(int index) {
    Button& b = at(index);
    if (b.kind == Kind::Separator || b.kind == Kind::Placeholder || !b.action->isEnabled()) return;
    // trigger runs the triggered handler, which calls on_click with the button's number, as a user
    // click would.
    b.action->trigger();
}

// ---------------------------------------------------------------- StatusBar

namespace {

// A panel asks for its own width but gives way when the panels together are wider than the
// bar (the size grip and the gaps between panels take room too); without that the bar's
// layout would place the panels over each other's text. A text wider than the panel never
// widens it (nor the bar or its window): it is cut with "..." and shown whole as the
// panel's tool tip, unless the window gave the panel a tool tip of its own.
class PanelLabel : public QLabel {
  public:
    explicit PanelLabel(QWidget* parent) : QLabel(parent) {
        // The Preferred policy lets the status bar layout shrink a panel down to its
        // minimumSizeHint.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    // The maximum width caps the panel at its own width. Clearing the explicit minimum leaves the
    // lower bound to minimumSizeHint.
    void set_panel_pixels(int px) {
        px_ = std::max(0, px);
        setMinimumWidth(0);
        setMaximumWidth(px_);
        resize(px_, height());
        updateGeometry();
    }
    void set_panel_text(const QString& text) {
        setText(text);
        updateGeometry();
        update_tip();
    }
    // The wished width is always the panel's own, whatever the text needs.
    QSize sizeHint() const override { return {px_, QLabel::sizeHint().height()}; }
    // A panel whose text fits its width gives way no further than its text; the room comes
    // from panels with room to spare. One whose text is cut anyway gives way as far as the
    // "..." that ends it.
    QSize minimumSizeHint() const override {
        // rand is what frame, margin and indent take from the width. With px_ 100, a text that
        // needs 150, a rand of 8 and an ellipsis of 10, the panel gives way down to 18 pixels.
        const QSize text = QLabel::minimumSizeHint();
        const int rand = width() - text_room().width();
        if (text.width() <= px_) return {text.width(), text.height()};
        return {std::min(px_, rand + fontMetrics().horizontalAdvance(QChar(0x2026))), text.height()};
    }

  protected:
    // When the text fits, QLabel paints as usual. Otherwise the frame is drawn and the text is cut
    // on the right to the text room, with the label's own alignment.
    void paintEvent(QPaintEvent* event) override {
        if (!cut()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        const QRect room = text_room();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&p, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        update_tip();
    }

  private:
    // Where the label draws its text: inside the frame and margin, after the indent that
    // a framed label keeps from the side it is aligned to.
    QRect text_room() const {
        // A negative indent on a framed label gives half the width of an "x". With an "x" 7 pixels
        // wide, that is 7/2=3 pixels from the aligned side.
        QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        int inspringen = indent();
        if (inspringen < 0 && frameWidth() > 0)
            inspringen = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        if (inspringen > 0) {
            const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
            if (a & Qt::AlignLeft) r.setLeft(r.left() + inspringen);
            if (a & Qt::AlignRight) r.setRight(r.right() - inspringen);
        }
        return r;
    }
    // The text counts as cut when its whole width exceeds the room the label draws it in.
    bool cut() const { return fontMetrics().horizontalAdvance(text()) > text_room().width(); }
    // The whole text as tool tip while it is cut; a tool tip the window set stays.
    void update_tip() {
        // eigen_tip_ holds the tip this class set last; both start empty. A tool tip that differs
        // from it was set by the window and is left alone.
        if (toolTip() != eigen_tip_) return;
        // Runs on every text change and resize, so widening a panel until its text fits clears the
        // tip again.
        eigen_tip_ = cut() ? text() : QString();
        setToolTip(eigen_tip_);
    }

    // The panel's width in pixels, as last set.
    int px_ = 0;
    QString eigen_tip_;
};

}  // namespace

StatusBar::StatusBar(QStatusBar* bar) : Control(bar) {
    // Wraps a status bar that already exists and turns its size grip on.
    bar->setSizeGripEnabled(true);
}

// Returns the panel's number from 1. panels_ keeps the width in twips as given, so panel_width
// returns exactly what was set, not a value converted back from pixels.
int StatusBar::add_panel(int width_twips) {
    auto* label = new PanelLabel(widget());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->set_panel_pixels(to_pixels(width_twips));
    static_cast<QStatusBar*>(widget())->addWidget(label);
    panels_.push_back({label, width_twips});
    return static_cast<int>(panels_.size());
}
int StatusBar::panel_count() const {
    return static_cast<int>(panels_.size());
}
QLabel* StatusBar::panel_label(int panel) const {
    // Panel numbers run from 1 to panel_count(); anything else throws std::out_of_range.
    if (panel < 1 || panel > panel_count()) throw std::out_of_range("status bar panel");
    return panels_[static_cast<std::size_t>(panel - 1)].label;
}
std::string StatusBar::panel_text(int panel) const {
    return from_qt_kept(panel_label(panel)->text());
}
void StatusBar::set_panel_text(int panel, std::string_view text) {
    static_cast<PanelLabel*>(panel_label(panel))->set_panel_text(to_qt(text));
}
int StatusBar::panel_width(int panel) const {
    (void)panel_label(panel);
    return panels_[static_cast<std::size_t>(panel - 1)].width;
}
int StatusBar::panel_needs(int panel) const {
    return panel_needs(panel, from_qt_kept(panel_label(panel)->text()));
}
int StatusBar::panel_needs(int panel, std::string_view text) const {
    const QLabel* l = panel_label(panel);
    // marge is the frame and margin of the label in pixels plus 6 more. A text 80 pixels wide on a
    // label with 4 pixels of frame needs 90 pixels, returned in twips.
    const int marge = l->width() - l->contentsRect().width() + 6;
    return to_twips(l->fontMetrics().horizontalAdvance(to_qt(text)) + marge);
}
int StatusBar::panel_spacing() {
    // A fixed gap in pixels, given in twips like every other size here.
    return to_twips(14);
}
void StatusBar::set_panel_width(int panel, int width_twips) {
    // Pixels are applied to the label first, then the twips value is recorded for panel_width.
    static_cast<PanelLabel*>(panel_label(panel))->set_panel_pixels(to_pixels(width_twips));
    panels_[static_cast<std::size_t>(panel - 1)].width = width_twips;
}

// ---------------------------------------------------------------- ProgressBar, Slider

ProgressBar::ProgressBar(QWidget* parent) : Control(new QProgressBar(parent)) {
    // Only the bar is shown; no percentage text is drawn.
    bar()->setTextVisible(false);
}
QProgressBar* ProgressBar::bar() const {
    return static_cast<QProgressBar*>(widget());
}
int ProgressBar::min() const {
    return bar()->minimum();
}
int ProgressBar::max() const {
    return bar()->maximum();
}
int ProgressBar::value() const {
    return bar()->value();
}
void ProgressBar::set_min(int v) {
    bar()->setMinimum(v);
}
void ProgressBar::set_max(int v) {
    bar()->setMaximum(v);
}
void ProgressBar::set_value(int v) {
    bar()->setValue(v);
}

Slider::Slider(QWidget* parent) : Control(new QSlider(Qt::Horizontal, parent)) {
    // valueChanged also fires for set_value, and for set_range when it has to move the value into
    // the new range.
    keep(QObject::connect(slider(), &QSlider::valueChanged, [this](int) {
        if (on_change) on_change();
    }));
}
QSlider* Slider::slider() const {
    return static_cast<QSlider*>(widget());
}
int Slider::min() const {
    return slider()->minimum();
}
int Slider::max() const {
    return slider()->maximum();
}
int Slider::value() const {
    return slider()->value();
}
void Slider::set_range(int min, int max) {
    slider()->setRange(min, max);
}
void Slider::set_value(int v) {
    slider()->setValue(v);
}

// ---------------------------------------------------------------- TabStrip

TabStrip::TabStrip(QWidget* parent) : Control(new QTabBar(parent)) {
    // tabBarClicked fires on any click, also on the tab already selected, while set_selected never
    // calls on_click.
    keep(QObject::connect(tab_bar(), &QTabBar::tabBarClicked, [this](int) {
        if (on_click) on_click();
    }));
}
QTabBar* TabStrip::tab_bar() const {
    return static_cast<QTabBar*>(widget());
}
int TabStrip::add_tab(std::string_view caption) {
    // Qt numbers tabs from 0 and this control from 1, so every call shifts by one.
    return tab_bar()->addTab(to_qt(caption)) + 1;
}
int TabStrip::count() const {
    return tab_bar()->count();
}
std::string TabStrip::caption(int tab) const {
    return from_qt_kept(tab_bar()->tabText(tab - 1));
}
void TabStrip::set_caption(int tab, std::string_view text) {
    tab_bar()->setTabText(tab - 1, to_qt(text));
}
int TabStrip::selected() const {
    // Gives 0 when there is no tab, since Qt's current index is then -1.
    return tab_bar()->currentIndex() + 1;
}
void TabStrip::set_selected(int tab) {
    tab_bar()->setCurrentIndex(tab - 1);
}

// ---------------------------------------------------------------- PictureBox

class PictureBox::Surface : public QWidget {
  public:
    explicit Surface(QWidget* parent) : QWidget(parent) {}
    QImage image;
    PictureBox* owner = nullptr;  // cleared when the control goes

  protected:
    // The picture is drawn unscaled at the top left, and on_paint then draws over it with the same
    // painter.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!image.isNull()) p.drawImage(0, 0, image);
        if (owner && owner->on_paint) owner->on_paint(p);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        // Any mouse button release counts as a click.
        if (owner && owner->on_click) owner->on_click();
    }
};

PictureBox::PictureBox(QWidget* parent) : Control(new Surface(parent)) {
    static_cast<Surface*>(widget())->owner = this;
}

PictureBox::~PictureBox() {
    // The surface widget may live on under its Qt parent. Clearing owner stops its paint and mouse
    // events from reaching this object.
    if (auto* w = widget()) static_cast<Surface*>(w)->owner = nullptr;
}

void PictureBox::set_picture(const QImage& image) {
    static_cast<Surface*>(widget())->image = image;
    // update schedules a repaint; the new picture shows on the next paint event.
    widget()->update();
}
void PictureBox::clear_picture() {
    set_picture(QImage());
}
bool PictureBox::has_picture() const {
    return !static_cast<Surface*>(widget())->image.isNull();
}
void PictureBox::refresh() {
    widget()->update();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(QObject* parent) : timer_(new QTimer(parent)) {
    // connection_ is broken in the destructor, so the lambda that captures this never runs after
    // the Timer is gone.
    connection_ = QObject::connect(timer_, &QTimer::timeout, [this] {
        if (on_timer) on_timer();
    });
}
Timer::~Timer() {
    QObject::disconnect(connection_);
    // The QTimer belongs to its Qt parent, so it is only stopped here, and only if it still
    // exists.
    if (timer_) timer_->stop();
}
int Timer::interval() const {
    return timer_->interval();
}
// A negative interval becomes 0. Setting the interval restarts the countdown from the start when
// the timer is enabled.
void Timer::set_interval(int ms) {
    timer_->setInterval(std::max(0, ms));
    restart();
}
void Timer::set_enabled(bool on) {
    enabled_ = on;
    restart();
}
// An interval of 0 stops the timer, where a plain QTimer would fire whenever the event loop is
// idle. start restarts a running timer from the full interval.
void Timer::restart() {
    if (enabled_ && timer_->interval() > 0)
        timer_->start();
    else
        timer_->stop();
}

// ---------------------------------------------------------------- menus

MenuItem::MenuItem(std::string name, Kind kind, QAction* action, QMenu* menu)
    : name_(std::move(name)), kind_(kind), action_(action), menu_(menu) {
    // Only commands report clicks; submenus and separators have no on_click.
    if (kind_ == Kind::Command) {
        connection_ = QObject::connect(action_, &QAction::triggered, [this](bool) {
            if (on_click) on_click();
        });
    }
}
MenuItem::~MenuItem() {
    QObject::disconnect(connection_);
}

std::string MenuItem::caption() const {
    // A separator keeps its caption apart and never shows it.
    if (kind_ == Kind::Separator) return separator_caption_;
    return from_qt_kept(action_->text());
}
void MenuItem::set_caption(std::string_view text) {
    // A separator shows its line only: the text of a separator action would be drawn
    // beside the line.
    if (kind_ == Kind::Separator) {
        separator_caption_ = std::string(text);
        return;
    }
    // An "&" marks the access key that follows it ("&&" is a plain "&").
    const QString t = to_qt(text);
    action_->setText(t);
    // A submenu takes the same text as its title, so the menu shows the same caption as the entry
    // that opens it.
    if (menu_) menu_->setTitle(t);
}
bool MenuItem::enabled() const {
    return action_->isEnabled();
}
void MenuItem::set_enabled(bool on) {
    action_->setEnabled(on);
}
bool MenuItem::visible() const {
    return action_->isVisible();
}
void MenuItem::set_visible(bool on) {
    action_->setVisible(on);
}
bool MenuItem::checked() const {
    return action_->isChecked();
}
void MenuItem::set_checked(bool on) {
    // setChecked has no effect on an action that is not checkable, so the item is made checkable
    // first.
    action_->setCheckable(true);
    action_->setChecked(on);
}
void MenuItem::set_shortcut(std::string_view keys) {
    // Keys are read in Qt's portable form, such as "Ctrl+S", and shortcut() gives them back in
    // that form.
    action_->setShortcut(QKeySequence(QString::fromStdString(std::string(keys)), QKeySequence::PortableText));
}
std::string MenuItem::shortcut() const {
    return action_->shortcut().toString(QKeySequence::PortableText).toStdString();
}
void MenuItem::set_icon(const QIcon& icon) {
    action_->setIcon(icon);
}
void MenuItem::click() {
    // A disabled item or one that is not a command does nothing, so code can press only what a
    // user could.
    if (kind_ == Kind::Command && action_->isEnabled()) action_->trigger();
}
void MenuItem::popup() {
    // Only a submenu can pop up, at the mouse pointer.
    if (menu_) menu_->popup(QCursor::pos());
}

MenuBar::MenuBar(QMenuBar* bar) : bar_(bar) {}
MenuBar::~MenuBar() = default;

MenuItem& MenuBar::add(MenuItem* parent, std::string name, MenuItem::Kind kind) {
    // Names are unique over the whole menu bar, so a name can be reused neither in another submenu
    // nor on the top level.
    if (find(name)) throw std::invalid_argument("menu item exists: " + name);
    QWidget* target = parent ? static_cast<QWidget*>(parent->menu()) : static_cast<QWidget*>(bar_.data());
    // A parent must be a submenu, since only a submenu has a menu to add to. Without a parent the
    // item goes on the bar.
    if (!target) throw std::invalid_argument("menu item without a submenu to hold it: " + name);
    QAction* action = nullptr;
    QMenu* menu = nullptr;
    switch (kind) {
        case MenuItem::Kind::Submenu:
            // The new menu or action gets target as its Qt parent, so Qt deletes it with that menu
            // or bar.
            menu = new QMenu(target);
            action = menu->menuAction();
            target->addAction(action);
            break;
        case MenuItem::Kind::Separator:
            action = new QAction(target);
            action->setSeparator(true);
            target->addAction(action);
            break;
        case MenuItem::Kind::Command:
            action = new QAction(target);
            target->addAction(action);
            break;
    }
    // items_ owns every MenuItem. The reference returned stays valid as items_ grows, because it
    // holds unique_ptrs.
    items_.push_back(std::make_unique<MenuItem>(std::move(name), kind, action, menu));
    return *items_.back();
}

MenuItem* MenuBar::find(std::string_view name) const {
    // A linear search in the order the items were added, with exact, case-sensitive names.
    for (const auto& it : items_)
        if (it->name() == name) return it.get();
    return nullptr;
}

MenuItem& MenuBar::item(std::string_view name) const {
    MenuItem* it = find(name);
    if (!it) throw std::out_of_range("no menu item " + std::string(name));
    return *it;
}

// ---------------------------------------------------------------- events, cursor

void do_events() {
    // Paints and timers run, but clicks and keys wait. Qt does not discard them; they are handled
    // at the next full pass of the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitCursor::WaitCursor() {
    // Override cursors stack in Qt, so nested WaitCursors each put back exactly one level when
    // they end.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace qz::platform

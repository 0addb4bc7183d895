// The date box: a text box that takes a typed or pasted date, its arrow keys and its calendar.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/controls.h"
#include "platform/date_typing.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

namespace {

int days_in(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

// A window that a modal window other than itself (or one of its owners) keeps from the user.
bool blocked_by_modal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    for (const QWidget* v = w->window(); v; v = v->parentWidget() ? v->parentWidget()->window() : nullptr)
        if (v == modal) return false;
    return true;
}

// A click outside the open calendar closes it and does what the same click does with no
// calendar open, as a click outside any pop-up does on the desktop: the clicked control takes
// the focus and the click. The calendar of itself only closes and keeps the press, so it is
// handed on here, at once, while the release that comes behind it is still to be delivered:
// the control then has the press and the release in order, and the release finds it as the
// control the button went down on, wherever the desktop sends it. (Handed on later, the press
// would come after a release the desktop queued with it, as a quick click comes, and the click
// would be lost.) A click on the box's own calendar button only closes the calendar, as that
// button opens and closes it.
class CalendarClickOutside : public QObject {
  public:
    CalendarClickOutside(QWidget* calendar, QWidget* box)
        : QObject(calendar), calendar_(calendar), box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != calendar_ ||
            (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick))
            return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (calendar_->rect().contains(m->position().toPoint())) return false;
        const QPointF global = m->globalPosition();
        const Qt::MouseButton button = m->button();
        const Qt::MouseButtons buttons = m->buttons();
        const Qt::KeyboardModifiers modifiers = m->modifiers();
        const quint64 timestamp = m->timestamp();
        calendar_->close();
        QWidget* target = QApplication::widgetAt(global.toPoint());
        if (!target || blocked_by_modal(target) || (target != box_ && box_->isAncestorOf(target)))
            return true;
        QWidget* top = target->window();
        QWindow* window = top->windowHandle();
        if (!window) return true;
        if (!top->isActiveWindow()) top->activateWindow();
        // Through the window, as the desktop's own press comes: it finds the control under the
        // mouse, gives it the focus as a click does and notes it as the one pressed.
        const QPointF local = top->mapFromGlobal(global);
        QMouseEvent press(QEvent::MouseButtonPress, local, local, global, button, buttons, modifiers);
        press.setTimestamp(timestamp);
        QCoreApplication::sendEvent(window, &press);
        return true;
    }

  private:
    QWidget* calendar_;
    QWidget* box_;
};

}  // namespace

struct DatePicker::State {
    DateLayout layout;
    DateTyping typing;
    TypedDate date;
    bool valid = true;      // the text is a whole date
    bool updating = false;  // the picker itself is writing the text
    QColor text_colour;
    QPointer<QCalendarWidget> calendar;
};

// The text box itself: every key that would change the text goes through the typing rules of
// the date box; the keys that move, select, copy or leave keep their meaning.
class DatePicker::Box : public QLineEdit {
  public:
    explicit Box(QWidget* parent) : QLineEdit(parent) {}
    DatePicker* owner = nullptr;

    BoxText current() const {
        BoxText b;
        b.text = from_qt(text());
        if (hasSelectedText()) {
            b.start = selectionStart();
            b.length = static_cast<int>(selectedText().size());
        } else {
            b.start = cursorPosition();
        }
        return b;
    }

    void show(const BoxText& b) {
        owner->state_->updating = true;
        if (from_qt(text()) != b.text) setText(to_qt(b.text));
        if (b.length > 0)
            setSelection(b.start, b.length);
        else
            setCursorPosition(b.start);
        owner->state_->updating = false;
        owner->typed();
    }

    // Selects the part of the date at a place in the text; false when the text has no parts.
    bool select_part_at(int place) {
        const auto parts = date_parts(from_qt(text()));
        if (!parts) return false;
        for (const auto& [start, length] : *parts) {
            if (place >= start && place <= start + length) {
                if (length > 0) setSelection(start, length);
                return true;
            }
        }
        return false;
    }

    // The part (0 to 2) that the caret or the selection stands in.
    int part_here() const {
        const auto parts = date_parts(from_qt(text()));
        const int place = hasSelectedText() ? selectionStart() : cursorPosition();
        if (!parts) return 0;
        for (int i = 0; i < 3; ++i)
            if (place <=
                (*parts)[static_cast<std::size_t>(i)].first + (*parts)[static_cast<std::size_t>(i)].second)
                return i;
        return 2;
    }

    void type_text(const QString& text) {
        BoxText b = current();
        bool changed = false;
        for (const char c : from_qt(text))
            changed = owner->state_->typing.type(c, b, owner->state_->layout) || changed;
        if (changed) show(b);
    }

    // Ctrl+V and the menu paste the clipboard; a middle click pastes the selection (on X,
    // what is selected in any window). Either goes through the typing rules.
    void paste_clipboard(QClipboard::Mode mode = QClipboard::Clipboard) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard || !owner) return;
        BoxText b = current();
        if (owner->state_->typing.paste(from_qt(clipboard->text(mode)), b, owner->state_->layout)) show(b);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!owner || isReadOnly()) return QLineEdit::keyPressEvent(e);
        State& st = *owner->state_;
        if (e->matches(QKeySequence::Paste)) return paste_clipboard();
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (e->key() == Qt::Key_Down && mods == Qt::AltModifier) return owner->show_calendar();
                if (mods != Qt::NoModifier) break;
                owner->take_text();
                owner->step(e->key() == Qt::Key_Up ? 1 : -1);
                return;
            case Qt::Key_F4:
                if (mods == Qt::NoModifier) return owner->show_calendar();
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The date is taken, and the key goes on to the window's default button.
                owner->take_text();
                e->ignore();
                return;
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
                if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) break;
                {
                    BoxText b = current();
                    st.typing.erase(e->key() == Qt::Key_Backspace, b);
                    show(b);
                }
                return;
            case Qt::Key_Left:
            case Qt::Key_Right:
                // From part to part, as the parts are the box's steps.
                if (mods == Qt::NoModifier && date_parts(from_qt(text()))) {
                    st.typing.end_run();
                    const int part = std::clamp(part_here() + (e->key() == Qt::Key_Left ? -1 : 1), 0, 2);
                    const auto parts = date_parts(from_qt(text()));
                    select_part_at((*parts)[static_cast<std::size_t>(part)].first);
                    if (!hasSelectedText()) setCursorPosition((*parts)[static_cast<std::size_t>(part)].first);
                    return;
                }
                break;
            default:
                break;
        }
        const QString t = e->text();
        if (!(mods & (Qt::ControlModifier | Qt::MetaModifier)) && t.size() == 1 && t.at(0).isPrint()) {
            // A digit or a separator is typed; any other character is no part of a date.
            type_text(t);
            return;
        }
        st.typing.end_run();
        QLineEdit::keyPressEvent(e);
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        if (owner && !e->commitString().isEmpty()) type_text(e->commitString());
        e->accept();
    }

    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (!owner) return;
        owner->state_->typing.end_run();
        // Tab puts the user on the first part, which the keys replace.
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
            e->reason() == Qt::ShortcutFocusReason)
            select_part_at(0);
    }

    void focusOutEvent(QFocusEvent* e) override {
        if (owner && e->reason() != Qt::PopupFocusReason) owner->take_text();
        QLineEdit::focusOutEvent(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (owner) owner->state_->typing.end_run();
        QLineEdit::mousePressEvent(e);
    }

    // A click puts the user on the part under the mouse; a drag selects as in any box. The
    // middle button pastes where the desktop has a selection to paste; its press put the caret
    // under the mouse, as in any box.
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (owner && e->button() == Qt::MiddleButton && !isReadOnly() && clipboard &&
            clipboard->supportsSelection()) {
            deselect();
            paste_clipboard(QClipboard::Selection);
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
        if (owner && e->button() == Qt::LeftButton && !hasSelectedText()) select_part_at(cursorPosition());
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QLineEdit::mouseDoubleClickEvent(e);
        if (!owner) return;
        owner->state_->typing.end_run();
        select_part_at(cursorPositionAt(e->position().toPoint()));
    }

    // The box's menu pastes as the paste keys do.
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String("edit-paste")) {
                QObject::disconnect(a, &QAction::triggered, this, nullptr);
                QObject::connect(a, &QAction::triggered, this, [this] { paste_clipboard(); });
            }
        }
        menu->exec(e->globalPos());
        delete menu;
    }
};

DatePicker::DatePicker(QWidget* parent) : Control(new Box(parent)), state_(std::make_unique<State>()) {
    box()->owner = this;
    box()->setAcceptDrops(false);
    state_->text_colour = box()->palette().color(QPalette::Text);
    QAction* knop =
        box()->addAction(box()->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    keep(QObject::connect(knop, &QAction::triggered, [this] { show_calendar(); }));
    // What the box's own menu or undo changed is judged as it stands.
    keep(QObject::connect(box(), &QLineEdit::textChanged, [this](const QString&) {
        if (state_->updating) return;
        state_->typing.end_run();
        typed();
    }));
    show_date();
}

DatePicker::~DatePicker() {
    if (box()) box()->owner = nullptr;
    if (state_->calendar) delete state_->calendar.data();
}

DatePicker::Box* DatePicker::box() const {
    return static_cast<Box*>(widget());
}
QLineEdit* DatePicker::line_edit() const {
    return box();
}
QWidget* DatePicker::calendar() const {
    return state_->calendar && state_->calendar->isVisible() ? state_->calendar.data() : nullptr;
}

int DatePicker::year() const {
    return state_->date.year;
}
int DatePicker::month() const {
    return state_->date.month;
}
int DatePicker::day() const {
    return state_->date.day;
}
bool DatePicker::has_date() const {
    return state_->valid;
}

bool DatePicker::set_date(int year, int month, int day) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in(year, month))
        return false;
    const TypedDate d{year, month, day};
    const bool changed = !state_->valid || d != state_->date;
    state_->date = d;
    state_->valid = true;
    state_->typing.end_run();
    show_date();
    if (changed && on_change) on_change();
    return true;
}

void DatePicker::set_display_format(std::string_view format) {
    const auto layout = DateLayout::from_format(format);
    if (!layout) return;
    state_->layout = *layout;
    state_->typing.end_run();
    if (state_->valid) show_date();
}
std::string DatePicker::display_format() const {
    return state_->layout.format();
}

// Judges the text after every change: a whole date is the box's date at once.
void DatePicker::typed() {
    if (!box()) return;
    const auto d = read_date(from_qt(box()->text()), state_->layout);
    bool changed = false;
    if (d) {
        changed = !state_->valid || *d != state_->date;
        state_->date = *d;
        state_->valid = true;
        show_refused(false);
    } else {
        changed = state_->valid;
        state_->valid = false;
    }
    if (changed && on_change) on_change();
}

// Leaving the box, Return, the arrow keys and the calendar take the text: a whole date is
// written as the box writes dates; any other text stays as typed, in red, and is no date.
void DatePicker::take_text() {
    state_->typing.end_run();
    if (!box()) return;
    if (state_->valid) {
        show_date();
        return;
    }
    show_refused(true);
}

// A text taken while it was no date is shown in red until the box holds a date again.
void DatePicker::show_refused(bool refused) {
    QPalette p = box()->palette();
    p.setColor(QPalette::Text, refused ? QColor(Qt::red) : state_->text_colour);
    box()->setPalette(p);
}

void DatePicker::show_date() {
    if (!box()) return;
    state_->updating = true;
    const QString t = to_qt(write_date(state_->date, state_->layout));
    if (box()->text() != t) box()->setText(t);
    state_->updating = false;
    show_refused(false);
}

// Up and Down: the part the user stands on, one step, within its bounds.
void DatePicker::step(int steps) {
    if (!state_->valid || !box()) return;
    const int part = box()->part_here();
    TypedDate d = state_->date;
    const bool day = part != 2 && (part == 0) != state_->layout.month_first;
    if (part == 2)
        d.year = std::clamp(d.year + steps, 1900, 9999);
    else if (day)
        d.day = std::clamp(d.day + steps, 1, days_in(d.year, d.month));
    else
        d.month = std::clamp(d.month + steps, 1, 12);
    d.day = std::min(d.day, days_in(d.year, d.month));
    const bool changed = d != state_->date;
    state_->date = d;
    show_date();
    const auto parts = date_parts(from_qt(box()->text()));
    if (parts)
        box()->setSelection((*parts)[static_cast<std::size_t>(part)].first,
                            (*parts)[static_cast<std::size_t>(part)].second);
    if (changed && on_change) on_change();
}

// The calendar opens with the focus, so that it is used by keys as by the mouse: the arrows
// move the day, Page Up and Page Down the month, Return or a click picks, Escape closes it
// unchanged. Closed, it gives the focus back to the box.
// Once made, the calendar is kept, hidden, for the next time: the release of a click that
// closed it may still be on its way to the calendar's window (the desktop sends the button's
// release where it sent the press), and it finds the control that the press was handed on to
// only while that window exists.
void DatePicker::show_calendar() {
    if (!box() || !box()->isEnabled() || calendar()) return;
    take_text();
    QCalendarWidget* cal = state_->calendar;
    if (!cal) {
        cal = new QCalendarWidget(box());
        cal->setWindowFlags(Qt::Popup);
        cal->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
        const auto pick = [this, cal](QDate date) {
            set_date(date.year(), date.month(), date.day());
            cal->close();
        };
        QObject::connect(cal, &QCalendarWidget::clicked, cal, pick);
        QObject::connect(cal, &QCalendarWidget::activated, cal, pick);
        // The click outside is handed on once, here, never by the toolkit's own replay as well.
        cal->setAttribute(Qt::WA_NoMouseReplay);
        cal->installEventFilter(new CalendarClickOutside(cal, box()));
        state_->calendar = cal;
    }
    cal->setSelectedDate(QDate(state_->date.year, state_->date.month, state_->date.day));
    cal->move(box()->mapToGlobal(QPoint(0, box()->height())));
    // Set before it shows: the pop-up then hands the keys to its day table.
    cal->setFocus(Qt::PopupFocusReason);
    cal->show();
}

}  // namespace qz::platform

// A window of the program and its life: load, modeless or modal showing, and unload; the modal test driver.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSessionManager>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/controls.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

namespace {
ModalDriver& driver_slot() {
    static ModalDriver driver;
    return driver;
}
}  // namespace

void set_modal_driver(ModalDriver driver) {
    driver_slot() = std::move(driver);
}
bool has_modal_driver() {
    return static_cast<bool>(driver_slot());
}

namespace {
// The windows shown modal, the innermost last.
std::vector<QPointer<Form>>& modal_stack() {
    static std::vector<QPointer<Form>> stack;
    return stack;
}

// Keeps a window on the modal stack while its modal showing lasts.
class ModalEntry {
  public:
    explicit ModalEntry(Form* form) : form_(form) { modal_stack().push_back(form); }
    ~ModalEntry() {
        auto& stack = modal_stack();
        for (auto it = stack.begin(); it != stack.end();)
            it = it->isNull() || it->data() == form_ ? stack.erase(it) : it + 1;
    }
    ModalEntry(const ModalEntry&) = delete;
    ModalEntry& operator=(const ModalEntry&) = delete;

  private:
    Form* form_;
};
}  // namespace

namespace {
// The windows whose close question is open, the last opened last (a window once for
// each question it has open).
std::vector<QPointer<QWidget>>& asking() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// True when a close of target would close window: target is its window on screen, the
// window itself, or a frame it lies in within the same window (a tool window's frame, the
// main window around it).
bool closes(QObject* target, QWidget* window) {
    if (auto* w = qobject_cast<QWindow*>(target)) return window->window()->windowHandle() == w;
    if (auto* w = qobject_cast<QWidget*>(target)) return w == window || w->isAncestorOf(window);
    return false;
}

// Holds back every close of a window whose question is open, and the end of the program
// (the session's end) while any question is open.
class CloseGate : public QObject {
  public:
    explicit CloseGate(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        if (asking_window() == nullptr) return false;
        if (event->type() == QEvent::Quit && target == QCoreApplication::instance()) {
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::Close) return false;
        for (const QPointer<QWidget>& w : asking())
            if (w && closes(target, w)) {
                event->ignore();
                return true;
            }
        return false;
    }
};

void install_close_gate() {
    static QPointer<CloseGate> gate;
    QCoreApplication* app = QCoreApplication::instance();
    if (gate || !app) return;
    gate = new CloseGate(app);
    app->installEventFilter(gate);
    // The desktop session asks whether it may end: not while a question waits for the
    // user, who answers it first.
    if (auto* gui = qobject_cast<QGuiApplication*>(app))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gate, [](QSessionManager& session) {
            if (asking_window() && session.allowsInteraction()) {
                session.cancel();
                session.release();
            }
        });
}
}  // namespace

CloseQuestion::CloseQuestion(QWidget& window) : window_(&window) {
    install_close_gate();
    asking().push_back(window_);
}

CloseQuestion::~CloseQuestion() {
    auto& windows = asking();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it == window_) {
            windows.erase(std::next(it).base());
            break;
        }
    std::erase_if(windows, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

QWidget* asking_window() {
    const auto& windows = asking();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it) return it->data();
    return nullptr;
}

Form* modal_form() {
    const auto& stack = modal_stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->loaded() && (*it)->showing_modal()) return it->data();
    return nullptr;
}

Form::Form(QWidget* parent) : QWidget(parent) {}

Form::~Form() {
    // Destroyed without an unload (at program end): the flag must not stay set.
    if (loaded_ && open_flag_) *open_flag_ = 0;
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    if (open_flag_) *open_flag_ = 1;
    on_load();
}

void Form::show_modeless(QMdiArea* area) {
    load();
    if (!loaded_) return;  // the load handler unloaded the window again
    if (area && !sub_window_) {
        sub_window_ = area->addSubWindow(this);
        // The frame belongs to the window: unload decides when both go.
        sub_window_->setAttribute(Qt::WA_DeleteOnClose, false);
        // The frame's own close key is Ctrl+F4 alone: Ctrl+W belongs to the main
        // window's menu.
        if (QMenu* menu = sub_window_->systemMenu()) {
            for (QAction* a : menu->actions()) {
                if (a->shortcuts().isEmpty()) continue;
                a->setShortcut(a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4))
                                   ? QKeySequence(Qt::CTRL | Qt::Key_F4)
                                   : QKeySequence());
            }
        }
        // The place the load handler gave the window is the frame's place.
        if (requested_) sub_window_->setGeometry(*requested_);
        requested_.reset();
    }
    if (sub_window_) sub_window_->show();
    show();
}

void Form::show_modal(QWidget* owner) {
    load();
    if (!loaded_) return;
    modal_ = true;
    const ModalEntry entry(this);
    if (driver_slot()) {
        QPointer<Form> self(this);
        hidden_while_modal_ = false;
        driver_slot()(*this);
        // The user closed it, unless the window hid itself to stay loaded for its caller.
        if (self && self->loaded_ && !self->hidden_while_modal_) self->unload();
        if (self) self->modal_ = false;
        return;
    }
    if (owner && parentWidget() != owner)
        setParent(owner, Qt::Dialog);
    else
        setWindowFlag(Qt::Dialog, true);
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    QEventLoop loop;
    modal_loop_ = &loop;
    show();
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        self->modal_loop_ = nullptr;
        self->modal_ = false;
    }
}

void Form::end_modal() {
    if (modal_loop_) {
        modal_loop_->quit();
        modal_loop_ = nullptr;
    }
}

bool Form::unload() {
    if (!loaded_ || unloading_) return false;
    unloading_ = true;
    bool agreed;
    {
        const CloseQuestion question(*this);
        agreed = on_query_unload();
    }
    if (!agreed) {
        unloading_ = false;
        return false;
    }
    on_unload();
    loaded_ = false;
    if (open_flag_) *open_flag_ = 0;
    end_modal();
    if (sub_window_) {
        sub_window_->hide();
        sub_window_->deleteLater();  // takes this window with it
    } else {
        hide();
        deleteLater();
    }
    return true;
}

void Form::hide_window() {
    if (modal_) hidden_while_modal_ = true;
    if (sub_window_) sub_window_->hide();
    hide();
    end_modal();
}

void Form::closeEvent(QCloseEvent* event) {
    // The close box: an unload the window may refuse.
    if (!loaded_ || unloading_) {
        event->accept();
        return;
    }
    bool agreed;
    {
        const CloseQuestion question(*this);
        agreed = on_query_close();
    }
    if (agreed && (!loaded_ || unload()))
        event->accept();
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent* event) {
    // A modal window that is hidden ends its modal showing, as an unload does.
    if (!isVisible() && modal_loop_ && !unloading_) end_modal();
    QWidget::hideEvent(event);
}

Form* form_of(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

void Form::set_default_button(CommandButton& button) {
    if (default_button_) default_button_->setDefault(false);
    default_button_ = button.button();
    default_button_->setDefault(true);
}

void Form::set_cancel_button(CommandButton& button) {
    cancel_button_ = button.button();
}

QPushButton* Form::default_button() const {
    if (default_button_) return default_button_;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    return nullptr;
}

bool Form::has_close_box() const {
    const Qt::WindowFlags f = frame_widget()->windowFlags();
    if (f.testFlag(Qt::FramelessWindowHint)) return false;
    return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::WindowCloseButtonHint);
}

bool Form::takes_dialog_key(int qt_key) const {
    if (!modal_ || !loaded_) return false;
    if (qt_key == Qt::Key_Escape) return true;
    return (qt_key == Qt::Key_Return || qt_key == Qt::Key_Enter) && default_button();
}

void Form::keyPressEvent(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier || !takes_dialog_key(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A button that cannot be seen or used is not pressed.
    auto usable = [this](QPushButton* b) { return b && b->isEnabled() && b->isVisibleTo(this); };
    if (event->key() == Qt::Key_Escape) {
        if (cancel_button_) {
            if (usable(cancel_button_)) cancel_button_->click();
        } else if (has_close_box()) {
            frame_widget()->close();
        }
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* b = focused && form_of(focused) == this && usable(focused) ? focused : default_button();
    if (usable(b)) b->click();
}

std::string Form::caption() const {
    return from_qt_kept(windowTitle());
}
void Form::set_caption(std::string_view text) {
    setWindowTitle(to_qt(text));
    if (sub_window_) sub_window_->setWindowTitle(to_qt(text));
}

QWidget* Form::frame_widget() {
    return sub_window_ ? static_cast<QWidget*>(sub_window_.data()) : this;
}
const QWidget* Form::frame_widget() const {
    return sub_window_ ? static_cast<const QWidget*>(sub_window_.data()) : this;
}

QRect Form::form_rect() const {
    if (sub_window_) return sub_window_->frameGeometry();
    // A window of its own: the frame's place, the inside's size.
    return QRect(frameGeometry().topLeft(), size());
}

int Form::left() const {
    return to_twips(form_rect().x());
}
int Form::top() const {
    return to_twips(form_rect().y());
}
int Form::width() const {
    return to_twips(form_rect().width());
}
int Form::height() const {
    return to_twips(form_rect().height());
}

void Form::apply_frame(const QRect& rect) {
    if (sub_window_) {
        sub_window_->setGeometry(rect);
        return;
    }
    // Until the window is placed in a work area the rectangle is what it asks for there
    // (show_modeless); as a window of its own it is its inside, at the frame's place.
    requested_ = rect;
    resize(std::max(0, rect.width()), std::max(0, rect.height()));
    move(rect.topLeft());
}

void Form::set_left(int twips) {
    QRect r = form_rect();
    r.moveLeft(to_pixels(twips));
    apply_frame(r);
}
void Form::set_top(int twips) {
    QRect r = form_rect();
    r.moveTop(to_pixels(twips));
    apply_frame(r);
}
void Form::set_width(int twips) {
    QRect r = form_rect();
    r.setWidth(std::max(0, to_pixels(twips)));
    apply_frame(r);
}
void Form::set_height(int twips) {
    QRect r = form_rect();
    r.setHeight(std::max(0, to_pixels(twips)));
    apply_frame(r);
}
void Form::widen_to(int twips) {
    if (const QWidget* area = frame_widget()->parentWidget())
        twips = std::min(twips, to_twips(area->width()) / 2);
    if (width() + to_twips(1) >= twips) return;
    const int right = left() + width();
    set_width(twips);
    set_left(std::max(0, right - twips));
}
void Form::move_to(int left, int top, int width, int height) {
    set_width(width);
    set_height(height);
    set_top(top);
    set_left(left);
}

}  // namespace qz::platform

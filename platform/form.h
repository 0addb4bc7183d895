// A window of the program and its life: it is loaded (its load handler runs and its
// open flag is set), shown modeless (on its own or as a tool window inside the main
// window's work area) or modal, and unloaded (its unload handler runs, its flag is
// cleared and the window is destroyed once the running handler has returned).
//
// In tests a modal window is not run in a modal loop: it is handed to the driver set
// with set_modal_driver, which acts on it as the user would and returns.

#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QEventLoop;
class QKeyEvent;
class QMdiArea;
class QPushButton;

namespace qz::platform {

class CommandButton;

class Form : public QWidget {
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window's open flag (1 while loaded, 0 otherwise); may be null.
    void set_open_flag(int* flag) { open_flag_ = flag; }
    bool loaded() const { return loaded_; }

    // Sets the open flag and runs the load handler; does nothing when already loaded.
    void load();
    // Shows the window without a modal loop: inside area as a tool window when one is
    // given, else on its own. Loads it first when needed.
    void show_modeless(QMdiArea* area = nullptr);
    // Shows the window modal over owner and returns when it is unloaded or hidden.
    void show_modal(QWidget* owner);
    bool showing_modal() const { return modal_; }
    // Asks the query handler, then runs the unload handler, clears the flag, hides the
    // window and destroys it later. False (and nothing changed) when the query handler
    // refuses or the window is not loaded.
    bool unload();
    // Hides the window; a modal window's modal showing ends and the window stays loaded.
    void hide_window();

    // Caption of the window (of its tool-window frame when it is one).
    std::string caption() const;
    void set_caption(std::string_view text);

    // Place and size in twips. A tool window: its frame, within the main window's work
    // area. A window of its own: its frame's place on the screen and the size of its
    // inside, which the desktop puts its frame around (a frame the program neither draws
    // nor knows before the window is shown), so that a size read back and set again gives
    // the window the same size, and its controls lie within that size.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);
    void move_to(int left, int top, int width, int height);
    // Widens the window to width twips, at most to half the work area it stands in; a
    // window as wide already keeps its width. Its right edge stays where it stood, moved
    // to the left no further than the work area's left edge.
    void widen_to(int twips);

    // The keys of a dialog, while the window is shown modal: Return (or Enter) presses
    // the button that has the focus, else the default button; Escape presses the cancel
    // button or, where the window has none, does what its close box does (nothing for a
    // window without one). The default button is the one named here, else the one
    // marked with CommandButton::set_default; naming it also draws it as the default.
    void set_default_button(CommandButton& button);
    void set_cancel_button(CommandButton& button);
    // True when the window itself takes this key (Qt::Key_Return, Key_Enter or
    // Key_Escape) now, so that a text box leaves it to the window.
    bool takes_dialog_key(int qt_key) const;

    // The frame around the window while it is a tool window.
    QMdiSubWindow* sub_window() const { return sub_window_; }
    // The widget whose geometry is the window's outer frame.
    QWidget* frame_widget();
    const QWidget* frame_widget() const;

  protected:
    // The handlers of the window.
    virtual void on_load() {}
    // The user closes the window (its close box, Alt+F4, Escape, a close from outside):
    // asked before the query handler; return false to keep the window as it is.
    virtual bool on_query_close() { return true; }
    // Return false to refuse the unload (the window stays loaded).
    virtual bool on_query_unload() { return true; }
    virtual void on_unload() {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* default_button() const;
    bool has_close_box() const;
    void end_modal();
    QRect form_rect() const;
    void apply_frame(const QRect& rect);
    std::optional<QRect> requested_;
    int* open_flag_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    bool hidden_while_modal_ = false;
    QEventLoop* modal_loop_ = nullptr;
    QPointer<QMdiSubWindow> sub_window_;
    QPointer<QPushButton> default_button_;
    QPointer<QPushButton> cancel_button_;
};

// A window that asks before it closes (are you sure, save first?) takes no other close
// while its question is open: not its close box or the window manager's close (Alt+F4), not
// Escape, not a close from the program (the updater's close request), not the end of the
// desktop session, nor a close of a window it lies in. The answer to the open question
// alone decides; after No or Cancel the window and what it holds are as before. The
// question is open for the life of a CloseQuestion: Form holds one while its close and
// query handlers ask, a window that asks elsewhere (an Exit command, a main window of its
// own) holds one around its question.
class CloseQuestion {
  public:
    explicit CloseQuestion(QWidget& window);
    ~CloseQuestion();
    CloseQuestion(const CloseQuestion&) = delete;
    CloseQuestion& operator=(const CloseQuestion&) = delete;

  private:
    QPointer<QWidget> window_;
};

// The window whose close question was opened last and is still open, or null.
QWidget* asking_window();

// The window a widget belongs to, or null.
Form* form_of(QWidget* widget);

// The window shown modal last that is still showing (also one a test's driver holds), or
// null while none is.
Form* modal_form();

// What a test does with a modal window instead of a modal loop. When the driver
// returns and the window is still loaded, it is unloaded, unless it was hidden with
// hide_window (a dialog that hides itself so that its caller can read it).
using ModalDriver = std::function<void(Form&)>;
void set_modal_driver(ModalDriver driver);
bool has_modal_driver();

}  // namespace qz::platform

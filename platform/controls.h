// The controls the windows are built from, each a thin layer over one Qt widget.
// They speak the vocabulary of the windows: texts are Windows-1252, sizes and places
// are twips, list indexes count from 0 (list and combo boxes), list-view items,
// sub-items, toolbar buttons, status-bar panels and tabs count from 1.
//
// A control is a member of its window and creates its widget as a child of the
// parent it is given; Qt owns the widget. Callbacks (on_click and friends) are plain
// std::function members, called only for what the user does, unless a comment says
// otherwise. A control disconnects from its widget when it is destroyed.

#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/invoerfilter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QIcon;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStatusBar;
class QTabBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace qz::platform {

// What every control has: its widget, place and size in twips, enabled, visible,
// tooltip and focus.
class Control {
  public:
    explicit Control(QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    // Place and size in twips, relative to the parent widget.
    void move(int left, int top, int width, int height);
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);

    bool enabled() const;
    void set_enabled(bool on);
    // The control's own visible property (true also while its window is hidden).
    bool visible() const;
    void set_visible(bool on);
    std::string tooltip() const;
    void set_tooltip(std::string_view text);
    void set_focus();
    // Colours as 0xRRGGBB.
    void set_fore_color(std::uint32_t rgb);
    void set_back_color(std::uint32_t rgb);
    // Font by family name (a missing family falls back to the desktop's sans-serif),
    // size in points.
    void set_font(std::string_view family, double points, bool bold = false);

  protected:
    // Keeps a connection so that it ends with the control.
    void keep(QMetaObject::Connection c) { connections_.push_back(c); }

  private:
    QPointer<QWidget> widget_;
    std::vector<QMetaObject::Connection> connections_;
};

// Single-line or multi-line text box.
class TextBox : public Control {
  public:
    explicit TextBox(QWidget* parent, bool multi_line = false);
    ~TextBox() override;

    std::string text() const;
    // Sets the text; a maximum length does not cut a text set by the program.
    void set_text(std::string_view text);
    // Limits typing only (0: no limit).
    void set_max_length(int n) { max_length_ = n; }
    int max_length() const { return max_length_; }
    void set_locked(bool on);
    bool locked() const;
    void set_password(bool on);
    void select_all();

    // Runs on every change of the text, by the user or the program.
    std::function<void()> on_change;
    // The box's key filter (platform/invoerfilter.h): what typing, pasting or dropping
    // would insert is let in only when the whole text it would leave passes the rule;
    // keys that insert nothing keep their meaning. A text set by the program is not
    // judged.
    void set_input_rule(CharacterRule rule) { rule_ = std::move(rule); }
    // Every box takes only what the files can hold: a character that Windows-1252 cannot
    // hold is refused however it would come in (typed, pasted, dropped, middle-click
    // pasted, from an input method), and the box says so (say_unstorable). Only a box whose
    // text is never stored may take any text; its text is then read from its widget.
    void set_takes_any_text(bool on) { any_text_ = on; }
    // Return or Enter pressed in a single-line box, where the window does not take it
    // for its default button; the key goes no further.
    std::function<void()> on_return;

    QLineEdit* line_edit() const { return line_; }
    QPlainTextEdit* text_edit() const { return multi_; }

  private:
    class KeyFilter;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    std::unique_ptr<KeyFilter> filter_;
    CharacterRule rule_;
    bool any_text_ = false;
    bool taking_back_ = false;  // an edit refused is being taken back
    int max_length_ = 0;
    std::string before_edit_;
};

class Label : public Control {
  public:
    explicit Label(QWidget* parent);
    ~Label() override;
    std::string caption() const;
    void set_caption(std::string_view text);
    void set_word_wrap(bool on);
    enum class Align { Left, Center, Right };
    void set_alignment(Align align);
    QLabel* label() const;
    std::function<void()> on_click;

  private:
    class ClickFilter;
    std::unique_ptr<ClickFilter> filter_;
};

class CommandButton : public Control {
  public:
    explicit CommandButton(QWidget* parent);
    std::string caption() const;
    void set_caption(std::string_view text);
    void set_default(bool on);
    void set_icon(const QIcon& icon);
    // Runs the click as if the user pressed the button.
    void click();
    QPushButton* button() const;
    std::function<void()> on_click;
};

// Check box with the values 0 (unchecked) and 1 (checked).
class CheckBox : public Control {
  public:
    explicit CheckBox(QWidget* parent);
    std::string caption() const;
    void set_caption(std::string_view text);
    int value() const;
    // Setting the value runs on_click, as a program's change of the value does.
    void set_value(int v);
    QCheckBox* check_box() const;
    std::function<void()> on_click;
};

// Option button; the buttons with the same parent widget form one group.
class OptionButton : public Control {
  public:
    explicit OptionButton(QWidget* parent);
    std::string caption() const;
    void set_caption(std::string_view text);
    bool value() const;
    // Setting the value to true runs on_click, as a program's choice of the option does.
    void set_value(bool on);
    QRadioButton* radio() const;
    std::function<void()> on_click;
};

// Frame with a caption; its controls take frame.widget() as their parent.
class Frame : public Control {
  public:
    explicit Frame(QWidget* parent);
    std::string caption() const;
    void set_caption(std::string_view text);
    QGroupBox* group_box() const;
};

// List box; items count from 0. list_index() is the chosen item: the current one when
// it is selected, else the first selected one, else -1 (an item that is only current,
// its highlight taken off by a Ctrl+click, is never the chosen one). A middle press
// selects as a left press does.
class ListBox : public Control {
  public:
    explicit ListBox(QWidget* parent, bool multi_select = false);
    ~ListBox() override;
    void add_item(std::string_view text);
    void remove_item(int index);
    void clear();
    int list_count() const;
    std::string list(int index) const;
    int list_index() const;
    void set_list_index(int index);
    bool selected(int index) const;
    void set_selected(int index, bool on);
    QListWidget* list_widget() const;
    std::function<void()> on_click;
    std::function<void()> on_double_click;
    // Run once after every change of the selected items or the current one, whatever
    // made it: a mouse button, a key, or a call of the program.
    std::function<void()> on_selection_changed;

  private:
    class Widget;
    friend class Widget;
    // Changes of the selection within one event or call are told once, at its end.
    class Group;
    int selection_depth_ = 0;
    bool selection_pending_ = false;
    void selection_touched();
    void tell_selection_changed();
    void before_reset();
};

// Combo box, editable or a fixed list; items count from 0.
class ComboBox : public Control {
  public:
    explicit ComboBox(QWidget* parent, bool editable = false);
    void add_item(std::string_view text);
    void add_item(std::string_view text, const QIcon& icon);
    void remove_item(int index);
    void clear();
    int list_count() const;
    std::string list(int index) const;
    int list_index() const;
    void set_list_index(int index);
    std::string text() const;
    void set_text(std::string_view text);
    QComboBox* combo() const;
    // The user picked an item.
    std::function<void()> on_click;
    // The user typed in an editable box. What is typed there is kept as a text box keeps
    // it: a character that Windows-1252 cannot hold is refused, and said.
    std::function<void()> on_change;

  private:
    QString taken_;  // the last text of the editable box that the files can hold
};

// A combo box whose items carry a picture.
class ImageCombo : public ComboBox {
  public:
    explicit ImageCombo(QWidget* parent) : ComboBox(parent, false) {}
};

// The list view in report view is in listview.h.

// Toolbar with buttons addressed from 1; separators and placeholders count as buttons.
class Toolbar : public Control {
  public:
    enum class Kind { Normal, Check, Separator, Placeholder };
    explicit Toolbar(QWidget* parent);
    ~Toolbar() override;

    // Adds a button and gives its index.
    int add_button(Kind kind = Kind::Normal);
    int count() const;
    Kind kind(int index) const;
    std::string caption(int index) const;
    void set_caption(int index, std::string_view text);
    std::string button_tooltip(int index) const;
    void set_button_tooltip(int index, std::string_view text);
    bool button_enabled(int index) const;
    void set_button_enabled(int index, bool on);
    bool button_visible(int index) const;
    void set_button_visible(int index, bool on);
    // A Check button stays pressed until the program releases it; clicking it does not
    // change the pressed state.
    bool pressed(int index) const;
    void set_pressed(int index, bool on);
    void set_icon(int index, const QIcon& icon);
    // Clicks a button as the user would; a disabled, separator or placeholder button
    // does nothing.
    void click(int index);
    QToolBar* toolbar() const;
    QAction* action(int index) const;

    std::function<void(int index)> on_click;

  private:
    struct Button;
    const Button& at(int index) const;
    Button& at(int index);
    std::vector<std::unique_ptr<Button>> buttons_;
};

// Status bar with panels addressed from 1.
class StatusBar : public Control {
  public:
    explicit StatusBar(QStatusBar* bar);
    int add_panel(int width_twips);
    int panel_count() const;
    std::string panel_text(int panel) const;
    void set_panel_text(int panel, std::string_view text);
    // Widths are kept in twips exactly as set.
    int panel_width(int panel) const;
    void set_panel_width(int panel, int width_twips);
    QLabel* panel_label(int panel) const;
    // What the panel's text needs in twips to show whole, its frame included.
    int panel_needs(int panel) const;
    // What text would need in twips to show whole in the panel.
    int panel_needs(int panel, std::string_view text) const;
    // The room in twips that the bar keeps around each panel.
    static int panel_spacing();

  private:
    struct Panel {
        QLabel* label;
        int width;
    };
    std::vector<Panel> panels_;
};

class ProgressBar : public Control {
  public:
    explicit ProgressBar(QWidget* parent);
    int min() const;
    int max() const;
    int value() const;
    void set_min(int v);
    void set_max(int v);
    void set_value(int v);
    QProgressBar* bar() const;
};

class Slider : public Control {
  public:
    explicit Slider(QWidget* parent);
    int min() const;
    int max() const;
    int value() const;
    void set_range(int min, int max);
    void set_value(int v);
    QSlider* slider() const;
    std::function<void()> on_change;
};

// Tab strip; tabs count from 1.
class TabStrip : public Control {
  public:
    explicit TabStrip(QWidget* parent);
    int add_tab(std::string_view caption);
    int count() const;
    std::string caption(int tab) const;
    void set_caption(int tab, std::string_view text);
    int selected() const;
    void set_selected(int tab);
    QTabBar* tab_bar() const;
    std::function<void()> on_click;
};

// Date picker.
class DatePicker : public Control {
  public:
    explicit DatePicker(QWidget* parent);
    ~DatePicker() override;
    // The date the box holds: the last whole date it showed (typed, picked or set).
    int year() const;
    int month() const;
    int day() const;
    // False (and no change) for a date that does not exist.
    bool set_date(int year, int month, int day);
    // False while the box shows a text that is no whole date (typed and not yet a date):
    // what the user typed stays in front of them, and year(), month() and day() keep the
    // date the box had.
    bool has_date() const;
    // The order and look of the text: "d-M-yyyy", "M-d-yyyy", "dd-MM-yyyy" and so on.
    void set_display_format(std::string_view format);
    std::string display_format() const;
    // The text box the date is typed in, and the calendar that its button opens (while it
    // is open, else nullptr).
    QLineEdit* line_edit() const;
    QWidget* calendar() const;
    void show_calendar();
    // Runs when the date changes or the text becomes or stops being a date, by the user or
    // the program.
    std::function<void()> on_change;

  private:
    class Box;
    friend class Box;
    void typed();
    void take_text();
    void show_date();
    void show_refused(bool refused);
    void step(int steps);
    Box* box() const;
    struct State;
    std::unique_ptr<State> state_;
};

// Picture box: shows a picture, or what its on_paint draws.
class PictureBox : public Control {
  public:
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;
    void set_picture(const QImage& image);
    void clear_picture();
    bool has_picture() const;
    // Asks for a new paint.
    void refresh();
    // Draws the contents; sizes of the painter are pixels.
    std::function<void(QPainter&)> on_paint;
    std::function<void()> on_click;

  private:
    class Surface;
};

// Timer; interval in milliseconds, runs on_timer while enabled and the interval is
// above 0.
class Timer {
  public:
    explicit Timer(QObject* parent);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    int interval() const;
    void set_interval(int ms);
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    QTimer* timer() const { return timer_; }
    std::function<void()> on_timer;

  private:
    void restart();
    QPointer<QTimer> timer_;
    QMetaObject::Connection connection_;
    bool enabled_ = false;
};

// A menu item or submenu, known by its name.
class MenuItem {
  public:
    // A command item, submenu or separator in menu (or on the menu bar).
    enum class Kind { Command, Submenu, Separator };
    // Made by MenuBar::add.
    MenuItem(std::string name, Kind kind, QAction* action, QMenu* menu);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // The caption as set, "&" markers included.
    std::string caption() const;
    // An "&" marks the access key that follows it ("&&" shows a plain "&"). A separator
    // keeps its caption ("-") but shows only its line.
    void set_caption(std::string_view text);
    bool enabled() const;
    void set_enabled(bool on);
    bool visible() const;
    void set_visible(bool on);
    bool checked() const;
    void set_checked(bool on);
    // A key sequence in Qt's portable form ("Ctrl+N", "F12").
    void set_shortcut(std::string_view keys);
    std::string shortcut() const;
    void set_icon(const QIcon& icon);
    // Runs the command as if the user chose it; a disabled item does nothing.
    void click();
    // Shows a submenu as a context menu at the mouse position.
    void popup();

    // The action (a submenu's action on its parent menu) and, for a submenu, its menu.
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    std::function<void()> on_click;

  private:
    std::string name_;
    Kind kind_;
    std::string separator_caption_;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
    QMetaObject::Connection connection_;
};

// A menu bar and its tree of named items.
class MenuBar {
  public:
    explicit MenuBar(QMenuBar* bar);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Adds an item at the end of parent (a submenu), or of the menu bar when parent is
    // null. Names are unique.
    MenuItem& add(MenuItem* parent, std::string name, MenuItem::Kind kind);
    // The item of that name, or null.
    MenuItem* find(std::string_view name) const;
    // The item of that name; throws std::out_of_range when there is none.
    MenuItem& item(std::string_view name) const;
    // Every item in the order added.
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    QMenuBar* bar() const { return bar_; }

  private:
    QPointer<QMenuBar> bar_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// Lets pending window events run, leaving out what the user types or clicks, so that
// a long task can show its progress without another command starting meanwhile.
void do_events();

// The hourglass while it exists.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace qz::platform

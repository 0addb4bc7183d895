// What every dialog of the program sets up the same way: its kind of window, its help buttons, F1, and
// its OK and Cancel.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz::platform {

// A dialog of a fixed size: a dialog window that the user cannot resize.
void make_fixed_dialog(QWidget& window);

// The dialog's two help buttons: help_icon gets the help picture, and a click on either runs on_help.
void connect_help_buttons(CommandButton& help, CommandButton& help_icon, std::function<void()> on_help);

// F1 anywhere in the window runs on_f1.
void on_f1_key(QWidget& window, std::function<void()> on_f1);

// Lays the dialog out around its anchor button: the anchor's right edge + 180 twips wide and its bottom
// edge + 560 high, at dialog_place (across the transaction list while list_width is above 0), moved by
// (dx, dy) beyond that.
void place_by_anchor(Form& dialog, const Control& anchor, ScreenFacts& screen, int list_width, int dx = 0,
                     int dy = 0);

// OK and Cancel: Return presses ok and Escape presses cancel while the dialog is shown modal, and a click
// runs on_ok or on_cancel.
void connect_ok_cancel(Form& dialog, CommandButton& ok, std::function<void()> on_ok, CommandButton& cancel,
                       std::function<void()> on_cancel);

}  // namespace qz::platform

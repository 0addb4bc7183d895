// The set-up that every dialog's window, help buttons, F1 key and OK and Cancel buttons share.
#include "platform/dialoogknoppen.h"

#include <QKeySequence>
#include <QShortcut>
#include <utility>

#include "platform/dialoogplaats.h"
#include "platform/pictures.h"

namespace qz::platform {

void make_fixed_dialog(QWidget& window) {
    window.setWindowFlag(Qt::Dialog, true);
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
}

void place_by_anchor(Form& dialog, const Control& anchor, ScreenFacts& screen, int list_width, int dx,
                     int dy) {
    // Size in twips from the anchor's far edges: an anchor at left 2000 and width 1000 gives a
    // width of 3180.
    const int breedte = anchor.left() + anchor.width() + 180;
    const int hoogte = anchor.top() + anchor.height() + 560;
    // Screen pixels become twips so that dialog_place works in one unit: 1920 pixels at 15 twips
    // each is 28800, which puts a 3180-wide dialog at left 12810 when list_width is 0.
    const int tpp = screen.twips_per_pixel();
    const DialogPlace plek =
        dialog_place(screen.width_pixels() * tpp, screen.height_pixels() * tpp, breedte, hoogte, list_width);
    dialog.move_to(plek.left + dx, plek.top + dy, breedte, hoogte);
}

void connect_help_buttons(CommandButton& help, CommandButton& help_icon, std::function<void()> on_help) {
    help_icon.set_icon(theme_icon("help-browser"));
    // on_help is copied here first and only then moved into help_icon, because moving it first
    // would leave help with an empty function.
    help.on_click = on_help;
    help_icon.on_click = std::move(on_help);
}

void on_f1_key(QWidget& window, std::function<void()> on_f1) {
    // The window is the shortcut's parent, so the shortcut goes when the window goes.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(f1, &QShortcut::activated, &window, std::move(on_f1));
}

void connect_ok_cancel(Form& dialog, CommandButton& ok, std::function<void()> on_ok, CommandButton& cancel,
                       std::function<void()> on_cancel) {
    dialog.set_default_button(ok);
    dialog.set_cancel_button(cancel);
    ok.on_click = std::move(on_ok);
    cancel.on_click = std::move(on_cancel);
}

}  // namespace qz::platform

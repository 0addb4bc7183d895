// The filter listing window QF_DuziRuroda_Mail: a filter of "My Filters" field by field, to copy.
#include "import/qf_duziruroda_mail.h"

#include <QPlainTextEdit>
#include <exception>

#include "app/filterbestand.h"
#include "app/vensterlayout.h"
#include "base/bestanden.h"
#include "import/filterlijst.h"
#include "language/help.h"
#include "platform/dialoogknoppen.h"

namespace qz {

QF_DuziRuroda_Mail::QF_DuziRuroda_Mail(Toepassing& app, platform::Services diensten,
                                       std::function<int()> list_width)
    : app_(app), diensten_(diensten), list_width_(std::move(list_width)) {
    // Hands the form the program's open flag for this window, stored in app_.data.
    set_open_flag(&app_.data.Vlag(Venster::QF_DuziRuroda_Mail));
    build();
}

QF_DuziRuroda_Mail::~QF_DuziRuroda_Mail() = default;

// The design of the window, in twips.
void QF_DuziRuroda_Mail::build() {
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 7260, 1140);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    lbl_info.move(180, 60, 6900, 1020);
    lbl_info.set_word_wrap(true);

    Frame_1.move(120, 1260, 6960, 780);
    lbl_1.move(120, 330, 1800, 300);
    txt_filterfile.move(1980, 300, 4260, 330);
    // Locked and kept out of the focus order, because the box only shows the name picked with
    // cmd_openen.
    txt_filterfile.set_locked(true);
    txt_filterfile.widget()->setFocusPolicy(Qt::NoFocus);
    cmd_openen.move(6300, 285, 540, 360);
    cmd_openen.set_caption("...");

    Frame_2.move(120, 2160, 6960, 3600);
    txt_filter_output.move(120, 300, 6720, 3180);
    txt_filter_output.text_edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping and with the scroll bar always shown, each line of the listing stays one
    // line; the user scrolls instead.
    txt_filter_output.text_edit()->setLineWrapMode(QPlainTextEdit::NoWrap);

    cmd_help_icon.move(120, 5880, 420, 420);
    cmd_help.move(600, 5880, 1200, 420);
    cmd_annuleer.move(5880, 5880, 1200, 420);

    // The Cancel button is both the default and the cancel button, so Enter and Escape both close
    // the window.
    set_default_button(cmd_annuleer);
    set_cancel_button(cmd_annuleer);

    cmd_openen.on_click = [this] { cmd_openen_Click(); };
    cmd_annuleer.on_click = [this] { cmd_annuleer_Click(); };
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    platform::on_f1_key(*this, [this] { cmd_help_Click(); });
}

void QF_DuziRuroda_Mail::on_load() {
    Set_layout();
    Set_taal();
}

// The window takes its size from the Cancel button and shows the help buttons by
// setting 42.
void QF_DuziRuroda_Mail::Set_layout() {
    // The list width only counts when the mutation-list window's flag is 1 and a callback was
    // given; otherwise 0 is passed to the placement.
    const int lijst = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && list_width_ ? list_width_() : 0;
    platform::place_by_anchor(*this, cmd_annuleer, diensten_.screen, lijst);
    // Help shows for any value of setting 42 other than "0".
    const bool help = app_.data.Instelling[42] != "0";
    cmd_help.set_visible(help);
    cmd_help_icon.set_visible(help);
}

void QF_DuziRuroda_Mail::Set_taal() {
    set_caption(app_.Tekst(22, 0));
    lbl_info.set_caption(app_.Tekst(22, 1));
    Frame_1.set_caption(app_.Tekst(22, 2));
    Frame_2.set_caption(app_.Tekst(22, 3));
    lbl_1.set_caption(app_.Tekst(22, 4));
    cmd_annuleer.set_caption(app_.Tekst(22, 5));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
}

void QF_DuziRuroda_Mail::cmd_openen_Click() {
    try {
        platform::FileDialogRequest r;
        r.title = app_.Tekst(4, 75);
        r.folder = app_.data.Filter_map;
        r.filter_description = app_.Tekst(4, 77);
        r.filter_pattern = "*.fil";
        r.more_filters = {{app_.Tekst(4, 76), "*.*"}};
        const std::optional<std::string> gekozen = diensten_.file_dialogs.open_file(r);
        // A cancelled dialog or an empty choice leaves the window as it was.
        if (!gekozen || gekozen->empty()) return;
        // The file is always the one of that name in "My Filters".
        const std::size_t p = gekozen->find_last_of('/');
        // Only the part after the last '/' is kept, e.g. "/home/u/Bank.fil" gives "Bank.fil",
        // which is then looked up in Filter_map.
        const std::string naam = p == std::string::npos ? *gekozen : gekozen->substr(p + 1);
        const std::string pad = app_.data.Filter_map + naam;
        // A missing file or a failed load returns quietly, and the old name and listing stay
        // shown.
        if (!Bestand_bestaat(pad)) return;
        if (!Load_filter(app_, pad)) return;
        txt_filterfile.set_text(naam);
        try {
            // Load_filter has just filled app_.data.Filter, which is listed here; a listing
            // failure is reported as #F15-1 while the new name stays shown.
            txt_filter_output.set_text(Filter_listing(app_.data.Filter));
        } catch (const std::exception& e) {
            Toon_foutmelding(app_, e, "#F15-1");
        }
    } catch (const std::exception& e) {
        // Dialog and load failures end up here under their own code.
        Toon_foutmelding(app_, e, "#F15-0");
    }
}

void QF_DuziRuroda_Mail::cmd_annuleer_Click() {
    unload();
}

void QF_DuziRuroda_Mail::cmd_help_Click() {
    Show_help(app_, diensten_.help, kHelpDuziRurodaMail);
}

}  // namespace qz

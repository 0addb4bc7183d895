// The password prompt QF_Password, shown while a protected data file is opened.
#include "app/qf_password.h"

#include <QLineEdit>
#include <exception>

#include "app/vensterlayout.h"
#include "base/cipher.h"
#include "base/tekst.h"
#include "platform/dialoogknoppen.h"
#include "platform/invoerfilter.h"

namespace qz {
// QF_FileSettings and QF_Password both call this, so any change here changes both password boxes
// at once.
void make_password_box(platform::TextBox& box) {
    box.set_password(true);
    box.set_max_length(kWachtwoordTekens);
    box.set_input_rule(platform::every_character);
}

QF_Password::QF_Password(Toepassing& app, platform::ScreenFacts& screen, std::function<int()> list_width)
    : app_(app), screen_(screen), list_width_(std::move(list_width)) {
    // The layout is fixed at construction. Placement, captions and focus wait until on_load.
    set_open_flag(&app_.data.Vlag(Venster::QF_Password));
    platform::make_fixed_dialog(*this);

    lbl_1.move(120, 120, 4800, 300);
    lbl_1.set_font("Arial", 10, true);
    lbl_2.move(120, 480, 4800, 720);
    lbl_2.set_word_wrap(true);
    lbl_3.move(120, 1320, 1200, 300);
    txt_pass.move(1440, 1290, 3480, 330);
    make_password_box(txt_pass);
    cmd_annuleer.move(2280, 1800, 1200, 375);
    cmd_ok.move(3600, 1800, 1320, 375);
    platform::connect_ok_cancel(
        *this, cmd_ok, [this] { cmd_ok_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
}

QF_Password::~QF_Password() = default;

void QF_Password::on_load() {
    // The prompt is placed by the OK button's anchor. The list width counts only while that
    // window's open flag is 1, and focus goes to the password box last.
    const int lijst = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && list_width_ ? list_width_() : 0;
    platform::place_by_anchor(*this, cmd_ok, screen_, lijst);
    Set_taal();
    txt_pass.set_focus();
}

void QF_Password::Set_taal() {
    set_caption(app_.Tekst(7, 15));
    lbl_1.set_caption(app_.Tekst(7, 16));
    lbl_2.set_caption(app_.Tekst(7, 17));
    lbl_3.set_caption(app_.Tekst(7, 18));
    cmd_annuleer.set_caption(app_.Tekst(7, 19));
    cmd_ok.set_caption(app_.Tekst(7, 20));
}

// The typed text is taken as UTF-8 and checked against Wachtwoord_te_controleren with the file's
// keys. On a mismatch, acceptance is set false, a two-line error is shown, the box is cleared and
// the dialog stays open. On a match, the pending password is cleared, acceptance is set true and
// the dialog closes.
void QF_Password::cmd_ok_Click() {
    QF_Data& d = app_.data;
    try {
        const std::string getypt = txt_pass.line_edit()->text().toUtf8().toStdString();
        if (!password_matches(d.Wachtwoord_te_controleren, getypt, d.Sleutels)) {
            d.Wachtwoord_geaccepteerd = false;
            const std::string t = Regels({app_.Tekst(7, 21), app_.Tekst(7, 22)});
            app_.berichten.show(t, "", platform::MsgIcon::Critical, platform::MsgButtons::Ok);
            txt_pass.set_text("");
            txt_pass.set_focus();
            return;
        }
        d.Wachtwoord_te_controleren.clear();
        d.Wachtwoord_geaccepteerd = true;
        unload();
    } catch (const std::exception& e) {
        // An exception shows #F18-0 and leaves the dialog open.
        Toon_foutmelding(app_, e, "#F18-0");
    }
}

void QF_Password::cmd_annuleer_Click() {
    // Cancel always leaves acceptance false before closing.
    app_.data.Wachtwoord_geaccepteerd = false;
    unload();
}

}  // namespace qz

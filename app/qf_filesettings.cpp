// The file settings window QF_FileSettings: its Settings and Summary tabs, for the open file or a new one.
#include "app/qf_filesettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabBar>
#include <exception>

#include "app/databestand.h"
#include "app/qf_password.h"
#include "app/vensterlayout.h"
#include "base/tekst.h"
#include "language/help.h"
#include "platform/dialoogknoppen.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

// The multi-line box gives its lines with LF; the file keeps CR LF.
std::string with_crlf(const std::string& text) {
    // Builds a new string in which each LF gets a CR put before it and every other character is
    // copied as it is. For example, "a\nb" (3 characters) becomes "a\r\nb" (4 characters). The
    // reserve covers only the input size, so the string can still grow once per LF.
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// The currencies offered: euro, pound and dollar.
constexpr const char* kCurrencies[] = {"\x80", "\xA3", "$"};

}  // namespace

// Points the form at this window's open flag in the data store, then builds and wires every
// control. Nothing is filled with file data until ShowFileInfo or NewFile runs.
QF_FileSettings::QF_FileSettings(Toepassing& app, platform::Services diensten, QWidget* owner,
                                 std::function<int()> list_width)
    : app_(app), diensten_(diensten), owner_(owner), list_width_(std::move(list_width)) {
    set_open_flag(&app_.data.Vlag(Venster::QF_FileSettings));
    build();
}

QF_FileSettings::~QF_FileSettings() = default;

// The design of the window, in twips.
void QF_FileSettings::build() {
    // Positions are in twips and count from the control's parent. So Frame_1 at top 60 sits near
    // the top of ChoiceFrame_0, not of the window.
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 7200, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    Pic_info.move(120, 180, 480, 480);
    Pic_info.set_back_color(0xFFFFFF);
    const QIcon info = platform::theme_icon("dialog-information");
    if (!info.isNull()) Pic_info.set_picture(info.pixmap(32, 32).toImage());
    lbl_info.move(720, 45, 6360, 810);
    lbl_info.set_word_wrap(true);

    // Both tabs start with empty captions, which Set_taal fills. The two choice frames share one
    // rectangle, and only the frame for the selected tab is meant to be visible.
    TabStrip1.move(120, 1020, 6960, 360);
    TabStrip1.add_tab("");
    TabStrip1.add_tab("");
    ChoiceFrame_0.move(120, 1380, 6960, 4200);
    ChoiceFrame_1.move(120, 1380, 6960, 4200);

    Frame_1.move(120, 60, 6720, 1980);
    // The boxes start at 4440, which is 120 twips after the 4200-twip-wide labels that begin at
    // 120 end.
    const int kLabelLinks = 120, kLabelBreedte = 4200, kVakLinks = 4440, kVakBreedte = 2100;
    int top = 330;
    // The rows are 420 twips apart, with tops at 330, 750 and 1170. The loop leaves top at 1590
    // for the currency row below it.
    for (auto [label, box] : std::initializer_list<std::pair<platform::Label*, platform::TextBox*>>{
             {&lbl_1, &txt_in_0}, {&lbl_2, &txt_in_1}, {&lbl_3, &txt_in_2}}) {
        label->move(kLabelLinks, top, kLabelBreedte, 330);
        box->move(kVakLinks, top, kVakBreedte, 330);
        box->line_edit()->setAlignment(Qt::AlignRight);
        box->set_max_length(10);
        top += 420;
    }
    lbl_4.move(kLabelLinks, top, kLabelBreedte, 330);
    combo_eenheid.move(kVakLinks, top, kVakBreedte, 330);

    // The account number comes from the bank import; the box only shows it.
    txt_in_0.set_locked(true);
    {
        // The locked box's base takes the palette's button colour, so it looks different from the
        // editable boxes beside it.
        QPalette p = txt_in_0.widget()->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        txt_in_0.widget()->setPalette(p);
    }

    Frame_2.move(120, 2100, 6720, 2000);
    lbl_10.move(120, 330, 2400, 330);
    txt_in_4.move(2640, 330, 3900, 330);
    txt_in_4.set_max_length(40);
    lbl_11.move(120, 750, 2400, 330);
    txt_pass.move(2640, 750, 2100, 330);
    // The password box gets the same setup as the password prompt's box, so a password set here
    // can be typed there.
    make_password_box(txt_pass);
    chk_encrypt.move(120, 1170, 5400, 330);
    Picture1.move(6000, 1170, 480, 480);
    const QIcon slot = platform::theme_icon("system-lock-screen");
    if (!slot.isNull()) Picture1.set_picture(slot.pixmap(32, 32).toImage());
    lbl_5.move(480, 1500, 5400, 420);
    lbl_5.set_word_wrap(true);
    lbl_5.set_fore_color(0x808080);

    Frame_4.move(120, 60, 6720, 1980);
    top = 330;
    // There are four caption/value rows, 420 twips apart. Each value shows ": -" until the summary
    // or the new-file text replaces it.
    for (auto [caption, value] : std::initializer_list<std::pair<platform::Label*, platform::Label*>>{
             {&lbl_6, &lbl_info_1}, {&lbl_7, &lbl_info_2}, {&lbl_8, &lbl_info_3}, {&lbl_9, &lbl_info_4}}) {
        caption->move(120, top, 2000, 330);
        value->move(2160, top, 4440, 330);
        value->set_caption(": -");
        top += 420;
    }

    Frame_3.move(120, 2100, 6720, 2000);
    txt_in_3.move(120, 330, 6480, 1560);
    txt_in_3.set_max_length(500);
    txt_in_3.text_edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    cmd_help_icon.move(120, 5700, 420, 420);
    cmd_help.move(600, 5700, 1200, 420);
    cmd_annuleer.move(4440, 5700, 1200, 420);
    cmd_opslaan.move(5760, 5700, 1260, 420);

    platform::connect_ok_cancel(
        *this, cmd_opslaan, [this] { cmd_opslaan_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    // Each input rule passes the key to its filter. A false result refuses the character.
    txt_in_0.set_input_rule([this](unsigned char key, std::string_view) { return txt_in_0_KeyPress(key); });
    txt_in_1.set_input_rule(
        [this](unsigned char key, std::string_view before) { return txt_in_1_KeyPress(key, before); });
    txt_in_2.set_input_rule(
        [this](unsigned char key, std::string_view before) { return txt_in_2_KeyPress(key, before); });
    // A tab is chosen by click or by keyboard; the strip reports the choice made.
    QObject::connect(TabStrip1.tab_bar(), &QTabBar::currentChanged, this, [this](int) { TabStrip1_Click(); });

    platform::on_f1_key(
        *this, [this] { Show_help(app_, diensten_.help, f1_help_context(Venster::QF_FileSettings)); });
}

// Clears both balance warnings, so a new showing starts unwarned. It lays ChoiceFrame_1 exactly
// over ChoiceFrame_0, selects tab 1 with the settings frame shown, and sets the captions last.
void QF_FileSettings::on_load() {
    interface_draw();
    Saldo_gewaarschuwd = 0;
    IJzeren_saldo_gewaarschuwd = 0;
    ChoiceFrame_1.move(ChoiceFrame_0.left(), ChoiceFrame_0.top(), ChoiceFrame_0.width(),
                       ChoiceFrame_0.height());
    ChoiceFrame_1.set_visible(false);
    // Huidige_tab counts from 1, like TabStrip1's selected(). TabStrip1_Click subtracts one from
    // it to pick the frame.
    Huidige_tab = 1;
    TabStrip1.set_selected(1);
    ChoiceFrame_0.set_visible(true);
    Set_taal();
}

void QF_FileSettings::interface_draw() {
    // The transaction list's width counts only while its open flag is 1 and a width callback was
    // given. Otherwise place_by_anchor gets 0.
    const int lijst = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && list_width_ ? list_width_() : 0;
    platform::place_by_anchor(*this, cmd_opslaan, diensten_.screen, lijst);

    double help = 0;
    // The help buttons change only when the setting reads as exactly 0 or 1. For example, "1"
    // shows both, "0" hides both, and "2" or unreadable text leaves them as they are.
    if (Lees_als_getal(app_.data.Instelling[42], help) && (help == 0 || help == 1)) {
        cmd_help.set_visible(help == 1);
        cmd_help_icon.set_visible(help == 1);
    }
}

// Adds the currencies in table order, so list(0) is the first of them. That first entry is the
// fallback when no currency is set.
void QF_FileSettings::fill_currencies() {
    for (const char* m : kCurrencies) combo_eenheid.add_item(m);
}

// Fills every settings box and the summary from the data store, then shows the window modally. If
// anything throws on the way, error #F3-0 is shown and the window is unloaded instead of shown.
void QF_FileSettings::ShowFileInfo() {
    load();
    try {
        Nieuw_bestand_modus = 0;
        fill_currencies();
        const FileSettingsFields v = read_file_settings(app_.data, diensten_.locale.decimal_separator());
        txt_in_0.set_text(v.account);
        txt_in_1.set_text(v.balance);
        txt_in_2.set_text(v.iron_balance);
        txt_in_3.set_text(v.notes);
        combo_eenheid.set_text(v.currency);
        txt_in_4.set_text(v.owner);
        chk_encrypt.set_value(v.encrypted ? 1 : 0);
        txt_pass.set_text(v.password);
        Toon_bestandsoverzicht();
        // This flag is set only after the summary has been shown. From then on, Set_taal rebuilds
        // the summary in the new language.
        overzicht_getoond_ = true;
        // An empty currency from the file falls back to the first one listed.
        if (combo_eenheid.text().empty()) combo_eenheid.set_text(combo_eenheid.list(0));
    } catch (const std::exception& e) {
        // A window that cannot show the file's settings is not left loaded unseen.
        Toon_foutmelding(app_, e, "#F3-0");
        unload();
        return;
    }
    show_modal(owner_);
}

// Mode 1 changes what Save passes on, what Cancel reports and which help topic opens. Only the
// first three summary values get the not-available text; lbl_info_4 keeps the ": -" from build.
void QF_FileSettings::NewFile() {
    load();
    try {
        Nieuw_bestand_modus = 1;
        fill_currencies();
        combo_eenheid.set_text(combo_eenheid.list(0));
        const std::string niet_beschikbaar = ": " + app_.Tekst(3, 26);
        lbl_info_1.set_caption(niet_beschikbaar);
        lbl_info_2.set_caption(niet_beschikbaar);
        lbl_info_3.set_caption(niet_beschikbaar);
        overzicht_getoond_ = true;
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F3-1");
        unload();
        return;
    }
    show_modal(owner_);
}

// Captions come from text group 3, and the help button texts from group 20. Tab captions are set
// at 1 and 2 through TabStrip1, but tooltips at 0 and 1 through the Qt tab bar, which counts from
// zero.
void QF_FileSettings::Set_taal() {
    auto t = [this](int item) -> const std::string& { return app_.Tekst(3, item); };
    set_caption(t(0));
    lbl_info.set_caption(t(1));
    lbl_1.set_caption(t(2));
    lbl_2.set_caption(t(3));
    lbl_3.set_caption(t(4));
    lbl_4.set_caption(t(5));
    lbl_5.set_caption(t(13));
    lbl_6.set_caption(t(14));
    lbl_7.set_caption(t(15));
    lbl_8.set_caption(t(16));
    lbl_9.set_caption(t(17));
    lbl_10.set_caption(t(24));
    lbl_11.set_caption(t(25));
    TabStrip1.set_caption(1, t(18));
    TabStrip1.tab_bar()->setTabToolTip(0, platform::to_qt(t(20)));
    TabStrip1.set_caption(2, t(19));
    TabStrip1.tab_bar()->setTabToolTip(1, platform::to_qt(t(21)));
    Frame_1.set_caption(t(6));
    Frame_2.set_caption(t(7));
    Frame_3.set_caption(t(8));
    Frame_4.set_caption(t(22));
    chk_encrypt.set_caption(t(23));
    cmd_opslaan.set_caption(t(9));
    cmd_annuleer.set_caption(t(10));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
    // The file's summary, once shown, speaks the language too.
    if (!overzicht_getoond_) return;
    if (Nieuw_bestand_modus == 1) {
        for (platform::Label* l : {&lbl_info_1, &lbl_info_2, &lbl_info_3}) l->set_caption(": " + t(26));
    } else {
        Toon_bestandsoverzicht();
    }
}

// Up to four values go to the four labels in order. Missing values leave the later labels
// unchanged, and extra ones are ignored. When over_maximum is set, the fourth row and its caption
// turn dark red, and nothing here sets them back.
void QF_FileSettings::Toon_bestandsoverzicht() {
    const FileSummary o = file_summary(app_, diensten_.locale);
    platform::Label* waarden[] = {&lbl_info_1, &lbl_info_2, &lbl_info_3, &lbl_info_4};
    for (std::size_t i = 0; i < o.values.size() && i < 4; ++i) waarden[i]->set_caption(o.values[i]);
    if (o.over_maximum) {
        lbl_info_4.set_fore_color(kDarkRed);
        lbl_9.set_fore_color(kDarkRed);
    }
}

// Hides the frame of the tab that was selected and shows the one for the new tab. For example,
// going from tab 1 to tab 2 hides ChoiceFrame(0) and shows ChoiceFrame(1).
void QF_FileSettings::TabStrip1_Click() {
    ChoiceFrame(Huidige_tab - 1).set_visible(false);
    Huidige_tab = TabStrip1.selected();
    ChoiceFrame(Huidige_tab - 1).set_visible(true);
}

// Gathers every box into FileSettingsFields and passes them to save_file_settings together with
// the new-file flag and both warned flags. The flags come back updated and are kept for the next
// click in this showing.
void QF_FileSettings::cmd_opslaan_Click() {
    try {
        FileSettingsFields v;
        v.account = txt_in_0.text();
        v.balance = txt_in_1.text();
        v.iron_balance = txt_in_2.text();
        v.notes = with_crlf(txt_in_3.text());
        v.owner = txt_in_4.text();
        v.currency = combo_eenheid.text();
        v.password = txt_pass.text();
        // The fit check runs on the line edit's own Qt text, converted with toStdString, while
        // password holds the box's text(). What a false result does is up to save_file_settings.
        v.password_fits = fits_cp1252(txt_pass.line_edit()->text().toStdString());
        v.encrypted = chk_encrypt.value() == 1;

        SaveState state{Nieuw_bestand_modus == 1, Saldo_gewaarschuwd == 1, IJzeren_saldo_gewaarschuwd == 1};
        const SaveOutcome uitkomst = save_file_settings(app_, v, state);
        Saldo_gewaarschuwd = state.balance_warned ? 1 : 0;
        IJzeren_saldo_gewaarschuwd = state.iron_balance_warned ? 1 : 0;
        // On Warned the window stays open, and both balance boxes are rewritten with balance_fixed
        // using the locale's decimal separator. Saved closes the window. Any other outcome leaves
        // it open as it is.
        if (uitkomst == SaveOutcome::Warned) {
            const char sep = diensten_.locale.decimal_separator();
            txt_in_1.set_text(balance_fixed(v.balance, sep));
            txt_in_2.set_text(balance_fixed(v.iron_balance, sep));
        } else if (uitkomst == SaveOutcome::Saved) {
            unload();
        }
    } catch (const std::exception& e) {
        // A failed save shows #F3-3 and keeps the window open with the typed values.
        Toon_foutmelding(app_, e, "#F3-3");
    }
}

void QF_FileSettings::cmd_annuleer_Click() {
    // Only a new-file window reports cancelling. For an open file, Cancel just closes without
    // calling save_file_settings.
    if (Nieuw_bestand_modus == 1) app_.data.Nieuw_geannuleerd = 1;
    unload();
}

void QF_FileSettings::cmd_help_Click() {
    Show_help(app_, diensten_.help,
              Nieuw_bestand_modus == 0 ? kHelpFileSettingsOpen : kHelpFileSettingsNieuw);
}

bool QF_FileSettings::txt_in_0_KeyPress(unsigned char key) {
    // The key is taken only when account_key gives Pass. Any other outcome refuses it without a
    // message.
    return account_key(key) == KeyOutcome::Pass;
}

bool QF_FileSettings::txt_in_1_KeyPress(unsigned char key, std::string_view before) {
    // Both balance boxes share one filter; only the error code shown on an exception differs.
    return balance_key_press(key, before, "#F3-4");
}
bool QF_FileSettings::txt_in_2_KeyPress(unsigned char key, std::string_view before) {
    return balance_key_press(key, before, "#F3-5");
}

// balance_key judges the key against the text before it. Pass takes the key, Drop refuses it
// quietly, and Message refuses it and shows text (3, 12) in an information box. An exception shows
// the given code, and any path that falls through refuses the key.
bool QF_FileSettings::balance_key_press(unsigned char key, std::string_view before, const char* code) {
    try {
        switch (balance_key(before, key)) {
            case KeyOutcome::Pass:
                return true;
            case KeyOutcome::Drop:
                return false;
            case KeyOutcome::Message:
                app_.berichten.show(app_.Tekst(3, 12), "", platform::MsgIcon::Information,
                                    platform::MsgButtons::Ok);
                return false;
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
    return false;
}

}  // namespace qz

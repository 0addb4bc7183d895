// The filter wizard QF_DuziRuroda: builds a bank filter from a sample file in five steps, with a test run.
#include "import/qf_duziruroda.h"

#include <QLineEdit>
#include <QPalette>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/vensterlayout.h"
#include "base/bestanden.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "import/bankregel.h"
#include "import/importeren.h"
#include "language/help.h"
#include "platform/dialoogknoppen.h"
#include "platform/pictures.h"

namespace qz {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Text colour of labels 12 and 13 while the first debit/credit option is chosen and the MUTB/MUTA
// boxes are hidden.
constexpr std::uint32_t kGrijs = 0x808080;

// The four field separators, in the order of the options.
const char* const kVeldScheiding[] = {"\t", ",", ";", "\",\""};

// Returns the text after the last '/', or the whole string when there is none:
// "/data/filters/bank.fil" gives "bank.fil".
std::string name_part(const std::string& pad) {
    const std::size_t p = pad.find_last_of('/');
    return p == std::string::npos ? pad : pad.substr(p + 1);
}

// Compares the end of s with suffix, lowering only the characters of s, so suffix must be given in
// lower case: "ING.FIL" matches ".fil", but ".FIL" as suffix would never match.
bool ends_with_nocase(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char a = s[s.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(a)) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

// The arrays hold the step pages, the ten field-number boxes and the option groups in index order,
// so the numbered loops in build and the form/filter copies can reach controls by number; the
// window's open flag is the one kept in app data for this window.
QF_DuziRuroda::QF_DuziRuroda(Toepassing& app, platform::Services diensten, std::function<int()> list_width)
    : app_(app), diensten_(diensten), list_width_(std::move(list_width)) {
    set_open_flag(&app_.data.Vlag(Venster::QF_DuziRuroda));
    pages_ = {&ChoiceFrame_0, &ChoiceFrame_1, &ChoiceFrame_2, &ChoiceFrame_3, &ChoiceFrame_4};
    vld_ = {&txt_vld_0, &txt_vld_1, &txt_vld_2, &txt_vld_3, &txt_vld_4,
            &txt_vld_5, &txt_vld_6, &txt_vld_7, &txt_vld_8, &txt_vld_9};
    veld_ = {&Opt_veld_0, &Opt_veld_1, &Opt_veld_2, &Opt_veld_3};
    date_ = {&Opt_date_0, &Opt_date_1, &Opt_date_2, &Opt_date_3, &Opt_date_4, &Opt_date_5};
    details_ = {&opt_details_0, &opt_details_1, &opt_details_2};
    build();
}

QF_DuziRuroda::~QF_DuziRuroda() = default;

// The design of the window, in twips.
void QF_DuziRuroda::build() {
    // Every position and size below is in twips; the step pages all share one rectangle and are
    // laid over each other in on_load.
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 8640, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    pic_mannetje.move(120, 180, 480, 480);
    pic_mannetje.set_back_color(0xFFFFFF);
    const QIcon wizard = platform::theme_icon("document-properties");
    if (!wizard.isNull()) pic_mannetje.set_picture(wizard.pixmap(32, 32).toImage());
    lbl_info.move(720, 45, 7800, 810);
    lbl_info.set_word_wrap(true);

    // The sample panel.
    Frame_0.move(120, 1020, 3000, 4800);
    lbl_5.move(120, 300, 900, 300);
    lbl_nr.move(1080, 300, 1800, 300);
    lbl_nr.set_font("", 8, true);
    lst_SampleData.move(120, 660, 2760, 3480);
    cmd_prevrow.move(120, 4260, 1320, 390);
    cmd_nextrow.move(1560, 4260, 1320, 390);

    // All five step pages take the same place right of the sample panel; only one is visible at a
    // time.
    for (platform::Frame* page : pages_) page->move(3240, 1020, 5280, 4800);

    // Step 1.
    Frame_1.move(120, 120, 5040, 1020);
    Opt_new_0.move(240, 300, 4680, 300);
    Opt_new_1.move(240, 630, 4680, 300);
    Frame_2.move(120, 1260, 5040, 1860);
    lbl_1.move(240, 300, 4680, 270);
    txt_file.move(240, 600, 4080, 330);
    cmd_browse.move(4380, 585, 540, 360);
    lbl_2.move(240, 1080, 2520, 300);
    lbl_3.move(2760, 1080, 480, 300);
    txt_ext.move(3240, 1050, 900, 330);
    Frame_3.move(120, 3240, 5040, 1260);
    lbl_4.move(240, 300, 4680, 270);
    txt_filterfile.move(240, 600, 4080, 330);
    cmd_openen.move(4380, 585, 540, 360);
    // The three path and extension boxes are locked and get the button colour as background, so
    // they read as display fields that only the file dialogs fill.
    for (platform::TextBox* box : {&txt_file, &txt_ext, &txt_filterfile}) {
        box->set_locked(true);
        QPalette p = box->widget()->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        box->widget()->setPalette(p);
    }
    txt_ext.set_max_length(3);

    // Step 2.
    Frame_4.move(120, 120, 5040, 720);
    Opt_regel.move(240, 300, 4680, 300);
    Frame_5.move(120, 960, 5040, 1560);
    // Field-separator options stand 300 twips apart, one per entry of kVeldScheiding.
    for (int k = 0; k < 4; ++k) Opt_veld(k).move(240, 300 + 300 * k, 4680, 300);
    Frame_6.move(120, 2640, 5040, 1140);
    chk_bank.move(240, 300, 4680, 300);
    chk_tremaclear.move(240, 660, 4680, 300);

    // Step 3.
    Frame_7.move(120, 120, 5040, 1560);
    int top = 330;
    // Step 3 pairs labels 6, 7 and 8 with boxes 0, 1 and 3; box 2 sits in the date frame below
    // with its own label.
    for (auto [label, box] : std::initializer_list<std::pair<platform::Label*, platform::TextBox*>>{
             {&lbl_6, &txt_vld_0}, {&lbl_7, &txt_vld_1}, {&lbl_8, &txt_vld_3}}) {
        label->move(240, top, 4020, 300);
        box->move(4320, top - 30, 540, 330);
        top += 390;
    }
    Frame_8.move(120, 1800, 5040, 2880);
    lbl_9.move(240, 330, 4020, 300);
    txt_vld_2.move(4320, 300, 540, 330);
    for (int k = 0; k < 6; ++k) Opt_date(k).move(240, 720 + 330 * k, 4680, 300);

    // Step 4.
    Frame_9.move(120, 120, 5040, 780);
    lbl_10.move(240, 330, 4020, 300);
    txt_vld_5.move(4320, 300, 540, 330);
    Frame_10.move(120, 1020, 5040, 3660);
    lbl_11.move(240, 330, 4020, 300);
    txt_vld_6.move(4320, 300, 540, 330);
    chk_OMlowercase.move(240, 720, 4680, 300);
    for (int k = 0; k < 3; ++k) opt_details(k).move(240, 1110 + 330 * k, 2700, 300);
    // Boxes 7 to 9 stand side by side, 600 twips apart; opt_details_Click later moves them to the
    // row of the chosen details option.
    for (int k = 7; k <= 9; ++k) txt_vld(k).move(3000 + 600 * (k - 7), 1080, 540, 330);
    chk_DTlowercase.move(240, 2250, 4680, 300);
    chk_smart.move(240, 2610, 4680, 300);

    // Step 5.
    Frame_11.move(120, 120, 5040, 2280);
    Opt_debnot_0.move(240, 300, 4680, 300);
    Opt_debnot_1.move(240, 660, 3960, 300);
    txt_vld_4.move(4320, 630, 540, 330);
    lbl_12.move(480, 1080, 2400, 300);
    txt_MUTB.move(2940, 1050, 1200, 330);
    lbl_13.move(480, 1500, 2400, 300);
    txt_MUTA.move(2940, 1470, 1200, 330);
    Frame_12.move(120, 2520, 5040, 1320);
    lbl_14.move(240, 330, 1800, 300);
    txt_filternaam.move(2100, 300, 2760, 330);
    txt_filternaam.set_max_length(20);
    lbl_15.move(240, 780, 1800, 300);
    txt_bankurl.move(2100, 750, 2760, 330);
    txt_bankurl.set_max_length(50);

    // Each field-number box takes at most two characters and only digits (txt_vld_KeyPress), so a
    // field number runs from 0 to 99 and starts at "0", which step checks treat as not set.
    for (int k = 0; k < 10; ++k) {
        txt_vld(k).set_max_length(2);
        txt_vld(k).line_edit()->setAlignment(Qt::AlignCenter);
        txt_vld(k).set_text("0");
        txt_vld(k).set_input_rule(
            [this, k](unsigned char key, std::string_view) { return txt_vld_KeyPress(k, key); });
    }

    // The buttons.
    cmd_help_icon.move(120, 5940, 420, 420);
    cmd_help.move(600, 5940, 1200, 420);
    cmd_test.move(4200, 5940, 1440, 420);
    cmd_back.move(5760, 5940, 1260, 420);
    cmd_next.move(7140, 5940, 1260, 420);
    // Hidden holder of the sample row now shown (1-based); the row buttons read it back as a
    // number.
    txt_regel.move(120, 7200, 600, 330);
    txt_regel.set_visible(false);

    // The opening state of the controls.
    Opt_new_0.set_value(true);
    cmd_openen.set_enabled(false);
    txt_file.set_enabled(false);
    txt_filterfile.set_enabled(false);
    Opt_regel.set_value(true);
    Opt_veld_0.set_value(true);
    chk_bank.set_value(1);
    Opt_date_0.set_value(true);
    opt_details_0.set_value(true);
    // Boxes 8 and 9 start hidden to match the first details option, which shows box 7 alone.
    txt_vld_8.set_visible(false);
    txt_vld_9.set_visible(false);
    Opt_debnot_0.set_value(true);

    set_default_button(cmd_next);

    // Option groups pass their index to a shared handler, so handlers know which option of the
    // group was clicked.
    Opt_new_0.on_click = [this] { Opt_new_Click(0); };
    Opt_new_1.on_click = [this] { Opt_new_Click(1); };
    Opt_debnot_0.on_click = [this] { Opt_debnot_Click(0); };
    Opt_debnot_1.on_click = [this] { Opt_debnot_Click(1); };
    for (int k = 0; k < 3; ++k) opt_details(k).on_click = [this, k] { opt_details_Click(k); };
    for (int k = 0; k < 4; ++k) Opt_veld(k).on_click = [this, k] { Opt_veld_Click(k); };
    chk_tremaclear.on_click = [this] { chk_tremaclear_Click(); };
    cmd_next.on_click = [this] { cmd_next_Click(); };
    cmd_back.on_click = [this] { cmd_back_Click(); };
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    cmd_browse.on_click = [this] { cmd_browse_Click(); };
    cmd_openen.on_click = [this] { cmd_openen_Click(); };
    cmd_nextrow.on_click = [this] { cmd_nextrow_Click(); };
    cmd_prevrow.on_click = [this] { cmd_prevrow_Click(); };
    lst_SampleData.on_click = [this] { lst_SampleData_Click(); };
    cmd_test.on_click = [this] { cmd_test_Click(); };
    cmd_savefilter.on_click = [this] { cmd_savefilter_Click(); };

    // F1 opens the same help as the help buttons, for the current step.
    platform::on_f1_key(*this, [this] { cmd_help_Click(); });
}

// Runs f and reports any std::exception with the given code; returns false when f threw, true
// otherwise, so callers can tell a completed action from one that failed midway.
bool QF_DuziRuroda::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
        return false;
    }
}

void QF_DuziRuroda::warn(const std::string& text) {
    app_.berichten.show(text, "", MsgIcon::Exclamation, MsgButtons::Ok);
}

// The order matters: the window is placed and its texts set before the pages are stacked, and the
// step title needs Huidige_stap, which is set just before it.
void QF_DuziRuroda::on_load() {
    interface_draw();
    Set_taal();
    // Pages 2 to 5 are laid exactly over page 1 and hidden, so show_step only toggles visibility.
    for (int k = 1; k < 5; ++k) {
        ChoiceFrame(k).move(ChoiceFrame_0.left(), ChoiceFrame_0.top(), ChoiceFrame_0.width(),
                            ChoiceFrame_0.height());
        ChoiceFrame(k).set_visible(false);
    }
    Aantal_stappen = 5;
    Huidige_stap = 1;
    ChoiceFrame_0.set_visible(true);
    cmd_savefilter.set_visible(false);
    cmd_back.set_enabled(false);
    cmd_test.set_visible(false);
    Toon_stap_titel();
}

void QF_DuziRuroda::on_unload() {
    // Drops the sample lines loaded for this wizard when the window closes.
    app_.data.temp_importfilter.clear();
}

void QF_DuziRuroda::interface_draw() {
    cmd_savefilter.move(cmd_next.left(), cmd_next.top(), cmd_next.width(), cmd_next.height());
    // The window is placed beside the transaction list only when that list window is open and a
    // width function was given; otherwise the extra width is 0.
    const int lijst = app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && list_width_ ? list_width_() : 0;
    platform::place_by_anchor(*this, cmd_next, diensten_.screen, lijst);
    double help = 1;
    // Setting 42 controls the help buttons only when it reads as exactly 0 or 1; any other value
    // leaves them as they are.
    if (Lees_als_getal(app_.data.Instelling[42], help) && (help == 0 || help == 1)) {
        cmd_help.set_visible(help == 1);
        cmd_help_icon.set_visible(help == 1);
    }
}

void QF_DuziRuroda::Set_taal() {
    const auto t = [&](int item) -> const std::string& { return app_.Tekst(4, item); };
    set_caption(t(0));
    lbl_info.set_caption(t(1));
    platform::Label* labels[] = {&lbl_1, &lbl_2,  &lbl_3,  &lbl_4,  &lbl_5,  &lbl_6,  &lbl_7, &lbl_8,
                                 &lbl_9, &lbl_10, &lbl_11, &lbl_12, &lbl_13, &lbl_14, &lbl_15};
    // Labels 1 to 15 take texts 2 to 16 of group 4, and frames 0 to 12 below take texts 17 to 29.
    for (int k = 1; k <= 15; ++k) labels[k - 1]->set_caption(t(k + 1));
    platform::Frame* frames[] = {&Frame_0, &Frame_1, &Frame_2, &Frame_3,  &Frame_4,  &Frame_5, &Frame_6,
                                 &Frame_7, &Frame_8, &Frame_9, &Frame_10, &Frame_11, &Frame_12};
    for (int k = 0; k <= 12; ++k) frames[k]->set_caption(t(17 + k));
    Opt_new_0.set_caption(t(30));
    Opt_new_1.set_caption(t(31));
    Opt_regel.set_caption(t(32));
    Opt_veld_0.set_caption(t(33));
    Opt_veld_1.set_caption(t(34));
    Opt_veld_2.set_caption(t(35));
    Opt_veld_3.set_caption(t(82));
    Opt_debnot_0.set_caption(t(36));
    Opt_debnot_1.set_caption(t(37));
    for (int k = 0; k < 3; ++k) opt_details(k).set_caption(t(38 + k));
    chk_smart.set_caption(t(44));
    chk_OMlowercase.set_caption(t(45));
    chk_DTlowercase.set_caption(t(46));
    chk_tremaclear.set_caption(t(47));
    chk_bank.set_caption(t(48));
    cmd_next.set_caption(t(49));
    cmd_back.set_caption(t(50));
    cmd_test.set_caption(t(51));
    cmd_savefilter.set_caption(t(52));
    cmd_nextrow.set_caption(t(53));
    cmd_prevrow.set_caption(t(54));
    cmd_browse.set_caption(t(55));
    cmd_openen.set_caption(t(56));
    for (int k = 0; k < 6; ++k) Opt_date(k).set_caption(t(84 + k));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
}

void QF_DuziRuroda::Toon_stap_titel() {
    // Caption is text 0, then text 74 with step and count in brackets, for example "(…2/5)" on the
    // second step.
    set_caption(app_.Tekst(4, 0) + " (" + app_.Tekst(4, 74) + std::to_string(Huidige_stap) + "/" +
                std::to_string(Aantal_stappen) + ")");
}

void QF_DuziRuroda::show_step(int step) {
    // The old page is hidden before Huidige_stap changes; hiding after would hide the new page and
    // leave the old one showing.
    ChoiceFrame(Huidige_stap - 1).set_visible(false);
    Huidige_stap = step;
    ChoiceFrame(Huidige_stap - 1).set_visible(true);
    Toon_stap_titel();
    cmd_back.set_enabled(Huidige_stap > 1);
    // On the last step Next gives way to Save and Test, which sits in Next's place
    // (interface_draw), and Save becomes the default button.
    const bool laatste = Huidige_stap == Aantal_stappen;
    cmd_next.set_visible(!laatste);
    cmd_savefilter.set_visible(laatste);
    cmd_test.set_visible(laatste);
    set_default_button(laatste ? cmd_savefilter : cmd_next);
}

void QF_DuziRuroda::cmd_next_Click() {
    trap("#F4-2", [&] {
        // Valideer_stap warns and returns false on a failed check, so the step only advances once
        // its fields pass.
        if (!Valideer_stap()) return;
        if (Huidige_stap < Aantal_stappen) show_step(Huidige_stap + 1);
    });
}

void QF_DuziRuroda::cmd_back_Click() {
    trap("#F4-3", [&] {
        if (Huidige_stap > 1) show_step(Huidige_stap - 1);
    });
}

bool QF_DuziRuroda::Valideer_stap() {
    // goed is set only at the end of the lambda, so an early return through warn or an exception
    // leaves it false.
    bool goed = false;
    const bool gelukt = trap("#F4-4", [&] {
        const auto t = [&](int item) -> const std::string& { return app_.Tekst(4, item); };
        switch (Huidige_stap) {
            case 1:
                if (Opt_new_1.value() && txt_filterfile.text().empty()) return warn(t(59));
                if (txt_file.text().empty()) return warn(t(60));
                break;
            case 2:
                // The sample list holds the fields of the shown row; fewer than three fields means
                // the chosen separators did not split the line usefully.
                if (lst_SampleData.list_count() < 3) return warn(Regels({t(61), t(62)}));
                break;
            case 3:
                // Field "0" means not set: with the bank-account option on, the account field must
                // be set, and field 3 is required in any case.
                if (chk_bank.value() == 1 && txt_vld_0.text() == "0") return warn(Regels({t(63), t(64)}));
                if (txt_vld_3.text() == "0") return warn(t(65));
                break;
            case 5: {
                if (Opt_debnot_1.value() && (txt_MUTB.text().empty() || txt_MUTA.text().empty()))
                    return warn(t(66));
                // Every filter needs a name: the import window lists it by that name.
                if (txt_filternaam.text().empty()) return warn(Regels({t(67), t(68)}));
                if (chk_bank.value() == 1) {
                    const std::string url = txt_bankurl.text();
                    if (url.size() < 7) return warn(Regels({t(71), t(72)}));
                    const std::string begin = lower_cp1252(url.substr(0, 8));
                    if (!begin.starts_with("http://") && !begin.starts_with("https://")) return warn(t(73));
                }
                break;
            }
            default:
                break;
        }
        goed = true;
    });
    return gelukt && goed;
}

void QF_DuziRuroda::Opt_new_Click(int index) {
    trap("#F4-7", [&] {
        // Choosing an existing filter only enables the open button; choosing a new filter resets
        // the sample, the paths, the debit/credit texts and all ten field numbers to "0".
        if (index == 1) {
            cmd_openen.set_enabled(true);
            return;
        }
        cmd_openen.set_enabled(false);
        app_.data.temp_importfilter.clear();
        lst_SampleData.clear();
        for (platform::TextBox* box : {&txt_filterfile, &txt_file, &txt_ext, &txt_MUTB, &txt_MUTA})
            box->set_text("");
        for (int k = 0; k < 10; ++k) txt_vld(k).set_text("0");
    });
}

void QF_DuziRuroda::Opt_debnot_Click(int index) {
    trap("#F4-5", [&] {
        const bool apart = index == 1;
        txt_vld_4.set_visible(apart);
        txt_MUTB.set_visible(apart);
        txt_MUTA.set_visible(apart);
        // The ButtonText colour is masked to 24 bits to drop its alpha; labels 12 and 13 go grey
        // when their boxes are hidden.
        const std::uint32_t kleur = apart ? palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF : kGrijs;
        lbl_12.set_fore_color(kleur);
        lbl_13.set_fore_color(kleur);
    });
}

void QF_DuziRuroda::opt_details_Click(int index) {
    trap("#F4-6", [&] {
        for (int k = 7; k <= 9; ++k) {
            platform::TextBox& box = txt_vld(k);
            // Boxes 7 to 9 move to the row of the chosen option, 30 twips higher to line up as
            // elsewhere; option 0 shows box 7, option 1 boxes 7 and 8, option 2 all three.
            box.move(box.left(), opt_details(index).top() - 30, box.width(), box.height());
            box.set_visible(k <= 7 + index);
        }
    });
}

// Accepts only the digits '0' to '9'; the index is unused because all ten boxes share one rule.
bool QF_DuziRuroda::txt_vld_KeyPress(int /*index*/, unsigned char key) {
    return key >= '0' && key <= '9';
}

void QF_DuziRuroda::cmd_help_Click() {
    Show_help(app_, diensten_.help, help_context_filter_wizard(Huidige_stap));
}

// ---------------------------------------------------------------- the sample

void QF_DuziRuroda::cmd_browse_Click() {
    try {
        // With the existing-filter option chosen, a filter must be opened first, because its
        // settings decide how the sample is cut.
        if (Opt_new_1.value() && txt_filterfile.text().empty()) {
            warn(app_.Tekst(4, 78));
            return;
        }
        // The form is copied into the filter first, so the sample is cut at the line separator now
        // chosen (FF[0]).
        Filter_uit_formulier();
        platform::FileDialogRequest r;
        r.title = app_.Tekst(4, 79);
        r.folder = app_.data.Data_map;
        r.filter_description = "*.*";
        r.filter_pattern = "";
        const std::optional<std::string> pad = diensten_.file_dialogs.open_file(r);
        if (!pad || pad->empty()) return;
        txt_file.set_text(*pad);
        // The extension box takes the last three characters of the path: "/exports/bank.csv" gives
        // "csv"; a path of fewer characters is taken whole.
        txt_ext.set_text(pad->substr(pad->size() - std::min<std::size_t>(3, pad->size())));
        Laad_voorbeeldbestand(*pad);
    } catch (const std::exception&) {
    }
}

void QF_DuziRuroda::Laad_voorbeeldbestand(const std::string& path) {
    trap("#F4-12", [&] {
        // Paths of fewer than four characters are refused with message 81 before any read.
        if (path.size() < 4) {
            app_.berichten.show(app_.Tekst(4, 81), "", MsgIcon::Critical, MsgButtons::Ok);
            return;
        }
        Reden fout;
        std::optional<File_buffer> tekst = read_file_buffer(path, &fout);
        // A read failure is thrown with its reason and reported by trap under "#F4-12".
        if (!tekst) throw Fout(fout);
        // The sample shows the lines as the import reads them: without a byte-order mark.
        const std::size_t begin = bank_text_start(tekst->view());
        app_.data.temp_importfilter.assign(std::move(*tekst), begin, app_.data.Filter.FF[0]);
        Toon_voorbeeldregel(1);
    });
}

void QF_DuziRuroda::Toon_voorbeeldregel(int row) {
    trap("#F4-13", [&] {
        txt_regel.set_text(std::to_string(row));
        lst_SampleData.clear();
        const Regellijst& rijen = app_.data.temp_importfilter;
        // A row that the sample does not have shows no fields.
        if (row < 1 || static_cast<std::size_t>(row) > rijen.size()) return;
        const std::string_view rij = rijen[static_cast<std::size_t>(row - 1)];
        const std::vector<std::string> velden = split_bank_line(rij, app_.data.Filter, false);
        // Fields are listed from index 1, so list entry i stands for field i + 1, which
        // lst_SampleData_Click shows as the field number to enter.
        for (std::size_t k = 1; k < velden.size(); ++k) lst_SampleData.add_item(velden[k]);
    });
}

void QF_DuziRuroda::cmd_nextrow_Click() {
    trap("#F4-0", [&] {
        double r = 0;
        // A row holder that does not read as a number counts as row 0, so Next then shows row 1.
        if (!Lees_als_getal(txt_regel.text(), r)) r = 0;
        // When the shown row is the last line of the sample, message 57 appears instead; with 12
        // lines and row 12 shown, nothing changes.
        if (static_cast<std::size_t>(r) == app_.data.temp_importfilter.size()) {
            app_.berichten.show(app_.Tekst(4, 57), "", MsgIcon::Critical, MsgButtons::Ok);
            return;
        }
        Toon_voorbeeldregel(static_cast<int>(r) + 1);
    });
}

void QF_DuziRuroda::cmd_prevrow_Click() {
    trap("#F4-1", [&] {
        double r = 0;
        if (!Lees_als_getal(txt_regel.text(), r)) r = 0;
        // Only rows 2 and up have a row before them; on row 1 message 58 appears.
        if (r >= 2) {
            Toon_voorbeeldregel(static_cast<int>(r) - 1);
            return;
        }
        app_.berichten.show(app_.Tekst(4, 58), "", MsgIcon::Critical, MsgButtons::Ok);
    });
}

void QF_DuziRuroda::lst_SampleData_Click() {
    const int i = lst_SampleData.list_index();
    if (i >= 0) lbl_nr.set_caption(std::to_string(i + 1));
}

void QF_DuziRuroda::Opt_veld_Click(int /*index*/) {
    // Only on step 2, where the separators are chosen, the sample is reread so the list shows the
    // fields split by the new choice.
    if (Huidige_stap != 2) return;
    Filter_uit_formulier();
    Laad_voorbeeldbestand(txt_file.text());
}

void QF_DuziRuroda::chk_tremaclear_Click() {
    if (Huidige_stap != 2) return;
    Filter_uit_formulier();
    Laad_voorbeeldbestand(txt_file.text());
}

// ---------------------------------------------------------------- controls and filter

void QF_DuziRuroda::Filter_uit_formulier() {
    trap("#F4-10", [&] {
        // Empty field boxes are filled with "0" first, so the filter never stores an empty field
        // number.
        for (int k = 0; k < 10; ++k)
            if (txt_vld(k).text().empty()) txt_vld(k).set_text("0");
        Filter_record& f = app_.data.Filter;
        // The line separator is set only by the single line option; without it FF[0] keeps what it
        // had.
        if (Opt_regel.value()) f.FF[0] = "\n";
        for (int k = 0; k < 4; ++k)
            if (Opt_veld(k).value()) f.FF[1] = kVeldScheiding[k];
        f.FF[2] = chk_tremaclear.value() == 1 ? "1" : "0";
        f.FF[3] = txt_vld_0.text();
        f.FF[4] = txt_vld_1.text();
        for (int k = 0; k < 6; ++k)
            if (Opt_date(k).value()) f.FF_5 = static_cast<float>(k + 1);
        f.FF[6] = txt_vld_2.text();
        f.FF[7] = txt_vld_3.text();
        // FF_8 is 0 for amounts with a sign and 1 when a separate field (box 4) with the MUTB/MUTA
        // texts tells debit from credit.
        if (Opt_debnot_0.value()) f.FF_8 = 0;
        if (Opt_debnot_1.value()) f.FF_8 = 1;
        f.FF[9] = txt_vld_4.text();
        f.FF[10] = txt_MUTB.text();
        f.FF[11] = txt_MUTA.text();
        f.FF[12] = txt_vld_5.text();
        f.FF[13] = txt_vld_6.text();
        for (int k = 0; k < 3; ++k)
            if (opt_details(k).value()) f.FF_14 = static_cast<float>(k + 1);
        f.FF[15] = txt_vld_7.text();
        f.FF[16] = txt_vld_8.text();
        f.FF[17] = txt_vld_9.text();
        // Checkbox states are stored as 0 or 1 in the float fields.
        f.FF_18 = static_cast<float>(chk_OMlowercase.value());
        f.FF_19 = static_cast<float>(chk_DTlowercase.value());
        f.FF_20 = static_cast<float>(chk_smart.value());
        f.FF[21] = txt_filternaam.text();
        f.FF[22] = txt_ext.text();
        f.FF[23] = chk_bank.value() == 1 ? "1" : "0";
        f.FF[24] = txt_bankurl.text();
    });
}

void QF_DuziRuroda::Filter_naar_formulier() {
    trap("#F4-11", [&] {
        const Filter_record& f = app_.data.Filter;
        // Options and checkboxes are set only where the stored value differs from the control, and
        // values outside the known ranges leave the control as it is.
        if (f.FF[0] == "\n") Opt_regel.set_value(true);
        for (int k = 0; k < 4; ++k)
            if (f.FF[1] == kVeldScheiding[k] && !Opt_veld(k).value()) Opt_veld(k).set_value(true);
        if (f.FF[2] == "0" && chk_tremaclear.value() != 0) chk_tremaclear.set_value(0);
        if (f.FF[2] == "1" && chk_tremaclear.value() != 1) chk_tremaclear.set_value(1);
        txt_vld_0.set_text(f.FF[3]);
        txt_vld_1.set_text(f.FF[4]);
        for (int v = 1; v <= 6; ++v)
            if (f.FF_5 == static_cast<float>(v) && !Opt_date(v - 1).value()) Opt_date(v - 1).set_value(true);
        txt_vld_2.set_text(f.FF[6]);
        txt_vld_3.set_text(f.FF[7]);
        if (f.FF_8 == 0 && !Opt_debnot_0.value()) Opt_debnot_0.set_value(true);
        if (f.FF_8 == 1 && !Opt_debnot_1.value()) Opt_debnot_1.set_value(true);
        txt_vld_4.set_text(f.FF[9]);
        txt_MUTB.set_text(f.FF[10]);
        txt_MUTA.set_text(f.FF[11]);
        txt_vld_5.set_text(f.FF[12]);
        txt_vld_6.set_text(f.FF[13]);
        for (int v = 1; v <= 3; ++v)
            if (f.FF_14 == static_cast<float>(v) && !opt_details(v - 1).value())
                opt_details(v - 1).set_value(true);
        txt_vld_7.set_text(f.FF[15]);
        txt_vld_8.set_text(f.FF[16]);
        txt_vld_9.set_text(f.FF[17]);
        // Only exactly 0 or 1 moves a checkbox; any other stored value keeps its current state.
        auto check = [](platform::CheckBox& box, float v) {
            if ((v == 0 || v == 1) && box.value() != static_cast<int>(v)) box.set_value(static_cast<int>(v));
        };
        check(chk_OMlowercase, f.FF_18);
        check(chk_DTlowercase, f.FF_19);
        check(chk_smart, f.FF_20);
        txt_filternaam.set_text(f.FF[21]);
        txt_ext.set_text(f.FF[22]);
        double bank = 0;
        // FF[23] must read as a number; otherwise the exception ends the copy here and trap
        // reports "#F4-11", leaving the bank URL box unfilled.
        if (!Lees_als_getal(f.FF[23], bank)) throw Fout(reden::kType);
        if (bank == 0 || bank == 1) check(chk_bank, static_cast<float>(bank));
        txt_bankurl.set_text(f.FF[24]);
    });
}

// ---------------------------------------------------------------- open, test, save

void QF_DuziRuroda::cmd_openen_Click() {
    trap("#F4-8", [&] {
        platform::FileDialogRequest r;
        r.title = app_.Tekst(4, 75);
        r.folder = app_.data.Filter_map;
        r.filter_description = app_.Tekst(4, 77);
        r.filter_pattern = "*.fil";
        r.more_filters = {{app_.Tekst(4, 76), "*.*"}};
        const std::optional<std::string> gekozen = diensten_.file_dialogs.open_file(r);
        if (!gekozen || gekozen->empty()) return;
        const std::string naam = name_part(*gekozen);
        // The chosen file is looked up by name in the filter folder, so a file picked elsewhere is
        // used only when one of that name stands there; otherwise nothing happens.
        const std::string pad = app_.data.Filter_map + naam;
        if (!Bestand_bestaat(pad)) return;
        if (!Load_filter(app_, pad)) return;
        txt_filterfile.set_text(naam);
        Filter_naar_formulier();
        // A sample already shown is reread so its fields follow the separators of the loaded
        // filter.
        if (lst_SampleData.list_count() >= 1) Laad_voorbeeldbestand(txt_file.text());
    });
}

void QF_DuziRuroda::cmd_test_Click() {
    // The test run uses the form as it stands now; in test mode each line is shown for Yes/No and
    // nothing is stored or moved.
    Filter_uit_formulier();
    Importeer_mutatiebestand(app_, txt_file.text(), Import_modus::Test);
}

void QF_DuziRuroda::cmd_savefilter_Click() {
    trap("#F4-9", [&] {
        if (!Valideer_stap()) return;
        Filter_uit_formulier();
        platform::FileDialogRequest r;
        r.title = app_.Tekst(4, 80);
        r.folder = app_.data.Filter_map;
        r.filter_description = app_.Tekst(4, 77);
        r.filter_pattern = "*.fil";
        const std::optional<std::string> gekozen = diensten_.file_dialogs.save_file(r);
        if (!gekozen || gekozen->empty()) return;
        // The import window lists only ".fil" files.
        std::string naam = name_part(*gekozen);
        // ".fil" is added unless the name already ends in it in any case: "bank" becomes
        // "bank.fil", "Bank.FIL" stays.
        if (!ends_with_nocase(naam, ".fil")) naam += ".fil";
        // The filter folder is created when missing, so saving into it does not fail for that
        // reason.
        make_folders(app_.data.Filter_map);
        if (!Save_filter(app_, app_.data.Filter_map + naam)) return;
        app_.berichten.show(app_.Tekst(4, 83), "", MsgIcon::Information, MsgButtons::Ok);
        // The wizard closes only after a successful save, and on_unload then clears the sample
        // buffer.
        unload();
    });
}

}  // namespace qz

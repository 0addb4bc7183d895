// The program settings dialog QF_Properties: three tabs of settings, language, file type and resets.
#include "language/qf_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterlayout.h"
#include "app/wijzigingen.h"
#include "base/bestanden.h"
#include "base/getallen.h"
#include "base/tekst.h"
#include "language/bestandstype.h"
#include "language/eigen_teksten.h"
#include "language/help.h"
#include "language/taalbestanden.h"
#include "language/translatable_window.h"
#include "platform/dialoogknoppen.h"
#include "platform/pictures.h"

namespace qz {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// A sum held as a single-precision number, written as plain text: up to seven
// significant digits, no leading blank ("11.5", "51", "1.234568E+07").
std::string single_text(float v) {
    // The exponent letter of general_number's text is raised to upper case: 12345678 gives
    // "1.234568e+07", which becomes "1.234568E+07".
    std::string t = general_number(static_cast<double>(v), 7);
    for (char& c : t)
        if (c == 'e') c = 'E';
    return t;
}

// Setting "1" or "0" ticks or clears the box; any other value leaves it as it is.
void zet_vinkje(platform::CheckBox& box, const std::string& instelling) {
    if (instelling == "1")
        box.set_value(1);
    else if (instelling == "0")
        box.set_value(0);
}

std::string vinkje(const platform::CheckBox& box) {
    return box.value() == 1 ? "1" : "0";
}

// The combo boxes take no typing: a value can only be picked from the list.
void alleen_kiezen(platform::ComboBox& combo) {
    // A combo box that takes no typing has no line edit; then there is nothing to lock.
    if (QLineEdit* edit = combo.combo()->lineEdit()) edit->setReadOnly(true);
}

// Empties the list and the text, as a cleared list does.
void leeg_lijst(platform::ComboBox& combo) {
    // Setting the index to -1 and clearing the edit text after clear() leaves no item chosen and
    // an empty text, whatever clear() left behind.
    combo.clear();
    combo.combo()->setCurrentIndex(-1);
    combo.combo()->clearEditText();
}

}  // namespace

// Lists the regular files in folder whose names end in "." + ext and are longer than that, so a
// file named just ".fil" is left out. A folder that cannot be opened throws Fout. An error while
// stepping ends the list quietly, and an entry whose type cannot be checked is skipped.
std::vector<std::string> file_names(const std::string& folder, const std::string& ext) {
    std::vector<std::string> namen;
    std::error_code ec;
    const std::string staart = "." + ext;
    std::filesystem::directory_iterator it(os_path(folder), ec);
    if (ec) throw Fout(Reden::met_pad(reden::kMapNietLeesbaar, folder).tekst(": ").systeem(ec));
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string naam = from_os_path(it->path().filename());
        if (naam.size() > staart.size() && naam.ends_with(staart)) namen.push_back(std::move(naam));
    }
    // Names are compared in cp1252 lower case first. Names equal in that case are ordered by their
    // bytes, so "A.lsf" always comes before "a.lsf".
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower_cp1252(a), lb = lower_cp1252(b);
        return la != lb ? la < lb : a < b;
    });
    return namen;
}

// The layout is built once here; texts and values from the settings are put in by on_load.
QF_Properties::QF_Properties(QF_Core& core) : core_(core), app_(core.app()) {
    set_open_flag(&app_.data.Vlag(Venster::QF_Properties));
    bouw();
}

QF_Properties::~QF_Properties() = default;

// Tabs map to frames from 0 to 2. Any other index throws, unlike the text-box and option getters,
// which clamp.
platform::Frame& QF_Properties::ChoiceFrame(int i) {
    if (i == 0) return ChoiceFrame_0;
    if (i == 1) return ChoiceFrame_1;
    if (i == 2) return ChoiceFrame_2;
    throw std::out_of_range("ChoiceFrame " + std::to_string(i));
}

platform::TextBox& QF_Properties::txt_mu(int i) {
    platform::TextBox* boxes[] = {&txt_mu_0, &txt_mu_1, &txt_mu_2, &txt_mu_3};
    // An index out of range is clamped: -1 gives txt_mu_0 and 7 gives txt_mu_3.
    return *boxes[std::clamp(i, 0, 3)];
}

platform::TextBox& QF_Properties::txt_in_mu(int i) {
    platform::TextBox* boxes[] = {&txt_in_mu_0, &txt_in_mu_1, &txt_in_mu_2, &txt_in_mu_3};
    return *boxes[std::clamp(i, 0, 3)];
}

platform::OptionButton& QF_Properties::opt_pietype(int i) {
    platform::OptionButton* opties[] = {&opt_pietype_0, &opt_pietype_1, &opt_pietype_2};
    return *opties[std::clamp(i, 0, 2)];
}

// The design of the dialog, in twips.
void QF_Properties::bouw() {
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 7200, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    pic_mannetje.move(120, 150, 600, 600);
    pic_mannetje.set_back_color(0xFFFFFF);
    const QIcon mannetje = platform::theme_icon("preferences-system");
    if (!mannetje.isNull()) pic_mannetje.set_picture(mannetje.pixmap(40, 40).toImage());
    lbl_info.move(840, 45, 6240, 810);
    lbl_info.set_word_wrap(true);

    TabStrip1.move(120, 1020, 6960, 360);
    // The tabs start without captions; Set_taal fills them in, numbering the tabs from 1.
    for (int k = 0; k < 3; ++k) TabStrip1.add_tab("");
    // The three frames share one spot. on_load aligns frames 1 and 2 with frame 0 and hides them,
    // so only the chosen tab's frame shows.
    ChoiceFrame_0.move(120, 1380, 6960, 4560);
    ChoiceFrame_1.move(120, 1380, 6960, 4560);
    ChoiceFrame_2.move(120, 1380, 6960, 4560);

    // Tab 1.
    Frame_algemeen.move(120, 60, 6720, 1260);
    chk_wiz.move(120, 270, 6480, 300);
    chk_ass.move(120, 600, 6480, 300);
    chk_help.move(120, 930, 6480, 300);
    chk_wiz.set_value(1);
    Frame_filter_taal.move(120, 1380, 6720, 1140);
    lbl_1.move(120, 330, 2640, 300);
    Combo_Filter.move(2760, 300, 3480, 330);
    cmd_reset_filter.move(6300, 300, 330, 330);
    lbl_2.move(120, 720, 2640, 300);
    Combo_taal.move(2760, 690, 3480, 330);
    cmd_reset_taal.move(6300, 690, 330, 330);
    for (platform::CommandButton* b : {&cmd_reset_filter, &cmd_reset_taal})
        b->set_icon(platform::theme_icon("edit-undo"));
    alleen_kiezen(Combo_Filter);
    alleen_kiezen(Combo_taal);
    Frame_datum.move(120, 2580, 6720, 960);
    opt_datum_0.move(120, 270, 6480, 300);
    opt_datum_1.move(120, 600, 6480, 300);
    opt_datum_0.set_value(true);

    // Tab 2: four band rows, each a label, the lower and the upper bound.
    Frame_mutaties.move(120, 60, 6720, 4380);
    platform::Label* rijlabels[] = {&lbl_3, &lbl_4, &lbl_5, &lbl_6};
    for (int i = 0; i < 4; ++i) {
        // The rows are 420 twips apart, with tops at 300, 720, 1140 and 1560.
        const int top = 300 + 420 * i;
        rijlabels[i]->move(120, top + 30, 3600, 300);
        txt_mu(i).move(3840, top, 1200, 330);
        // The lower bounds cannot be edited: txt_in_mu_Change derives them from the upper bound of
        // the row above.
        txt_mu(i).set_locked(true);
        txt_in_mu(i).move(5280, top, 1200, 330);
        txt_in_mu(i).on_change = [this] { txt_in_mu_Change(); };
        txt_in_mu(i).set_input_rule(
            [this](unsigned char key, std::string_view) { return txt_in_mu_KeyPress(key); });
    }
    // The first row's lower bound stays "0"; txt_in_mu_Change writes only rows 1 to 3.
    txt_mu_0.set_text("0");
    opt_mask_0.move(120, 2040, 6480, 300);
    opt_mask_1.move(120, 2370, 6480, 300);
    opt_mask_0.set_value(true);
    chk_saldo.move(120, 2820, 6480, 300);
    chk_splitshow.move(120, 3150, 6480, 300);
    chk_meldjaar.move(120, 3480, 6480, 300);

    // Tab 3.
    Frame_pietype.move(120, 60, 6720, 1740);
    lbl_7.move(120, 300, 6480, 300);
    opt_pietype_0.move(360, 660, 6240, 300);
    opt_pietype_1.move(360, 990, 6240, 300);
    opt_pietype_2.move(360, 1320, 6240, 300);
    opt_pietype_0.set_value(true);
    Frame_grafiek.move(120, 1860, 6720, 2040);
    lbl_8.move(120, 300, 6480, 540);
    lbl_8.set_word_wrap(true);
    chk_refreshPie.move(360, 900, 6240, 300);
    chk_refreshLine.move(360, 1230, 6240, 300);
    chk_barcharts.move(360, 1560, 6240, 300);

    cmd_help_icon.move(120, 6060, 420, 420);
    cmd_help.move(600, 6060, 1200, 420);
    cmd_annuleer.move(4440, 6060, 1260, 420);
    cmd_opslaan.move(5820, 6060, 1260, 420);

    platform::connect_ok_cancel(
        *this, cmd_opslaan, [this] { cmd_opslaan_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    cmd_reset_filter.on_click = [this] { cmd_reset_filter_Click(); };
    cmd_reset_taal.on_click = [this] { cmd_reset_taal_Click(); };
    Combo_taal.on_click = [this] { Combo_taal_Click(); };
    // The user's own ticks, by mouse or keyboard; the program's settings of the boxes
    // do nothing.
    QObject::connect(chk_help.check_box(), &QCheckBox::clicked, this, [this] { chk_help_Click(); });
    // Qt emits clicked only for the user's action, not for set_value. The set_value calls in
    // on_load and in chk_ass_Click therefore start no registration.
    QObject::connect(chk_ass.check_box(), &QCheckBox::clicked, this, [this] { chk_ass_Click(); });
    // A tab is chosen by click or by keyboard; the strip reports the choice made.
    QObject::connect(TabStrip1.tab_bar(), &QTabBar::currentChanged, this, [this](int) { TabStrip1_Click(); });

    platform::on_f1_key(
        *this, [this] { Show_help(app_, core_.services().help, f1_help_context(Venster::QF_Properties)); });
}

// Any std::exception from f is shown to the user with code and then swallowed. Steps done before
// the failure stay done, and the caller carries on as if f had returned.
void QF_Properties::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
}

// Order matters here. Texts come first, then the frames are placed and tab 1 is shown. The lists
// are filled before the settings are put into the controls.
void QF_Properties::on_load() {
    trap("#F6-0", [&] {
        interface_draw();
        Set_taal();
        for (int i = 1; i <= 2; ++i) {
            ChoiceFrame(i).move(ChoiceFrame_0.left(), ChoiceFrame_0.top(), ChoiceFrame_0.width(),
                                ChoiceFrame_0.height());
            ChoiceFrame(i).set_visible(false);
        }
        // Huidige_tab is numbered like the tabs, from 1; TabStrip1_Click hides frame Huidige_tab -
        // 1 before showing the new one.
        Huidige_tab = 1;
        TabStrip1.set_selected(1);
        ChoiceFrame_0.set_visible(true);
        // Vul_bankfilters and Vul_talen empty their combo's text, so they must run before set_text
        // below, or the saved choices would be wiped.
        Vul_bankfilters();
        Vul_talen();

        // Settings are text. A value other than the expected "0", "1" or "2" leaves the design
        // default: chk_wiz ticked and the first option of each group chosen.
        const auto& s = app_.data.Instelling;
        Combo_taal.set_text(s[Instelling_taalbestand]);
        for (int i = 0; i < 4; ++i)
            txt_in_mu(i).set_text(s[static_cast<std::size_t>(Instelling_kleurgrens_1 + i)]);
        if (s[Instelling_kleurschema] == "0" || s[Instelling_kleurschema] == "1")
            opt_mask(s[Instelling_kleurschema] == "1").set_value(true);
        zet_vinkje(chk_wiz, s[Instelling_wizard]);
        zet_vinkje(chk_saldo, s[Instelling_saldo]);
        zet_vinkje(chk_splitshow, s[Instelling_verberg_split]);
        // Only the exact texts "0", "1" and "2" choose a pie type; "02" chooses none.
        for (int i = 0; i < 3; ++i)
            if (s[Instelling_pietype] == std::to_string(i)) opt_pietype(i).set_value(true);
        zet_vinkje(chk_refreshPie, s[Instelling_pie_realtime]);
        zet_vinkje(chk_barcharts, s[Instelling_barchart]);
        zet_vinkje(chk_refreshLine, s[Instelling_line_realtime]);
        Combo_Filter.set_text(s[Instelling_bankfilter]);
        zet_vinkje(chk_meldjaar, s[Instelling_meldjaar]);
        if (s[Instelling_datum] == "0" || s[Instelling_datum] == "1")
            opt_datum(s[Instelling_datum] == "1").set_value(true);
        // The help setting is read as a number and used only when it is exactly 0 or 1.
        double help = 0;
        if (Lees_als_getal(s[Instelling_help], help) && (help == 0 || help == 1))
            chk_help.set_value(help == 1);

        // The box shows whether the desktop has a ".qfn" type registered now, not a value from the
        // settings file.
        chk_ass.set_value(Lees_bestandstype(app_, "qfn").empty() ? 0 : 1);
    });
}

void QF_Properties::interface_draw() {
    // The dialog is placed by its save button, shifted by the transaction list's width when that
    // list is open and the start wizard is not. From the wizard it is shifted by 600 and 840 twips
    // instead.
    const platform::Form* lijst = core_.windows().loaded(Venster::QF_tb_LijstMutaties);
    const bool vanuit_wizard = app_.data.Vlag(Venster::QF_Wizzard) == 1;
    const int lijst_breedte =
        !vanuit_wizard && app_.data.Vlag(Venster::QF_tb_LijstMutaties) == 1 && lijst ? lijst->width() : 0;
    // Opened from the start wizard: lower and to the right, so that the wizard shows behind it.
    platform::place_by_anchor(*this, cmd_opslaan, core_.services().screen, lijst_breedte,
                              vanuit_wizard ? 600 : 0, vanuit_wizard ? 840 : 0);

    double help = 0;
    // The same rule as in on_load: an unusable help setting leaves both help buttons as they are.
    if (Lees_als_getal(app_.data.Instelling[Instelling_help], help) && (help == 0 || help == 1)) {
        cmd_help.set_visible(help == 1);
        cmd_help_icon.set_visible(help == 1);
    }
}

void QF_Properties::Set_taal() {
    // The dialog's texts are items of section 2 of the language file; the help buttons take theirs
    // from section 20.
    auto t = [this](int item) -> const std::string& { return app_.Tekst(2, item); };
    set_caption(t(0));
    lbl_info.set_caption(t(1));
    TabStrip1.set_caption(1, t(2));
    TabStrip1.set_caption(2, t(3));
    TabStrip1.set_caption(3, t(4));
    Frame_algemeen.set_caption(t(6));
    Frame_filter_taal.set_caption(t(7));
    Frame_mutaties.set_caption(t(9));
    Frame_grafiek.set_caption(t(53));
    Frame_pietype.set_caption(t(10));
    Frame_datum.set_caption(t(52));
    opt_mask_0.set_caption(t(12));
    opt_mask_1.set_caption(t(13));
    chk_wiz.set_caption(t(14));
    chk_ass.set_caption(t(15));
    chk_help.set_caption(t(8));
    chk_saldo.set_caption(t(16));
    chk_splitshow.set_caption(t(17));
    chk_refreshPie.set_caption(t(18));
    chk_refreshLine.set_caption(t(19));
    chk_barcharts.set_caption(t(20));
    chk_meldjaar.set_caption(t(54));
    opt_datum_0.set_caption(t(55));
    opt_datum_1.set_caption(t(56));
    lbl_1.set_caption(t(21));
    lbl_2.set_caption(t(24));
    lbl_3.set_caption(t(25));
    lbl_4.set_caption(t(26));
    lbl_5.set_caption(t(27));
    lbl_6.set_caption(t(28));
    lbl_7.set_caption(t(29));
    lbl_8.set_caption(t(30));
    opt_pietype_0.set_caption(t(37));
    opt_pietype_1.set_caption(t(38));
    opt_pietype_2.set_caption(t(57));
    cmd_opslaan.set_caption(t(39));
    cmd_annuleer.set_caption(t(40));
    cmd_reset_filter.set_tooltip(t(22));
    cmd_reset_taal.set_tooltip(t(23));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help.set_caption(app_.Tekst(20, 41));
}

// The ".fil" extension, four characters, is cut from each name: "bank.fil" is listed as "bank". A
// filter folder that cannot be read is reported under "#F6-1", leaving the list empty.
void QF_Properties::Vul_bankfilters() {
    trap("#F6-1", [&] {
        leeg_lijst(Combo_Filter);
        for (const std::string& naam : file_names(app_.data.Filter_map, "fil"))
            Combo_Filter.add_item(naam.substr(0, naam.size() - 4));
        // After filling, no item is chosen and the text is empty; the caller decides what shows.
        Combo_Filter.combo()->setCurrentIndex(-1);
        Combo_Filter.combo()->clearEditText();
    });
}

void QF_Properties::Vul_talen() {
    trap("#F6-2", [&] {
        leeg_lijst(Combo_taal);
        // Language files keep their extension, because the chosen text is appended to Taal_map as
        // it stands when the file is read.
        for (const std::string& naam : file_names(app_.data.Taal_map, "lsf")) Combo_taal.add_item(naam);
        Combo_taal.combo()->setCurrentIndex(-1);
        Combo_taal.combo()->clearEditText();
    });
}

// selected() counts tabs from 1 and is clamped to 1 to 3, so ChoiceFrame only ever gets 0 to 2
// from here.
void QF_Properties::TabStrip1_Click() {
    ChoiceFrame(Huidige_tab - 1).set_visible(false);
    Huidige_tab = std::clamp(TabStrip1.selected(), 1, 3);
    ChoiceFrame(Huidige_tab - 1).set_visible(true);
}

// The choice takes effect at once, in the data and in the main window's toolbar texts; Cancel does
// not undo it.
void QF_Properties::chk_help_Click() {
    const bool aan = chk_help.value() == 1;
    cmd_help_icon.set_visible(aan);
    cmd_help.set_visible(aan);
    app_.data.Instelling[Instelling_help] = aan ? "1" : "0";
    core_.Set_toolbar_teksten();
}

// Registers or removes the ".qfn" type as the user ticks or clears the box, by mouse or
// keyboard. The box then shows what the desktop really has, and a change that did not
// come about is reported instead of the restart notice.
void QF_Properties::chk_ass_Click() {
    trap("#F6-3", [&] {
        const bool gevraagd = chk_ass.value() == 1;
        // set_file_type_association gives the state the desktop ended up with, which may differ
        // from what was asked.
        const bool geregistreerd = set_file_type_association(app_, core_.services().launcher, gevraagd);
        chk_ass.set_value(geregistreerd ? 1 : 0);
        if (geregistreerd == gevraagd)
            app_.berichten.show(app_.Tekst(2, 41), "", MsgIcon::Information, MsgButtons::Ok);
        else if (gevraagd)
            Toon_foutmelding(app_, eigen_tekst::kTypeNietGeregistreerd, "#F6-3");
        else
            Toon_foutmelding(
                app_,
                Reden::met_pad(eigen_tekst::kTypeNogGeregistreerd, Lees_bestandstype(app_, "qfn")).tekst("."),
                "#F6-3");
    });
}

// The picked language is read and announced at once, so every open window switches before Save.
// Cancel keeps the loaded language; only the saved setting stays as it was.
void QF_Properties::Combo_taal_Click() {
    trap("#F6-6", [&] {
        // The file was listed: one gone since is said so, like one that cannot be read.
        Lees_taalbestand(app_.taal, app_.data.Taal_map + Combo_taal.text(), app_.berichten,
                         MissingLanguageFile::Report);
        core_.changes().announce(Change::Language);
    });
}

// The main window comes first, then the settings dialog, then every other loaded window that can
// be translated. The dialog is skipped in the loop so that it is not translated twice.
void reassign_open_windows(QF_Core& core) {
    core.Set_taal();
    platform::Form* dialoog = core.windows().loaded(Venster::QF_Properties);
    if (auto* w = dynamic_cast<TranslatableWindow*>(dialoog)) w->Set_taal();
    for (platform::Form* f : core.windows().loaded_windows())
        if (auto* w = dynamic_cast<TranslatableWindow*>(f); w && f != dialoog) w->Set_taal();
}

// Refilling empties the list's text, so Save refuses until the user picks a filter again.
void QF_Properties::cmd_reset_filter_Click() {
    core_.mnu_reset_filters_Click();
    Vul_bankfilters();
}

void QF_Properties::cmd_reset_taal_Click() {
    core_.mnu_reset_taal_Click();
    Vul_talen();
}

// Empty upper bounds become "0". Each lower bound is the leading number of the row above's upper
// bound plus 1, held as a float. Upper bounds "10.5" and "50" give lower bounds "11.5" and "51".
void QF_Properties::txt_in_mu_Change() {
    trap("#F6-7", [&] {
        for (int i = 0; i < 4; ++i)
            if (txt_in_mu(i).text().empty()) txt_in_mu(i).set_text("0");
        for (int i = 1; i < 4; ++i) {
            const float som = static_cast<float>(leading_number(txt_in_mu(i - 1).text())) + 1.0f;
            txt_mu(i).set_text(single_text(som));
        }
    });
}

bool QF_Properties::txt_in_mu_KeyPress(unsigned char key) {
    // Only digits and "." are let through; any other key is refused.
    return key == '.' || (key >= '0' && key <= '9');
}

void QF_Properties::cmd_opslaan_Click() {
    trap("#F6-5", [&] {
        // An empty filter or language stops the save with a message, and the dialog stays open.
        if (Combo_Filter.text().empty()) {
            app_.berichten.show(app_.Tekst(2, 48), "", MsgIcon::Exclamation, MsgButtons::Ok);
            return;
        }
        if (Combo_taal.text().empty()) {
            app_.berichten.show(app_.Tekst(2, 49), "", MsgIcon::Exclamation, MsgButtons::Ok);
            return;
        }
        // A language file that cannot be read would leave every later start without its
        // texts: the language in use stays the saved one until the user picks one that reads.
        const std::string taalbestand = app_.data.Taal_map + Combo_taal.text();
        if (Reden waarom; !language_file_readable(taalbestand, &waarom)) {
            const std::string t = Regels({Eigen_tekst(app_.taal, eigen_tekst::kTaalbestandNietOpgeslagen),
                                          taalbestand, In_taal(app_.taal, waarom), app_.Tekst(2, 49)});
            app_.berichten.show(t, "", MsgIcon::Exclamation, MsgButtons::Ok);
            return;
        }
        auto& s = app_.data.Instelling;
        // The copy taken before the changes decides below whether any setting really changed.
        const auto voor = s;
        s[Instelling_taalbestand] = Combo_taal.text();
        for (int i = 0; i < 4; ++i)
            s[static_cast<std::size_t>(Instelling_kleurgrens_1 + i)] = txt_in_mu(i).text();
        if (opt_mask_0.value()) s[Instelling_kleurschema] = "0";
        if (opt_mask_1.value()) s[Instelling_kleurschema] = "1";
        s[Instelling_wizard] = vinkje(chk_wiz);
        s[Instelling_saldo] = vinkje(chk_saldo);
        s[Instelling_verberg_split] = vinkje(chk_splitshow);
        for (int i = 0; i < 3; ++i)
            if (opt_pietype(i).value()) s[Instelling_pietype] = std::to_string(i);
        s[Instelling_pie_realtime] = vinkje(chk_refreshPie);
        s[Instelling_barchart] = vinkje(chk_barcharts);
        s[Instelling_line_realtime] = vinkje(chk_refreshLine);
        const std::string filter = Combo_Filter.text();
        // A filter whose file is gone from the filter folder is saved as empty.
        s[Instelling_bankfilter] =
            Bestand_bestaat(app_.data.Filter_map + filter + ".fil") ? filter : std::string();
        s[Instelling_meldjaar] = vinkje(chk_meldjaar);
        if (opt_datum_0.value()) s[Instelling_datum] = "0";
        if (opt_datum_1.value()) s[Instelling_datum] = "1";
        s[Instelling_help] = vinkje(chk_help);
        core_.Set_knoppen_status();
        // The open windows show the settings at once, as they would when opened afresh.
        if (s != voor) core_.changes().announce(Change::ProgramSettings);
        // A settings file that could not be written has been reported; the dialog stays
        // open so that the user can try again or cancel.
        if (!Save_instellingen(app_)) return;
        unload();
    });
}

// Cancel closes without saving, but a language already loaded and a help choice already made stay
// in force.
void QF_Properties::cmd_annuleer_Click() {
    trap("#F6-4", [&] {
        core_.Set_knoppen_status();
        unload();
    });
}

void QF_Properties::cmd_help_Click() {
    // The help shown depends on the tab that is selected.
    Show_help(app_, core_.services().help, help_context_properties(TabStrip1.selected()));
}

}  // namespace qz

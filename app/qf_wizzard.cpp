// The start wizard QF_Wizzard: five ways for a new user to begin, and whether it shows at the next start.
#include "app/qf_wizzard.h"

#include <exception>

#include "app/instellingen.h"
#include "language/help.h"
#include "platform/dialoogknoppen.h"
#include "platform/pictures.h"

namespace qz {
namespace {

// Takes the named icon from the desktop theme and sets it on the box at pixels by pixels; when the
// theme has no such icon, the box keeps the picture it had.
void zet_plaatje(platform::PictureBox& box, const char* icon, int pixels) {
    const QIcon i = platform::theme_icon(icon);
    if (!i.isNull()) box.set_picture(i.pixmap(pixels, pixels).toImage());
}

}  // namespace

// The window's entry in data.Vlag is handed to the form before bouw creates the connections and
// pictures.
QF_Wizzard::QF_Wizzard(QF_Core& core) : core_(core) {
    set_open_flag(&core_.app().data.Vlag(Venster::QF_Wizzard));
    bouw();
}

QF_Wizzard::~QF_Wizzard() = default;

// The design of the window, in twips.
void QF_Wizzard::bouw() {
    platform::make_fixed_dialog(*this);

    Pic_XP_infobar.move(0, 0, 6000, 975);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    pic_mannetje.move(120, 180, 600, 600);
    pic_mannetje.set_back_color(0xFFFFFF);
    zet_plaatje(pic_mannetje, "system-users", 40);
    lbl_info.move(840, 60, 4920, 855);
    lbl_info.set_word_wrap(true);

    Frame_0.move(60, 960, 5700, 3855);
    platform::OptionButton* opties[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    platform::Label* labels[] = {&lbl_1, &lbl_2, &lbl_3, &lbl_4, &lbl_5};
    platform::PictureBox* plaatjes[] = {&Pic_1, &Pic_2, &Pic_3, &Pic_4, &Pic_5};
    const char* iconen[] = {"document-new", "mail-send-receive", "document-open", "preferences-system",
                            "help-browser"};
    // The five rows stand 600 twips apart, and each label sits 240 below its option: for k = 2 the
    // option and picture start at 1560 and the label at 1800.
    for (int k = 0; k < 5; ++k) {
        opties[k]->move(840, 360 + 600 * k, 4740, 255);
        labels[k]->move(1080, 600 + 600 * k, 4500, 240);
        labels[k]->set_fore_color(0x606060);
        plaatjes[k]->move(240, 360 + 600 * k, 495, 495);
        zet_plaatje(*plaatjes[k], iconen[k], 32);
    }
    chk_wiz.move(240, 3360, 5340, 315);
    // Checked by default; on_load changes this only when the stored setting is exactly "1" or "0".
    chk_wiz.set_value(1);

    cmd_help_icon.move(60, 4920, 375, 375);
    cmd_help.move(420, 4920, 1095, 375);
    cmd_annuleer.move(2925, 4920, 1300, 375);
    cmd_opslaan.move(4410, 4920, 1300, 375);
    platform::connect_ok_cancel(
        *this, cmd_opslaan, [this] { cmd_opslaan_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });

    // F1 asks for the help context of this window, while the help buttons use kHelpWizzard.
    platform::on_f1_key(*this, [this] {
        Show_help(core_.app(), core_.services().help, f1_help_context(Venster::QF_Wizzard));
    });
}

void QF_Wizzard::on_load() {
    interface_draw();
    // Reset to 0 on every load of the window, before the texts are set.
    core_.app().data.Nieuw_geannuleerd = 0;
    Set_taal();
    // Any other stored value, such as an empty one, leaves the check box as bouw left it.
    const std::string& wizard = core_.app().data.Instelling[Instelling_wizard];
    if (wizard == "1")
        chk_wiz.set_value(1);
    else if (wizard == "0")
        chk_wiz.set_value(0);
}

// The size comes from the controls. With the sizes set in bouw, breedte is 5700 + 220 = 5920 and
// hoogte is 4920 + 375 + 560 = 5855. On a 1080-pixel screen at 15 twips per pixel, top is 8100 -
// 2927 + 440 = 5613, so the window stands 440 twips below the centre.
void QF_Wizzard::interface_draw() {
    const int breedte = Frame_0.width() + 220;
    const int hoogte = cmd_annuleer.top() + cmd_annuleer.height() + 560;
    platform::ScreenFacts& scherm = core_.services().screen;
    const int tpp = scherm.twips_per_pixel();
    const int top = scherm.height_pixels() * tpp / 2 - hoogte / 2 + 440;
    const int left = scherm.width_pixels() * tpp / 2 - breedte / 2;
    move_to(left, top, breedte, hoogte);

    const std::string& help = core_.app().data.Instelling[Instelling_help];
    // Only "0" or "1" decides whether the help buttons show; any other value leaves them as they
    // are.
    if (help == "0" || help == "1") {
        cmd_help_icon.set_visible(help == "1");
        cmd_help.set_visible(help == "1");
    }
}

void QF_Wizzard::Set_taal() {
    const Toepassing& app = core_.app();
    // Texts come from group 14, though not in row order: lbl_5 takes 15, Option5 takes 14, and
    // Pic_1 to Pic_5 take 16 to 20 as tooltips.
    set_caption(app.Tekst(14, 0));
    lbl_info.set_caption(app.Tekst(14, 1));
    lbl_1.set_caption(app.Tekst(14, 2));
    lbl_2.set_caption(app.Tekst(14, 3));
    lbl_3.set_caption(app.Tekst(14, 4));
    lbl_4.set_caption(app.Tekst(14, 5));
    lbl_5.set_caption(app.Tekst(14, 15));
    Option1.set_caption(app.Tekst(14, 6));
    Option2.set_caption(app.Tekst(14, 7));
    Option3.set_caption(app.Tekst(14, 8));
    Option4.set_caption(app.Tekst(14, 9));
    Option5.set_caption(app.Tekst(14, 14));
    platform::PictureBox* plaatjes[] = {&Pic_1, &Pic_2, &Pic_3, &Pic_4, &Pic_5};
    for (int k = 0; k < 5; ++k) plaatjes[k]->set_tooltip(app.Tekst(14, 16 + k));
    Frame_0.set_caption(app.Tekst(14, 10));
    chk_wiz.set_caption(app.Tekst(14, 11));
    cmd_opslaan.set_caption(app.Tekst(14, 12));
    cmd_annuleer.set_caption(app.Tekst(14, 13));
    cmd_help_icon.set_tooltip(app.Tekst(20, 40));
    cmd_help.set_tooltip(app.Tekst(20, 40));
    cmd_help.set_caption(app.Tekst(20, 41));
}

void QF_Wizzard::cmd_opslaan_Click() {
    Toepassing& app = core_.app();
    try {
        // The setting is written and saved before any command runs. The first option that is set
        // decides the command, and when none is set the screen is cleared.
        app.data.Instelling[Instelling_wizard] = chk_wiz.value() == 1 ? "1" : "0";
        Save_instellingen(app);
        // The command may close this window; nothing of it is used afterwards.
        if (Option1.value())
            core_.mnu_nieuw_bestand_Click();
        else if (Option2.value())
            core_.nieuw_bestand_wizzard();
        else if (Option3.value())
            core_.mnu_load_file_Click();
        else if (Option4.value())
            core_.mnu_instellingen_qy_Click();
        else if (Option5.value())
            core_.mnu_help_index_Click();
        else
            core_.Clear_screen();
    } catch (const std::exception& e) {
        // An exception from the save or from the command is shown with this code and goes no
        // further.
        Toon_foutmelding(app, e, "#F13-0");
    }
}

void QF_Wizzard::cmd_annuleer_Click() {
    // Cancel changes no setting and runs no command; it only clears the screen.
    core_.Clear_screen();
}

void QF_Wizzard::cmd_help_Click() {
    Show_help(core_.app(), core_.services().help, kHelpWizzard);
}

}  // namespace qz

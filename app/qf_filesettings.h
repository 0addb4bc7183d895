// The file settings window: a modal dialog with two tabs. "Settings" edits the six
// file settings (account number, current balance, iron balance, currency, owner,
// notes), the encryption flag and the password of the open file; "Summary" shows the
// file as last saved (CRC, size, date, the numbers of transactions and categories)
// and the notes. It opens for the open file (ShowFileInfo) or for a new file
// (NewFile), and is left by Save or Cancel. It writes only into the data store and
// the header globals; nothing goes to disk here.

#pragma once

#include <functional>

#include "app/bestandsinstellingen.h"
#include "app/toepassing.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

class QF_FileSettings : public platform::Form, public TranslatableWindow {
  public:
    // owner: the main window, owner of the modal showing. list_width: the width in
    // twips of the transaction list window, asked only while its open flag is 1.
    QF_FileSettings(Toepassing& app, platform::Services diensten, QWidget* owner,
                    std::function<int()> list_width = {});
    ~QF_FileSettings() override;

    // Public members.
    void interface_draw();
    // Fills the window for the open file and shows it modally.
    void ShowFileInfo();
    // Prepares the window for a new file and shows it modally; afterwards
    // Nieuw_geannuleerd tells whether the user cancelled.
    void NewFile();
    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox Pic_info{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::TabStrip TabStrip1{this};
    platform::Frame ChoiceFrame_0{this};
    platform::Frame ChoiceFrame_1{this};
    platform::Frame& ChoiceFrame(int i) { return i == 0 ? ChoiceFrame_0 : ChoiceFrame_1; }

    platform::Frame Frame_1{ChoiceFrame_0.widget()};
    platform::Label lbl_1{Frame_1.widget()};
    platform::TextBox txt_in_0{Frame_1.widget()};
    platform::Label lbl_2{Frame_1.widget()};
    platform::TextBox txt_in_1{Frame_1.widget()};
    platform::Label lbl_3{Frame_1.widget()};
    platform::TextBox txt_in_2{Frame_1.widget()};
    platform::Label lbl_4{Frame_1.widget()};
    platform::ComboBox combo_eenheid{Frame_1.widget(), true};

    platform::Frame Frame_2{ChoiceFrame_0.widget()};
    platform::Label lbl_10{Frame_2.widget()};
    platform::TextBox txt_in_4{Frame_2.widget()};
    platform::Label lbl_11{Frame_2.widget()};
    // The password, in a password box as the prompt has (make_password_box).
    platform::TextBox txt_pass{Frame_2.widget()};
    platform::CheckBox chk_encrypt{Frame_2.widget()};
    platform::PictureBox Picture1{Frame_2.widget()};
    platform::Label lbl_5{Frame_2.widget()};

    platform::Frame Frame_4{ChoiceFrame_1.widget()};
    platform::Label lbl_6{Frame_4.widget()};
    platform::Label lbl_info_1{Frame_4.widget()};
    platform::Label lbl_7{Frame_4.widget()};
    platform::Label lbl_info_2{Frame_4.widget()};
    platform::Label lbl_8{Frame_4.widget()};
    platform::Label lbl_info_3{Frame_4.widget()};
    platform::Label lbl_9{Frame_4.widget()};
    platform::Label lbl_info_4{Frame_4.widget()};

    platform::Frame Frame_3{ChoiceFrame_1.widget()};
    platform::TextBox txt_in_3{Frame_3.widget(), true};

    platform::CommandButton cmd_opslaan{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_help_icon{this};

    // Window variables.
    int Huidige_tab = 1;
    int Nieuw_bestand_modus = 0;
    // Whether the summary of the file (or its "not available" texts) is shown.
    bool overzicht_getoond_ = false;
    int Saldo_gewaarschuwd = 0;
    int IJzeren_saldo_gewaarschuwd = 0;

  protected:
    void on_load() override;  // Form_Load

  private:
    void build();
    void Toon_bestandsoverzicht();
    void TabStrip1_Click();
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();
    // The key filters: true when the box takes the character after the text before it.
    bool txt_in_0_KeyPress(unsigned char key);
    bool txt_in_1_KeyPress(unsigned char key, std::string_view before);
    bool txt_in_2_KeyPress(unsigned char key, std::string_view before);
    bool balance_key_press(unsigned char key, std::string_view before, const char* code);
    void fill_currencies();

    Toepassing& app_;
    platform::Services diensten_;
    QWidget* owner_;
    std::function<int()> list_width_;
};

}  // namespace qz

// The program settings dialog: a modal dialog with three tabs (start, transactions,
// graphs) in which the user views and changes the program settings. Four actions take
// effect at once and stay when the dialog is cancelled: the help-buttons box (setting
// 42 and the main toolbar), picking a language (the language tables and the texts of
// the open windows; setting 10 itself changes only on Save), the file-association box
// (the desktop's registration of ".qfn") and the two reset buttons. Every other control
// reaches the settings only through Save, which also writes the settings file. Save
// refuses a language file that cannot be read, so that the saved language stays one that
// the next start can read.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

// After a change of language: the main window's texts, then those of every open window,
// this dialog first, each from the current language tables.
void reassign_open_windows(QF_Core& core);

class QF_Properties : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Properties(QF_Core& core);
    ~QF_Properties() override;

    // Public members.
    void interface_draw();
    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::TabStrip TabStrip1{this};
    platform::Frame ChoiceFrame_0{this};
    platform::Frame ChoiceFrame_1{this};
    platform::Frame ChoiceFrame_2{this};
    platform::Frame& ChoiceFrame(int i);

    // Tab 1.
    platform::Frame Frame_algemeen{ChoiceFrame_0.widget()};
    platform::CheckBox chk_wiz{Frame_algemeen.widget()};
    platform::CheckBox chk_ass{Frame_algemeen.widget()};
    platform::CheckBox chk_help{Frame_algemeen.widget()};
    platform::Frame Frame_filter_taal{ChoiceFrame_0.widget()};
    platform::Label lbl_1{Frame_filter_taal.widget()};
    platform::ComboBox Combo_Filter{Frame_filter_taal.widget(), true};
    platform::CommandButton cmd_reset_filter{Frame_filter_taal.widget()};
    platform::Label lbl_2{Frame_filter_taal.widget()};
    platform::ComboBox Combo_taal{Frame_filter_taal.widget(), true};
    platform::CommandButton cmd_reset_taal{Frame_filter_taal.widget()};
    platform::Frame Frame_datum{ChoiceFrame_0.widget()};
    platform::OptionButton opt_datum_0{Frame_datum.widget()};
    platform::OptionButton opt_datum_1{Frame_datum.widget()};
    platform::OptionButton& opt_datum(int i) { return i == 0 ? opt_datum_0 : opt_datum_1; }

    // Tab 2.
    platform::Frame Frame_mutaties{ChoiceFrame_1.widget()};
    platform::Label lbl_3{Frame_mutaties.widget()};
    platform::Label lbl_4{Frame_mutaties.widget()};
    platform::Label lbl_5{Frame_mutaties.widget()};
    platform::Label lbl_6{Frame_mutaties.widget()};
    platform::TextBox txt_mu_0{Frame_mutaties.widget()};
    platform::TextBox txt_mu_1{Frame_mutaties.widget()};
    platform::TextBox txt_mu_2{Frame_mutaties.widget()};
    platform::TextBox txt_mu_3{Frame_mutaties.widget()};
    platform::TextBox txt_in_mu_0{Frame_mutaties.widget()};
    platform::TextBox txt_in_mu_1{Frame_mutaties.widget()};
    platform::TextBox txt_in_mu_2{Frame_mutaties.widget()};
    platform::TextBox txt_in_mu_3{Frame_mutaties.widget()};
    platform::TextBox& txt_mu(int i);
    platform::TextBox& txt_in_mu(int i);
    platform::OptionButton opt_mask_0{Frame_mutaties.widget()};
    platform::OptionButton opt_mask_1{Frame_mutaties.widget()};
    platform::OptionButton& opt_mask(int i) { return i == 0 ? opt_mask_0 : opt_mask_1; }
    platform::CheckBox chk_saldo{Frame_mutaties.widget()};
    platform::CheckBox chk_splitshow{Frame_mutaties.widget()};
    platform::CheckBox chk_meldjaar{Frame_mutaties.widget()};

    // Tab 3.
    platform::Frame Frame_pietype{ChoiceFrame_2.widget()};
    platform::Label lbl_7{Frame_pietype.widget()};
    platform::OptionButton opt_pietype_0{Frame_pietype.widget()};
    platform::OptionButton opt_pietype_1{Frame_pietype.widget()};
    platform::OptionButton opt_pietype_2{Frame_pietype.widget()};
    platform::OptionButton& opt_pietype(int i);
    platform::Frame Frame_grafiek{ChoiceFrame_2.widget()};
    platform::Label lbl_8{Frame_grafiek.widget()};
    platform::CheckBox chk_refreshPie{Frame_grafiek.widget()};
    platform::CheckBox chk_refreshLine{Frame_grafiek.widget()};
    platform::CheckBox chk_barcharts{Frame_grafiek.widget()};

    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_opslaan{this};

    // The number of the tab shown, 1 to 3.
    int Huidige_tab = 1;

  protected:
    void on_load() override;  // Form_Load

  private:
    void bouw();
    void Vul_bankfilters();
    void Vul_talen();
    void TabStrip1_Click();
    void chk_help_Click();
    void chk_ass_Click();
    void Combo_taal_Click();
    void cmd_reset_filter_Click();
    void cmd_reset_taal_Click();
    void txt_in_mu_Change();
    // The key filter of an upper-bound box: true when the box takes the character.
    bool txt_in_mu_KeyPress(unsigned char key);
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();
    void trap(const char* code, const std::function<void()>& f);

    QF_Core& core_;
    Toepassing& app_;
};

// The names of the files "*.ext" (a regular file whose name ends in "." and ext) in the
// folder, sorted by name without regard to case, as the settings dialog fills its lists.
// Throws when the folder cannot be read.
std::vector<std::string> file_names(const std::string& folder, const std::string& ext);

}  // namespace qz

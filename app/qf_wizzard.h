// The start wizard: a small modal dialog that offers a new user five ways to begin
// (a new file, a new file with a bank import, opening a file, the program settings,
// the manual) and whether it shows at the next start (setting 16). It does no work of
// its own: OK runs the main window's command of the chosen option.

#pragma once

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

class QF_Wizzard : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Wizzard(QF_Core& core);
    ~QF_Wizzard() override;

    // Public members.
    void Set_taal() override;
    void interface_draw();

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame_0{this};
    platform::OptionButton Option1{Frame_0.widget()};
    platform::OptionButton Option2{Frame_0.widget()};
    platform::OptionButton Option3{Frame_0.widget()};
    platform::OptionButton Option4{Frame_0.widget()};
    platform::OptionButton Option5{Frame_0.widget()};
    platform::Label lbl_1{Frame_0.widget()};
    platform::Label lbl_2{Frame_0.widget()};
    platform::Label lbl_3{Frame_0.widget()};
    platform::Label lbl_4{Frame_0.widget()};
    platform::Label lbl_5{Frame_0.widget()};
    platform::PictureBox Pic_1{Frame_0.widget()};
    platform::PictureBox Pic_2{Frame_0.widget()};
    platform::PictureBox Pic_3{Frame_0.widget()};
    platform::PictureBox Pic_4{Frame_0.widget()};
    platform::PictureBox Pic_5{Frame_0.widget()};
    platform::CheckBox chk_wiz{Frame_0.widget()};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_opslaan{this};

  protected:
    void on_load() override;  // Form_Load

  private:
    void bouw();
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();

    QF_Core& core_;
};

}  // namespace qz

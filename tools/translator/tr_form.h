// The form-name editor: renames a form of the main window's form list. A modal dialog;
// Save checks the name, puts it in the list and writes the tables back.

#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qz::translator {

class TR_Core;

class TR_Form : public platform::Form {
  public:
    explicit TR_Form(TR_Core& core);
    ~TR_Form() override;

    // Shows the dialog for form k (1 to 24).
    void Edit_form(int k);

    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame1{this};
    platform::TextBox txt_form{Frame1.widget()};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_save{this};

  protected:
    void on_load() override;

  private:
    void cmd_save_Click();
    void cmd_annuleer_Click();

    TR_Core& core_;
    int formulier_ = 0;
};

}  // namespace qz::translator

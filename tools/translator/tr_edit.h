// The row editor: adds a row to the selected form (New text) or changes the selected
// row (Edit text). A modal dialog; Save checks the text, stores it in the main window's
// row list and writes the tables back; Cancel changes nothing.

#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qz::translator {

class TR_Core;

class TR_Edit : public platform::Form {
  public:
    explicit TR_Edit(TR_Core& core);
    ~TR_Edit() override;

    // Shows the dialog for row r of the row list (counted from 0).
    void Edit_Row(int r);
    // Shows the dialog for a new row at the end of the row list.
    void New_Row();

    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame1{this};
    platform::TextBox txt_newtxt{Frame1.widget()};
    platform::Frame Frame2{this};
    platform::Label lbl_text{Frame2.widget()};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_save{this};

    // 0 new, 1 edit.
    int Modus = 0;

  protected:
    void on_load() override;

  private:
    void txt_newtxt_Change();
    void cmd_save_Click();
    void cmd_annuleer_Click();

    TR_Core& core_;
    int rij_ = -1;
};

}  // namespace qz::translator

// Search and replace in the rows of the selected form: a modal dialog that replaces a
// piece of text in every row (case-sensitive) and stays open for the next replacement.
// The tables see the changed rows at the next write-back.

#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qz::translator {

class TR_Core;

class TR_Replace : public platform::Form {
  public:
    explicit TR_Replace(TR_Core& core);
    ~TR_Replace() override;

    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame1{this};
    platform::TextBox txt_zoek{Frame1.widget()};
    platform::Frame Frame2{this};
    platform::TextBox txt_vervang{Frame2.widget()};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_replace{this};

  protected:
    void on_load() override;

  private:
    void cmd_replace_Click();
    void cmd_annuleer_Click();

    TR_Core& core_;
};

}  // namespace qz::translator

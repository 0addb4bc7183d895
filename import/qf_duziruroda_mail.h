// The filter listing window: a small modal dialog that lists a filter file of "My
// Filters" field by field, for the user to copy into an e-mail to the maker. It only
// shows the text; it sends nothing and writes no file.

#pragma once

#include <functional>

#include "app/toepassing.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

class QF_DuziRuroda_Mail : public platform::Form, public TranslatableWindow {
  public:
    QF_DuziRuroda_Mail(Toepassing& app, platform::Services diensten, std::function<int()> list_width = {});
    ~QF_DuziRuroda_Mail() override;

    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame_1{this};
    platform::Label lbl_1{Frame_1.widget()};
    platform::TextBox txt_filterfile{Frame_1.widget()};
    platform::CommandButton cmd_openen{Frame_1.widget()};
    platform::Frame Frame_2{this};
    platform::TextBox txt_filter_output{Frame_2.widget(), true};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_help_icon{this};

    // Event handlers.
    void cmd_openen_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();

  protected:
    void on_load() override;  // Form_Load

  private:
    void build();
    void Set_layout();

    Toepassing& app_;
    platform::Services diensten_;
    std::function<int()> list_width_;
};

}  // namespace qz

// The search-and-name dialog: the user types a search text and either gives every
// transaction whose record holds it a counter-party name, or gives one category to
// every transaction and split part that the text, read as a keyword list, matches.
// It stays open for the next search until it is cancelled.

#pragma once

#include <string>
#include <vector>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qz {

class QF_Zoek_Benoem : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Zoek_Benoem(QF_Core& core);
    ~QF_Zoek_Benoem() override;

    void Set_taal() override;

    platform::Label lbl_info{this};
    platform::Frame Frame_0{this};
    platform::TextBox txt_zoek{Frame_0.widget()};
    platform::Frame Frame_1{this};
    platform::OptionButton opt_type_0{Frame_1.widget()};
    platform::TextBox txt_vanaan{Frame_1.widget()};
    platform::CheckBox chk_overwrite{Frame_1.widget()};
    platform::OptionButton opt_type_1{Frame_1.widget()};
    platform::ComboBox combo_mu_cat{Frame_1.widget()};
    platform::Label lbl_omschrijving{Frame_1.widget()};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_replace{this};
    // The carrier of the category ids, below the visible part of the dialog.
    platform::ComboBox if_CaID{this};

    // Handlers.
    void cmd_replace_Click();
    void opt_type_Click(int index);
    void txt_zoek_Change();
    void combo_mu_cat_Click();

  protected:
    void on_load() override;

  private:
    QF_Core& core_;
    Toepassing& app_;
};

void connect_zoek_benoem(QF_Core& core);

}  // namespace qz

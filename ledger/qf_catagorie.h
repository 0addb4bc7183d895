// The category editor: a modal dialog for a new category or a changed one (name,
// colour, monthly budget, kind, description, keywords and whether its keywords may
// replace a category that a transaction already has). It refuses what a category may
// not hold, stores the record and brings the open windows that show categories up to
// date.

#pragma once

#include <string>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"

class QIcon;

namespace qz {

// The swatch of colour number n (1 to 30): a black ring around the palette's face
// colour.
QIcon kleur_staal(int n);

class QF_Catagorie : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_Catagorie(QF_Core& core);
    ~QF_Catagorie() override;

    // Public members.
    void new_catagorie();
    void Show_Catagorie(const std::string& id);
    void Set_taal() override;

    platform::Label lbl_info{this};
    platform::Frame Frame_naam{this};
    platform::Label lbl_naam{Frame_naam.widget()};
    platform::TextBox txt_ca_naam{Frame_naam.widget()};
    platform::Label lbl_kleur{Frame_naam.widget()};
    platform::ImageCombo combo_ca_kleur{Frame_naam.widget()};
    platform::Label lbl_budget{Frame_naam.widget()};
    platform::TextBox txt_ca_budget{Frame_naam.widget()};
    platform::Label lbl_per_maand{Frame_naam.widget()};
    platform::Frame Frame_soort{this};
    platform::OptionButton opt_soort_0{Frame_soort.widget()};
    platform::OptionButton opt_soort_1{Frame_soort.widget()};
    platform::Frame Frame_omschrijving{this};
    platform::TextBox txt_ca_omschrijving{Frame_omschrijving.widget(), true};
    platform::Frame Frame_trefwoorden{this};
    platform::Label lbl_trefwoorden{Frame_trefwoorden.widget()};
    platform::TextBox txt_ca_trefwoorden{Frame_trefwoorden.widget()};
    platform::Label lbl_voorbeeld{Frame_trefwoorden.widget()};
    platform::CheckBox chk_overwrite{Frame_trefwoorden.widget()};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_annuleer{this};
    platform::CommandButton cmd_opslaan{this};

    // Handlers.
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    void cmd_help_Click();
    // The budget's key filter: true when the box takes the character.
    bool txt_ca_budget_KeyPress(unsigned char key);

    bool nieuw() const { return nieuw_; }

  protected:
    void on_load() override;

  private:
    QF_Core& core_;
    Toepassing& app_;
    bool nieuw_ = true;
    std::size_t positie_ = 0;
    std::string id_;
};

}  // namespace qz

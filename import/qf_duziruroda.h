// The filter wizard: a modal dialog that builds a bank filter from a sample export file
// in five steps (the file and whether to make or edit a filter; the separators; the
// account, amount and date fields; the counter-party, description and details; the
// sign of the amount, the name and the bank's web site), test-runs it on the sample
// with the import engine's test mode and saves it in "My Filters". The sample panel on
// the left shows one row of the sample split into its numbered fields at every step.
//
// The controls are the filter under construction: Filter_uit_formulier writes them
// into the program's current filter definition, Filter_naar_formulier reads them back.

#pragma once

#include <array>
#include <functional>

#include "app/toepassing.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

class QF_DuziRuroda : public platform::Form, public TranslatableWindow {
  public:
    QF_DuziRuroda(Toepassing& app, platform::Services diensten, std::function<int()> list_width = {});
    ~QF_DuziRuroda() override;

    // Public members.
    void interface_draw();
    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::PictureBox pic_mannetje{Pic_XP_infobar.widget()};
    platform::Label lbl_info{Pic_XP_infobar.widget()};

    platform::Frame Frame_0{this};
    platform::Label lbl_5{Frame_0.widget()};
    platform::Label lbl_nr{Frame_0.widget()};
    platform::ListBox lst_SampleData{Frame_0.widget()};
    platform::CommandButton cmd_prevrow{Frame_0.widget()};
    platform::CommandButton cmd_nextrow{Frame_0.widget()};

    platform::Frame ChoiceFrame_0{this}, ChoiceFrame_1{this}, ChoiceFrame_2{this}, ChoiceFrame_3{this},
        ChoiceFrame_4{this};
    platform::Frame& ChoiceFrame(int i) { return *pages_.at(static_cast<std::size_t>(i)); }

    // Step 1.
    platform::Frame Frame_1{ChoiceFrame_0.widget()};
    platform::OptionButton Opt_new_0{Frame_1.widget()}, Opt_new_1{Frame_1.widget()};
    platform::Frame Frame_2{ChoiceFrame_0.widget()};
    platform::Label lbl_1{Frame_2.widget()};
    platform::TextBox txt_file{Frame_2.widget()};
    platform::CommandButton cmd_browse{Frame_2.widget()};
    platform::Label lbl_2{Frame_2.widget()};
    platform::Label lbl_3{Frame_2.widget()};
    platform::TextBox txt_ext{Frame_2.widget()};
    platform::Frame Frame_3{ChoiceFrame_0.widget()};
    platform::Label lbl_4{Frame_3.widget()};
    platform::TextBox txt_filterfile{Frame_3.widget()};
    platform::CommandButton cmd_openen{Frame_3.widget()};

    // Step 2.
    platform::Frame Frame_4{ChoiceFrame_1.widget()};
    platform::OptionButton Opt_regel{Frame_4.widget()};
    platform::Frame Frame_5{ChoiceFrame_1.widget()};
    platform::OptionButton Opt_veld_0{Frame_5.widget()}, Opt_veld_1{Frame_5.widget()},
        Opt_veld_2{Frame_5.widget()}, Opt_veld_3{Frame_5.widget()};
    platform::Frame Frame_6{ChoiceFrame_1.widget()};
    platform::CheckBox chk_bank{Frame_6.widget()};
    platform::CheckBox chk_tremaclear{Frame_6.widget()};

    // Step 3.
    platform::Frame Frame_7{ChoiceFrame_2.widget()};
    platform::Label lbl_6{Frame_7.widget()}, lbl_7{Frame_7.widget()}, lbl_8{Frame_7.widget()};
    platform::TextBox txt_vld_0{Frame_7.widget()}, txt_vld_1{Frame_7.widget()}, txt_vld_3{Frame_7.widget()};
    platform::Frame Frame_8{ChoiceFrame_2.widget()};
    platform::Label lbl_9{Frame_8.widget()};
    platform::TextBox txt_vld_2{Frame_8.widget()};
    platform::OptionButton Opt_date_0{Frame_8.widget()}, Opt_date_1{Frame_8.widget()},
        Opt_date_2{Frame_8.widget()}, Opt_date_3{Frame_8.widget()}, Opt_date_4{Frame_8.widget()},
        Opt_date_5{Frame_8.widget()};

    // Step 4.
    platform::Frame Frame_9{ChoiceFrame_3.widget()};
    platform::Label lbl_10{Frame_9.widget()};
    platform::TextBox txt_vld_5{Frame_9.widget()};
    platform::Frame Frame_10{ChoiceFrame_3.widget()};
    platform::Label lbl_11{Frame_10.widget()};
    platform::TextBox txt_vld_6{Frame_10.widget()};
    platform::CheckBox chk_OMlowercase{Frame_10.widget()};
    platform::OptionButton opt_details_0{Frame_10.widget()}, opt_details_1{Frame_10.widget()},
        opt_details_2{Frame_10.widget()};
    platform::TextBox txt_vld_7{Frame_10.widget()}, txt_vld_8{Frame_10.widget()},
        txt_vld_9{Frame_10.widget()};
    platform::CheckBox chk_DTlowercase{Frame_10.widget()};
    platform::CheckBox chk_smart{Frame_10.widget()};

    // Step 5.
    platform::Frame Frame_11{ChoiceFrame_4.widget()};
    platform::OptionButton Opt_debnot_0{Frame_11.widget()}, Opt_debnot_1{Frame_11.widget()};
    platform::TextBox txt_vld_4{Frame_11.widget()};
    platform::Label lbl_12{Frame_11.widget()}, lbl_13{Frame_11.widget()};
    platform::TextBox txt_MUTB{Frame_11.widget()}, txt_MUTA{Frame_11.widget()};
    platform::Frame Frame_12{ChoiceFrame_4.widget()};
    platform::Label lbl_14{Frame_12.widget()}, lbl_15{Frame_12.widget()};
    platform::TextBox txt_filternaam{Frame_12.widget()}, txt_bankurl{Frame_12.widget()};

    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_test{this};
    platform::CommandButton cmd_back{this};
    platform::CommandButton cmd_next{this};
    platform::CommandButton cmd_savefilter{this};
    platform::TextBox txt_regel{this};

    // The control arrays by index.
    platform::TextBox& txt_vld(int i) { return *vld_.at(static_cast<std::size_t>(i)); }
    platform::OptionButton& Opt_new(int i) { return i == 0 ? Opt_new_0 : Opt_new_1; }
    platform::OptionButton& Opt_veld(int i) { return *veld_.at(static_cast<std::size_t>(i)); }
    platform::OptionButton& Opt_date(int i) { return *date_.at(static_cast<std::size_t>(i)); }
    platform::OptionButton& opt_details(int i) { return *details_.at(static_cast<std::size_t>(i)); }
    platform::OptionButton& Opt_debnot(int i) { return i == 0 ? Opt_debnot_0 : Opt_debnot_1; }

    // Window state.
    int Huidige_stap = 1;
    int Aantal_stappen = 5;

    // Event handlers, reached by the tests as the user reaches them.
    void cmd_next_Click();
    void cmd_back_Click();
    void Opt_new_Click(int index);
    void Opt_debnot_Click(int index);
    void opt_details_Click(int index);
    // The key filter of the field-number boxes: true when a box takes the character.
    bool txt_vld_KeyPress(int index, unsigned char key);
    void cmd_help_Click();
    void cmd_browse_Click();
    void cmd_openen_Click();
    void cmd_nextrow_Click();
    void cmd_prevrow_Click();
    void lst_SampleData_Click();
    void Opt_veld_Click(int index);
    void chk_tremaclear_Click();
    void cmd_test_Click();
    void cmd_savefilter_Click();

    bool Valideer_stap();
    void Filter_uit_formulier();
    void Filter_naar_formulier();

  protected:
    void on_load() override;  // Form_Load
    void on_unload() override;

  private:
    void build();
    void Toon_stap_titel();
    void Laad_voorbeeldbestand(const std::string& path);
    void Toon_voorbeeldregel(int row);
    void show_step(int step);
    void warn(const std::string& text);
    // Runs f; a failure shows the common error box with code; false then.
    bool trap(const char* code, const std::function<void()>& f);

    Toepassing& app_;
    platform::Services diensten_;
    std::function<int()> list_width_;
    std::array<platform::Frame*, 5> pages_{};
    std::array<platform::TextBox*, 10> vld_{};
    std::array<platform::OptionButton*, 4> veld_{};
    std::array<platform::OptionButton*, 6> date_{};
    std::array<platform::OptionButton*, 3> details_{};
};

}  // namespace qz

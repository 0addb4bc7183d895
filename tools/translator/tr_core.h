// The translator's main window and its only top-level window: the header boxes of the
// open language file, the list of its 24 forms and the rows of the selected form, with
// the file commands, the row commands, About and the maker's web site. Loading it is
// the program's start-up; unloading it ends the program. The texts are built in, in
// English.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"
#include "tools/translator/openwith.h"
#include "tools/translator/taaldata.h"

class QMenuBar;
class QStatusBar;

namespace qz::translator {

class TR_Core : public platform::Form {
  public:
    explicit TR_Core(platform::Services diensten);
    ~TR_Core() override;

    Taaldata& taal() { return taal_; }
    platform::Services& services() { return services_; }
    platform::MenuItem& menu(std::string_view name) const { return menus_->item(name); }

    // Global settings of the program.
    std::string Programma_titel;
    std::string Programma_versie;
    std::string Documenten_map;
    std::string Website_1;
    std::string Website_2;
    // "1" shows the Extra menu (Save as code) at the next Set_statusbar.
    std::string Extra_menu_flag = "0";

    // The window.
    platform::Toolbar& Toolbar1() const { return *Toolbar1_; }
    platform::StatusBar& StatusBar() const { return *StatusBar_; }
    QWidget* const inhoud;
    platform::Frame Frame1{inhoud};
    platform::Label lbl_filetitle{Frame1.widget()};
    platform::TextBox txt_filetitle{Frame1.widget()};
    platform::Label lbl_app{Frame1.widget()};
    platform::TextBox txt_app{Frame1.widget()};
    platform::TextBox txt_versie{Frame1.widget()};
    platform::Label lbl_naam{Frame1.widget()};
    platform::TextBox txt_naam{Frame1.widget()};
    platform::Label lbl_date{Frame1.widget()};
    platform::TextBox txt_date{Frame1.widget()};
    platform::Label lbl_rev{Frame1.widget()};
    platform::TextBox txt_rev{Frame1.widget()};
    platform::Frame Frame2{inhoud};
    platform::ListBox lst_forms{Frame2.widget()};
    platform::Frame Frame3{inhoud};
    platform::ListBox lst_lang{Frame3.widget()};

    // Commands.
    void mnu_new_Click();
    void mnu_open_Click();
    void mnu_save_Click();
    void mnu_saveas_Click();
    void mnu_exit_Click();
    void mnu_text_new_Click();
    void mnu_text_edit_Click();
    void mnu_text_insert_Click();
    void mnu_text_delete_Click();
    void mnu_text_replace_Click();
    void mnu_savecode_Click();
    void mnu_about_Click();
    void mnu_website_Click();
    void Toolbar1_ButtonClick(int index);

    // What the dialogs use.
    void Set_edit_status();
    void Set_statusbar();
    void Refresh_taaldata();
    // Shows the form names and the rows of the tables' lists again, keeping the
    // selected row.
    void Toon_lijsten();
    Headervakken headervakken() const;

  protected:
    void on_load() override;  // Form_Load
    bool on_query_unload() override;

  private:
    void bouw();
    void build_menus();
    void build_toolbar();
    void Set_toolbar_tips();
    void Clear_language_data();
    void lst_forms_Click();
    void lst_forms_DblClick();
    void lst_lang_Click();
    void txt_filetitle_DblClick();
    void wijziging();
    void schik();
    // Runs f; a failure shows the error box with code.
    void trap(const char* code, const std::function<void()>& f);
    platform::MsgAnswer vraag(std::string_view tekst, std::string_view titel = "");
    // Texts that name the open file in the header.
    void zet_bestandsnaam(const std::string& path);

    platform::Services services_;
    Class_Openwith openwith_;
    Taaldata taal_;
    QMenuBar* menubalk_ = nullptr;
    QStatusBar* statusbalk_ = nullptr;
    std::unique_ptr<platform::MenuBar> menus_;
    std::unique_ptr<platform::Toolbar> Toolbar1_;
    std::unique_ptr<platform::StatusBar> StatusBar_;
    // Set while the program fills the lists, so that their selection handlers stay out.
    bool vullen_ = false;
    // Set by Exit: the close then asks no second question.
    bool afsluiten_ = false;
};

}  // namespace qz::translator

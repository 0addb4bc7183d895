// Probelet's main window: it runs the checks when it loads and on "Run diagostic test",
// shows each check's outcome in green or dark red with the facts about the computer in
// three frames, and keeps the report of every run for the report window (HW_Text). Its
// menus open the user's folders, the maker's web site and the desktop's display
// settings. Unloading it ends the program.

#pragma once

#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"
#include "tools/diagnostics/desktop.h"
#include "tools/diagnostics/diagnose.h"
#include "tools/diagnostics/hardware.h"

namespace qz::probelet {

// The maker's web site and the two addresses of the About box.
inline constexpr const char* kWebsiteAddress = "https://www.torvane.example/";
inline constexpr const char* kWebsite2Address = "https://support.torvane.example/";

class HW_Core : public platform::Form {
  public:
    HW_Core(SystemFacts& facts, const platform::Services& services, FolderOpener& folders);
    ~HW_Core() override;

    // The report so far: one block per run.
    const std::string& ResultsText() const;
    const Paths& paths() const;

    platform::MenuBar& menus() { return *menus_; }
    platform::MenuItem& menu(std::string_view name) { return menus_->item(name); }

  private:
    QWidget* client_;
    QMenuBar* menu_bar_;

  public:
    platform::Frame Frame1{client_};
    platform::Label lbl_admin{Frame1.widget()};
    platform::Label lblScreenWidth{Frame1.widget()};
    platform::Label lblWriteReadRoot{Frame1.widget()};
    platform::Label lblWriteReadUser{Frame1.widget()};
    platform::Label DeleteFileFromRoot{Frame1.widget()};
    platform::Label DeleteFileFromUser{Frame1.widget()};
    platform::Label lblCharSet{Frame1.widget()};
    platform::Label lblResult{Frame1.widget()};
    platform::CommandButton cmd_results{Frame1.widget()};
    platform::PictureBox picResult{Frame1.widget()};

    platform::Frame Frame2{client_};
    platform::Label lblProc{Frame2.widget()};
    platform::Label lblRam{Frame2.widget()};
    platform::Label lblFreeSpace{Frame2.widget()};
    platform::Label lblResolution{Frame2.widget()};
    platform::Label lblNetwork{Frame2.widget()};

    platform::Frame Frame3{client_};
    platform::Label lblOs{Frame3.widget()};
    platform::Label lblLanguage{Frame3.widget()};
    platform::Label lblMonetary{Frame3.widget()};
    platform::Label lblSeparators{Frame3.widget()};
    platform::Label lblShortDate{Frame3.widget()};

    // Serves only the character-set check; never shown.
    platform::TextBox txtCharsTest{client_};

    // The caption labels in front of the value labels, top to bottom per frame.
    std::vector<std::unique_ptr<platform::Label>> captions;

  protected:
    void on_load() override;  // Form_Load

  private:
    void Run_diagnose();
    void cmd_results_Click();
    void mnu_runme_Click();
    void mnu_showResults_Click();
    void mnu_openappdata_Click();
    void mnu_openmydoc_Click();
    void mnu_openroot_Click();
    void mnu_changedisplay_Click();
    void mnu_website_Click();
    void mnu_about_Click();
    void mnu_exit_Click();

    void build_menus();
    void open_place(const std::string& path, const char* code);
    platform::Label* label_named(const std::string& name);

    SystemFacts& facts_;
    platform::Services services_;
    FolderOpener& folders_;
    std::unique_ptr<platform::MenuBar> menus_;
    std::unique_ptr<Diagnostics> diagnostics_;
};

}  // namespace qz::probelet

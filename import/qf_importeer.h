// The import window: a modal dialog in three steps. Step 1 picks a bank filter from
// the ".fil" files of "My Filters", step 2 links to the bank's web site for the
// download of the period since the last import, step 3 picks the downloaded file.
// Import runs the import engine and then has the program catch up: the transactions
// are sorted, the transaction list is refreshed (which closes this window and asks
// about the balance), the categories are applied and the open charts follow.

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/mutaties.h"
#include "app/toepassing.h"
#include "import/importeren.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/diensten.h"
#include "platform/form.h"

namespace qz {

// What follows an import, in this order; each part connects where its window lives.
struct Import_vervolg {
    // Sorts the transactions newest first (marks the file changed): the run's records, as
    // the engine tells of them, stand above those of their date stored before, newest
    // first.
    std::function<void(const Geimporteerde_regels& nieuw)> sorteer;
    // Refreshes the transaction list. na_import: lines were imported, so the import
    // window closes and the balance question comes first.
    std::function<void(bool na_import)> refresh_lijst;
    // The main window's categorise-all command.
    std::function<void()> categoriseer_alles;
    // The open charts that refresh by themselves.
    std::function<void()> ververs_grafieken;
};

class QF_Importeer : public platform::Form, public TranslatableWindow, public Importvenster_poort {
  public:
    // list_width: the width of the transaction list window while it is open.
    QF_Importeer(Toepassing& app, platform::Services diensten, Import_vervolg vervolg,
                 std::function<int()> list_width = {});
    ~QF_Importeer() override;

    // Public members.
    void interface_draw();
    void Set_taal() override;

    // Controls.
    platform::PictureBox Pic_XP_infobar{this};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame_1{this};
    platform::Label lbl_1{Frame_1.widget()};
    platform::ComboBox Combo_Filter{Frame_1.widget()};
    platform::Frame Frame_2{this};
    platform::Label lbl_2{Frame_2.widget()};
    platform::Label lbl_bank{Frame_2.widget()};
    platform::Label lbl_3{Frame_2.widget()};
    platform::Label lbl_start{Frame_2.widget()};
    platform::Label lbl_4{Frame_2.widget()};
    platform::Label lbl_stop{Frame_2.widget()};
    platform::Label lbl_5{Frame_2.widget()};
    platform::Label lbl_downloadmap{Frame_2.widget()};
    platform::Label lbl_7{Frame_2.widget()};
    platform::Label lbl_bankhelp{Frame_2.widget()};
    platform::Frame Frame_3{this};
    platform::Label lbl_6{Frame_3.widget()};
    platform::TextBox txt_filename{Frame_3.widget()};
    platform::CommandButton cmd_browse{Frame_3.widget()};
    platform::TextBox txt_MuBestand{this};
    platform::TextBox txt_status{this};
    platform::CommandButton cmd_importeer{this};
    platform::ProgressBar ProgressBar{this};
    platform::CommandButton cmd_help{this};
    platform::CommandButton cmd_help_icon{this};

    // Event handlers, reached by the tests as the user reaches them.
    void Combo_Filter_Click();
    void cmd_browse_Click();
    void lbl_downloadmap_Click() { cmd_browse_Click(); }
    void lbl_bank_Click();
    void lbl_bankhelp_Click();
    void cmd_importeer_Click();
    void cmd_help_Click();

    // The result of the last run of the engine.
    const ImportResult& resultaat() const { return resultaat_; }

    // The engine's side of the window.
    void voortgang_bereik(int minimum, int maximum) override;
    void voortgang_waarde(int waarde) override;
    void voortgang_zichtbaar(bool zichtbaar) override;
    std::string bestandsnaam() override;
    void run_klaar() override;

  protected:
    void on_load() override;  // Form_Load

  private:
    void build();
    void trap(const char* code, const std::function<void()>& f);

    Toepassing& app_;
    platform::Services diensten_;
    Import_vervolg vervolg_;
    std::function<int()> list_width_;
    // The filter chosen in the box has loaded; browsing and importing wait for it.
    bool filter_geladen_ = false;
    ImportResult resultaat_;
};

// The names of the filter files in the folder, without ".fil", in alphabetical order.
std::vector<std::string> filter_names(const std::string& folder);

// Today's date as the import window shows it: "dd-mm-yyyy", or "mm-dd-yyyy" when
// setting 41 is "1".
std::string date_text(std::chrono::system_clock::time_point t, const std::string& setting41);

}  // namespace qz

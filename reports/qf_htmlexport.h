// The export dialog: writes the rows that the transaction list shows as the HTML report
// (with its options: transaction and category statistics, averages per month, narrow
// tables for the printer) or as the XML file, to a file of the user's choice or to the
// automatic file ("AutoReportFile.html" in "My Reports", "TempExportfile.xml" in the
// application data), closes itself and opens the file with the desktop's program.
//
// The options cascade: category statistics only with transaction statistics, averages
// only with category statistics; the rules run whenever a value changes, by the user or
// by the program.

#pragma once

#include <memory>
#include <string>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "reports/exportbron.h"

namespace qz {

namespace platform {
class ListView;
}

// The rows of a list view as the exports read them.
class Lijstweergave_rijen : public Exportrijen {
  public:
    explicit Lijstweergave_rijen(const platform::ListView& lijst) : lijst_(lijst) {}
    int aantal() const override;
    const std::string& tekst(int rij) const override;
    Rijsoort soort(int rij) const override;
    const std::string& cel(int rij, int k) const override;

  private:
    const platform::ListView& lijst_;
};

// What an export reads besides the rows: today's date and the time from the clock, the
// decimal separator and the long time from the regional settings, the year shown in
// the transaction list.
Exportbron Maak_exportbron(QF_Core& core, const Exportrijen& rijen);

class QF_HTMLExport : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_HTMLExport(QF_Core& core);
    ~QF_HTMLExport() override;

    void interface_draw();
    void Set_taal() override;

    platform::PictureBox Pic_XP_infobar{this};
    platform::Label lbl_info{Pic_XP_infobar.widget()};
    platform::Frame Frame_1{this};
    platform::OptionButton opt_type_0{Frame_1.widget()};
    platform::OptionButton opt_type_1{Frame_1.widget()};
    platform::OptionButton& opt_type(int index) { return index == 0 ? opt_type_0 : opt_type_1; }
    platform::Frame Frame_2{this};
    platform::CheckBox chk_mutstat{Frame_2.widget()};
    platform::CheckBox chk_catstat{Frame_2.widget()};
    platform::CheckBox chk_gem{Frame_2.widget()};
    platform::Frame Frame_3{this};
    platform::CheckBox chk_print{Frame_3.widget()};
    platform::CheckBox chk_filename{Frame_3.widget()};
    platform::CommandButton cmd_help_icon{this};
    platform::CommandButton cmd_help{this};
    platform::ProgressBar ProgressBar{this};
    platform::CommandButton cmd_exporteer{this};

    // Handlers.
    void opt_type_Click(int index);
    void chk_mutstat_Click();
    void chk_catstat_Click();
    void cmd_exporteer_Click();
    void cmd_help_Click();

    // The file text of the export the options choose (HTML or XML), built from the rows
    // of the transaction list; "" when the list is closed.
    std::string Maak_exporttekst();
    // The file an export goes to without a name of the user's choice.
    std::string Automatisch_pad() const;

  protected:
    void on_load() override;  // Form_Load

  private:
    void Exporteer_html();
    void Exporteer_xml();
    struct Bestemming {
        std::string titel, map, naam, filter, patroon, automatisch;
    };
    // Writes the text to the chosen or automatic file and opens it; code: the error
    // box's code of the export.
    void Schrijf_en_open(const std::string& tekst, const Bestemming& b, const char* code);
    class Voortgang;

    QF_Core& core_;
    Toepassing& app_;
    std::unique_ptr<Voortgang> voortgang_;
};

}  // namespace qz

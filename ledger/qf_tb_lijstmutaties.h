// The transaction list window: a tool window in the main window's work area that
// shows the transactions of one year, or of a search over every year, with a running
// bank balance, split parts and shading. Its tool bar, search box, year box and list
// carry the commands on transactions; the main window's transactions menu acts on the
// rows selected here.
//
// Other windows call the window through the functions of namespace Lijstmutaties
// below, which open it when it is closed: the load (with its own first refresh) runs
// at the point where the operation first needs the window, and the operation then
// goes on with the open window.
//
// The window's variables (the search text, the warnings shown, the search layout and
// the column widths) outlive the window object: they belong to the main window for
// the whole run, as the variables of a window that is unloaded and loaded again.

#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "ledger/mutatielijst.h"
#include "ledger/rijkleuren.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/listview.h"
#include "platform/voortgang.h"

class QStatusBar;

namespace qz {

// Whether a refresh follows an import: the import window closes and the balance
// question is asked before the list is built.
enum class Na_import { Nee, Ja };

// The window variables that outlive the window object.
struct Mutatielijst_staat {
    std::string Zoektekst;
    float Gewaarschuwd_aantal = 0;
    float Gewaarschuwd_jaren = 0;
    bool Zoek_layout_actief = false;
    std::int16_t Saldo_breedte = 0;
    std::int16_t Omschrijving_breedte = 0;
};
Mutatielijst_staat& mutatielijst_staat(QF_Core& core);

class QF_tb_LijstMutaties : public platform::Form, public TranslatableWindow {
  public:
    explicit QF_tb_LijstMutaties(QF_Core& core);
    ~QF_tb_LijstMutaties() override;

    // Public members, in the order of the window's interface.
    void interface_draw();
    void ZoekMutatie(std::string_view tekst);
    void Refresh_mutaties(Na_import na = Na_import::Nee);
    void Delete_Mutatie();
    void Clear_Category();
    void Mutatie_update(std::string_view MuID);
    // The rows follow an edit of the records where they stand: the rows of transactions
    // that went or moved go, those of one that came or moved come in their place, and
    // positions, balances and bands follow, as a rebuild of the year would show them.
    // False when the list is not one that can follow in place (a search, another year,
    // a year that came or went, a warning still to show, many changes): the caller
    // then refreshes it. The list keeps its place on screen; kies: the chosen record's
    // rows alone are then highlighted, as after a refresh, else none is; the chosen
    // transaction is then what is highlighted.
    bool Volg_wijziging(const Lijstwijziging& w, bool kies = true);
    // Runs bouw (a rebuild of the list) after the edit w of the records that the list could
    // not follow in place: the rows it showed are found again through the edit, where
    // their records went (a deleted row is never taken for a row that reads the same).
    void bouw_na_wijziging(const Lijstwijziging& w, const std::function<void()>& bouw);
    // The rows of the chosen record (Selected_MuID at Selected_positie) alone selected
    // and in view, as after a refresh, with the command state and their totals.
    void kies_geselecteerde_rijen();
    // The rows of the chosen record, in list order (none when it is not shown).
    std::vector<int> gekozen_rijen();
    // The rows built afresh for the year or the search; then the chosen record's rows
    // highlighted again where the list shows them (kies_geselecteerde_rijen).
    void Maak_mutatie_lijst();
    void Set_taal() override;
    // After the program settings were saved: the balance column, the tool-bar buttons, the
    // shading and the rows (dates, split parts) as a fresh opening of the window shows them,
    // for the year or search shown.
    void Volg_instellingen();
    // After the file settings were saved (or the language picked): the rows (balances,
    // amounts in the currency, texts) and totals built again for the year or search shown.
    void Volg_bestandsinstellingen();

    // The row shading, red and green or blue (settings 15).
    void Kleur_mutatie_rijen();
    void Kleur_mutatie_rijen_blauw();

    // Rewrites the rows (transactions and split parts) whose category is CaID, as a
    // renamed category shows its new name without a rebuild.
    void werk_categorie_rijen_bij(const std::string& CaID);
    // The bands as last shaded, one per row.
    const std::vector<Rijband>& Rijbanden() const { return banden_; }

    // Progress of long operations on the records, shown in this window.
    platform::ProgressSink& voortgang();

    // Controls.
    platform::Toolbar Toolbar{this};
    platform::ComboBox Combo_sortjaar{this, true};
    platform::TextBox txt_zoek{this};
    platform::PictureBox pic_zoek{this};
    platform::PictureBox Pic_infobox{this};
    platform::PictureBox PicBack{Pic_infobox.widget()};
    platform::Label lblBack{Pic_infobox.widget()};
    platform::ListView LV_browse_mutaties{this, true};
    std::unique_ptr<platform::StatusBar> StatusBar;
    platform::ProgressBar ProgressBar{this};

    // The window variables (see above).
    Mutatielijst_staat& staat;

    // Event handlers, public so that the main window's commands and the tests reach
    // them as the user would.
    void Toolbar_ButtonClick(int index);
    void Combo_sortjaar_Click();
    void txt_zoek_KeyPress(int& key);
    void pic_zoek_Click();
    void lblBack_Click();
    void PicBack_Click();
    // The chosen transaction, the command state and the totals follow what is
    // highlighted; run by the list after every change of its selection, whatever made it.
    void LV_browse_mutaties_Click();
    void LV_browse_mutaties_DblClick();
    void LV_browse_mutaties_KeyUp(int key_code, int shift);
    void LV_browse_mutaties_KeyPress(int& key);
    void LV_browse_mutaties_MouseDown(int button, int shift, int x, int y);
    void LV_browse_mutaties_OLEDragDrop(const std::string& tekst);

    // Refresh from step 2 on: the caller has done the import step.
    void refresh_na_import_stap();

  protected:
    void on_load() override;  // Form_Load
    void on_unload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    void Maak_jaren_lijst();
    void Set_zoek_layout(bool aan);
    void Set_menu_status();
    // The number and totals of the given rows (the highlighted ones), and the commands on
    // one transaction off for several.
    void Show_selectie_totalen(const std::vector<int>& geselecteerd);
    // The chosen transaction (Selected_MuID at Selected_positie) becomes the highlighted
    // row that the commands act on (Gekozen_rij), none when nothing is highlighted; then
    // the command state.
    void neem_selectie_over(const std::vector<int>& geselecteerd);
    // The rows of the list built afresh, none selected.
    void bouw_mutatie_lijst();
    void Set_toolbar_status();
    void Form_Resize();
    void kleur(Kleurschema schema, const char* code);
    void paint_row(QPainter& p, const QRect& rect, int index) const;
    void ververs_grafieken();
    // True when the years the records hold are not those the year box offers.
    bool jaren_veranderd() const;
    void werk_rijen_bij(const std::vector<std::string>& ids);
    void wijzig_einde();
    bool volg_wijziging(const Lijstwijziging& w, bool kies);
    // These rows alone selected and in view, the first current (none: no row selected).
    void kies_rijen(const std::vector<int>& rijen);
    // The totals of the selected rows in the status bar (panels 3 to 5).
    void toon_totalen(const Selectie_totalen& t);
    class Rijen;
    // Runs f; a failure shows the common error box with code and ends the handler.
    void trap(const char* code, const std::function<void()>& f);
    int instelling_breedte(int k, bool streng) const;

    // While the window itself changes the rows and their highlight (a build, following
    // an edit, a delete), it takes the chosen transaction over once at the end; the
    // list's word of each change waits for the outermost of these and is not taken.
    class EigenKeuze;
    int eigen_keuze_ = 0;

    QF_Core& core_;
    Toepassing& app_;
    std::vector<Rijband> banden_;
    class Voortgang;
    std::unique_ptr<Voortgang> voortgang_;
    bool in_resize_ = false;
    // The search the list shows ("" for the year), for a change of language, and the year
    // of its build.
    std::string getoonde_zoektekst_;
    std::string getoond_jaar_;
    // What the last build of the year's list left for following edits in place (nothing
    // after a search); the rows keep each transaction's saldo_w as their value.
    std::optional<Lijstopbouw> opbouw_;
    // The edit of the records that the running rebuild follows (bouw_na_wijziging).
    const Lijstwijziging* na_wijziging_ = nullptr;
};

// Calls on the transaction list window that open it when it is closed.
namespace Lijstmutaties {
// The window while it is loaded, else null; never opens it.
QF_tb_LijstMutaties* venster(QF_Core& core);
// Loads and shows the window when it is closed.
QF_tb_LijstMutaties* open(QF_Core& core);

// After an import the import window closes and the balance question comes first;
// then the window opens (with its own first refresh) and the refresh goes on.
void Refresh_mutaties(QF_Core& core, Na_import na = Na_import::Nee);
// The search text is set first, so a window that opens here opens on the result.
void ZoekMutatie(QF_Core& core, std::string_view tekst);
void Maak_mutatie_lijst(QF_Core& core);
void Mutatie_update(QF_Core& core, std::string_view MuID);
// The open list follows the edit in place where it can, else it is refreshed (and
// opened when it is closed) as Refresh_mutaties does.
void Volg_wijziging(QF_Core& core, const Lijstwijziging& w);
void interface_draw(QF_Core& core);
void Delete_Mutatie(QF_Core& core);
void Clear_Category(QF_Core& core);
// A category's name changed: the rows that show it follow, while the window is open
// (it is not opened for this).
void Categorie_hernoemd(QF_Core& core, const std::string& CaID);

// Progress of a long operation: shown on the list window while it is loaded,
// dropped while it is closed (reporting progress never opens the window).
platform::ProgressSink& voortgang(QF_Core& core);
}  // namespace Lijstmutaties

// Registers the window and connects the main window's commands that act on it.
void connect_lijstmutaties(QF_Core& core);

}  // namespace qz

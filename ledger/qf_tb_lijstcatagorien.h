// The category list: a tool window in the main window's work area with every category
// of the open file (colour, name, monthly budget, description), the number of
// categories and the monthly budget rest. The category highlighted here is the one the
// main window's category commands act on (Selected_CaID, none while no row is
// highlighted); the window sets their state,
// carries them on its tool bar and context menu, deletes categories and is the source
// of category ids dragged onto the transaction list. The category commands and keyword
// categorising act only while it is open.

#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "language/translatable_window.h"
#include "ledger/trefwoorden.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/listview.h"

namespace qz {

// The order the user chose for the list by a click on a column's caption. It outlives
// the window, so that the list opened again (a window layout opens it anew) shows its
// rows in that order, and categorise all follows it.
struct Catagorie_sortering {
    bool gekozen = false;  // no column clicked yet: the rows stand in the file's order
    int kolom = 0;         // 0-based
    bool oplopend = true;
};

class QF_tb_LijstCatagorien : public platform::Form, public TranslatableWindow {
  public:
    QF_tb_LijstCatagorien(QF_Core& core, std::shared_ptr<Catagorie_sortering> sortering);
    ~QF_tb_LijstCatagorien() override;

    // Public members.
    void Maak_catagorie_lijst();
    void Delete_Catagorie();
    void Set_taal() override;

    // The category ids of the rows in the order shown.
    std::vector<std::string> ids_in_volgorde() const;

    platform::Toolbar Toolbar{this};
    platform::ListView LV_browse_categorien{this, false};
    std::unique_ptr<platform::StatusBar> StatusBar;
    platform::ProgressBar ProgressBar{this};

    // Handlers, public so that the main window and the tests reach them as the user would.
    void LV_browse_categorien_Click();
    void LV_browse_categorien_ColumnClick(int column);
    void LV_browse_categorien_DblClick();
    void LV_browse_categorien_KeyUp(int key_code, int shift);
    void LV_browse_categorien_MouseDown(int button, int shift, int x, int y);
    std::string LV_browse_categorien_OLEStartDrag();
    void Toolbar_ButtonClick(int index);

  protected:
    void on_load() override;
    void on_unload() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Set_layout();
    void zet_panelen();
    int nodige_breedte() const;
    void breed_genoeg();
    void Set_menu_status();
    void trap(const char* code, const std::function<void()>& f);
    QF_Core& core_;
    Toepassing& app_;
    // The column last used for sorting and its order.
    std::shared_ptr<Catagorie_sortering> sortering_;
    // The colour number of each category id, for the swatch of its row.
    std::map<std::string, int, std::less<>> kleuren_;
    bool in_resize_ = false;
    // While the rows are made or sorted, the chosen category is set when they stand.
    bool bouwt_ = false;
};

// Keyword categorising on the windows: the hourglass, the progress bars of the
// category list (while it is open) and of the transaction list (opened for it). The
// work holds the event loop, so once it has taken a while the windows are painted at
// once, and then at intervals, showing how far it is.
class Trefwoord_venster_weergave : public Trefwoord_weergave {
  public:
    explicit Trefwoord_venster_weergave(QF_Core& core) : core_(core) {}
    void begin(int trefwoorden, int mutaties) override;
    void trefwoord(int k, const std::string& woord) override;
    void gelezen(std::size_t n) override;
    void einde() override;

    // The first paint comes after this much work, the next ones at the second interval
    // (tests shorten them).
    static std::chrono::milliseconds& schilder_na();
    static std::chrono::milliseconds& schilder_tussen();
    // How often the windows were painted during the work.
    int schilderingen() const { return schilderingen_; }

  private:
    void schilder();
    QF_Core& core_;
    std::unique_ptr<platform::WaitCursor> zandloper_;
    std::chrono::steady_clock::time_point begin_{}, geschilderd_{};
    int schilderingen_ = 0;
};

// Registers the category list and the category editor and connects the main window's
// category commands (new, edit, delete, categorise, categorise all, filter).
void connect_catagorie_vensters(QF_Core& core);

}  // namespace qz

// The main window: a multiple-document frame with the menu bar, the main toolbar
// menu_toolbar, the quick-screen toolbar Toolbar_quickscreens and the status bar.
// The tool windows (transaction list, category list, line and pie chart) live in its
// work area. Every user command is a handler of this window; other windows run the
// same commands through its public members.
//
// Commands whose work belongs to other parts of the program (the file commands and
// recent files, the data and maintenance commands, the windows reached by a member
// call) are connected with connect_command by the code that builds them; the windows that a
// command opens are registered in windows(). Until then such a command does nothing.

#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/toepassing.h"
#include "app/vensterbeheer.h"
#include "app/vensterlayout.h"
#include "app/wijzigingen.h"
#include "platform/controls.h"
#include "platform/diensten.h"

class QMdiArea;

namespace qz {

// The commands that other code connects to the main window.
enum class Command {
    // File commands and recent files.
    mnu_nieuw_bestand,
    nieuw_bestand_wizzard,
    mnu_load_file,
    mnu_save_file,
    mnu_save_file_as,
    mnu_bookmarks_clear,
    // Data and maintenance commands.
    mnu_bank_website,
    mnu_categoriseer_alles,
    mnu_catagorie_toevoegen,
    mnu_catagorie_verwijderen,
    mnu_catagorie_bewerken,
    mnu_categoriseer,
    mnu_reset_filters,
    mnu_reset_taal,
    mnu_mutatie_inkomsten,
    mnu_mutatie_uitgave,
    mnu_mutatie_bewerken,
    mnu_mutatie_verwijderen,
    mnu_mutatie_catreset,
    mnu_mutatie_split,
    mnu_filter_cat,
    mnu_zoekop_maand,
    mnu_zoekop_vanaan,
    mnu_zoekop_categorie,
    mnu_export_csv,
    mnu_export_html,
    mnu_export_xml,
    mnu_diagnose,
    // Windows and services reached by a member call.
    mnu_instellingen_bestand,  // ShowFileInfo of the file settings window
    mnu_update,                // Versievraag of the version-check window
    mnu_help_index,            // Show_help_index with the main window
    mnu_torvane_website,       // opens text 1.106 with the open-with service
    Toon_wachtwoord_prompt,    // the password prompt
    Refresh_bookmarks,         // the recent-file menu
    Aantal
};

// The name of a command as it stands in the code ("mnu_load_file").
const char* command_name(Command c);

class QF_Core : public QMainWindow, public Hoofdvenster_poort {
  public:
    QF_Core(QF_Data& data, Taalteksten& taal, platform::Services diensten, QWidget* parent = nullptr);
    ~QF_Core() override;

    Toepassing& app() { return app_; }
    platform::Services& services() { return services_; }
    WindowRegistry& windows() { return windows_; }
    // What changed in the data, announced by the window that changed it (app/wijzigingen.h).
    ChangeNotifier& changes() { return changes_; }
    QMdiArea* work_area() const { return work_area_; }

    // Controls.
    platform::MenuItem& menu(std::string_view name) const { return menus_->item(name); }
    platform::MenuBar& menu_bar() const { return *menus_; }
    platform::Toolbar& menu_toolbar() const { return *menu_toolbar_; }
    platform::Toolbar& Toolbar_quickscreens() const { return *Toolbar_quickscreens_; }
    platform::StatusBar& StatusBar() const { return *StatusBar_; }

    // The remembered places of the tool windows and the notes window.
    WindowPlaces places;

    // Connects a command; an empty function disconnects it.
    void connect_command(Command c, std::function<void()> f);
    bool is_connected(Command c) const;
    // Connects the five recent-file items (argument: 1 to 5).
    void connect_bookmarks(std::function<void(int)> f) { bookmark_ = std::move(f); }
    // The quit question when the window is closed; false keeps the window open.
    std::function<bool()> MDIForm_QueryUnload;

    // What core procedures ask of the main window.
    void Set_knoppen_status() override;
    void Update_statusbar() override;
    void Statusbalk_paneel(int paneel, const std::string& tekst) override;
    void Toon_wachtwoord_prompt() override;
    void Quickscreen(int layout) override;
    void Refresh_bookmarks() override;
    std::string Datum_tijd(std::chrono::system_clock::time_point moment) override;

    // Public members run by other windows.
    void Clear_screen();
    void mnu_bank_website_Click();
    void mnu_catagorie_Click();
    void mnu_categoriseer_alles_Click();
    void mnu_grafiek_lijn_Click();
    void mnu_grafiek_pie_Click();
    void mnu_catagorie_toevoegen_Click();
    void mnu_catagorie_verwijderen_Click();
    void mnu_catagorie_bewerken_Click();
    void mnu_categoriseer_Click();
    void mnu_help_index_Click();
    void mnu_torvane_website_Click();
    void mnu_zoekbenoem_Click();
    void mnu_instellingen_bestand_Click();
    void mnu_instellingen_qy_Click();
    void mnu_load_file_Click();
    void mnu_reset_filters_Click();
    void mnu_reset_taal_Click();
    void mnu_nieuw_bestand_Click();
    void nieuw_bestand_wizzard();
    void mnu_save_file_as_Click();
    void mnu_Lijstmutaties_Click();
    void mnu_mutatie_inkomsten_Click();
    void mnu_mutatie_uitgave_Click();
    void mnu_mutatie_bewerken_Click();
    void mnu_mutatie_verwijderen_Click();
    void mnu_filter_cat_Click();
    void mnu_mutatie_split_Click();
    void Set_toolbar_teksten();
    void Set_taal();

    // Window layouts.
    void Set_layout_1();
    void Set_layout_2();
    void Set_layout_3();
    void Set_layout_4();
    void Quickscreen_1();
    void Quickscreen_2();
    void Quickscreen_3();
    void Quickscreen_4();
    void Sluit_alle_vensters() override;
    void Meld_wijziging(Change wijziging) override { changes_.announce(wijziging); }
    void MDIForm_Resize();
    // The inputs of a layout as the window stands now.
    LayoutInput layout_input() const;

    // Puts the pictures beside the menu items; once, at start-up.
    void Set_menu_bitmaps();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menus();
    void build_toolbars();
    void build_status_bar();
    void run_connected(Command c);
    // Runs f; a failure shows the common error box with code.
    void trap(const char* code, const std::function<void()>& f);
    void toggle_tool_window(Venster v, const char* code);
    void show_dialog(std::string_view name, const char* code);
    void apply_quick_screen(int n, const char* code);
    void verbreed_kolom(int layout);
    void set_layout(int n, const char* code);

    // Private handlers.
    void mnu_export_csv_Click();
    void mnu_export_html_Click();
    void mnu_export_xml_Click();
    void mnu_extra_overons_Click();
    void mnu_kolombreedte_Click();
    void mnu_mailfilter_Click();
    void mnu_notities_Click();
    void mnu_diagnose_Click();
    void mnu_update_Click();
    void mnu_wizzard_Click();
    void mnu_save_file_Click();
    void mnu_exit_Click();
    void mnu_bank_importeer_Click();
    void mnu_duziruroda_Click();
    void mnu_mutatie_catreset_Click();
    void mnu_zoekop_maand_Click();
    void mnu_zoekop_vanaan_Click();
    void mnu_zoekop_categorie_Click();
    void mnu_bookmarks_clear_Click();
    void mnu_bookmark_Click(int n);
    void menu_toolbar_ButtonClick(int index);
    void Toolbar_quickscreens_ButtonClick(int index);

    QF_Data& data_;
    Taalteksten& taal_;
    platform::Services services_;
    Toepassing app_;
    ChangeNotifier changes_;
    WindowRegistry windows_;
    QMdiArea* work_area_ = nullptr;
    std::unique_ptr<platform::MenuBar> menus_;
    std::unique_ptr<platform::Toolbar> menu_toolbar_;
    std::unique_ptr<platform::Toolbar> Toolbar_quickscreens_;
    std::unique_ptr<platform::StatusBar> StatusBar_;
    std::array<std::function<void()>, static_cast<std::size_t>(Command::Aantal)> connections_{};
    std::function<void(int)> bookmark_;
    // The menu items whose caption is a language text, with the text's item in section 1.
    std::vector<std::pair<platform::MenuItem*, int>> menu_texts_;
    bool in_resize_ = false;
};

}  // namespace qz

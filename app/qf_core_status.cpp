// The main window's command state, status bar and menu pictures.

#include <QIcon>
#include <map>

#include "app/qf_core.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {

void QF_Core::Set_knoppen_status() {
    trap("#FF5-7", [&] {
        const bool open = !data_.lst_filesettings.empty();
        for (int i : {4, 6, 7, 8, 9, 11, 12}) menu_toolbar_->set_button_enabled(i, open);
        for (int i = 2; i <= 5; ++i) Toolbar_quickscreens_->set_button_enabled(i, open);
        for (const char* naam :
             {"mnu_save_file", "mnu_save_file_as", "mnu_export", "mnu_instellingen_bestand", "mnu_scherm",
              "mnu_mutaties", "mnu_bank_importeer", "mnu_duziruroda", "mnu_mailfilter"})
            menu(naam).set_enabled(open);
        // The Category menu belongs to the category list window while a file is open.
        if (!open) menu("mnu_catagorie_menu").set_enabled(false);
        // Save follows the unsaved-changes flag, whatever came before.
        if (data_.Bestand_gewijzigd == 1) {
            menu_toolbar_->set_button_enabled(4, true);
            menu("mnu_save_file").set_enabled(true);
        } else if (data_.Bestand_gewijzigd == 0) {
            menu_toolbar_->set_button_enabled(4, false);
            menu("mnu_save_file").set_enabled(false);
        }
    });
}

void QF_Core::Update_statusbar() {
    // Each step on its own: a panel that cannot be set keeps what it had.
    auto stap = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    const int breedte = platform::to_twips(frameGeometry().width());
    stap([&] { StatusBar_->set_panel_width(1, 2500); });
    stap([&] { StatusBar_->set_panel_width(2, breedte - 2500 - 1500); });
    stap([&] { StatusBar_->set_panel_width(3, 1500); });
    stap([&] { StatusBar_->set_panel_text(1, data_.Programma_naam + " " + data_.Programma_versie); });
    stap([&] {
        const std::string& pad = data_.Huidig_bestand.empty() ? taal_.Tekst(20, 42) : data_.Huidig_bestand;
        StatusBar_->set_panel_text(2, taal_.Tekst(20, 28) + " " + pad);
    });
}

void QF_Core::Statusbalk_paneel(int paneel, const std::string& tekst) {
    if (paneel >= 1 && paneel <= StatusBar_->panel_count()) StatusBar_->set_panel_text(paneel, tekst);
}

std::string QF_Core::Datum_tijd(std::chrono::system_clock::time_point moment) {
    return services().locale.general_date(moment);
}

void QF_Core::Set_menu_bitmaps() {
    // The picture pairs (picIcon_N): the picture shown beside an item, also while it
    // carries a check mark.
    static const std::map<int, const char*> kPlaatjes = {
        {1, "document-new"},
        {2, "document-open"},
        {3, "document-save"},
        {4, "text-html"},
        {5, "document-properties"},
        {6, "preferences-system"},
        {7, "x-office-spreadsheet"},
        {8, "folder"},
        {9, ""},
        {10, ""},  // the charts: drawn
        {11, "list-add"},
        {12, "list-remove"},
        {13, "edit-delete"},
        {14, "edit-find"},
        {15, "edit-cut"},
        {16, "folder-new"},
        {17, "edit-delete"},
        {18, "mail-send-receive"},
        {19, "applications-development"},
        {20, "help-browser"},
        {22, "system-installer"},
        {23, "mail-message-new"},
        {25, "accessories-text-editor"},
        {26, "document-properties"},
        {27, "edit-find-replace"},
        {28, "text-x-generic"},
        {29, "utilities-system-monitor"},
    };
    // Which item gets which pair. The menus are addressed by item name, not by their
    // position in the menu.
    static const std::pair<const char*, int> kItems[] = {
        {"mnu_nieuw_bestand", 1},
        {"mnu_wizzard", 22},
        {"mnu_load_file", 2},
        {"mnu_save_file", 3},
        {"mnu_export", 4},
        {"mnu_instellingen_bestand", 5},
        {"mnu_instellingen_qy", 6},
        {"mnu_bookmark_1", 7},
        {"mnu_bookmark_2", 7},
        {"mnu_bookmark_3", 7},
        {"mnu_bookmark_4", 7},
        {"mnu_bookmark_5", 7},
        {"mnu_Lijstmutaties", 7},
        {"mnu_catagorie", 8},
        {"mnu_grafiek_lijn", 9},
        {"mnu_grafiek_pie", 10},
        {"mnu_mutatie_inkomsten", 11},
        {"mnu_mutatie_uitgave", 12},
        {"mnu_mutatie_bewerken", 25},
        {"mnu_verwijder", 13},
        {"mnu_zoekop", 14},
        {"mnu_mutatie_split", 15},
        {"mnu_catagorie_toevoegen", 16},
        {"mnu_catagorie_bewerken", 26},
        {"mnu_catagorie_verwijderen", 17},
        {"mnu_categoriseer", 27},
        {"mnu_bank_importeer", 18},
        {"mnu_duziruroda", 19},
        {"mnu_mailfilter", 23},
        {"mnu_notities", 28},
        {"mnu_diagnose", 29},
        {"mnu_help_index", 20},
    };
    std::map<int, QIcon> paren;
    for (const auto& [nr, naam] : kPlaatjes) {
        QIcon icon = nr == 9    ? platform::bar_chart_icon()
                     : nr == 10 ? platform::pie_chart_icon()
                                : platform::theme_icon(naam);
        // Element 1, the picture beside a checked item: the same picture.
        if (!icon.isNull()) {
            for (const QSize& s : icon.availableSizes())
                icon.addPixmap(icon.pixmap(s), QIcon::Normal, QIcon::On);
        }
        paren[nr] = icon;
    }
    for (const auto& [naam, nr] : kItems) {
        // A picture that cannot be attached leaves the item as it was.
        try {
            if (auto* m = menus_->find(naam)) m->set_icon(paren.at(nr));
        } catch (const std::exception&) {
        }
    }
}

}  // namespace qz

// The main window QF_Core: its menus, toolbars and status bar, the connected commands and the menu handlers.
#include "app/qf_core.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <exception>

#include "app/instellingen.h"
#include "language/eigen_teksten.h"
#include "platform/form.h"
#include "platform/invoerfilter.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {

using platform::MenuItem;
using platform::Toolbar;

namespace {

// One line of the menu tree: the item, the submenu that holds it ("" for the menu
// bar), its kind, its caption as text 1.item (-1: none), its shortcut and its handler.
struct Menuregel {
    // The name build_menus adds the item under. The item is found again by this name when it is
    // the parent of later rows or one of the five recent-file items.
    const char* naam;
    // Must name an item added by an earlier row, since build_menus looks the parent up before it
    // adds the child; "" puts the item on the menu bar.
    const char* ouder;
    MenuItem::Kind soort;
    // Rows with -1 are left out of menu_texts_, so Set_taal never changes their captions. For
    // example, mnu_export takes text 1.6, while mnu_bar_10 keeps "-".
    int item;
    // "" sets no shortcut.
    const char* toets;
    // Called through on_click on this window. It is nullptr for submenus, separators and the
    // recent-file items, whose handlers are set after the table is read.
    void (QF_Core::*handler)();
};

// Short names for the kinds, so each row of kMenus fits on one line; build_menus also compares a
// row's kind with Sep.
constexpr auto Cmd = MenuItem::Kind::Command;
constexpr auto Sub = MenuItem::Kind::Submenu;
constexpr auto Sep = MenuItem::Kind::Separator;

// The main toolbar: the caption (text 1.x) and tooltip (text 1.y) of each button with a
// command; buttons 1, 5, 10, 14 and 18 have none.
struct Knopregel {
    // The button's position on the main toolbar, 1 to 19, in the order build_toolbars adds the
    // buttons.
    int index;
    // Text numbers in section 1: Set_toolbar_teksten uses caption, Set_taal uses tooltip.
    int caption;
    int tooltip;
};

// Fourteen rows, one for each button with a command; a button without a row here gets neither
// caption nor tooltip. The numbers do not follow one step: button 13 takes caption 1.142 and
// tooltip 1.103.
const Knopregel kHoofdknoppen[] = {
    {2, 133, 40},  {3, 134, 41},  {4, 135, 42},   {6, 136, 43},  {7, 137, 44},  {8, 138, 45},  {9, 139, 46},
    {11, 140, 47}, {12, 141, 48}, {13, 142, 103}, {15, 143, 49}, {16, 144, 50}, {17, 145, 51}, {19, 146, 107},
};

// The quick-screen toolbar: caption and tooltip of buttons 2 to 5.
const int kQuickscreenTeksten[4][2] = {{53, 56}, {54, 57}, {84, 85}, {55, 58}};

}  // namespace

// Turns a command into its name by the command's value.
const char* command_name(Command c) {
    // Listed in the order of Command's values, which the lookup below relies on; the static_assert
    // checks only that the counts agree.
    static const char* const kNamen[] = {"mnu_nieuw_bestand",
                                         "nieuw_bestand_wizzard",
                                         "mnu_load_file",
                                         "mnu_save_file",
                                         "mnu_save_file_as",
                                         "mnu_bookmarks_clear",
                                         "mnu_bank_website",
                                         "mnu_categoriseer_alles",
                                         "mnu_catagorie_toevoegen",
                                         "mnu_catagorie_verwijderen",
                                         "mnu_catagorie_bewerken",
                                         "mnu_categoriseer",
                                         "mnu_reset_filters",
                                         "mnu_reset_taal",
                                         "mnu_mutatie_inkomsten",
                                         "mnu_mutatie_uitgave",
                                         "mnu_mutatie_bewerken",
                                         "mnu_mutatie_verwijderen",
                                         "mnu_mutatie_catreset",
                                         "mnu_mutatie_split",
                                         "mnu_filter_cat",
                                         "mnu_zoekop_maand",
                                         "mnu_zoekop_vanaan",
                                         "mnu_zoekop_categorie",
                                         "mnu_export_csv",
                                         "mnu_export_html",
                                         "mnu_export_xml",
                                         "mnu_diagnose",
                                         "mnu_instellingen_bestand",
                                         "mnu_update",
                                         "mnu_help_index",
                                         "mnu_torvane_website",
                                         "Toon_wachtwoord_prompt",
                                         "Refresh_bookmarks"};
    static_assert(std::size(kNamen) == static_cast<std::size_t>(Command::Aantal));
    // Valid for each value below Command::Aantal.
    return kNamen[static_cast<std::size_t>(c)];
}

// app_ is given services_.messages, the window's own member, rather than the parameter diensten,
// which ends with the constructor. Members are built in declaration order, so services_ must be
// declared before app_.
QF_Core::QF_Core(QF_Data& data, Taalteksten& taal, platform::Services diensten, QWidget* parent)
    : QMainWindow(parent),
      data_(data),
      taal_(taal),
      services_(diensten),
      app_{data, taal, services_.messages, *this},
      windows_(data) {
    // The work area has this window as its Qt parent, so it is deleted with it; toggle_tool_window
    // shows the tool windows inside it.
    work_area_ = new QMdiArea(this);
    work_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    work_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(work_area_);
    // The builders make the controls without texts, separators aside; Set_taal gives them their
    // captions and tooltips.
    build_menus();
    build_toolbars();
    build_status_bar();
    // A box that refuses a character the files cannot hold says so in the chosen language.
    platform::set_unstorable_words([this] { return Eigen_tekst(taal_, eigen_tekst::kTekenNietOpTeSlaan); });
}

// The windows still loaded go with the work area; each clears its own open flag.
QF_Core::~QF_Core() {
    // The constructor's callback captures this and reads taal_, so it is cleared before the window
    // goes.
    platform::set_unstorable_words(nullptr);
}

void QF_Core::build_menus() {
    static const Menuregel kMenus[] = {
        {"mnu_bestand", "", Sub, 0, "", nullptr},
        {"mnu_nieuw_bestand", "mnu_bestand", Cmd, 1, "Ctrl+N", &QF_Core::mnu_nieuw_bestand_Click},
        {"mnu_wizzard", "mnu_bestand", Cmd, 2, "Ctrl+W", &QF_Core::mnu_wizzard_Click},
        {"mnu_load_file", "mnu_bestand", Cmd, 3, "Ctrl+O", &QF_Core::mnu_load_file_Click},
        {"mnu_bar_10", "mnu_bestand", Sep, -1, "", nullptr},
        {"mnu_save_file", "mnu_bestand", Cmd, 4, "Ctrl+S", &QF_Core::mnu_save_file_Click},
        {"mnu_save_file_as", "mnu_bestand", Cmd, 5, "", &QF_Core::mnu_save_file_as_Click},
        {"mnu_export", "mnu_bestand", Sub, 6, "", nullptr},
        {"mnu_export_html", "mnu_export", Cmd, 120, "", &QF_Core::mnu_export_html_Click},
        {"mnu_export_xml", "mnu_export", Cmd, 121, "", &QF_Core::mnu_export_xml_Click},
        {"mnu_export_csv", "mnu_export", Cmd, 122, "", &QF_Core::mnu_export_csv_Click},
        {"mnu_bar_11", "mnu_bestand", Sep, -1, "", nullptr},
        {"mnu_instellingen_bestand", "mnu_bestand", Cmd, 7, "", &QF_Core::mnu_instellingen_bestand_Click},
        {"mnu_instellingen_qy", "mnu_bestand", Cmd, 8, "", &QF_Core::mnu_instellingen_qy_Click},
        {"mnu_bar_12", "mnu_bestand", Sep, -1, "", nullptr},
        {"mnu_exit", "mnu_bestand", Cmd, 9, "Ctrl+X", &QF_Core::mnu_exit_Click},

        {"mnu_bookmarks", "", Sub, 110, "", nullptr},
        {"mnu_bookmarks_clear", "mnu_bookmarks", Cmd, 111, "", &QF_Core::mnu_bookmarks_clear_Click},
        {"mnu_bar_20", "mnu_bookmarks", Sep, -1, "", nullptr},
        {"mnu_bookmark_1", "mnu_bookmarks", Cmd, -1, "", nullptr},
        {"mnu_bookmark_2", "mnu_bookmarks", Cmd, -1, "", nullptr},
        {"mnu_bookmark_3", "mnu_bookmarks", Cmd, -1, "", nullptr},
        {"mnu_bookmark_4", "mnu_bookmarks", Cmd, -1, "", nullptr},
        {"mnu_bookmark_5", "mnu_bookmarks", Cmd, -1, "", nullptr},

        {"mnu_scherm", "", Sub, 10, "", nullptr},
        {"mnu_Lijstmutaties", "mnu_scherm", Cmd, 11, "Ctrl+M", &QF_Core::mnu_Lijstmutaties_Click},
        {"mnu_catagorie", "mnu_scherm", Cmd, 12, "Ctrl+K", &QF_Core::mnu_catagorie_Click},
        {"mnu_grafiek_lijn", "mnu_scherm", Cmd, 13, "Ctrl+B", &QF_Core::mnu_grafiek_lijn_Click},
        {"mnu_grafiek_pie", "mnu_scherm", Cmd, 14, "Ctrl+P", &QF_Core::mnu_grafiek_pie_Click},

        {"mnu_mutaties", "", Sub, 15, "", nullptr},
        {"mnu_mutatie_inkomsten", "mnu_mutaties", Cmd, 16, "", &QF_Core::mnu_mutatie_inkomsten_Click},
        {"mnu_mutatie_uitgave", "mnu_mutaties", Cmd, 17, "", &QF_Core::mnu_mutatie_uitgave_Click},
        {"mnu_bar_30", "mnu_mutaties", Sep, -1, "", nullptr},
        {"mnu_mutatie_bewerken", "mnu_mutaties", Cmd, 18, "", &QF_Core::mnu_mutatie_bewerken_Click},
        {"mnu_verwijder", "mnu_mutaties", Sub, 93, "", nullptr},
        {"mnu_mutatie_verwijderen", "mnu_verwijder", Cmd, 19, "", &QF_Core::mnu_mutatie_verwijderen_Click},
        {"mnu_mutatie_catreset", "mnu_verwijder", Cmd, 92, "", &QF_Core::mnu_mutatie_catreset_Click},
        {"mnu_zoekop", "mnu_mutaties", Sub, 20, "", nullptr},
        {"mnu_zoekop_maand", "mnu_zoekop", Cmd, 21, "", &QF_Core::mnu_zoekop_maand_Click},
        {"mnu_zoekop_vanaan", "mnu_zoekop", Cmd, 22, "", &QF_Core::mnu_zoekop_vanaan_Click},
        {"mnu_zoekop_categorie", "mnu_zoekop", Cmd, 23, "", &QF_Core::mnu_zoekop_categorie_Click},
        {"mnu_bar_32", "mnu_mutaties", Sep, -1, "", nullptr},
        {"mnu_mutatie_split", "mnu_mutaties", Cmd, 24, "", &QF_Core::mnu_mutatie_split_Click},
        {"mnu_bar_33", "mnu_mutaties", Sep, -1, "", nullptr},
        {"mnu_mu_extra", "mnu_mutaties", Sub, 112, "", nullptr},
        {"mnu_zoekbenoem", "mnu_mu_extra", Cmd, 125, "", &QF_Core::mnu_zoekbenoem_Click},
        {"mnu_kolombreedte", "mnu_mu_extra", Cmd, 113, "", &QF_Core::mnu_kolombreedte_Click},

        {"mnu_catagorie_menu", "", Sub, 25, "", nullptr},
        {"mnu_catagorie_toevoegen", "mnu_catagorie_menu", Cmd, 102, "",
         &QF_Core::mnu_catagorie_toevoegen_Click},
        {"mnu_catagorie_bewerken", "mnu_catagorie_menu", Cmd, 26, "", &QF_Core::mnu_catagorie_bewerken_Click},
        {"mnu_catagorie_verwijderen", "mnu_catagorie_menu", Cmd, 27, "",
         &QF_Core::mnu_catagorie_verwijderen_Click},
        {"mnu_bar_40", "mnu_catagorie_menu", Sep, -1, "", nullptr},
        {"mnu_categoriseer", "mnu_catagorie_menu", Cmd, 127, "", &QF_Core::mnu_categoriseer_Click},
        {"mnu_bar_41", "mnu_catagorie_menu", Sep, -1, "", nullptr},
        {"mnu_cat_extra", "mnu_catagorie_menu", Sub, 114, "", nullptr},
        {"mnu_categoriseer_alles", "mnu_cat_extra", Cmd, 126, "", &QF_Core::mnu_categoriseer_alles_Click},
        {"mnu_filter_cat", "mnu_cat_extra", Cmd, 115, "", &QF_Core::mnu_filter_cat_Click},

        {"mnu_bank", "", Sub, 28, "", nullptr},
        {"mnu_bank_website", "mnu_bank", Cmd, 29, "Ctrl+D", &QF_Core::mnu_bank_website_Click},
        {"mnu_bank_importeer", "mnu_bank", Cmd, 30, "Ctrl+I", &QF_Core::mnu_bank_importeer_Click},
        {"mnu_bar_50", "mnu_bank", Sep, -1, "", nullptr},
        {"mnu_duziruroda", "mnu_bank", Cmd, 31, "", &QF_Core::mnu_duziruroda_Click},
        {"mnu_mailfilter", "mnu_bank", Cmd, 32, "", &QF_Core::mnu_mailfilter_Click},

        {"mnu_extra", "", Sub, 33, "", nullptr},
        {"mnu_notities", "mnu_extra", Cmd, 104, "F12", &QF_Core::mnu_notities_Click},
        {"mnu_bar_60", "mnu_extra", Sep, -1, "", nullptr},
        {"mnu_reset_filters", "mnu_extra", Cmd, 37, "", &QF_Core::mnu_reset_filters_Click},
        {"mnu_reset_taal", "mnu_extra", Cmd, 38, "", &QF_Core::mnu_reset_taal_Click},
        {"mnu_bar_61", "mnu_extra", Sep, -1, "", nullptr},
        {"mnu_diagnose", "mnu_extra", Cmd, 132, "F8", &QF_Core::mnu_diagnose_Click},

        {"mnu_info", "", Sub, 105, "", nullptr},
        {"mnu_help_index", "mnu_info", Cmd, 107, "F1", &QF_Core::mnu_help_index_Click},
        {"mnu_extra_overons", "mnu_info", Cmd, 34, "Ctrl+Shift+F12", &QF_Core::mnu_extra_overons_Click},
        {"mnu_bar_70", "mnu_info", Sep, -1, "", nullptr},
        {"mnu_torvane_website", "mnu_info", Cmd, 35, "", &QF_Core::mnu_torvane_website_Click},
        {"mnu_update", "mnu_info", Cmd, 36, "Ctrl+U", &QF_Core::mnu_update_Click},
    };

    // menus_ wraps the window's Qt menu bar; the items below are added to it one row at a time.
    menus_ = std::make_unique<platform::MenuBar>(menuBar());
    for (const Menuregel& r : kMenus) {
        MenuItem* ouder = *r.ouder ? &menus_->item(r.ouder) : nullptr;
        MenuItem& m = menus_->add(ouder, r.naam, r.soort);
        // Separators get the caption "-"; they have no text number, so this caption stays.
        if (r.soort == Sep) m.set_caption("-");
        // Separators and the recent files keep their captions when the language changes.
        if (r.item >= 0) menu_texts_.emplace_back(&m, r.item);
        if (*r.toets) m.set_shortcut(r.toets);
        if (r.handler) {
            auto h = r.handler;
            // The handler is copied into the lambda, which calls it as a member of this window
            // when the item is clicked.
            m.on_click = [this, h] { (this->*h)(); };
        }
    }
    // Each of the five recent-file items gets its own handler, which passes its number, 1 to 5, on
    // to mnu_bookmark_Click.
    for (int n = 1; n <= 5; ++n) {
        MenuItem& m = menus_->item("mnu_bookmark_" + std::to_string(n));
        m.on_click = [this, n] { mnu_bookmark_Click(n); };
        // Shown once the recent-file menu puts a file on it.
        m.set_visible(false);
    }
}

void QF_Core::build_toolbars() {
    menu_toolbar_ = std::make_unique<Toolbar>(this);
    QToolBar* hoofd = menu_toolbar_->toolbar();
    hoofd->setObjectName(QStringLiteral("menu_toolbar"));
    hoofd->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, hoofd);
    // Buttons are added in index order, so the i-th add_button call makes the button that
    // set_icon, set_caption and menu_toolbar_ButtonClick know as index i.
    for (int i = 1; i <= 19; ++i) {
        Toolbar::Kind kind = Toolbar::Kind::Normal;
        // Button 1 and the separators 5, 10, 14 and 18 have no command. They have no row in
        // kHoofdknoppen and no icon, and they fall to the default case of
        // menu_toolbar_ButtonClick.
        if (i == 1)
            kind = Toolbar::Kind::Placeholder;
        else if (i == 5 || i == 10 || i == 14 || i == 18)
            kind = Toolbar::Kind::Separator;
        else if (i >= 6 && i <= 9)
            kind = Toolbar::Kind::Check;  // pressed while its tool window is open
        menu_toolbar_->add_button(kind);
    }
    // Icons for the same fourteen buttons that kHoofdknoppen gives texts. Buttons 8 and 9 take
    // drawn chart icons; the others take theme icons by name.
    const std::pair<int, QIcon> iconen[] = {
        {2, platform::theme_icon("document-new")},
        {3, platform::theme_icon("document-open")},
        {4, platform::theme_icon("document-save")},
        {6, platform::theme_icon("x-office-spreadsheet")},
        {7, platform::theme_icon("folder")},
        {8, platform::bar_chart_icon()},
        {9, platform::pie_chart_icon()},
        {11, platform::theme_icon("mail-send-receive")},
        {12, platform::theme_icon("text-html")},
        {13, platform::theme_icon("text-x-generic")},
        {15, platform::theme_icon("preferences-system")},
        {16, platform::theme_icon("dialog-information")},
        {17, platform::theme_icon("system-software-update")},
        {19, platform::theme_icon("help-browser")},
    };
    for (const auto& [i, icon] : iconen) menu_toolbar_->set_icon(i, icon);
    menu_toolbar_->on_click = [this](int index) { menu_toolbar_ButtonClick(index); };

    // The break puts the quick-screen toolbar on a row of its own below the main toolbar.
    addToolBarBreak(Qt::TopToolBarArea);
    Toolbar_quickscreens_ = std::make_unique<Toolbar>(this);
    QToolBar* quick = Toolbar_quickscreens_->toolbar();
    quick->setObjectName(QStringLiteral("Toolbar_quickscreens"));
    // These buttons show their caption next to their picture.
    quick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, quick);
    // As on the main toolbar, button 1 is a placeholder, so the quick screens are buttons 2 to 5.
    Toolbar_quickscreens_->add_button(Toolbar::Kind::Placeholder);
    for (int i = 2; i <= 5; ++i) Toolbar_quickscreens_->add_button(Toolbar::Kind::Normal);
    // Each quick screen's picture is a plan of its layout.
    const std::vector<QRectF> plannen[] = {
        {{2, 3, 8, 10}, {11, 3, 3, 2.5}, {11, 6.5, 3, 3}, {11, 10.5, 3, 2.5}},
        {{2, 3, 8, 10}, {11, 3, 3, 6}, {11, 10, 3, 3}},
        {{2, 3, 9, 10}, {12, 3, 2, 6}, {12, 10, 2, 3}},
        {{2, 3, 12, 10}},
    };
    // plannen[i - 2] is button i's plan. Button 2 gets the first, a large area beside three small
    // ones, and button 5 gets the last, one single area.
    for (int i = 2; i <= 5; ++i) Toolbar_quickscreens_->set_icon(i, platform::layout_icon(plannen[i - 2]));
    Toolbar_quickscreens_->on_click = [this](int index) { Toolbar_quickscreens_ButtonClick(index); };
}

void QF_Core::build_status_bar() {
    StatusBar_ = std::make_unique<platform::StatusBar>(statusBar());
    // Three panels; the second, at 6000 in add_panel's units, is the widest.
    StatusBar_->add_panel(2500);
    StatusBar_->add_panel(6000);
    StatusBar_->add_panel(1500);
}

// ---------------------------------------------------------------- connections

void QF_Core::connect_command(Command c, std::function<void()> f) {
    // at() throws std::out_of_range for a value past the table. A later call replaces the function
    // stored before, and an empty function leaves the command unconnected.
    connections_.at(static_cast<std::size_t>(c)) = std::move(f);
}

bool QF_Core::is_connected(Command c) const {
    // True when a non-empty function is stored for the command.
    return static_cast<bool>(connections_.at(static_cast<std::size_t>(c)));
}

void QF_Core::run_connected(Command c) {
    // A copy: the command may connect something else while it runs.
    auto f = connections_.at(static_cast<std::size_t>(c));
    // Nothing happens for an unconnected command. An exception from the command passes to the
    // caller, so only handlers that wrap this in trap show an error box.
    if (f) f();
}

// Any std::exception from f becomes the common error box with the given code, and the caller
// carries on; other thrown types pass through.
void QF_Core::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
}

// ---------------------------------------------------------------- opening windows

void QF_Core::toggle_tool_window(Venster v, const char* code) {
    trap(code, [&] {
        // An open flag of 1 means the window is loaded, so the click unloads it; a menu item or
        // toolbar button thus shows and hides its window in turn. A window that load cannot give
        // is not shown.
        if (data_.Vlag(v) == 1) {
            windows_.unload(v);
        } else if (platform::Form* f = windows_.load(v)) {
            f->show_modeless(work_area_);
        }
    });
}

// Loads the window by name and shows it modally over the main window; a name that load cannot give
// shows nothing.
void QF_Core::show_dialog(std::string_view name, const char* code) {
    trap(code, [&] {
        if (platform::Form* f = windows_.load(name)) f->show_modal(this);
    });
}

// Each of the four tool windows has its own error code; toolbar buttons 6 to 9 lead here too.
void QF_Core::mnu_Lijstmutaties_Click() {
    toggle_tool_window(Venster::QF_tb_LijstMutaties, "#F2-37");
}
void QF_Core::mnu_catagorie_Click() {
    toggle_tool_window(Venster::QF_tb_LijstCatagorien, "#F2-7");
}
void QF_Core::mnu_grafiek_lijn_Click() {
    toggle_tool_window(Venster::QF_tb_Grafiek_Line, "#F2-13");
}
void QF_Core::mnu_grafiek_pie_Click() {
    toggle_tool_window(Venster::QF_tb_Grafiek_pie, "#F2-14");
}

void QF_Core::mnu_extra_overons_Click() {
    trap("#F2-12", [&] {
        // Set to "1" before the popup is loaded; start-up clears Over_modus before showing the
        // same window as its splash.
        data_.Over_modus = "1";
        if (platform::Form* f = windows_.load(Venster::QF_popup)) f->show_modal(this);
    });
}
// The column-width dialog is found by its name as written here; the others are found by
// window_name of their Venster value.
void QF_Core::mnu_kolombreedte_Click() {
    show_dialog("QF_KolomBreedte", "#F2-20");
}
void QF_Core::mnu_zoekbenoem_Click() {
    show_dialog(window_name(Venster::QF_Zoek_Benoem), "#F2-22");
}
void QF_Core::mnu_notities_Click() {
    show_dialog(window_name(Venster::QF_Notities), "#F2-23");
}
void QF_Core::mnu_bank_importeer_Click() {
    show_dialog(window_name(Venster::QF_Importeer), "#F2-38");
}
void QF_Core::mnu_duziruroda_Click() {
    show_dialog(window_name(Venster::QF_DuziRuroda), "#F2-39");
}
void QF_Core::mnu_mailfilter_Click() {
    show_dialog(window_name(Venster::QF_DuziRuroda_Mail), "#F2-21");
}

void QF_Core::mnu_instellingen_qy_Click() {
    trap("#F2-26", [&] {
        // A loaded wizard is unloaded before the settings dialog is loaded.
        if (data_.Vlag(Venster::QF_Wizzard) == 1) windows_.unload(Venster::QF_Wizzard);
        if (platform::Form* f = windows_.load(Venster::QF_Properties)) f->show_modal(this);
    });
}

void QF_Core::mnu_wizzard_Click() {
    trap("#F2-32", [&] {
        Sluit_alle_vensters();
        if (platform::Form* f = windows_.load(Venster::QF_Wizzard)) f->show_modal(this);
    });
}

void QF_Core::mnu_instellingen_bestand_Click() {
    // These two connected commands run inside trap, so their failures show an error box with their
    // own code; the plain connected commands further down do not.
    trap("#F2-25", [&] { run_connected(Command::mnu_instellingen_bestand); });
}
void QF_Core::mnu_update_Click() {
    trap("#F2-31", [&] { run_connected(Command::mnu_update); });
}

void QF_Core::mnu_help_index_Click() {
    // The connected help command takes precedence; the help service's index is shown only when
    // none is connected.
    if (is_connected(Command::mnu_help_index))
        run_connected(Command::mnu_help_index);
    else
        services_.help.show_index();
}

void QF_Core::mnu_torvane_website_Click() {
    // A failure here is of no consequence to the user: ignored without a message.
    try {
        run_connected(Command::mnu_torvane_website);
    } catch (const std::exception&) {
    }
}

void QF_Core::mnu_exit_Click() {
    // close() sends closeEvent, where the unload question can still keep the program open.
    trap("#F2-36", [&] { close(); });
}

void QF_Core::closeEvent(QCloseEvent* event) {
    bool agreed = true;
    // MDIForm_QueryUnload is tested as a callable here: if it is left empty, the window closes
    // without a question.
    if (MDIForm_QueryUnload) {
        // While the question waits for the user nothing else closes the program.
        const platform::CloseQuestion question(*this);
        agreed = MDIForm_QueryUnload();
    }
    // Ignoring the event keeps the main window open.
    if (agreed)
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------- connected commands

void QF_Core::mnu_nieuw_bestand_Click() {
    // Like the handlers below, this forwards to what is connected for its command, with no trap of
    // its own; nothing happens while nothing is connected.
    run_connected(Command::mnu_nieuw_bestand);
}
void QF_Core::nieuw_bestand_wizzard() {
    run_connected(Command::nieuw_bestand_wizzard);
}
void QF_Core::mnu_load_file_Click() {
    run_connected(Command::mnu_load_file);
}
void QF_Core::mnu_save_file_Click() {
    run_connected(Command::mnu_save_file);
}
void QF_Core::mnu_save_file_as_Click() {
    run_connected(Command::mnu_save_file_as);
}
void QF_Core::mnu_bookmarks_clear_Click() {
    run_connected(Command::mnu_bookmarks_clear);
}
void QF_Core::mnu_bookmark_Click(int n) {
    // Receives the recent-file item's number, 1 to 5; nothing happens while bookmark_ is empty.
    if (bookmark_) bookmark_(n);
}
void QF_Core::mnu_bank_website_Click() {
    run_connected(Command::mnu_bank_website);
}
void QF_Core::mnu_categoriseer_alles_Click() {
    run_connected(Command::mnu_categoriseer_alles);
}
void QF_Core::mnu_catagorie_toevoegen_Click() {
    run_connected(Command::mnu_catagorie_toevoegen);
}
void QF_Core::mnu_catagorie_verwijderen_Click() {
    run_connected(Command::mnu_catagorie_verwijderen);
}
void QF_Core::mnu_catagorie_bewerken_Click() {
    run_connected(Command::mnu_catagorie_bewerken);
}
void QF_Core::mnu_categoriseer_Click() {
    run_connected(Command::mnu_categoriseer);
}
void QF_Core::mnu_reset_filters_Click() {
    run_connected(Command::mnu_reset_filters);
}
void QF_Core::mnu_reset_taal_Click() {
    run_connected(Command::mnu_reset_taal);
}
void QF_Core::mnu_mutatie_inkomsten_Click() {
    run_connected(Command::mnu_mutatie_inkomsten);
}
void QF_Core::mnu_mutatie_uitgave_Click() {
    run_connected(Command::mnu_mutatie_uitgave);
}
void QF_Core::mnu_mutatie_bewerken_Click() {
    run_connected(Command::mnu_mutatie_bewerken);
}
void QF_Core::mnu_mutatie_verwijderen_Click() {
    run_connected(Command::mnu_mutatie_verwijderen);
}
void QF_Core::mnu_mutatie_catreset_Click() {
    run_connected(Command::mnu_mutatie_catreset);
}
void QF_Core::mnu_mutatie_split_Click() {
    run_connected(Command::mnu_mutatie_split);
}
void QF_Core::mnu_filter_cat_Click() {
    run_connected(Command::mnu_filter_cat);
}
void QF_Core::mnu_zoekop_maand_Click() {
    run_connected(Command::mnu_zoekop_maand);
}
void QF_Core::mnu_zoekop_vanaan_Click() {
    run_connected(Command::mnu_zoekop_vanaan);
}
void QF_Core::mnu_zoekop_categorie_Click() {
    run_connected(Command::mnu_zoekop_categorie);
}
void QF_Core::mnu_export_csv_Click() {
    run_connected(Command::mnu_export_csv);
}
void QF_Core::mnu_export_html_Click() {
    run_connected(Command::mnu_export_html);
}
void QF_Core::mnu_export_xml_Click() {
    run_connected(Command::mnu_export_xml);
}
void QF_Core::mnu_diagnose_Click() {
    run_connected(Command::mnu_diagnose);
}

// These are not menu items, but they are reached through the same connections.
void QF_Core::Toon_wachtwoord_prompt() {
    run_connected(Command::Toon_wachtwoord_prompt);
}
void QF_Core::Refresh_bookmarks() {
    run_connected(Command::Refresh_bookmarks);
}

// ---------------------------------------------------------------- toolbars

void QF_Core::menu_toolbar_ButtonClick(int index) {
    // Each index calls the same handler as its menu item, so a button and its menu command share
    // error codes and connections.
    switch (index) {
        case 2:
            mnu_nieuw_bestand_Click();
            break;
        case 3:
            mnu_load_file_Click();
            break;
        case 4:
            mnu_save_file_Click();
            break;
        case 6:
            mnu_Lijstmutaties_Click();
            break;
        case 7:
            mnu_catagorie_Click();
            break;
        case 8:
            mnu_grafiek_lijn_Click();
            break;
        case 9:
            mnu_grafiek_pie_Click();
            break;
        case 11:
            mnu_bank_importeer_Click();
            break;
        case 12:
            mnu_export_html_Click();
            break;
        case 13:
            mnu_notities_Click();
            break;
        case 15:
            mnu_instellingen_qy_Click();
            break;
        case 16:
            mnu_extra_overons_Click();
            break;
        case 17:
            mnu_update_Click();
            break;
        case 19:
            mnu_help_index_Click();
            break;
        default:
            break;  // no command
    }
}

void QF_Core::Toolbar_quickscreens_ButtonClick(int index) {
    if (index >= 2 && index <= 5) {
        // Buttons 2 to 5 give layouts 1 to 4: button 3 calls Quickscreen(2) and stores "2" as the
        // quick-screen setting.
        const int layout = index - 1;
        Quickscreen(layout);
        data_.Instelling[Instelling_quickscreen] = std::to_string(layout);
    }
    // Runs for every index, also for button 1, which changes nothing.
    Save_instellingen(app_);
}

// ---------------------------------------------------------------- texts

void QF_Core::Set_toolbar_teksten() {
    trap("#F2-50", [&] {
        const std::string& help = data_.Instelling[Instelling_help];
        // Only "1" and "0" change the captions: "1" shows text 1.caption on each button, "0"
        // clears them, and any other value leaves the captions as they are.
        if (help != "0" && help != "1") return;
        for (const Knopregel& k : kHoofdknoppen)
            menu_toolbar_->set_caption(k.index, help == "1" ? taal_.Tekst(1, k.caption) : std::string());
    });
}

void QF_Core::Set_taal() {
    Set_toolbar_teksten();
    setWindowTitle(platform::to_qt(data_.Programma_naam));
    // Each menu item stored with a text number takes text 1.item of the language now loaded.
    for (const auto& [m, item] : menu_texts_) m->set_caption(taal_.Tekst(1, item));
    // Tooltips are set whatever the help setting, unlike the captions.
    for (const Knopregel& k : kHoofdknoppen)
        menu_toolbar_->set_button_tooltip(k.index, taal_.Tekst(1, k.tooltip));
    // Column 0 of kQuickscreenTeksten holds the caption and column 1 the tooltip: button 4 gets
    // texts 1.84 and 1.85.
    for (int i = 2; i <= 5; ++i)
        Toolbar_quickscreens_->set_caption(i, taal_.Tekst(1, kQuickscreenTeksten[i - 2][0]));
    for (int i = 2; i <= 5; ++i)
        Toolbar_quickscreens_->set_button_tooltip(i, taal_.Tekst(1, kQuickscreenTeksten[i - 2][1]));
    // The open file's panel names it in the language too.
    Update_statusbar();
}

}  // namespace qz

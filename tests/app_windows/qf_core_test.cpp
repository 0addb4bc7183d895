// The main window: menus and toolbars with their texts, the dispatch of commands, the
// tool-window toggles and quick screens, command state, status bar and menu pictures.
// Texts come from a marker table: text S.I reads "S.I".

#include "app/qf_core.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <map>
#include <new>

#include "app/instellingen.h"
#include "app/qf_core_koppelingen.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "qt_app.h"
#include "support/app_fixture.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using platform::Form;

// A tool window as the ledger and chart windows behave toward the main window: at load
// it presses its toolbar button and takes its rectangle, at unload it writes its place
// back and releases the button. It can be told to refuse closing.
class FakeTool : public Form {
  public:
    // The core is held by reference so the window can press and release its own toolbar button.
    // The rectangle is held by reference so the window can read and write it. That rectangle is a
    // member of core->places in registreer_toolvensters, so it lives as long as the core.
    FakeTool(QF_Core& core, int knop, Vensterrechthoek& rect, std::vector<std::string>& log, std::string naam)
        : core_(core), knop_(knop), rect_(rect), log_(log), naam_(std::move(naam)) {}
    bool refuse = false;

  protected:
    // Loading presses the button before the window takes its rectangle. The toggle state shown on
    // the toolbar therefore comes from the window itself, not from the command that opened it.
    void on_load() override {
        log_.push_back("load " + naam_);
        core_.menu_toolbar().set_pressed(knop_, true);
        take_rectangle(*this, rect_);
    }
    // Returning false here keeps the window loaded. The quick-screen refusal case relies on this
    // to check that a refused close leaves the same window in place.
    bool on_query_unload() override { return !refuse; }
    // The place is stored before the button is released. After unloading, core->places holds where
    // the user last left the window, in twips.
    void on_unload() override {
        log_.push_back("unload " + naam_);
        store_rectangle(*this, rect_);
        core_.menu_toolbar().set_pressed(knop_, false);
    }

  private:
    QF_Core& core_;
    int knop_;
    Vensterrechthoek& rect_;
    std::vector<std::string>& log_;
    std::string naam_;
};

// A dialog that only logs its life.
class FakeDialog : public Form {
  public:
    FakeDialog(std::vector<std::string>& log, std::string naam) : log_(log), naam_(std::move(naam)) {}

  protected:
    void on_load() override { log_.push_back("load " + naam_); }
    void on_unload() override { log_.push_back("unload " + naam_); }

  private:
    std::vector<std::string>& log_;
    std::string naam_;
};

// Builds a shown main window over data, texts and services owned by the fixture. The core keeps
// references to these, so they are declared before it and outlive it.
class CoreTest : public ::testing::Test {
  protected:
    CoreTest() {
        // Each text slot S.I now reads "S.I", so the expectations below can name the slot a
        // caption or tooltip came from.
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Programma_versie = "2.28";
        // The settings file lives in a temporary folder. Quick-screen cases check for its
        // existence after a layout is chosen.
        data.Instellingen_pad = map.pad("qyfnset.dat");
        // Help setting "1" is the value that makes the main toolbar show captions as well as
        // tooltips.
        data.Instelling[Instelling_help] = "1";
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        core->resize(1400, 900);
        core->show();
        // Set_taal runs once here, so every case starts with texts, captions and the window title
        // already applied.
        core->Set_taal();
    }
    ~CoreTest() override {
        // The modal driver is process-wide state. Clearing it stops one case's callback from
        // leaking into the next.
        platform::set_modal_driver(nullptr);
        core.reset();
        // Runs deferred deletions while the application object still exists, so widgets scheduled
        // with deleteLater are destroyed now rather than after teardown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Registers the four tool windows with toolbar buttons 6 to 9 and their rectangles in
    // core->places. If refusing_list is given, it receives each newly created list window, so a
    // case can make that window refuse to close.
    void registreer_toolvensters(FakeTool** refusing_list = nullptr) {
        auto reg = [&](Venster v, int knop, Vensterrechthoek& rect, FakeTool** out) {
            // The factory runs on every load and makes a fresh FakeTool each time. That is why a
            // second load of the same window logs another "load" entry.
            core->windows().register_window(v, [this, knop, &rect, v, out]() -> Form* {
                auto* f = new FakeTool(*core, knop, rect, log, window_name(v));
                if (out) *out = f;
                return f;
            });
        };
        reg(Venster::QF_tb_LijstMutaties, 6, core->places.Rechthoek_lijstmutaties, refusing_list);
        reg(Venster::QF_tb_LijstCatagorien, 7, core->places.Rechthoek_lijstcatagorien, nullptr);
        reg(Venster::QF_tb_Grafiek_Line, 8, core->places.Rechthoek_grafiek_lijn, nullptr);
        reg(Venster::QF_tb_Grafiek_pie, 9, core->places.Rechthoek_grafiek_pie, nullptr);
    }

    // flag may be nullptr for dialogs that have no Vlag entry to track whether they are open.
    void registreer_dialoog(const std::string& naam, int* flag) {
        core->windows().register_window(
            naam, [this, naam]() -> Form* { return new FakeDialog(log, naam); }, flag);
    }

    // The command-state case returns to "no file" by clearing only lst_filesettings and the change
    // flag, while Huidig_bestand stays set. The open state therefore has to be read from those two
    // fields.
    void open_bestand(int gewijzigd) {
        data.lst_filesettings.append("NL00BANK0123456789");
        data.Huidig_bestand = "/home/anna/Geld/huishouden 2006.qfn";
        data.Bestand_gewijzigd = gewijzigd;
    }

    // Declared first, so the Qt application exists before every widget below and is destroyed
    // after them.
    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::vector<std::string> log;
    std::unique_ptr<QF_Core> core;
};

// ---------------------------------------------------------------- texts

TEST_F(CoreTest, EveryMenuItemShowsItsTextAndShortcut) {
    const struct {
        const char* naam;
        const char* tekst;
        const char* toets;
    } kMenus[] = {
        {"mnu_bestand", "1.0", ""},
        {"mnu_nieuw_bestand", "1.1", "Ctrl+N"},
        {"mnu_wizzard", "1.2", "Ctrl+W"},
        {"mnu_load_file", "1.3", "Ctrl+O"},
        {"mnu_save_file", "1.4", "Ctrl+S"},
        {"mnu_save_file_as", "1.5", ""},
        {"mnu_export", "1.6", ""},
        {"mnu_export_html", "1.120", ""},
        {"mnu_export_xml", "1.121", ""},
        {"mnu_export_csv", "1.122", ""},
        {"mnu_instellingen_bestand", "1.7", ""},
        {"mnu_instellingen_qy", "1.8", ""},
        {"mnu_exit", "1.9", "Ctrl+X"},
        {"mnu_bookmarks", "1.110", ""},
        {"mnu_bookmarks_clear", "1.111", ""},
        {"mnu_scherm", "1.10", ""},
        {"mnu_Lijstmutaties", "1.11", "Ctrl+M"},
        {"mnu_catagorie", "1.12", "Ctrl+K"},
        {"mnu_grafiek_lijn", "1.13", "Ctrl+B"},
        {"mnu_grafiek_pie", "1.14", "Ctrl+P"},
        {"mnu_mutaties", "1.15", ""},
        {"mnu_mutatie_inkomsten", "1.16", ""},
        {"mnu_mutatie_uitgave", "1.17", ""},
        {"mnu_mutatie_bewerken", "1.18", ""},
        {"mnu_verwijder", "1.93", ""},
        {"mnu_mutatie_verwijderen", "1.19", ""},
        {"mnu_mutatie_catreset", "1.92", ""},
        {"mnu_zoekop", "1.20", ""},
        {"mnu_zoekop_maand", "1.21", ""},
        {"mnu_zoekop_vanaan", "1.22", ""},
        {"mnu_zoekop_categorie", "1.23", ""},
        {"mnu_mutatie_split", "1.24", ""},
        {"mnu_mu_extra", "1.112", ""},
        {"mnu_zoekbenoem", "1.125", ""},
        {"mnu_kolombreedte", "1.113", ""},
        {"mnu_catagorie_menu", "1.25", ""},
        {"mnu_catagorie_toevoegen", "1.102", ""},
        {"mnu_catagorie_bewerken", "1.26", ""},
        {"mnu_catagorie_verwijderen", "1.27", ""},
        {"mnu_categoriseer", "1.127", ""},
        {"mnu_cat_extra", "1.114", ""},
        {"mnu_categoriseer_alles", "1.126", ""},
        {"mnu_filter_cat", "1.115", ""},
        {"mnu_bank", "1.28", ""},
        {"mnu_bank_website", "1.29", "Ctrl+D"},
        {"mnu_bank_importeer", "1.30", "Ctrl+I"},
        {"mnu_duziruroda", "1.31", ""},
        {"mnu_mailfilter", "1.32", ""},
        {"mnu_extra", "1.33", ""},
        {"mnu_notities", "1.104", "F12"},
        {"mnu_reset_filters", "1.37", ""},
        {"mnu_reset_taal", "1.38", ""},
        {"mnu_diagnose", "1.132", "F8"},
        {"mnu_info", "1.105", ""},
        {"mnu_help_index", "1.107", "F1"},
        {"mnu_extra_overons", "1.34", "Ctrl+Shift+F12"},
        {"mnu_torvane_website", "1.35", ""},
        {"mnu_update", "1.36", "Ctrl+U"},
    };
    // Counts the entries checked here so the total item count below can be built from it.
    int met_tekst = 0;
    for (const auto& m : kMenus) {
        SCOPED_TRACE(m.naam);
        EXPECT_EQ(core->menu(m.naam).caption(), m.tekst);
        EXPECT_EQ(core->menu(m.naam).shortcut(), m.toets);
        ++met_tekst;
    }
    // Nothing else on the menus carries a language text: the rest are the 13
    // separators and the five recent files.
    int separators = 0;
    // items() includes separators and recent-file entries, not only the named menus from the
    // table.
    for (const auto& m : core->menu_bar().items()) {
        if (m->kind() == platform::MenuItem::Kind::Separator) {
            ++separators;
            EXPECT_EQ(m->caption(), "-");
        }
    }
    EXPECT_EQ(separators, 13);
    // 58 entries in the table, plus 13 separators, plus 5 recent files, gives 76 items in all, so
    // any unlisted item would show up as a mismatch.
    EXPECT_EQ(static_cast<int>(core->menu_bar().items().size()), met_tekst + 13 + 5);
    EXPECT_EQ(core->windowTitle(), "Quillory ZODERUV");

    // The top-level menus, in their order on the menu bar.
    QStringList titels;
    // Reads the real Qt menu bar rather than the item list, which checks both the order and the
    // texts of the top-level menus.
    for (QAction* a : core->menuBar()->actions()) titels << a->text();
    EXPECT_EQ(titels, (QStringList{"1.0", "1.110", "1.10", "1.15", "1.25", "1.28", "1.33", "1.105"}));
}

TEST_F(CoreTest, ToolbarsShowTheirCaptionsAndTooltips) {
    // Maps a toolbar index to its caption slot and tooltip slot. Indices missing from the map,
    // other than separators, are expected to have neither.
    const std::map<int, std::pair<std::string, std::string>> kHoofd = {
        {2, {"1.133", "1.40"}},  {3, {"1.134", "1.41"}},   {4, {"1.135", "1.42"}},  {6, {"1.136", "1.43"}},
        {7, {"1.137", "1.44"}},  {8, {"1.138", "1.45"}},   {9, {"1.139", "1.46"}},  {11, {"1.140", "1.47"}},
        {12, {"1.141", "1.48"}}, {13, {"1.142", "1.103"}}, {15, {"1.143", "1.49"}}, {16, {"1.144", "1.50"}},
        {17, {"1.145", "1.51"}}, {19, {"1.146", "1.107"}},
    };
    platform::Toolbar& tb = core->menu_toolbar();
    ASSERT_EQ(tb.count(), 19);
    // Walks all 19 entries. Button 1 is not in the map, so it must have an empty caption and an
    // empty tooltip. The separators at 5, 10, 14 and 18 are checked for kind below.
    for (int i = 1; i <= 19; ++i) {
        SCOPED_TRACE(i);
        auto it = kHoofd.find(i);
        EXPECT_EQ(tb.caption(i), it == kHoofd.end() ? "" : it->second.first);
        EXPECT_EQ(tb.button_tooltip(i), it == kHoofd.end() ? "" : it->second.second);
    }
    for (int i : {5, 10, 14, 18}) EXPECT_EQ(tb.kind(i), platform::Toolbar::Kind::Separator);

    platform::Toolbar& qs = core->Toolbar_quickscreens();
    ASSERT_EQ(qs.count(), 5);
    const char* kQuick[][2] = {{"1.53", "1.56"}, {"1.54", "1.57"}, {"1.84", "1.85"}, {"1.55", "1.58"}};
    // Quick-screen entries 2 to 5 map onto rows 0 to 3 of kQuick. For example, entry 4 takes row
    // 2, which is caption slot 1.84 and tooltip slot 1.85.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(qs.caption(i), kQuick[i - 2][0]);
        EXPECT_EQ(qs.button_tooltip(i), kQuick[i - 2][1]);
    }
}

TEST_F(CoreTest, HelpSettingSwitchesToolbarCaptionsButKeepsTooltips) {
    platform::Toolbar& tb = core->menu_toolbar();
    // With help at "0", Set_toolbar_teksten empties the captions but keeps the tooltips.
    data.Instelling[Instelling_help] = "0";
    core->Set_toolbar_teksten();
    EXPECT_EQ(tb.caption(2), "");
    EXPECT_EQ(tb.caption(19), "");
    EXPECT_EQ(tb.button_tooltip(2), "1.40");

    // Any other value changes nothing.
    data.Instelling[Instelling_help] = "x";
    core->Set_toolbar_teksten();
    EXPECT_EQ(tb.caption(2), "");

    // Back to "1": the captions of the language now loaded.
    taal.Slot(1, 133) = "Nieuw";
    data.Instelling[Instelling_help] = "1";
    core->Set_toolbar_teksten();
    EXPECT_EQ(tb.caption(2), "Nieuw");
    EXPECT_EQ(tb.caption(19), "1.146");
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(CoreTest, ChangeOfLanguageReplacesTheTextsButNotShortcutsSeparatorsOrRecentFiles) {
    // A recent-file caption set by hand must survive Set_taal, because those entries carry file
    // names, not language texts.
    core->menu("mnu_bookmark_1").set_caption("huishouden 2006.qfn");
    taal.Slot(1, 1) = "&Nieuw";
    taal.Slot(1, 40) = "Nieuw bestand";
    // The trailing spaces are kept in the expected quick-screen caption, so texts are applied
    // verbatim without trimming.
    taal.Slot(1, 84) = "Standaard invoerscherm B      ";
    taal.Slot(1, 85) = "Standaard invoerscherm B (voor 1024x768)";
    data.Programma_naam = "Quillory ZODERUV NL";
    core->Set_taal();
    EXPECT_EQ(core->menu("mnu_nieuw_bestand").caption(), "&Nieuw");
    EXPECT_EQ(core->menu("mnu_nieuw_bestand").shortcut(), "Ctrl+N");
    EXPECT_EQ(core->menu_toolbar().button_tooltip(2), "Nieuw bestand");
    EXPECT_EQ(core->Toolbar_quickscreens().caption(4), "Standaard invoerscherm B      ");
    EXPECT_EQ(core->Toolbar_quickscreens().button_tooltip(4), "Standaard invoerscherm B (voor 1024x768)");
    EXPECT_EQ(core->windowTitle(), "Quillory ZODERUV NL");
    // Separators keep "-" through a language change.
    EXPECT_EQ(core->menu("mnu_bar_10").caption(), "-");
    EXPECT_EQ(core->menu("mnu_bookmark_1").caption(), "huishouden 2006.qfn");
}

// ---------------------------------------------------------------- command state

TEST_F(CoreTest, CommandStateFollowsTheOpenFileAndTheChangeFlag) {
    // The enum values index the three columns of each staat array below.
    enum Staat { Geen, Open, Gewijzigd };
    // Menu items and toolbar buttons with their state: no file, open file, unsaved changes.
    const struct {
        const char* naam;
        bool staat[3];
    } kMenus[] = {
        {"mnu_save_file", {false, false, true}},     {"mnu_save_file_as", {false, true, true}},
        {"mnu_export", {false, true, true}},         {"mnu_instellingen_bestand", {false, true, true}},
        {"mnu_scherm", {false, true, true}},         {"mnu_mutaties", {false, true, true}},
        {"mnu_bank_importeer", {false, true, true}}, {"mnu_duziruroda", {false, true, true}},
        {"mnu_mailfilter", {false, true, true}},
    };
    const struct {
        int index;
        bool staat[3];
    } kKnoppen[] = {{4, {false, false, true}}, {6, {false, true, true}}, {7, {false, true, true}},
                    {8, {false, true, true}},  {9, {false, true, true}}, {11, {false, true, true}},
                    {12, {false, true, true}}};
    // Not touched in any state.
    const char* kOnaangeroerd[] = {"mnu_nieuw_bestand",   "mnu_load_file", "mnu_wizzard",
                                   "mnu_instellingen_qy", "mnu_exit",      "mnu_bookmarks",
                                   "mnu_extra",           "mnu_info",      "mnu_bank_website"};

    // Ending on Geen again checks that closing a file disables the items once more, not only that
    // they start disabled.
    for (Staat s : {Geen, Open, Gewijzigd, Geen}) {
        SCOPED_TRACE(s);
        data.lst_filesettings.clear();
        data.Bestand_gewijzigd = 0;
        if (s != Geen) open_bestand(s == Gewijzigd ? 1 : 0);
        // These items are disabled before the call and expected to stay disabled afterwards. This
        // proves Set_knoppen_status never touches them. They are re-enabled at the end of each
        // pass.
        for (const char* naam : kOnaangeroerd) core->menu(naam).set_enabled(false);
        core->Set_knoppen_status();
        for (const auto& m : kMenus) EXPECT_EQ(core->menu(m.naam).enabled(), m.staat[s]) << m.naam;
        for (const auto& k : kKnoppen)
            EXPECT_EQ(core->menu_toolbar().button_enabled(k.index), k.staat[s]) << k.index;
        // Quick-screen buttons 2 to 5 follow only whether a file is open. Unsaved changes make no
        // difference to them.
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(core->Toolbar_quickscreens().button_enabled(i), s != Geen);
        // These main-toolbar buttons stay enabled in every state.
        for (int i : {2, 3, 13, 15, 16, 17, 19}) EXPECT_TRUE(core->menu_toolbar().button_enabled(i)) << i;
        for (const char* naam : kOnaangeroerd) {
            EXPECT_FALSE(core->menu(naam).enabled()) << naam;
            core->menu(naam).set_enabled(true);
        }
    }
}

TEST_F(CoreTest, CategoryMenuBelongsToTheCategoryListWhileAFileIsOpen) {
    // Set_knoppen_status may disable this menu, but it never enables it. Enabling it is left to
    // the category list window.
    core->menu("mnu_catagorie_menu").set_enabled(true);
    core->Set_knoppen_status();
    EXPECT_FALSE(core->menu("mnu_catagorie_menu").enabled());

    open_bestand(0);
    core->Set_knoppen_status();
    EXPECT_FALSE(core->menu("mnu_catagorie_menu").enabled());  // until the category list opens
    core->menu("mnu_catagorie_menu").set_enabled(true);        // as the category list does
    core->Set_knoppen_status();
    EXPECT_TRUE(core->menu("mnu_catagorie_menu").enabled());
}

// ---------------------------------------------------------------- status bar

TEST_F(CoreTest, StatusBarShowsProgramAndFile) {
    core->Update_statusbar();
    platform::StatusBar& sb = core->StatusBar();
    EXPECT_EQ(sb.panel_text(1), "Quillory ZODERUV 2.28");
    // With no file, panel 2 shows text 20.28 followed by text 20.42. With a file, text 20.42 is
    // replaced by the file's path.
    EXPECT_EQ(sb.panel_text(2), "20.28 20.42");
    EXPECT_EQ(sb.panel_text(3), "");
    EXPECT_EQ(sb.panel_width(1), 2500);
    EXPECT_EQ(sb.panel_width(3), 1500);
    // Panel 2 takes the frame width less the 4000 twips used by panels 1 (2500) and 3 (1500).
    EXPECT_EQ(sb.panel_width(2), platform::to_twips(core->frameGeometry().width()) - 4000);

    open_bestand(0);
    core->Update_statusbar();
    EXPECT_EQ(sb.panel_text(2), "20.28 /home/anna/Geld/huishouden 2006.qfn");

    // The data-file code writes panel 2 while it works; the update puts the file back.
    core->Statusbalk_paneel(2, "20.30");
    EXPECT_EQ(sb.panel_text(2), "20.30");
    core->Update_statusbar();
    EXPECT_EQ(sb.panel_text(2), "20.28 /home/anna/Geld/huishouden 2006.qfn");
}

TEST_F(CoreTest, PanelTwoTakesTheWidthTheOtherPanelsLeave) {
    for (int breedte : {1016, 1334, 1600, 2560}) {
        core->resize(breedte, 800);
        // The resize only reaches the status bar once the event loop runs, which recomputes the
        // panel widths.
        QCoreApplication::processEvents();
        EXPECT_EQ(core->StatusBar().panel_width(2), platform::to_twips(core->frameGeometry().width()) - 4000)
            << breedte;
    }
    // The panels never hold the window at its size: it can shrink again.
    core->resize(1100, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(core->width(), 1100);
    // A frame 1600 pixels (24000 twips) wide.
    core->resize(1600 - (core->frameGeometry().width() - core->width()), 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(core->StatusBar().panel_width(2), 20000);
}

// ---------------------------------------------------------------- resize and layouts

TEST_F(CoreTest, ResizeKeepsTheMinimumSizeAndComputesLayoutOne) {
    // 800x600 client pixels is asked for, yet the frame ends at 15240 x 10605 twips, which is 1016
    // x 707 pixels at 15 twips per pixel. A minimum size is therefore enforced.
    core->resize(800, 600);  // 12000 x 9000 twips
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::to_twips(core->frameGeometry().width()), 15240);
    EXPECT_EQ(platform::to_twips(core->frameGeometry().height()), 10605);

    const LayoutInput in = core->layout_input();
    EXPECT_EQ(in.width, 15240);
    EXPECT_EQ(in.height, 10605);
    // The quick-screen toolbar lies below the main toolbar, under the menu bar.
    EXPECT_EQ(in.toolbar_top, platform::to_twips(core->menu_toolbar().toolbar()->height()));
    WindowPlaces verwacht;
    // Runs compute_layout independently with the same input. The places the core applied on resize
    // must equal layout 1.
    compute_layout(1, in, verwacht);
    EXPECT_EQ(core->places.Rechthoek_lijstmutaties, verwacht.Rechthoek_lijstmutaties);
    EXPECT_EQ(core->places.Rechthoek_grafiek_pie, verwacht.Rechthoek_grafiek_pie);

    // Minimised: nothing changes.
    core->places.Rechthoek_lijstmutaties = {1, 2, 3, 4};
    core->setWindowState(Qt::WindowMinimized);
    // MDIForm_Resize is called directly because a minimised window may get no resize event. The
    // rectangle set by hand must survive.
    core->MDIForm_Resize();
    EXPECT_EQ(core->places.Rechthoek_lijstmutaties, (Vensterrechthoek{1, 2, 3, 4}));
}

// ---------------------------------------------------------------- tool windows

TEST_F(CoreTest, ToggleOpensAndClosesItsToolWindow) {
    registreer_toolvensters();
    open_bestand(0);
    core->Set_knoppen_status();
    // Rectangles are width, height, left, top in twips. 6000/15 = 400 wide, 4500/15 = 300 high,
    // 300/15 = 20 left, 150/15 = 10 top, which matches QRect(20, 10, 400, 300) below.
    core->places.Rechthoek_lijstmutaties = {6000, 4500, 300, 150};

    // Button 6 only acts once Set_knoppen_status has enabled it for the open file.
    core->menu_toolbar().click(6);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstMutaties), 1);
    EXPECT_TRUE(core->menu_toolbar().pressed(6));
    Form* lijst = core->windows().loaded(Venster::QF_tb_LijstMutaties);
    ASSERT_NE(lijst, nullptr);
    ASSERT_NE(lijst->sub_window(), nullptr);
    EXPECT_EQ(lijst->sub_window()->mdiArea(), core->work_area());
    EXPECT_EQ(lijst->sub_window()->geometry(), QRect(20, 10, 400, 300));

    core->menu("mnu_catagorie").click();
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstCatagorien), 1);

    // The same command closes it again; the user's place is kept; the other stays open.
    lijst->sub_window()->setGeometry(QRect(30, 40, 500, 200));
    core->menu_toolbar().click(6);
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstMutaties), 0);
    EXPECT_FALSE(core->menu_toolbar().pressed(6));
    EXPECT_EQ(core->places.Rechthoek_lijstmutaties, (Vensterrechthoek{7500, 3000, 450, 600}));
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstCatagorien), 1);
    EXPECT_TRUE(core->menu_toolbar().pressed(7));
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(CoreTest, QuickScreenButtonOpensItsLayoutStoresAndSavesTheSetting) {
    registreer_toolvensters();
    open_bestand(0);
    core->Set_knoppen_status();
    // Opening the line chart first shows that a layout closes windows it does not include. Layout
    // 2 lists no line chart.
    core->menu_toolbar().click(8);  // the line chart is open before
    log.clear();

    // Quick-screen button 3 selects layout 2. The log shows the chart unloading before the
    // layout's windows load in their fixed order.
    core->Toolbar_quickscreens().click(3);  // layout 2
    EXPECT_EQ(log, (std::vector<std::string>{"unload QF_tb_Grafiek_Line", "load QF_tb_LijstMutaties",
                                             "load QF_tb_LijstCatagorien", "load QF_tb_Grafiek_pie"}));
    EXPECT_EQ(data.Instelling[Instelling_quickscreen], "2");
    ASSERT_TRUE(std::filesystem::exists(data.Instellingen_pad));

    // Applied again while it is shown: the windows close and open once more, and the
    // settings are saved again.
    std::filesystem::remove(data.Instellingen_pad);
    log.clear();
    core->Toolbar_quickscreens().click(3);
    // 6 entries are 3 unloads of the shown windows and 3 loads, so reapplying a layout shown
    // already does not skip anything.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_TRUE(std::filesystem::exists(data.Instellingen_pad));

    // The windows took the rectangles of layout 2.
    WindowPlaces verwacht;
    compute_layout(2, core->layout_input(), verwacht);
    const Form* cat = core->windows().loaded(Venster::QF_tb_LijstCatagorien);
    ASSERT_NE(cat, nullptr);
    // Compares in pixels because the sub-window geometry is in pixels while layouts are in twips.
    EXPECT_EQ(cat->sub_window()->height(), platform::to_pixels(verwacht.Rechthoek_lijstcatagorien.Height));
    EXPECT_EQ(cat->sub_window()->x(), platform::to_pixels(verwacht.Rechthoek_lijstcatagorien.Left));
}

TEST_F(CoreTest, EachQuickScreenButtonOpensItsLayoutsWindowsInOrder) {
    registreer_toolvensters();
    open_bestand(0);
    core->Set_knoppen_status();
    const std::string lijst = "load QF_tb_LijstMutaties", cat = "load QF_tb_LijstCatagorien",
                      lijn = "load QF_tb_Grafiek_Line", pie = "load QF_tb_Grafiek_pie";
    const struct {
        int knop;
        const char* instelling;
        std::vector<std::string> geladen;
    } kKnoppen[] = {
        {2, "1", {lijst, cat, lijn, pie}},
        {3, "2", {lijst, cat, pie}},
        {4, "3", {lijst, cat, lijn}},
        {5, "4", {lijst}},
    };
    // Button k selects layout k-1 and stores k-1 as the quickscreen setting, for example button 5
    // gives layout 4 and "4".
    for (const auto& k : kKnoppen) {
        SCOPED_TRACE(k.knop);
        // Each button starts from an empty screen, so the log holds only that layout's loads.
        core->Clear_screen();
        const WindowPlaces voor = core->places;
        log.clear();
        core->Toolbar_quickscreens().click(k.knop);
        EXPECT_EQ(log, k.geladen);
        EXPECT_EQ(data.Instelling[Instelling_quickscreen], k.instelling);
        if (k.knop == 5) {
            // Layout 4 moves only the list: the others open where they were left.
            EXPECT_EQ(core->places.Rechthoek_lijstcatagorien, voor.Rechthoek_lijstcatagorien);
            EXPECT_EQ(core->places.Rechthoek_grafiek_lijn, voor.Rechthoek_grafiek_lijn);
            EXPECT_EQ(core->places.Rechthoek_grafiek_pie, voor.Rechthoek_grafiek_pie);
        }
    }
}

TEST_F(CoreTest, QuickScreenDoesNotToggleAWindowThatRefusedToClose) {
    FakeTool* lijst = nullptr;
    registreer_toolvensters(&lijst);
    // Opens the list through its menu handler; registreer_toolvensters hands the new window back
    // through lijst.
    core->mnu_Lijstmutaties_Click();
    ASSERT_NE(lijst, nullptr);
    lijst->refuse = true;
    // Layout 4 holds only the list, which is already open and now refuses to close. The flag stays
    // 1 and the same object stays loaded, rather than being toggled closed or replaced.
    core->Quickscreen_4();
    EXPECT_EQ(data.Vlag(Venster::QF_tb_LijstMutaties), 1);
    EXPECT_EQ(core->windows().loaded(Venster::QF_tb_LijstMutaties), lijst);
    // Refusal is lifted again so teardown can unload the window.
    lijst->refuse = false;
}

TEST_F(CoreTest, ClosingAllWindowsFollowsItsOrder) {
    registreer_toolvensters();
    registreer_dialoog("QF_Catagorie", &data.Vlag(Venster::QF_Catagorie));
    core->mnu_grafiek_pie_Click();
    core->mnu_Lijstmutaties_Click();
    core->windows().load(Venster::QF_Catagorie);
    log.clear();
    // Opened as pie, list, dialog but closed as dialog, pie, list. Clear_screen keeps an order of
    // its own, not the opening order or its reverse.
    core->Clear_screen();
    EXPECT_EQ(log, (std::vector<std::string>{"unload QF_Catagorie", "unload QF_tb_Grafiek_pie",
                                             "unload QF_tb_LijstMutaties"}));
}

// ---------------------------------------------------------------- dispatch

TEST_F(CoreTest, MainToolbarRunsTheCommandOfEachButton) {
    std::vector<std::string> gedaan;
    // These commands are replaced by recorders. Each click then appends the command's name instead
    // of running its real action.
    for (Command c : {Command::mnu_nieuw_bestand, Command::mnu_load_file, Command::mnu_save_file,
                      Command::mnu_export_html, Command::mnu_update, Command::mnu_help_index})
        core->connect_command(c, [&gedaan, c] { gedaan.push_back(command_name(c)); });
    registreer_toolvensters();
    for (const char* naam : {"QF_Importeer", "QF_Notities", "QF_Properties", "QF_popup"})
        registreer_dialoog(naam, nullptr);
    // The modal driver stands in for showing a modal dialog. Each modal window loads, the driver
    // records "modal", and it unloads, which gives the load/unload pairs in the log.
    platform::set_modal_driver([&](Form&) { gedaan.push_back("modal"); });
    // A changed file is needed so that save button 4 is enabled along with every file-dependent
    // button.
    open_bestand(1);
    core->Set_knoppen_status();

    // Clicks every entry, including button 1 and the separators, which must do nothing. Buttons
    // 11, 13, 15 and 16 open the four modal dialogs in that order, and 12 and 17 run export and
    // update.
    for (int i = 1; i <= 19; ++i) core->menu_toolbar().click(i);
    EXPECT_EQ(gedaan, (std::vector<std::string>{"mnu_nieuw_bestand", "mnu_load_file", "mnu_save_file",
                                                "modal", "mnu_export_html", "modal", "modal", "modal",
                                                "mnu_update", "mnu_help_index"}));
    EXPECT_EQ(log, (std::vector<std::string>{"load QF_tb_LijstMutaties", "load QF_tb_LijstCatagorien",
                                             "load QF_tb_Grafiek_Line", "load QF_tb_Grafiek_pie",
                                             "load QF_Importeer", "unload QF_Importeer", "load QF_Notities",
                                             "unload QF_Notities", "load QF_Properties",
                                             "unload QF_Properties", "load QF_popup", "unload QF_popup"}));
    // One of the commands triggered by these clicks sets Over_modus to "1" along the way.
    EXPECT_EQ(data.Over_modus, "1");
}

TEST_F(CoreTest, HelpIndexWithoutAConnectionOpensTheHelpContents) {
    core->menu("mnu_help_index").click();
    // With no command connected, the help index falls back to the help service with 0.
    EXPECT_EQ(diensten.help.shown, (std::vector<int>{0}));
}

TEST_F(CoreTest, MakersWebSiteOpensTheAddressOfItsText) {
    // The site command is run with the wiring from connect_qf_core in place.
    connect_qf_core(*core);
    taal.Slot(1, 106) = "https://www.torvane.example/";
    core->menu("mnu_torvane_website").click();
    EXPECT_EQ(diensten.opener.addresses, (std::vector<std::string>{"https://www.torvane.example/"}));

    // A text of a language file that is no web address is never handed over, not even
    // a file that exists.
    taal.Slot(1, 106) = map.pad("qyfnset.dat");
    test::schrijf_bytes(taal.Tekst(1, 106), "x");
    core->menu("mnu_torvane_website").click();
    EXPECT_EQ(diensten.opener.addresses.size(), 1u);
    EXPECT_TRUE(diensten.opener.documents.empty());
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(CoreTest, ProgramSettingsCloseTheWizardFirstAndTheWizardClosesAllWindows) {
    registreer_toolvensters();
    registreer_dialoog("QF_Wizzard", &data.Vlag(Venster::QF_Wizzard));
    registreer_dialoog("QF_Properties", &data.Vlag(Venster::QF_Properties));
    core->windows().load(Venster::QF_Wizzard);
    platform::set_modal_driver([](Form&) {});
    core->menu("mnu_instellingen_qy").click();
    EXPECT_EQ(log, (std::vector<std::string>{"load QF_Wizzard", "unload QF_Wizzard", "load QF_Properties",
                                             "unload QF_Properties"}));

    core->mnu_Lijstmutaties_Click();
    log.clear();
    core->menu("mnu_wizzard").click();
    EXPECT_EQ(log, (std::vector<std::string>{"unload QF_tb_LijstMutaties", "load QF_Wizzard",
                                             "unload QF_Wizzard"}));
}

TEST_F(CoreTest, AFailingCommandShowsTheCommonErrorBox) {
    // The factory throws instead of returning a window. The error is caught and turned into one
    // message box rather than escaping the click.
    core->windows().register_window(Venster::QF_tb_Grafiek_pie, []() -> Form* { throw std::bad_alloc(); });
    core->menu("mnu_grafiek_pie").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    // The system's reason for memory that ran out, in the tables' words.
    EXPECT_EQ(diensten.messages.boxes[0].text, "19.0\r\n\r\n20.88\r\nTorvane CODE:#F2-14");
    EXPECT_EQ(diensten.messages.boxes[0].title, "QuilloryZozadiz");
}

TEST_F(CoreTest, EachTrappingCommandShowsItsOwnCode) {
    // gooit fails window creation; faalt fails a connected command. Between them every command in
    // the table below is made to throw.
    auto gooit = []() -> Form* { throw std::bad_alloc(); };
    auto faalt = [] { throw std::bad_alloc(); };
    for (const char* naam :
         {"QF_tb_LijstMutaties", "QF_tb_LijstCatagorien", "QF_tb_Grafiek_Line", "QF_tb_Grafiek_pie",
          "QF_popup", "QF_KolomBreedte", "QF_DuziRuroda_Mail", "QF_Zoek_Benoem", "QF_Notities",
          "QF_Properties", "QF_Wizzard", "QF_Importeer", "QF_DuziRuroda"})
        core->windows().register_window(naam, gooit, nullptr);
    for (Command c : {Command::mnu_instellingen_bestand, Command::mnu_update, Command::mnu_torvane_website})
        core->connect_command(c, faalt);
    // A file is opened so the file-dependent items in the table are enabled and their clicks reach
    // the failing code.
    open_bestand(0);
    core->Set_knoppen_status();

    // The item and the code of its box; "" for a command that fails without a message.
    const std::pair<const char*, const char*> kCodes[] = {
        {"mnu_Lijstmutaties", "#F2-37"},   {"mnu_catagorie", "#F2-7"},
        {"mnu_grafiek_lijn", "#F2-13"},    {"mnu_grafiek_pie", "#F2-14"},
        {"mnu_extra_overons", "#F2-12"},   {"mnu_kolombreedte", "#F2-20"},
        {"mnu_mailfilter", "#F2-21"},      {"mnu_zoekbenoem", "#F2-22"},
        {"mnu_notities", "#F2-23"},        {"mnu_instellingen_bestand", "#F2-25"},
        {"mnu_instellingen_qy", "#F2-26"}, {"mnu_update", "#F2-31"},
        {"mnu_wizzard", "#F2-32"},         {"mnu_bank_importeer", "#F2-38"},
        {"mnu_duziruroda", "#F2-39"},      {"mnu_torvane_website", ""},
    };
    for (const auto& [naam, code] : kCodes) {
        SCOPED_TRACE(naam);
        diensten.messages.boxes.clear();
        core->menu(naam).click();
        // An empty code marks the command that swallows its failure without showing a box.
        if (*code == 0) {
            EXPECT_TRUE(diensten.messages.boxes.empty());
        } else {
            ASSERT_EQ(diensten.messages.boxes.size(), 1u);
            EXPECT_EQ(diensten.messages.boxes[0].text,
                      std::string("19.0\r\n\r\n20.88\r\nTorvane CODE:") + code);
        }
    }
}

TEST_F(CoreTest, CommandsWithoutTheirWindowDoNothing) {
    // mnu_exit is skipped because it would close the window. Every other item and button runs with
    // no windows registered and no file, and none may raise an error box.
    for (const auto& m : core->menu_bar().items())
        if (m->name() != "mnu_exit") m->click();
    for (int i = 1; i <= 19; ++i) core->menu_toolbar().click(i);
    EXPECT_TRUE(core->isVisible());
    EXPECT_TRUE(diensten.messages.boxes.empty());
}

TEST_F(CoreTest, QuitQuestionCanKeepTheWindowOpen) {
    bool antwoord = false;
    // The quit question is a replaceable callback. Returning false keeps the window shown, and
    // true lets it close.
    core->MDIForm_QueryUnload = [&] { return antwoord; };
    core->menu("mnu_exit").click();
    EXPECT_TRUE(core->isVisible());
    antwoord = true;
    core->menu("mnu_exit").click();
    EXPECT_FALSE(core->isVisible());
}

TEST_F(CoreTest, CtrlXInAFocusedTextBoxCutsAndDoesNotClose) {
    int gesloten = 0;
    core->MDIForm_QueryUnload = [&] {
        ++gesloten;
        return false;
    };
    // The edit is a child of the work area, so Qt deletes it with the core.
    auto* edit = new QLineEdit(QStringLiteral("Albert"), core->work_area());
    edit->show();
    core->activateWindow();
    edit->setFocus();
    edit->selectAll();
    // Ctrl+X is also the exit shortcut. With a text box focused, the key must cut the text and
    // must not reach the quit question, so the counter stays at 0.
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(gesloten, 0);
}

TEST_F(CoreTest, ShortcutsReachTheMainWindowFromAToolWindow) {
    registreer_toolvensters();
    registreer_dialoog("QF_Wizzard", &data.Vlag(Venster::QF_Wizzard));
    platform::set_modal_driver([](Form&) {});
    core->mnu_Lijstmutaties_Click();
    Form* lijst = core->windows().loaded(Venster::QF_tb_LijstMutaties);
    ASSERT_NE(lijst, nullptr);
    core->activateWindow();
    // The key click needs the main window active. Otherwise the shortcut could be lost for reasons
    // unrelated to the code under check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(core.get()));
    core->work_area()->setActiveSubWindow(lijst->sub_window());
    lijst->setFocus();
    QTest::keyClick(lijst, Qt::Key_W, Qt::ControlModifier);
    // Counting exactly one load catches both a shortcut that never reaches the main window and one
    // that fires twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "load QF_Wizzard"), 1);
}

// ---------------------------------------------------------------- menu pictures

TEST_F(CoreTest, MenuPicturesGoToTheItemsOfTheTable) {
    core->Set_menu_bitmaps();
    const char* kMet[] = {"mnu_nieuw_bestand",
                          "mnu_wizzard",
                          "mnu_load_file",
                          "mnu_save_file",
                          "mnu_export",
                          "mnu_instellingen_bestand",
                          "mnu_instellingen_qy",
                          "mnu_bookmark_1",
                          "mnu_bookmark_5",
                          "mnu_Lijstmutaties",
                          "mnu_catagorie",
                          "mnu_grafiek_lijn",
                          "mnu_grafiek_pie",
                          "mnu_mutatie_inkomsten",
                          "mnu_mutatie_uitgave",
                          "mnu_mutatie_bewerken",
                          "mnu_verwijder",
                          "mnu_zoekop",
                          "mnu_mutatie_split",
                          "mnu_catagorie_toevoegen",
                          "mnu_catagorie_bewerken",
                          "mnu_catagorie_verwijderen",
                          "mnu_categoriseer",
                          "mnu_bank_importeer",
                          "mnu_duziruroda",
                          "mnu_mailfilter",
                          "mnu_notities",
                          "mnu_diagnose",
                          "mnu_help_index"};
    const char* kZonder[] = {"mnu_save_file_as",    "mnu_exit",       "mnu_bookmarks_clear",
                             "mnu_mu_extra",        "mnu_cat_extra",  "mnu_bank_website",
                             "mnu_reset_filters",   "mnu_reset_taal", "mnu_extra_overons",
                             "mnu_torvane_website", "mnu_update"};
    // A non-null icon means Set_menu_bitmaps gave the item a picture. Both lists together pin
    // which items get one.
    for (const char* naam : kMet) EXPECT_FALSE(core->menu(naam).action()->icon().isNull()) << naam;
    for (const char* naam : kZonder) EXPECT_TRUE(core->menu(naam).action()->icon().isNull()) << naam;
    // One picture serves the recent files and the transaction list.
    EXPECT_EQ(core->menu("mnu_bookmark_3").action()->icon().cacheKey(),
              core->menu("mnu_Lijstmutaties").action()->icon().cacheKey());
}

}  // namespace
}  // namespace qz

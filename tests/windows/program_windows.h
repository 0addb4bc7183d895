// Every window of the program, loaded as its command loads it, in English or in Dutch
// (the built-in language tables): the main window at its default size with its real
// connections, on the service doubles, with a home folder of its own. Modal windows go
// to a driver that runs what the caller put in on_modal.
//
// A new window joins the checks that run over every window (captions that fit) with one
// row in program_windows(): its name and how to open it.

#pragma once

#include <stdlib.h>

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/filterbestand.h"
#include "app/qf_core.h"
#include "app/qf_core_koppelingen.h"
#include "app/qf_filesettings.h"
#include "app/qf_popup.h"
#include "app/standaard_bestanden.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "charts/qf_tb_grafiek_line.h"
#include "charts/qf_tb_grafiek_pie.h"
#include "diagnostics/fake_facts.h"
#include "import/import_koppelingen.h"
#include "import/qf_duziruroda.h"
#include "import/qf_duziruroda_mail.h"
#include "import/qf_importeer.h"
#include "language/qf_instellingen_koppelingen.h"
#include "language/qf_properties.h"
#include "language/qf_tb_internet_update.h"
#include "language/taalbestanden.h"
#include "language/vul_taal.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_kolombreedte.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/form.h"
#include "platform/http_transfer_qt.h"
#include "platform/qt_tekst.h"
#include "platform/test_diensten.h"
#include "platform/test_http.h"
#include "qt_app.h"
#include "reports/qf_rapport_koppelingen.h"
#include "support/mutatie_records.h"
#include "support/temp_map.h"
#include "tools/diagnostics/hw_core.h"
#include "tools/diagnostics/hw_text.h"
#include "tools/translator/tr_core.h"
#include "tools/updater/qf_update.h"

namespace qz::test {

// Selects which built-in table fills taal in ProgramWindows. PrintTo below prints it as a word.
enum class Language { English, Dutch };

// Used for test names and messages. Any value other than English yields "Dutch".
inline const char* language_name(Language l) {
    return l == Language::English ? "English" : "Dutch";
}

// One per test: owns the Qt application, a temporary folder, the program data, the language table,
// the service doubles and the main window. Members are built in declaration order, so app and map
// exist before the constructor body calls map.pad. Copying is deleted because the modal driver
// captures this.
class ProgramWindows {
  public:
    // The main window's size at start: its minimum, 15240 x 10605 twips.
    static constexpr int kDefaultWidth = 15240;
    static constexpr int kDefaultHeight = 10605;

    // The environment is saved before it is overwritten so the destructor can put it back. The
    // language table is filled before the language file is written from it and before QF_Core is
    // built on it.
    explicit ProgramWindows(Language language) {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* v = getenv(name);
            // An unset variable is kept as nullopt, so the destructor unsets it again rather than
            // setting it to an empty string.
            saved_env_[name] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        // Points HOME and the XDG folders into the temporary map, so whatever the program resolves
        // through these variables lands there for this one test.
        setenv("HOME", map.pad("home").c_str(), 1);
        setenv("XDG_DATA_HOME", map.pad("xdg-data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", map.pad("xdg-config").c_str(), 1);

        // Fills taal from the built-in table of the chosen language. Nothing is read from a file
        // here.
        if (language == Language::English)
            Vul_taal_Engels(taal);
        else
            Vul_taal_Nederlands(taal);
        // Fixed name and version, so anything shown from them is the same on every run.
        data.Programma_naam = "Quillory ZODERUV";
        data.Programma_versie = "2.28";
        // Every folder lies under the temporary map and ends in "/", so a file name is simply
        // appended, as in Taal_map + Instelling[10] below.
        data.Programma_map = map.map() + "program/";
        data.Data_map = map.map() + "data/";
        data.Filter_map = data.Data_map + "My Filters/";
        data.Taal_map = data.Data_map + "My Language/";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        // create_directories also makes missing parents, so Data_map comes into being as the
        // parent of Filter_map and Taal_map.
        for (const std::string& m : {data.Programma_map, data.Filter_map, data.Taal_map})
            std::filesystem::create_directories(m);
        // The help buttons and the toolbar captions show, as they do at first start.
        data.Instelling[42] = "1";
        // The language file name follows the chosen language. It must be set before the next line,
        // which writes the file under that name.
        data.Instelling[10] = language == Language::English ? "English.lsf" : "Nederlands.lsf";
        // The language file the settings name stands in the language folder, as a run leaves it.
        Schrijf_taalbestand(taal, data.Taal_map + data.Instelling[10], diensten.messages);

        // The core keeps working with data, taal and the doubles' services. The destructor resets
        // core before these members are destroyed.
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        // Each connect_ call wires one group of windows to the core, so their commands open them
        // as the program does. http goes to the settings windows.
        connect_qf_core(*core);
        connect_settings_windows(*core, http);
        connect_lijstmutaties(*core);
        connect_kolombreedte(*core);
        connect_catagorie_vensters(*core);
        connect_mutatie_vensters(*core);
        connect_import(*core);
        connect_chart_windows(*core);
        connect_reports(*core);
        // The size in twips is converted to pixels here, and it is set before Set_taal and show.
        core->resize(platform::to_pixels(kDefaultWidth), platform::to_pixels(kDefaultHeight));
        core->Set_taal();
        core->show();
        // Lets pending show and resize events run, so a check sees the window laid out.
        QCoreApplication::processEvents();
        // Every modal window the program shows is handed to this driver while it is shown. It runs
        // on_modal, which with_modal sets, and does nothing when on_modal is empty.
        platform::set_modal_driver([this](platform::Form& f) {
            if (on_modal) on_modal(f);
        });
    }
    // Teardown runs in a fixed order. The driver is cleared first because it points at this
    // object. Then core is destroyed while data, taal and the doubles still exist, and deferred
    // deletions run while app still exists. Only after that is the saved environment restored.
    ~ProgramWindows() {
        platform::set_modal_driver(nullptr);
        core.reset();
        // Deletes the objects queued with deleteLater now, rather than in a later test's event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& [name, value] : saved_env_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // Deleted because the modal driver holds this. A copy would leave the driver calling into the
    // original.
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the modal window that open() loads and runs check on it while it is shown.
    void with_modal(const std::function<void()>& open, const std::function<void(platform::Form&)>& check) {
        // check is live only for the duration of open(). It runs inside that call while the modal
        // window is shown, and clearing it afterwards means a later modal window runs no check.
        on_modal = check;
        open();
        on_modal = nullptr;
    }

    // Declared first so the Qt application exists before any widget below is created and is
    // destroyed after them.
    QtApp app;
    // The temporary folder every path of the test lies in: the home, XDG, program, data and
    // app-data folders.
    TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    platform::TestHttp http;
    std::unique_ptr<QF_Core> core;
    // Called by the modal driver with each modal window shown. with_modal sets it and then clears
    // it.
    std::function<void(platform::Form&)> on_modal;

  private:
    // Each environment variable the constructor overwrites, with its earlier value or nullopt when
    // it was unset.
    std::map<std::string, std::optional<std::string>> saved_env_;
};

// The translator's main window on the same service doubles, its first form holding one
// row that is selected; f runs while it is shown.
inline void with_translator(ProgramWindows& w, const std::function<void(translator::TR_Core&)>& f) {
    // Created with new and deleted after f returns. Deferred deletions are then flushed so nothing
    // of the window outlives the call.
    auto* tr = new translator::TR_Core(w.diensten.services());
    tr->load();
    // Gives the first form a text, and the two list selections below make that row the selected
    // one, as the overview comment says.
    tr->taal().taal.Slot(1, 0) = "A text of the first form";
    tr->show();
    tr->lst_forms.set_list_index(0);
    tr->lst_lang.set_list_index(0);
    QCoreApplication::processEvents();
    f(*tr);
    delete tr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Probelet's main window on the same service doubles, with a machine whose facts make
// long lines; f runs while it is shown.
inline void with_probelet(ProgramWindows& w, const std::function<void(probelet::HW_Core&)>& f) {
    // A folder opener that reports success without opening anything.
    struct Folders : probelet::FolderOpener {
        bool open_folder(const std::string&) override { return true; }
    } folders;
    // Fixed machine facts: no admin rights, an 800 wide screen, and long processor, system and
    // version texts.
    probelet::test::FakeFacts facts;
    facts.admin = false;
    facts.width = 800;
    facts.processor = "Intel(R) Core(TM) i7-10875H CPU @ 2.30GHz";
    facts.name = "Ubuntu 22.04.4 LTS";
    facts.version = "6.5.0-1024-oem";
    facts.locale[probelet::kLocaleLanguage] = "Dutch (Netherlands)";
    // The doubles' app-data folder lies in the temporary map, and its program folder is the main
    // window's program folder.
    w.diensten.folders.app_data = w.map.pad("appdata");
    w.diensten.folders.program = w.data.Programma_map;
    // Unlike with_translator, this window is closed with unload rather than delete, and the
    // deferred deletions are then flushed.
    auto* hw = new probelet::HW_Core(facts, w.diensten.services(), folders);
    hw->load();
    hw->show();
    QCoreApplication::processEvents();
    f(*hw);
    hw->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a check does with a window: it is called for every state of the window worth
// checking (a mode, a tab), with a word that names the state.
using WindowCheck = std::function<void(QWidget& window, const std::string& state)>;

// A row of program_windows(). name with mode gives the row's name, and open drives the window
// through its states.
struct ProgramWindow {
    // The window's name, as the main window registers it.
    const char* name;
    // Which of its modes the row opens ("" for a window with one).
    const char* mode;
    // Opens the window as the program does and calls check while it is shown.
    std::function<void(ProgramWindows&, const WindowCheck&)> open;
};

// Lets gtest print a Language parameter as its word.
inline void PrintTo(Language l, std::ostream* os) {
    *os << language_name(l);
}
// The row's name: the window's, with its mode ("QF_popup_About").
inline std::string row_name(const ProgramWindow& w) {
    // For an empty mode only the window's name is used, e.g. "QF_Core".
    return *w.mode ? std::string(w.name) + "_" + w.mode : std::string(w.name);
}
inline void PrintTo(const ProgramWindow& w, std::ostream* os) {
    *os << row_name(w);
}

// Every window of the program. To add one: a row with the window's name, its mode and a function
// that opens it (load it through core->windows() or its command; with_modal for a modal
// one) and calls check for each of its states, then closes it again.
inline const std::vector<ProgramWindow>& program_windows() {
    // A function-local static, built once at the first call. Its lambdas capture nothing, so each
    // runs on whichever ProgramWindows a test hands it.
    static const std::vector<ProgramWindow> windows = {
        {"QF_Core", "", [](ProgramWindows& w, const WindowCheck& check) { check(*w.core, "default size"); }},
        {"QF_popup", "About",
         [](ProgramWindows& w, const WindowCheck& check) {
             // Over_modus selects the About mode here. The next row clears it for the splash mode,
             // which is shown without a parent.
             w.data.Over_modus = "1";
             w.with_modal([&] { w.core->windows().load(Venster::QF_popup)->show_modal(w.core.get()); },
                          [&](platform::Form& f) { check(f, "About"); });
         }},
        {"QF_popup", "splash",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.Over_modus.clear();
             w.with_modal([&] { w.core->windows().load(Venster::QF_popup)->show_modal(nullptr); },
                          [&](platform::Form& f) {
                              // Every loading step shows its own caption.
                              auto& splash = dynamic_cast<QF_popup&>(f);
                              // Drives the loading timer by hand nine times and checks after each
                              // tick, naming the states "step 1" to "step 9".
                              for (int tick = 1; tick <= 9; ++tick) {
                                  splash.Timer2_Timer();
                                  check(f, "step " + std::to_string(tick));
                              }
                          });
         }},
        {"QF_Password", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.with_modal([&] { w.core->windows().load(Venster::QF_Password)->show_modal(w.core.get()); },
                          [&](platform::Form& f) { check(f, "prompt"); });
         }},
        {"QF_FileSettings", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             // With true, the window opens as a new file through NewFile. With false, it shows the
             // open file's data through ShowFileInfo.
             auto open = [&](bool nieuw) {
                 auto* f = dynamic_cast<QF_FileSettings*>(w.core->windows().load(Venster::QF_FileSettings));
                 if (nieuw)
                     f->NewFile();
                 else
                     f->ShowFileInfo();
             };
             auto tabs = [&](platform::Form& f, const std::string& state) {
                 auto& s = dynamic_cast<QF_FileSettings&>(f);
                 // Selects tabs 1 and 2 in turn and names each state, e.g. "new file, tab 1".
                 for (int tab = 1; tab <= 2; ++tab) {
                     s.TabStrip1.set_selected(tab);
                     check(f, state + ", tab " + std::to_string(tab));
                 }
             };
             w.with_modal([&] { open(true); }, [&](platform::Form& f) { tabs(f, "new file"); });
             // The file's settings are appended only after the new-file check, so the second
             // opening shows an open file.
             for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
                 w.data.lst_filesettings.append(item);
             w.with_modal([&] { open(false); }, [&](platform::Form& f) { tabs(f, "open file"); });
         }},
        {"QF_Properties", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.with_modal([&] { w.core->mnu_instellingen_qy_Click(); },
                          [&](platform::Form& f) {
                              auto& p = dynamic_cast<QF_Properties&>(f);
                              // Selects tabs 1 to 3 in turn and checks each of them.
                              for (int tab = 1; tab <= 3; ++tab) {
                                  p.TabStrip1.set_selected(tab);
                                  check(f, "tab " + std::to_string(tab));
                              }
                          });
         }},
        {"QF_Wizzard", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.with_modal([&] { w.core->windows().load(Venster::QF_Wizzard)->show_modal(w.core.get()); },
                          [&](platform::Form& f) { check(f, "start"); });
         }},
        // Probelet carries its own English texts: the same in both languages.
        {"HW_Core", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_probelet(w, [&](probelet::HW_Core& hw) {
                 // Checked first with the results the fixed facts give, then again after the
                 // captions below are set by hand.
                 check(hw, "failed checks");
                 // The longest results: every check failing.
                 hw.lblResult.set_caption("7 ERROR(S)");
                 hw.lbl_admin.set_caption(": NO");
                 hw.lblScreenWidth.set_caption(": TO LOW");
                 hw.lblCharSet.set_caption(": ERROR");
                 check(hw, "all failed");
             });
         }},
        {"HW_Text", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_probelet(w, [&](probelet::HW_Core& hw) {
                 // The report opens as a modal window from the results button, inside the window
                 // with_probelet shows.
                 w.with_modal([&] { hw.cmd_results.click(); },
                              [&](platform::Form& f) { check(f, "report"); });
             });
         }},
        // The translator carries its own English texts: the same in both languages.
        {"TR_Core", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_translator(w, [&](translator::TR_Core& tr) { check(tr, "form 1"); });
         }},
        {"TR_Edit", "New",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_translator(w, [&](translator::TR_Core& tr) {
                 // The new and edit modes of the same window open through two different menu
                 // commands.
                 w.with_modal([&] { tr.mnu_text_new_Click(); }, [&](platform::Form& f) { check(f, "new"); });
             });
         }},
        {"TR_Edit", "Edit",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_translator(w, [&](translator::TR_Core& tr) {
                 w.with_modal([&] { tr.mnu_text_edit_Click(); },
                              [&](platform::Form& f) { check(f, "edit"); });
             });
         }},
        {"TR_Form", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_translator(w, [&](translator::TR_Core& tr) {
                 // A double click on the form list, whose first row with_translator selects, opens
                 // this window.
                 w.with_modal([&] { tr.lst_forms.on_double_click(); },
                              [&](platform::Form& f) { check(f, "form 1"); });
             });
         }},
        {"TR_Replace", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             with_translator(w, [&](translator::TR_Core& tr) {
                 w.with_modal([&] { tr.Toolbar1().click(9); }, [&](platform::Form& f) { check(f, "shown"); });
             });
         }},
        {"QF_tb_LijstMutaties", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             // Builds an open file with two transactions and a split before the list is opened.
             // The list is then checked before and after a search.
             for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
                 w.data.lst_filesettings.append(item);
             w.data.Huidige_munteenheid = "\x80";
             w.data.lst_mutaties.append(mut("BNK-1", "1", "1250.00", "2", "3", "2006", "Employer", "Salary"));
             w.data.lst_mutaties.append(mut("STD-2", "0", "12.50", "1", "3", "2006", "Albert", "Groceries"));
             w.data.lst_split.append(deel("SPL-3", "STD-2", "0", "10.00", "Bread"));
             QF_tb_LijstMutaties* l = Lijstmutaties::open(*w.core);
             check(*l, "year");
             l->ZoekMutatie("Albert");
             check(*l, "search result");
             // Unloaded at the end so the list is closed before the next row runs.
             l->unload();
         }},
        {"QF_HTMLExport", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.Huidige_munteenheid = "\x80";
             w.data.lst_mutaties.append(mut("BNK-1", "1", "1250.00", "2", "3", "2006", "Employer", "Salary"));
             QF_tb_LijstMutaties* l = Lijstmutaties::open(*w.core);
             // The export window opens through its menu item while the transaction list is open.
             // The list is unloaded after the check.
             w.with_modal([&] { w.core->menu("mnu_export_html").click(); },
                          [&](platform::Form& f) { check(f, "shown"); });
             l->unload();
         }},
        {"QF_Notities", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.Notities_map = w.map.map() + "data/My Notes/";
             // The window shows the notes the notes file holds.
             std::filesystem::create_directories(w.data.Notities_map);
             // The text is saved to the notes file before the window opens. Notities_formaat is
             // also set beforehand.
             w.data.Notities_tekst = "3Pay the rent\xBD";
             Save_notitie(w.core->app(), w.data.Notities_map + "MyNotes.dat");
             w.core->places.Notities_formaat = {8000, 6000};
             w.with_modal([&] { w.core->menu("mnu_notities").click(); },
                          [&](platform::Form& f) { check(f, "shown"); });
         }},
        {"QF_tb_LijstCatagorien", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.Huidige_munteenheid = "\x80";
             w.data.lst_catagorien.append(cat("Boodschappen", "CAT-A1"));
             w.data.lst_catagorien.append(cat("Auto", "CAT-B2"));
             // The category list is checked as the window core has loaded after this command,
             // showing the two categories appended above.
             w.core->mnu_catagorie_Click();
             check(*w.core->windows().loaded(Venster::QF_tb_LijstCatagorien), "rows");
             w.core->mnu_catagorie_Click();
         }},
        {"QF_Catagorie", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.lst_catagorien.append(cat("Boodschappen", "CAT-A1"));
             w.core->mnu_catagorie_Click();
             w.with_modal([&] { w.core->mnu_catagorie_toevoegen_Click(); },
                          [&](platform::Form& f) { check(f, "new"); });
             // The selected category ID must be set before the edit command so that the editor
             // opens CAT-A1.
             w.data.Selected_CaID = "CAT-A1";
             w.with_modal([&] { w.core->mnu_catagorie_bewerken_Click(); },
                          [&](platform::Form& f) { check(f, "edit"); });
             w.core->mnu_catagorie_Click();
         }},
        {"QF_Mutatie", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.lst_catagorien.append(cat("Boodschappen", "CAT-A1"));
             w.data.lst_mutaties.append(mut("BNK-1", "1", "1250.00", "2", "3", "2006", "Employer", "Salary"));
             w.data.lst_mutaties.append(mut("STD-2", "0", "12.50", "1", "3", "2006", "Albert", "Groceries"));
             w.data.lst_split.append(deel("SPL-3", "STD-2", "0", "10.00", "Bread"));
             w.data.lst_filesettings.append("NL01");  // a new transaction needs an open file
             w.with_modal([&] { w.core->mnu_mutatie_uitgave_Click(); },
                          [&](platform::Form& f) { check(f, "new expense"); });
             // Opens the editor once for each of the three records, two transactions and a split,
             // and names the state by its ID.
             for (const char* id : {"BNK-1", "STD-2", "SPL-3"}) {
                 w.data.Selected_MuID = id;
                 w.with_modal([&] { w.core->mnu_mutatie_bewerken_Click(); },
                              [&](platform::Form& f) { check(f, id); });
             }
         }},
        {"QF_Zoek_Benoem", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.lst_catagorien.append(cat("Boodschappen", "CAT-A1"));
             w.with_modal([&] { w.core->mnu_zoekbenoem_Click(); },
                          [&](platform::Form& f) { check(f, "shown"); });
         }},
        {"QF_KolomBreedte", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.with_modal([&] { w.core->menu("mnu_kolombreedte").click(); },
                          [&](platform::Form& f) { check(f, "shown"); });
         }},
        {"QF_tb_Grafiek_pie", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             // Joins the fields into one record, appending the byte "\xBD" after each field, the
             // last one included.
             auto record = [](std::initializer_list<std::string> velden) {
                 std::string r;
                 for (const std::string& v : velden) r += v + "\xBD";
                 return r;
             };
             // March 2005: two categories of expenses, one transaction without a name.
             w.data.Huidige_munteenheid = "\x80";
             w.data.Selected_jaar = "2005";
             w.data.Instelling[19] = "0";
             w.data.Instelling[20] = "1";
             w.data.lst_catagorien.append(record({"Boodschappen", "", "0", "CAT-A1", "3", "0", "", "0"}));
             w.data.lst_catagorien.append(record({"Auto", "", "0", "CAT-B2", "17", "0", "", "0"}));
             // Four rows, each giving amount, day, name and category. The last field is the date
             // built from them, e.g. "200503" + "20" gives "20050320".
             const char* regels[][4] = {{"1234.56", "20", "Albert Heijn", "CAT-A1"},
                                        {"20.00", "18", "", "CAT-A1"},
                                        {"870.10", "15", "Garage", "CAT-B2"},
                                        {"99.99", "14", "Kiosk", ""}};
             for (const auto& r : regels)
                 w.data.lst_mutaties.append(record({"NL01", "", "0", r[0], r[1], "03", "2005", r[2], "", r[3],
                                                    "", "BNK-1", std::string("200503") + r[1]}));
             // First a year without transactions: both boxes show their prompts.
             w.data.Selected_jaar = "2004";
             w.core->mnu_grafiek_pie_Click();
             auto& pie =
                 dynamic_cast<QF_tb_Grafiek_pie&>(*w.core->windows().loaded(Venster::QF_tb_Grafiek_pie));
             check(pie, "no transactions");
             w.data.Selected_jaar = "2005";
             pie.Maak_Maanden();
             check(pie, "month");
             pie.PieChart_MouseOverPiePiece(0, 0, 100, 40);
             check(pie, "hover bar");
             // Picks the first category and runs its click handler by hand, as a choice in the box
             // would.
             pie.combo_cat.set_list_index(0);
             pie.combo_cat_Click();
             check(pie, "names of a category");
             // Each toolbar button changes the chart's mode, and a check follows each one.
             pie.Toolbar.click(QF_tb_Grafiek_pie::kKnopHeelJaar);
             check(pie, "whole year");
             pie.Toolbar.click(QF_tb_Grafiek_pie::kKnopInkomsten);
             check(pie, "income and expenses");
             pie.Toolbar.click(QF_tb_Grafiek_pie::kKnopUitgaven);
             check(pie, "no data");
             pie.Pic_klapin_Click();
             while (pie.Timer1.enabled()) pie.Timer1_Timer();
             check(pie, "legend");
             w.core->mnu_grafiek_pie_Click();
         }},
        {"QF_tb_Grafiek_Line", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.data.Huidige_munteenheid = "\x80";
             w.data.Selected_jaar = "2006";
             w.data.Instelling[19] = "2";
             w.data.Instelling[21] = "0";
             w.data.Instelling[22] = "1";
             for (const char* item : {"NL00BANK0123456789", "1250.00", "1100.00", "", "\x80", "Anna"})
                 w.data.lst_filesettings.append(item);
             w.data.lst_catagorien.append(cat("Boodschappen", "CAT-A1"));
             w.data.lst_mutaties.append(
                 mut("BNK-0", "1", "1250.00", "25", "12", "2006", "Employer", "Salary"));
             // Groceries in every month, the newest first.
             for (int m = 12; m >= 1; --m)
                 w.data.lst_mutaties.append(mut("BNK-" + std::to_string(m), "0",
                                                std::to_string(100 * m) + ".50", "30", std::to_string(m),
                                                "2006", "Albert", "", "CAT-A1"));
             w.core->mnu_grafiek_lijn_Click();
             auto& lijn =
                 dynamic_cast<QF_tb_Grafiek_Line&>(*w.core->windows().loaded(Venster::QF_tb_Grafiek_Line));
             // The info bar over the last pixel of each marked colour.
             auto info = [&](const std::string& state) {
                 // For each colour, finds its last pixel in the raster by searching from the end,
                 // and skips a colour that has none. Index i gives column i % width and row i /
                 // width. With width 400, i = 1203 gives column 3, row 3, so the pointer moves to
                 // (45.0, 45.0).
                 const Raster& r = lijn.vlak();
                 for (std::uint32_t k : {kKleurReeks, kKleurBudget, kKleurGemiddelde, kKleurNul, kKleurIJzer,
                                         kKleurUitgaven, kKleurInkomsten}) {
                     const auto& p = r.pixels();
                     const auto it = std::find(p.rbegin(), p.rend(), k);
                     if (it == p.rend()) continue;
                     const auto i = static_cast<int>(p.rend() - it - 1);
                     lijn.Pic_grafiek_MouseMove((i % r.width()) * 15.0, (i / r.width()) * 15.0);
                     check(lijn, state + ", info bar " + std::to_string(k));
                 }
             };
             check(lijn, "income and expenses");
             info("income and expenses");
             // Each toolbar mode is checked twice: as a whole, and with the info bar over each
             // colour it draws.
             lijn.Toolbar.click(QF_tb_Grafiek_Line::kKnopCatagorie);
             lijn.combo_cat.set_list_index(0);
             lijn.combo_cat_Click();
             check(lijn, "category");
             info("category");
             lijn.Toolbar.click(QF_tb_Grafiek_Line::kKnopSaldo);
             check(lijn, "balance");
             info("balance");
             lijn.Toolbar.click(QF_tb_Grafiek_Line::kKnopStaaf);
             check(lijn, "bar chart");
             info("bar chart");
             w.core->mnu_grafiek_lijn_Click();
         }},
        {"QF_Importeer", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             for (const char* item : {"123456789", "100.00", "0", "", "\x80", "Anna"})
                 w.data.lst_filesettings.append(item);
             // The standard filters are written first, so the filter named in Instelling[24]
             // exists when the window opens.
             Maak_standaard_filters(w.core->app());
             w.data.Instelling[24] = "Rabobank (.txt)";
             w.with_modal([&] { w.core->windows().load(Venster::QF_Importeer)->show_modal(w.core.get()); },
                          [&](platform::Form& f) {
                              auto& i = dynamic_cast<QF_Importeer&>(f);
                              check(f, "filter chosen");
                              // Runs the finishing step directly and checks the window as it
                              // stands afterwards.
                              i.run_klaar();
                              check(f, "finished");
                          });
         }},
        {"QF_DuziRuroda", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             w.with_modal([&] { w.core->windows().load(Venster::QF_DuziRuroda)->show_modal(w.core.get()); },
                          [&](platform::Form& f) {
                              auto& d = dynamic_cast<QF_DuziRuroda&>(f);
                              d.lst_SampleData.add_item("a");
                              d.lst_SampleData.add_item("b");
                              d.lst_SampleData.add_item("c");
                              d.txt_file.set_text("/sample.csv");
                              // Checks, then clicks Next, five times. At step 3, fields 0 and 3
                              // are filled before Next so the wizard can move on.
                              for (int step = 1; step <= 5; ++step) {
                                  check(f, "step " + std::to_string(step));
                                  if (step == 3) d.txt_vld(0).set_text("1"), d.txt_vld(3).set_text("2");
                                  d.cmd_next.click();
                              }
                              // After the fifth Next, sets two options, checks, then goes one step
                              // back with Back.
                              d.Opt_debnot(1).set_value(true);
                              d.opt_details(2).set_value(true);
                              check(f, "step 5, indicator");
                              d.cmd_back.click();
                              check(f, "step 4, three details");
                          });
         }},
        {"QF_DuziRuroda_Mail", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             Maak_standaard_filters(w.core->app());
             // The file dialog double's answer is queued before the window opens, so the dialog
             // that cmd_openen shows gets this filter file's path.
             w.diensten.file_dialogs.answers.push_back(w.data.Filter_map + "MijnPostbank (.csv).fil");
             w.with_modal(
                 [&] { w.core->windows().load(Venster::QF_DuziRuroda_Mail)->show_modal(w.core.get()); },
                 [&](platform::Form& f) {
                     check(f, "empty");
                     dynamic_cast<QF_DuziRuroda_Mail&>(f).cmd_openen.click();
                     check(f, "listing");
                 });
         }},
        {"QF_tb_internet_update", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             platform::Form* f = w.core->windows().load(Venster::QF_tb_internet_update);
             // Shown modeless in the main window's work area, and unloaded after its states are
             // checked.
             f->show_modeless(w.core->work_area());
             check(*f, "shown");
             // The steps of the check, as it shows them.
             auto& u = dynamic_cast<QF_tb_internet_update&>(*f);
             // Each status line is ": " plus the text of item 10, n in the language table. Item 9
             // also gets " 2.29" appended.
             for (int item : {3, 4, 7, 8, 9}) {
                 u.Toon_status(": " + w.taal.Tekst(10, item) + (item == 9 ? " 2.29" : ""));
                 check(*f, "status " + std::to_string(item));
             }
             f->unload();
         }},
        {"QF_update", "",
         [](ProgramWindows& w, const WindowCheck& check) {
             // Patchwell's window, a program of its own with built-in English texts;
             // nothing is asked of the network.
             platform::QtHttpTransfers overdrachten;
             PatchwellOmgeving omgeving;
             omgeving.programma_map = w.data.Programma_map;
             omgeving.appdata_map = w.map.pad("appdata");
             // Built on the doubles plus a Qt transfer object, and loaded and shown modeless like
             // the program's own windows.
             auto* f = new QF_update(
                 {w.diensten.messages, w.diensten.locale, w.diensten.launcher, w.http, overdrachten},
                 omgeving);
             f->load();
             f->show_modeless();
             check(*f, "start");
             // Each status line is set directly as the info caption and also names its state.
             for (const char* status :
                  {" - Newer version on server (12.345), not installed: the update key is not valid.",
                   " - Not installed: the update server's address is not a secure (https) address.",
                   " - Not installed: the server's answer holds no valid checksum and signature.",
                   " - Not updated: the download's length differs from the announced 2147483647 bytes.",
                   " - Download progress: 12056Kb / 20971Kb",
                   " - Waiting for Quillory ZODERUV to close. If it asks you a question, answer it in "
                   "Quillory ZODERUV."}) {
                 f->lbl_info.set_caption(status);
                 check(*f, status);
             }
             // Unloaded rather than deleted. The deferred deletions are then flushed before the
             // row returns.
             f->unload();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    // Returns the same static vector on every call.
    return windows;
}

}  // namespace qz::test

// Start-up and shutdown of the main window: MDIForm_Load step by step, the close question and the unload.
#include "app/programmastart.h"

#include <QApplication>
#include <QLineEdit>
#include <exception>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/opstart.h"
#include "app/qf_core.h"
#include "app/sleutelbestand.h"
#include "app/standaard_bestanden.h"
#include "base/tekst.h"
#include "language/bestandstype.h"
#include "language/eigen_teksten.h"
#include "language/taalbestanden.h"
#include "platform/form.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

void show_modal_window(QF_Core& core, Venster v, QWidget* owner) {
    if (platform::Form* f = core.windows().load(v)) f->show_modal(owner);
}

void lees_gekozen_taal(QF_Core& core) {
    QF_Data& d = core.app().data;
    Lees_taalbestand(core.app().taal, d.Taal_map + d.Instelling[Instelling_taalbestand],
                     core.services().messages);
}

}  // namespace

void MDIForm_Load(QF_Core& core, const std::vector<std::string>& arguments) {
    Toepassing& app = core.app();
    QF_Data& d = app.data;
    platform::Services& diensten = core.services();

    // Steps 1 to 4 and 6: folders and globals; the cipher keys before any file is opened.
    std::string programma_map = diensten.folders.program_folder();
    if (programma_map.empty() || programma_map.back() != '/') programma_map += '/';
    Zet_mappen_en_globalen(d, programma_map);
    load_cipher_keys(app);

    // Step 7: the default files.
    Maak_standaard_bestanden(app);

    // Step 8: the splash window closes itself.
    d.Over_modus.clear();
    show_modal_window(core, Venster::QF_popup, nullptr);

    // Steps 9 and 10. The settings and the chosen language are read before the main window
    // shows, so that it shows from its first moment with its menus and captions and with
    // the command state of no open file, also while the first-run message and the
    // settings dialog stand before it. A first start takes the desktop's language where
    // the program has it built in.
    const bool eerste_start = !Load_instellingen(d);
    if (eerste_start)
        d.Instelling[Instelling_taalbestand] = Eerste_start_taalbestand(diensten.locale.ui_languages());
    Set_standaard_instellingen(d);
    lees_gekozen_taal(core);
    core.Set_taal();
    core.Set_menu_bitmaps();
    core.Set_knoppen_status();
    core.show();
    if (eerste_start) {
        Toon_eerste_start_melding(app);
        show_modal_window(core, Venster::QF_Properties, &core);
        // Its association box showed the type unregistered: left so, start-up keeps it so.
        keep_first_start_choice(app);
        Set_standaard_instellingen(d);
        lees_gekozen_taal(core);
        core.Set_taal();
    }

    // Step 11.
    Controleer_resolutie(app, diensten.screen);
    Controleer_scheidingstekens(app);
    core.Set_layout_1();

    // Step 12.
    register_file_type_at_startup(app, diensten.launcher);

    // Step 13.
    core.Update_statusbar();
    core.Set_knoppen_status();
    d.Bestand_gewijzigd = 0;
    core.Refresh_bookmarks();

    // Step 14.
    core.activateWindow();
    core.setFocus(Qt::OtherFocusReason);

    // Step 15.
    const bool met_bestand = !Commandline_pad(arguments).empty();
    if (!met_bestand && d.Instelling[Instelling_wizard] == "1")
        show_modal_window(core, Venster::QF_Wizzard, &core);

    // Step 16.
    Save_instellingen(app);

    // Step 17.
    if (met_bestand) Open_commandline_bestand(core, arguments);
}

void Open_commandline_bestand(QF_Core& core, const std::vector<std::string>& arguments) {
    try {
        Open_bestand(core.app(), Commandline_pad(arguments));
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, "#F2-0");
    }
}

bool MDIForm_QueryUnload(QF_Core& core) {
    Toepassing& app = core.app();
    if (app.data.Bestand_gewijzigd == 1) {
        const std::string t = Regels({app.Tekst(1, 117), app.Tekst(1, 118)});
        if (app.berichten.show(t, app.Tekst(1, 116), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
    }
    // A note whose save failed waits in the notes window: it is asked about as the data
    // file is.
    if (app.data.Notitie_onbewaard.open) {
        const std::string t =
            Regels({Eigen_tekst(app.taal, eigen_tekst::kNotitieNietOpgeslagen),
                    Eigen_tekst(app.taal, eigen_tekst::kNotitieGaatVerloren), app.Tekst(1, 118)});
        if (app.berichten.show(t, app.Tekst(1, 116), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
    }
    return true;
}

void Sluitverzoek(QF_Core& core) {
    // A window that waits for the user: the innermost shown modal, a message or a file
    // dialog among them, or a window whose close question is open.
    QWidget* wachtend = QApplication::activeModalWidget();
    if (!wachtend) wachtend = platform::asking_window();
    if (!wachtend) wachtend = platform::modal_form();
    QWidget* voor = wachtend ? wachtend->window() : &core;
    if (voor->isMinimized()) voor->showNormal();
    voor->raise();
    voor->activateWindow();
    if (wachtend) return;
    core.close();
}

void MDIForm_Unload(QF_Core& core) {
    core.Sluit_alle_vensters();
    core.app().data.Wis_lijsten();
}

void Controleer_scheidingstekens(Toepassing& app) {
    try {
        const std::string proef = {kVeldTeken, kLijstTeken};
        QLineEdit txt_testdata;
        txt_testdata.setText(platform::to_qt(proef));
        if (platform::from_qt(txt_testdata.text()) == proef) return;
        const std::string t =
            Regels({app.Tekst(19, 4), app.Tekst(19, 5), app.Tekst(19, 6), "", app.Tekst(19, 7)});
        app.berichten.show(t, app.Tekst(19, 7), MsgIcon::Critical, MsgButtons::Ok);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF4-16");
    }
}

}  // namespace qz

// The connections of the settings dialog, version-check window and start wizard to the main window.
#include "language/qf_instellingen_koppelingen.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "app/qf_core.h"
#include "app/qf_wizzard.h"
#include "app/rooktest.h"
#include "app/wijzigingen.h"
#include "language/qf_properties.h"
#include "language/qf_tb_internet_update.h"
#include "language/reset_bestanden.h"
#include "platform/http_qt.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

// Keeps the real HTTP client as long as the main window lives.
class HttpHolder : public QObject {
  public:
    explicit HttpHolder(QObject* parent) : QObject(parent) {}
    platform::QtHttpClient http;
};

// "taal FILE", a step of the program's own smoke test: picks the language file FILE in the
// program settings as the user does and leaves the dialog with Cancel. Reports a menu
// item of the main window, then each tool window's title and status texts.
void rooktest_taal(QF_Core& core, const std::string& bestand, std::ostream& verslag) {
    bool gekozen = false;
    bool gevonden = false;
    QTimer kiezer;
    kiezer.setInterval(10);
    QObject::connect(&kiezer, &QTimer::timeout, &core, [&] {
        auto* p = dynamic_cast<QF_Properties*>(core.windows().loaded(Venster::QF_Properties));
        if (!p || !p->isVisible() || gekozen) return;
        gekozen = true;
        QComboBox* box = p->Combo_taal.combo();
        const int i = box->findText(platform::to_qt(bestand));
        gevonden = i >= 0;
        if (gevonden) {
            box->setCurrentIndex(i);
            emit box->activated(i);
        }
        QPointer<QF_Properties> dialoog(p);
        QTimer::singleShot(0, p, [dialoog] {
            if (dialoog) dialoog->cmd_annuleer.click();
        });
    });
    kiezer.start();
    core.mnu_instellingen_qy_Click();
    kiezer.stop();
    verslag << "taal " << bestand << (gevonden ? "" : " not offered") << "\n";
    verslag << "  menu: " << core.menu("mnu_mutatie_inkomsten").caption() << "\n";
    for (QMdiSubWindow* w : core.work_area()->subWindowList()) {
        if (!w->isVisible()) continue;
        verslag << "  window: " << platform::from_qt(w->windowTitle());
        for (QStatusBar* balk : w->findChildren<QStatusBar*>())
            for (QLabel* l : balk->findChildren<QLabel*>())
                if (!l->text().isEmpty()) verslag << " | " << platform::from_qt(l->text());
        verslag << "\n";
    }
}

}  // namespace

void connect_settings_windows(QF_Core& core) {
    auto* holder = new HttpHolder(&core);
    connect_settings_windows(core, holder->http);
}

void connect_settings_windows(QF_Core& core, platform::HttpClient& http) {
    registreer_rooktest_stap("taal", rooktest_taal);
    core.windows().register_window(Venster::QF_Properties,
                                   [&core]() -> platform::Form* { return new QF_Properties(core); });
    core.windows().register_window(Venster::QF_Wizzard,
                                   [&core]() -> platform::Form* { return new QF_Wizzard(core); });

    core.windows().register_window(Venster::QF_tb_internet_update, [&core, &http]() -> platform::Form* {
        return new QF_tb_internet_update(core, http);
    });

    // The update command: the version-check window shows in the work area and runs the
    // check. While a check waits for its answer the command does nothing more.
    core.connect_command(Command::mnu_update, [&core] {
        if (core.app().data.Vlag(Venster::QF_tb_internet_update) == 1) return;
        auto* venster =
            dynamic_cast<QF_tb_internet_update*>(core.windows().load(Venster::QF_tb_internet_update));
        if (!venster) return;
        venster->show_modeless(core.work_area());
        if (QMdiSubWindow* rand = venster->sub_window()) {
            // A fixed border: a title and a close button, no resizing or maximising.
            rand->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint);
            rand->show();
        }
        venster->Versievraag();
    });

    // A language picked in the settings reaches the main window and every open window.
    core.changes().subscribe_permanently([&core](Change change) {
        if (change == Change::Language) reassign_open_windows(core);
    });

    core.connect_command(Command::mnu_reset_filters, [&core] { mnu_reset_filters_Click(core.app()); });
    core.connect_command(Command::mnu_reset_taal, [&core] { mnu_reset_taal_Click(core.app()); });
}

}  // namespace qz

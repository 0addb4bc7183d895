#include "language/qf_instellingen_koppelingen.h"

#include <QMdiSubWindow>
#include <QObject>
#include <memory>

#include "app/qf_core.h"
#include "app/qf_wizzard.h"
#include "language/qf_properties.h"
#include "language/qf_tb_internet_update.h"
#include "language/reset_bestanden.h"
#include "platform/http_qt.h"

namespace qz {
namespace {

// Keeps the real HTTP client as long as the main window lives.
class HttpHolder : public QObject {
  public:
    explicit HttpHolder(QObject* parent) : QObject(parent) {}
    platform::QtHttpClient http;
};

}  // namespace

void connect_settings_windows(QF_Core& core) {
    auto* holder = new HttpHolder(&core);
    connect_settings_windows(core, holder->http);
}

void connect_settings_windows(QF_Core& core, platform::HttpClient& http) {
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

    core.connect_command(Command::mnu_reset_filters, [&core] { mnu_reset_filters_Click(core.app()); });
    core.connect_command(Command::mnu_reset_taal, [&core] { mnu_reset_taal_Click(core.app()); });
}

}  // namespace qz

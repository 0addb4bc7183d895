// Patchwell's smoke-test run: the steps of QZ_ROOKTEST_STAPPEN on its window.

#include "tools/updater/patchwell_rooktest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_tekst.h"
#include "platform/rooktest_opdrachten.h"

namespace qz {
namespace {

constexpr int kUpdateHoogstens = 60000;  // ms an "update" step waits
constexpr int kKijkInterval = 20;        // ms between two looks
constexpr const char* kBeantwoord = "qz_rooktest_beantwoord";

using Opdracht = platform::RooktestOpdracht;

struct Run {
    QPointer<QF_update> venster;
    std::ofstream verslag;
    std::vector<Opdracht> opdrachten;
    std::size_t volgende = 0;

    void schrijf(const std::string& regel) {
        verslag << regel << "\n";
        verslag.flush();
    }
};

// Writes a message box that is shown modal to the report and answers it OK, from the
// event loop rather than from inside the timer.
void beantwoord_berichten(const std::shared_ptr<Run>& run) {
    QWidget* w = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->isVisible() || box->property(kBeantwoord).toBool()) return;
    box->setProperty(kBeantwoord, true);
    run->schrijf("box: " + platform::op_een_regel(platform::from_qt(box->text())));
    QAbstractButton* knop = box->button(QMessageBox::Ok);
    if (!knop) knop = box->escapeButton();
    QPointer<QMessageBox> venster(box);
    QTimer::singleShot(0, box, [venster, knop] {
        if (venster && knop) knop->click();
    });
}

void volgende_stap(const std::shared_ptr<Run>& run);

// Waits, a look at a time, until Update is enabled again and no message box is open, or
// the window is gone.
void wacht_op_update(const std::shared_ptr<Run>& run, std::shared_ptr<QElapsedTimer> klok) {
    QTimer::singleShot(kKijkInterval, qApp, [run, klok] {
        if (!run->venster || !run->venster->loaded()) return;  // "closed" follows
        // A message box still open belongs to the step.
        if (!run->venster->cmd_update.enabled() || QApplication::activeModalWidget()) {
            if (klok->elapsed() < kUpdateHoogstens) return wacht_op_update(run, klok);
            run->schrijf("update timeout");
        }
        run->schrijf("status: " + run->venster->lbl_info.caption());
        run->schrijf("local: " + run->venster->lbl_nfo_1a.caption());
        volgende_stap(run);
    });
}

void volgende_stap(const std::shared_ptr<Run>& run) {
    QTimer::singleShot(0, qApp, [run] {
        if (!run->venster || !run->venster->loaded()) return;
        if (run->volgende >= run->opdrachten.size()) {
            run->schrijf("end");
            return;
        }
        const Opdracht o = run->opdrachten[run->volgende++];
        QF_update& w = *run->venster;
        if (o.naam == "start_na_update") {
            run->schrijf("start_na_update " + o.argument);
            w.chk_start.set_value(o.argument == "1" ? 1 : 0);
        } else if (o.naam == "update") {
            run->schrijf("update");
            w.cmd_update.click();
            auto klok = std::make_shared<QElapsedTimer>();
            klok->start();
            return wacht_op_update(run, klok);
        } else if (o.naam == "exit") {
            // As the user can: not while the File menu is disabled.
            if (!w.mnu_bestand.enabled() || !w.mnu_exit.enabled()) {
                run->schrijf("exit disabled");
            } else {
                run->schrijf("exit");
                w.mnu_exit.click();
            }
        } else if (o.naam == "sluit") {
            run->schrijf("sluit");
            w.close();
        } else {
            run->schrijf("unknown step " + o.naam);
            return;
        }
        volgende_stap(run);
    });
}

}  // namespace

void start_patchwell_rooktest_als_gevraagd(QF_update& venster) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    auto run = std::make_shared<Run>();
    run->venster = &venster;
    run->verslag.open(pad, std::ios::binary | std::ios::trunc);
    run->opdrachten = platform::lees_rooktest_opdrachten(std::getenv("QZ_ROOKTEST_STAPPEN"));

    auto* beantwoorder = new QTimer(qApp);
    beantwoorder->setInterval(10);
    QObject::connect(beantwoorder, &QTimer::timeout, qApp, [run] { beantwoord_berichten(run); });
    beantwoorder->start();
    QObject::connect(&venster, &QObject::destroyed, qApp, [run] { run->schrijf("closed"); });
    volgende_stap(run);
}

}  // namespace qz

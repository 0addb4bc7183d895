/*
 * Drives a smoke check of the import through the running program's own windows. A 20 ms repeating
 * timer answers whichever message box is modal and stores its text in a list it shares with the
 * report step. A zero-delay step queues a second zero-delay step, then opens the import window by
 * its menu command. The queued step runs while that window is shown modally, fills in the bank
 * file and presses Import. When the menu command returns, the report is written, the file is saved
 * and the program closes.
 */
#include "import/rooktest_import.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/qf_core.h"
#include "import/qf_importeer.h"
#include "platform/qt_tekst.h"

namespace qz {

void start_import_rooktest_als_gevraagd(QF_Core& core) {
    const char* verslag = std::getenv("QZ_IMPORT_ROOKTEST");
    const char* bank = std::getenv("QZ_IMPORT_BANKBESTAND");
    if (!verslag || !*verslag || !bank || !*bank) return;
    auto boxes = std::make_shared<std::vector<std::string>>();

    // Answers the message boxes: OK, or No to a question.
    auto* antwoord = new QTimer(&core);
    antwoord->setInterval(20);
    QObject::connect(antwoord, &QTimer::timeout, &core, [boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes->push_back(platform::from_qt(box->text()));
        QAbstractButton* knop = box->button(QMessageBox::No);
        if (!knop) knop = box->button(QMessageBox::Ok);
        if (knop) knop->click();
    });
    antwoord->start();

    QTimer::singleShot(0, &core, [&core, boxes, rapport = std::string(verslag), pad = std::string(bank)] {
        // Runs inside the import window's modal showing.
        QTimer::singleShot(0, &core, [&core, pad] {
            auto* w = dynamic_cast<QF_Importeer*>(core.windows().loaded(Venster::QF_Importeer));
            if (!w) return;
            w->txt_MuBestand.set_text(pad);
            // With no '/' in the path, npos + 1 wraps to 0 and the whole path is shown.
            w->txt_filename.set_text(pad.substr(pad.find_last_of('/') + 1));
            w->cmd_importeer.set_enabled(true);
            w->cmd_importeer.click();
        });
        core.menu("mnu_bank_importeer").click();

        std::ofstream uit(rapport, std::ios::binary | std::ios::trunc);
        for (std::string t : *boxes) {
            for (char& c : t)
                if (c == '\r' || c == '\n') c = '|';
            uit << "box:" << t << '\n';
        }
        uit << "transactions:" << core.app().data.lst_mutaties.size() << '\n';
        core.menu("mnu_save_file").click();
        uit << "changed:" << core.app().data.Bestand_gewijzigd << '\n';
        uit << "end\n";
        uit.close();
        core.close();
    });
}

}  // namespace qz

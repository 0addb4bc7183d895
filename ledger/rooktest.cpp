/*
 * When QZ_ROOKTEST names a file, this runs a one-off check once the event loop starts. It writes
 * the transaction list's caption, row count and year count, selects the last year through the
 * combo's activated signal, and writes the state again. It then appends "end" and closes the core.
 */
#include "ledger/rooktest.h"

#include <QComboBox>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "ledger/qf_tb_lijstmutaties.h"

namespace qz {

namespace {

void schrijf_stand(std::ofstream& uit, QF_tb_LijstMutaties* w) {
    if (!w) {
        uit << "no list\n";
        return;
    }
    uit << w->caption() << '|' << w->LV_browse_mutaties.count() << '|' << w->Combo_sortjaar.list_count()
        << '\n';
}

}  // namespace

void start_rooktest_als_gevraagd(QF_Core& core) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    // A zero-delay timer waits until the event loop runs. The path is copied because the getenv
    // pointer is not kept.
    QTimer::singleShot(0, &core, [&core, verslag = std::string(pad)] {
        std::ofstream uit(verslag, std::ios::binary | std::ios::trunc);
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(core);
        schrijf_stand(uit, w);
        if (w && w->Combo_sortjaar.list_count() > 0) {
            QComboBox* box = w->Combo_sortjaar.combo();
            box->setCurrentIndex(box->count() - 1);
            emit box->activated(box->count() - 1);
            // The list window is looked up again, since choosing a year may replace it.
            schrijf_stand(uit, Lijstmutaties::venster(core));
        }
        uit << "end\n";
        uit.close();
        core.close();
    });
}

}  // namespace qz

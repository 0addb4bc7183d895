// Every window subsystem connected to the main window, as the program starts them.
#include "app/alle_vensters.h"

#include "app/qf_core_koppelingen.h"
#include "charts/qf_grafiek_koppelingen.h"
#include "import/import_koppelingen.h"
#include "language/qf_instellingen_koppelingen.h"
#include "ledger/qf_kolombreedte.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "reports/qf_rapport_koppelingen.h"

namespace qz {

// Each subsystem is connected once, in the order below; core is captured by reference in the chart
// lambda, so core must outlive every chart window that calls it.
void connect_all_windows(QF_Core& core) {
    connect_qf_core(core);
    connect_settings_windows(core);
    connect_lijstmutaties(core);
    connect_kolombreedte(core);
    connect_catagorie_vensters(core);
    connect_mutatie_vensters(core);
    connect_import(core);
    connect_reports(core);
    // The year is looked up at each call. While Lijstmutaties::venster gives a list window, it is
    // the text of that list's year box. Otherwise it is the stored Selected_jaar.
    connect_chart_windows(core, [&core] {
        if (QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core)) return lijst->Combo_sortjaar.text();
        return core.app().data.Selected_jaar;
    });
}

}  // namespace qz

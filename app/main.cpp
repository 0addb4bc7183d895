// The program: makes its folders and default files, reads its settings and language
// and shows the main window.

#include <QApplication>

#include "app/instellingen.h"
#include "app/opstart.h"
#include "app/qf_core.h"
#include "app/qf_core_koppelingen.h"
#include "app/standaard_bestanden.h"
#include "language/taalbestanden.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    qz::QF_Data data;
    qz::Taalteksten taal;
    qz::platform::QtServices diensten;
    qz::Zet_mappen_en_globalen(data, qz::platform::from_qt(QCoreApplication::applicationDirPath()) + "/");

    qz::QF_Core core(data, taal, diensten.services());
    diensten.set_owner(&core);
    qz::connect_qf_core(core);
    qz::Maak_standaard_bestanden(core.app());
    qz::Load_instellingen(data);
    qz::Set_standaard_instellingen(data);
    qz::Lees_taalbestand(taal, data.Taal_map + data.Instelling[qz::Instelling_taalbestand],
                         diensten.messages);

    core.resize(qz::platform::to_pixels(15240), qz::platform::to_pixels(10605));
    core.show();
    core.Set_taal();
    core.Set_menu_bitmaps();
    core.Set_layout_1();
    core.Update_statusbar();
    core.Set_knoppen_status();
    data.Bestand_gewijzigd = 0;
    core.activateWindow();
    return application.exec();
}

// The program: runs the start-up of the main window, then listens for the user's
// commands and for a close request of the updater.

#include <QApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "app/alle_vensters.h"
#include "app/programmastart.h"
#include "app/qf_core.h"
#include "app/rooktest.h"
#include "base/tekst.h"
#include "language/vul_taal.h"
#include "platform/lettertype.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"
#include "platform/qt_vertaling.h"
#include "platform/sluitverzoek.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qz::platform::use_program_font();
    qz::platform::use_desktop_language_for_qt_texts(application);

    qz::QF_Data data;
    // The built-in English texts from the start: the splash and every message before the
    // chosen language file is read, and every text that file does not give, show them.
    qz::Taalteksten taal;
    qz::fill_built_in_english(taal);
    qz::platform::QtServices diensten;

    qz::QF_Core core(data, taal, diensten.services());
    diensten.set_owner(&core);
    qz::connect_all_windows(core);
    core.resize(qz::platform::to_pixels(15240), qz::platform::to_pixels(10605));

    // The arguments as the system gives them (QApplication took its own out of argv): a
    // name is held by its bytes, whatever they are (name_from_os).
    std::vector<std::string> argumenten;
    for (int i = 1; i < argc; ++i) argumenten.push_back(qz::name_from_os(argv[i]));

    qz::bewaak_opstart_als_gevraagd(core);
    qz::MDIForm_Load(core, argumenten);
    qz::start_rooktest_als_gevraagd(core);

    // The updater's close request runs the same close as the user's own, in front of every
    // other window, and never over a window that waits for the user.
    qz::CloseRequestListener sluitverzoek([&core] { qz::Sluitverzoek(core); });
    sluitverzoek.listen();

    return application.exec();
}

// Patchwell: brings the main program in its own folder up to date from the maker's
// update server. It runs as the user, beside QuilloryZozadiz, and ends when its window
// is unloaded.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "base/gebruikersmappen.h"
#include "platform/http_qt.h"
#include "platform/http_transfer_qt.h"
#include "platform/lettertype.h"
#include "platform/programma.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"
#include "platform/qt_vertaling.h"
#include "platform/sluitverzoek.h"
#include "tools/updater/patchwell_rooktest.h"
#include "tools/updater/qf_update.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qz::platform::use_program_font();
    qz::platform::use_desktop_language_for_qt_texts(application);
    application.setQuitOnLastWindowClosed(false);

    qz::platform::QtMessageBoxes berichten;
    qz::platform::QtLocaleFacts locale;
    qz::platform::QtHttpClient http;
    qz::platform::QtHttpTransfers overdrachten;

    qz::PatchwellOmgeving omgeving;
    omgeving.programma_map = qz::platform::from_qt_name(QCoreApplication::applicationDirPath()) + "/";
    omgeving.appdata_map = qz::AppData_folder();
    omgeving.sluitverzoek_pad = qz::close_request_socket_path();

    // The window destroys itself when it is unloaded; the program ends with it.
    auto* venster =
        new qz::QF_update({berichten, locale, qz::platform::system_launcher(), http, overdrachten}, omgeving);
    berichten.set_owner(venster);
    QObject::connect(venster, &QObject::destroyed, &application, &QApplication::quit);
    venster->load();
    if (!venster->loaded()) return 0;
    venster->show_modeless();
    qz::start_patchwell_rooktest_als_gevraagd(*venster);
    return application.exec();
}

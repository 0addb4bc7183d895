// Probelet: tests this computer for QuilloryZozadiz and reports its facts.
//
// "Probelet --report FILE" runs the checks without showing the window, writes the
// report to FILE (UTF-8) and ends: for support scripts and the program's own tests.

#include <QApplication>
#include <QStringList>
#include <string>
#include <string_view>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "platform/lettertype.h"
#include "platform/qt_diensten.h"
#include "platform/qt_tekst.h"
#include "platform/qt_vertaling.h"
#include "tools/diagnostics/hw_core.h"
#include "tools/diagnostics/qt_facts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Probelet"));
    qz::platform::use_program_font();
    qz::platform::use_desktop_language_for_qt_texts(application);

    // The file named on the command line by its bytes, as the system gives them.
    std::string report_file;
    if (argc == 3 && std::string_view(argv[1]) == "--report") report_file = qz::name_from_os(argv[2]);

    qz::platform::QtServices diensten;
    qz::probelet::QtSystemFacts facts;
    qz::probelet::QtFolderOpener folders;

    // The folders as the main program finds them.
    qz::probelet::ProgramFolders mappen;
    const qz::platform::Services qt = diensten.services();
    const qz::platform::Services services{qt.messages, qt.file_dialogs, mappen,    qt.screen,   qt.locale,
                                          qt.clock,    qt.help,         qt.opener, qt.launcher, qt.chooser};

    auto* window = new qz::probelet::HW_Core(facts, services, folders);
    diensten.set_owner(window);
    QObject::connect(window, &QObject::destroyed, &application, &QCoreApplication::quit);
    window->load();

    if (!report_file.empty()) {
        const bool written =
            qz::write_file_atomic(report_file, qz::name_for_display(window->ResultsText()), nullptr);
        delete window;
        return written ? 0 : 1;
    }

    window->show();
    return application.exec();
}

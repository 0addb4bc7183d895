// translator: the editor of QuilloryZozadiz's language files. Runs the start-up of its
// main window and ends when that window is unloaded.

#include <QApplication>
#include <QObject>

#include "platform/lettertype.h"
#include "platform/qt_diensten.h"
#include "platform/qt_vertaling.h"
#include "tools/translator/tr_core.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qz::platform::use_program_font();
    qz::platform::use_desktop_language_for_qt_texts(application);
    application.setQuitOnLastWindowClosed(false);

    qz::platform::QtServices diensten;

    // The window destroys itself when it is unloaded; the program ends with it.
    auto* core = new qz::translator::TR_Core(diensten.services());
    diensten.set_owner(core);
    QObject::connect(core, &QObject::destroyed, &application, &QApplication::quit);
    core->load();
    core->show();

    return application.exec();
}

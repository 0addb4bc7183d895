// One QApplication for a whole test program, on Qt's offscreen platform, with the
// program font as the program sets it.

#pragma once

#include <QApplication>
#include <cstdlib>

#include "platform/lettertype.h"

namespace qz::test {

inline QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "qz-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        platform::use_program_font();
        return a;
    }();
    return *app;
}

// A first base or member of a fixture that holds widgets: the application exists
// before any of them.
struct QtApp {
    QtApp() { qt_app(); }
};

}  // namespace qz::test

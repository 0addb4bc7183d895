#pragma once

// One QApplication for a whole test program, on Qt's offscreen platform.

#include <QApplication>
#include <cstdlib>

namespace qz::test {

inline QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "qz-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A first base or member of a fixture that holds widgets: the application exists
// before any of them.
struct QtApp {
    QtApp() { qt_app(); }
};

}  // namespace qz::test

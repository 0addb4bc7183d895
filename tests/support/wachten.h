// Waiting in tests for what the program or the screen must show, never for a fixed time: a
// condition looked at again and again (the events of the test's own Qt application handled
// meanwhile) until it holds, within a bound that only ends a wait for what never comes.

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// A test of Qt's (QtCore on its include path) handles its application's events while it waits.
#if __has_include(<QCoreApplication>)
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#define QZ_WACHTEN_MET_QT 1
#endif

namespace qz::test {

// How long a test waits at most for what should come. A desktop on a machine busy with other
// work (a sanitized build, twice as many busy programs as processors) may take seconds to show
// a window or hand on a click; a wait ends as soon as what it waits for is there.
inline constexpr int kWachtGrens = 60000;

// Handles the events that stand waiting in the test's Qt application (if it has one), the
// deletes of windows that closed included, without waiting for any more.
inline void verwerk() {
#ifdef QZ_WACHTEN_MET_QT
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
}

// Looks at klaar() until it holds, handling the events of the test's Qt application meanwhile
// (if it has one); false when the bound passed first.
inline bool wacht_tot(const std::function<bool()>& klaar, int grens_ms = kWachtGrens) {
    const auto tot = std::chrono::steady_clock::now() + std::chrono::milliseconds(grens_ms);
    for (;;) {
        if (klaar()) return true;
        if (std::chrono::steady_clock::now() >= tot) return false;
        verwerk();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Waits until a file stands at pad (one that another program makes); false when it did not come.
inline bool wacht_op_bestand(const std::string& pad, int grens_ms = kWachtGrens) {
    return wacht_tot([&pad] { return std::filesystem::exists(pad); }, grens_ms);
}

}  // namespace qz::test

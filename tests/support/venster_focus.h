// A window of a test on the screen with the focus before anything is typed or clicked into
// it: shown, made the active one as the user's click makes it, and waited for (never for a
// fixed time) until the desktop has mapped it and handed it the focus.

#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/wachten.h"

namespace qz::test {

// Shows the window and makes it the active one, as the user's click on it does, and waits
// until it stands on the screen with the focus, so that keys and clicks reach it; false when
// it did not get there.
inline bool toon_met_focus(QWidget& venster) {
    venster.show();
    venster.activateWindow();
    return QTest::qWaitForWindowExposed(&venster, kWachtGrens) &&
           QTest::qWaitForWindowActive(&venster, kWachtGrens);
}

// Makes the shown window the active one and waits until it has the focus; false when not.
inline bool geef_focus(QWidget& venster) {
    venster.activateWindow();
    return wacht_tot([&venster] {
        return venster.isActiveWindow() && venster.windowHandle() && venster.windowHandle()->isExposed();
    });
}

}  // namespace qz::test

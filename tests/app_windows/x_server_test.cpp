// The tests that must see the screen really run on an X server of a desktop's size, with
// a clipboard of the selection as X has it; not on a platform that only pretends.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "app_windows/qt_app.h"
#include "support/venster_focus.h"

namespace qz {
namespace {

TEST(XServer, TheRunIsOnARealXServerOfADesktopsSize) {
    test::qt_app();
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
    const QScreen* scherm = QGuiApplication::primaryScreen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->geometry().size(), QSize(1366, 768));
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
}

TEST(XServer, AShownWindowIsExposedAndTakesTheFocus) {
    test::qt_app();
    QLineEdit box;
    ASSERT_TRUE(test::toon_met_focus(box));
    box.setFocus();
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(box.text(), "12");
}

}  // namespace
}  // namespace qz

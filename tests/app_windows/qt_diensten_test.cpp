// The real services on Qt, where a double would hide what the desktop gives.

#include "platform/qt_diensten.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

#include "qt_app.h"
#include "support/temp_map.h"

namespace qz::platform {
namespace {

// The long date's order comes from the locale's own pattern, in which "dddd" is the
// weekday's name and quoted text is no field at all.
TEST(QtLocale, LongDateOrderFollowsTheLocalesFields) {
    struct Geval {
        const char* locale;
        DateOrder order;
    };
    for (const Geval& g : {
             Geval{"en_US", DateOrder::MonthDayYear},  // "dddd, MMMM d, yyyy"
             Geval{"en_GB", DateOrder::DayMonthYear},  // "dddd, d MMMM yyyy"
             Geval{"nl_NL", DateOrder::DayMonthYear},  // "dddd d MMMM yyyy"
             Geval{"de_DE", DateOrder::DayMonthYear},  // "dddd, d. MMMM yyyy"
             Geval{"hu_HU", DateOrder::YearMonthDay},  // "yyyy. MMMM d., dddd"
             Geval{"lt_LT", DateOrder::YearMonthDay},  // "yyyy 'm'. MMMM d 'd'., dddd"
         }) {
        const QLocale locale(QString::fromLatin1(g.locale));
        EXPECT_EQ(long_date_order_of(locale), g.order)
            << g.locale << ": " << locale.dateFormat(QLocale::LongFormat).toStdString();
    }
}

// The running program's services offer the desktop portal's chooser for documents no
// program opens; without a session bus it says there is none, so the user is told.
TEST(QtServicesTest, HoldThePortalsProgramChooser) {
    test::qt_app();
    test::TempMap map;
    test::schrijf_bytes(map.pad("bankhelp.chm"), "ITSF");
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qz-test-bus", 1);  // no real dialog
    QtServices diensten;
    ProgramChooser& chooser = diensten.services().chooser;
    EXPECT_NE(dynamic_cast<PortalProgramChooser*>(&chooser), nullptr);
    EXPECT_FALSE(chooser.choose_program(map.pad("bankhelp.chm")));
}

}  // namespace
}  // namespace qz::platform

// The real services on Qt, where a double would hide what the desktop gives.

#include "platform/qt_diensten.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>
#include <filesystem>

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

// A document goes to the desktop's opener, whose exit status and error text say whether
// a program took it (here a stand-in xdg-open first on the PATH).
TEST(QtDocumentOpenerTest, TellsTheOpenersVerdictAndReason) {
    test::qt_app();
    test::TempMap map;
    test::schrijf_bytes(map.pad("rapport.html"), "<html></html>");
    const std::string oud_pad = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (map.map() + ":" + oud_pad).c_str(), 1);
    struct Geval {
        const char* script;
        bool geopend;
        const char* fout;
    };
    for (const Geval& g : {Geval{"echo \"$1\" > \"$(dirname \"$0\")/gekregen\"; exit 0", true, ""},
                           Geval{"echo 'xdg-open: no method available for opening' >&2; exit 3", false,
                                 "xdg-open: no method available for opening"},
                           Geval{"exit 4", false, "xdg-open ended with code 4."}}) {
        const std::string xdg = map.pad("xdg-open");
        test::schrijf_bytes(xdg, std::string("#!/bin/sh\n") + g.script + "\n");
        std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
        QtDocumentOpener opener;
        EXPECT_EQ(opener.open_document(map.pad("rapport.html")), g.geopend) << g.script;
        EXPECT_EQ(opener.last_error(), g.fout) << g.script;
    }
    EXPECT_EQ(test::lees_bytes(map.pad("gekregen")), map.pad("rapport.html") + "\n");
    // Something that is no file is never handed over.
    QtDocumentOpener opener;
    EXPECT_FALSE(opener.open_document(map.pad("missing.html")));
    setenv("PATH", oud_pad.c_str(), 1);
}

}  // namespace
}  // namespace qz::platform

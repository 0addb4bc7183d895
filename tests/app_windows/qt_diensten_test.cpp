// The real services on Qt, where a double would hide what the desktop gives.

#include "platform/qt_diensten.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// A document goes to the desktop's opener (here a stand-in xdg-open first on the PATH).
// The program does not wait for it: its exit status and error text, whenever they come,
// say whether a program took the document, and a failure reaches the caller's callback.
TEST(QtDocumentOpenerTest, TellsTheOpenersVerdictAndReasonWheneverItComes) {
    test::qt_app();
    test::TempMap map;
    test::schrijf_bytes(map.pad("rapport.html"), "<html></html>");
    const std::string oud_pad = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (map.map() + ":" + oud_pad).c_str(), 1);
    struct Geval {
        const char* script;
        std::optional<std::string> fout;  // none: opened
    };
    for (const Geval& g : {Geval{"echo \"$1\" > \"$(dirname \"$0\")/gekregen\"; exit 0", {}},
                           Geval{"echo 'xdg-open: no method available for opening' >&2; exit 3",
                                 "xdg-open: no method available for opening"},
                           Geval{"exit 4", "xdg-open ended with code 4."},
                           // Searching for longer than a moment, then giving up.
                           Geval{"sleep 2.5; echo 'xdg-open: no method available for opening' >&2; exit 3",
                                 "xdg-open: no method available for opening"},
                           // Running the program it found until the user closes it.
                           Geval{"sleep 2.5; exit 0", {}}}) {
        SCOPED_TRACE(g.script);
        const std::string xdg = map.pad("xdg-open");
        test::schrijf_bytes(xdg, std::string("#!/bin/sh\n") + g.script + "\n");
        std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
        QtDocumentOpener opener;
        std::vector<std::string> fouten;
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(opener.open_document(map.pad("rapport.html"),
                                         [&](const std::string& fout) { fouten.push_back(fout); }));
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        EXPECT_EQ(opener.running(), 1);
        const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (opener.running() > 0 && std::chrono::steady_clock::now() < tot)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(opener.running(), 0);
        EXPECT_EQ(fouten, g.fout ? std::vector<std::string>{*g.fout} : std::vector<std::string>{});
    }
    EXPECT_EQ(test::lees_bytes(map.pad("gekregen")), map.pad("rapport.html") + "\n");
    // Something that is no file is never handed over.
    QtDocumentOpener opener;
    EXPECT_FALSE(opener.open_document(map.pad("missing.html")));
    EXPECT_EQ(opener.running(), 0);
    setenv("PATH", oud_pad.c_str(), 1);
}

}  // namespace
}  // namespace qz::platform

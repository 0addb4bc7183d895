// The desktop portal's program chooser counts as shown only when the portal says a
// program took the file; without a bus, without a portal, and when the portal answers
// that the user cancelled, that it could not show the chooser, or not at all, the caller
// is told that nothing showed the file.

#include "platform/open_with_portal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>

#include "support/eigen_bus.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

QCoreApplication& qt_core() {
    static int argc = 1;
    static char name[] = "qz_test_open_with";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Each case on a bus of its own (the program's session bus is made once per process).
TEST(PortalChooser, OnlyAProgramChosenCountsAsShown) {
    test::EigenBus bus;
    ASSERT_FALSE(bus.address().empty());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    qt_core();
    test::TempMap map;
    const std::string pad = map.pad("AutoReportFile.html");
    test::schrijf_bytes(pad, "<html></html>");

    // A bus without a portal.
    EXPECT_FALSE(platform::PortalProgramChooser(2s).choose_program(pad));
    const struct {
        int answer;
        bool shown;
    } gevallen[] = {{0, true},
                    {1, false},  // the user cancelled the chooser
                    {2, false},  // the portal could not show it
                    {test::NepPortaal::kError, false},
                    {test::NepPortaal::kSilent, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.answer);
        test::NepPortaal portaal(bus.address(), g.answer);
        ASSERT_TRUE(portaal.registered());
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(platform::PortalProgramChooser(1500ms).choose_program(pad), g.shown);
        EXPECT_EQ(portaal.calls(), 1);
        // An answer ends the wait at once; silence ends it at the limit.
        if (g.answer != test::NepPortaal::kSilent)
            EXPECT_LT(std::chrono::steady_clock::now() - begin, 1400ms);
    }
    // A file that is gone is never offered.
    EXPECT_FALSE(platform::PortalProgramChooser(1s).choose_program(map.pad("gone.html")));
}

// Run last: the program's session bus, once made, stays the one it first found.
TEST(PortalChooser, NoSessionBusMeansNoChooser) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qz-test-bus", 1);
    qt_core();
    test::TempMap map;
    test::schrijf_bytes(map.pad("bankhelp.chm"), "ITSF");
    EXPECT_FALSE(platform::PortalProgramChooser().choose_program(map.pad("bankhelp.chm")));
}

}  // namespace
}  // namespace qz

// Without a desktop portal the chooser says so, so that the user can be told.

#include "platform/open_with_portal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "support/temp_map.h"

namespace qz {
namespace {

TEST(PortalChooser, NoSessionBusMeansNoChooser) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qz-test-bus", 1);
    int argc = 1;
    char name[] = "qz_test_open_with";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    test::TempMap map;
    test::schrijf_bytes(map.pad("bankhelp.chm"), "ITSF");
    EXPECT_FALSE(platform::PortalProgramChooser().choose_program(map.pad("bankhelp.chm")));
}

}  // namespace
}  // namespace qz

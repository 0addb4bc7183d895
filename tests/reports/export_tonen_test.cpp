// A written export on the desktop as it is: the real opener (a stand-in xdg-open on the
// PATH, or none) and the real program chooser of the desktop portal (on a bus of the
// test's own, with or without a stand-in portal). Where neither a program nor a chooser
// really showed the file, the user is told where it was written and why, in the
// program's language: also when the opener says so only after searching for seconds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app_windows/qt_app.h"
#include "language/vul_taal.h"
#include "platform/open_with_portal.h"
#include "platform/qt_diensten.h"
#include "platform/test_diensten.h"
#include "reports/qf_rapport_koppelingen.h"
#include "support/app_fixture.h"
#include "support/eigen_bus.h"
#include "support/temp_map.h"

namespace qz {
namespace {

TEST(ExportTonen, AnExportNothingShowedSaysWhereItWasWrittenInTheProgramsLanguage) {
    test::TempMap map;
    // The desktop: its folders, and a bus without the user's portal (the program's
    // session bus is made once, so it is set before anything asks for it).
    test::EigenBus bus;
    ASSERT_FALSE(bus.address().empty());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    setenv("XDG_DATA_HOME", map.pad("share").c_str(), 1);
    setenv("XDG_DATA_DIRS", map.pad("sys").c_str(), 1);
    setenv("XDG_CONFIG_HOME", map.pad("config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", map.pad("etc").c_str(), 1);
    const std::string oud_pad = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", map.pad("bin").c_str(), 1);
    test::qt_app();
    std::filesystem::create_directories(map.pad("share/mime"));
    std::filesystem::create_directories(map.pad("share/applications"));
    std::filesystem::create_directories(map.pad("bin"));
    test::schrijf_bytes(map.pad("share/mime/globs2"), "50:text/html:*.html\n");
    const std::string browser = map.pad("share/applications/browser.desktop");
    const std::string rapport = map.pad("AutoReportFile.html");
    test::schrijf_bytes(rapport, "<html></html>");

    test::AppFixture f;
    Vul_taal_Nederlands(f.taal);
    platform::TestServices dubbel;
    platform::QtDocumentOpener opener;
    platform::PortalProgramChooser chooser(std::chrono::milliseconds(1500));
    const platform::Services diensten{
        f.berichten,  dubbel.file_dialogs, dubbel.folders, dubbel.screen,   dubbel.locale,
        dubbel.clock, dubbel.help,         opener,         dubbel.launcher, chooser};

    const std::string geschreven = "Het bestand is opgeslagen:\r\n\r\n" + rapport + "\r\n\r\n";
    const std::string niet_geopend = "Het kon niet worden geopend: ";
    const std::string geen_programma =
        "Er is op deze computer geen programma ingesteld om dit bestand te openen.";
    const struct {
        const char* desktop;
        bool browser;                // a desktop entry opens HTML
        const char* xdg_open;        // the stand-in's script; nullptr: none on the PATH
        std::optional<int> portaal;  // the stand-in portal's answer; none: no portal
        std::string reden;           // "": shown, no message
    } gevallen[] = {
        {"no xdg-open",
         true,
         nullptr,
         {},
         niet_geopend + "Het bureaublad heeft geen programma om bestanden mee te openen (xdg-open)."},
        {"xdg-open exit 3",
         true,
         "echo 'xdg-open: no method available for opening' >&2; exit 3",
         {},
         niet_geopend + "Het bureaublad mist een programma dat xdg-open nodig heeft."},
        {"xdg-open exit 4", true, "exit 4", {}, niet_geopend + "Het bureaublad kon het bestand niet openen."},
        {"xdg-open exit 9", true, "exit 9", {}, niet_geopend + "xdg-open stopte met code 9."},
        {"xdg-open killed", true, "kill -9 $$", {}, niet_geopend + "xdg-open is onverwacht gestopt."},
        // No browser, but a text viewer: the opener searches for seconds, then fails.
        {"xdg-open fails after its search",
         true,
         "/bin/sleep 2.5; echo 'xdg-open: no method available for opening' >&2; exit 3",
         {},
         niet_geopend + "Het bureaublad mist een programma dat xdg-open nodig heeft."},
        {"xdg-open runs the program it found", true, "/bin/sleep 2.5; exit 0", {}, ""},
        {"xdg-open opens it", true, "exit 0", {}, ""},
        {"no portal on the bus", false, "exit 0", {}, geen_programma},
        {"portal: cancelled", false, "exit 0", 1, geen_programma},
        {"portal: could not show", false, "exit 0", 2, geen_programma},
        {"portal: no answer", false, "exit 0", test::NepPortaal::kSilent, geen_programma},
        {"portal: program chosen", false, "exit 0", 0, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.desktop);
        f.berichten.boxes.clear();
        std::filesystem::remove(browser);
        if (g.browser)
            test::schrijf_bytes(browser,
                                "[Desktop Entry]\nType=Application\nExec=browser %f\nMimeType=text/html;\n");
        const std::string xdg = map.pad("bin/xdg-open");
        std::filesystem::remove(xdg);
        if (g.xdg_open) {
            test::schrijf_bytes(xdg, std::string("#!/bin/sh\n") + g.xdg_open + "\n");
            std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
        }
        std::unique_ptr<test::NepPortaal> portaal;
        if (g.portaal) {
            portaal = std::make_unique<test::NepPortaal>(bus.address(), *g.portaal);
            ASSERT_TRUE(portaal->registered());
        }
        const auto begin = std::chrono::steady_clock::now();
        Open_exportbestand(f.app, diensten, rapport);
        // The program is not held up while the opener searches ...
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        // ... and its verdict counts whenever it comes.
        const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (opener.running() > 0 && std::chrono::steady_clock::now() < tot)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(opener.running(), 0);
        if (g.reden.empty()) {
            EXPECT_TRUE(f.berichten.boxes.empty());
            continue;
        }
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_EQ(f.berichten.boxes[0].text, geschreven + g.reden);
        if (portaal) EXPECT_EQ(portaal->calls(), 1);
    }
    setenv("PATH", oud_pad.c_str(), 1);
}

}  // namespace
}  // namespace qz

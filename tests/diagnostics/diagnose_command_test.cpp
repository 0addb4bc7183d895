// The main window's System diagnose command: Probelet is started from the program's
// folder, or the user is told where it belongs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <memory>

#include "app/qf_core.h"
#include "app/qf_core_koppelingen.h"
#include "app_windows/qt_app.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// Fixture that builds a QF_Core over a temporary program folder and the service doubles, so the
// diagnose menu command can be clicked without a real launcher or message box.
class DiagnoseCommandTest : public ::testing::Test {
  protected:
    // The data is handed to QF_Core's constructor, so every field is filled first. connect_qf_core
    // and Set_taal then run on the finished core.
    DiagnoseCommandTest() {
        test::vul_markeringen(taal);
        data.Programma_naam = "Quillory ZODERUV";
        data.Programma_versie = "2.28";
        data.Instellingen_pad = map.pad("qyfnset.dat");
        // This is the folder where the command looks for Probelet. Each test leaves it empty or
        // puts a file or a folder of that name there. map.map() ends in "/", as the working-folder
        // check below relies on.
        data.Programma_map = map.map();
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        connect_qf_core(*core);
        core->Set_taal();
    }
    // The core goes first, then deferred deletions are delivered. Any Qt object it scheduled for
    // deletion is freed while the app, map and doubles, destroyed after this body in reverse
    // declaration order, still exist.
    ~DiagnoseCommandTest() override {
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::QtApp app;
    test::TempMap map;
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

TEST_F(DiagnoseCommandTest, WithoutProbeletTheUserIsToldWhereItBelongs) {
    core->menu("mnu_diagnose").click();
    EXPECT_TRUE(diensten.launcher.starts.empty());
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    const auto& box = diensten.messages.boxes[0];
    // The box text ends with the program folder exactly as map.map() gives it, final "/" included,
    // so the user sees the folder to put Probelet in.
    EXPECT_EQ(box.text, "1.128\r\n1.129\r\n1.130\r\n\r\n1.131 " + map.map());
    EXPECT_EQ(box.title, "1.128");
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
}

TEST_F(DiagnoseCommandTest, ProbeletInTheProgramFolderIsStartedWithoutArguments) {
    // An executable shell script is enough to count as a program. The execute bits make the file
    // runnable.
    test::schrijf_bytes(map.pad("Probelet"), "#!/bin/sh\n");
    ::chmod(map.pad("Probelet").c_str(), 0755);
    core->menu("mnu_diagnose").click();
    ASSERT_EQ(diensten.launcher.starts.size(), 1u);
    EXPECT_EQ(diensten.launcher.starts[0].program, map.pad("Probelet"));
    EXPECT_TRUE(diensten.launcher.starts[0].arguments.empty());
    // The launcher gets the folder without its final "/", while map.map() has one. Adding "/"
    // makes the two comparable.
    EXPECT_EQ(diensten.launcher.starts[0].working_folder + "/", map.map());
    EXPECT_TRUE(diensten.messages.boxes.empty());

    // A file that will not start: the common error box of the start.
    diensten.launcher.succeed = false;
    core->menu("mnu_diagnose").click();
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_NE(diensten.messages.boxes[0].text.find("#FF4-3"), std::string::npos);
}

TEST_F(DiagnoseCommandTest, AFolderNamedProbeletIsNoProgram) {
    // Same path as the program, but a directory. It is not started, and the user gets the same box
    // as when nothing is there.
    std::filesystem::create_directories(map.pad("Probelet"));
    core->menu("mnu_diagnose").click();
    EXPECT_TRUE(diensten.launcher.starts.empty());
    ASSERT_EQ(diensten.messages.boxes.size(), 1u);
    EXPECT_EQ(diensten.messages.boxes[0].title, "1.128");
}

}  // namespace
}  // namespace qz

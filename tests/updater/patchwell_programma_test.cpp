// The real Patchwell program, started on the offscreen platform in a folder of its
// own beside a main program, with a running main program on its close-request socket.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <cstdlib>
#include <filesystem>

#include "app_windows/qt_app.h"
#include "base/recordbestand.h"
#include "language/programma_opties.h"
#include "platform/sluitverzoek.h"
#include "support/temp_map.h"
#include "updater_hulp.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class Omgevingsvariabele {
  public:
    Omgevingsvariabele(const char* naam, const std::string& waarde) : naam_(naam) {
        if (const char* oud = std::getenv(naam)) oud_ = oud;
        setenv(naam, waarde.c_str(), 1);
    }
    ~Omgevingsvariabele() {
        if (oud_)
            setenv(naam_, oud_->c_str(), 1);
        else
            unsetenv(naam_);
    }

  private:
    const char* naam_;
    std::optional<std::string> oud_;
};

void wacht(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Patchwell looks for the main program in its own folder, so the build puts it there.
TEST(PatchwellProgramma, IsBuiltBesideTheMainProgram) {
    EXPECT_EQ(fs::path(QZ_PATCHWELL).parent_path(), fs::path(QZ_MAIN_PROGRAM).parent_path());
}

TEST(PatchwellProgramma, StartsWaitsForTheUserAndEnds) {
    test::qt_app();
    test::TempMap map;
    const std::string prog = map.pad("prog");
    const std::string appdata = map.pad("data");
    const std::string run = map.pad("run");
    fs::create_directories(prog);
    fs::create_directories(appdata + "/Torvane");
    fs::create_directories(run);
    ::chmod(run.c_str(), 0700);
    fs::copy_file(QZ_PATCHWELL, prog + "/Patchwell");
    test::schrijf_bytes(prog + "/QuilloryZozadiz", test::programma_bytes("2.28"));
    ASSERT_TRUE(Schrijf_recordbestand(appdata + "/Torvane/qyfnset.dat", Instellingen_record_type(),
                                      tekst_record(std::vector<std::string>(51, "0")), nullptr));
    // Nobody listens at this address.
    ASSERT_TRUE(write_option(appdata + "/Torvane/qyfnopt.ini", kOptionUpdateServer,
                             "http://127.0.0.1:1/version", nullptr));

    // The main program runs and would close on a request.
    Omgevingsvariabele runtime("XDG_RUNTIME_DIR", run);
    int verzoeken = 0;
    CloseRequestListener hoofdprogramma([&] { ++verzoeken; });
    ASSERT_TRUE(hoofdprogramma.listen());

    QProcess patchwell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", QString::fromStdString(map.pad("home")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(appdata));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(run));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    patchwell.setProcessEnvironment(env);
    patchwell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    patchwell.start(QString::fromStdString(prog + "/Patchwell"), {});
    ASSERT_TRUE(patchwell.waitForStarted(10000));

    // It comes up and waits for the user; it does not ask the main program to close.
    wacht(2000);
    EXPECT_EQ(patchwell.state(), QProcess::Running);
    EXPECT_EQ(verzoeken, 0);

    patchwell.terminate();
    EXPECT_TRUE(patchwell.waitForFinished(10000));
}

}  // namespace
}  // namespace qz

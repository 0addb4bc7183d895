// The real Patchwell program, started on the offscreen platform in a folder of its
// own beside a main program: with a running main program on its close-request socket,
// and through its smoke-test steps against an update server on 127.0.0.1 and a key pair
// made by the test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app_windows/qt_app.h"
#include "base/recordbestand.h"
#include "language/programma_opties.h"
#include "platform/sluitverzoek.h"
#include "support/temp_map.h"
#include "testserver.h"
#include "tools/updater/updater_kern.h"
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

// Patchwell in a program folder of its own beside a main program of version 2.28, with
// the main program's settings, an options file that names the test's server and key,
// and no main program running. It carries out smoke-test steps while the test serves.
class PatchwellStappen : public ::testing::Test, public test::QtApp {
  protected:
    PatchwellStappen() {
        fs::create_directories(prog_);
        fs::create_directories(appdata_ + "/Torvane");
        fs::create_directories(run_);
        ::chmod(run_.c_str(), 0700);
        fs::copy_file(QZ_PATCHWELL, prog_ + "/Patchwell");
        test::schrijf_bytes(hoofdprogramma(), oud_);
        ::chmod(hoofdprogramma().c_str(), 0755);
        EXPECT_TRUE(Schrijf_recordbestand(appdata_ + "/Torvane/qyfnset.dat", Instellingen_record_type(),
                                          tekst_record(std::vector<std::string>(51, "0")), nullptr));
        const std::string opties = appdata_ + "/Torvane/qyfnopt.ini";
        EXPECT_TRUE(write_option(opties, kOptionUpdateServer, server.url("/version"), nullptr));
        EXPECT_TRUE(write_option(opties, kOptionUpdatePublicKey, test::base64(sleutel.publiek()), nullptr));
    }

    std::string hoofdprogramma() const { return prog_ + "/QuilloryZozadiz"; }

    // The server announces versie and serves inhoud, signed with the test's key.
    void bied_aan(const std::string& versie, const std::string& inhoud) {
        const std::string antwoord =
            test::versieantwoord(versie, server.url("/QuilloryZozadiz"), inhoud, sleutel);
        server.routes["/version"] = [antwoord](const QByteArray&) {
            return test::Antwoord{"200 OK", test::qb(antwoord)};
        };
        server.routes["/QuilloryZozadiz"] = [inhoud](const QByteArray&) {
            return test::Antwoord{"200 OK", test::qb(inhoud)};
        };
    }

    struct Uitkomst {
        bool beeindigd = false;  // ended by itself within the time
        int exit_code = -1;
        std::vector<std::string> verslag;
    };
    // Starts Patchwell with the steps and serves until it ends (at most a minute; one
    // that does not end is killed).
    Uitkomst start(const std::vector<std::string>& stappen) {
        const std::string verslag = map.pad("verslag.txt");
        const std::string opdrachten = map.pad("stappen.txt");
        {
            std::ofstream uit(opdrachten, std::ios::binary | std::ios::trunc);
            for (const std::string& stap : stappen) uit << stap << "\n";
        }
        QProcess patchwell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(map.pad("home")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(appdata_));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(run_));
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert("QZ_ROOKTEST", QString::fromStdString(verslag));
        env.insert("QZ_ROOKTEST_STAPPEN", QString::fromStdString(opdrachten));
        patchwell.setProcessEnvironment(env);
        patchwell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        patchwell.start(QString::fromStdString(prog_ + "/Patchwell"), {});
        Uitkomst u;
        if (!patchwell.waitForStarted(10000)) return u;
        QElapsedTimer t;
        t.start();
        while (patchwell.state() != QProcess::NotRunning && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        u.beeindigd = patchwell.state() == QProcess::NotRunning;
        if (!u.beeindigd) {
            patchwell.kill();
            patchwell.waitForFinished(5000);
        } else if (patchwell.exitStatus() == QProcess::NormalExit) {
            u.exit_code = patchwell.exitCode();
        }
        std::ifstream in(verslag);
        for (std::string r; std::getline(in, r);) u.verslag.push_back(r);
        return u;
    }

    test::TempMap map;
    std::string prog_ = map.pad("prog");
    std::string appdata_ = map.pad("data");
    std::string run_ = map.pad("run");
    std::string oud_ = test::programma_bytes("2.28");
    test::Sleutelpaar sleutel;
    test::Testserver server;
};

TEST_F(PatchwellStappen, FileExitEndsPatchwell) {
    const Uitkomst u = start({"exit"});
    EXPECT_TRUE(u.beeindigd);
    EXPECT_EQ(u.exit_code, 0);
    EXPECT_EQ(u.verslag, (std::vector<std::string>{"exit", "closed"}));
    EXPECT_TRUE(server.requests.empty());
}

// Whoever controls the server can serve an older build that the maker once signed: it
// is refused and the program file stays as it was. After the refused download File >
// Exit ends Patchwell.
TEST_F(PatchwellStappen, AnOlderSignedBuildAnnouncedAsNewerIsRefused) {
    bied_aan("2.29", test::programma_bytes("2.27", std::string(5000, '\x90')));
    const Uitkomst u = start({"start_na_update 1", "update", "exit"});
    EXPECT_TRUE(u.beeindigd);
    EXPECT_EQ(u.exit_code, 0);
    const std::string reden = "he downloaded file is version 2.27, not the announced 2.29.";
    EXPECT_EQ(u.verslag, (std::vector<std::string>{
                             "start_na_update 1", "update", "box: Quillory ZODERUV is not updated./T" + reden,
                             "status:  - Not updated: t" + reden, "local: 2.28", "exit", "closed"}));
    EXPECT_TRUE(test::lees_bytes(hoofdprogramma()) == oud_);
    EXPECT_FALSE(fs::exists(prog_ + "/qyfntmp.dat"));
    EXPECT_EQ(server.requests,
              (std::vector<std::string>{"GET /version", "HEAD /QuilloryZozadiz", "GET /QuilloryZozadiz"}));
}

// The announced newer version takes the program's place, is started, and Patchwell ends.
TEST_F(PatchwellStappen, TheAnnouncedNewerVersionIsInstalledStartedAndPatchwellEnds) {
    // The new program notes in its own folder that it ran.
    const std::string nieuw = test::programma_bytes("2.29", "#!/bin/sh\ntouch started\nexit 0\n");
    bied_aan("2.29", nieuw);
    const Uitkomst u = start({"update"});
    EXPECT_TRUE(u.beeindigd);
    EXPECT_EQ(u.exit_code, 0);
    EXPECT_EQ(u.verslag, (std::vector<std::string>{"update", "closed"}));
    EXPECT_TRUE(test::lees_bytes(hoofdprogramma()) == nieuw);
    EXPECT_FALSE(fs::exists(prog_ + "/qyfntmp.dat"));
    QElapsedTimer t;
    t.start();
    while (!fs::exists(prog_ + "/started") && t.elapsed() < 10000) wacht(50);
    EXPECT_TRUE(fs::exists(prog_ + "/started"));
}

}  // namespace
}  // namespace qz

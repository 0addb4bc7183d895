// The real services on Qt, where a double would hide what the desktop gives.

#include "platform/qt_diensten.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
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
// The program does not wait for it: its exit status, whenever it comes, says whether a
// program took the document and why not, and a failure reaches the caller's callback.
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
    for (const Geval& g :
         {Geval{"echo \"$1\" > \"$(dirname \"$0\")/gekregen\"; exit 0", {}},
          // Its own words are English: its exit code says what they say.
          Geval{"echo 'xdg-open: no method available for opening' >&2; exit 3",
                "The desktop lacks a program that xdg-open needs."},
          Geval{"exit 4", "The desktop could not open the file."},
          Geval{"exit 1", "xdg-open was given a wrong command line."},
          Geval{"exit 2", "The file to open is not there."}, Geval{"exit 17", "xdg-open ended with code 17."},
          Geval{"kill -9 $$", "xdg-open stopped unexpectedly."},
          // Searching for longer than a moment, then giving up.
          Geval{"sleep 2.5; echo 'xdg-open: no method available for opening' >&2; exit 3",
                "The desktop lacks a program that xdg-open needs."},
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
                                         [&](const Reden& fout) { fouten.push_back(fout.engels()); }));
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

// A stand-in desktop: "xdg-open" first on the PATH hands the document to a stand-in
// viewer, which notes its process id, waits for the file "go" and then writes to its
// standard error (a line, or what the command given writes there) and, when that write
// succeeded, "written" to viewer.log.
class StandInViewer {
  public:
    explicit StandInViewer(const std::string& opener_script,
                           const std::string& writes = "echo 'viewer: still showing' >&2") {
        schrijf_script("viewer",
                       "d=$(dirname \"$0\")\n"
                       "echo $$ > \"$d/viewer.pid\"\n"
                       "while [ ! -e \"$d/go\" ]; do sleep 0.05; done\n" +
                           writes +
                           " && echo written >> \"$d/viewer.log\"\n"
                           "exec sleep 30\n");
        schrijf_script("xdg-open", opener_script);
        oud_pad_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (map_.map() + ":" + oud_pad_).c_str(), 1);
        test::schrijf_bytes(map_.pad("rapport.html"), "<html></html>");
    }
    ~StandInViewer() {
        setenv("PATH", oud_pad_.c_str(), 1);
        if (const pid_t p = pid(); p > 0) ::kill(p, SIGKILL);
    }
    StandInViewer(const StandInViewer&) = delete;
    StandInViewer& operator=(const StandInViewer&) = delete;

    std::string document() const { return map_.pad("rapport.html"); }
    std::string folder() const { return map_.map(); }
    // The viewer's process id once it runs, else 0.
    pid_t pid() const {
        std::ifstream in(map_.pad("viewer.pid"));
        long p = 0;
        return in >> p ? static_cast<pid_t>(p) : 0;
    }
    bool wait_for_viewer() const {
        return wacht([this] { return pid() > 0; });
    }
    // Lets the viewer write; true when its write to standard error succeeded.
    bool viewer_writes() const {
        test::schrijf_bytes(map_.pad("go"), "");
        return wacht([this] { return test::lees_bytes(map_.pad("viewer.log")) == "written\n"; }, 60);
    }
    // Running, not merely a process that ended and was not yet collected.
    bool viewer_alive() const {
        const pid_t p = pid();
        if (p <= 0 || ::kill(p, 0) != 0) return false;
        const std::string stat = test::lees_bytes("/proc/" + std::to_string(p) + "/stat");
        const std::size_t haak = stat.rfind(')');
        return haak != std::string::npos && haak + 2 < stat.size() && stat[haak + 2] != 'Z';
    }

  private:
    void schrijf_script(const std::string& naam, const std::string& tekst) {
        test::schrijf_bytes(map_.pad(naam), "#!/bin/sh\n" + tekst + "\n");
        std::filesystem::permissions(map_.pad(naam), std::filesystem::perms::owner_all);
    }
    template <class F>
    static bool wacht(F klaar, int seconden = 60) {
        const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(seconden);
        while (!klaar()) {
            if (std::chrono::steady_clock::now() > tot) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    test::TempMap map_;
    std::string oud_pad_;
};

// What the opener starts outlives the opener: a viewer that the opener hands the
// document to before it ends still writes to its standard error afterwards, and runs on.
TEST(QtDocumentOpenerTest, AViewerOutlivesTheOpenerThatHandedItOver) {
    test::qt_app();
    StandInViewer bureaublad("\"$(dirname \"$0\")/viewer\" \"$1\" &\nexit 0");
    QtDocumentOpener opener;
    std::vector<std::string> fouten;
    ASSERT_TRUE(
        opener.open_document(bureaublad.document(), [&](const Reden& f) { fouten.push_back(f.engels()); }));
    ASSERT_TRUE(bureaublad.wait_for_viewer());
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (opener.running() > 0 && std::chrono::steady_clock::now() < tot)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(opener.running(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fouten.empty());
    EXPECT_TRUE(bureaublad.viewer_writes());
    EXPECT_TRUE(bureaublad.viewer_alive());
}

// The program's own part of the next test, in a process of its own: it hands the document
// to the desktop's opener and ends as soon as the viewer runs, while the opener still waits
// for the viewer.
TEST(QtDocumentOpenerChild, OpensTheDocumentAndEnds) {
    const char* document = std::getenv("QZ_TEST_OPEN_DOCUMENT");
    if (!document) GTEST_SKIP() << "only as the program of OutlivesTheProgramThatOpenedIt";
    test::qt_app();
    static QtDocumentOpener opener;  // still running when this program ends
    ASSERT_TRUE(opener.open_document(document));
    const std::string pid_file = std::filesystem::path(document).parent_path() / "viewer.pid";
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(pid_file) && std::chrono::steady_clock::now() < tot)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // An opener that hands the document over and ends is waited for, so that the viewer
    // runs on after it.
    if (std::getenv("QZ_TEST_OPENER_ENDS")) {
        while (opener.running() > 0 && std::chrono::steady_clock::now() < tot)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(opener.running(), 0);
    } else {
        EXPECT_EQ(opener.running(), 1);
    }
}

// ... and this program: the opener runs the viewer until the user closes it, and the
// program that opened the document ends first.
TEST(QtDocumentOpenerTest, AViewerOutlivesTheProgramThatOpenedIt) {
    test::qt_app();
    StandInViewer bureaublad("\"$(dirname \"$0\")/viewer\" \"$1\"\nexit 0");
    QProcess programma;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QZ_TEST_OPEN_DOCUMENT"), QString::fromStdString(bureaublad.document()));
    programma.setProcessEnvironment(env);
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=QtDocumentOpenerChild.OpensTheDocumentAndEnds")});
    ASSERT_TRUE(programma.waitForFinished(20000));
    EXPECT_EQ(programma.exitCode(), 0);
    ASSERT_GT(bureaublad.pid(), 0);
    EXPECT_TRUE(bureaublad.viewer_writes());
    EXPECT_TRUE(bureaublad.viewer_alive());
}

// Nothing of ours is kept by what the opener starts: a viewer that the opener hands the
// document to, and that writes 64 MiB to its standard error after the opener and the
// program have ended, writes them to the program's own standard error (here the null
// device), not to a file in the temporary folder; and it runs on.
TEST(QtDocumentOpenerTest, AViewersWordsLeaveNothingInTheTemporaryFolder) {
    test::qt_app();
    StandInViewer bureaublad("\"$(dirname \"$0\")/viewer\" \"$1\" &\nexit 0",
                             "head -c 67108864 /dev/zero >&2");
    test::TempMap tijdelijk;
    QProcess programma;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QZ_TEST_OPEN_DOCUMENT"), QString::fromStdString(bureaublad.document()));
    env.insert(QStringLiteral("QZ_TEST_OPENER_ENDS"), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(tijdelijk.map()));
    programma.setProcessEnvironment(env);
    programma.setStandardOutputFile(QProcess::nullDevice());
    programma.setStandardErrorFile(QProcess::nullDevice());
    programma.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=QtDocumentOpenerChild.OpensTheDocumentAndEnds")});
    ASSERT_TRUE(programma.waitForFinished(20000));
    EXPECT_EQ(programma.exitCode(), 0);
    // The opener started the viewer in the background: it may note its id only now.
    ASSERT_TRUE(bureaublad.wait_for_viewer());
    // The opener and the program have ended; now the viewer writes.
    EXPECT_TRUE(bureaublad.viewer_writes());
    EXPECT_TRUE(bureaublad.viewer_alive());
    // No file in the temporary folder, with or without a name, holds what it wrote (Qt's
    // stand-in runtime folder may stand there).
    for (const auto& e : std::filesystem::recursive_directory_iterator(tijdelijk.map()))
        EXPECT_FALSE(e.is_regular_file()) << e.path();
    const std::string fds = "/proc/" + std::to_string(bureaublad.pid()) + "/fd";
    for (const auto& fd : std::filesystem::directory_iterator(fds)) {
        std::error_code ec;
        const std::string doel = std::filesystem::read_symlink(fd.path(), ec).string();
        SCOPED_TRACE(fd.path().string() + " -> " + doel);
        EXPECT_FALSE(doel.starts_with(tijdelijk.map())) << "a file of the temporary folder";
        // A file without a name that only the viewer holds open: what an unlinked file of
        // ours would be (files the test runner itself hands down keep their names).
        EXPECT_FALSE(doel.ends_with(" (deleted)"));
    }
    // Its standard error is the program's own.
    EXPECT_EQ(std::filesystem::read_symlink(fds + "/2").string(), "/dev/null");
}

}  // namespace
}  // namespace qz::platform

// The real Probelet on this computer (offscreen): it writes its report, and every fact
// line holds a value.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app_windows/qt_app.h"
#include "base/gebruikersmappen.h"
#include "base/tekst.h"
#include "support/temp_map.h"

namespace qz::probelet {
namespace {

// The value after " = " of the report line that starts with the name, or nullopt.
std::optional<std::string> value_of(const std::string& report, const std::string& name) {
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(name + " = ", 0) == 0) return line.substr(name.size() + 3);
    }
    return std::nullopt;
}

// Runs "Probelet --report FILE" with the home folder and data folder given ("" leaves
// HOME unset) and gives the report ("" when it did not end by itself with exit code 0).
// as_user: the command that runs it as another user ("" runs it as the test's user).
std::string run_report(const std::string& report, const std::string& home, const std::string& data_home,
                       const QStringList& as_user = {}) {
    QProcess probelet;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (home.empty())
        env.remove("HOME");
    else
        env.insert("HOME", QString::fromStdString(home));
    if (data_home.empty())
        env.remove("XDG_DATA_HOME");
    else
        env.insert("XDG_DATA_HOME", QString::fromStdString(data_home));
    env.insert("LC_ALL", "en_GB.UTF-8");
    probelet.setProcessEnvironment(env);
    probelet.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args = as_user;
    args << QStringLiteral(PROBELET_PROGRAM) << QStringLiteral("--report") << QString::fromStdString(report);
    probelet.start(args.takeFirst(), args);
    if (!probelet.waitForStarted(5000)) return {};
    const bool finished = probelet.waitForFinished(60000);
    if (!finished) {
        probelet.kill();
        probelet.waitForFinished(5000);
        return {};
    }
    if (probelet.exitStatus() != QProcess::NormalExit || probelet.exitCode() != 0) return {};
    return qz::test::lees_bytes(report);
}

TEST(ProbeletProgramTest, WritesItsReportWithAValueOnEveryFactLine) {
    qz::test::QtApp app;
    qz::test::TempMap map;
    std::filesystem::create_directories(map.pad("home/.local/share"));
    const std::string report = map.pad("report.txt");

    const std::string text = run_report(report, map.pad("home"), map.pad("home/.local/share"));
    ASSERT_EQ(text.rfind("Probelet 1.0.6\r\n", 0), 0u) << text;
    for (const char* check :
         {"Administrator right", "Screen resolution", "Character set", "Write to ROOT folders",
          "Write to USER folders", "Delete from ROOT folders", "Delete from USER folders"}) {
        const auto v = value_of(text, check);
        ASSERT_TRUE(v) << check;
        EXPECT_TRUE(*v == "YES" || *v == "NO" || *v == "OK" || *v == "TO LOW" || *v == "ERROR") << check;
    }
    // The probe files work in the writable folders (the build folder and the data
    // folder) and are gone afterwards.
    for (const char* check : {"Write to ROOT folders", "Write to USER folders", "Delete from ROOT folders",
                              "Delete from USER folders"})
        EXPECT_EQ(value_of(text, check), "YES") << check;
    const std::string program_folder = std::filesystem::path(PROBELET_PROGRAM).parent_path().string();
    EXPECT_FALSE(std::filesystem::exists(program_folder + "/roottest.dat"));
    EXPECT_EQ(value_of(text, "Character set"), "OK");
    EXPECT_FALSE(std::filesystem::exists(map.pad("home/.local/share/usertest.dat")));

    for (const char* fact :
         {"Processor MODEL", "Total RAM memory", "Free space in home folder",
          "Screen resolution:", "Network connection:", "Operating system", "System language",
          "Monetary symbol", "Monetary decimals", "Short date format", "Application data path",
          "Documents path", "Application path", "Date:", "Time:"}) {
        SCOPED_TRACE(fact);
        std::optional<std::string> v = value_of(text, fact);
        if (!v && std::string(fact).back() == ':') {
            // "Date: ..." and "Time: ..." have no " = ".
            const std::size_t at = text.find(std::string(fact) + " ");
            if (at != std::string::npos) v = text.substr(at + 6, text.find('\r', at) - at - 6);
        }
        ASSERT_TRUE(v) << text;
        EXPECT_FALSE(v->empty());
        EXPECT_EQ(v->find(" ()"), std::string::npos);
        EXPECT_NE(v->front(), ',');
        EXPECT_NE(*v, "0 MegaByte");
    }
    EXPECT_EQ(value_of(text, "Application data path"), map.pad("home/.local/share") + "/");
}

// Folders whose names Windows-1252 cannot hold (a home "Иван", a documents folder
// "Документы", a report file "отчёт.txt"): Probelet checks and names those very folders and
// writes its report under its real name.
TEST(ProbeletProgramTest, FoldersOfAnyNameAreCheckedAndNamedByTheirRealNames) {
    qz::test::QtApp app;
    qz::test::TempMap map;
    const std::string home = map.pad("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
    const std::string docs =
        home + "/\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    std::filesystem::create_directories(home + "/.local/share");
    std::filesystem::create_directories(docs);
    std::filesystem::create_directories(home + "/.config");
    qz::test::schrijf_bytes(home + "/.config/user-dirs.dirs",
                            "XDG_DOCUMENTS_DIR=\"$HOME/"
                            "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B\"\n");
    const std::string report = map.pad("\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.txt");
    const std::string text = run_report(report, home, "");
    ASSERT_EQ(text.rfind("Probelet 1.0.6\r\n", 0), 0u) << text;
    EXPECT_EQ(value_of(text, "Application data path"), home + "/.local/share/");
    EXPECT_EQ(value_of(text, "Documents path"), docs + "/");
    EXPECT_EQ(value_of(text, "Write to USER folders"), "YES");
    EXPECT_EQ(value_of(text, "Delete from USER folders"), "YES");
    EXPECT_NE(value_of(text, "Free space in home folder"), std::optional<std::string>("unknown"));
    EXPECT_FALSE(std::filesystem::exists(map.pad("?????.txt")));
}

// A missing data folder, named by XDG_DATA_HOME or by default under the home folder (or
// the home folder itself missing): the user-folder checks cannot be carried out, so they
// fail, and Probelet makes nothing. Free space it cannot measure is unknown, not 0.
TEST(ProbeletProgramTest, AMissingDataFolderFailsTheUserChecksAndIsNotMade) {
    qz::test::QtApp app;
    qz::test::TempMap map;
    std::filesystem::create_directories(map.pad("home"));
    const struct {
        const char* name;
        std::string home;
        std::string data_home;  // "" leaves XDG_DATA_HOME unset: ~/.local/share
        std::string data_folder;
        std::string first_missing;  // the folder that must still be missing afterwards
    } kCases[] = {
        {"XDG_DATA_HOME", map.pad("home"), map.pad("gone/share"), map.pad("gone/share"), map.pad("gone")},
        {"default", map.pad("home"), "", map.pad("home/.local/share"), map.pad("home/.local")},
        {"no home folder", map.pad("nohome"), "", map.pad("nohome/.local/share"), map.pad("nohome")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string report = map.pad(std::string("report-") + c.name + ".txt");
        const std::string text = run_report(report, c.home, c.data_home);
        ASSERT_EQ(text.rfind("Probelet 1.0.6\r\n", 0), 0u) << text;
        EXPECT_EQ(value_of(text, "Write to USER folders"), "NO");
        EXPECT_EQ(value_of(text, "Delete from USER folders"), "NO");
        EXPECT_EQ(value_of(text, "Write to ROOT folders"), "YES");
        EXPECT_EQ(value_of(text, "Delete from ROOT folders"), "YES");
        EXPECT_EQ(value_of(text, "Application data path"), c.data_folder + "/");
        EXPECT_FALSE(std::filesystem::exists(c.first_missing));
        const bool home_missing = c.home == map.pad("nohome");
        const auto free_space = value_of(text, "Free space in home folder");
        ASSERT_TRUE(free_space);
        if (home_missing)
            EXPECT_EQ(*free_space, "unknown");
        else
            EXPECT_NE(free_space->find(" MegaByte"), std::string::npos) << *free_space;
    }
}

// Without a home folder in its environment (HOME unset) Probelet finds the folders as the
// program does: the home folder of the user's account; for a user whose account names no
// home folder they are unknown, never the root folder.
TEST(ProbeletProgramTest, WithoutHomeItFindsTheFoldersAsTheProgramDoes) {
    qz::test::QtApp app;
    qz::test::TempMap map;
    std::string app_data, documents;
    {
        // What the program itself finds without HOME.
        const char* home = std::getenv("HOME");
        const std::string saved = home ? home : "";
        ::unsetenv("HOME");
        app_data = qz::AppData_folder();
        documents = qz::Documents_folder();
        if (home) ::setenv("HOME", saved.c_str(), 1);
    }
    const std::string passwd_home = ::getpwuid(::getuid())->pw_dir;
    ASSERT_EQ(app_data.rfind(passwd_home, 0), 0u) << app_data;
    const std::string text = run_report(map.pad("report.txt"), "", "");
    ASSERT_EQ(text.rfind("Probelet 1.0.6\r\n", 0), 0u) << text;
    EXPECT_EQ(value_of(text, "Application data path"), qz::cp1252_to_utf8(app_data) + "/");
    EXPECT_EQ(value_of(text, "Documents path"), qz::cp1252_to_utf8(documents) + "/");
    EXPECT_NE(value_of(text, "Free space in home folder"), std::optional<std::string>("unknown"));

    // A user without an account: no home folder anywhere.
    if (::geteuid() != 0) GTEST_SKIP() << "only root may run Probelet as a user without an account";
    constexpr int kNoAccount = 54321;
    ASSERT_EQ(::getpwuid(kNoAccount), nullptr);
    std::filesystem::permissions(map.map(), std::filesystem::perms::all);
    const std::string report = map.pad("report-no-account.txt");
    const std::string zonder =
        run_report(report, "", "",
                   {QStringLiteral("setpriv"), QStringLiteral("--reuid=54321"),
                    QStringLiteral("--regid=54321"), QStringLiteral("--clear-groups")});
    ASSERT_EQ(zonder.rfind("Probelet 1.0.6\r\n", 0), 0u) << zonder;
    for (const char* fact : {"Application data path", "Documents path", "Free space in home folder"})
        EXPECT_EQ(value_of(zonder, fact), std::optional<std::string>("unknown")) << fact << "\n" << zonder;
    EXPECT_EQ(value_of(zonder, "Write to USER folders"), "NO");
}

// The real Probelet where its sources tell nothing: the memory, processor and routing
// tables and the system's release files hidden behind empty files (in a mount namespace of
// its own), no home folder and the C locale, which names no currency. Every figure it
// cannot measure says unknown, none is 0 or empty.
TEST(ProbeletProgramTest, FiguresItCannotMeasureAreUnknown) {
    qz::test::QtApp app;
    qz::test::TempMap map;
    const std::string leeg = map.pad("empty"), report = map.pad("report.txt");
    qz::test::schrijf_bytes(leeg, "");
    std::string script;
    for (const char* bron : {"/proc/meminfo", "/proc/cpuinfo", "/proc/net/route",
                             "/proc/sys/kernel/osrelease", "/etc/os-release", "/usr/lib/os-release"})
        if (std::filesystem::exists(bron))
            script += "mount --bind \"$1\" " + std::string(bron) + " || exit 90; ";
    script += "shift; exec \"$@\"";
    QProcess probelet;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", QString::fromStdString(map.pad("nohome")));
    env.remove("XDG_DATA_HOME");
    env.insert("LC_ALL", "C");
    probelet.setProcessEnvironment(env);
    probelet.setProcessChannelMode(QProcess::ForwardedChannels);
    probelet.start(
        QStringLiteral("unshare"),
        {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), QString::fromStdString(script),
         QStringLiteral("sh"), QString::fromStdString(leeg), QStringLiteral(PROBELET_PROGRAM),
         QStringLiteral("--report"), QString::fromStdString(report)});
    if (!probelet.waitForStarted(5000)) GTEST_SKIP() << "unshare cannot be started here";
    ASSERT_TRUE(probelet.waitForFinished(60000));
    if (probelet.exitCode() != 0 && !std::filesystem::exists(report))
        GTEST_SKIP() << "no mount namespace of its own here (exit code " << probelet.exitCode() << ")";
    ASSERT_EQ(probelet.exitCode(), 0);
    const std::string text = qz::test::lees_bytes(report);
    ASSERT_EQ(text.rfind("Probelet 1.0.6\r\n", 0), 0u) << text;
    for (const char* fact :
         {"Processor MODEL", "Total RAM memory", "Free space in home folder", "Monetary symbol"})
        EXPECT_EQ(value_of(text, fact), std::optional<std::string>("unknown")) << fact << "\n" << text;
    for (const char* fact : {"Screen resolution:", "Network connection:", "Operating system",
                             "System language", "Monetary decimals", "Short date format",
                             "Application data path", "Documents path", "Application path"}) {
        const auto v = value_of(text, fact);
        ASSERT_TRUE(v) << fact;
        EXPECT_FALSE(v->empty()) << fact;
        EXPECT_EQ(v->find("()"), std::string::npos) << fact;
        EXPECT_NE(v->front(), ',') << fact;
    }
    EXPECT_EQ(text.find("= 0 MegaByte"), std::string::npos) << text;
}

}  // namespace
}  // namespace qz::probelet

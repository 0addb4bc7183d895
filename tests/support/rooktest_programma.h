// The built QuilloryZozadiz as a user starts it, on the offscreen platform, in a home
// folder of its own (with settings of an earlier run, so that no first-run question waits,
// unless a first start is asked for),
// carrying out a list of smoke-test steps (see app/rooktest.h) and then closing itself.
// The test target defines QZ_PROGRAM as the program's path.

#pragma once

#include <stdlib.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/instellingen.h"
#include "app/opstart.h"
#include "app/qf_data.h"
#include "app/toepassing.h"
#include "support/app_fixture.h"
#include "support/wachten.h"

namespace qz::test {

struct RooktestUitkomst {
    bool beeindigd = false;  // ended by itself within the time
    int exit_code = -1;
    std::vector<std::string> regels;  // the report, line by line

    // The report as one text, each line ended by a newline (for a failure's message).
    std::string tekst() const {
        std::string t;
        for (const std::string& r : regels) t += r + "\n";
        return t;
    }
};

// How long a smoke run may take before it counts as hung, in milliseconds: ten minutes, so that
// a sanitized build on a machine of two processors busy with other work still ends well within
// it. No step waits for a fixed time: each waits (at most a minute) for what it needs, the focus
// of the window it types into first of all (app/rooktest.cpp), and ends its wait as soon as that
// is there.
inline constexpr int kRooktestGrens = 600000;

class RooktestProgramma {
  public:
    // home: an empty folder that becomes the program's home folder.
    explicit RooktestProgramma(std::string home) : home_(std::move(home)) {
        namespace fs = std::filesystem;
        fs::create_directories(home_ + "/Documents");
        fs::create_directories(home_ + "/run");
        fs::permissions(home_ + "/run", fs::perms::owner_all, fs::perm_options::replace);
        std::ofstream(home_ + "/screen.json")
            << R"({"screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96}]})";
        // Settings of an earlier run, written where the program will look for them.
        Omgeving h("HOME", home_), d("XDG_DATA_HOME", home_ + "/.local/share"),
            c("XDG_CONFIG_HOME", home_ + "/.config");
        Zet_mappen_en_globalen(vorig_, "/");
        Set_standaard_instellingen(vorig_);
    }

    // Runs in the program's own process just before the program itself (a resource
    // limit, say); only calls that are safe between fork and exec.
    std::function<void()> voor_start;
    // Environment variables the program gets besides those of its home folder.
    std::vector<std::pair<std::string, std::string>> omgeving;
    // The file that is the program's standard error ("/dev/null", say); empty: the test's own.
    std::string standaard_fout;
    // A first start: no settings of an earlier run are written, so that the program shows
    // its first-run message and its settings dialog (and then the start wizard).
    bool eerste_start = false;

    // The screen the program will run on (1280x1024 unless set), in pixels.
    void scherm(int breedte, int hoogte) {
        std::ofstream(home_ + "/screen.json", std::ios::trunc)
            << R"({"screens":[{"name":"S","x":0,"y":0,"width":)" << breedte << R"(,"height":)" << hoogte
            << R"(,"logicalDpi":96}]})";
    }

    // The settings the program will start with; change them before start().
    QF_Data& instellingen() { return vorig_; }
    const std::string& home() const { return home_; }

    // Starts the program with its arguments (without a data file the start wizard of the
    // default settings shows: the report's start line notes it, closed), lets it carry out the
    // steps and waits for it to end (at most timeout_ms; a program that does not end is killed).
    // The bound only stops a program that hangs: on a machine busy with other work a sanitized
    // build of a large import takes minutes.
    RooktestUitkomst start(const std::vector<std::string>& stappen,
                           const std::vector<std::string>& argumenten = {}, int timeout_ms = kRooktestGrens) {
        if (!begin(stappen, argumenten)) return {};
        return einde(timeout_ms);
    }

    // Starts the program as start() does without waiting for it, so that two programs can
    // run side by side; false when it did not start. einde() then waits for it.
    bool begin(const std::vector<std::string>& stappen, const std::vector<std::string>& argumenten = {}) {
        if (!eerste_start) {
            Omgeving h("HOME", home_), d("XDG_DATA_HOME", home_ + "/.local/share"),
                c("XDG_CONFIG_HOME", home_ + "/.config");
            AppFixture f;
            Toepassing app{vorig_, f.taal, f.berichten, f.venster};
            Save_instellingen(app);
        }
        const std::string opdrachten = home_ + "/rooktest-stappen.txt";
        {
            std::ofstream uit(opdrachten, std::ios::binary | std::ios::trunc);
            for (const std::string& s : stappen) uit << s << "\n";
        }
        std::filesystem::remove(verslag());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(home_));
        env.insert("XDG_DATA_HOME", QString::fromStdString(home_ + "/.local/share"));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home_ + "/.config"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home_ + "/run"));
        env.insert("QT_QPA_PLATFORM",
                   QString::fromStdString("offscreen:configfile=" + home_ + "/screen.json"));
        env.insert("QZ_ROOKTEST", QString::fromStdString(verslag()));
        env.insert("QZ_ROOKTEST_STAPPEN", QString::fromStdString(opdrachten));
        for (const auto& [naam, waarde] : omgeving)
            env.insert(QString::fromStdString(naam), QString::fromStdString(waarde));

        QStringList args;
        for (const std::string& a : argumenten) args << QString::fromStdString(a);
        programma_ = std::make_unique<QProcess>();
        QProcess& programma = *programma_;
        programma.setProcessEnvironment(env);
        // (A forwarded channel takes no file: Qt would ignore it.)
        programma.setProcessChannelMode(standaard_fout.empty() ? QProcess::ForwardedChannels
                                                               : QProcess::ForwardedOutputChannel);
        if (!standaard_fout.empty()) programma.setStandardErrorFile(QString::fromStdString(standaard_fout));
        if (voor_start) programma.setChildProcessModifier(voor_start);
        programma.start(QStringLiteral(QZ_PROGRAM), args);
        return programma.waitForStarted(kWachtGrens);
    }

    // Waits for the program that begin() started to end (at most timeout_ms; one that does
    // not end is killed) and gives its report.
    RooktestUitkomst einde(int timeout_ms = kRooktestGrens) {
        RooktestUitkomst uit;
        if (!programma_) return uit;
        QProcess& programma = *programma_;
        uit.beeindigd = programma.waitForFinished(timeout_ms);
        if (!uit.beeindigd) {
            programma.kill();
            programma.waitForFinished(5000);
        } else if (programma.exitStatus() == QProcess::NormalExit) {
            uit.exit_code = programma.exitCode();
        }
        programma_.reset();
        std::ifstream in(verslag());
        for (std::string r; std::getline(in, r);) uit.regels.push_back(r);
        return uit;
    }

  private:
    // An environment variable set for the life of the object.
    class Omgeving {
      public:
        Omgeving(const char* naam, const std::string& waarde) : naam_(naam) {
            if (const char* oud = std::getenv(naam)) oud_ = oud;
            setenv(naam, waarde.c_str(), 1);
        }
        ~Omgeving() {
            if (oud_)
                setenv(naam_, oud_->c_str(), 1);
            else
                unsetenv(naam_);
        }
        Omgeving(const Omgeving&) = delete;
        Omgeving& operator=(const Omgeving&) = delete;

      private:
        const char* naam_;
        std::optional<std::string> oud_;
    };

    std::string verslag() const { return home_ + "/rooktest-verslag.txt"; }

    std::string home_;
    QF_Data vorig_;
    std::unique_ptr<QProcess> programma_;
};

}  // namespace qz::test

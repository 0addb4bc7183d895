// The built program on the offscreen platform: it opens a data file with transactions
// of two years, shows the transaction list, changes the year as the user would and
// quits.

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/opstart.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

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

TEST(Rooktest, TheProgramShowsTheListAndChangesTheYear) {
    test::TempMap map;
    const std::string home = map.pad("home");
    fs::create_directories(home + "/Documents");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home));
    env.insert("XDG_DATA_HOME", QString::fromStdString(home + "/.local/share"));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/.config"));
    fs::create_directories(home + "/run");
    fs::permissions(home + "/run", fs::perms::owner_all, fs::perm_options::replace);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home + "/run"));

    // Settings of an earlier run, so that no first-run question waits for the user.
    {
        const Omgeving h("HOME", home), d("XDG_DATA_HOME", home + "/.local/share"),
            c("XDG_CONFIG_HOME", home + "/.config");
        QF_Data vorig;
        Zet_mappen_en_globalen(vorig, "/");
        Set_standaard_instellingen(vorig);
        test::AppFixture f;
        Toepassing app{vorig, f.taal, f.berichten, f.venster};
        ASSERT_TRUE(Save_instellingen(app));
    }

    const std::string pad = home + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        for (const auto& r : {test::mut("BNK-A", "1", "10.00", "2", "2", "2007"),
                              test::mut("STD-B", "0", "5.00", "1", "1", "2007"),
                              test::mut("BNK-C", "0", "7.00", "9", "9", "2006"),
                              test::mut("BNK-D", "0", "8.00", "8", "8", "2006"),
                              test::mut("BNK-E", "1", "9.00", "7", "7", "2006")})
            f.data.lst_mutaties.append(r);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string scherm = home + "/screen.json";
    std::ofstream(scherm)
        << R"({"screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96}]})";
    const std::string verslag = home + "/verslag.txt";
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + scherm));
    env.insert("QZ_ROOKTEST", QString::fromStdString(verslag));

    QProcess programma;
    programma.setProcessEnvironment(env);
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(QStringLiteral(QZ_PROGRAM), {QString::fromStdString(pad)});
    ASSERT_TRUE(programma.waitForStarted(5000));
    const bool klaar = programma.waitForFinished(30000);
    if (!klaar) programma.kill();
    ASSERT_TRUE(klaar);
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);

    std::ifstream in(verslag);
    std::vector<std::string> regels;
    for (std::string r; std::getline(in, r);) regels.push_back(r);
    ASSERT_EQ(regels.size(), 3u);
    // Caption (ending in the year), rows, entries of the year box.
    EXPECT_EQ(regels[0].substr(regels[0].find(' ') == std::string::npos ? 0 : regels[0].rfind(' ') + 1),
              "2007|2|2");
    EXPECT_EQ(regels[1].substr(regels[1].rfind(' ') + 1), "2006|3|2");
    EXPECT_EQ(regels[2], "end");
}

}  // namespace
}  // namespace qz

// The built program on the offscreen platform imports a generated ABN-AMRO file into a
// new data file and saves it; started again on the saved file, it imports the same
// bank file once more and adds nothing: every line already exists.

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/opstart.h"
#include "support/app_fixture.h"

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

constexpr int kRegels = 20;

std::string bank_text() {
    std::string t =
        "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n";
    for (int k = 1; k <= kRegels; ++k) {
        const std::string dag = (k < 10 ? "0" : "") + std::to_string(k);
        t += "123456789\tEUR\t100,00\t90,00\t200503" + dag + "\t200503" + dag + "\t" + (k % 3 ? "-" : "") +
             std::to_string(k) + ",25\tBEA   NR:" + std::to_string(k) + "  Winkel " + std::to_string(k) +
             "\r\n";
    }
    return t;
}

class ImportSmoke : public ::testing::Test {
  protected:
    ImportSmoke() {
        home = map.pad("home");
        fs::create_directories(home + "/Documents");
        fs::create_directories(home + "/run");
        fs::permissions(home + "/run", fs::perms::owner_all, fs::perm_options::replace);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(home));
        env.insert("XDG_DATA_HOME", QString::fromStdString(home + "/.local/share"));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/.config"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home + "/run"));
        env.remove("QZ_ROOKTEST");

        // Settings of an earlier run with ABN-AMRO as the default bank filter.
        const Omgeving h("HOME", home), d("XDG_DATA_HOME", home + "/.local/share"),
            c("XDG_CONFIG_HOME", home + "/.config");
        QF_Data vorig;
        Zet_mappen_en_globalen(vorig, "/");
        Set_standaard_instellingen(vorig);
        vorig.Instelling[24] = "ABN-AMRO (.tab)";
        data_map = vorig.Data_map;
        test::AppFixture f;
        Toepassing app{vorig, f.taal, f.berichten, f.venster};
        EXPECT_TRUE(Save_instellingen(app));
    }

    // Runs the program on the data file with the bank file and gives its report.
    std::vector<std::string> run(const std::string& data_file, const std::string& bank_file) {
        const std::string scherm = home + "/screen.json";
        std::ofstream(scherm)
            << R"({"screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96}]})";
        const std::string verslag = home + "/verslag.txt";
        fs::remove(verslag);
        QProcessEnvironment e = env;
        e.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + scherm));
        e.insert("QZ_IMPORT_ROOKTEST", QString::fromStdString(verslag));
        e.insert("QZ_IMPORT_BANKBESTAND", QString::fromStdString(bank_file));
        QProcess programma;
        programma.setProcessEnvironment(e);
        programma.setProcessChannelMode(QProcess::ForwardedChannels);
        programma.start(QStringLiteral(QZ_PROGRAM), {QString::fromStdString(data_file)});
        EXPECT_TRUE(programma.waitForStarted(5000));
        const bool klaar = programma.waitForFinished(60000);
        if (!klaar) programma.kill();
        EXPECT_TRUE(klaar);
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programma.exitCode(), 0);
        std::ifstream in(verslag);
        std::vector<std::string> regels;
        for (std::string r; std::getline(in, r);) regels.push_back(r);
        return regels;
    }
    static bool has(const std::vector<std::string>& regels, const std::string& tekst) {
        for (const std::string& r : regels)
            if (r.find(tekst) != std::string::npos) return true;
        return false;
    }

    test::TempMap map;
    std::string home;
    std::string data_map;
    QProcessEnvironment env;
};

TEST_F(ImportSmoke, ImportingTheSameBankFileTwiceAddsNothingTheSecondTime) {
    // A new data file: no account number yet, no transactions.
    const std::string pad = home + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = home + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_text());

    const std::vector<std::string> eerste = run(pad, bank);
    ASSERT_FALSE(eerste.empty());
    EXPECT_TRUE(has(eerste, "The following account number will be used:123456789"));
    EXPECT_TRUE(has(eerste, "There are " + std::to_string(kRegels) + " transaction imported"));
    EXPECT_TRUE(has(eerste, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(eerste, "transactions:" + std::to_string(kRegels)));
    EXPECT_TRUE(has(eerste, "changed:0")) << "saved";
    EXPECT_EQ(eerste.back(), "end");
    EXPECT_FALSE(fs::exists(bank));
    EXPECT_TRUE(fs::exists(data_map + "Imported files/export.tab"));

    test::schrijf_bytes(bank, bank_text());
    const std::vector<std::string> tweede = run(pad, bank);
    ASSERT_FALSE(tweede.empty());
    EXPECT_TRUE(has(tweede, "There are 0 transaction imported"));
    EXPECT_TRUE(has(tweede, " -  " + std::to_string(kRegels) + " already existed in the file."));
    EXPECT_FALSE(has(tweede, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(tweede, "transactions:" + std::to_string(kRegels)));
    EXPECT_EQ(tweede.back(), "end");
}

}  // namespace
}  // namespace qz

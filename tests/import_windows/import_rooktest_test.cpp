// The built program on the offscreen platform imports a generated ABN-AMRO file into a
// new data file and saves it; started again on the saved file, it imports the same
// bank file once more and adds nothing: every line already exists. A bank file whose own
// account is an IBAN imports as well, and older numeric files of that account follow it. A
// bank file that starts with a byte-order mark imports every line, and a file of 20 million
// empty lines is imported under a memory limit and the program goes on. Amounts with
// thousands separators and a sign after the digits, and quoted names with a comma, reach
// the saved file as the banks meant them. Of a line that stands twice in a bank file, one
// transaction can be deleted and the other is kept. A bank file large enough to be read
// on several threads gives the records that the engine gives reading it on one, and one
// of runs of new lines and of lines imported before brings in each new line once.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/herhaling.h"
#include "app/mutaties.h"
#include "base/werkploeg.h"
#include "import/bankregel.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

constexpr int kRegels = 20;
// The memory limits of the program that imports 20 million empty lines. Measured: the
// program peaks at about 60 MiB resident (160 MiB with AddressSanitizer); one text per
// line took more than 1 GiB for the lines alone. The address space needs room for the
// stacks and allocator arenas of Qt's threads besides (below some 500 MiB a thread
// cannot start).
constexpr int kRssLimitMb = 600;
constexpr rlim_t kAddressLimit = rlim_t{1000} << 20;

std::string bank_text(bool kop = true) {
    std::string t =
        kop ? "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n"
            : "";
    for (int k = 1; k <= kRegels; ++k) {
        const std::string dag = (k < 10 ? "0" : "") + std::to_string(k);
        t += "123456789\tEUR\t100,00\t90,00\t200503" + dag + "\t200503" + dag + "\t" + (k % 3 ? "-" : "") +
             std::to_string(k) + ",25\tBEA   NR:" + std::to_string(k) + "  Winkel " + std::to_string(k) +
             "\r\n";
    }
    return t;
}

// A new data file without an account number or transactions, at home/Huishouden.qfn.
std::string new_data_file(const test::RooktestProgramma& programma) {
    const std::string pad = programma.home() + "/Huishouden.qfn";
    test::AppFixture f;
    for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

bool has(const std::vector<std::string>& regels, const std::string& tekst) {
    for (const std::string& r : regels)
        if (r.find(tekst) != std::string::npos) return true;
    return false;
}

// A file made before every bank line had an id of its own holds two transactions with
// one id. The user clicks the first of them, imports a bank file whose lines come above
// it, and edits: the chosen transaction is the one edited and the one selected. A new
// expense is then the only row selected, with its own totals in the status bar.
TEST(ImportSmoke, TheChosenTransactionStaysChosenThroughAnImportAndASaveSelectsOneRow) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"123456789", "0.00", "0.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        for (const char* oms : {"first", "second"})
            f.data.lst_mutaties.append(test::mut("BNK-5E1F", "0", "7.00", "10", "2", "2005", "Cafe", oms));
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_text());

    const test::RooktestUitkomst uit =
        programma.start({"rij 1", "importeer " + bank, "bewerk chosen", "selectie",
                         "uitgave 3,00|Kiosk|paper", "selectie", "menu mnu_save_file"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "rij 1 BNK-5E1F")) << verslag;
    EXPECT_TRUE(has(uit.regels, "transactions:" + std::to_string(kRegels + 2))) << verslag;
    // The rows of the id: the first edited and selected, the second as it was.
    EXPECT_TRUE(has(uit.regels, "bewerk|chosen (selected)|second|file as it was")) << verslag;
    EXPECT_TRUE(has(uit.regels, "selectie BNK-5E1F|0.00 |7.00 |-7.00 ")) << verslag;
    const auto na_uitgave = std::find_if(uit.regels.begin(), uit.regels.end(), [](const std::string& r) {
        return r.rfind("selectie STD-", 0) == 0;
    });
    ASSERT_NE(na_uitgave, uit.regels.end()) << verslag;
    const std::string ids = na_uitgave->substr(0, na_uitgave->find('|'));
    EXPECT_EQ(ids.find(' ', 9), std::string::npos) << "one row selected: " << *na_uitgave;
    EXPECT_NE(na_uitgave->find("|0.00 |3.00 |-3.00 "), std::string::npos) << *na_uitgave;
}

TEST(ImportSmoke, ImportingTheSameBankFileTwiceAddsNothingTheSecondTime) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string imported = programma.instellingen().Data_map + "Imported files/export.tab";

    // A new data file: no account number yet, no transactions.
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_text());

    const test::RooktestUitkomst eerste = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    EXPECT_TRUE(has(eerste.regels, "The following account number will be used: 123456789"));
    EXPECT_TRUE(has(eerste.regels, "There are " + std::to_string(kRegels) + " transaction imported"));
    EXPECT_TRUE(has(eerste.regels, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(eerste.regels, "transactions:" + std::to_string(kRegels)));
    ASSERT_FALSE(eerste.regels.empty());
    EXPECT_EQ(eerste.regels.back(), "end");
    EXPECT_FALSE(fs::exists(bank));
    EXPECT_TRUE(fs::exists(imported));

    test::schrijf_bytes(bank, bank_text());
    const test::RooktestUitkomst tweede = programma.start({"importeer " + bank}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(tweede.exit_code, 0);
    EXPECT_TRUE(has(tweede.regels, "There are 0 transaction imported"));
    EXPECT_TRUE(has(tweede.regels, " -  " + std::to_string(kRegels) + " already existed in the file."));
    EXPECT_FALSE(has(tweede.regels, "All transactions have been successfully imported."));
    EXPECT_TRUE(has(tweede.regels, "transactions:" + std::to_string(kRegels)));
    ASSERT_FALSE(tweede.regels.empty());
    EXPECT_EQ(tweede.regels.back(), "end");
}

// A user whose umask leaves new files without the owner's write right imports a bank file
// from another file system (a memory stick, here /dev/shm): the import is kept in
// "Imported files" beside the earlier one, with its bytes, and leaves the stick.
TEST(ImportSmoke, ABankFileFromAnotherFileSystemIsKeptUnderAUmaskWithoutTheOwnersWriteRight) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string imported = programma.instellingen().Data_map + "Imported files/";
    const std::string pad = new_data_file(programma);
    fs::create_directories(imported);
    test::schrijf_bytes(imported + "export.tab", "earlier");
    char sjabloon[] = "/dev/shm/qz-stick-XXXXXX";
    struct stat hier {
    }, daar{};
    if (::mkdtemp(sjabloon) == nullptr) GTEST_SKIP() << "no /dev/shm";
    const std::string stick = sjabloon;
    if (::stat(imported.c_str(), &hier) != 0 || ::stat(stick.c_str(), &daar) != 0 ||
        hier.st_dev == daar.st_dev) {
        fs::remove_all(stick);
        GTEST_SKIP() << "/dev/shm is on the home folder's file system";
    }
    const std::string bank = stick + "/export.tab";
    test::schrijf_bytes(bank, bank_text());

    // The program runs under the umask; the test's own files are written as usual.
    programma.voor_start = [] { ::umask(0277); };
    const test::RooktestUitkomst uit = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    std::string verslag = uit.tekst();
    fs::remove_all(stick);
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "transactions:" + std::to_string(kRegels))) << verslag;
    EXPECT_TRUE(has(uit.regels, "Target file: " + imported + "export (2).tab")) << verslag;
    EXPECT_EQ(test::lees_bytes(imported + "export.tab"), "earlier");
    EXPECT_EQ(test::lees_bytes(imported + "export (2).tab"), bank_text());
    EXPECT_FALSE(fs::exists(bank));
}

// An ING file (the MijnPostbank layout) whose own account is an IBAN starts a new data
// file; an older ABN-AMRO file of the same account, numbered without the IBAN, follows.
TEST(ImportSmoke, AFileWhoseOwnAccountIsAnIbanImports) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "MijnPostbank (.csv)";
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    std::string ing =
        "\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\",\"Bedrag "
        "(EUR)\",\"Mutatiesoort\",\"Mededelingen\"\r\n";
    for (int k = 1; k <= 3; ++k)
        ing += "\"2024010" + std::to_string(k) +
               "\",\"Winkel\",\"NL05INGB0123456789\",\"NL91ABNA0417164300\",\"BA\",\"Af\",\"" +
               std::to_string(k) + ",50\",\"Betaalautomaat\",\"Pas " + std::to_string(k) + "\"\r\n";
    const std::string bank = programma.home() + "/Documents/ing.csv";
    test::schrijf_bytes(bank, ing);

    const test::RooktestUitkomst eerste = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    EXPECT_TRUE(has(eerste.regels, "The following account number will be used: NL05INGB0123456789"));
    EXPECT_TRUE(has(eerste.regels, "The selected file contains 4 rows."));
    EXPECT_TRUE(has(eerste.regels, "There are 3 transaction imported"));
    EXPECT_TRUE(has(eerste.regels, "transactions:3"));
    ASSERT_FALSE(eerste.regels.empty());
    EXPECT_EQ(eerste.regels.back(), "end");

    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string abn = programma.home() + "/Documents/abn.tab";
    test::schrijf_bytes(abn,
                        "0123456789\tEUR\t0\t0\t20231201\t20231201\t-4,00\tWinkel\n"
                        "0987654321\tEUR\t0\t0\t20231202\t20231202\t-5,00\tAnder\n");
    const test::RooktestUitkomst tweede = programma.start({"importeer " + abn, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(tweede.exit_code, 0);
    EXPECT_TRUE(has(tweede.regels, "There are 1 transaction imported"));
    EXPECT_TRUE(has(tweede.regels, " -  1 were from a different account number."));
    EXPECT_TRUE(has(tweede.regels, "transactions:4"));
    ASSERT_FALSE(tweede.regels.empty());
    EXPECT_EQ(tweede.regels.back(), "end");
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST(ImportSmoke, ABankFileWithAByteOrderMarkImportsEveryLine) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = new_data_file(programma);
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, "\xEF\xBB\xBF" + bank_text(false));

    const test::RooktestUitkomst uit = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "The following account number will be used: 123456789"));
    EXPECT_TRUE(has(uit.regels, "There are " + std::to_string(kRegels) + " transaction imported"));
    EXPECT_TRUE(has(uit.regels, "transactions:" + std::to_string(kRegels)));
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");
}

// A bank file in which one payment stands twice: both come in as transactions of their
// own and are saved. Started again, the program deletes the second row as the user does
// (answering Yes to the bank question) and saves: the file holds the other one and the
// third line, nothing more.
TEST(ImportSmoke, OneOfTwoEqualLinesIsDeletedAndTheOtherIsKept) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = new_data_file(programma);
    const std::string fooi = "123456789\tEUR\t0\t0\t20050302\t20050302\t-7,00\tCafe fooi\r\n";
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, "123456789\tEUR\t0\t0\t20050301\t20050301\t-1,00\tKrant\r\n" + fooi + fooi);

    const test::RooktestUitkomst import = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(import.beeindigd);
    EXPECT_EQ(import.exit_code, 0);
    EXPECT_TRUE(has(import.regels, "There are 3 transaction imported"));
    EXPECT_TRUE(has(import.regels, "transactions:3"));

    // Started again on the saved file (the import step answers every later question No).
    const test::RooktestUitkomst uit =
        programma.start({"lijst", "verwijder_rij 2", "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "Transaction view of the year 2005|3|1"));
    // The row's id, one question, two rows left.
    std::string gekozen;
    for (const std::string& r : uit.regels)
        if (r.starts_with("verwijder_rij 2 ") && r.ends_with("|1|2")) gekozen = r.substr(16, r.size() - 20);
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");

    test::AppFixture f;
    Open_bestand(f.app, pad);
    ASSERT_EQ(f.data.lst_mutaties.size(), 2u);
    std::vector<std::string> ids, omschrijvingen;
    for (std::string_view r : f.data.lst_mutaties) {
        ids.push_back(split_fields(r).at(Veld_MuID));
        omschrijvingen.push_back(split_fields(r).at(Veld_omschrijving));
    }
    EXPECT_EQ(omschrijvingen, (std::vector<std::string>{"cafe fooi", "krant"}));
    ASSERT_FALSE(gekozen.empty());
    EXPECT_NE(ids[0], gekozen) << "the kept one is the row not chosen";
    // The file runs oldest first: its later line, the repeat, is the newer one and stands
    // above; the second row was the line's first occurrence.
    EXPECT_EQ(ids[0], repeat_id(gekozen, 2)) << "the kept one is the repeat";
    EXPECT_EQ(ids[0].substr(0, 4), "BNK-");
    EXPECT_NE(ids[0], ids[1]);
}

// Twelve thousand lines (some of them repeated, some of another account, some with a
// date that does not exist) make a file of three megabytes, which the program reads on
// several threads: what it saves is what the engine gives reading the file on one
// thread, record for record, with the same balance and account.
TEST(ImportSmoke, ALargeBankFileReadOnSeveralThreadsSavesWhatOneThreadGives) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = new_data_file(programma);
    std::mt19937 rng(3);
    std::string tekst;
    std::vector<std::string> eerder;
    for (int k = 0; k < 12000; ++k) {
        std::string regel;
        if (k % 50 == 7 && !eerder.empty()) {
            regel = eerder[rng() % eerder.size()];
        } else {
            const std::string datum =
                "2006" + std::string(k % 97 == 5 ? "13" : "04") + std::to_string(10 + rng() % 18);
            std::string oms(150 + rng() % 100, ' ');
            for (char& c : oms) c = "wxyz  Q,;\xE9"[rng() % 10];
            regel = std::string(k % 61 == 3 ? "987654321" : "123456789") + "\tEUR\t0\t0\t" + datum + "\t" +
                    datum + "\t" + (rng() % 2 ? "-" : "") + std::to_string(rng() % 900) + "," +
                    std::to_string(10 + rng() % 90) + "\tWinkel " + oms;
            if (k % 9 == 0) eerder.push_back(regel);
        }
        tekst += regel + "\r\n";
    }
    ASSERT_GT(tekst.size(), std::size_t{5} << 19);
    const std::string bank = programma.home() + "/Documents/groot.tab";
    test::schrijf_bytes(bank, tekst);

    // The engine on one thread, on a data file as new.
    test::AppFixture f;
    f.data.Import_map = map.pad("elders") + "/";
    for (const char* item : {"", "0.00", "0.00", "", "EUR", "Anna"}) f.data.lst_filesettings.append(item);
    Maak_filter_ABN_AMRO(f.data.Filter);
    const std::string kopie = map.pad("kopie.tab");
    test::schrijf_bytes(kopie, tekst);
    const unsigned oud = Werkploeg::max_helpers();
    Werkploeg::max_helpers() = 0;
    const ImportResult r = Importeer_mutatiebestand(f.app, kopie, Import_modus::Importeren);
    Werkploeg::max_helpers() = oud;
    Sorteer_mutaties(f.app, platform::no_progress());
    ASSERT_GT(r.geimporteerd, 11000u);

    const test::RooktestUitkomst uit = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "There are " + std::to_string(r.geimporteerd) + " transaction imported"));
    test::AppFixture opgeslagen;
    Open_bestand(opgeslagen.app, pad);
    EXPECT_EQ(opgeslagen.data.lst_filesettings[0], "123456789");
    EXPECT_EQ(opgeslagen.data.lst_filesettings[1], f.data.lst_filesettings[1]);
    ASSERT_EQ(opgeslagen.data.lst_mutaties.size(), f.data.lst_mutaties.size());
    EXPECT_TRUE(opgeslagen.data.lst_mutaties.kopie() == f.data.lst_mutaties.kopie());
}

// A bank file of runs of new lines and of lines imported before, each several pieces
// long: the program imports every new line once and none of the others, and the saved
// file holds the record of each line as the record builder makes it of the line alone.
TEST(ImportSmoke, RunsOfNewAndOfImportedLinesComeInOnceEach) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    programma.instellingen().Instelling[Instelling_meldjaar] = "0";
    const std::string pad = new_data_file(programma);
    test::AppFixture f;
    Maak_filter_ABN_AMRO(f.data.Filter);
    const CardLabels labels{f.app.Tekst(16, 3), f.app.Tekst(16, 4)};
    std::mt19937 rng(45);
    std::vector<std::string> verwacht;
    // A run of n lines, and the records they become.
    const auto run = [&](char naam, int n) {
        std::string tekst;
        for (int k = 0; k < n; ++k) {
            // Over thirty years, so that no year's list holds the thousand transactions
            // that the program warns of when it opens the file.
            const std::string regel = "123456789\tEUR\t0\t0\t" + std::to_string(1990 + rng() % 30) + "04" +
                                      std::to_string(10 + rng() % 18) + "\t20060410\t-" +
                                      std::to_string(rng() % 900) + ",50\tWinkel " + naam +
                                      std::to_string(k) + " " + std::string(120 + rng() % 80, 'w');
            const BankLine r = parse_bank_line(regel, f.data.Filter, labels);
            std::string rek = r.rekening, b = r.bedrag, d = r.dag, m = r.maand, j = r.jaar, v = r.vanaan,
                        o = r.omschrijving, det = r.details;
            verwacht.push_back(Maak_mutatie_record(f.app, rek, "", r.soort, b, d, m, j, v, o, "", det, r.id));
            tekst += regel + "\n";
        }
        return tekst;
    };
    // Both in one start: a file of more than a thousand transactions is opened with a
    // warning that waits for the user.
    const std::string a = run('a', 5000), b = run('b', 5000), c = run('c', 5000);
    const std::string eerste = programma.home() + "/Documents/runs1.tab";
    const std::string tweede = programma.home() + "/Documents/runs2.tab";
    test::schrijf_bytes(eerste, a);
    test::schrijf_bytes(tweede, b + a + c);
    const test::RooktestUitkomst uit =
        programma.start({"importeer " + eerste, "importeer " + tweede, "menu mnu_save_file"}, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "There are 5000 transaction imported")) << verslag;
    EXPECT_TRUE(has(uit.regels, "transactions:5000")) << verslag;
    // The second run's lines of the first file are there already: 10000 come in.
    EXPECT_TRUE(has(uit.regels, "transactions:15000")) << verslag;

    test::AppFixture opgeslagen;
    Open_bestand(opgeslagen.app, pad);
    std::vector<std::string> records = opgeslagen.data.lst_mutaties.kopie();
    ASSERT_EQ(records.size(), verwacht.size());
    std::sort(records.begin(), records.end());
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_TRUE(records == verwacht);
}

// Holding one text per line, 20 million empty lines take far more memory than the limit
// below; read as views into the file's bytes they take hardly more than the file. The
// import ends with its summary, the file stays where it was (nothing of it was used),
// and the program goes on to its next step and closes normally.
TEST(ImportSmoke, TwentyMillionEmptyLinesImportUnderAMemoryLimit) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = new_data_file(programma);
    const std::string bank = programma.home() + "/Documents/leeg.tab";
    constexpr std::size_t kLeeg = 20'000'000;
    test::schrijf_bytes(bank, std::string(kLeeg, '\n'));
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer reserves terabytes of address space for its shadow memory at
    // start, so a limit on the address space stops it before main; its own limit on
    // the resident memory takes that place (the process is ended when it goes over).
    programma.omgeving = {
        {"ASAN_OPTIONS", "detect_leaks=0:hard_rss_limit_mb=" + std::to_string(kRssLimitMb)}};
#else
    programma.voor_start = [] {
        const rlimit grens{kAddressLimit, kAddressLimit};
        ::setrlimit(RLIMIT_AS, &grens);
    };
#endif
    const test::RooktestUitkomst uit = programma.start({"importeer " + bank, "bestand"}, {pad});
    rusage gebruik{};
    ::getrusage(RUSAGE_CHILDREN, &gebruik);
    std::cout << "largest peak resident memory of the programs started: " << gebruik.ru_maxrss / 1024
              << " MiB\n";
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_TRUE(has(uit.regels, "The selected file contains " + std::to_string(kLeeg) + " rows."));
    EXPECT_TRUE(has(uit.regels, "There are 0 transaction imported"));
    EXPECT_TRUE(has(uit.regels, "Huishouden.qfn"));
    EXPECT_TRUE(std::filesystem::exists(bank));
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");
}

// A file that holds transactions, two copies of it: the built program imports the same
// bank file into both and saves; started again on the second, it edits a row's
// description, deletes another row and enters a new expense, and saves. The second
// file holds every record of the first byte for byte, but for the row deleted, the
// description edited and the new expense.
TEST(ImportSmoke, AnEditADeletionAndANewExpenseAfterAnImportLeaveEveryOtherRecordAsItWas) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string alleen = programma.home() + "/Alleen_import.qfn";
    const std::string bewerkt = programma.home() + "/Bewerkt.qfn";
    for (const std::string& pad : {alleen, bewerkt}) {
        test::AppFixture f;
        for (const char* item : {"123456789", "0.00", "0.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        for (int k = 1; k <= 12; ++k)
            f.data.lst_mutaties.append(test::mut("STD-" + std::to_string(4000 + k), "0",
                                                 std::to_string(k) + ".50", std::to_string(k), "2", "2005",
                                                 "Shop", "older " + std::string(k * 20, 'x')));
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, bank_text());
    const test::RooktestUitkomst eerste =
        programma.start({"importeer " + bank, "menu mnu_save_file"}, {alleen});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);

    test::schrijf_bytes(bank, bank_text());
    const test::RooktestUitkomst tweede =
        programma.start({"importeer " + bank, "menu mnu_save_file"}, {bewerkt});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(tweede.exit_code, 0);
    // Started again, as the import step answers every later question No.
    const test::RooktestUitkomst uit =
        programma.start({"rij 3", "bewerk Edited in the list", "verwijder_rij 5", "uitgave 3,00|Kiosk|paper",
                         "menu mnu_save_file"},
                        {bewerkt});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    std::string gewijzigd, weg;
    for (const std::string& r : uit.regels) {
        if (r.starts_with("rij 3 ")) gewijzigd = r.substr(6);
        if (r.starts_with("verwijder_rij 5 ")) {
            weg = r.substr(16, r.find('|') - 16);
            EXPECT_TRUE(r.ends_with("|1|31")) << "the bank question answered Yes, 31 rows left: " << r;
        }
    }
    ASSERT_FALSE(gewijzigd.empty()) << verslag;
    ASSERT_FALSE(weg.empty()) << verslag;
    ASSERT_NE(gewijzigd, weg);

    const auto records = [](const std::string& pad) {
        test::AppFixture f;
        Open_bestand(f.app, pad);
        std::map<std::string, std::vector<std::string>> r;
        for (std::string_view t : f.data.lst_mutaties) {
            std::vector<std::string> v = split_fields(t);
            r[v.at(Veld_MuID)] = v;
        }
        return r;
    };
    const auto voor = records(alleen);
    const auto na = records(bewerkt);
    ASSERT_EQ(voor.size(), 12u + kRegels);
    ASSERT_EQ(na.size(), voor.size()) << verslag;
    ASSERT_TRUE(voor.count(gewijzigd) && voor.count(weg));
    EXPECT_FALSE(na.count(weg));
    for (const auto& [id, v] : voor) {
        if (id == weg) continue;
        ASSERT_TRUE(na.count(id)) << id;
        std::vector<std::string> verwacht = v;
        if (id == gewijzigd) verwacht[Veld_omschrijving] = "Edited in the list";
        EXPECT_EQ(na.at(id), verwacht) << id;
    }
    std::vector<std::string> nieuw;
    for (const auto& [id, v] : na)
        if (!voor.count(id)) nieuw.push_back(v[Veld_vanaan] + "|" + v[Veld_omschrijving]);
    EXPECT_EQ(nieuw, (std::vector<std::string>{"Kiosk|paper"}));
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// The built program imports a Rabobank file whose amounts carry thousands separators and
// whose counter-party and description hold a comma and doubled quotes inside their
// quotes, then an ABN-AMRO file with a sign after an amount; the saved file holds every
// amount, kind and text as the banks meant them, and the line whose amount has no single
// reading is left out.
TEST(ImportSmoke, AmountsAndQuotedNamesAsBanksWriteThemReachTheSavedFile) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "Rabobank (.txt)";
    const std::string pad = new_data_file(programma);
    auto rabo = [](const std::string& datum, const std::string& teken, const std::string& bedrag,
                   const std::string& tegen, const std::string& naam, const std::string& omschrijving) {
        return "\"0123456789\",\"EUR\",\"" + datum + "\",\"" + teken + "\",\"" + bedrag + "\",\"" + tegen +
               "\",\"" + naam + "\",\"" + datum + "\",\"ov\",\"\",\"" + omschrijving +
               "\",\"\",\"\",\"\"\r\n";
    };
    const std::string bank = programma.home() + "/Documents/rabo.txt";
    test::schrijf_bytes(
        bank, rabo("20240301", "D", "1.234,56", "0987654321", "Jansen, P.", "Huur \"\"maart\"\", woning") +
                  rabo("20240302", "C", "1.234.567,89", "0555555555", "Werkgever B.V.", "Salaris") +
                  rabo("20240303", "D", "12,50", "0987654321", "Jansen, P.", "Koffie") +
                  rabo("20240304", "D", "1.23.4,5", "0987654321", "Fout", "Onleesbaar"));

    const test::RooktestUitkomst eerste = programma.start({"importeer " + bank, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(eerste.beeindigd);
    EXPECT_EQ(eerste.exit_code, 0);
    EXPECT_TRUE(has(eerste.regels, "There are 3 transaction imported"));
    EXPECT_TRUE(has(eerste.regels, " -  1 had a wrong date stamp."));
    EXPECT_TRUE(has(eerste.regels, "transactions:3"));

    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string abn = programma.home() + "/Documents/abn.tab";
    test::schrijf_bytes(abn,
                        "0123456789\tEUR\t0\t0\t20240305\t20240305\t1.234,56\tStorting\n"
                        "0123456789\tEUR\t0\t0\t20240306\t20240306\t12,50-\tPin\n");
    const test::RooktestUitkomst tweede = programma.start({"importeer " + abn, "menu mnu_save_file"}, {pad});
    ASSERT_TRUE(tweede.beeindigd);
    EXPECT_EQ(tweede.exit_code, 0);
    EXPECT_TRUE(has(tweede.regels, "There are 2 transaction imported"));
    ASSERT_FALSE(tweede.regels.empty());
    EXPECT_EQ(tweede.regels.back(), "end");

    test::AppFixture f;
    Open_bestand(f.app, pad);
    std::map<std::string, std::string> opgeslagen;  // by date: kind, amount, counter-party, description
    for (std::string_view r : f.data.lst_mutaties) {
        const std::vector<std::string> v = split_fields(r);
        opgeslagen[v[Veld_jaar] + v[Veld_maand] + v[Veld_dag]] =
            v[Veld_soort] + " " + v[Veld_bedrag] + " | " + v[Veld_vanaan] + " | " + v[Veld_omschrijving];
    }
    EXPECT_EQ(opgeslagen, (std::map<std::string, std::string>{
                              {"20240301", "0 1234.56 | Jansen, P. (0987654321) | huur \"maart\", woning"},
                              {"20240302", "1 1234567.89 | Werkgever B.V. (0555555555) | salaris"},
                              {"20240303", "0 12.50 | Jansen, P. (0987654321) | koffie"},
                              {"20240305", "1 1234.56 |  | storting"},
                              {"20240306", "0 12.50 |  | pin"},
                          }));
    // 0 - 1234.56 + 1234567.89 - 12.50 + 1234.56 - 12.50
    std::string saldo(f.data.lst_filesettings[1]);
    for (char& c : saldo)
        if (c == ',') c = '.';
    EXPECT_EQ(saldo, "1234542.89");
}

// A bank file that runs oldest first, with several lines a day and the bank's balance
// after each line, imported into a file whose balance is the bank's before it: each row of
// the year's list that shows a balance, and the row of each line searched for alone, shows
// the bank's balance after that line.
TEST(ImportSmoke, EachRowShowsTheBanksBalanceAfterItsLine) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"123456789", "1000.00", "0.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    struct Regel {
        const char* datum;
        int centen;
    };
    const Regel regels[] = {{"20160415", -1250}, {"20160415", 3000},  {"20160416", -2858},
                            {"20160416", -4000}, {"20160416", -1984}, {"20160417", 10000},
                            {"20160417", -575}};
    // A cents amount as the bank writes it and as the list shows it (either separator).
    const auto bedrag = [](int centen, char scheiding) {
        const int a = centen < 0 ? -centen : centen;
        const std::string c = std::to_string(a % 100);
        return std::string(centen < 0 ? "-" : "") + std::to_string(a / 100) + scheiding +
               (c.size() == 1 ? "0" : "") + c;
    };
    std::map<std::string, std::string> verwacht;  // the bank's balance after each line
    std::string tekst;
    int saldo = 100000;
    for (std::size_t k = 0; k < std::size(regels); ++k) {
        const std::string oms = "lukoil " + std::to_string(k + 1);
        const int voor = saldo;
        saldo += regels[k].centen;
        verwacht[oms] = bedrag(saldo, '.');
        tekst += std::string("123456789\tEUR\t") + regels[k].datum + "\t" + bedrag(voor, ',') + "\t" +
                 bedrag(saldo, ',') + "\t" + regels[k].datum + "\t" + bedrag(regels[k].centen, ',') + "\t" +
                 oms + "\n";
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, tekst);

    std::vector<std::string> stappen = {"importeer " + bank};
    for (std::size_t k = 1; k <= std::size(regels); ++k) stappen.push_back("cellen " + std::to_string(k));
    for (std::size_t k = 1; k <= std::size(regels); ++k) {
        stappen.push_back("zoek lukoil " + std::to_string(k));
        stappen.push_back("cellen 1");
    }
    stappen.push_back("menu mnu_save_file");
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    // The description and the balance of each reported row (the balance with "." for its
    // separator, without the currency).
    int jaarlijst = 0, zoeken = 0;
    bool in_zoeken = false;
    for (const std::string& r : uit.regels) {
        if (r.rfind("zoek ", 0) == 0) {
            in_zoeken = true;
            EXPECT_EQ(r.substr(r.find('|')), "|1") << r;
        }
        if (r.rfind("cellen ", 0) != 0) continue;
        std::vector<std::string> cellen;
        std::size_t b = r.find('|');
        while (b != std::string::npos) {
            const std::size_t e = r.find('|', b + 1);
            cellen.push_back(r.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1));
            b = e;
        }
        ASSERT_GE(cellen.size(), 7u) << r;
        std::string saldo_cel = cellen[6];
        if (saldo_cel == " ") continue;
        saldo_cel = saldo_cel.substr(saldo_cel.rfind(' ') + 1);
        std::replace(saldo_cel.begin(), saldo_cel.end(), ',', '.');
        ASSERT_TRUE(verwacht.count(cellen[2])) << r;
        EXPECT_EQ(saldo_cel, verwacht[cellen[2]]) << r;
        ++(in_zoeken ? zoeken : jaarlijst);
    }
    EXPECT_EQ(jaarlijst, 3) << "one balance a day\n" << verslag;
    EXPECT_EQ(zoeken, static_cast<int>(std::size(regels))) << verslag;
}

}  // namespace
}  // namespace qz

// The import engine on small bank files: what each line becomes, the summary counts,
// the test mode, the balance and the move into "Imported files".

#include "import/importeren.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "app/herhaling.h"
#include "app/mutaties.h"
#include "base/tekst.h"
#include "base/werkploeg.h"
#include "import/bankregel.h"
#include "import/filter_creation.h"
#include "language/eigen_teksten.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// An ABN-AMRO line: account, date, amount, description.
std::string abn(const std::string& rek, const std::string& datum, const std::string& bedrag,
                const std::string& omschrijving) {
    return rek + "\tEUR\t0\t0\t" + datum + "\t" + datum + "\t" + bedrag + "\t" + omschrijving;
}

// A data store in its own folder with the ABN-AMRO filter, a balance of 1000,50 and
// the account given ("" for a file that has none yet).
void richt_in(test::AppFixture& f, const char* rekening) {
    f.data.Data_map = f.map.map();
    f.data.Import_map = f.map.map() + "Imported files/";
    std::filesystem::create_directories(f.map.map() + "bank");
    Maak_filter_ABN_AMRO(f.data.Filter);
    for (const char* item : {rekening, "1000,50", "0", "", "\x80", "Anna"})
        f.data.lst_filesettings.append(item);
}

class ImportEngine : public ::testing::Test {
  protected:
    ImportEngine() { richt_in(fx, "123456789"); }
    std::string bank_file(const std::string& text, const std::string& name = "bank.tab") {
        const std::string pad = fx.map.map() + "bank/" + name;
        test::schrijf_bytes(pad, text);
        return pad;
    }
    std::string id_of(const std::string& line) {
        return parse_bank_line(line, fx.data.Filter, {fx.app.Tekst(16, 3), fx.app.Tekst(16, 4)}).id;
    }
    const test::TempMap& map() const { return fx.map; }
    std::vector<std::string> ids() const {
        std::vector<std::string> r;
        for (std::string_view rec : fx.data.lst_mutaties) r.push_back(split_fields(rec).at(Veld_MuID));
        return r;
    }
    std::string summary(int rows, int imported, int dup, int other, int date) {
        auto n = [](int v) { return std::to_string(v); };
        return Regels({"16.18 " + n(rows) + " 16.19", "16.20 " + n(imported) + " 16.21", "", "16.22",
                       "16.23 " + n(dup) + " 16.24", "16.25 " + n(other) + " 16.26",
                       "16.30 " + n(date) + " 16.31"});
    }

    test::AppFixture fx;
};

TEST_F(ImportEngine, CountsEveryLineInTheSummary) {
    const std::string bestaand = abn("123456789", "20050301", "5,00", "Al binnen");
    const std::string dubbel = abn("123456789", "20050302", "7,00", "Twee keer");
    const std::string tekst =
        "Rekening\tMunt\tx\tx\tDatum\tDatum\tBedrag\tOmschrijving\n"  // header: not a number
        "abc\n"                                                       // short line
        + abn("987654321", "20050303", "1,00", "Ander") + "\r\n" +
        abn("123456789", "20051303", "1,00", "Maand 13") + "\n" + bestaand + "\n" + dubbel + "\r\n" + dubbel +
        "\r\n" + abn("123456789", "20050304", "-2,25", "Pin") + "\n" +
        abn("123456789", "20050305", "9,00", "Laatste zonder einde");
    // The duplicate already stands in the file.
    std::string rek = "123456789", b = "5.00", d = "01", m = "03", j = "2005", v, o = "x", det;
    fx.data.lst_mutaties.append(
        Maak_mutatie_record(fx.app, rek, "", 1, b, d, m, j, v, o, "", det, id_of(bestaand)));
    const std::string pad = bank_file(tekst);

    const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);

    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.regels, 8u);
    EXPECT_EQ(r.geimporteerd, 3u);
    ASSERT_FALSE(fx.berichten.boxes.empty());
    EXPECT_EQ(fx.berichten.boxes.back().text, summary(8, 3, 1, 1, 1));
    EXPECT_EQ(fx.berichten.boxes.back().icon, MsgIcon::Information);
    // Both identical lines, after the existing record, in file order; the second is a
    // repeat with an id of its own.
    EXPECT_EQ(ids(), (std::vector<std::string>{id_of(bestaand), id_of(dubbel + "\r"),
                                               repeat_id(id_of(dubbel + "\r"), 2),
                                               id_of(abn("123456789", "20050304", "-2,25", "Pin"))}));
    // 1000.50 + 7.00 + 7.00 - 2.25
    EXPECT_EQ(fx.data.lst_filesettings[1], "1012.25");
    const std::vector<std::string> laatste = split_fields(fx.data.lst_mutaties[3]);
    EXPECT_EQ(laatste[Veld_soort], "0");
    EXPECT_EQ(laatste[Veld_bedrag], "2.25");
    EXPECT_EQ(laatste[Veld_omschrijving], "pin");
    // The lines stay in the scratch list.
    EXPECT_EQ(fx.data.temp_importfilter.size(), 8u);
}

// Which way a bank file runs is judged from its dates: more steps from one date to the
// next forward than back is oldest first. A file of one date, or one that steps as often
// back as forward, tells nothing and counts as newest first (its order kept). Lines found
// there already and lines of other accounts: the first count, the second do not. The
// run's records begin where the list ended, in the file's order.
TEST_F(ImportEngine, TellsWhichWayTheFileRuns) {
    struct Geval {
        const char* wat;
        std::vector<std::pair<const char*, const char*>> regels;  // account, date
        bool oudste_eerst;
    };
    const Geval gevallen[] = {
        {"oldest first",
         {{"123456789", "20050301"}, {"123456789", "20050301"}, {"123456789", "20050302"}},
         true},
        {"newest first",
         {{"123456789", "20050302"}, {"123456789", "20050301"}, {"123456789", "20050301"}},
         false},
        {"one date", {{"123456789", "20050301"}, {"123456789", "20050301"}}, false},
        {"as often back as forward",
         {{"123456789", "20050301"}, {"123456789", "20050303"}, {"123456789", "20050302"}},
         false},
        {"another account's line left out",
         {{"123456789", "20050302"}, {"987654321", "20050301"}, {"123456789", "20050303"}},
         true},
        {"a line there already", {{"123456789", "20050228"}, {"123456789", "20050301"}}, true},
    };
    fx.data.lst_mutaties.append(
        test::mut(id_of(abn("123456789", "20050228", "-1,00", "regel 0")), "0", "1.00", "28", "2", "2005"));
    int n = 0;
    for (const Geval& g : gevallen) {
        std::string tekst;
        for (const auto& [rek, datum] : g.regels)
            tekst += abn(rek, datum, "-1,00", "regel " + std::to_string(n++)) + "\n";
        // The line there already: the first line of the file made again.
        if (std::string(g.wat) == "a line there already")
            tekst = abn("123456789", "20050228", "-1,00", "regel 0") + "\n" +
                    abn("123456789", "20050301", "-1,00", "regel " + std::to_string(n++)) + "\n";
        const std::size_t voor = fx.data.lst_mutaties.size();
        const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
        ASSERT_TRUE(r.finished) << g.wat;
        EXPECT_EQ(r.oudste_eerst, g.oudste_eerst) << g.wat;
        EXPECT_EQ(r.eerste_nieuwe, voor) << g.wat;
        EXPECT_EQ(fx.data.lst_mutaties.size(), voor + r.geimporteerd) << g.wat;
    }
}

TEST_F(ImportEngine, ImportingTheSameFileTwiceAddsNothing) {
    std::string tekst;
    for (int k = 1; k <= 5; ++k)
        tekst += abn("123456789", "2005030" + std::to_string(k), "1,00", "Regel") + "\n";
    ASSERT_EQ(Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren).geimporteerd, 5u);
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 0u);
    EXPECT_EQ(r.dubbel, 5u);
    EXPECT_EQ(fx.data.lst_mutaties.size(), 5u);
}

// A file large enough to be read on several threads, with every kind of line (short,
// of another account, with a wrong date, stored before, repeated far apart, too long
// to keep) on both sides of the pieces it is read in: the records, ids, balance, counts
// and messages are those of a run on one thread.
TEST_F(ImportEngine, ALargeFileReadOnSeveralThreadsGivesWhatOneThreadGives) {
    std::mt19937 rng(11);
    std::string tekst;
    std::vector<std::string> eerder;
    for (int k = 0; tekst.size() < 2'600'000; ++k) {
        const std::string datum =
            "2005" + std::string(rng() % 2 ? "03" : "11") + std::to_string(10 + rng() % 18);
        std::string oms(120 + rng() % 120, 'x');
        for (char& c : oms) c = "abc  DEF\xC9\xE9,;"[rng() % 13];
        std::string regel;
        switch (rng() % 40) {
            case 0:
                regel = "kort";
                break;
            case 1:
                regel = abn("987654321", datum, "1,00", oms);
                break;
            case 2:
                regel = abn("123456789", "20051332", "1,00", oms);
                break;
            case 3:
                regel = abn("123456789", datum, "1.2.3", oms);
                break;
            case 4:
                regel = eerder.empty() ? abn("123456789", datum, "3,00", oms) : eerder[rng() % eerder.size()];
                break;
            case 5:
                regel = abn("123456789", datum, "4,00", std::string(900, 'L'));
                break;
            default:
                regel = abn("123456789", datum,
                            std::to_string(rng() % 500) + "," + std::to_string(rng() % 90 + 10), oms);
                if (rng() % 8 == 0) eerder.push_back(regel);  // to come again later
        }
        tekst += regel + (rng() % 3 ? "\n" : "\r\n");
    }
    struct Uitkomst {
        std::vector<std::string> records, filesettings, boxen;
        std::size_t regels, geimporteerd, dubbel, andere, datum;
    };
    auto run = [&](unsigned helpers) {
        test::AppFixture f;
        richt_in(f, "");
        // Two lines of the file stand in the data file already.
        for (const std::string& regel : {eerder.at(0), eerder.at(3)}) {
            std::string rek = "123456789", b = "1.00", d = "01", m = "03", j = "2005", v, o = "x", det;
            f.data.lst_mutaties.append(Maak_mutatie_record(
                f.app, rek, "", 1, b, d, m, j, v, o, "", det,
                parse_bank_line(regel, f.data.Filter, {f.app.Tekst(16, 3), f.app.Tekst(16, 4)}).id));
        }
        const std::string pad = f.map.map() + "bank/bank.tab";
        test::schrijf_bytes(pad, tekst);
        const unsigned oud = Werkploeg::max_helpers();
        Werkploeg::max_helpers() = helpers;
        (void)Zoek_mutatie_index(f.data, "BNK-0");  // the id index stands, as after an open
        const std::size_t rebuilds = f.data.Index_mutaties.rebuilds();
        const ImportResult r = Importeer_mutatiebestand(f.app, pad, Import_modus::Importeren);
        Werkploeg::max_helpers() = oud;
        // The id index took the new records in as they were stored, and answers for each
        // as one built afresh does.
        EXPECT_EQ(f.data.Index_mutaties.rebuilds(), rebuilds);
        const Recordlijst kopie = f.data.lst_mutaties;
        IdIndex vers;
        for (std::string_view record : kopie) {
            const std::string id = split_fields(record).at(Veld_MuID);
            EXPECT_EQ(Zoek_mutatie_index(f.data, id), vers.last_with_field(kopie, id)) << id;
        }
        Uitkomst u{f.data.lst_mutaties.kopie(),
                   f.data.lst_filesettings.kopie(),
                   {},
                   r.regels,
                   r.geimporteerd,
                   r.dubbel,
                   r.andere_rekening,
                   r.foute_datum};
        for (const auto& box : f.berichten.boxes) {
            std::string t = box.text;
            for (std::size_t p; (p = t.find(f.map.map())) != std::string::npos;)
                t.replace(p, f.map.map().size(), "~/");
            u.boxen.push_back(t);
        }
        return u;
    };
    const Uitkomst een = run(0), meer = run(3);
    EXPECT_GT(een.regels, 10'000u);
    EXPECT_GT(een.geimporteerd, 8'000u);
    EXPECT_GE(een.dubbel, 2u);
    EXPECT_GT(een.andere, 100u);
    EXPECT_GT(een.datum, 100u);
    EXPECT_GT(een.boxen.size(), 100u);  // the account taken, each record cut, the summary...
    EXPECT_EQ(een.filesettings.at(0), "123456789");
    EXPECT_EQ(meer.records, een.records);
    EXPECT_EQ(meer.filesettings, een.filesettings);
    EXPECT_EQ(meer.boxen.size(), een.boxen.size());
    for (std::size_t k = 0; k < std::min(meer.boxen.size(), een.boxen.size()); ++k)
        ASSERT_EQ(meer.boxen[k], een.boxen[k]) << k;
    EXPECT_EQ(std::tie(meer.regels, meer.geimporteerd, meer.dubbel, meer.andere, meer.datum),
              std::tie(een.regels, een.geimporteerd, een.dubbel, een.andere, een.datum));
}

// Runs of new lines and of lines stored before, each several pieces long, read on
// several threads: each new line's record is stored once, in file order, and the lines
// stored before add nothing, however often the file turns from one kind to the other.
TEST_F(ImportEngine, RunsOfNewAndOfStoredLinesStoreEachNewRecordOnceInOrder) {
    std::mt19937 rng(45);
    const CardLabels labels{fx.app.Tekst(16, 3), fx.app.Tekst(16, 4)};
    std::string tekst;
    std::vector<std::string> opgeslagen, nieuw;
    for (int run = 0; run < 6; ++run) {
        for (int k = 0; k < 4000; ++k) {
            const std::string regel = abn("123456789", "200503" + std::to_string(10 + rng() % 18),
                                          std::to_string(rng() % 500) + ",25",
                                          "regel " + std::to_string(run) + "-" + std::to_string(k) +
                                              std::string(100 + rng() % 100, 'x'));
            const BankLine r = parse_bank_line(regel, fx.data.Filter, labels);
            std::string rek = r.rekening, b = r.bedrag, d = r.dag, m = r.maand, j = r.jaar, v = r.vanaan,
                        o = r.omschrijving, det = r.details;
            (run % 2 ? opgeslagen : nieuw)
                .push_back(Maak_mutatie_record(fx.app, rek, "", r.soort, b, d, m, j, v, o, "", det, r.id));
            tekst += regel + "\n";
        }
    }
    fx.data.lst_mutaties.assign(opgeslagen);
    const unsigned oud = Werkploeg::max_helpers();
    Werkploeg::max_helpers() = 3;
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    Werkploeg::max_helpers() = oud;
    EXPECT_EQ(r.geimporteerd, nieuw.size());
    EXPECT_EQ(r.dubbel, opgeslagen.size());
    std::vector<std::string> verwacht = opgeslagen;
    verwacht.insert(verwacht.end(), nieuw.begin(), nieuw.end());
    ASSERT_EQ(fx.data.lst_mutaties.size(), verwacht.size());
    for (std::size_t k = 0; k < verwacht.size(); ++k) ASSERT_EQ(fx.data.lst_mutaties[k], verwacht[k]) << k;
    // Edits after it keep every other record as it was.
    for (std::size_t k = 0; k < verwacht.size(); k += 97) {
        fx.data.lst_mutaties.set(k, "gewijzigd");
        verwacht[k] = "gewijzigd";
    }
    EXPECT_EQ(fx.data.lst_mutaties.kopie(), verwacht);
}

// A line whose id is the start of an existing longer id is a new line.
TEST_F(ImportEngine, AnIdInsideALongerIdIsNoDuplicate) {
    const std::string line = abn("123456789", "20050301", "1,00", "Kort");
    std::string rek = "123456789", b = "1.00", d = "01", m = "03", j = "2005", v, o = "x", det;
    fx.data.lst_mutaties.append(
        Maak_mutatie_record(fx.app, rek, "", 1, b, d, m, j, v, o, "", det, id_of(line) + "7"));
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(line + "\n"), Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 1u);
    EXPECT_EQ(r.dubbel, 0u);
}

// On random files and records the duplicate count is what a scan of every record for
// the whole id field gives.
TEST_F(ImportEngine, DuplicatesEqualAScanForTheWholeField) {
    std::mt19937 rng(7);
    for (int ronde = 0; ronde < 5; ++ronde) {
        fx.data.lst_mutaties.clear();
        std::vector<std::string> regels;
        for (int k = 0; k < 40; ++k)
            regels.push_back(abn("123456789", "200503" + std::to_string(10 + rng() % 18),
                                 std::to_string(rng() % 30) + ",00", "R" + std::to_string(rng() % 50)));
        for (int k = 0; k < 30; ++k) {
            const std::string id = id_of(regels[rng() % regels.size()]);
            const int soort = static_cast<int>(rng() % 3);
            const std::string mu = soort == 0 ? id : soort == 1 ? id + "A" : id.substr(0, id.size() - 1);
            std::string rek = "123456789", b = "1.00", d = "01", m = "03", j = "2005", v, o = "x", det;
            fx.data.lst_mutaties.append(
                Maak_mutatie_record(fx.app, rek, "", 1, b, d, m, j, v, o, "", det, mu));
        }
        std::size_t verwacht = 0;
        for (const std::string& regel : regels) {
            const std::string veld = std::string(kVeldTekenStr) + id_of(regel) + std::string(kVeldTekenStr);
            for (std::string_view rec : fx.data.lst_mutaties) {
                if (rec.find(veld) != std::string::npos) {
                    ++verwacht;
                    break;
                }
            }
        }
        std::string tekst;
        for (const std::string& regel : regels) tekst += regel + "\n";
        const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
        EXPECT_EQ(r.dubbel, verwacht) << "round " << ronde;
        EXPECT_EQ(r.geimporteerd, regels.size() - verwacht);
    }
}

TEST_F(ImportEngine, TestModeShowsEachLineAndStoresNothing) {
    std::string tekst;
    for (int k = 1; k <= 3; ++k) tekst += abn("555", "2005030" + std::to_string(k), "-1,50", "Regel") + "\n";
    const std::string pad = bank_file(tekst);
    fx.berichten.answers = {MsgAnswer::Yes, MsgAnswer::No};

    const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Test);

    ASSERT_EQ(fx.berichten.boxes.size(), 2u) << "No ends the run";
    const auto& box = fx.berichten.boxes[0];
    EXPECT_EQ(box.title, "16.17");
    EXPECT_EQ(box.icon, MsgIcon::Question);
    // Each text and its value with a blank between them; no value, no blank.
    EXPECT_EQ(box.text, Regels({"16.5 555", "16.6 1.50", "16.7 20050301", "16.8 03", "16.9 01", "16.10 2005",
                                "16.11 0", "16.12", "16.13 regel", "16.14 regel",
                                "16.15 " + id_of(abn("555", "20050301", "-1,50", "Regel")), "", "16.16"}));
    EXPECT_FALSE(r.finished);
    EXPECT_TRUE(fx.data.lst_mutaties.empty());
    EXPECT_EQ(fx.data.lst_filesettings[0], "123456789") << "lines of any account show";
    EXPECT_EQ(fx.data.lst_filesettings[1], "1000,50");
    EXPECT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(fx.data.temp_importfilter.size(), 3u);
}

TEST_F(ImportEngine, TestModeShowsTheDatePartsAsCut) {
    Maak_filter_ING(fx.data.Filter);
    Importeer_mutatiebestand(fx.app, bank_file("1234567;5-3-2005;Bij;1,00;;Huur\n"), Import_modus::Test);
    ASSERT_EQ(fx.berichten.boxes.size(), 1u);
    EXPECT_NE(fx.berichten.boxes[0].text.find("16.9 5\r\n"), std::string::npos);
}

TEST_F(ImportEngine, AFileWithoutAccountTakesTheFirstOne) {
    fx.data.lst_filesettings.set(0, "");
    const std::string tekst = abn("123", "20050301", "1,00", "a") + "\n" +
                              abn("123", "20050302", "1,00", "b") + "\n" +
                              abn("456", "20050303", "1,00", "c") + "\n";
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(fx.data.lst_filesettings[0], "123");
    EXPECT_EQ(fx.berichten.boxes.at(0).text, Regels({"16.1", "16.2 123"}));
    EXPECT_EQ(r.geimporteerd, 2u);
    EXPECT_EQ(r.andere_rekening, 1u);
}

// The HSBC filter has no own-account field: its lines import into a file that has an
// account number, and that number stays.
TEST_F(ImportEngine, AFilterWithoutAccountFieldImportsIntoAnyFile) {
    Maak_filter_HSBC(fx.data.Filter);
    const ImportResult r = Importeer_mutatiebestand(
        fx.app, bank_file("Date,Description,Amount\n15/03/2005,Shop,-7.25\n16/03/2005,Pay,100.00\n"),
        Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 2u);
    EXPECT_EQ(r.foute_datum, 1u) << "the header";
    EXPECT_EQ(fx.data.lst_filesettings[0], "123456789");
    EXPECT_TRUE(ids().at(0).starts_with("STD-"));
}

TEST_F(ImportEngine, AFilterThatIsNotConfiguredStopsWithItsError) {
    fx.data.Filter.FF[23] = "";
    const std::string pad = bank_file(abn("123456789", "20050301", "1,00", "a") + "\n");
    const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
    EXPECT_TRUE(r.failed);
    ASSERT_EQ(fx.berichten.boxes.size(), 1u);
    EXPECT_EQ(fx.berichten.boxes[0].text, Regels({"16.28", "16.29", "", "", "Torvane CODE:#FF17-0"}));
    EXPECT_EQ(fx.berichten.boxes[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fx.data.lst_mutaties.empty());
    EXPECT_TRUE(std::filesystem::exists(pad));
}

TEST_F(ImportEngine, NoFileOpenOrNoBankFile) {
    EXPECT_FALSE(
        Importeer_mutatiebestand(fx.app, map().pad("nothing.tab"), Import_modus::Importeren).finished);
    EXPECT_TRUE(fx.berichten.boxes.empty());
    fx.data.lst_filesettings.clear();
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file("x\n"), Import_modus::Importeren);
    EXPECT_FALSE(r.finished);
    ASSERT_EQ(fx.berichten.boxes.size(), 1u);
    EXPECT_EQ(fx.berichten.boxes[0].text, "16.0");
}

// A binary file, a file of NUL bytes, an empty file and the reserved characters end
// with the summary and store nothing from outside that can break a record.
TEST_F(ImportEngine, OddFilesEndWithTheSummary) {
    std::string binair;
    std::mt19937 rng(3);
    for (int k = 0; k < 20000; ++k) binair += static_cast<char>(rng() % 256);
    for (const std::string& inhoud : {binair, std::string(5000, '\0'), std::string()}) {
        fx.berichten.boxes.clear();
        const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(inhoud), Import_modus::Importeren);
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(fx.berichten.boxes.back().icon, MsgIcon::Information);
    }
    const std::string line = abn("123456789", "20050301", "1,00",
                                 "a\xBD"
                                 "b\xBE"
                                 "c\xBC"
                                 "d\xA1"
                                 "e");
    fx.data.lst_mutaties.clear();
    Importeer_mutatiebestand(fx.app, bank_file(line + "\n"), Import_modus::Importeren);
    ASSERT_EQ(fx.data.lst_mutaties.size(), 1u);
    EXPECT_EQ(split_fields(fx.data.lst_mutaties[0]).size(), 13u);
    EXPECT_EQ(split_fields(fx.data.lst_mutaties[0])[Veld_omschrijving], "a?b?c?d?e");
}

TEST_F(ImportEngine, MovesTheFileIntoImportedFiles) {
    const std::string line = abn("123456789", "20050301", "1,00", "a") + "\n";
    const std::string doel = fx.data.Import_map + "bank.tab";
    const std::string pad = bank_file(line);

    EXPECT_TRUE(Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren).moved);
    EXPECT_FALSE(std::filesystem::exists(pad));
    EXPECT_EQ(test::lees_bytes(doel), line);
    ASSERT_EQ(fx.berichten.boxes.size(), 2u);
    EXPECT_EQ(fx.berichten.boxes[0].title, "16.35");
    EXPECT_EQ(fx.berichten.boxes[0].text, Regels({"16.32", "", "16.33 " + pad, "16.34 " + doel}));

    // A file chosen in "Imported files" stays where it is.
    fx.berichten.boxes.clear();
    const ImportResult r = Importeer_mutatiebestand(fx.app, doel, Import_modus::Importeren);
    EXPECT_FALSE(r.moved);
    EXPECT_TRUE(std::filesystem::exists(doel));
    ASSERT_EQ(fx.berichten.boxes.size(), 1u);
    EXPECT_EQ(fx.berichten.boxes[0].text, summary(1, 0, 1, 0, 0));
}

// Banks name their exports alike month after month: a bank file whose name is taken in
// "Imported files" is kept beside the earlier one under the next free name, and the
// earlier one stays as it was.
TEST_F(ImportEngine, ABankFileOfATakenNameIsKeptBesideTheEarlierOne) {
    const struct {
        const char* naam;
        const char* tweede;
        const char* derde;
    } gevallen[] = {
        {"bank.tab", "bank (2).tab", "bank (3).tab"},
        {"export", "export (2)", "export (3)"},
        {"mutaties.2005.csv", "mutaties.2005 (2).csv", "mutaties.2005 (3).csv"},
        {".tab", ".tab (2)", ".tab (3)"},
    };
    for (const auto& g : gevallen) {
        const std::vector<std::string> doelen = {fx.data.Import_map + g.naam, fx.data.Import_map + g.tweede,
                                                 fx.data.Import_map + g.derde};
        std::vector<std::string> inhoud;
        for (std::size_t k = 0; k < doelen.size(); ++k) {
            fx.berichten.boxes.clear();
            // Each month's export holds a line of its own, and a line seen before.
            inhoud.push_back(abn("123456789", "20050301", "1,00", "a") + "\n" +
                             abn("123456789", "2005030" + std::to_string(k + 2), "2,00", g.naam) + "\n");
            const std::string pad = bank_file(inhoud.back(), g.naam);
            const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
            EXPECT_TRUE(r.moved) << g.naam << " " << k;
            EXPECT_FALSE(std::filesystem::exists(pad)) << g.naam << " " << k;
            ASSERT_EQ(fx.berichten.boxes.size(), 2u) << g.naam << " " << k;
            EXPECT_EQ(fx.berichten.boxes[0].text,
                      Regels({"16.32", "", "16.33 " + pad, "16.34 " + doelen[k]}));
            for (std::size_t j = 0; j <= k; ++j)
                EXPECT_EQ(test::lees_bytes(doelen[j]), inhoud[j]) << g.naam << " " << k << " " << j;
        }
    }
}

TEST_F(ImportEngine, AFailedMoveKeepsTheBankFile) {
    // "Imported files" cannot be made: a file stands where its parent folder should be.
    test::schrijf_bytes(fx.map.pad("blocker"), "x");
    fx.data.Import_map = fx.map.pad("blocker") + "/Imported files/";
    const std::string pad = bank_file(abn("123456789", "20050301", "1,00", "a") + "\n");
    const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
    EXPECT_FALSE(r.moved);
    EXPECT_TRUE(std::filesystem::exists(pad));
    ASSERT_EQ(fx.berichten.boxes.size(), 2u);
    EXPECT_NE(fx.berichten.boxes[0].text.find("#FF17-2"), std::string::npos);
    EXPECT_EQ(fx.berichten.boxes[1].text, summary(1, 1, 0, 0, 0));
}

// Amounts beyond 999,999,999,999.99 are not readable: such a line counts with the
// wrong dates and is not imported, and the balance sums what was imported exactly.
TEST_F(ImportEngine, AnAmountBeyondReadingIsLeftOut) {
    fx.data.lst_filesettings.set(1, "0,00");
    const std::string tekst = abn("123456789", "20050301", "99999999999999999999", "Te groot") + "\n" +
                              abn("123456789", "20050302", "-1000000000000,00", "Ook te groot") + "\n" +
                              abn("123456789", "20050303", "999999999999,99", "Grootste") + "\n" +
                              abn("123456789", "20050304", "-999999999999,99", "Terug") + "\n";
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 2u);
    EXPECT_EQ(fx.berichten.boxes.back().text, summary(4, 2, 0, 0, 2));
    EXPECT_EQ(fx.data.lst_filesettings[1], "0.00");
    EXPECT_EQ(split_fields(fx.data.lst_mutaties.item(0))[Veld_bedrag], "999999999999.99");

    // A stored balance beyond reading is left as it stands.
    fx.data.lst_filesettings.set(1, "99999999999999999999");
    Importeer_mutatiebestand(fx.app, bank_file(abn("123456789", "20050305", "1,00", "Een") + "\n"),
                             Import_modus::Importeren);
    EXPECT_EQ(fx.data.lst_mutaties.size(), 3u);
    EXPECT_EQ(fx.data.lst_filesettings[1], "99999999999999999999");
}

// A line in the layout of a filter: the own account, the date (1 March 2005 and on, a
// day per line), the amount, the income indicator and the description in the filter's
// fields, "x" in every other field; every field quoted where the filter removes quotes.
std::string line_for(const Filter_record& f, int dag, const std::string& bedrag,
                     const std::string& omschrijving) {
    auto nummer = [&](int k) { return std::atoi(f.FF[k].c_str()); };
    int n = 0;
    for (int k : {3, 4, 6, 7, 9, 12, 13, 15, 16, 17}) n = std::max(n, nummer(k));
    std::vector<std::string> velden(static_cast<std::size_t>(n), "x");
    auto zet = [&](int k, const std::string& v) {
        if (nummer(k) > 0) velden[static_cast<std::size_t>(nummer(k) - 1)] = v;
    };
    const std::string d = std::to_string(dag);
    const std::string datum = f.FF_5 == 1   ? "200503" + std::string(dag < 10 ? "0" : "") + d
                              : f.FF_5 == 3 ? d + "-3-2005"
                                            : d + "/3/2005";
    zet(3, "123456789");
    zet(6, datum);
    zet(7, bedrag);
    if (f.FF_8 == 1) zet(9, f.FF[10]);
    zet(13, omschrijving);
    std::string regel;
    const bool quotes = f.FF[2] == "1";
    const bool qkq = f.FF[1] == "\",\"";
    for (std::size_t k = 0; k < velden.size(); ++k) {
        if (k > 0) regel += f.FF[1];
        regel += quotes && !qkq ? "\"" + velden[k] + "\"" : velden[k];
    }
    return qkq ? "\"" + regel + "\"" : regel;
}

// Amounts as banks write them, through every built-in filter and one made with the
// filter wizard: the stored amount and kind, or left out with the wrong dates. Where the
// amount carries the sign it gives the kind; where an indicator field gives the kind
// (here: income) the amount keeps its sign.
TEST_F(ImportEngine, AmountsAsBanksWriteThemThroughEveryFilter) {
    Filter_record ontworpen;
    ontworpen.FF[0] = "\n";
    ontworpen.FF[1] = ",";
    ontworpen.FF[2] = "1";
    ontworpen.FF[3] = "1";
    ontworpen.FF[4] = "0";
    ontworpen.FF_5 = 3;
    ontworpen.FF[6] = "2";
    ontworpen.FF[7] = "3";
    ontworpen.FF_8 = 0;
    ontworpen.FF[9] = "0";
    ontworpen.FF[12] = "0";
    ontworpen.FF[13] = "4";
    ontworpen.FF_14 = 1;
    ontworpen.FF[15] = "4";
    ontworpen.FF[23] = "1";
    const struct {
        const char* naam;
        void (*maak)(Filter_record&);
    } filters[] = {
        {"ABN-AMRO", Maak_filter_ABN_AMRO},
        {"Rabobank", Maak_filter_Rabobank},
        {"Postbank", Maak_filter_Postbank},
        {"Girotel", Maak_filter_Girotel},
        {"HSBC", Maak_filter_HSBC},
        {"SNS", Maak_filter_SNS},
        {"ING", Maak_filter_ING},
        {"Fortis", Maak_filter_Fortis},
        {"designed", nullptr},
    };
    const struct {
        const char* bedrag;
        const char* teken;      // stored with the sign in the amount: amount and kind, "" left out
        const char* indicator;  // stored with an income indicator
    } bedragen[] = {
        {"1.234,56", "1234.56 1", "1234.56 1"},
        {"-1.234,56", "1234.56 0", "-1234.56 1"},
        {"1,234.56", "1234.56 1", "1234.56 1"},
        {"1.234.567,89", "1234567.89 1", "1234567.89 1"},
        {"12,50-", "12.50 0", "-12.50 1"},
        {"1.000.000.000.000,00", "", ""},
        {"1.23.4,5", "", ""},
        {"12,50", "12.50 1", "12.50 1"},
    };
    for (const auto& filter : filters) {
        SCOPED_TRACE(filter.naam);
        if (filter.maak)
            filter.maak(fx.data.Filter);
        else
            fx.data.Filter = ontworpen;
        fx.data.lst_mutaties.clear();
        fx.berichten.boxes.clear();
        std::string tekst;
        for (int k = 0; k < 8; ++k)
            tekst += line_for(fx.data.Filter, k + 1, bedragen[k].bedrag, "Regel") + "\n";
        const ImportResult r = Importeer_mutatiebestand(
            fx.app, bank_file(tekst, std::string(filter.naam) + ".txt"), Import_modus::Importeren);
        EXPECT_EQ(r.foute_datum, 2u);
        EXPECT_EQ(r.geimporteerd, 6u);
        std::map<int, std::string> opgeslagen;  // by day
        for (std::string_view rec : fx.data.lst_mutaties) {
            const std::vector<std::string> v = split_fields(rec);
            opgeslagen[std::stoi(v[Veld_dag])] = v[Veld_bedrag] + " " + v[Veld_soort];
        }
        for (int k = 0; k < 8; ++k) {
            const std::string verwacht = fx.data.Filter.FF_8 == 0 ? bedragen[k].teken : bedragen[k].indicator;
            EXPECT_EQ(opgeslagen.contains(k + 1) ? opgeslagen[k + 1] : "", verwacht) << bedragen[k].bedrag;
        }
    }
}

// The bank balance stays within what can be read back: an import that would take it
// past 999,999,999,999.99 either way, at any of its lines, stores nothing, says why and
// leaves the bank file where it is.
TEST_F(ImportEngine, ABalanceBeyondReadingStoresNothing) {
    const struct {
        const char* saldo;
        std::vector<std::string> bedragen;
        const char* na;  // the balance after the run; "" when the run stores nothing
    } cases[] = {
        {"999999999999,99", {"0,02"}, ""},
        {"-999999999999,99", {"-0,02"}, ""},
        {"999999999999.99", {"1,00", "-0,02", "0,03"}, ""},
        {"999999999999,99", {"0,02", "-0,02"}, ""},  // past the bound on the way
        {"999999999999,97", {"0,02"}, "999999999999.99"},
        {"-999999999999,97", {"-0,02"}, "-999999999999.99"},
    };
    int ronde = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saldo + std::string(" ") + c.bedragen[0]);
        fx.berichten.boxes.clear();
        fx.data.lst_mutaties.clear();
        fx.data.lst_filesettings.set(0, "");
        fx.data.lst_filesettings.set(1, c.saldo);
        std::string tekst;
        for (std::size_t k = 0; k < c.bedragen.size(); ++k)
            tekst += abn("123456789", "2005030" + std::to_string(k + 1), c.bedragen[k],
                         "R" + std::to_string(ronde)) +
                     "\n";
        const std::string pad = bank_file(tekst, "bank" + std::to_string(ronde++) + ".tab");
        const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
        if (*c.na) {
            EXPECT_TRUE(r.finished);
            EXPECT_EQ(fx.data.lst_filesettings[1], c.na);
            EXPECT_EQ(fx.data.lst_mutaties.size(), c.bedragen.size());
            // The account the file took is announced with the run that stores.
            EXPECT_EQ(fx.data.lst_filesettings[0], "123456789");
            EXPECT_EQ(fx.berichten.boxes.at(0).text, Regels({"16.1", "16.2 123456789"}));
            continue;
        }
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.saldo_buiten_bereik);
        EXPECT_FALSE(r.finished);
        EXPECT_EQ(r.geimporteerd, 0u);
        EXPECT_TRUE(fx.data.lst_mutaties.empty());
        EXPECT_EQ(fx.data.lst_filesettings[1], c.saldo);
        EXPECT_EQ(fx.data.lst_filesettings[0], "") << "the account of the bank file is not taken either";
        EXPECT_EQ(test::lees_bytes(pad), tekst);
        // Only the reason: a run that stores nothing announces no account either.
        ASSERT_EQ(fx.berichten.boxes.size(), 1u);
        const auto& box = fx.berichten.boxes.back();
        // The reason in the program's language.
        const std::string melding = Eigen_tekst(fx.taal, eigen_tekst::kImportSaldoTeGroot);
        ASSERT_FALSE(melding.empty());
        EXPECT_NE(box.text.find(melding), std::string::npos);
        EXPECT_NE(box.text.find("#FF17-1"), std::string::npos);
    }
}

// Message boxes that note how many transactions were stored when each was shown.
class BoxesAfterStoring : public platform::TestBerichten {
  public:
    explicit BoxesAfterStoring(const QF_Data& d) : data_(d) {}
    platform::MsgAnswer show(std::string_view text, std::string_view title, platform::MsgIcon icon,
                             platform::MsgButtons buttons) override {
        stored.push_back(data_.lst_mutaties.size());
        return TestBerichten::show(text, title, icon, buttons);
    }
    std::vector<std::size_t> stored;

  private:
    const QF_Data& data_;
};

// A line whose record is too long to keep is stored shortened, and the user is told so
// once the run's records are stored, one box for each such record: a run that stops
// (here on the balance bound, a line after the long one) shows only its reason.
TEST_F(ImportEngine, ShortenedRecordsAreToldOfOnceTheRunHasStoredThem) {
    BoxesAfterStoring boxes(fx.data);
    Toepassing app{fx.data, fx.taal, boxes, fx.venster};
    const std::string lang = "lang " + std::string(900, 'b');
    fx.data.lst_filesettings.set(1, "999999999999,97");
    const std::string gestopt = abn("123456789", "20050301", "0,01", lang) + "\n" +
                                abn("123456789", "20050302", "0,05", "te veel") + "\n";
    const std::string pad = bank_file(gestopt);
    const ImportResult r = Importeer_mutatiebestand(app, pad, Import_modus::Importeren);
    EXPECT_TRUE(r.saldo_buiten_bereik);
    EXPECT_TRUE(fx.data.lst_mutaties.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("#FF17-1"), std::string::npos);

    boxes.boxes.clear();
    boxes.stored.clear();
    fx.data.lst_filesettings.set(1, "0");
    const std::string tekst = abn("123456789", "20050301", "1,00", lang) + "\n" +
                              abn("123456789", "20050302", "2,00", "kort") + "\n" +
                              abn("123456789", "20050303", "3,00", lang + "x") + "\n";
    const ImportResult klaar =
        Importeer_mutatiebestand(app, bank_file(tekst, "lang.tab"), Import_modus::Importeren);
    EXPECT_EQ(klaar.geimporteerd, 3u);
    ASSERT_EQ(fx.data.lst_mutaties.size(), 3u);
    EXPECT_EQ(split_fields(fx.data.lst_mutaties[0])[Veld_omschrijving], "lang bbbbb");
    EXPECT_EQ(split_fields(fx.data.lst_mutaties[2])[Veld_omschrijving], "lang bbbbb");
    // Two boxes that say so, the move and the summary, each after the records were stored.
    ASSERT_EQ(boxes.boxes.size(), 4u);
    for (int k : {0, 1}) {
        EXPECT_EQ(boxes.boxes[k].text, Regels({"20.30", "20.31"}));
        EXPECT_EQ(boxes.boxes[k].icon, MsgIcon::Information);
    }
    EXPECT_EQ(boxes.boxes[3].text, summary(3, 3, 0, 0, 0));
    EXPECT_EQ(boxes.stored, (std::vector<std::size_t>{3, 3, 3, 3}));
}

// A data file without an account number takes it from the first line that is
// imported: lines left out (no real date, an amount beyond reading) cannot set it.
TEST_F(ImportEngine, AFileWithoutAccountTakesItFromTheFirstLineImported) {
    fx.data.lst_filesettings.set(0, "");
    const std::string tekst = abn("999", "x7\x01\xFF", "1,00", "binair") + "\n" +
                              abn("888", "20050301", "99999999999999999999", "x") + "\n" +
                              abn("123", "20050302", "1,00", "b") + "\n" +
                              abn("456", "20050303", "1,00", "c") + "\n";
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(fx.data.lst_filesettings[0], "123");
    EXPECT_EQ(fx.berichten.boxes.at(0).text, Regels({"16.1", "16.2 123"}));
    EXPECT_EQ(r.geimporteerd, 1u);
    EXPECT_EQ(r.andere_rekening, 1u);
    EXPECT_EQ(r.foute_datum, 2u);

    // Nothing imported: the file keeps having no account number.
    fx.data.lst_filesettings.set(0, "");
    Importeer_mutatiebestand(fx.app, bank_file(abn("999", "x7\x01\xFF", "1,00", "binair") + "\n"),
                             Import_modus::Importeren);
    EXPECT_EQ(fx.data.lst_filesettings[0], "");
}

// A UTF-8 byte-order mark before the first line is dropped: that line is read as any
// other.
TEST_F(ImportEngine, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const std::string eerste = abn("123456789", "20050301", "1,00", "a");
    const std::string tweede = abn("123456789", "20050302", "2,00", "b");
    const ImportResult r = Importeer_mutatiebestand(
        fx.app, bank_file("\xEF\xBB\xBF" + eerste + "\n" + tweede + "\n"), Import_modus::Importeren);
    EXPECT_EQ(r.regels, 2u);
    EXPECT_EQ(r.geimporteerd, 2u);
    EXPECT_EQ(ids(), (std::vector<std::string>{id_of(eerste), id_of(tweede)}));
    EXPECT_EQ(fx.data.temp_importfilter[0], eerste);
}

// The bank file moves only when a line was imported or found already; a file of which
// nothing could be used stays where it is, to be tried with another filter.
TEST_F(ImportEngine, MovesOnlyAFileOfWhichALineWasUsed) {
    const std::string line = abn("123456789", "20050301", "1,00", "a") + "\n";
    std::string utf16 = "\xFF\xFE";
    for (char c : line) utf16 += std::string{c, '\0'};
    const struct {
        const char* naam;
        std::string inhoud;
        bool verplaatst;
    } gevallen[] = {
        {"empty.tab", "", false},
        {"binary.tab", std::string("\x01\x02\x03\x04\x05\x06\n\x00\x00\x00\x00\x00\n", 14), false},
        {"utf16.tab", utf16, false},
        {"hsbc.csv", "15/03/2005,Shop,-7.25\n16/03/2005,Pay,100.00\n", false},
        {"new.tab", line, true},
        {"again.tab", line, true},  // every line already there
    };
    for (const auto& g : gevallen) {
        fx.berichten.boxes.clear();
        const std::string pad = bank_file(g.inhoud, g.naam);
        const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
        EXPECT_TRUE(r.finished) << g.naam;
        EXPECT_EQ(r.moved, g.verplaatst) << g.naam;
        EXPECT_EQ(std::filesystem::exists(pad), !g.verplaatst) << g.naam;
        EXPECT_EQ(std::filesystem::exists(fx.data.Import_map + g.naam), g.verplaatst) << g.naam;
        EXPECT_EQ(fx.berichten.boxes.size(), g.verplaatst ? 2u : 1u) << g.naam;
    }
}

// A read-only file of the same name in "Imported files" is not replaced, nor is anything
// that stands under the name (a folder, a link): the bank file takes the next free name.
TEST_F(ImportEngine, WhatStandsUnderTheNameInImportedFilesIsKept) {
    std::filesystem::create_directories(fx.data.Import_map);
    const std::string doel = fx.data.Import_map + "bank.tab";
    test::schrijf_bytes(doel, "old");
    std::filesystem::permissions(doel,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directory(fx.data.Import_map + "bank (2).tab");
    std::filesystem::create_symlink(fx.map.pad("nowhere"), fx.data.Import_map + "bank (3).tab");
    const std::string line = abn("123456789", "20050301", "1,00", "a") + "\n";
    const std::string pad = bank_file(line);

    const ImportResult r = Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(r.geimporteerd, 1u);
    EXPECT_FALSE(std::filesystem::exists(pad));
    EXPECT_EQ(test::lees_bytes(doel), "old");
    EXPECT_TRUE(std::filesystem::is_directory(fx.data.Import_map + "bank (2).tab"));
    EXPECT_TRUE(std::filesystem::is_symlink(fx.data.Import_map + "bank (3).tab"));
    EXPECT_FALSE(std::filesystem::exists(fx.map.pad("nowhere")));
    EXPECT_EQ(test::lees_bytes(fx.data.Import_map + "bank (4).tab"), line);
    ASSERT_EQ(fx.berichten.boxes.size(), 2u);
    EXPECT_EQ(fx.berichten.boxes[0].text,
              Regels({"16.32", "", "16.33 " + pad, "16.34 " + fx.data.Import_map + "bank (4).tab"}));
}

// Message boxes that run out of memory at the n-th box, as any allocation of a run may.
class BoxesOutOfMemory : public platform::TestBerichten {
  public:
    platform::MsgAnswer show(std::string_view text, std::string_view title, platform::MsgIcon icon,
                             platform::MsgButtons buttons) override {
        if (boxes.size() == at) {
            ++at;
            throw std::bad_alloc();
        }
        return TestBerichten::show(text, title, icon, buttons);
    }
    std::size_t at = 0;
};

// When memory runs out in the middle of a run, the run ends with a message and leaves
// the data store and the bank file as they were; the next run works.
TEST_F(ImportEngine, MemoryRunningOutStoresNothingOfTheRun) {
    BoxesOutOfMemory boxes;
    Toepassing app{fx.data, fx.taal, boxes, fx.venster};
    fx.data.lst_filesettings.set(0, "");
    // The first line sets the account and the balance; the import window's progress for
    // the second line, which builds a record too long to keep, runs out of memory.
    boxes.at = 100;
    struct : Importvenster_poort {
        void voortgang_bereik(int, int) override {}
        void voortgang_waarde(int v) override {
            if (v == 1) throw std::bad_alloc();
        }
        void voortgang_zichtbaar(bool) override {}
        std::string bestandsnaam() override { return "bank.tab"; }
        void run_klaar() override {}
    } venster;
    fx.data.Vlag(Venster::QF_Importeer) = 1;
    const std::string tekst = abn("123", "20050301", "1,00", "a") + "\n" +
                              abn("123", "20050302", "2,00", std::string(900, 'b')) + "\n";
    const std::string pad = bank_file(tekst);
    const ImportResult r = Importeer_mutatiebestand(app, pad, Import_modus::Importeren, &venster);
    EXPECT_TRUE(r.failed);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(fx.data.lst_filesettings[0], "");
    EXPECT_EQ(fx.data.lst_filesettings[1], "1000,50");
    EXPECT_TRUE(fx.data.lst_mutaties.empty());
    EXPECT_EQ(test::lees_bytes(pad), tekst);
    EXPECT_TRUE(fx.data.temp_importfilter.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The message in the program's language.
    const std::string melding = Eigen_tekst(fx.taal, eigen_tekst::kImportGeheugen);
    ASSERT_FALSE(melding.empty());
    EXPECT_NE(boxes.boxes[0].text.find(melding), std::string::npos);
    EXPECT_NE(boxes.boxes[0].text.find("#FF17-1"), std::string::npos);

    // Once the records are stored, memory running out (here at the box that says the
    // file moved) keeps them: the run counts as finished, for the window to sort them.
    boxes.boxes.clear();
    boxes.at = 2;
    const ImportResult weer = Importeer_mutatiebestand(app, pad, Import_modus::Importeren);
    EXPECT_TRUE(weer.finished);
    EXPECT_FALSE(weer.failed);
    EXPECT_EQ(weer.geimporteerd, 2u);
    EXPECT_EQ(fx.data.lst_mutaties.size(), 2u);
    EXPECT_EQ(fx.data.lst_filesettings[0], "123");
    EXPECT_FALSE(std::filesystem::exists(pad));
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_NE(boxes.boxes[2].text.find(In_taal(fx.taal, reden::kGeheugenOp)), std::string::npos)
        << boxes.boxes[2].text;
}

TEST(MoveImportedFile, CopyFailureLeavesTheSource) {
    test::TempMap map;
    test::schrijf_bytes(map.pad("a"), "data");
    Reden fout;
    EXPECT_FALSE(move_imported_file(map.pad("a"), map.pad("missing/b"), &fout));
    EXPECT_FALSE(fout.empty());
    EXPECT_EQ(test::lees_bytes(map.pad("a")), "data");
}

// A bank file on another file system is copied: the copy, too, takes a free name and
// leaves the earlier file as it was.
TEST(MoveImportedFile, ACopyFromAnotherFileSystemKeepsTheEarlierFile) {
    test::TempMap map;
    char sjabloon[] = "/dev/shm/qz-test-XXXXXX";
    struct stat hier {
    }, daar{};
    if (::mkdtemp(sjabloon) == nullptr) GTEST_SKIP() << "no /dev/shm";
    const std::string ander = sjabloon;
    if (::stat(map.map().c_str(), &hier) != 0 || ::stat(ander.c_str(), &daar) != 0 ||
        hier.st_dev == daar.st_dev) {
        std::filesystem::remove_all(ander);
        GTEST_SKIP() << "/dev/shm is on the temporary folder's file system";
    }
    test::schrijf_bytes(map.pad("bank.tab"), "old");
    test::schrijf_bytes(map.pad("bank (2).tab"), "older");
    test::schrijf_bytes(ander + "/bank.tab", "new");
    Reden fout;
    EXPECT_EQ(move_imported_file(ander + "/bank.tab", map.pad("bank.tab"), &fout), map.pad("bank (3).tab"));
    EXPECT_TRUE(fout.empty());
    EXPECT_EQ(test::lees_bytes(map.pad("bank.tab")), "old");
    EXPECT_EQ(test::lees_bytes(map.pad("bank (2).tab")), "older");
    EXPECT_EQ(test::lees_bytes(map.pad("bank (3).tab")), "new");
    EXPECT_FALSE(std::filesystem::exists(ander + "/bank.tab"));
    std::filesystem::remove_all(ander);
}

// The move keeps the bank file whatever the user's umask, on one file system and from
// another: it lands under its free name with its bytes and its access rights, the earlier
// files stay as they were and the bank file stands once.
TEST(MoveImportedFile, TheBankFileIsKeptUnderAnyUmask) {
    char sjabloon[] = "/dev/shm/qz-test-XXXXXX";
    const bool shm = ::mkdtemp(sjabloon) != nullptr;
    for (const mode_t masker : {mode_t{0277}, mode_t{0022}})
        for (const bool elders : {false, true}) {
            SCOPED_TRACE(std::to_string(masker) + (elders ? " from another file system" : " on one"));
            test::TempMap map;
            const std::string bron_map = elders ? std::string(sjabloon) : map.pad("download");
            struct stat hier {
            }, daar{};
            if (elders && (!shm || ::stat(map.map().c_str(), &hier) != 0 || ::stat(sjabloon, &daar) != 0 ||
                           hier.st_dev == daar.st_dev)) {
                // No second file system here: the case across two is left out, as in the
                // test above.
                continue;
            }
            std::filesystem::create_directories(bron_map);
            test::schrijf_bytes(map.pad("bank.tab"), "old");
            test::schrijf_bytes(bron_map + "/bank.tab", std::string("new\0bytes\r\n", 11));
            ::chmod((bron_map + "/bank.tab").c_str(), 0640);
            const mode_t voor = ::umask(masker);
            Reden fout;
            const auto gekregen = move_imported_file(bron_map + "/bank.tab", map.pad("bank.tab"), &fout);
            ::umask(voor);
            EXPECT_EQ(gekregen, map.pad("bank (2).tab"));
            EXPECT_TRUE(fout.empty());
            EXPECT_EQ(test::lees_bytes(map.pad("bank.tab")), "old");
            EXPECT_EQ(test::lees_bytes(map.pad("bank (2).tab")), std::string("new\0bytes\r\n", 11));
            struct stat st {};
            ASSERT_EQ(::stat(map.pad("bank (2).tab").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u) << "the bank file's rights";
            EXPECT_FALSE(std::filesystem::exists(bron_map + "/bank.tab"));
            std::vector<std::string> namen;
            for (const auto& e : std::filesystem::directory_iterator(map.map()))
                namen.push_back(e.path().filename().string());
            std::sort(namen.begin(), namen.end());
            std::vector<std::string> verwacht{"bank (2).tab", "bank.tab"};
            if (!elders) verwacht.push_back("download");
            EXPECT_EQ(namen, verwacht) << "nothing else";
        }
    if (shm) std::filesystem::remove_all(sjabloon);
}

// A bank file copied from another file system keeps its read, write and execute rights,
// never the set-user-ID, set-group-ID or sticky bit: the copy is a file of the user who
// imports it (root, say), not of whoever owned the bank file.
TEST(MoveImportedFile, ACopyNeverKeepsTheSetIdOrStickyBits) {
    test::TempMap map;
    char sjabloon[] = "/dev/shm/qz-test-XXXXXX";
    if (::mkdtemp(sjabloon) == nullptr) GTEST_SKIP() << "no /dev/shm";
    const std::string ander = sjabloon;
    struct stat hier {
    }, daar{};
    if (::stat(map.map().c_str(), &hier) != 0 || ::stat(ander.c_str(), &daar) != 0 ||
        hier.st_dev == daar.st_dev) {
        std::filesystem::remove_all(ander);
        GTEST_SKIP() << "/dev/shm is on the temporary folder's file system";
    }
    const struct {
        mode_t bank, kopie;
    } gevallen[] = {{04755, 0755}, {02755, 0755}, {01755, 0755}, {06750, 0750}, {07644, 0644}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.bank));
        const std::string bank = ander + "/bank.tab", doel = map.pad("bank.tab");
        std::filesystem::remove(doel);
        test::schrijf_bytes(bank, "lines");
        ASSERT_EQ(::chmod(bank.c_str(), g.bank), 0);
        Reden fout;
        EXPECT_EQ(move_imported_file(bank, doel, &fout), doel);
        EXPECT_TRUE(fout.empty());
        struct stat st {};
        ASSERT_EQ(::stat(doel.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, g.kopie);
        EXPECT_EQ(test::lees_bytes(doel), "lines");
    }
    std::filesystem::remove_all(ander);
}

// The import window's side: the progress bar and the finished state, only while its
// open flag is 1.
class RecordingWindow : public Importvenster_poort {
  public:
    void voortgang_bereik(int mn, int mx) override {
        log.push_back("range " + std::to_string(mn) + "-" + std::to_string(mx));
    }
    void voortgang_waarde(int v) override { log.push_back("value " + std::to_string(v)); }
    void voortgang_zichtbaar(bool z) override { log.push_back(z ? "show" : "hide"); }
    std::string bestandsnaam() override { return "shown.tab"; }
    void run_klaar() override { log.push_back("klaar"); }
    std::vector<std::string> log;
};

TEST_F(ImportEngine, TouchesTheImportWindowOnlyWhileItIsOpen) {
    RecordingWindow w;
    const std::string line = abn("123456789", "20050301", "1,00", "a") + "\n";
    Importeer_mutatiebestand(fx.app, bank_file(line), Import_modus::Importeren, &w);
    EXPECT_TRUE(w.log.empty());

    fx.data.Vlag(Venster::QF_Importeer) = 1;
    const std::string pad = bank_file(line + line, "other.tab");
    Importeer_mutatiebestand(fx.app, pad, Import_modus::Importeren, &w);
    EXPECT_EQ(w.log, (std::vector<std::string>{"show", "range 0-3", "value 0", "value 1", "value 0", "hide",
                                               "klaar"}));
    EXPECT_TRUE(std::filesystem::exists(fx.data.Import_map + "shown.tab")) << "the name the window shows";
}

// ---- Repeated lines: each line of a bank file is a transaction of its own.

// The id of the n-th equal line: the CRC-32 of the line's id text, the marker 0xBC and
// the number; the first line keeps the id of its id text alone.
TEST(RepeatId, IsTheCrcOfTheIdTextWithMarkerAndNumber) {
    for (const std::string tekst : {"", "20050301 7,00 Twee keer", "123456789"}) {
        const std::string id = "BNK-" + CRC32_van_tekst(tekst);
        for (unsigned n : {2u, 3u, 10u, 123u})
            EXPECT_EQ(repeat_id(id, n), "BNK-" + CRC32_van_tekst(tekst + "\xBC" + std::to_string(n)))
                << tekst << " " << n;
        EXPECT_EQ(repeat_id("STD-" + CRC32_van_tekst(tekst), 2), "STD-" + CRC32_van_tekst(tekst + "\xBC"
                                                                                                  "2"));
    }
    EXPECT_EQ(repeat_id("BNK-", 2), "BNK-");
    EXPECT_EQ(repeat_id("BNK-12G4", 2), "BNK-12G4");
}

// A line's id is hashed once for the run's ids and the id index alike.
TEST(RepeatId, TheRunsIdsHashAsTheIdIndex) {
    for (const std::string id : {"BNK-1A2B3C4D", "STD-00000000", "", "an id longer than sixteen bytes"})
        EXPECT_EQ(Regel_ids::hash(id), IdIndex::id_hash(id)) << id;
}

// Within a run no two lines get one id, also when a repeat's id is another line's own.
TEST(RepeatId, NoTwoLinesOfARunShareAnId) {
    Regel_ids ids;
    const std::string a = "BNK-1A2B", b = repeat_id(a, 2);
    for (const std::string& id : {a, b}) {
        const Regel_ids::Id eerste = ids.geef(id);
        EXPECT_EQ(eerste.id, id);
        EXPECT_TRUE(eerste.eigen);
    }
    const Regel_ids::Id tweede = ids.geef(a);
    EXPECT_EQ(tweede.keer, 2u);
    EXPECT_EQ(tweede.id, repeat_id(a, 3)) << "the repeat's own id was taken";
    EXPECT_FALSE(tweede.eigen);
    const Regel_ids::Id derde = ids.geef(b);
    EXPECT_EQ(derde.keer, 2u);
    EXPECT_EQ(derde.id, repeat_id(b, 2));
    EXPECT_FALSE(derde.eigen);

    // The first line of an id text whose id an earlier repeat got.
    Regel_ids andere;
    andere.geef(a);
    EXPECT_EQ(andere.geef(a).id, b);
    const Regel_ids::Id eerste_van_b = andere.geef(b);
    EXPECT_EQ(eerste_van_b.keer, 1u);
    EXPECT_EQ(eerste_van_b.id, repeat_id(b, 2));
    EXPECT_FALSE(eerste_van_b.eigen);
}

// Many ids, and ids longer than the usual ones, keep their counts as the table grows.
TEST(RepeatId, CountsHoldForManyAndLongIds) {
    Regel_ids ids;
    std::vector<std::string> eigen;
    for (int k = 0; k < 5000; ++k) eigen.push_back("BNK-" + CRC32_van_tekst("regel " + std::to_string(k)));
    eigen.push_back("a line id longer than any slot holds");
    eigen.push_back("another line id longer than a slot");
    std::set<std::string> gegeven;
    for (int ronde = 1; ronde <= 3; ++ronde)
        for (const std::string& id : eigen) {
            if (ronde > 1 && id.size() > 12) continue;  // such an id has no repeat id
            const Regel_ids::Id r = ids.geef(id);
            EXPECT_EQ(r.keer, static_cast<unsigned>(ronde)) << id;
            EXPECT_EQ(r.id, ronde == 1 ? id : repeat_id(id, static_cast<unsigned>(ronde))) << id;
            EXPECT_EQ(r.eigen, ronde == 1) << id;
            EXPECT_TRUE(gegeven.insert(r.id).second) << r.id;
        }
}

class RepeatedLines : public ImportEngine, public ::testing::WithParamInterface<int> {
  protected:
    std::string lines(int n, const std::string& regel) {
        std::string t;
        for (int k = 0; k < n; ++k) t += regel + "\n";
        return t;
    }
    ImportResult run(const std::string& tekst) {
        return Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    }
    const std::string fooi = abn("123456789", "20050302", "-7,00", "Fooi");
    const std::string ander = abn("123456789", "20050301", "-1,00", "Ander");
    const std::string nieuw = abn("123456789", "20050303", "-9,00", "Nieuw");
};

// Two and three equal lines become two and three transactions with ids of their own;
// the same file again adds nothing, a later file with the same lines and one new adds
// the new one.
TEST_P(RepeatedLines, EachEqualLineIsATransactionAndComesInOnce) {
    const int n = GetParam();
    const std::string tekst = ander + "\n" + lines(n, fooi);
    const ImportResult eerste = run(tekst);
    EXPECT_EQ(eerste.geimporteerd, static_cast<std::size_t>(n + 1));
    EXPECT_EQ(eerste.dubbel, 0u);
    std::vector<std::string> verwacht{id_of(ander), id_of(fooi)};
    for (int k = 2; k <= n; ++k) verwacht.push_back(repeat_id(id_of(fooi), static_cast<unsigned>(k)));
    EXPECT_EQ(ids(), verwacht);
    EXPECT_EQ(std::set<std::string>(verwacht.begin(), verwacht.end()).size(), verwacht.size());
    EXPECT_EQ(fx.data.lst_filesettings[1], n == 2 ? "985.50" : "978.50");

    const ImportResult tweede = run(tekst);
    EXPECT_EQ(tweede.geimporteerd, 0u);
    EXPECT_EQ(tweede.dubbel, static_cast<std::size_t>(n + 1));
    EXPECT_EQ(fx.berichten.boxes.back().text, summary(n + 1, 0, n + 1, 0, 0));

    // A later export: the same lines in another order, and one new.
    const ImportResult derde = run(lines(n, fooi) + nieuw + "\n" + ander + "\n");
    EXPECT_EQ(derde.geimporteerd, 1u);
    EXPECT_EQ(derde.dubbel, static_cast<std::size_t>(n + 1));
    verwacht.push_back(id_of(nieuw));
    EXPECT_EQ(ids(), verwacht);
}

INSTANTIATE_TEST_SUITE_P(TwoAndThree, RepeatedLines, ::testing::Values(2, 3));

// A data file made before repeats had ids of their own holds both equal lines under
// the first one's id: importing that bank file again adds nothing, a third equal line
// comes in as the third.
TEST_F(RepeatedLines, AFileThatHoldsTheRepeatUnderOneIdGetsNoCopy) {
    for (int k = 0; k < 2; ++k) {
        std::string rek = "123456789", b = "7.00", d = "02", m = "03", j = "2005", v, o = "fooi", det;
        fx.data.lst_mutaties.append(
            Maak_mutatie_record(fx.app, rek, "", 0, b, d, m, j, v, o, "", det, id_of(fooi)));
    }
    const ImportResult r = run(lines(2, fooi));
    EXPECT_EQ(r.geimporteerd, 0u);
    EXPECT_EQ(r.dubbel, 2u);
    EXPECT_EQ(fx.data.lst_mutaties.size(), 2u);

    const ImportResult drie = run(lines(3, fooi));
    EXPECT_EQ(drie.geimporteerd, 1u);
    EXPECT_EQ(drie.dubbel, 2u);
    EXPECT_EQ(ids(), (std::vector<std::string>{id_of(fooi), id_of(fooi), repeat_id(id_of(fooi), 3)}));

    // One of the two that share the id took the id of a repeat (a split does that):
    // each record still stands for one line.
    std::vector<std::string> f = split_fields(fx.data.lst_mutaties[1]);
    std::string rek = f[Veld_rek], b = f[Veld_bedrag], d = f[Veld_dag], m = f[Veld_maand], j = f[Veld_jaar],
                v = f[Veld_vanaan], o = f[Veld_omschrijving], det = f[Veld_details];
    fx.data.lst_mutaties.set(
        1, Maak_mutatie_record(fx.app, rek, "", 0, b, d, m, j, v, o, "", det, repeat_id(id_of(fooi), 2)));
    const ImportResult weer = run(lines(3, fooi));
    EXPECT_EQ(weer.geimporteerd, 0u);
    EXPECT_EQ(weer.dubbel, 3u);
}

// The filter wizard's test run shows each repeat with the id it would be stored under.
TEST_F(RepeatedLines, TheTestRunShowsTheRepeatsId) {
    fx.berichten.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    Importeer_mutatiebestand(fx.app, bank_file(lines(2, fooi)), Import_modus::Test);
    ASSERT_EQ(fx.berichten.boxes.size(), 2u);
    EXPECT_NE(fx.berichten.boxes[0].text.find("16.15 " + id_of(fooi) + "\r\n"), std::string::npos);
    EXPECT_NE(fx.berichten.boxes[1].text.find("16.15 " + repeat_id(id_of(fooi), 2) + "\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace qz

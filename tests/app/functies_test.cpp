// Tests of the shared procedures: starting programs, names, months and days, accents, opening documents.
#include "app/functies.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/bestanden.h"
#include "platform/test_openen.h"
#include "platform/test_programma.h"
#include "support/app_fixture.h"
#include "support/wachten.h"

namespace qz {
namespace {

// Returns the text after the last colon of the newest message box, or empty when no box was shown.
// For example, "…Torvane CODE:#FF4-3" gives "#FF4-3". A text without a colon makes rfind return
// npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string code_of(const platform::TestBerichten& b) {
    if (b.boxes.empty()) return "";
    const std::string& t = b.boxes.back().text;
    return t.substr(t.rfind(':') + 1);
}

// When no folder is given, the expected working folder is the program's parent folder, "/" for a
// program at the root, or empty for a bare name. A folder that is given is used as it stands.
TEST(StartProgramma, ProgramArgumentsAndWorkingFolder) {
    struct Case {
        std::string program, folder, expected_folder;
    };
    const Case cases[] = {
        {"/opt/my apps/Probelet", "", "/opt/my apps"},
        {"/Probelet", "", "/"},
        {"Probelet", "", ""},  // no folder named: the current directory
        {"/opt/x/Patchwell", "/home/me", "/home/me"},
    };
    // Each case gets its own fixture and test launcher, so recorded starts and boxes from one case
    // never count toward the next.
    for (const auto& c : cases) {
        test::AppFixture f;
        platform::TestLauncher launcher;
        EXPECT_TRUE(Start_programma(f.app, launcher, c.program, {"a b", "--x"}, c.folder));
        ASSERT_EQ(launcher.starts.size(), 1u);
        EXPECT_EQ(launcher.starts[0].program, c.program);
        EXPECT_EQ(launcher.starts[0].arguments, (std::vector<std::string>{"a b", "--x"}));
        EXPECT_EQ(launcher.starts[0].working_folder, c.expected_folder) << c.program;
        EXPECT_TRUE(f.berichten.boxes.empty());
    }
    test::AppFixture f;
    platform::TestLauncher launcher;
    // With succeed false the test launcher reports a failed start, and the box must end with the
    // code #FF4-3.
    launcher.succeed = false;
    EXPECT_FALSE(Start_programma(f.app, launcher, "/nowhere/Probelet"));
    EXPECT_EQ(code_of(f.berichten), "#FF4-3");
}

// The real launcher starts exactly the program of a path with blanks, with its
// arguments intact and in its own folder, and never a program named after a part.
TEST(StartProgramma, PathWithBlanksStartsThatProgramOnly) {
    // This test runs real shell scripts through the system launcher, so it depends on /bin/sh and
    // on the scripts being made executable.
    test::AppFixture f;
    const std::string base = f.map.map();
    std::filesystem::create_directories(base + "my dir");
    const std::string out = base + "out.txt";
    const std::string decoy_out = base + "decoy.txt";
    auto script = [](const std::string& path, const std::string& body) {
        test::schrijf_bytes(path, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
    };
    // The target writes each argument on its own line, then its working folder, into a temporary
    // file and renames it. The out file therefore appears only once it is complete.
    script(base + "my dir/prog tool",
           "printf '%s\\n' \"$@\" > \"$1.tmp\"; pwd >> \"$1.tmp\"; mv \"$1.tmp\" \"$1\"\n");
    // These decoys would run if the path were split at its blank, as "my" or "my dir/prog". Each
    // touches decoy.txt, which must stay absent.
    script(base + "my", "touch '" + decoy_out + "'\n");
    script(base + "my dir/prog", "touch '" + decoy_out + "'\n");

    ASSERT_TRUE(
        Start_programma(f.app, platform::system_launcher(), base + "my dir/prog tool", {out, "two words"}));
    // The started program runs apart from the test, so its output is awaited rather than read at
    // once.
    test::wacht_op_bestand(out);
    ASSERT_TRUE(Bestand_bestaat(out));
    // "two words" arriving as one line shows the argument was passed intact, and the last line
    // shows the program ran in "my dir".
    EXPECT_EQ(test::lees_bytes(out), out + "\ntwo words\n" + base + "my dir\n");
    EXPECT_FALSE(Bestand_bestaat(decoy_out));

    EXPECT_FALSE(Start_programma(f.app, platform::system_launcher(), base + "my dir/missing"));
    EXPECT_EQ(code_of(f.berichten), "#FF4-3");
}

TEST(BestandBestaat, RegularReadableFilesOnly) {
    test::TempMap map;
    test::schrijf_bytes(map.pad("f.txt"), "x");
    EXPECT_TRUE(Bestand_bestaat(map.pad("f.txt")));
    EXPECT_FALSE(Bestand_bestaat(map.map()));
    EXPECT_FALSE(Bestand_bestaat(map.pad("missing.txt")));
    EXPECT_FALSE(Bestand_bestaat(""));
    // Root can read a file with mode 0, so the locked-file case is checked only for an ordinary
    // user.
    if (::geteuid() != 0) {
        test::schrijf_bytes(map.pad("locked.txt"), "x");
        ::chmod(map.pad("locked.txt").c_str(), 0);
        EXPECT_FALSE(Bestand_bestaat(map.pad("locked.txt")));
    }
}

// The refused names are those holding "std-", "bnk-", "Cat-" or "SPL-", even lowercase or after
// other text, and those holding the bytes the cases call half, quarter and three quarters. An
// empty name is valid.
TEST(IsGeldigeNaam, ReservedCharactersAndPrefixes) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"Groceries", true},
        {"", true},
        {"Caf\xE9", true},
        {"RST-1", true},
        {"std-1", false},
        {"my bnk-x", false},
        {"Cat-food", false},
        {"SPL-", false},
        {"half \xBD", false},
        {"quarter \xBC", false},
        {"three quarters \xBE", false},  // ends every item of a stored list
    };
    for (const auto& c : cases) EXPECT_EQ(Is_geldige_naam(c.text), c.valid) << c.text;
}

TEST(Maanden, NamesAndNumbersFromTheLanguageTables) {
    test::AppFixture f;
    EXPECT_EQ(Maand_naam(f.taal, 1), "20.16");
    EXPECT_EQ(Maand_naam(f.taal, 12), "20.27");
    EXPECT_EQ(Maand_naam(f.taal, 0), "");
    EXPECT_EQ(Maand_naam(f.taal, 13), "");
    EXPECT_EQ(Maand_nummer(f.taal, "20.17"), 2);
    EXPECT_EQ(Maand_nummer(f.taal, "20.17 "), 0);
    EXPECT_EQ(Maand_nummer(f.taal, "nope"), 0);
    f.taal.Slot(20, 16) = "Mei";
    f.taal.Slot(20, 20) = "Mei";
    EXPECT_EQ(Maand_nummer(f.taal, "Mei"), 5);  // the highest match
    EXPECT_EQ(Maand_nummer(f.taal, "mei"), 0);  // case counts
}

// Days are counted on a 365-day year, so 1 February is 31 + 1 = 32 and 1 March is 31 + 28 + 1 =
// 60. A month outside 1 to 12 adds nothing, so day 4 stays 4.
TEST(Dagen, DayOfYearOnA365DayYear) {
    struct Case {
        int month, day, day_of_year;
    };
    const Case van_jaar[] = {{1, 5, 5}, {2, 1, 32}, {3, 1, 60}, {12, 31, 365}, {13, 4, 4}, {0, 4, 4}};
    for (const auto& c : van_jaar) {
        int d = c.day;
        EXPECT_EQ(Dag_van_jaar(c.month, d), c.day_of_year);
        EXPECT_EQ(d, c.day_of_year);  // the caller's day is rewritten
    }

    test::AppFixture f;
    struct Text {
        int day_of_year;
        const char* text;
        int day_after;
        int month;
    };
    // Day 60 becomes 60 − 59 = 1 of month 3, "1 20.18". A day outside 1 to 365 gives its number
    // and a blank with no month name, and month 0.
    const Text naar_tekst[] = {{1, "1 20.16", 1, 1},    {31, "31 20.16", 31, 1}, {32, "1 20.17", 1, 2},
                               {59, "28 20.17", 28, 2}, {60, "1 20.18", 1, 3},   {365, "31 20.27", 31, 12},
                               {0, "0 ", 0, 0},         {366, "366 ", 366, 0},   {-3, "-3 ", -3, 0}};
    for (const auto& c : naar_tekst) {
        int d = c.day_of_year;
        EXPECT_EQ(Dag_naar_tekst(f.taal, d), c.text);
        EXPECT_EQ(d, c.day_after);
        EXPECT_EQ(Dag_naar_maand(c.day_of_year), c.month) << c.day_of_year;
    }

    // These are the cumulative days through each month; month 2, for example, ends on 31 + 28 =
    // 59.
    const int laatste[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(Dagen_voor_maand(m), laatste[m - 1]);
    EXPECT_EQ(Dagen_voor_maand(0), 0);
    EXPECT_EQ(Dagen_voor_maand(13), 0);
}

// Small accented letters lose their accents in the string itself, as t shows afterwards. In the
// amount, the signs are removed while the blanks between them stay, leaving five blanks before
// "<ok>".
TEST(VerwijderAccenten, SmallAccentsAndSigns) {
    std::string t = "caf\xE9 \xE1\xE9\xED\xF3\xFA\xE4\xEB\xEF\xF6\xFC \xC9";
    EXPECT_EQ(Verwijder_accenten(t), "cafe aeiouaeiou \xC9");  // capitals stay
    EXPECT_EQ(t, "cafe aeiouaeiou \xC9");
    std::string bedrag = "\x80 12,50 $ \xA3 \xA6 ?@#%^&*()' <ok>";
    EXPECT_EQ(Verwijder_accenten(bedrag), " 12,50     <ok>");
}

// Only http and https addresses, with the scheme in any case, go to the opener as addresses, and
// only existing files go to it as documents.
TEST(OpenMet, WebAddressesAndExistingFilesOnly) {
    test::AppFixture f;
    test::schrijf_bytes(f.map.pad("report.html"), "<html/>");
    platform::TestOpener opener;
    Open_met(f.app, opener, "https://example.org/x?y=1");
    Open_met(f.app, opener, "HTTP://example.org");
    Open_met(f.app, opener, f.map.pad("report.html"));
    EXPECT_EQ(opener.addresses,
              (std::vector<std::string>{"https://example.org/x?y=1", "HTTP://example.org"}));
    EXPECT_EQ(opener.documents, (std::vector<std::string>{f.map.pad("report.html")}));
    EXPECT_TRUE(f.berichten.boxes.empty());

    // Other schemes, a scheme without a host, a folder, a missing file and an empty text are each
    // refused with #FF4-14. The count of three afterwards shows none of them reached the opener.
    const std::vector<std::string> refusals = {"file:///etc/passwd",
                                               "javascript:alert(1)",
                                               "ftp://example.org",
                                               "http://",
                                               f.map.map(),
                                               f.map.pad("missing.html"),
                                               ""};
    for (const std::string& refused : refusals) {
        f.berichten.boxes.clear();
        Open_met(f.app, opener, refused);
        EXPECT_EQ(code_of(f.berichten), "#FF4-14") << refused;
    }
    EXPECT_EQ(opener.addresses.size() + opener.documents.size(), 3u);  // nothing more was opened

    // A failure reported by the opener gives the same code #FF4-14.
    opener.succeed = false;
    f.berichten.boxes.clear();
    Open_met(f.app, opener, "https://example.org");
    EXPECT_EQ(code_of(f.berichten), "#FF4-14");
}

// Setting 41 chooses how the dates are read: "0" as day-month-year and "1" as month-day-year. Any
// other value gives 0 with no box. Months count inclusively across years: 15-03-2006 to 02-03-2007
// gives 12 + 3 − 3 + 1 = 13. A malformed date gives 0 and #FF4-15.
TEST(AantalMaanden, MonthsCountedOverTheYears) {
    struct Case {
        const char* setting;
        const char* first;
        const char* last;
        int months;
        bool box;
    };
    const Case cases[] = {
        {"0", "01-01-2006", "31-12-2006", 12, false},
        {"0", "15-03-2006", "02-03-2007", 13, false},  // the years count
        {"0", "01-11-2005", "28-02-2006", 4, false},
        {"1", "03-15-2006", "05-01-2006", 3, false},
        {"2", "01-01-2006", "31-12-2006", 0, false},
        {"x", "01-01-2006", "31-12-2006", 0, false},
        {"0", "01012006", "31-12-2006", 0, true},
        {"0", "01-01-2006", "31-12", 0, true},
        {"0", "01-jan-2006", "31-12-2006", 0, true},
    };
    for (const auto& c : cases) {
        test::AppFixture f;
        f.data.Instelling[41] = c.setting;
        EXPECT_EQ(Aantal_maanden(f.app, c.first, c.last), c.months) << c.first << " " << c.last;
        EXPECT_EQ(code_of(f.berichten), c.box ? "#FF4-15" : "") << c.first;
    }
}

// These are locale facts with a date order fixed at construction, so Datum_volgorde can be checked
// without the system locale.
class FixedLocale : public platform::LocaleFacts {
  public:
    explicit FixedLocale(platform::DateOrder o) : order(o) {}
    platform::DateOrder long_date_order() override { return order; }
    char decimal_separator() override { return ','; }
    std::string general_date(std::chrono::system_clock::time_point) override { return {}; }
    platform::DateOrder order;
};

// The mapping is month-day-year to 0, day-month-year to 1 and year-month-day to 2.
TEST(DatumVolgorde, FromTheLocale) {
    FixedLocale mdy(platform::DateOrder::MonthDayYear), dmy(platform::DateOrder::DayMonthYear),
        ymd(platform::DateOrder::YearMonthDay);
    EXPECT_EQ(Datum_volgorde(mdy), 0);
    EXPECT_EQ(Datum_volgorde(dmy), 1);
    EXPECT_EQ(Datum_volgorde(ymd), 2);
}

}  // namespace
}  // namespace qz

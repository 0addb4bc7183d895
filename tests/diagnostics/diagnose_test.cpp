// The run of the checks and its report, with a fake facts provider, a clock that
// stands still and probe folders under the temporary folder.

#include "tools/diagnostics/diagnose.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include "fake_facts.h"
#include "platform/test_berichten.h"
#include "platform/test_diensten.h"
#include "support/temp_map.h"

namespace qz::probelet {
namespace {

// Ends every line, the last one included, with "\r\n", the report's line ending, so lines({"a",
// "b"}) is "a\r\nb\r\n".
std::string lines(std::initializer_list<std::string> ls) {
    std::string t;
    for (const std::string& l : ls) t += l + "\r\n";
    return t;
}

// The probe folders appdata and program are made before any run, but docs is not. Docs is only
// reported as a path, never written to.
class DiagnoseTest : public ::testing::Test {
  protected:
    DiagnoseTest() {
        std::filesystem::create_directories(map.pad("appdata"));
        std::filesystem::create_directories(map.pad("program"));
        // The character test reads the member chars when it is called, not when set, so a test
        // changes chars to fake a box that lost characters. It captures this, so it must not
        // outlive the fixture.
        diag.chars_test = [this] { return chars; };
    }

    // The block of a run on the fake machine in which everything passes.
    std::string passing_block() const {
        // The report shows each folder with a "/" added and the processor name with the fake's
        // surrounding blanks trimmed. Memory of 3 << 30 bytes becomes 3072 MB, and 40000 << 20
        // free bytes become 40000 MB.
        return lines({"Probelet 1.0.6",
                      "Date: 14/12/2026",
                      "Time: 15:04:05",
                      "",
                      "DIAGNOSTICS:",
                      "Administrator right = YES",
                      "Screen resolution = OK",
                      "Character set = OK",
                      "Write to ROOT folders = YES",
                      "Write to USER folders = YES",
                      "Delete from ROOT folders = YES",
                      "Delete from USER folders = YES",
                      "",
                      "SYSTEM INFORMATION:",
                      "Processor MODEL = Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz",
                      "Total RAM memory = 3072 MegaByte",
                      "Free space in home folder = 40000 MegaByte",
                      "Screen resolution: = 1280 x 1024 (32 bit True Color)",
                      "Network connection: = Connection found",
                      "",
                      "OPERATING SYSTEM AND LOCALE:",
                      "Operating system = Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64",
                      "System language = English (United Kingdom)",
                      "Monetary symbol = \xA3, GBP",
                      "Monetary decimals = . e.g.: 25.39",
                      "Short date format = dd/MM/yyyy",
                      "",
                      "PATH INFORMATION:",
                      "Application data path = " + map.pad("appdata") + "/",
                      "Documents path = " + map.pad("docs") + "/",
                      "Application path = " + map.pad("program") + "/"});
    }

    // Members are built in declaration order, so map, facts, messages, clock and chars exist
    // before diag is made from them. The folders themselves are created later, in the constructor
    // body.
    qz::test::TempMap map;
    test::FakeFacts facts;
    platform::TestBerichten messages;
    platform::TestClock clock;
    std::string chars = kCharsTestText;
    Diagnostics diag{facts, messages, clock,
                     make_paths(map.pad("appdata"), map.pad("docs"), map.pad("program"))};
};

TEST_F(DiagnoseTest, OneRunWritesItsBlockAndLabels) {
    const LabelValues labels = diag.Run_diagnose();
    EXPECT_EQ(diag.ResultsText, passing_block());

    const LabelValues expected{
        {"lbl_admin", {": YES", kPassColor}},
        {"lblScreenWidth", {": OK", kPassColor}},
        {"lblCharSet", {": OK", kPassColor}},
        {"lblWriteReadRoot", {": YES", kPassColor}},
        {"lblWriteReadUser", {": YES", kPassColor}},
        {"DeleteFileFromRoot", {": YES", kPassColor}},
        {"DeleteFileFromUser", {": YES", kPassColor}},
        {"lblProc", {": Intel(R) Core(TM) i5-7200U CPU @ 2.50GHz", std::nullopt}},
        {"lblRam", {": 3072 MegaByte", std::nullopt}},
        {"lblFreeSpace", {": 40000 MegaByte", std::nullopt}},
        {"lblResolution", {": 1280 x 1024 (32 bit True Color)", std::nullopt}},
        {"lblNetwork", {": Connection found", std::nullopt}},
        {"lblOs", {": Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64", std::nullopt}},
        {"lblLanguage", {": English (United Kingdom)", std::nullopt}},
        {"lblMonetary", {": \xA3, GBP", std::nullopt}},
        {"lblSeparators", {": . e.g.: 25.39", std::nullopt}},
        {"lblShortDate", {": dd/MM/yyyy", std::nullopt}},
        {"lblResult", {"SYSTEM = OK", kPassColor}},
    };
    EXPECT_EQ(labels, expected);
    // Free space is asked only for the fake home folder, with a final "/" added, once in the run.
    EXPECT_EQ(facts.asked_folders, (std::vector<std::string>{"/home/anna/"}));

    // Both probe files are gone afterwards.
    EXPECT_FALSE(std::filesystem::exists(map.pad("program/roottest.dat")));
    EXPECT_FALSE(std::filesystem::exists(map.pad("appdata/usertest.dat")));
    EXPECT_TRUE(messages.boxes.empty());
}

// Memory is read once per Diagnostics, so the 1 GB set after the first run never shows. The width
// is read at every run, so the second block turns to TO LOW and 800 x 1024. The processor is also
// read twice.
TEST_F(DiagnoseTest, ASecondRunAppendsItsBlockAndReusesTheFactsReadOnce) {
    diag.Run_diagnose();
    facts.memory = 1ull << 30;  // read once, at the first run
    facts.width = 800;          // read at each run
    diag.Run_diagnose();

    std::string second = passing_block();
    // Builds the expected second block from the passing one by swapping only the two lines that
    // the width change affects.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"Screen resolution = OK", "Screen resolution = TO LOW"},
          {"1280 x 1024", "800 x 1024"}})
        second.replace(second.find(from), from.size(), to);
    // ResultsText accumulates: the second block follows the first directly, with no separator.
    EXPECT_EQ(diag.ResultsText, passing_block() + second);
    EXPECT_EQ(facts.memory_reads, 1);
    EXPECT_EQ(facts.processor_reads, 2);
}

// Each case counts its failed checks. No admin plus 800 pixels gives 2. An unwritable folder fails
// both its write and its delete check, giving 2. Admin, screen, characters and the four folder
// checks together make the 7 of "nothing passes".
TEST_F(DiagnoseTest, FailedChecksAreCountedInTheResultLabel) {
    // A folder that cannot be there, below a file: fails for root too.
    qz::test::schrijf_bytes(map.pad("file"), "");
    // A path below a regular file can never be a folder, so writing a probe file there fails
    // whatever the user's rights.
    const std::string nowhere = map.pad("file/folder");
    const struct {
        const char* name;
        bool admin;
        int width;
        const char* chars;
        bool root_folder;
        bool user_folder;
        const char* result;
    } kCases[] = {
        {"all pass", true, 1024, kCharsTestText, true, true, "SYSTEM = OK"},
        {"no admin, 800 pixels", false, 800, kCharsTestText, true, true, "2 ERROR(S)"},
        {"1023 pixels", true, 1023, kCharsTestText, true, true, "1 ERROR(S)"},
        {"characters lost", true, 1280, "???", true, true, "1 ERROR(S)"},
        {"program folder unwritable", true, 1280, kCharsTestText, false, true, "2 ERROR(S)"},
        {"user folder unwritable", true, 1280, kCharsTestText, true, false, "2 ERROR(S)"},
        {"nothing passes", false, 640, "", false, false, "7 ERROR(S)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        facts.admin = c.admin;
        facts.width = c.width;
        chars = c.chars;
        // A fresh Diagnostics per case, so its report starts empty and the case's folders are
        // used.
        Diagnostics d{facts, messages, clock,
                      make_paths(c.user_folder ? map.pad("appdata") : nowhere, map.pad("docs"),
                                 c.root_folder ? map.pad("program") : nowhere)};
        d.chars_test = [this] { return chars; };
        const LabelValues labels = d.Run_diagnose();
        const bool passed = std::string(c.result) == "SYSTEM = OK";
        // The result label is green only when no check failed. With any failure it shows the count
        // in the fail colour.
        EXPECT_EQ(labels.at("lblResult"), (LabelValue{c.result, passed ? kPassColor : kFailColor}));
        EXPECT_EQ(labels.at("lbl_admin"),
                  (c.admin ? LabelValue{": YES", kPassColor} : LabelValue{": NO", kFailColor}));
        EXPECT_EQ(labels.at("lblScreenWidth"),
                  (c.width >= 1024 ? LabelValue{": OK", kPassColor} : LabelValue{": TO LOW", kFailColor}));
        if (!c.root_folder) {
            EXPECT_EQ(labels.at("lblWriteReadRoot"), (LabelValue{": NO", kFailColor}));
            EXPECT_EQ(labels.at("DeleteFileFromRoot"), (LabelValue{": NO", kFailColor}));
            EXPECT_NE(d.ResultsText.find("Write to ROOT folders = NO\r\n"), std::string::npos);
            EXPECT_NE(d.ResultsText.find("Delete from ROOT folders = NO\r\n"), std::string::npos);
        }
        // The result is shown, never written to the report.
        EXPECT_EQ(d.ResultsText.find("ERROR(S)"), std::string::npos);
        EXPECT_EQ(d.ResultsText.find("SYSTEM = OK"), std::string::npos);
    }
}

// A check that cannot be carried out has failed, and a check makes nothing but its
// probe file: the missing folder and its parents stay missing.
TEST_F(DiagnoseTest, AMissingApplicationDataFolderFailsTheUserChecksAndIsNotMade) {
    // Neither new nor new/share exists. The run must not create them while trying to probe.
    Diagnostics d{facts, messages, clock,
                  make_paths(map.pad("new/share"), map.pad("docs"), map.pad("program"))};
    d.chars_test = diag.chars_test;
    const LabelValues labels = d.Run_diagnose();
    // Only the two user checks fail, giving 2 errors. The program folder still passes, so the
    // failure stays with the missing folder.
    EXPECT_EQ(labels.at("lblResult"), (LabelValue{"2 ERROR(S)", kFailColor}));
    EXPECT_EQ(labels.at("lblWriteReadUser"), (LabelValue{": NO", kFailColor}));
    EXPECT_EQ(labels.at("DeleteFileFromUser"), (LabelValue{": NO", kFailColor}));
    EXPECT_NE(d.ResultsText.find("Write to USER folders = NO\r\n"), std::string::npos);
    EXPECT_NE(d.ResultsText.find("Delete from USER folders = NO\r\n"), std::string::npos);
    EXPECT_NE(d.ResultsText.find("Write to ROOT folders = YES\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(map.pad("new")));
}

// Bytes become megabytes, rounded half to even. 2560 << 10 bytes is 2.5 MB and goes to 2, 3.5 MB
// goes to 4, and 1024 bytes over 2.5 goes to 3. 6 << 40 bytes is 6291456 MB, well past 32 bits.
TEST_F(DiagnoseTest, MegabytesRoundHalvesToTheEvenNeighbourWithoutALimit) {
    const struct {
        std::uint64_t memory;  // bytes
        std::uint64_t free;    // bytes
        const char* ram;
        const char* free_space;
    } kCases[] = {
        {2560ull << 10, (5ull << 20) / 2, "2", "2"},               // 2.5 MB each: down to 2
        {3584ull << 10, (7ull << 20) / 2, "4", "4"},               // 3.5 MB each: up to 4
        {(2560ull << 10) + 1024, (5ull << 20) / 2 + 1, "3", "3"},  // just over the half
        {16ull << 30, 6ull << 40, "16384", "6291456"},             // 16 GB memory, 6 TB free
        {2ull << 20, 0, "2", "0"},                                 // a full disk is measured: 0
        {0, 1ull << 20, "0", "1"},                                 // and so is no memory
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ram);
        facts.memory = c.memory;
        facts.free = c.free;
        // A new Diagnostics per case is needed because memory is read only once per object. It
        // reuses the fixture's folder paths.
        Diagnostics d{facts, messages, clock, diag.paths()};
        const LabelValues labels = d.Run_diagnose();
        EXPECT_EQ(labels.at("lblRam").caption, std::string(": ") + c.ram + " MegaByte");
        EXPECT_EQ(labels.at("lblFreeSpace").caption, std::string(": ") + c.free_space + " MegaByte");
    }
}

// Every figure that Probelet cannot measure is unknown, on its label and in the report,
// never 0 or an empty value that looks like one (a figure measured as 0 stays 0: above).
// Unknown folders get no probe file anywhere else: their checks fail.
TEST_F(DiagnoseTest, EveryFigureThatCannotBeMeasuredIsUnknown) {
    // Every fact the run reads through the fake is made unreadable, each locale item by the number
    // the fake's locale_text reads.
    facts.unreadable = {"screen width", "screen height",  "colour depth", "processor",  "memory",
                        "system name",  "system version", "locale 2",     "locale 20",  "locale 21",
                        "locale 22",    "locale 31",      "home folder",  "free space", "network"};
    // With empty folder paths, the path lines read unknown and all four folder checks fail. The
    // unreadable width fails the screen check. Admin and characters still pass, hence 5 errors.
    Diagnostics d{facts, messages, clock, make_paths("", "", "")};
    d.chars_test = diag.chars_test;
    const LabelValues labels = d.Run_diagnose();
    const struct {
        const char* label;  // nullptr: on the report only
        const char* report;
    } kFigures[] = {
        {"lblProc", "Processor MODEL = "},
        {"lblRam", "Total RAM memory = "},
        {"lblFreeSpace", "Free space in home folder = "},
        {"lblResolution", "Screen resolution: = "},
        {"lblNetwork", "Network connection: = "},
        {"lblOs", "Operating system = "},
        {"lblLanguage", "System language = "},
        {"lblMonetary", "Monetary symbol = "},
        {"lblSeparators", "Monetary decimals = "},
        {"lblShortDate", "Short date format = "},
        {nullptr, "Application data path = "},
        {nullptr, "Documents path = "},
        {nullptr, "Application path = "},
    };
    for (const auto& f : kFigures) {
        SCOPED_TRACE(f.report);
        if (f.label) {
            EXPECT_EQ(labels.at(f.label).caption, ": unknown");
        }
        // Searching between two line ends proves the whole value is the word unknown, not a value
        // with unknown in it.
        EXPECT_NE(d.ResultsText.find("\r\n" + std::string(f.report) + "unknown\r\n"), std::string::npos)
            << d.ResultsText;
    }
    for (const char* check :
         {"Screen resolution = TO LOW", "Write to ROOT folders = NO", "Write to USER folders = NO",
          "Delete from ROOT folders = NO", "Delete from USER folders = NO"})
        EXPECT_NE(d.ResultsText.find(std::string("\r\n") + check + "\r\n"), std::string::npos) << check;
    EXPECT_EQ(labels.at("lblResult"), (LabelValue{"5 ERROR(S)", kFailColor}));
}

// A figure of two parts says which of them is unknown.
TEST_F(DiagnoseTest, AFigureOfTwoPartsSaysWhichPartIsUnknown) {
    // Only one fact is unreadable in each case. The rest of the figure keeps its measured part,
    // and unknown takes the unread part's place.
    const struct {
        const char* fact;
        const char* label;
        const char* caption;
    } kCases[] = {
        {"screen width", "lblResolution", ": unknown (32 bit True Color)"},
        {"colour depth", "lblResolution", ": 1280 x 1024 (unknown)"},
        {"system name", "lblOs", ": unknown 6.1.0-18-amd64"},
        {"system version", "lblOs", ": Debian GNU/Linux 12 (bookworm) unknown"},
        {"locale 20", "lblMonetary", ": unknown, GBP"},
        {"home folder", "lblFreeSpace", ": unknown"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.fact);
        facts.unreadable = {c.fact};
        Diagnostics d{facts, messages, clock, diag.paths()};
        EXPECT_EQ(d.Run_diagnose().at(c.label).caption, c.caption);
    }
}

TEST_F(DiagnoseTest, MissingFactsAreUnknownAndAFailedStepIsSkipped) {
    // A depth of nullopt makes the depth part unknown and also raises the display-settings box
    // each time it is asked.
    facts.depth = std::nullopt;
    facts.processor = "";
    facts.free = std::nullopt;
    facts.network = false;
    // The example number uses the decimal symbol, while the locale's own text stays ".", giving ".
    // e.g.: 25,39".
    facts.decimal = ',';
    // A throwing time text drops only the Time line. Date and the rest of the block stay.
    facts.time_fails = true;
    // A check that cannot be carried out has failed.
    diag.chars_test = []() -> std::string { throw std::runtime_error("no text box"); };
    const LabelValues labels = diag.Run_diagnose();

    EXPECT_EQ(labels.at("lblCharSet"), (LabelValue{": ERROR", kFailColor}));
    EXPECT_EQ(labels.at("lblResult"), (LabelValue{"1 ERROR(S)", kFailColor}));

    EXPECT_EQ(labels.at("lblResolution").caption, ": 1280 x 1024 (unknown)");
    // A processor the system gives no name: no name is known.
    EXPECT_EQ(labels.at("lblProc").caption, ": unknown");
    // Free space that could not be measured is unknown, never 0.
    EXPECT_EQ(labels.at("lblFreeSpace").caption, ": unknown");
    EXPECT_NE(diag.ResultsText.find("\r\nFree space in home folder = unknown\r\n"), std::string::npos);
    EXPECT_EQ(labels.at("lblNetwork").caption, ": No connection");
    EXPECT_EQ(labels.at("lblSeparators").caption, ": . e.g.: 25,39");
    // The time line is skipped, the rest of the block stays.
    EXPECT_EQ(diag.ResultsText.find("Time:"), std::string::npos);
    // rfind with position 0 returns 0 only if the report starts with this text, which proves the
    // Time line is missing from the header.
    EXPECT_EQ(diag.ResultsText.rfind("Probelet 1.0.6\r\nDate: 14/12/2026\r\n\r\nDIAGNOSTICS:\r\n", 0), 0u);
    // The colour depth is asked for the label and for the report line: one box each.
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, "Error evaluating the current display settings");
    EXPECT_EQ(messages.boxes[0].title, "Probelet");
    EXPECT_EQ(messages.boxes[0].icon, platform::MsgIcon::Information);
}

}  // namespace
}  // namespace qz::probelet

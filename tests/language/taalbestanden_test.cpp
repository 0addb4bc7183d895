// Tests of the language files: the slot layout, round trips, reading into the tables, failures.
#include "language/taalbestanden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "language/eigen_teksten.h"
#include "language/vul_taal.h"
#include "platform/test_berichten.h"
#include "support/gewone_gebruiker.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using platform::MsgIcon;
using platform::TestBerichten;
using test::lees_bytes;
using test::schrijf_bytes;
using test::TempMap;

// The writer refuses any text or section name holding this byte, as the failed-write test shows.
const std::string kT = "\xBE";  // the item terminator

// Low byte first: u16(0x1234) gives bytes 34 12. Bits above 16 are lost, so it only suits values
// below 65,536.
std::string u16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
// Four bytes, least significant first: u32(3) gives 03 00 00 00.
std::string u32(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}
// A field is its byte length as u16 followed by the raw content; a 201-byte field starts C9 00.
// Contents of 65,536 bytes or more would get a wrong length here, so files built with it stay
// small.
std::string veld(const std::string& inhoud) {
    return u16(static_cast<unsigned>(inhoud.size())) + inhoud;
}
// Each text is followed by the terminator, the last one included: items({"a","b"}) gives a T b T.
std::string items(const std::vector<std::string>& texts) {
    std::string s;
    for (const auto& t : texts) s += t + kT;
    return s;
}

// Every slot holds a text naming it, so that a shifted or lost slot shows.
Taalteksten marker_tabellen(const std::string& prefix = "") {
    Taalteksten t;
    // Names count from 1 to kNamen, sections from 1 to kSecties, items from 0. The prefix lets a
    // test tell stale tables from freshly read ones.
    for (int n = 1; n <= Taalteksten::kNamen; ++n) t.Sectienaam[n] = prefix + "name " + std::to_string(n);
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i)
            t.Slot(s, i) = prefix + std::to_string(s) + "." + std::to_string(i);
    for (int i = 0; i < Taalteksten::kItems; ++i) t.Taal_header[i] = prefix + "info " + std::to_string(i);
    return t;
}

// Equal only when names, sections and the info header all match.
bool gelijk(const Taalteksten& a, const Taalteksten& b) {
    return a.Sectienaam == b.Sectienaam && a.Sectie == b.Sectie && a.Taal_header == b.Taal_header;
}

// The tables as the built-in English set fills them, and nothing else.
const Taalteksten& engels() {
    // Built once and shared by every test, so every comparison uses the same English copy.
    static const Taalteksten t = [] {
        Taalteksten e;
        Vul_taal_Engels(e);
        return e;
    }();
    return t;
}

// The 26 fields of a language file, each as its raw content.
std::string taalbestand(const std::vector<std::string>& velden, unsigned count = 1) {
    // The record count comes first, then each field with its length prefix. The count defaults to
    // one record.
    std::string s = u32(count);
    for (const auto& v : velden) s += veld(v);
    return s;
}

// Empty tables still write every terminator. Field 0 holds 25, one per section name; fields 1 to
// 25 hold 201 each, one per item 0..200, with field 25 holding the info header. That is 4 + (2+25)
// + 25×(2+201) = 5106 bytes.
std::vector<std::string> lege_velden() {
    std::vector<std::string> v(26);
    v[0] = std::string(25, '\xBE');
    for (int k = 1; k <= 25; ++k) v[k] = std::string(201, '\xBE');
    return v;
}

// The file is exactly the empty layout of 5106 bytes, and no box appears.
TEST(Taalbestand, EmptyTablesGiveTheFullSlotLayout) {
    TempMap map;
    TestBerichten berichten;
    ASSERT_TRUE(Schrijf_taalbestand(Taalteksten{}, map.pad("leeg.lsf"), berichten));
    const std::string bytes = lees_bytes(map.pad("leeg.lsf"));
    EXPECT_EQ(bytes.size(), 5106u);
    EXPECT_EQ(bytes, taalbestand(lege_velden()));
    EXPECT_TRUE(berichten.boxes.empty());
}

// Texts are written byte for byte, with no conversion of the high bytes.
TEST(Taalbestand, FieldsHoldWindows1252BytesAndEveryTerminator) {
    Taalteksten t;
    t.Sectienaam[1] = "Caf\xE9";
    t.Sectienaam[24] = "- EMPTY FORM -";
    t.Slot(3, 0) = "\x80 5";
    t.Slot(3, 200) = "last";
    t.Taal_header[1] = "2.28";
    TempMap map;
    TestBerichten berichten;
    ASSERT_TRUE(Schrijf_taalbestand(t, map.pad("x.lsf"), berichten));
    std::vector<std::string> v = lege_velden();
    // Name 1's terminator plus one for each empty name 2..23 makes 23 terminators. Then come name
    // 24 and its terminator, and a last one for the empty name 25.
    v[0] = "Caf\xE9" + std::string(23, '\xBE') + "- EMPTY FORM -" + kT + kT;
    // Item 0's terminator plus one for each empty item 1..199 makes 200 terminators before item
    // 200, "last".
    v[3] = "\x80 5" + std::string(200, '\xBE') + "last" + kT;
    // An empty info item 0, then "2.28" as item 1, whose terminator and those of the empty items
    // 2..200 make 200 terminators.
    v[25] = kT + "2.28" + std::string(200, '\xBE');
    EXPECT_EQ(lees_bytes(map.pad("x.lsf")), taalbestand(v));
}

TEST(Taalbestand, RoundTripKeepsEverySlot) {
    Taalteksten t = marker_tabellen();
    // Leading and trailing spaces must survive the write and the read unchanged.
    t.Slot(1, 54) = "Default input screen A      ";
    t.Slot(4, 53) = "   >";
    t.Slot(17, 2) = "";
    t.Slot(20, 7) = std::string(40000, 'x');  // terminator beyond 16-bit positions
    t.Slot(21, 0) = std::string(70000, 'y');  // field of 65,535 bytes or more
    TempMap map;
    TestBerichten berichten;
    ASSERT_TRUE(Schrijf_taalbestand(t, map.pad("t.lsf"), berichten));
    // Tables prefilled with "old " markers show any slot the reader fails to overwrite.
    Taalteksten terug = marker_tabellen("old ");
    Lees_taalbestand(terug, map.pad("t.lsf"), berichten);
    EXPECT_TRUE(gelijk(terug, t));
    EXPECT_TRUE(berichten.boxes.empty());
}

// A file is read over the built-in English texts, whatever the tables held before: every
// slot it has no item for holds the English text.
TEST(Taalbestand, ReadingFillsTheTablesOverTheBuiltInEnglish) {
    // Each case writes a file with only fields 0 to 2 set, then checks the result against the
    // built-in English copy.
    struct Case {
        const char* what;
        std::vector<std::string> velden;  // fields 0, 1 and 2; the others hold no items
        void (*expect)(const Taalteksten& english, const Taalteksten& after);
    };
    // Fields left empty in the vector are written with length 0 and carry no items.
    auto met = [](std::string f0, std::string f1, std::string f2) {
        std::vector<std::string> v(26);
        v[0] = std::move(f0);
        v[1] = std::move(f1);
        v[2] = std::move(f2);
        return v;
    };
    std::vector<std::string> tien;
    for (int i = 0; i < 10; ++i) tien.push_back("new " + std::to_string(i));
    std::vector<std::string> tweehonderdvijf;
    for (int i = 0; i < 205; ++i) tweehonderdvijf.push_back("n" + std::to_string(i));
    std::vector<std::string> dertig;
    for (int i = 1; i <= 30; ++i) dertig.push_back("N" + std::to_string(i));

    const Case cases[] = {
        {"ten items change items 0 to 9, the others are English", met("", items(tien), items(tien)),
         [](const Taalteksten& e, const Taalteksten& a) {
             for (int s : {1, 2}) {
                 EXPECT_EQ(a.Tekst(s, 0), "new 0");
                 EXPECT_EQ(a.Tekst(s, 9), "new 9");
                 EXPECT_EQ(a.Tekst(s, 10), e.Tekst(s, 10));
                 EXPECT_EQ(a.Tekst(s, 200), e.Tekst(s, 200));
             }
             EXPECT_EQ(a.Sectienaam, e.Sectienaam);
             EXPECT_EQ(a.Sectie[3], e.Sectie[3]);
             EXPECT_EQ(a.Taal_header, e.Taal_header);
         }},
        {"items past 200 are dropped and the next field still reads",
         met("", items(tweehonderdvijf), "two" + kT),
         [](const Taalteksten&, const Taalteksten& a) {
             EXPECT_EQ(a.Tekst(1, 0), "n0");
             // Item 200 is kept and n201..n204 are dropped. Each field carries its own length, so
             // field 2 still reads "two".
             EXPECT_EQ(a.Tekst(1, 200), "n200");
             EXPECT_EQ(a.Tekst(2, 0), "two");
         }},
        {"names past 25 are dropped", met(items(dertig), "", ""),
         [](const Taalteksten&, const Taalteksten& a) {
             EXPECT_EQ(a.Sectienaam[1], "N1");
             EXPECT_EQ(a.Sectienaam[25], "N25");
         }},
        {"a text holding the terminator shifts the later items", met("", "a" + kT + "b" + kT + "c" + kT, ""),
         [](const Taalteksten& e, const Taalteksten& a) {
             // The reader splits on every terminator, so a text with the byte inside it becomes
             // two items.
             EXPECT_EQ(a.Tekst(1, 0), "a");
             EXPECT_EQ(a.Tekst(1, 1), "b");
             EXPECT_EQ(a.Tekst(1, 2), "c");
             EXPECT_EQ(a.Tekst(1, 3), e.Tekst(1, 3));
         }},
        {"a field without a terminator assigns nothing", met("no terminator", "nothing here", ""),
         [](const Taalteksten& e, const Taalteksten& a) { EXPECT_TRUE(gelijk(a, e)); }},
        {"text after the last terminator is ignored", met("", kT + "x" + kT + "tail", ""),
         [](const Taalteksten& e, const Taalteksten& a) {
             EXPECT_EQ(a.Tekst(1, 0), e.Tekst(1, 0));
             EXPECT_EQ(a.Tekst(1, 1), "x");
             EXPECT_EQ(a.Tekst(1, 2), e.Tekst(1, 2));
         }},
    };
    // Each case gets its own folder and box recorder. The tables start full of markers, so a slot
    // that keeps its old value fails the comparison with English.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempMap map;
        TestBerichten berichten;
        schrijf_bytes(map.pad("m.lsf"), taalbestand(c.velden));
        // What the tables held before (another language, say) leaves no trace.
        Taalteksten after = marker_tabellen();
        Lees_taalbestand(after, map.pad("m.lsf"), berichten);
        c.expect(engels(), after);
        EXPECT_TRUE(berichten.boxes.empty());
    }
}

// An empty item is no text: it leaves the built-in text under it, whatever the tables held
// before. Under the Dutch default file that is the built-in Dutch text, under any other file
// the English one; a complete file reads as it stands.
TEST(Taalbestand, AnEmptyItemLeavesTheBuiltInText) {
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    // The texts that came last, which a file written before them holds empty.
    const std::pair<int, int> kNieuwste[] = {{21, 36}, {2, 60}, {20, 150}};
    // Dutch tables without the three newest texts, and what such a file reads as under a name
    // other than the Dutch default: Dutch, with English for those three.
    Taalteksten zonder_nieuwste = nl;
    Taalteksten nl_met_engelse_nieuwste = nl;
    for (const auto& [s, i] : kNieuwste) {
        zonder_nieuwste.Slot(s, i).clear();
        nl_met_engelse_nieuwste.Slot(s, i) = engels().Tekst(s, i);
    }
    const Taalteksten leeg;
    Taalteksten leeg_met_een;
    // Only item 0 of section 1 is typed; every other slot is empty.
    leeg_met_een.Slot(1, 0) = "Bestand";
    Taalteksten engels_met_een = engels();
    engels_met_een.Slot(1, 0) = "Bestand";
    const struct {
        const char* naam;
        const Taalteksten* inhoud;
        const Taalteksten* verwacht;
    } kGevallen[] = {
        {"Leeg.lsf", &leeg_met_een, &engels_met_een},  // a new file of the translator, one text typed
        {"Leeg2.lsf", &leeg, &engels()},
        {"Half.lsf", &zonder_nieuwste, &nl_met_engelse_nieuwste},
        {"Nederlands.lsf", &zonder_nieuwste, &nl},  // written by an earlier build
        {"Nederlands.lsf", &leeg, &nl},
        {"English.lsf", &leeg, &engels()},
        {"Vol.lsf", &nl, &nl},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        TempMap map;
        TestBerichten berichten;
        ASSERT_TRUE(Schrijf_taalbestand(*g.inhoud, map.pad(g.naam), berichten));
        Taalteksten t = marker_tabellen();
        Lees_taalbestand(t, map.pad(g.naam), berichten);
        EXPECT_TRUE(gelijk(t, *g.verwacht));
        // Checks the three newest slots one by one, so a failure names the slot.
        for (const auto& [s, i] : kNieuwste)
            EXPECT_EQ(t.Tekst(s, i), g.verwacht->Tekst(s, i)) << s << "." << i;
        EXPECT_TRUE(berichten.boxes.empty());
    }
}

TEST(Taalbestand, OnlyTheFirstRecordIsReadWhateverTheCount) {
    std::vector<std::string> eerste = lege_velden();
    eerste[1] = "first" + kT;
    std::vector<std::string> tweede = lege_velden();
    tweede[1] = "second" + kT;
    // substr(4) drops the second record's count, so its fields follow the first record directly.
    std::string tweede_bytes = taalbestand(tweede).substr(4);
    // Both a small count and the largest positive one read just the first record. "second" never
    // reaches item 0, and no box appears.
    for (unsigned count : {3u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(count);
        TempMap map;
        TestBerichten berichten;
        schrijf_bytes(map.pad("r.lsf"), taalbestand(eerste, count) + tweede_bytes);
        Taalteksten t;
        Lees_taalbestand(t, map.pad("r.lsf"), berichten);
        EXPECT_EQ(t.Tekst(1, 0), "first");
        EXPECT_TRUE(berichten.boxes.empty());
    }
}

// A file that cannot be read leaves the built-in English texts, not those of the language
// read before it, and the box names the file and says so.
TEST(Taalbestand, UnreadableFileShowsTheLoadBoxAndLeavesEnglish) {
    // goed is a valid one-record file; substr(4) gives its fields without the count.
    const std::string goed = taalbestand(lege_velden());
    struct Case {
        const char* what;
        std::string bytes;
        const char* reden;
    };
    // Counts 0 and 0xFFFFFFFF are refused as bad. A text file's first four bytes make some count,
    // but its fields run out before the record ends.
    const Case cases[] = {
        {"count 0", u32(0) + goed.substr(4), "Bad record count"},
        {"count -1", u32(0xFFFFFFFFu) + goed.substr(4), "Bad record count"},
        {"first record cut short", goed.substr(0, 2000), "Input past end of file"},
        {"count cut short", "\x01\x00", "Input past end of file"},
        {"empty file", "", "Input past end of file"},
        {"a text file", "Dies ist keine Sprachdatei.\n", "Input past end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempMap map;
        TestBerichten berichten;
        // An earlier read of a good file must not stand in for the bad one.
        std::vector<std::string> eerder = lege_velden();
        eerder[5] = "earlier" + kT;
        schrijf_bytes(map.pad("goed.lsf"), taalbestand(eerder));
        Taalteksten t = marker_tabellen();
        Lees_taalbestand(t, map.pad("goed.lsf"), berichten);
        // The box says in the language the user reads when it shows that English follows.
        t.Slot(20, 150) = "Now English.";
        schrijf_bytes(map.pad("slecht.lsf"), c.bytes);
        Lees_taalbestand(t, map.pad("slecht.lsf"), berichten);
        // The bad read resets every table to English, slot 20.150 included. The box still ends
        // with the text that slot held just before.
        EXPECT_TRUE(gelijk(t, engels()));
        ASSERT_EQ(berichten.boxes.size(), 1u);
        const auto& box = berichten.boxes[0];
        EXPECT_EQ(box.title, "Error during loading #03");
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        // The reason in English words, as the file routines know it.
        EXPECT_EQ(box.text, "Error during loading!\r\nThe language file could not be opened.\r\n" +
                                map.pad("slecht.lsf") + "\r\n" + c.reden + "\r\nNow English.");
    }
    // Read into tables that hold that text empty, the box says it in English.
    TempMap map;
    TestBerichten berichten;
    schrijf_bytes(map.pad("Kaputt.lsf"), "kaputt");
    Taalteksten t;
    Lees_taalbestand(t, map.pad("Kaputt.lsf"), berichten);
    EXPECT_TRUE(gelijk(t, engels()));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "Error during loading!\r\nThe language file could not be opened.\r\n" +
                                           map.pad("Kaputt.lsf") + "\r\nInput past end of file\r\n" +
                                           engels().Tekst(20, 150));
    // Makes sure the check above cannot pass on an empty English text.
    EXPECT_FALSE(engels().Tekst(20, 150).empty());
}

// A file that stands but that the user may not read is no missing file: its box says why,
// in the words of the tables the user read until then, and English follows; so does a file
// cut short, in the same words.
TEST(Taalbestand, AFileTheUserMayNotReadIsNamedWithItsReason) {
    Taalteksten nl;
    // The Dutch tables supply the reasons and the closing line in Dutch, and these end up in the
    // box.
    Vul_taal_Nederlands(nl);
    TempMap map;
    const std::string dicht = map.pad("Dicht.lsf");
    TestBerichten stil;
    ASSERT_TRUE(Schrijf_taalbestand(nl, dicht, stil));
    // With every permission removed, the file stands but cannot be opened for reading.
    std::filesystem::permissions(dicht, std::filesystem::perms::none);
    // "kaputt" is too short to hold even the record count and the first field.
    schrijf_bytes(map.pad("Half.lsf"), "kaputt");
    const struct {
        std::string pad;
        std::string reden;
    } kGevallen[] = {
        {dicht, "Geen toegang tot dit bestand: " + dicht},
        {map.pad("Half.lsf"), "Het bestand houdt op voordat alles is gelezen"},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.pad);
        const std::string uit = test::als_gewone_gebruiker(map, [&] {
            TestBerichten berichten;
            Taalteksten t = nl;
            Lees_taalbestand(t, g.pad, berichten);
            // The lambda reports whether English ended up in the tables, plus every box's title
            // and text, so one comparison checks both.
            std::string r = gelijk(t, engels()) ? "English\n" : "not English\n";
            for (const auto& b : berichten.boxes) r += b.title + "|" + b.text + "\n";
            return r;
        });
        // The reasons are the Dutch ones, and the last line is the Dutch slot 20.150, because
        // those were the tables in use before the failing read.
        EXPECT_EQ(uit,
                  "English\nError during loading #03|Error during loading!\r\nThe language file could not be "
                  "opened.\r\n" +
                      g.pad + "\r\n" + g.reden + "\r\n" + nl.Tekst(20, 150) + "\n");
    }
}

// A missing path and a folder path both leave the tables untouched and show no box. The version of
// a missing file is "0".
TEST(Taalbestand, MissingFileChangesNothingAndShowsNothing) {
    TempMap map;
    TestBerichten berichten;
    const Taalteksten before = marker_tabellen();
    Taalteksten t = before;
    Lees_taalbestand(t, map.pad("none.lsf"), berichten);
    Lees_taalbestand(t, map.map(), berichten);  // a folder is no file
    EXPECT_TRUE(gelijk(t, before));
    EXPECT_EQ(Taalbestand_versie(map.pad("none.lsf"), berichten), "0");
    EXPECT_TRUE(berichten.boxes.empty());
}

// The version is the second item of field 25. With fewer than two complete items it comes back
// empty.
TEST(Taalbestand, VersionIsInfoItemOne) {
    TempMap map;
    TestBerichten berichten;
    const std::string path = map.pad("v.lsf");
    struct Case {
        const char* what;
        std::string info_field;
        const char* versie;
    };
    const Case cases[] = {
        {"full header", items({"Quillory ZODERUV", "2.28", "someone", "05-10-2005", "1"}), "2.28"},
        {"two items", items({"", "2.27"}), "2.27"},
        {"one item", items({"Quillory ZODERUV"}), ""},
        {"no terminator", "Quillory ZODERUV 2.28", ""},
        {"version without terminator", items({"x"}) + "2.28", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> v = lege_velden();
        v[25] = c.info_field;
        schrijf_bytes(path, taalbestand(v));
        EXPECT_EQ(Taalbestand_versie(path, berichten), c.versie);
    }
    EXPECT_TRUE(berichten.boxes.empty());

    // A file holding only a zero count yields "" and a critical box under the standard title. Its
    // text starts with the fixed sentence naming the file and goes on with a reason.
    schrijf_bytes(path, u32(0));
    EXPECT_EQ(Taalbestand_versie(path, berichten), "");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    const auto& box = berichten.boxes[0];
    EXPECT_EQ(box.title, platform::kStandaardTitel);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    const std::string begin = "An error occured during language version retrieval in file " + path + "\r\n";
    EXPECT_EQ(box.text.rfind(begin, 0), 0u) << box.text;
    EXPECT_GT(box.text.size(), begin.size());
}

// The old 20,000 bytes do not linger past the new end: the file ends at 5106 bytes.
TEST(Taalbestand, WritingReplacesTheWholeFile) {
    TempMap map;
    TestBerichten berichten;
    const std::string path = map.pad("w.lsf");
    schrijf_bytes(path, std::string(20000, 'z'));
    ASSERT_TRUE(Schrijf_taalbestand(Taalteksten{}, path, berichten));
    EXPECT_EQ(lees_bytes(path).size(), 5106u);
}

TEST(Taalbestand, FailedWriteShowsTheSaveBoxAndKeepsTheOldFile) {
    TempMap map;
    const std::string old_bytes = taalbestand(lege_velden());
    Taalteksten met_teken;
    // A terminator inside a text would split it on reading, so writing refuses it and names the
    // slot as 3.12.
    met_teken.Slot(3, 12) = "a" + kT + "b";
    Taalteksten naam_met_teken;
    naam_met_teken.Sectienaam[25] = kT;
    struct Case {
        const char* what;
        std::string path;
        const Taalteksten* tabellen;
        std::string reden;  // in English words
    };
    const Taalteksten leeg;
    const Case cases[] = {
        {"folder missing", map.pad("no such folder/x.lsf"), &leeg,
         "Could not create " + map.pad("no such folder/x.lsf") + ": No such file or directory"},
        {"text holding the terminator", map.pad("a.lsf"), &met_teken,
         "The text 3.12 contains the character \"" + kT + "\", which a language file cannot hold."},
        {"section name holding the terminator", map.pad("b.lsf"), &naam_met_teken,
         "The section name 25 contains the character \"" + kT + "\", which a language file cannot hold."},
    };
    // In every case the write fails and one critical box names the file and the reason. Where an
    // old file was put there first, its bytes are unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBerichten berichten;
        // The missing-folder case gets no old file, since its folder does not exist.
        if (c.tabellen != &leeg) schrijf_bytes(c.path, old_bytes);
        EXPECT_FALSE(Schrijf_taalbestand(*c.tabellen, c.path, berichten));
        ASSERT_EQ(berichten.boxes.size(), 1u);
        const auto& box = berichten.boxes[0];
        EXPECT_EQ(box.title, platform::kStandaardTitel);
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.text, "An error occured while saving the languagefile " + c.path + "\r\n" + c.reden);
        if (c.tabellen != &leeg) {
            EXPECT_EQ(lees_bytes(c.path), old_bytes);
        }
    }
}

}  // namespace
}  // namespace qz

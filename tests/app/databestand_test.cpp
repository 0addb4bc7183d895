// Tests of the data file: its bytes, round trips, encryption and password, refusals and failed saves.
#include "app/databestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "app/bestandscommandos.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "base/cipher.h"
#include "base/recordbestand.h"
#include "base/werkploeg.h"
#include "support/app_fixture.h"
#include "support/gewone_gebruiker.h"
#include "support/grote_paginas.h"
#include "support/ijl_bestand.h"
#include "support/mutatie_records.h"
#include "support/schijfaanraking.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

std::vector<std::string> items(const Recordlijst& l) {
    return l.kopie();
}

struct DataFile : ::testing::Test, test::AppFixture {
    DataFile() { data.Instelling[Instelling_quickscreen] = "2"; }

    void vul_voorbeeld() {
        for (const char* s : {"NL01BANK0123456789", "1234.50", "100", "notes", "EUR", "Owner"})
            data.lst_filesettings.append(s);
        data.lst_catagorien.append(
            "Food\xBD\xBD"
            "0\xBD"
            "CAT-STD10000\xBD"
            "1\xBD"
            "0\xBD\xBD"
            "0\xBD");
        data.lst_mutaties.append(
            "a\xBD\xBD"
            "0\xBD"
            "12.50\xBD"
            "01\xBD"
            "02\xBD"
            "2024\xBD");
        data.lst_split.append("");
        data.Versleuteld = "0";
    }
};

TEST_F(DataFile, SavedFileStartsWithCountAndVersion) {
    vul_voorbeeld();
    const std::string pad = map.pad("a.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const std::string bytes = test::lees_bytes(pad);
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x01\x00\x00\x00\x04\x00"
                                               "2.28",
                                               10));
    // Empty contacts and loans lists are the two bytes 00 00 each at the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
}

// The whole file of a small store: the count, the three header texts, then the six
// sections in the order file settings, categories, transactions, split parts, contacts,
// loans.
TEST_F(DataFile, SmallStoreIsWrittenByteForByte) {
    data.lst_filesettings.append("A");
    data.lst_filesettings.append("1");
    data.lst_catagorien.append("C");
    data.lst_split.append("");
    data.lst_contacten.append("K");
    data.Versleuteld = "0";
    const std::string pad = map.pad("golden.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    static const char kGolden[] =
        "\x01\x00\x00\x00"
        "\x04\x00"
        "2.28"
        "\x00\x00"
        "\x01\x00"
        "0"
        "\x04\x00"
        "A\xBE"
        "1\xBE"
        "\x02\x00"
        "C\xBE"
        "\x00\x00"
        "\x01\x00"
        "\xBE"
        "\x02\x00"
        "K\xBE"
        "\x00\x00";
    const std::string verwacht(kGolden, sizeof kGolden - 1);
    EXPECT_EQ(test::lees_bytes(pad), verwacht);
}

TEST_F(DataFile, RoundTripKeepsEveryList) {
    vul_voorbeeld();
    data.lst_contacten.append("contact");
    data.lst_leenlijst.append("");
    data.lst_leenlijst.append("loan");
    const std::string pad = map.pad("a.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const auto voor = std::vector<std::vector<std::string>>{
        items(data.lst_filesettings), items(data.lst_catagorien), items(data.lst_mutaties),
        items(data.lst_split),        items(data.lst_contacten),  items(data.lst_leenlijst)};
    data.Instelling[Bookmark_1] = pad;

    Open_bestand(app, pad);
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_EQ(data.Huidig_bestand, pad);
    const auto na = std::vector<std::vector<std::string>>{
        items(data.lst_filesettings), items(data.lst_catagorien), items(data.lst_mutaties),
        items(data.lst_split),        items(data.lst_contacten),  items(data.lst_leenlijst)};
    EXPECT_EQ(na, voor);
    EXPECT_EQ(data.Huidige_munteenheid, "EUR");
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    // The layout of setting 43 is applied and the status bar updated last.
    ASSERT_GE(venster.log.size(), 2u);
    EXPECT_EQ(venster.log[venster.log.size() - 2], "quickscreen2");
    EXPECT_EQ(venster.log.back(), "statusbar");
}

TEST_F(DataFile, SectionsSplitAtTheListTerminator) {
    struct Case {
        std::string sectie;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"", {}},
        {"\xBE", {""}},
        {"a\xBE\xBE"
         "b\xBE",
         {"a", "", "b"}},
        {"a\xBE"
         "b",
         {"a"}},
    };
    for (const auto& c : cases) {
        Recordlijst l;
        Vul_lijst(l, c.sectie);
        EXPECT_EQ(l.kopie(), c.items);
        if (c.sectie.empty() || c.sectie.back() == '\xBE') {
            EXPECT_EQ(Maak_sectie(l), c.sectie);
        }
    }
}

TEST_F(DataFile, LargeFileRoundTripsByteForByte) {
    vul_voorbeeld();
    for (int i = 0; i < 2000; ++i)
        data.lst_mutaties.append(
            "NL01\xBD\xBD"
            "0\xBD" +
            std::to_string(i) +
            ".00\xBD"
            "01\xBD"
            "02\xBD"
            "2024\xBD"
            "shop " +
            std::to_string(i) + "\xBD");
    const std::string a = map.pad("a.qfn");
    const std::string b = map.pad("b.qfn");
    ASSERT_TRUE(Save_bestand(app, a));
    Open_bestand(app, a);
    ASSERT_EQ(data.lst_mutaties.size(), 2001u);
    ASSERT_TRUE(Save_bestand(app, b));
    EXPECT_EQ(test::lees_bytes(a), test::lees_bytes(b));
}

// The file is written a block at a time: a store larger than a block, plain and
// enciphered, is written exactly as its one record of nine texts, and reads back.
TEST_F(DataFile, StoreLargerThanAWriteBlockIsTheSameRecord) {
    vul_voorbeeld();
    for (int i = 0; i < 6000; ++i)
        data.lst_mutaties.append(
            std::string(static_cast<std::size_t>(i % 700), static_cast<char>('a' + i % 26)) + "\xBD" +
            std::to_string(i) + "\xBD");
    data.lst_split.append(std::string(70000, 's'));  // a field past the 16-bit length
    for (const char* vlag : {"0", "1"}) {
        data.Versleuteld = vlag;
        const auto lijsten_voor = std::vector<std::vector<std::string>>{
            items(data.lst_filesettings), items(data.lst_catagorien), items(data.lst_mutaties),
            items(data.lst_split),        items(data.lst_contacten),  items(data.lst_leenlijst)};
        std::vector<std::string> velden = {"2.28", data.Opgeslagen_wachtwoord, vlag};
        for (const Recordlijst* l : data.Opgeslagen_lijsten()) {
            std::string sectie = Maak_sectie(*l);
            if (std::string(vlag) == "1")
                sectie = Encrypt_string(sectie, "tolv", data.Sleutels.Encryptie_sleutel);
            velden.push_back(sectie);
        }
        const std::string pad = map.pad("groot.qfn");
        ASSERT_TRUE(Save_bestand(app, pad));
        const std::string bytes = test::lees_bytes(pad);
        ASSERT_GT(bytes.size(), std::size_t{2} << 20);
        EXPECT_TRUE(bytes == encode_recordbestand(Bestand_header_type(), tekst_record(velden))) << vlag;

        data.Instelling[Bookmark_1] = pad;
        Open_bestand(app, pad);
        EXPECT_TRUE(berichten.boxes.empty());
        const auto lijsten_na = std::vector<std::vector<std::string>>{
            items(data.lst_filesettings), items(data.lst_catagorien), items(data.lst_mutaties),
            items(data.lst_split),        items(data.lst_contacten),  items(data.lst_leenlijst)};
        EXPECT_TRUE(lijsten_na == lijsten_voor) << vlag;
    }
}

// A large file is read a piece at a time and its transactions' id index is built
// beside the reading: after the open every id is found where a scan finds it, with
// no index built at the first question, plain and enciphered, for ids that stand
// in several records too.
TEST_F(DataFile, AnOpenBuildsTheIdIndexThatAScanAgreesWith) {
    vul_voorbeeld();
    std::vector<std::string> ids;
    for (int i = 0; i < 9000; ++i) {
        ids.push_back("BNK-" + std::to_string(i % 7000));
        data.lst_mutaties.append(
            "NL01\xBD\xBD"
            "0\xBD" +
            std::string(static_cast<std::size_t>(i % 300), 'x') + "\xBD" + ids.back() +
            "\xBD"
            "2024010" +
            std::to_string(1 + i % 9) + "\xBD");
    }
    data.lst_split.append("a\xBD" + ids[5] + "\xBD");
    for (const char* vlag : {"0", "1"}) {
        data.Versleuteld = vlag;
        const std::string pad = map.pad("ids.qfn");
        data.Instelling[Bookmark_1] = pad;
        ASSERT_TRUE(Save_bestand(app, pad));
        const std::vector<std::string> voor = items(data.lst_mutaties);
        Open_bestand(app, pad);
        ASSERT_TRUE(berichten.boxes.empty());
        ASSERT_EQ(items(data.lst_mutaties), voor);
        const std::size_t rebuilds = data.Index_mutaties.rebuilds();
        for (const std::string& id : {ids[0], ids[1], ids[6999], ids[8999], std::string("BNK-9999")}) {
            std::optional<std::size_t> scan;
            for (std::size_t i = data.lst_mutaties.size(); i-- > 0 && !scan;)
                if (data.lst_mutaties[i].find("\xBD" + id + "\xBD") != std::string::npos) scan = i;
            EXPECT_EQ(Zoek_mutatie_index(data, id), scan) << vlag << " " << id;
        }
        EXPECT_EQ(Zoek_split_index(data, ids[5]), 1u);  // after the example's empty part
        EXPECT_EQ(data.Index_mutaties.rebuilds(), rebuilds);
        EXPECT_FALSE(Mutaties_bekend_gesorteerd(data));  // the dates do not stand newest first
    }
}

// A large section is built in parts on several threads: whatever the size of the
// parts, the open gives the lists that a whole read of the sections gives (empty items,
// items longer than a part or a read piece, text after the last terminator), plain and
// enciphered, and the id index it builds beside them agrees with a scan.
TEST_F(DataFile, ASectionBuiltInPartsGivesTheListAWholeReadGives) {
    struct Deelgrootte {
        std::size_t oud = sectiedeel_bytes();
        ~Deelgrootte() { sectiedeel_bytes() = oud; }
    } herstel;
    std::string m;
    std::vector<std::string> ids;
    for (int i = 0; i < 6000; ++i) {
        if (i % 97 == 0) {
            m += "\xBE";
            continue;
        }
        ids.push_back("BNK-" + std::to_string(i % 4500));
        m += "NL01\xBD\xBD" + std::string(static_cast<std::size_t>(i % 400), 'x') + "\xBD" + ids.back() +
             "\xBD\xBE";
        if (i == 3000) m += std::string(3000000, 'g') + "\xBE";
    }
    m += "tail";
    ASSERT_GT(m.size(), std::size_t{4} << 20);  // built on several threads
    const std::string s = std::string(300, 's') + "\xBD" + ids[7] + "\xBD\xBE\xBE";
    Recordlijst verwacht_m, verwacht_s;
    Vul_lijst(verwacht_m, m);
    Vul_lijst(verwacht_s, s);
    const std::string pad = map.pad("delen.qfn");
    data.Instelling[Bookmark_1] = pad;
    for (const std::size_t grootte : {std::size_t{1}, std::size_t{257}, std::size_t{70000}, kSectiedeel}) {
        for (const std::string vlag : {"0", "1"}) {
            sectiedeel_bytes() = grootte;
            auto sectie = [&](const std::string& t) {
                return vlag == "1" ? Encrypt_string(t, "tolv", data.Sleutels.Encryptie_sleutel) : t;
            };
            ASSERT_TRUE(Schrijf_recordbestand(
                pad, Bestand_header_type(),
                tekst_record({"2.28", "", vlag, "A\xBE", "", sectie(m), sectie(s), "", ""}), nullptr));
            Open_bestand(app, pad);
            ASSERT_TRUE(berichten.boxes.empty()) << grootte << " " << vlag;
            EXPECT_TRUE(items(data.lst_mutaties) == verwacht_m.kopie()) << grootte << " " << vlag;
            EXPECT_EQ(items(data.lst_split), verwacht_s.kopie()) << grootte << " " << vlag;
            const std::size_t rebuilds = data.Index_mutaties.rebuilds();
            for (const std::string& id : {ids.front(), ids[2000], ids.back(), std::string("BNK-4499")}) {
                std::optional<std::size_t> scan;
                for (std::size_t i = data.lst_mutaties.size(); i-- > 0 && !scan;)
                    if (data.lst_mutaties[i].find("\xBD" + id + "\xBD") != std::string::npos) scan = i;
                ASSERT_TRUE(scan);
                EXPECT_EQ(Zoek_mutatie_index(data, id), scan) << grootte << " " << vlag << " " << id;
            }
            EXPECT_EQ(Zoek_split_index(data, ids[7]), 0u);
            EXPECT_EQ(data.Index_mutaties.rebuilds(), rebuilds) << grootte << " " << vlag;
            // The open knows the bytes it read, however the parts fell: a link made to the
            // file since is no change of it.
            test::wacht_op_nieuwe_tijd();
            ASSERT_EQ(::link(pad.c_str(), (pad + "." + std::to_string(grootte) + vlag).c_str()), 0);
            EXPECT_FALSE(gewijzigd_sinds(data.Bestand_stand, pad)) << grootte << " " << vlag;
        }
    }
}

// The texts of a large section lie in large pages, all of its parts' in one block (each
// part's own block of half a megabyte would lie in small pages, which cost a virtual
// machine far more to fill).
TEST_F(DataFile, TheTextsOfALargeSectionLieInLargePages) {
    if (!test::grote_paginas_hier()) GTEST_SKIP() << "no large pages here";
    vul_voorbeeld();
    for (int i = 0; i < 20000; ++i)
        data.lst_mutaties.append("NL01\xBD\xBD" + std::string(200, 'x') + "\xBD" + "BNK-" +
                                 std::to_string(i) + "\xBD");
    const std::string pad = map.pad("groot.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    Open_bestand(app, pad);
    ASSERT_EQ(data.lst_mutaties.size(), 20001u);
    for (const std::size_t i : {std::size_t{1}, std::size_t{10000}, std::size_t{20000}}) {
        std::string vlaggen;
        const std::optional<bool> groot = test::in_grote_paginas(data.lst_mutaties[i].data(), &vlaggen);
        ASSERT_TRUE(groot) << i;
        EXPECT_TRUE(*groot) << i << " " << vlaggen;
    }
}

// A small file is counted and built on the thread that opens it, even when all six of
// its sections hold something and it has transactions enough for the index to be
// built beside them; a file of four megabytes or more is worked on by more threads
// where there are processors for them.
TEST_F(DataFile, ASmallFileIsOpenedOnOneThread) {
    std::string m;
    for (int i = 0; i < 5000; ++i)
        m += "NL01\xBD\xBD" + std::string(60, 'x') + "\xBD" + "BNK-" + std::to_string(i) + "\xBD\xBE";
    const std::string pad = map.pad("klein.qfn");
    data.Instelling[Bookmark_1] = pad;
    for (const std::size_t extra : {std::size_t{0}, std::size_t{4} << 20}) {
        const std::string groot = m + std::string(extra, 'g') + "\xBE";
        ASSERT_TRUE(Schrijf_recordbestand(
            pad, Bestand_header_type(),
            tekst_record({"2.28", "", "0", "A\xBE", "C\xBE", groot, "S\xBE", "K\xBE", "L\xBE"}), nullptr));
        Open_bestand(app, pad);
        ASSERT_TRUE(berichten.boxes.empty());
        ASSERT_EQ(data.lst_mutaties.size(), 5001u);
        EXPECT_EQ(data.lst_contacten.size(), 1u);
        EXPECT_EQ(Zoek_mutatie_index(data, "BNK-4999"), 4999u);
        if (extra == 0)
            EXPECT_EQ(open_hulpdraden(), 0u);
        else if (Werkploeg::processoren() > 1)
            EXPECT_GT(open_hulpdraden(), 0u);
    }
}

// The count of a section divides it into parts and bounds its memory: a file that
// changes between the count and the build is loaded only when the change lies in
// the last part and leaves fewer items; otherwise the open fails and loads nothing.
TEST_F(DataFile, AFileThatChangesWhileItIsOpenedIsNotLoadedOutOfPlace) {
    struct Deelgrootte {
        std::size_t oud = sectiedeel_bytes();
        ~Deelgrootte() { sectiedeel_bytes() = oud; }
    } herstel;
    sectiedeel_bytes() = 100;
    // Changes the file once the count is done.
    std::function<void()> wissel;
    struct Stap {
        ~Stap() { na_de_telling() = nullptr; }
    } herstel_stap;
    na_de_telling() = [&] {
        if (wissel) std::exchange(wissel, nullptr)();
    };
    std::string m;
    for (int i = 0; i < 200; ++i)
        m += "item-" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i) + "\xBE";
    const std::string pad = map.pad("wissel.qfn");
    data.Instelling[Bookmark_1] = pad;
    ASSERT_TRUE(Schrijf_recordbestand(pad, Bestand_header_type(),
                                      tekst_record({"2.28", "", "0", "A\xBE", "", m, "", "", ""}), nullptr));
    const std::string bytes = test::lees_bytes(pad);
    struct Case {
        const char* wat;
        std::string bij;  // the byte after this text
        char wordt;
        bool geladen;
    };
    const Case cases[] = {
        {"a terminator more in the first part", "item-00", '\xBE', false},
        {"a terminator more in the last part", "item-19", '\xBE', false},
        {"a terminator fewer in the first part", "item-005", 'x', false},
        {"a terminator fewer in the last part", "item-198", 'x', true},
    };
    for (const auto& c : cases) {
        berichten.boxes.clear();
        std::string anders = bytes;
        const std::size_t plaats = anders.find(c.bij) + c.bij.size();
        anders[plaats] = c.wordt;
        wissel = [&] { test::schrijf_bytes(pad, anders); };
        Open_bestand(app, pad);
        if (c.geladen) {
            EXPECT_TRUE(berichten.boxes.empty()) << c.wat;
            Recordlijst verwacht;
            Vul_lijst(verwacht, anders.substr(anders.find("item-000")));
            EXPECT_EQ(items(data.lst_mutaties), verwacht.kopie()) << c.wat;
            EXPECT_EQ(data.lst_mutaties.size(), 199u) << c.wat;
        } else {
            ASSERT_EQ(berichten.boxes.size(), 1u) << c.wat;
            EXPECT_NE(berichten.boxes[0].text.find("20.55 " + pad), std::string::npos) << c.wat;
            EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-0")) << c.wat;
            for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty()) << c.wat;
            EXPECT_TRUE(data.Huidig_bestand.empty()) << c.wat;
        }
        test::schrijf_bytes(pad, bytes);
    }
}

// Every list terminator makes an item; a file whose lists together would hold more
// items than the limit is refused as damaged before anything is loaded.
TEST_F(DataFile, AFileWithTooManyListItemsIsRefused) {
    struct Limiet {
        std::size_t oud = max_list_items();
        ~Limiet() { max_list_items() = oud; }
    } herstel;
    max_list_items() = 100;
    auto bestand = [this](std::size_t mutaties, std::size_t split, const char* vlag) {
        std::string m(mutaties, '\xBE');
        std::string s(split, '\xBE');
        if (std::string(vlag) == "1") {
            m = Encrypt_string(m, "tolv", data.Sleutels.Encryptie_sleutel);
            s = Encrypt_string(s, "tolv", data.Sleutels.Encryptie_sleutel);
        }
        const std::string pad = map.pad("terminators.qfn");
        data.Instelling[Bookmark_1] = pad;
        EXPECT_TRUE(Schrijf_recordbestand(pad, Bestand_header_type(),
                                          tekst_record({"2.28", "", vlag, "A\xBE", "", m, s, "", ""}),
                                          nullptr));
        return pad;
    };
    struct Case {
        std::size_t mutaties, split;
        const char* vlag;
        bool geweigerd;
    };
    const Case cases[] = {{99, 0, "0", false},
                          {50, 50, "0", true},
                          {100, 0, "0", true},
                          {60, 39, "1", false},
                          {1000, 0, "1", true}};
    for (const auto& c : cases) {
        berichten.boxes.clear();
        venster.log.clear();
        Open_bestand(app, bestand(c.mutaties, c.split, c.vlag));
        if (c.geweigerd) {
            ASSERT_EQ(berichten.boxes.size(), 1u) << c.mutaties;
            EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-0"));
            EXPECT_NE(berichten.boxes[0].text.find("20.47 100 20.48"), std::string::npos);
            EXPECT_EQ(venster.log.back(), "paneel2:");
            for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty());
            EXPECT_TRUE(data.Huidig_bestand.empty());
        } else {
            EXPECT_TRUE(berichten.boxes.empty()) << c.mutaties;
            EXPECT_EQ(data.lst_mutaties.size(), c.mutaties);
            EXPECT_EQ(data.lst_split.size(), c.split);
            EXPECT_EQ(data.lst_filesettings.size(), 1u);
        }
    }
}

// A large file is counted a piece at a time on several threads: it is refused exactly
// when its lists together hold more items than the limit, whichever piece brings the
// count past it, and nothing of it is loaded then.
TEST_F(DataFile, ALargeFileIsRefusedExactlyPastTheLimit) {
    struct Limiet {
        std::size_t oud = max_list_items();
        ~Limiet() { max_list_items() = oud; }
    } herstel;
    std::string m;
    for (int i = 0; i < 30000; ++i) m += std::string(static_cast<std::size_t>(i % 250), 'm') + "\xBE";
    const std::string s(5000, '\xBE');
    ASSERT_GT(m.size(), std::size_t{3} << 20);
    const std::string pad = map.pad("limiet.qfn");
    data.Instelling[Bookmark_1] = pad;
    for (const std::string vlag : {"0", "1"}) {
        auto sectie = [&](const std::string& t) {
            return vlag == "1" ? Encrypt_string(t, "tolv", data.Sleutels.Encryptie_sleutel) : t;
        };
        ASSERT_TRUE(Schrijf_recordbestand(
            pad, Bestand_header_type(),
            tekst_record({"2.28", "", vlag, "A\xBE", "", sectie(m), sectie(s), "", ""}), nullptr));
        for (const std::size_t limiet :
             {std::size_t{35001}, std::size_t{35000}, std::size_t{30000}, std::size_t{29000}}) {
            max_list_items() = limiet;
            berichten.boxes.clear();
            Open_bestand(app, pad);
            if (limiet >= 35001) {
                EXPECT_TRUE(berichten.boxes.empty()) << vlag << " " << limiet;
                EXPECT_EQ(data.lst_mutaties.size(), 30000u) << vlag << " " << limiet;
                EXPECT_EQ(data.lst_split.size(), 5000u) << vlag << " " << limiet;
            } else {
                ASSERT_EQ(berichten.boxes.size(), 1u) << vlag << " " << limiet;
                EXPECT_NE(berichten.boxes[0].text.find("20.47 " + std::to_string(limiet) + " 20.48"),
                          std::string::npos);
                for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty());
                EXPECT_TRUE(data.Huidig_bestand.empty());
            }
        }
    }
}

// A file larger than any data file can be (a sparse file of 2^63-1 bytes, or the largest the
// file system allows, and one of 1 TiB) is refused at once with its reason, as every file
// that cannot be read: memory is never sized by its length, and the open file stays open.
TEST_F(DataFile, AFileLargerThanAnyDataFileIsRefusedAtOnceWithItsReason) {
    vul_voorbeeld();
    const std::string open = map.pad("open.qfn");
    ASSERT_TRUE(Save_bestand(app, open));
    Open_bestand(app, open);
    ASSERT_EQ(data.Huidig_bestand, open);
    const std::uint64_t piek = test::piek_geheugen();
    for (const std::uint64_t gewenst : {std::uint64_t{INT64_MAX}, std::uint64_t{1} << 40}) {
        const std::string pad = map.pad("groot.qfn");
        const std::uint64_t lengte = test::maak_ijl_bestand(pad, gewenst);
        ASSERT_GT(lengte, grootste_recordbestand(Bestand_header_type()));
        berichten.boxes.clear();
        Open_bestand(app, pad);
        ASSERT_EQ(berichten.boxes.size(), 1u) << lengte;
        EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n20.152 " + pad + "\r\nTorvane CODE:#FF1-0") << lengte;
        EXPECT_EQ(data.Huidig_bestand, open);
        EXPECT_FALSE(data.lst_mutaties.empty());
    }
    EXPECT_LT(test::piek_geheugen() - piek, std::uint64_t{64} << 20);
}

// A save that could not keep all that the file it replaced carried says what and why, with
// the exclamation icon, and the file is saved: a user who may write a file of root's saves
// over it, and cannot give the new file to root.
TEST_F(DataFile, ASaveThatCouldNotKeepTheFilesOwnerSaysSoAndSaves) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user's, which root makes";
    vul_voorbeeld();
    const std::string pad = map.pad("gedeeld.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    std::filesystem::permissions(pad, std::filesystem::perms::all & ~std::filesystem::perms::others_exec &
                                          ~std::filesystem::perms::group_exec &
                                          ~std::filesystem::perms::owner_exec);
    std::filesystem::permissions(map.map(), std::filesystem::perms::all);
    data.lst_mutaties.append(test::mut("BNK-N", "0", "1.00", "01", "02", "2024", "By another user"));
    test::TempMap uitkomst;
    const std::string uit = test::als_gewone_gebruiker(uitkomst, [&] {
        berichten.boxes.clear();
        std::string t = Save_bestand(app, pad) ? "saved" : "failed";
        for (const auto& b : berichten.boxes)
            t += "|" + b.text + (b.icon == MsgIcon::Exclamation ? "|exclamation" : "|other icon");
        return t;
    });
    EXPECT_EQ(uit, "saved|20.153\r\n20.155: 20.72\r\n20.154: 20.72|exclamation");
    EXPECT_NE(test::lees_bytes(pad).find("By another user"), std::string::npos);
}

TEST_F(DataFile, EncryptedFileRoundTrips) {
    vul_voorbeeld();
    data.Versleuteld = "1";
    data.Opgeslagen_wachtwoord = "";
    const std::string pad = map.pad("e.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const auto lijst_voor = items(data.lst_mutaties);
    const std::string bytes = test::lees_bytes(pad);
    EXPECT_EQ(bytes.find("NL01BANK"), std::string::npos);

    Open_bestand(app, pad);
    EXPECT_EQ(data.Versleuteld, "1");
    EXPECT_EQ(items(data.lst_mutaties), lijst_voor);
    EXPECT_EQ(data.lst_filesettings[5], "Owner");
}

TEST_F(DataFile, PasswordPromptDecidesTheLoad) {
    vul_voorbeeld();
    data.Opgeslagen_wachtwoord = Encrypt_string("secret", "tinkerly", data.Sleutels.Encryptie_sleutel);
    const std::string pad = map.pad("p.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const std::string opgeslagen = data.Opgeslagen_wachtwoord;

    venster.prompt = [this, opgeslagen] {
        EXPECT_EQ(data.Wachtwoord_te_controleren, opgeslagen);
        EXPECT_FALSE(data.Wachtwoord_geaccepteerd);
    };
    Open_bestand(app, pad);
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(data.Huidig_bestand.empty());
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_TRUE(Is_bookmark(data, pad));

    venster.prompt = [this] { data.Wachtwoord_geaccepteerd = true; };
    Open_bestand(app, pad);
    EXPECT_EQ(data.Huidig_bestand, pad);
    EXPECT_EQ(data.Opgeslagen_wachtwoord, opgeslagen);
}

// A main window whose call of one kind runs out of memory, once.
struct UitputtendVenster : test::LogVenster {
    std::string bij;  // the logged call that fails
    void faal_bij_mij() {
        if (!bij.empty() && !log.empty() && log.back() == bij) {
            bij.clear();
            throw std::bad_alloc();
        }
    }
    void Set_knoppen_status() override {
        LogVenster::Set_knoppen_status();
        faal_bij_mij();
    }
    void Statusbalk_paneel(int paneel, const std::string& tekst) override {
        LogVenster::Statusbalk_paneel(paneel, tekst);
        faal_bij_mij();
    }
    void Quickscreen(int layout) override {
        LogVenster::Quickscreen(layout);
        faal_bij_mij();
    }
    void Toon_wachtwoord_prompt() override {
        LogVenster::Toon_wachtwoord_prompt();
        faal_bij_mij();
    }
};

// Whatever stops an open once the open file was closed, the program holds no file: no
// path, no records, and the reason is said.
TEST_F(DataFile, AnOpenThatStopsAfterTheOpenFileWasClosedLeavesNoFileOpen) {
    vul_voorbeeld();
    const std::string pad = map.pad("groot.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    data.Instelling[Instelling_quickscreen] = "1";
    for (const std::string& bij :
         std::vector<std::string>{"paneel2:" + pad, "quickscreen1", "knoppen", "wachtwoord"}) {
        SCOPED_TRACE(bij);
        UitputtendVenster venster;
        Toepassing eigen{data, taal, berichten, venster};
        Open_bestand(eigen, map.pad("anders.qfn"));  // (nothing there: nothing closed)
        vul_voorbeeld();
        data.Huidig_bestand = map.pad("vorig.qfn");
        if (bij == "wachtwoord") {
            data.Opgeslagen_wachtwoord = Encrypt_string("pw", "tinkerly", data.Sleutels.Encryptie_sleutel);
            ASSERT_TRUE(Save_bestand(app, pad));
        }
        // The first call of its kind once the open file is closed fails.
        venster.log.clear();
        venster.bij = bij;
        berichten.boxes.clear();
        Open_bestand(eigen, pad);
        EXPECT_TRUE(venster.bij.empty()) << "never called";
        EXPECT_EQ(data.Huidig_bestand, "");
        for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty());
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_NE(berichten.boxes[0].text.find("20.88"), std::string::npos) << berichten.boxes[0].text;
        EXPECT_NE(berichten.boxes[0].text.find("#FF1-0"), std::string::npos) << berichten.boxes[0].text;
        data.Opgeslagen_wachtwoord.clear();
    }

    // The lists' build itself stopping.
    vul_voorbeeld();
    ASSERT_TRUE(Save_bestand(app, pad));
    struct Stap {
        ~Stap() { na_de_telling() = nullptr; }
    } herstel;
    na_de_telling() = [] { throw std::bad_alloc(); };
    berichten.boxes.clear();
    Open_bestand(app, pad);
    EXPECT_EQ(data.Huidig_bestand, "");
    for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty());
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("20.88"), std::string::npos) << berichten.boxes[0].text;
}

TEST_F(DataFile, OtherVersionAsksFirst) {
    vul_voorbeeld();
    const std::string pad = map.pad("old.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    data.Programma_versie = "2.29";

    berichten.answers = {MsgAnswer::No};
    Open_bestand(app, pad);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    const auto& box = berichten.boxes[0];
    EXPECT_EQ(box.text, "20.35\r\n\r\n20.36 2.28\r\n20.37 2.29\r\n\r\n20.38\r\n20.39");
    EXPECT_EQ(box.title, "20.39");
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_TRUE(data.Huidig_bestand.empty());
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(Is_bookmark(data, pad));

    berichten.answers = {MsgAnswer::Yes};
    Open_bestand(app, pad);
    EXPECT_EQ(data.Huidig_bestand, pad);
}

TEST_F(DataFile, MissingFileOpensNothingAndSaysNothing) {
    Open_bestand(app, map.pad("missing.qfn"));
    Open_bestand(app, map.map());  // a folder is no file
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_TRUE(data.Huidig_bestand.empty());
    EXPECT_FALSE(Is_bookmark(data, map.pad("missing.qfn")));
}

// A name holding NUL is no file's name: the file named by the part before it is never
// opened in its place, the open file stays open, and the box says why.
TEST_F(DataFile, ANameHoldingNulIsRefusedBeforeTheOpenFileIsClosed) {
    vul_voorbeeld();
    const std::string ab = map.pad("ab");
    ASSERT_TRUE(Save_bestand(app, ab));
    const std::string open = map.pad("open.qfn");
    ASSERT_TRUE(Save_bestand(app, open));
    Open_bestand(app, open);
    ASSERT_EQ(data.Huidig_bestand, open);
    const std::size_t records = data.lst_mutaties.size();
    venster.log.clear();

    Open_bestand(app, ab + std::string("\0cd", 3));
    EXPECT_EQ(data.Huidig_bestand, open);
    EXPECT_EQ(data.lst_mutaties.size(), records);
    EXPECT_TRUE(venster.log.empty()) << "nothing closed";
    EXPECT_FALSE(Is_bookmark(data, ab + std::string("\0cd", 3)));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("20.118"), std::string::npos) << berichten.boxes[0].text;
}

// A bookmarked data file that stands but that the user may not read (its folder closed to
// him) is said to be unreadable, and why, and keeps its bookmark: it is not taken for a
// file that is gone.
TEST_F(DataFile, ABookmarkedFileTheUserMayNotReadIsSaidSoAndKeepsItsBookmark) {
    namespace fs = std::filesystem;
    const std::string boeken = map.pad("Boeken");
    fs::create_directories(boeken);
    const std::string pad = boeken + "/Huishouden.qfn";
    data.Versleuteld = "0";
    data.lst_filesettings.append("A");
    ASSERT_TRUE(Save_bestand(app, pad));
    data.Wis_lijsten();
    data.Instelling[Bookmark_1] = pad;
    fs::permissions(boeken, fs::perms::none);
    const std::string uitkomst = test::als_gewone_gebruiker(map, [&] {
        open_bookmark_command(app, 1);
        std::string r = data.Instelling[Bookmark_1] + "|" + data.Huidig_bestand;
        for (const auto& b : berichten.boxes) r += "|" + b.text;
        return r;
    });
    fs::permissions(boeken, fs::perms::owner_all);
    EXPECT_EQ(uitkomst, pad + "||19.0\r\n\r\n20.54 " + pad + "\r\nTorvane CODE:#FF1-0");
    // Readable again, the bookmark opens it.
    open_bookmark_command(app, 1);
    EXPECT_EQ(data.Huidig_bestand, pad);
}

TEST_F(DataFile, UnreadableFileShowsTheErrorBox) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"count 0", std::string("\0\0\0\0", 4)},
        {"truncated", std::string("\x01\0\0\0\x04\0"
                                  "2.2",
                                  9)},
    };
    for (const auto& c : cases) {
        berichten.boxes.clear();
        venster.log.clear();
        const std::string pad = map.pad("bad.qfn");
        test::schrijf_bytes(pad, c.bytes);
        Open_bestand(app, pad);
        ASSERT_EQ(berichten.boxes.size(), 1u) << c.what;
        EXPECT_TRUE(berichten.boxes[0].text.starts_with("19.0\r\n\r\n")) << c.what;
        EXPECT_TRUE(berichten.boxes[0].text.ends_with("\r\nTorvane CODE:#FF1-0")) << c.what;
        EXPECT_EQ(venster.log.back(), "paneel2:") << c.what;
        EXPECT_TRUE(data.Huidig_bestand.empty()) << c.what;
    }
}

TEST_F(DataFile, EncryptionFlagMustBeANumber) {
    const std::string pad = map.pad("x.qfn");
    ASSERT_TRUE(Schrijf_recordbestand(pad, Bestand_header_type(),
                                      tekst_record({"2.28", "", "", "a\xBE", "", "", "", "", ""}), nullptr));
    Open_bestand(app, pad);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-0"));
    EXPECT_TRUE(data.lst_filesettings.empty());
    EXPECT_TRUE(data.Huidig_bestand.empty());

    berichten.boxes.clear();
    data.lst_filesettings.append("x");
    data.Versleuteld = "";
    EXPECT_FALSE(Save_bestand(app, map.pad("y.qfn")));
    EXPECT_FALSE(std::filesystem::exists(map.pad("y.qfn")));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-1"));
}

TEST_F(DataFile, FailedSaveReportsAndKeepsTheOldFile) {
    vul_voorbeeld();
    const std::string pad = map.pad("keep.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const std::string oud = test::lees_bytes(pad);
    data.lst_mutaties.append("new");
    std::filesystem::permissions(map.map(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool schrijfbaar =
        std::filesystem::exists(map.pad("probe")) ||
        Schrijf_recordbestand(map.pad("probe"), Notitie_record_type(), tekst_record({""}), nullptr);
    if (!schrijfbaar) {  // root ignores folder permissions; the check is then meaningless
        EXPECT_FALSE(Save_bestand(app, pad));
        EXPECT_EQ(test::lees_bytes(pad), oud);
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-1"));
        EXPECT_EQ(venster.log.back(), "paneel2:");
    }
    std::filesystem::permissions(map.map(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(Save_bestand(app, map.pad("no/folder/x.qfn")));
    EXPECT_FALSE(Save_bestand(app, ""));
}

// The file has no escaping: an item holding the list terminator would come back as two
// items, so such a store is not written at all.
TEST_F(DataFile, AnItemHoldingTheListTerminatorIsRefused) {
    vul_voorbeeld();
    const std::string pad = map.pad("keep.qfn");
    ASSERT_TRUE(Save_bestand(app, pad));
    const std::string oud = test::lees_bytes(pad);
    struct Case {
        Recordlijst QF_Data::*lijst;
        const char* naam;
    };
    const Case cases[] = {{&QF_Data::lst_catagorien, "lst_catagorien"},
                          {&QF_Data::lst_leenlijst, "lst_leenlijst"}};
    for (const auto& c : cases) {
        berichten.boxes.clear();
        (data.*c.lijst)
            .append(
                "a\xBE"
                "b");
        for (const std::string& doel : {pad, map.pad("new.qfn")}) {
            berichten.boxes.clear();
            EXPECT_FALSE(Save_bestand(app, doel)) << c.naam;
            ASSERT_EQ(berichten.boxes.size(), 1u) << c.naam;
            EXPECT_NE(berichten.boxes[0].text.find(c.naam), std::string::npos) << berichten.boxes[0].text;
            EXPECT_TRUE(berichten.boxes[0].text.ends_with("#FF1-1"));
        }
        EXPECT_EQ(test::lees_bytes(pad), oud) << c.naam;
        EXPECT_FALSE(std::filesystem::exists(map.pad("new.qfn"))) << c.naam;
        (data.*c.lijst).remove((data.*c.lijst).size() - 1);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.map()), {}), 1);
}

TEST_F(DataFile, WisDataClearsTheFileButNotTheImportLines) {
    vul_voorbeeld();
    data.Huidig_bestand = "x";
    data.Selected_MuID = "BNK-1";
    data.Selected_CaID = "CAT-1";
    data.Bestand_gewijzigd = 1;
    data.temp_filter.append("f");
    data.temp_importfilter.assign("line\n", "\n");
    Wis_data(app);
    for (const Recordlijst* l : data.Opgeslagen_lijsten()) EXPECT_TRUE(l->empty());
    EXPECT_TRUE(data.temp_filter.empty());
    EXPECT_EQ(data.temp_importfilter.size(), 1u);
    EXPECT_TRUE(data.Huidig_bestand.empty() && data.Selected_MuID.empty() && data.Selected_CaID.empty());
    EXPECT_TRUE(data.Versleuteld.empty());
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    EXPECT_EQ(venster.log, (std::vector<std::string>{"knoppen", "statusbar"}));
}

}  // namespace
}  // namespace qz

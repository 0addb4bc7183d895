// Tests of the string-record file: its bytes, refused input, and writes that replace the old file whole.
#include "base/recordbestand.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/ijl_bestand.h"
#include "support/temp_map.h"

namespace qz {
namespace {

// Writes the low byte first, the byte order these files use; for example, u16(4) gives the bytes
// 0x04 0x00.
std::string u16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
// Same order over four bytes; u32(1) is the record count that starts each file here.
std::string u32(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

TEST(Recordbestand, TextsAreLengthAndBytes) {
    const RecordType type(3, Veldsoort::Tekst);
    const std::string bytes = encode_recordbestand(type, tekst_record({"2.28", "", "\xBD"}));
    // The expected layout is the 4-byte count, then each text as a 2-byte length followed by its
    // bytes. The empty text is only a zero length, and the single high byte is kept as it is.
    EXPECT_EQ(bytes, u32(1) + u16(4) + "2.28" + u16(0) + u16(1) + "\xBD");
}

TEST(Recordbestand, NumbersAreLittleEndianSingles) {
    const RecordType type{Veldsoort::Getal, Veldsoort::Getal, Veldsoort::Getal};
    const std::string bytes = encode_recordbestand(type, Record{3.0f, 0.0f, 1.0f});
    // Each number takes exactly four bytes with no length prefix, so three numbers follow the
    // count directly.
    EXPECT_EQ(bytes, u32(1) + std::string("\x00\x00\x40\x40", 4) + std::string(4, '\0') +
                         std::string("\x00\x00\x80\x3F", 4));
    Reden error;
    const auto r = decode_recordbestand(bytes, type, &error);
    ASSERT_TRUE(r) << error.engels();
    EXPECT_EQ(veld_getal(*r, 0), 3.0f);
}

TEST(Recordbestand, LongTextsUseTheEscapedLength) {
    const RecordType type(2, Veldsoort::Tekst);
    // The sizes straddle 65535. Below it, the length fits the 2-byte field. From 65535 up, that
    // field holds 0xFFFF as a marker followed by a 4-byte length, so 65535 itself must also be
    // escaped.
    for (std::size_t n : {65534u, 65535u, 65536u, 300000u}) {
        const std::string lang(n, 'x');
        const std::string bytes = encode_recordbestand(type, tekst_record({lang, "z"}));
        if (n < 65535) {
            // Offset 4 skips the count, landing on the first text's length field.
            EXPECT_EQ(bytes.substr(4, 2), u16(static_cast<unsigned>(n)));
        } else {
            EXPECT_EQ(bytes.substr(4, 6), u16(0xFFFF) + u32(static_cast<unsigned>(n)));
        }
        const auto r = decode_recordbestand(bytes, type, nullptr);
        ASSERT_TRUE(r) << n;
        EXPECT_EQ(veld_tekst(*r, 0), lang);
        EXPECT_EQ(veld_tekst(*r, 1), "z");
    }
}

TEST(Recordbestand, UnreadableInputIsRefusedWithoutTrustingCounts) {
    const RecordType type(2, Veldsoort::Tekst);
    // One record of two texts, "a" and "bc", without the leading count.
    const std::string goed = u16(1) + "a" + u16(2) + "bc";
    struct Case {
        const char* what;
        std::string bytes;
        bool readable;
    };
    // Only a count of 1 or more is readable. A count of 3 with a single record is accepted, so
    // only the first record is decoded. Bytes after that record are ignored. A length must fit in
    // what remains, so an escaped length near 4 GiB is refused instead of being sized.
    const Case cases[] = {
        {"empty file", "", false},
        {"count cut short", "\x01\x00", false},
        {"count 0", u32(0) + goed, false},
        {"negative count", u32(0xFFFFFFFFu) + goed, false},
        {"count 1", u32(1) + goed, true},
        {"count 3, one record", u32(3) + goed, true},
        {"trailing bytes ignored", u32(1) + goed + "rest", true},
        {"ends inside the record", u32(1) + u16(1) + "a" + u16(2) + "b", false},
        {"ends inside a length", u32(1) + u16(1) + "a" + "\x02", false},
        {"length past the end", u32(1) + u16(1) + "a" + u16(60000) + "bc", false},
        {"escaped length past the end", u32(1) + u16(0xFFFF) + u32(0xFFFFFFF0u) + "a", false},
    };
    for (const auto& c : cases) {
        Reden error;
        const auto r = decode_recordbestand(c.bytes, type, &error);
        EXPECT_EQ(r.has_value(), c.readable) << c.what;
        if (r) {
            EXPECT_EQ(veld_tekst(*r, 0), "a") << c.what;
            EXPECT_EQ(veld_tekst(*r, 1), "bc") << c.what;
        } else {
            // Every refusal must come with a reason.
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

TEST(Recordbestand, WriteReplacesTheOldFileWhole) {
    test::TempMap map;
    const std::string pad = map.pad("f.dat");
    const RecordType type(1, Veldsoort::Tekst);
    ASSERT_TRUE(Schrijf_recordbestand(pad, type, tekst_record({std::string(100, 'a')}), nullptr));
    ASSERT_TRUE(Schrijf_recordbestand(pad, type, tekst_record({"b"}), nullptr));
    // The shorter second write leaves none of the first file's 100 bytes behind.
    EXPECT_EQ(test::lees_bytes(pad), u32(1) + u16(1) + "b");
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.map()), {}), 1);
}

TEST(Recordbestand, FailedWriteKeepsTheOldFile) {
    test::TempMap map;
    const RecordType type(1, Veldsoort::Tekst);
    Reden error;
    // A missing parent folder makes the write fail with a reason.
    EXPECT_FALSE(Schrijf_recordbestand(map.pad("no/such/folder/f.dat"), type, tekst_record({"x"}), &error));
    EXPECT_FALSE(error.empty());
    // A folder in the way is reported, not replaced.
    std::filesystem::create_directory(map.pad("dir"));
    // When a folder stands at the path, the write fails and the folder is left in place.
    EXPECT_FALSE(Schrijf_recordbestand(map.pad("dir"), type, tekst_record({"x"}), &error));
    EXPECT_TRUE(std::filesystem::is_directory(map.pad("dir")));
}

TEST(Recordbestand, ReplacingKeepsRightsAndFollowsLinks) {
    namespace fs = std::filesystem;
    test::TempMap map;
    const RecordType type(1, Veldsoort::Tekst);
    const std::string pad = map.pad("private.qfn");
    ASSERT_TRUE(Schrijf_recordbestand(pad, type, tekst_record({"a"}), nullptr));
    // The owner-only rights set here are expected to carry over to the file that replaces it.
    fs::permissions(pad, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Schrijf_recordbestand(pad, type, tekst_record({"b"}), nullptr));
    EXPECT_EQ(fs::status(pad).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const std::string link = map.pad("link.qfn");
    fs::create_symlink(pad, link);
    // Writing through a symbolic link replaces its target and keeps the link, so reading the
    // target gives "c".
    ASSERT_TRUE(Schrijf_recordbestand(link, type, tekst_record({"c"}), nullptr));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(veld_tekst(*Lees_recordbestand(pad, type, nullptr), 0), "c");
}

// A file is judged by what it holds before memory is sized by its length: one larger than
// any file of its type is refused at once with its reason (a sparse file of 2^63-1 bytes, or
// the largest the file system allows, and one of 1 TiB), and one that holds its record and
// then a long hole is read as far as its record goes. Memory stays bounded either way.
TEST(Recordbestand, AFileIsJudgedByWhatItHoldsBeforeMemoryIsSizedByItsLength) {
    test::TempMap map;
    const std::uint64_t piek = test::piek_geheugen();
    for (const std::uint64_t gewenst : {std::uint64_t{INT64_MAX}, std::uint64_t{1} << 40}) {
        const std::string pad = map.pad("groot.dat");
        // maak_ijl_bestand returns the length it could actually make, which may be smaller than
        // asked if the file system has a limit. The assertion after it checks that the result is
        // still too large for the settings type.
        const std::uint64_t lengte = test::maak_ijl_bestand(pad, gewenst);
        ASSERT_GT(lengte, grootste_recordbestand(Instellingen_record_type())) << gewenst;
        for (const RecordType* type : {&Notitie_record_type(), &Instellingen_record_type(),
                                       &Filter_record_type(), &Taalrecord_type(), &Bestand_header_type()}) {
            Reden fout;
            Bestandsstand stand;
            // Each of the five record types must refuse the file before reading it, so
            // stand.bestaat stays false.
            EXPECT_FALSE(Lees_recordbestand(pad, *type, &fout, &stand)) << lengte;
            EXPECT_EQ(fout.engels(), "The file is larger than any file of its kind can be: " + pad) << lengte;
            EXPECT_FALSE(stand.bestaat) << "not read";
        }
    }
    // Within the largest a notes file can be: the record, then a hole of 4 GiB.
    const std::string pad = map.pad("notities.dat");
    const std::string record = encode_recordbestand(Notitie_record_type(), tekst_record({"a note"}));
    // A file exactly as long as the largest allowed notes file is accepted, and only its leading
    // record is decoded.
    ASSERT_EQ(test::maak_ijl_bestand(pad, grootste_recordbestand(Notitie_record_type()), record),
              grootste_recordbestand(Notitie_record_type()));
    Reden fout;
    const auto gelezen = Lees_recordbestand(pad, Notitie_record_type(), &fout);
    ASSERT_TRUE(gelezen) << fout.engels();
    EXPECT_EQ(veld_tekst(*gelezen, 0), "a note");
    // A text whose length runs past the end of the file is refused before it is sized.
    const std::string kapot = std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF", 10);
    test::maak_ijl_bestand(pad, std::uint64_t{1} << 30, kapot);
    EXPECT_FALSE(Lees_recordbestand(pad, Notitie_record_type(), &fout));
    EXPECT_EQ(fout.engels(), "Input past end of file");
    // Peak memory across the whole test may grow by less than 64 MiB, which rules out any buffer
    // sized from these lengths.
    EXPECT_LT(test::piek_geheugen() - piek, std::uint64_t{64} << 20);
}

TEST(Recordbestand, ReadingAMissingFileOrAFolderFails) {
    test::TempMap map;
    Reden error;
    EXPECT_FALSE(Lees_recordbestand(map.pad("missing"), Notitie_record_type(), &error));
    // Passing the temporary folder itself checks that a folder is refused like a missing file.
    EXPECT_FALSE(Lees_recordbestand(map.map(), Notitie_record_type(), &error));
}

}  // namespace
}  // namespace qz

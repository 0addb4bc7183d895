// Patchwell's core: the server's answer, versions, progress texts, download addresses,
// the version reader, the check of a download and its replacement.

#include "tools/updater/updater_kern.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/test_programma.h"
#include "support/temp_map.h"
#include "tools/updater/bestandsversie.h"
#include "tools/updater/verificatie.h"
#include "tools/updater/vervanging.h"
#include "updater_hulp.h"
#include "versie.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// Each case pairs a raw answer with the items it should give. An item is the text before a "½"
// terminator, and text after the last terminator is dropped. Adjacent terminators keep an empty
// item, so "a½½b½rest" gives a, empty, b. An answer with no terminator at all, such as a bare
// version, an empty body or an HTML page, still parses.
TEST(Serverantwoord, ItemsAreTheTextsBeforeEachTerminator) {
    struct Geval {
        std::string antwoord;
        std::vector<std::string> items;
    };
    const std::vector<Geval> gevallen = {
        {"2.29\xBDhttps://dl.example/q\xBD", {"2.29", "https://dl.example/q"}},
        {"2.29\xBDhttps://dl.example/q", {"2.29"}},
        {"\xBDhttps://dl.example/q\xBD", {"", "https://dl.example/q"}},
        {"2.29", {}},
        {"", {}},
        {"<html><body>Welcome</body></html>", {}},
        {"a\xBD\xBD"
         "b\xBDrest",
         {"a", "", "b"}},
    };
    for (const auto& g : gevallen) {
        const Serverantwoord a = Verwerk_serverdata(g.antwoord);
        // ok stays true in every case here, so a missing terminator is not reported as a failure;
        // callers see only an empty item list.
        EXPECT_TRUE(a.ok) << g.antwoord;
        EXPECT_EQ(a.items, g.items) << g.antwoord;
    }
}

TEST(Serverantwoord, ATerminatorBeyondCharacter32766EndsTheParse) {
    // Positions count from 1: a "½" at position 32,766 is the last one read.
    const std::string laatste = std::string(32765, '9') + "\xBD";
    // 32,765 nines plus the terminator put "½" exactly at position 32,766, the last position still
    // read, so this parse succeeds.
    EXPECT_TRUE(Verwerk_serverdata(laatste).ok);
    // "2.29½" fills positions 1 to 5 and the 32,761 x's fill 6 to 32,766, so the second "½" lands
    // at 32,767, one past the limit.
    const Serverantwoord te_ver = Verwerk_serverdata("2.29\xBD" + std::string(32761, 'x') + "\xBD");
    EXPECT_FALSE(te_ver.ok);
    // The failed parse still keeps the items found before the limit, here only "2.29", so callers
    // must check ok and not only the items.
    EXPECT_EQ(te_ver.items, std::vector<std::string>{"2.29"});
}

// Parts compare as numbers, not text: "2.3" is older than "2.28" because 3 < 28, and "10.0" beats
// "2.28". Parts after the minor are ignored, so "1.00.0006" is not older than "1.00".
TEST(Versievergelijking, MajorAndMinorCompareAsWholeNumbers) {
    struct Geval {
        const char* lokaal;
        const char* server;
        std::optional<bool> nieuwer;
    };
    // An empty local version loses to any server version. Spaces and CR LF around the server text
    // are ignored. An empty or unreadable server version, or one with a ten-digit minor part,
    // gives nullopt, not false.
    const std::vector<Geval> gevallen = {
        {"2.28", "2.28", false},
        {"2.28", "2.29", true},
        {"2.28", "10.0", true},
        {"2.28", "2.3", false},
        {"2.28", "3.0", true},
        {"10.0", "9.99", false},
        {"", "2.29", true},
        {"1.00.0006", "1.01", true},
        {"1.00.0006", "1.00", false},
        {"2.28", " 2.29\r\n", true},
        {"2.28", "abc", std::nullopt},
        {"2.28", "", std::nullopt},
        {"2.28", "2.9999999999", std::nullopt},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(is_nieuwere_versie(g.lokaal, g.server), g.nieuwer) << g.lokaal << " vs " << g.server;
}

// A signed file is installed only as the version the server announced, and only when
// that is newer than the installed program: an older signed build announced as newer
// is a downgrade.
TEST(Versievergelijking, TheDownloadedFileMustBeTheAnnouncedNewerVersion) {
    // bestand is the version read from the downloaded file, aangekondigd the one the server
    // announced, and geinstalleerd the version now in place.
    struct Geval {
        const char* bestand;
        const char* aangekondigd;
        const char* geinstalleerd;
        Versieoordeel oordeel;
    };
    // The cases give Anders when the file's major.minor differs from the announced one. They give
    // NietNieuwer when it matches but is not above the installed version, and Onleesbaar when the
    // file's version is empty or not a number. A fourth part such as ".0001" does not stop a
    // match.
    const std::vector<Geval> gevallen = {
        {"2.29", "2.29", "2.28", Versieoordeel::Installeren},
        {"2.29.0001", "2.29", "2.28", Versieoordeel::Installeren},
        {"10.0", "10.0", "9.99", Versieoordeel::Installeren},
        {"2.29", "2.29", "", Versieoordeel::Installeren},  // no program in place: installed afresh
        {"2.27", "2.29", "2.28", Versieoordeel::Anders},
        {"2.30", "2.29", "2.28", Versieoordeel::Anders},  // not what was announced either
        {"2.3", "2.30", "2.28", Versieoordeel::Anders},   // 3 is not 30
        {"2.29", "2.29", "2.29", Versieoordeel::NietNieuwer},
        {"2.29", "2.29", "2.30", Versieoordeel::NietNieuwer},  // replaced meanwhile by a newer one
        {"", "2.29", "2.28", Versieoordeel::Onleesbaar},
        {"version", "2.29", "2.28", Versieoordeel::Onleesbaar},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(beoordeel_bestandsversie(g.bestand, g.aangekondigd, g.geinstalleerd), g.oordeel)
            << g.bestand << " announced " << g.aangekondigd << " over " << g.geinstalleerd;

    // What a file holds is shown only as far as it is printable, and short.
    EXPECT_EQ(toonbare_versie("2.27\r\n"), "2.27");
    // Control bytes and the "½" byte are dropped. The literal is split so the hex escape ends
    // after 01; "\x0127" would be read as one longer escape.
    EXPECT_EQ(toonbare_versie("2.\x01"
                              "27\xBD"),
              "2.27");
    // Thirty nines show as the first 20 followed by "...", so a value is cut at 20 characters.
    EXPECT_EQ(toonbare_versie(std::string(30, '9')), std::string(20, '9') + "...");
}

TEST(Bestandsgrootte, OnlyAPositive32BitNumberIsASize) {
    // Only plain decimals from 1 to 2,147,483,647 count, with surrounding spaces trimmed. Zero, a
    // sign, a fraction, trailing letters, an empty header or any value past the 32-bit maximum
    // give -1.
    const std::vector<std::pair<std::string, std::int32_t>> gevallen = {
        {"1024", 1024}, {" 5000 ", 5000}, {"2147483647", 2147483647}, {"2147483648", -1}, {"0", -1}, {"", -1},
        {"-5", -1},     {"12abc", -1},    {"99999999999", -1},        {"1.5", -1},
    };
    for (const auto& [header, grootte] : gevallen) EXPECT_EQ(Lees_bestandsgrootte(header), grootte) << header;
}

TEST(Voortgang, KilobytesAreCutToFiveCharactersInTheUsersNumberFormat) {
    struct Geval {
        std::int64_t bytes;
        const char* engels;
        const char* nederlands;
    };
    // Bytes are divided by 1024 and the text is cut, not rounded, to five characters. 1023 bytes
    // is 0.99902… shown as "0.999". 1,234,567 bytes is 1205.63… shown as "1205". 123,456,789 bytes
    // is 120,563.27… whose first five characters give "12056".
    const std::vector<Geval> gevallen = {
        {0, "0", "0"},
        {512, "0.5", "0,5"},
        {1023, "0.999", "0,999"},
        {1024, "1", "1"},
        {1536, "1.5", "1,5"},
        {1234567, "1205", "1205"},
        {1048576, "1024", "1024"},
        {123456789, "12056", "12056"},
        {2147483647, "20971", "20971"},
    };
    for (const auto& g : gevallen) {
        // Each case runs with both separators. A whole result has no separator, so the English and
        // Dutch texts agree there.
        EXPECT_EQ(Kb_tekst(g.bytes, '.'), g.engels) << g.bytes;
        EXPECT_EQ(Kb_tekst(g.bytes, ','), g.nederlands) << g.bytes;
    }
    EXPECT_EQ(Voortgang_tekst(1024, 1024, '.'), " - Download progress: 1Kb / 1Kb");
    EXPECT_EQ(Voortgang_tekst(1048576, 1048576, ','), " - Download progress: 1024Kb / 1024Kb");
    // Done and total are each formatted as Kb_tekst does, with "Kb" after each. So 1536 bytes with
    // ',' gives "1,5Kb".
    EXPECT_EQ(Voortgang_tekst(1536, 1234567, ','), " - Download progress: 1,5Kb / 1205Kb");
}

TEST(Voortgang, PercentageRoundsHalvesToEvenAndStaysWithin0To100) {
    EXPECT_EQ(Percentage(0, 1024), 0);
    EXPECT_EQ(Percentage(512, 1024), 50);
    // Exact halves round to the even neighbour: 0.5% gives 0, 1.5% gives 2, and 2.5% gives 2 as
    // well.
    EXPECT_EQ(Percentage(1, 200), 0);  // 0.5
    EXPECT_EQ(Percentage(3, 200), 2);  // 1.5
    EXPECT_EQ(Percentage(5, 200), 2);  // 2.5
    EXPECT_EQ(Percentage(1024, 1024), 100);
    // More bytes done than the total is held at 100. A zero total gives 0 rather than dividing by
    // zero.
    EXPECT_EQ(Percentage(2000, 1024), 100);
    EXPECT_EQ(Percentage(5, 0), 0);
}

TEST(Downloadadres, HttpsOrHttpToThisComputerOnly) {
    const std::vector<std::pair<std::string, bool>> gevallen = {
        {"https://dl.example/QuilloryZozadiz", true},
        {"HTTPS://dl.example:8443/q?x=1", true},
        {"http://127.0.0.1:8080/q", true},
        {"http://localhost/q", true},
        {"http://[::1]:99/q", true},
        {"http://dl.example/q", false},
        {"http://127.0.0.1.evil.example/q", false},
        {"http://localhost@evil.example/q", false},
        {"https://user@dl.example/q", false},
        {"ftp://dl.example/q", false},
        {"file:///tmp/q", false},
        {"https:///q", false},
        {"https://dl.example/a b", false},
        {"", false},
        {"dl.example/q", false},
    };
    for (const auto& [adres, goed] : gevallen) EXPECT_EQ(is_toegestaan_downloadadres(adres), goed) << adres;
}

// lees_handtekening reads items 2 and 3, counting from 0. Item 2 must be exactly 64 hex digits in
// either case. Item 3 must be base64 that decodes to exactly 64 bytes. Fewer than four items
// fails, and later items are ignored.
TEST(Handtekening, ItemsTwoAndThreeMustBeAChecksumAndASignature) {
    const std::string hash = std::string(64, 'a');
    const std::string sig = test::base64(std::string(64, 'x'));
    EXPECT_TRUE(lees_handtekening({"2.29", "https://x/q", hash, sig}));
    EXPECT_TRUE(lees_handtekening({"2.29", "https://x/q", std::string(64, 'F'), sig, "more"}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q"}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q", hash}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q", std::string(63, 'a'), sig}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q", std::string(64, 'g'), sig}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q", hash, test::base64(std::string(63, 'x'))}));
    EXPECT_FALSE(lees_handtekening({"2.29", "https://x/q", hash, "not base64!"}));
}

// decodeer_base64 trims surrounding whitespace. It refuses an empty input, a length that is not a
// multiple of four, padding before the end, three or more padding characters, and characters
// outside the alphabet.
TEST(Handtekening, Base64IsReadStrictly) {
    EXPECT_EQ(decodeer_base64("TWFu"), "Man");
    EXPECT_EQ(decodeer_base64("TWE="), "Ma");
    EXPECT_EQ(decodeer_base64(" TQ==\n"), "M");
    for (const char* fout : {"", "TWF", "T=Fu", "TW==TWFu", "TWE*", "====", "T==="})
        EXPECT_FALSE(decodeer_base64(fout)) << fout;
    // A key is accepted only when its base64 decodes to exactly 32 bytes, the size of an Ed25519
    // public key.
    EXPECT_TRUE(lees_updatesleutel(test::base64(std::string(32, '\x01'))));
    EXPECT_FALSE(lees_updatesleutel(test::base64(std::string(31, '\x01'))));
    EXPECT_FALSE(lees_updatesleutel(""));
}

TEST(Verificatie, Sha256AndEd25519) {
    // The expected value is the standard SHA-256 test digest of "abc".
    EXPECT_EQ(test::hex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two fresh key pairs let the test check a signature under the wrong key and the key against
    // the other pair's signature. Dropping the first signature byte with substr(1) leaves 63
    // bytes, which must fail, as must an empty public key.
    const test::Sleutelpaar sleutel;
    const test::Sleutelpaar ander;
    const std::string programma = test::programma_bytes("2.29");
    const std::string sig = sleutel.onderteken(programma);
    EXPECT_TRUE(is_geldige_handtekening(programma, sig, sleutel.publiek()));
    EXPECT_FALSE(is_geldige_handtekening(programma + "x", sig, sleutel.publiek()));
    EXPECT_FALSE(is_geldige_handtekening(programma, sig, ander.publiek()));
    EXPECT_FALSE(is_geldige_handtekening(programma, ander.onderteken(programma), sleutel.publiek()));
    EXPECT_FALSE(is_geldige_handtekening(programma, sig.substr(1), sleutel.publiek()));
    EXPECT_FALSE(is_geldige_handtekening(programma, sig, ""));
}

// A file signed by the maker with the openssl tool, as the README describes it.
TEST(Verificatie, ASignatureMadeWithTheOpensslTool) {
    // Fixed key and answer items test verification against a signature not produced by the
    // Sleutelpaar helper; the signed content is the six bytes "hello\n".
    const auto sleutel = lees_updatesleutel("fv5ZgZvkhGQfvnfc2/thZAkctlN47gKX66QFPSUPQIA=");
    const auto handtekening = lees_handtekening(
        {"2.29", "https://dl.example/QuilloryZozadiz",
         "5891b5b522d5df086d0ff0b110fbd9d21bb4fc7163af34d08286a2e846f6be03",
         "YdVLGPxlGJNPYofKynstuNPQcEeoaSXm4yAFKrs9iBY4hn+A4Mffi6+vfBdfyQmXxZSkPKyDvycl2y7N/bhYBA=="});
    ASSERT_TRUE(sleutel);
    ASSERT_TRUE(handtekening);
    EXPECT_EQ(sha256("hello\n"), handtekening->sha256);
    EXPECT_TRUE(is_geldige_handtekening("hello\n", handtekening->ed25519, *sleutel));
    // Dropping the trailing newline changes the signed bytes, so the same signature must fail.
    EXPECT_FALSE(is_geldige_handtekening("hello", handtekening->ed25519, *sleutel));
}

TEST(Bestandsversie, SearchPatternAndReplace) {
    const std::string patroon = Maak_unicode_zoektekst("FileVersion");
    // The pattern is byte 1 followed by each character with a zero byte before it: 1 + 2 × 11 = 23
    // bytes. That matches the high byte of the type word 1 and the UTF-16 name that
    // programma_bytes writes, stopping before the name's final zero.
    ASSERT_EQ(patroon.size(), 23u);
    EXPECT_EQ(patroon.substr(0, 4), std::string("\x01\0F\0", 4));
    EXPECT_EQ(patroon.substr(21), std::string("\0n", 2));
    // An empty name gives an empty pattern, not the lone byte 1.
    EXPECT_EQ(Maak_unicode_zoektekst(""), "");

    // Every occurrence is replaced, and an empty search text leaves the input unchanged instead of
    // looping.
    EXPECT_EQ(Vervang_tekst("a.b.c", ".", ""), "abc");
    EXPECT_EQ(Vervang_tekst("aXXbXX", "XX", "X"), "aXbX");
    EXPECT_EQ(Vervang_tekst("abc", "d", "e"), "abc");
    EXPECT_EQ(Vervang_tekst("abc", "", "e"), "abc");
}

TEST(Bestandsversie, TheValueOfFileVersion) {
    EXPECT_EQ(bestandsversie_uit_bytes(test::programma_bytes("2.28")), "2.28");
    EXPECT_EQ(bestandsversie_uit_bytes(test::programma_bytes("1.00.0006")), "1.00.0006");
    // 5000 filler bytes before the block check that the search finds it well past the start of the
    // file.
    EXPECT_EQ(bestandsversie_uit_bytes(test::programma_bytes("10.1", std::string(5000, '\x90'))), "10.1");
    EXPECT_EQ(bestandsversie_uit_bytes(""), "");
    EXPECT_EQ(bestandsversie_uit_bytes("\x7F"
                                       "ELF without a version block"),
              "");

    // Without the UTF-16 names the plain ones are looked for, the value 12 bytes on.
    const auto nullen = [](std::size_t n) { return std::string(n, '\0'); };
    // From the start of "FileVersion", its 11 letters plus one zero put "3.1" at offset 12. The
    // three zeros after it end the value.
    EXPECT_EQ(bestandsversie_uit_bytes("xxStringFileInfo..FileVersion" + nullen(1) + "3.1" + nullen(3)),
              "3.1");
    // A single-byte value followed by one zero and the next entry: the value ends at
    // that zero, not at the next run of three zeros.
    EXPECT_EQ(bestandsversie_uit_bytes("FileVersion" + nullen(1) + "4.2" + nullen(1) + "InternalName" +
                                       nullen(1) + "Quillory" + nullen(3)),
              "4.2");
}

TEST(Bestandsversie, FromFiles) {
    test::TempMap map;
    test::schrijf_bytes(map.pad("prog"), test::programma_bytes("2.28"));
    test::schrijf_bytes(map.pad("leeg"), "");
    // An empty file, a missing path and a folder all give an empty version instead of an error.
    EXPECT_EQ(Lees_bestandsversie(map.pad("prog")), "2.28");
    EXPECT_EQ(Lees_bestandsversie(map.pad("leeg")), "");
    EXPECT_EQ(Lees_bestandsversie(map.pad("ontbreekt")), "");
    EXPECT_EQ(Lees_bestandsversie(map.map()), "");
}

TEST(Bestandsversie, TheBuiltMainProgramCarriesItsVersion) {
    // The version read from the built main program must equal kProgrammaVersie, so the reader and
    // the built version block stay in step.
    EXPECT_EQ(Lees_bestandsversie(QZ_MAIN_PROGRAM), kProgrammaVersie);
}

TEST(Vervanging, TheCheckedFileTakesThePlaceOfTheProgramInOneStep) {
    test::TempMap map;
    const std::string doel = map.pad("QuilloryZozadiz");
    const std::string tijdelijk = map.pad("qyfntmp.dat");
    test::schrijf_bytes(doel, "old program");
    // The stale file at the temporary path must be overwritten, not appended to: only "new
    // program" is left after writing.
    test::schrijf_bytes(tijdelijk, "left from an earlier attempt");

    TijdelijkBestand t;
    std::string fout;
    ASSERT_TRUE(t.open(tijdelijk, &fout)) << fout;
    ASSERT_TRUE(t.schrijf("new ", &fout));
    ASSERT_TRUE(t.schrijf("program", &fout));
    ASSERT_TRUE(t.sluit(&fout));
    EXPECT_EQ(test::lees_bytes(tijdelijk), "new program");
    // The temporary file is created as 0600, readable and writable by its owner only.
    EXPECT_EQ(fs::status(tijdelijk).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Writing the temporary file leaves the program untouched until Plaats_programma runs.
    EXPECT_EQ(test::lees_bytes(doel), "old program");

    // After the move the target holds the new bytes, the temporary path is gone, and the mode is
    // 0755: executable by all, writable by the owner only.
    ASSERT_TRUE(Plaats_programma(tijdelijk, doel, &fout)) << fout;
    EXPECT_EQ(test::lees_bytes(doel), "new program");
    EXPECT_FALSE(fs::exists(tijdelijk));
    struct stat st {};
    ASSERT_EQ(::stat(doel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST(Vervanging, ALinkAtTheTemporaryPathIsNotFollowed) {
    test::TempMap map;
    test::schrijf_bytes(map.pad("elders"), "someone else's file");
    // Before open, the temporary path is a symbolic link to another file.
    fs::create_symlink(map.pad("elders"), map.pad("qyfntmp.dat"));
    TijdelijkBestand t;
    std::string fout;
    ASSERT_TRUE(t.open(map.pad("qyfntmp.dat"), &fout)) << fout;
    ASSERT_TRUE(t.schrijf("download", &fout));
    ASSERT_TRUE(t.sluit(&fout));
    // open replaces the link rather than writing through it. The linked file keeps its bytes and
    // the path becomes a plain file.
    EXPECT_EQ(test::lees_bytes(map.pad("elders")), "someone else's file");
    EXPECT_FALSE(fs::is_symlink(map.pad("qyfntmp.dat")));
    t.verwijder();
    EXPECT_FALSE(fs::exists(map.pad("qyfntmp.dat")));
}

TEST(Vervanging, AFailedRenameLeavesTheProgram) {
    test::TempMap map;
    // The target is a folder with something in it: the rename cannot replace it.
    fs::create_directories(map.pad("QuilloryZozadiz/inside"));
    test::schrijf_bytes(map.pad("qyfntmp.dat"), "new program");
    std::string fout;
    // The error text carries the fixed phrase, and the folder and its contents stay in place.
    EXPECT_FALSE(Plaats_programma(map.pad("qyfntmp.dat"), map.pad("QuilloryZozadiz"), &fout));
    EXPECT_NE(fout.find("cannot put the new program in place"), std::string::npos) << fout;
    EXPECT_TRUE(fs::is_directory(map.pad("QuilloryZozadiz/inside")));
    // A missing source file also fails.
    EXPECT_FALSE(Plaats_programma(map.pad("missing"), map.pad("QuilloryZozadiz"), &fout));
}

TEST(Vervanging, AFolderTheUserMayNotChangeIsNotWritable) {
    test::TempMap map;
    // Only an existing folder counts; a missing path or a plain file gives false.
    EXPECT_TRUE(is_schrijfbare_map(map.map()));
    EXPECT_FALSE(is_schrijfbare_map(map.pad("missing")));
    test::schrijf_bytes(map.pad("file"), "x");
    EXPECT_FALSE(is_schrijfbare_map(map.pad("file")));
    // Even the superuser may not create files here.
    EXPECT_FALSE(is_schrijfbare_map("/proc/self"));
    // Permission bits do not bind the superuser, so the read-only folder case runs only for other
    // users. Owner rights are restored afterwards so the folder can be deleted again.
    if (::geteuid() != 0) {
        fs::create_directories(map.pad("ro"));
        fs::permissions(map.pad("ro"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(is_schrijfbare_map(map.pad("ro")));
        fs::permissions(map.pad("ro"), fs::perms::owner_all);
    }
}

TEST(StartProgramma, TheProgramStartsInItsOwnFolderWithoutArguments) {
    // The test launcher records each start instead of running anything. The program's parent
    // folder becomes the working folder, and "/" for a program at the root.
    platform::TestLauncher starter;
    std::string fout;
    EXPECT_TRUE(Start_programma(starter, "/opt/quillory/QuilloryZozadiz", &fout));
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/opt/quillory/QuilloryZozadiz");
    EXPECT_TRUE(starter.starts[0].arguments.empty());
    EXPECT_EQ(starter.starts[0].working_folder, "/opt/quillory");
    // With succeed false the start fails, and fout holds the reason text.
    starter.succeed = false;
    EXPECT_FALSE(Start_programma(starter, "/QuilloryZozadiz", &fout));
    EXPECT_EQ(starter.starts[1].working_folder, "/");
    EXPECT_EQ(fout, "No such file or directory");
}

// The real launcher's reason, as Patchwell shows it: the system's English words, on a
// Dutch or German desktop too.
TEST(StartProgramma, AProgramThatCannotStartSaysWhyInEnglish) {
    // Here the system launcher really tries to start each file: one path does not exist, and the
    // other is a script without execute permission.
    test::TempMap map;
    test::schrijf_bytes(map.pad("plain"), "#!/bin/sh\n");
    ::chmod(map.pad("plain").c_str(), 0644);
    const struct {
        std::string programma;
        const char* fout;
    } gevallen[] = {
        {map.pad("missing"), "No such file or directory"},
        {map.pad("plain"), "Permission denied"},  // not executable, for the superuser too
    };
    for (const auto& g : gevallen) {
        std::string fout;
        EXPECT_FALSE(Start_programma(platform::system_launcher(), g.programma, &fout)) << g.programma;
        EXPECT_EQ(fout, g.fout) << g.programma;
    }
}

}  // namespace
}  // namespace qz

// Tests of the cipher that protects data files: golden bytes and round trips; the key file of its keys.
#include "base/cipher.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/mutaties.h"
#include "app/sleutelbestand.h"
#include "base/recordbestand.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

std::string hex(std::string_view bytes) {
    std::string out;
    char buf[3];
    for (char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(c));
        out += buf;
    }
    return out;
}

const std::string& key() {
    return Standaard_sleutels().Encryptie_sleutel;
}

std::string identity_table() {
    std::string k(256, '\0');
    for (int i = 0; i < 256; ++i) k[static_cast<std::size_t>(i)] = static_cast<char>(i);
    return k;
}

// Enciphered values computed once, apart from this program, from the cipher's
// definition.
TEST(Cipher, GoldenValues) {
    EXPECT_EQ(Standaard_sleutels().Woord_wachtwoord, "tinkerly");
    EXPECT_EQ(Standaard_sleutels().Woord_secties, "tolv");
    EXPECT_EQ(hex(Encrypt_string("Password 1234 \xE9\xBD\xBE!", "tinkerly", key())),
              "FD8FB533ED6DA3EE0D8FCBB993ED8BD57A21");
    EXPECT_EQ(hex(Encrypt_string("abcdefghij", "tolv", identity_table())), "129F28B232E764DA526A");

    // 600 bytes that repeat every 256: the table is used cyclically, so the enciphered
    // bytes repeat too.
    std::string data(600, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 7 + 3) % 256);
    const std::string e = Encrypt_string(data, "tolv", key());
    EXPECT_EQ(CRC32_van_tekst(e), "508227BE");
    EXPECT_EQ(e.substr(256, 8), e.substr(0, 8));
    EXPECT_EQ(hex(e.substr(0, 8)), "4AEC1B6C28BDC41B");
    EXPECT_EQ(Decrypt_string(e, "tolv", key()), data);
}

// A text enciphered a piece at a time, with the position of each piece, gives the
// bytes of the whole-text cipher, for pieces that start anywhere in the table.
TEST(Cipher, PiecesGiveTheBytesOfTheWhole) {
    std::string data(1500, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 131 + 17) % 256);
    for (const char* woord : {"tolv", "tinkerly", "x"}) {
        const std::string geheel = Encrypt_string(data, woord, key());
        const Cipher_termen termen(woord, key());
        ASSERT_TRUE(termen.geldig());
        for (std::size_t stap : {1u, 7u, 255u, 256u, 257u, 1000u}) {
            std::string stukken = data;
            for (std::size_t van = 0; van + 1 < stukken.size(); van += stap)
                termen.versleutel(stukken.data() + van, std::min(stap, stukken.size() - 1 - van), van);
            EXPECT_EQ(stukken, geheel) << woord << " " << stap;
            for (std::size_t van = 0; van + 1 < stukken.size(); van += stap)
                termen.ontsleutel(stukken.data() + van, std::min(stap, stukken.size() - 1 - van), van);
            EXPECT_EQ(stukken, data) << woord << " " << stap;
        }
    }
    EXPECT_FALSE(Cipher_termen("", key()).geldig());
    EXPECT_FALSE(Cipher_termen(std::string(129, 'a'), key()).geldig());
    EXPECT_FALSE(Cipher_termen("tolv", "short").geldig());
}

TEST(Cipher, RoundTripKeepsLengthAndLastByte) {
    std::string section;
    for (int i = 0; i < 300; ++i) section += static_cast<char>("abc\xBD\xBE\x00\xFF"[i % 7]);
    const std::string e = Encrypt_string(section, "tolv", key());
    ASSERT_EQ(e.size(), 300u);
    EXPECT_NE(e, section);
    EXPECT_EQ(e.back(), section.back());
    EXPECT_EQ(Decrypt_string(e, "tolv", key()), section);
}

TEST(Cipher, MZeroUsesTheAverageAlone) {
    // "tolv": S = 453, A = 453 / 5 = 90. At m = 0 (indices 0 and 256), t = A: with the
    // table K[i] = i, "A" (65) gives s = (0 + 65 + 90) xor 255 = 100 and
    // c = (116 + 90 + 100) mod 256 = 50.
    std::string data(258, 'A');
    const std::string e = Encrypt_string(data, "tolv", identity_table());
    EXPECT_EQ(static_cast<unsigned char>(e[0]), 50u);
    EXPECT_EQ(static_cast<unsigned char>(e[256]), 50u);
    EXPECT_NE(static_cast<unsigned char>(e[1]), 50u);
}

TEST(Cipher, Refusals) {
    EXPECT_EQ(Encrypt_string("", "tolv", key()), "");
    EXPECT_EQ(Encrypt_string("x", "tolv", key()), "x");  // only the last byte, which never changes
    EXPECT_EQ(Decrypt_string("x", "tolv", key()), "x");
    const std::string p128(128, 'p');
    const std::string p129(129, 'p');
    EXPECT_EQ(Decrypt_string(Encrypt_string("secret", p128, key()), p128, key()), "secret");
    EXPECT_EQ(Encrypt_string("secret", p129, key()), "");
    EXPECT_EQ(Encrypt_string("secret", "", key()), "");
    EXPECT_EQ(Encrypt_string("secret", "tolv", key().substr(0, 255)), "");

    std::string data = "secret";
    EXPECT_EQ(Encrypt_bytes(data, p129, key()), "");
    EXPECT_EQ(data, "secret");  // unchanged when refused
    const std::string e = Encrypt_bytes(data, "tolv", key());
    EXPECT_EQ(e, data);  // changed in place and given back
    EXPECT_EQ(Decrypt_bytes(data, "tolv", key()), "secret");
    EXPECT_EQ(Bytes_naar_string(String_naar_bytes("\xE9\xBD")), "\xE9\xBD");
}

TEST(Cipher, PasswordComparedInWindows1252) {
    const Cipher_sleutels& k = Standaard_sleutels();
    const std::string stored = Encrypt_string("geheim\xE9", k.Woord_wachtwoord, k.Encryptie_sleutel);
    EXPECT_TRUE(password_matches(stored, "geheim\xC3\xA9", k));  // "geheimé" as the text box gives it
    EXPECT_FALSE(password_matches(stored, "geheime", k));
    EXPECT_FALSE(password_matches(stored, "Geheim\xC3\xA9", k));
    // A character Windows-1252 lacks would become "?": it never matches a stored "?".
    const std::string question = Encrypt_string("ab?", k.Woord_wachtwoord, k.Encryptie_sleutel);
    EXPECT_TRUE(password_matches(question, "ab?", k));
    EXPECT_FALSE(password_matches(question, "ab\xC5\x82", k));  // U+0142
}

class KeyFile : public ::testing::Test {
  protected:
    void SetUp() override { f.data.Instellingen_pad = f.map.pad("qyfnset.dat"); }
    std::string path() const { return f.map.pad(kSleutelbestandNaam); }
    test::AppFixture f;
};

TEST_F(KeyFile, WrittenWithTheBuiltInKeysWhenMissing) {
    EXPECT_EQ(key_file_path(f.data), path());
    EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::Written);
    EXPECT_EQ(f.data.Sleutels.Encryptie_sleutel, key());
    const auto r = Lees_recordbestand(path(), RecordType(3, Veldsoort::Tekst), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(veld_tekst(*r, 0), key());
    EXPECT_EQ(veld_tekst(*r, 1), "tinkerly");
    EXPECT_EQ(veld_tekst(*r, 2), "tolv");
    EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::Loaded);
    EXPECT_TRUE(f.berichten.boxes.empty());
}

TEST_F(KeyFile, KeysOfTheFileAreUsed) {
    ASSERT_TRUE(Schrijf_recordbestand(path(), RecordType(3, Veldsoort::Tekst),
                                      tekst_record({identity_table(), "other", "words"}), nullptr));
    EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::Loaded);
    EXPECT_EQ(f.data.Sleutels.Encryptie_sleutel, identity_table());
    EXPECT_EQ(f.data.Sleutels.Woord_wachtwoord, "other");
    EXPECT_EQ(f.data.Sleutels.Woord_secties, "words");
}

TEST_F(KeyFile, ADamagedFileIsReportedAndLeftAlone) {
    const std::string bad_table = Schrijf_recordbestand(path(), RecordType(3, Veldsoort::Tekst),
                                                        tekst_record({"short", "a", "b"}), nullptr)
                                      ? test::lees_bytes(path())
                                      : "";
    for (const std::string& bytes : {std::string("garbage"), bad_table}) {
        test::schrijf_bytes(path(), bytes);
        f.berichten.boxes.clear();
        f.data.Sleutels.Encryptie_sleutel = "changed";
        EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::Damaged);
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_TRUE(f.berichten.boxes[0].text.ends_with("#FF1-7"));
        EXPECT_EQ(test::lees_bytes(path()), bytes);  // not replaced
        EXPECT_EQ(f.data.Sleutels.Encryptie_sleutel, key());
    }
}

// A settings folder whose name holds NUL holds no key file: the keys of a file at the
// name cut at the NUL are never taken, nor is that file written over.
TEST_F(KeyFile, NoneInAFolderWhoseNameHoldsNul) {
    ASSERT_TRUE(Schrijf_recordbestand(f.map.pad("ab"), RecordType(3, Veldsoort::Tekst),
                                      tekst_record({identity_table(), "other", "words"}), nullptr));
    const std::string bytes = test::lees_bytes(f.map.pad("ab"));
    f.data.Instellingen_pad = f.map.pad("ab") + std::string("\0cd/qyfnset.dat", 15);
    EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::NotWritten);
    EXPECT_EQ(f.data.Sleutels.Encryptie_sleutel, key());
    EXPECT_TRUE(f.berichten.boxes.empty());
    EXPECT_EQ(test::lees_bytes(f.map.pad("ab")), bytes);
}

TEST_F(KeyFile, NotWrittenWhenTheFolderIsMissing) {
    f.data.Instellingen_pad = f.map.pad("no folder/qyfnset.dat");
    EXPECT_EQ(load_cipher_keys(f.app), KeyFileStatus::NotWritten);
    EXPECT_EQ(f.data.Sleutels.Encryptie_sleutel, key());
    EXPECT_TRUE(f.berichten.boxes.empty());
}

}  // namespace
}  // namespace qz

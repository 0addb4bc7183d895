// The file settings without a window: numbers, typed characters, saving, the default
// categories, the summary of a file on disk and the new-file command. Texts come from
// the marker table: text S.I reads "S.I".

#include "app/bestandsinstellingen.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/instellingen.h"
#include "app/nieuw_bestand.h"
#include "base/cipher.h"
#include "base/tekst.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// ---------------------------------------------------------------- numbers and keys

TEST(Balances, FixedFormatWithEitherSeparatorTyped) {
    // Each row gives the typed text, the separator to write with, and the expected two-decimal
    // result. For example, "-0,125" with ',' reads as -0.125, rounds away from zero to -0.13 and
    // is written "-0,13". "999999.999" carries into a seventh digit, giving "1000000.00". Empty or
    // non-numeric text gives zero.
    const struct {
        const char* typed;
        char separator;
        const char* fixed;
    } kCases[] = {
        {"12,5", '.', "12.50"},    {"12.5", ',', "12,50"},   {"", '.', "0.00"},
        {"abc", '.', "0.00"},      {"-5", '.', "-5.00"},     {"1234.567", '.', "1234.57"},
        {"0,005", '.', "0.01"},    {"-0,125", ',', "-0,13"}, {"999999.999", '.', "1000000.00"},
        {"1.234,56", '.', "1.23"},  // every "," is a point: the leading number ends at the second
    };
    // Either separator is accepted in the typed text, whatever separator is asked for in the
    // output.
    for (const auto& c : kCases) EXPECT_EQ(balance_fixed(c.typed, c.separator), c.fixed) << c.typed;
    // A comma reads as the decimal point here, not as grouping, so "1000000,00" is one million
    // rather than a hundred million.
    EXPECT_DOUBLE_EQ(read_balance("1000000,00"), 1000000.0);
    EXPECT_DOUBLE_EQ(read_balance("-12,5"), -12.5);
    // Sizes in KB: exact halves of a cent round away from zero.
    EXPECT_EQ(format_fixed(9.0 / 1024, ','), "0,01");
    // 2560 / 1024 is exactly 2.5, so no rounding happens and only the padding to two decimals
    // shows.
    EXPECT_EQ(format_fixed(2560.0 / 1024, '.'), "2.50");
    // The expected "0.01" needs the half cent to round up even after the floating-point product,
    // whatever its last bit comes to.
    EXPECT_EQ(format_fixed(5.0 / 1024 * 1.024, '.'), "0.01");  // 0.005
}

// balance_key judges a key against the text already in the box; account_key judges the key alone.
TEST(Keys, BalanceAndAccountFilters) {
    // A control character is no part of a balance or an account number.
    constexpr int kBackspace = '\b';
    // Reading the rows: '-' passes only into an empty box and brings a message anywhere else. A
    // separator is dropped in an empty box and once either separator is present. Digits still pass
    // after a separator.
    const struct {
        const char* box;
        int key;
        KeyOutcome uitkomst;
    } kBalance[] = {
        {"", '-', KeyOutcome::Pass},
        {"12", '-', KeyOutcome::Message},
        {"-", '-', KeyOutcome::Message},
        {"", ',', KeyOutcome::Drop},
        {"", '.', KeyOutcome::Drop},
        {"12", ',', KeyOutcome::Pass},
        {"12", '.', KeyOutcome::Pass},
        {"1,2", '.', KeyOutcome::Drop},
        {"1.2", ',', KeyOutcome::Drop},
        {"1.2", '7', KeyOutcome::Pass},
        {"1.2", kBackspace, KeyOutcome::Drop},
        {"", 'a', KeyOutcome::Drop},
        {"", 22, KeyOutcome::Drop},  // paste
    };
    // The box text is quoted in the failure message because the same key gives different outcomes
    // for different boxes.
    for (const auto& c : kBalance)
        EXPECT_EQ(balance_key(c.box, c.key), c.uitkomst) << "'" << c.box << "' + " << c.key;
    // Every non-digit is dropped from an account number, even the separators and minus that a
    // balance accepts.
    for (int key : {int{','}, int{'.'}, int{'-'}, int{'a'}, 22, kBackspace})
        EXPECT_EQ(account_key(key), KeyOutcome::Drop) << key;
    // Only the two ends of the digit range are tried.
    for (int key : {int{'0'}, int{'9'}}) EXPECT_EQ(account_key(key), KeyOutcome::Pass) << key;
}

// ---------------------------------------------------------------- saving

class SaveTest : public ::testing::Test, public test::AppFixture {
  protected:
    // The six settings are stored in the order account, balance, iron balance, notes, currency,
    // owner, as the check after the save shows. One category and one mutation are there so the
    // tests can see that saving an open file leaves them alone.
    SaveTest() {
        for (const char* s : {"NL00BANK0123456789", "1500.00", "100.00", "notes", "\x80", "Anna"})
            data.lst_filesettings.append(s);
        data.lst_catagorien.append("bestaand");
        data.lst_mutaties.append("mutatie");
        data.Versleuteld = "0";
        data.Instelling[Instelling_quickscreen] = "2";
    }

    // Balances are shown with the separator passed in, so the stored "1500.00" comes back as
    // "1500,00".
    FileSettingsFields velden() { return read_file_settings(data, ','); }

    // The same toestand is passed to every save, so state kept between saves, such as warnings
    // already shown, lasts across calls within a test.
    SaveOutcome opslaan(const FileSettingsFields& v) { return save_file_settings(app, v, toestand); }

    // A copy, so it can be compared before and after a save.
    std::vector<std::string> instellingen() const { return data.lst_filesettings.kopie(); }

    // Tests that loop reset it with {} so that an earlier round's state does not carry over.
    SaveState toestand;
};

TEST_F(SaveTest, OpenFileSavesExactlyTheSixSettings) {
    auto v = velden();
    EXPECT_EQ(v.balance, "1500,00");
    v.balance = "1234,5";  // typed with the locale's comma
    v.notes = "line 1\r\nline 2";
    v.currency = "CHF";
    v.owner = "Bert";
    // The balance typed with a comma is stored with a point and padded to two decimals, "1234.50".
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_EQ(instellingen(), (std::vector<std::string>{"NL00BANK0123456789", "1234.50", "100.00",
                                                        "line 1\r\nline 2", "CHF", "Bert"}));
    // Saving also makes the new currency the one in use.
    EXPECT_EQ(data.Huidige_munteenheid, "CHF");
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    EXPECT_EQ(data.lst_catagorien.kopie(), std::vector<std::string>{"bestaand"});
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
    // An open file only refreshes the buttons; a new file also gets a layout, as in the new-file
    // test.
    EXPECT_EQ(venster.log, std::vector<std::string>{"knoppen"});  // no layout for an open file
    EXPECT_TRUE(berichten.boxes.empty());
}

// Stored values with commas come from a file written under a comma locale. Reading with '.' shows
// them with a point, and "-75,5" is padded to "-75.50".
TEST_F(SaveTest, BalancesOfAFileFromACommaLocaleAreReadAndStoredWithAPoint) {
    data.lst_filesettings.set(1, "1234,50");
    data.lst_filesettings.set(2, "-75,5");
    auto v = read_file_settings(data, '.');
    EXPECT_EQ(v.balance, "1234.50");
    EXPECT_EQ(v.iron_balance, "-75.50");
    // The save writes them back in point form.
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_EQ(data.lst_filesettings[1], "1234.50");
    EXPECT_EQ(data.lst_filesettings[2], "-75.50");
}

// Each case changes one field through a pointer to member and puts a refused text there. Every
// such case must return Refused with exactly one critical box.
TEST_F(SaveTest, RefusedTextsShowTheirMessageAndChangeNothing) {
    const std::vector<std::string> voor = instellingen();
    const struct {
        std::string FileSettingsFields::*veld;
        const char* tekst;
    } kCases[] = {
        {&FileSettingsFields::notes, "see Cat-1"},
        {&FileSettingsFields::owner, "Anna \xBD"},
        {&FileSettingsFields::currency, "\xBC"},
        {&FileSettingsFields::owner, "Anna \xBE"},  // the item terminator of the file
        {&FileSettingsFields::notes, "x\xBE y"},
        {&FileSettingsFields::account, "bnk-1"},
        {&FileSettingsFields::balance, "12\xBE"},
    };
    for (const auto& c : kCases) {
        berichten.boxes.clear();
        auto v = velden();
        v.*c.veld = c.tekst;
        EXPECT_EQ(opslaan(v), SaveOutcome::Refused) << c.tekst;
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "19.1");
        EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical);
    }

    // An empty currency is refused in a different way, with an exclamation box instead of the
    // critical one.
    berichten.boxes.clear();
    auto v = velden();
    v.currency = "";
    EXPECT_EQ(opslaan(v), SaveOutcome::Refused);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "3.11");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Exclamation);

    // A password character Windows-1252 cannot hold.
    berichten.boxes.clear();
    // "ab?" holds no refused character, so the refusal here comes from password_fits being false.
    v = velden();
    v.password = "ab?";
    v.password_fits = false;
    EXPECT_EQ(opslaan(v), SaveOutcome::Refused);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "19.1");

    // After every refusal nothing has changed: settings, changed flag, stored password and window
    // log are all as before.
    EXPECT_EQ(instellingen(), voor);
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    EXPECT_EQ(data.Opgeslagen_wachtwoord, "");
    EXPECT_TRUE(venster.log.empty());
}

// Characters refused in the other fields pass in a password. The password is stored encrypted, and
// decrypting it with the same keys gives back the exact bytes.
TEST_F(SaveTest, ThePasswordIsNotCheckedForReservedCharacters) {
    auto v = velden();
    v.password = "a\xBD\xBE-CAT-";
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_EQ(Decrypt_string(data.Opgeslagen_wachtwoord, data.Sleutels.Woord_wachtwoord,
                             data.Sleutels.Encryptie_sleutel),
              "a\xBD\xBE-CAT-");
}

// Each balance of a million or more warns once and does not save. The first save warns for the
// balance and the second for the iron balance. The state in toestand remembers both, so the third
// save goes through.
TEST_F(SaveTest, MillionWarningsComeOncePerFieldThenTheValueSaves) {
    auto v = velden();
    v.balance = "1000000";
    v.iron_balance = "2000000,5";
    const std::vector<std::string> voor = instellingen();

    EXPECT_EQ(opslaan(v), SaveOutcome::Warned);
    EXPECT_EQ(opslaan(v), SaveOutcome::Warned);
    EXPECT_EQ(instellingen(), voor);
    EXPECT_EQ(opslaan(v), SaveOutcome::Saved);
    // "1000000" is exactly a million and still warned, so the limit includes a million itself.
    EXPECT_EQ(data.lst_filesettings[1], "1000000.00");
    // "2000000,5" is stored with a point and padded, "2000000.50".
    EXPECT_EQ(data.lst_filesettings[2], "2000000.50");

    ASSERT_EQ(berichten.boxes.size(), 2u);
    // The two boxes differ only in their first line, which names the field; the rest of the text
    // and the title are shared.
    EXPECT_EQ(berichten.boxes[0].text, "3.43\r\n3.44\r\n3.45\r\n\r\n3.46");
    EXPECT_EQ(berichten.boxes[0].title, "3.48");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(berichten.boxes[1].text, "3.47\r\n3.44\r\n3.45\r\n\r\n3.46");
}

// "999999,99" is under the limit and "-5000000" is negative, so neither warns and each saves on
// the first try.
TEST_F(SaveTest, BalancesBelowAMillionOrNegativeSaveAtOnce) {
    for (const char* saldo : {"999999,99", "-5000000"}) {
        toestand = {};
        auto v = velden();
        v.balance = saldo;
        v.iron_balance = saldo;
        EXPECT_EQ(opslaan(v), SaveOutcome::Saved) << saldo;
    }
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(SaveTest, PasswordAndEncryptionAreIndependentAndUseTheKeysInUse) {
    // Keys of the key file, not the built-in ones.
    data.Sleutels.Woord_wachtwoord = "anderwoord";
    // The table maps byte i to 255 - i and differs from the built-in key, so the expected text can
    // only match if the save uses data.Sleutels.
    std::string tabel(256, '\0');
    for (int i = 0; i < 256; ++i) tabel[static_cast<std::size_t>(i)] = static_cast<char>(255 - i);
    data.Sleutels.Encryptie_sleutel = tabel;

    auto v = velden();
    v.password = "geheim";
    v.encrypted = false;
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_NE(data.Opgeslagen_wachtwoord, "geheim");
    EXPECT_EQ(data.Opgeslagen_wachtwoord, Encrypt_string("geheim", "anderwoord", tabel));
    EXPECT_EQ(data.Versleuteld, "0");
    // Reading the boxes decrypts the stored password with the same keys.
    EXPECT_EQ(velden().password, "geheim");

    // Password and encryption flag are set apart: clearing one while setting the other changes
    // both stored values as given.
    v.password = "";
    v.encrypted = true;
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_EQ(data.Opgeslagen_wachtwoord, "");
    EXPECT_EQ(data.Versleuteld, "1");
    EXPECT_TRUE(velden().encrypted);
}

// An empty flag counts as not encrypted, and reading writes "0" back into data.
TEST_F(SaveTest, ReadingTheBoxesMakesAnEmptyEncryptionFlagZero) {
    data.Versleuteld = "";
    EXPECT_FALSE(velden().encrypted);
    EXPECT_EQ(data.Versleuteld, "0");
    // With only five settings, reading throws out_of_range; it does not fill in a sixth.
    data.lst_filesettings.remove(5);
    EXPECT_THROW(velden(), std::out_of_range);
}

TEST_F(SaveTest, NewFileGetsSixSettingsTheSevenCategoriesAndThePreferredLayout) {
    // Nieuw_geannuleerd is set to 1 so the test can see that a saved new file clears it.
    data.Wis_lijsten();
    data.Nieuw_geannuleerd = 1;
    toestand.new_file = true;
    FileSettingsFields v;
    v.currency = "\x80";
    // Apart from the currency, the fields keep their defaults: empty texts and balances stored as
    // "0.00".
    ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
    EXPECT_EQ(instellingen(), (std::vector<std::string>{"", "0.00", "0.00", "", "\x80", ""}));
    // Seven default categories are added in the order of their CAT-STD codes 1, 3, 2, 4, 5, 6, 7.
    EXPECT_EQ(data.lst_catagorien.kopie(), (std::vector<std::string>{
                                               "3.29\xBD"
                                               "3.30\xBD"
                                               "0\xBD"
                                               "CAT-STD10000\xBD"
                                               "15\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.31\xBD"
                                               "3.32\xBD"
                                               "0\xBD"
                                               "CAT-STD30000\xBD"
                                               "16\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.33\xBD"
                                               "3.34\xBD"
                                               "0\xBD"
                                               "CAT-STD20000\xBD"
                                               "17\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.35\xBD"
                                               "3.36\xBD"
                                               "0\xBD"
                                               "CAT-STD40000\xBD"
                                               "19\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.37\xBD"
                                               "3.38\xBD"
                                               "0\xBD"
                                               "CAT-STD50000\xBD"
                                               "6\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.39\xBD"
                                               "3.40\xBD"
                                               "0\xBD"
                                               "CAT-STD60000\xBD"
                                               "7\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                               "3.41\xBD"
                                               "3.42\xBD"
                                               "0\xBD"
                                               "CAT-STD70000\xBD"
                                               "8\xBD"
                                               "0\xBD\xBD"
                                               "0\xBD",
                                           }));
    EXPECT_EQ(data.Nieuw_geannuleerd, 0);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
    // With quickscreen setting "2", a new file gets that layout before the buttons are refreshed.
    EXPECT_EQ(venster.log, (std::vector<std::string>{"quickscreen2", "knoppen"}));
}

TEST_F(SaveTest, OnlySettingsOneToFourChooseALayout) {
    // "0", "5", "" and "12" lie outside one to four, so only the buttons are refreshed. Within the
    // range only "4" is tried.
    for (const char* s : {"0", "5", "", "12", "4"}) {
        venster.log.clear();
        data.Instelling[Instelling_quickscreen] = s;
        toestand = {};
        toestand.new_file = true;
        auto v = velden();
        ASSERT_EQ(opslaan(v), SaveOutcome::Saved);
        EXPECT_EQ(venster.log.front(), std::string(s) == "4" ? "quickscreen4" : "knoppen") << s;
    }
}

// ---------------------------------------------------------------- the summary

class SummaryTest : public ::testing::Test, public test::AppFixture {
  protected:
    SummaryTest() {
        data.Aanbevolen_maximum = 1000;
        data.Huidig_bestand = map.pad("huishouden.qfn");
        test::schrijf_bytes(data.Huidig_bestand, "123456789");  // CRC-32 CBF43926
    }
    // vul adds to the lists without clearing them, so its counts add up over calls.
    void vul(std::size_t mutaties, std::size_t split, std::size_t catagorieen) {
        for (std::size_t i = 0; i < mutaties; ++i) data.lst_mutaties.append("m");
        for (std::size_t i = 0; i < split; ++i) data.lst_split.append("s");
        for (std::size_t i = 0; i < catagorieen; ++i) data.lst_catagorien.append("c");
    }
    platform::TestLocale locale;
};

TEST_F(SummaryTest, DescribesTheFileOnDisk) {
    vul(3, 2, 7);
    const FileSummary o = file_summary(app, locale);
    // Size: 9 bytes / 1024 ≈ 0.0088, which rounds to "0,01". The count "5" is the 3 mutations plus
    // the 2 split parts; the categories count 7.
    EXPECT_EQ(o.values, (std::vector<std::string>{": CBF43926", ": 0,01KB", ": 14-12-2026 15:04:05",
                                                  ": 5 3.27, 7 3.28"}));
    EXPECT_FALSE(o.over_maximum);
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(SummaryTest, SplitPartsCountTowardTheRecommendedMaximum) {
    // 900 + 99 = 999 rows stays under the maximum of 1000.
    vul(900, 99, 0);
    EXPECT_FALSE(file_summary(app, locale).over_maximum);
    // One more split part makes 1000, equal to Aanbevolen_maximum, and that already counts as
    // over.
    vul(0, 1, 0);
    EXPECT_TRUE(file_summary(app, locale).over_maximum);
}

TEST_F(SummaryTest, CountsBeyondSixteenBitsAreShown) {
    // 30000 + 5000 = 35000 is more than 32767, the largest signed 16-bit value, and is still shown
    // in full.
    vul(30000, 5000, 2);
    EXPECT_EQ(file_summary(app, locale).values.at(3), ": 35000 3.27, 2 3.28");
}

TEST_F(SummaryTest, UnsavedOrMissingFileLeavesTheLabels) {
    // With no file name, no values are given and no box is shown.
    data.Huidig_bestand = "";
    EXPECT_TRUE(file_summary(app, locale).values.empty());
    EXPECT_TRUE(berichten.boxes.empty());

    // A name with no file behind it gives a box that carries the code #F3-2.
    data.Huidig_bestand = map.pad("weg.qfn");
    EXPECT_TRUE(file_summary(app, locale).values.empty());
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("Torvane CODE:#F3-2"), std::string::npos);
}

// A name holding NUL is refused with the tables' reason, whether or not a file stands at
// the name cut at the NUL; that file is never described.
TEST_F(SummaryTest, ANameHoldingNulIsRefused) {
    for (const std::string& naam : {data.Huidig_bestand, map.pad("none.qfn")}) {
        SCOPED_TRACE(naam);
        berichten.boxes.clear();
        // The length 3 keeps the NUL inside the string. The part before it is the existing file in
        // the first round and a missing one in the second, and both get the same box.
        data.Huidig_bestand = naam + std::string("\0cd", 3);
        EXPECT_TRUE(file_summary(app, locale).values.empty());
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n20.118\r\nTorvane CODE:#F3-2");
    }
}

// ---------------------------------------------------------------- the new-file command

class NewFileTest : public ::testing::Test, public test::AppFixture {
  protected:
    NewFileTest() {
        data.lst_filesettings.append("oud");
        data.lst_mutaties.append("oud");
        data.Huidig_bestand = "/data/oud.qfn";
        // The ports record their calls in log. new_file logs the settings count and file name at
        // that moment, then takes its cancel result from annuleren.
        poorten.close_all_windows = [this] { log.push_back("sluit"); };
        poorten.new_file = [this] {
            log.push_back("newfile:" + std::to_string(data.lst_filesettings.size()) + data.Huidig_bestand);
            data.Nieuw_geannuleerd = annuleren ? 1 : 0;
        };
        poorten.bank_import = [this] { log.push_back("import"); };
    }
    NewFilePorts poorten;
    std::vector<std::string> log;
    bool annuleren = false;
};

TEST_F(NewFileTest, UnsavedChangesAnsweredNoStopsEverything) {
    data.Bestand_gewijzigd = 1;
    berichten.answers = {MsgAnswer::No};
    // With unsaved changes answered No, the command sets the cancel flag, calls no port and leaves
    // the lists as they were.
    new_file_command(app, poorten);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "1.78\r\n1.79");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(data.Nieuw_geannuleerd, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(data.lst_mutaties.size(), 1u);
}

TEST_F(NewFileTest, SavedNewFileOffersTheImport) {
    for (MsgAnswer antwoord : {MsgAnswer::Yes, MsgAnswer::No}) {
        log.clear();
        berichten.boxes.clear();
        berichten.answers = {antwoord};
        new_file_command(app, poorten);
        // "newfile:0" shows that the settings were emptied and the file name cleared before
        // new_file ran.
        std::vector<std::string> verwacht{"sluit", "newfile:0"};
        if (antwoord == MsgAnswer::Yes) verwacht.push_back("import");
        EXPECT_EQ(log, verwacht);
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "1.89\r\n1.90");
        EXPECT_EQ(berichten.boxes[0].title, "1.91");
    }
    // The old mutation is gone after each round.
    EXPECT_TRUE(data.lst_mutaties.empty());
}

TEST_F(NewFileTest, CancelledNewFileAsksNothingMore) {
    annuleren = true;
    new_file_command(app, poorten);
    // When new_file reports a cancel, the import question is never asked.
    EXPECT_EQ(log, (std::vector<std::string>{"sluit", "newfile:0"}));
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(NewFileTest, FromTheWizardTheImportStartsWithoutAQuestion) {
    for (bool cancel : {false, true}) {
        log.clear();
        annuleren = cancel;
        new_file_from_wizard(app, poorten);
        std::vector<std::string> verwacht{"sluit", "newfile:0"};
        if (!cancel) verwacht.push_back("import");
        EXPECT_EQ(log, verwacht);
        // The wizard flag is reset to 0 whether or not the new file was cancelled.
        EXPECT_EQ(data.Vanuit_wizard, 0);
    }
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(NewFileTest, AFailureShowsTheErrorBox) {
    // A Fout thrown from a port is caught by the command and shown as an error box with its own
    // code.
    poorten.new_file = [] { throw Fout(reden::kBereik); };
    new_file_command(app, poorten);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n20.106\r\nTorvane CODE:#F2-33");
}

}  // namespace
}  // namespace qz

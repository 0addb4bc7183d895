// Tests of transaction records: CRC-32 ids, the record builder, id lookups, sorting, categories and names.
#include "app/mutaties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "base/tekst.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

// "|" in a test text stands for the field terminator.
std::string R(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '|', kVeldTeken);
    return s;
}

// Loads the fixture store: "M" lines into lst_mutaties, "S" lines into lst_split.
void load_fixture(QF_Data& d) {
    std::ifstream in(std::string(QZ_TEST_DATA) + "/mutaties/lijst.txt");
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 2 || line[0] == '#') continue;
        (line[0] == 'M' ? d.lst_mutaties : d.lst_split).append(R(line.substr(2)));
    }
}

std::vector<std::string> ids_of(const Recordlijst& l) {
    std::vector<std::string> ids;
    for (const auto& r : l) ids.push_back(split_fields(r).at(Veld_MuID));
    return ids;
}

// ---- CRC-32 and ids ----

TEST(Crc32, KnownValues) {
    struct Case {
        std::string text;
        const char* crc;
    };
    const Case cases[] = {
        {"", "0"},
        {"123456789", "CBF43926"},  // the standard check value
        {"a", "E8B7BE43"},
        {"caf\xE9 \xBD", "3DA2AC9"},  // Windows-1252 bytes; below 0x10000000: seven digits
    };
    for (const auto& c : cases) EXPECT_EQ(CRC32_van_tekst(c.text), c.crc) << c.text;

    Crc32Tabel t{};
    EXPECT_EQ(CRC32_Maak_tabel(t, 0xEDB88320u, 1234u), 1234u);
    EXPECT_EQ(t[1], 0x77073096u);
    EXPECT_EQ(t, CRC32_tabel());
    // Fed in two steps, the running value gives the same result.
    EXPECT_EQ(CRC32_Afsluiten(CRC32_Bijwerken("6789", CRC32_Bijwerken("12345", 0xFFFFFFFFu))), 0xCBF43926u);
}

// Every length from nothing to several folded blocks, from any running value, gives what
// the table gives one byte at a time.
TEST(Crc32, AnyLengthAndStartAgreeWithTheTableByteByByte) {
    const Crc32Tabel& t = CRC32_tabel();
    std::mt19937 rng(1926);
    std::string tekst(700, '\0');
    for (char& c : tekst) c = static_cast<char>(rng());
    for (std::size_t n = 0; n <= tekst.size(); ++n) {
        for (const std::size_t begin : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            if (begin + n > tekst.size()) continue;
            const std::string_view deel(tekst.data() + begin, n);
            const std::uint32_t start = n % 3 == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng());
            std::uint32_t verwacht = start;
            for (unsigned char c : deel) verwacht = (verwacht >> 8) ^ t[(verwacht & 0xFFu) ^ c];
            ASSERT_EQ(CRC32_Bijwerken(deel, start), verwacht) << "length " << n << " from " << begin;
        }
    }
}

// The same text once more, from the values before and after it, gives what reading it
// again gives: at every length up to past the tables' 4096 bytes, from any value.
TEST(Crc32, TheSameTextOnceMoreAgreesWithReadingItAgain) {
    std::mt19937 rng(2718);
    std::string tekst(9000, '\0');
    for (char& c : tekst) c = static_cast<char>(rng());
    std::vector<std::size_t> lengtes;
    for (std::size_t n = 0; n <= 300; ++n) lengtes.push_back(n);
    for (std::size_t n : {4095u, 4096u, 4097u, 5000u, 8191u, 8192u, 9000u}) lengtes.push_back(n);
    for (const std::size_t n : lengtes) {
        const std::string_view deel(tekst.data(), n);
        const std::uint32_t voor = n % 2 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng());
        const std::uint32_t na = CRC32_Bijwerken(deel, voor);
        ASSERT_EQ(CRC32_Nogmaals(deel, voor, na), CRC32_Bijwerken(deel, na)) << "length " << n;
    }
}

TEST(Crc32, OfAFile) {
    test::TempMap map;
    test::schrijf_bytes(map.pad("f.bin"), std::string("123456789"));
    EXPECT_EQ(CRC32_van_bestand(map.pad("f.bin")), "CBF43926");
    EXPECT_EQ(CRC32_van_bestand(map.pad("missing.bin")), "0");
    EXPECT_EQ(CRC32_van_bestand(map.map()), "0");  // a folder
}

TEST(Ids, PrefixAndHexadecimal) {
    EXPECT_EQ("STD-" + CRC32_van_tekst("123456789"), "STD-CBF43926");
    EXPECT_EQ("SPL-" + CRC32_van_tekst("a"), "SPL-E8B7BE43");
    EXPECT_EQ("BNK-" + CRC32_van_tekst("caf\xE9 \xBD"), "BNK-3DA2AC9");

    struct Case {
        const char* id;
        const char* type;
    };
    const Case cases[] = {{"BNK-12AB", "BNK-"}, {"bnk-12ab", "BNK-"}, {"Std-1", "STD-"}, {"SPL-9", "SPL-"},
                          {"rst-0", "RST-"},    {"CAT-STD10000", ""}, {"BNK", ""},       {"", ""},
                          {"XBNK-1", ""},       {"bNk-", "BNK-"},     {"sPl-x", "SPL-"}, {"RST-", "RST-"},
                          {"BNK_1", ""},        {"\xE2nk-1", ""},     {"b\xD1k-1", ""}};
    for (const auto& c : cases) EXPECT_EQ(Mutatie_type(c.id), c.type) << c.id;
    // The rule reads a view and makes no text, so the list can ask it of every row.
    static_assert(Soort_van_id("bnk-1") == Mutatiesoort::Bank && Is_transactie_id("Std-2") &&
                  Is_deel_id("spl-3") && Soort_van_id("RST-") == Mutatiesoort::Rest &&
                  !Is_transactie_id("spl-90"));
}

// ---- The record builder ----

struct BuildCase {
    const char* name;
    std::string rek, bedrag, dag, maand, jaar, vanaan, omschrijving, details;
    // Expected cleaned values.
    std::string x_rek, x_bedrag, x_dag, x_maand, x_jaar, x_vanaan, x_omschrijving, x_details;
};

TEST(MaakMutatieRecord, CleansAndCompletes) {
    const BuildCase cases[] = {
        {"year of one digit", "1", "1", "7", "3", "6", "a", "b", "c", "1", "1.00", "07", "03", "2006", "a",
         "b", "c"},
        {"year of two digits", "1", "1", "07", "03", "06", "a", "b", "c", "1", "1.00", "07", "03", "2006",
         "a", "b", "c"},
        {"year of three digits", "1", "1", "1", "1", "006", "", "", "", "1", "1.00", "01", "01", "2006", "",
         "", ""},
        {"two-digit year 99 is 2099", "1", "1", "1", "1", "99", "", "", "", "1", "1.00", "01", "01", "2099",
         "", "", ""},
        {"year of five digits", "1", "1", "31", "12", "20061", "", "", "", "1", "1.00", "31", "12", "", "",
         "", ""},
        {"empty date parts", "1", "1", "", "123", "", "", "", "", "1", "1.00", "", "", "", "", "", ""},
        {"empty amount", "1", "", "1", "1", "2006", "", "", "", "1", "0.00", "01", "01", "2006", "", "", ""},
        {"comma as decimal point", "1", "12,5", "1", "1", "2006", "", "", "", "1", "12.50", "01", "01",
         "2006", "", "", ""},
        {"grouped thousands, comma decimal", "1", "1.234,56", "1", "1", "2006", "", "", "", "1", "1234.56",
         "01", "01", "2006", "", "", ""},
        {"grouped thousands, point decimal", "1", "1,234.56", "1", "1", "2006", "", "", "", "1", "1234.56",
         "01", "01", "2006", "", "", ""},
        {"several groups, comma decimal", "1", "1.234.567,89", "1", "1", "2006", "", "", "", "1",
         "1234567.89", "01", "01", "2006", "", "", ""},
        {"several groups, point decimal", "1", "1,234,567.89", "1", "1", "2006", "", "", "", "1",
         "1234567.89", "01", "01", "2006", "", "", ""},
        {"two points end the number", "1", "1.234.567", "1", "1", "2006", "", "", "", "1", "1.23", "01", "01",
         "2006", "", "", ""},
        {"no digits", "1", "abc", "1", "1", "2006", "", "", "", "1", "0.00", "01", "01", "2006", "", "", ""},
        {"sign kept", "1", "-5", "1", "1", "2006", "", "", "", "1", "-5.00", "01", "01", "2006", "", "", ""},
        {"rounded half away from zero", "1", "2.675", "1", "1", "2006", "", "", "", "1", "2.68", "01", "01",
         "2006", "", "", ""},
        {"rounding carries", "1", "-9.995", "1", "1", "2006", "", "", "", "1", "-10.00", "01", "01", "2006",
         "", "", ""},
        {"number stops at text", "1", " 12.5 EUR", "1", "1", "2006", "", "", "", "1", "12.50", "01", "01",
         "2006", "", "", ""},
        {"account loses points and comma", "12.34.56,7", "1", "1", "1", "2006", "", "", "", "1234567", "1.00",
         "01", "01", "2006", "", "", ""},
        {"terminators removed",
         "1\xBD"
         "2\xBE",
         "1", "1", "1", "2006",
         "a\xBD"
         "b",
         "c\xBE"
         "d",
         "e\xBD\xBE"
         "f",
         "12", "1.00", "01", "01", "2006", "ab", "cd", "ef"},
        {"line breaks removed without a blank", "1", "1", "1", "1", "2006", "x\r\ny",
         "one\r\ntwo\nthree\rfour", "a\n\rb", "1", "1.00", "01", "01", "2006", "xy", "onetwothreefour", "ab"},
    };
    test::AppFixture f;
    for (const auto& c : cases) {
        std::string rek = c.rek, bedrag = c.bedrag, dag = c.dag, maand = c.maand, jaar = c.jaar,
                    vanaan = c.vanaan, omschrijving = c.omschrijving, details = c.details;
        const std::string record = Maak_mutatie_record(f.app, rek, "", 0, bedrag, dag, maand, jaar, vanaan,
                                                       omschrijving, "", details, "STD-1");
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rek, c.x_rek);
        EXPECT_EQ(bedrag, c.x_bedrag);
        EXPECT_EQ(dag, c.x_dag);
        EXPECT_EQ(maand, c.x_maand);
        EXPECT_EQ(jaar, c.x_jaar);
        EXPECT_EQ(vanaan, c.x_vanaan);
        EXPECT_EQ(omschrijving, c.x_omschrijving);
        EXPECT_EQ(details, c.x_details);
        const auto fields = split_fields(record);
        ASSERT_EQ(fields.size(), 13u);
        EXPECT_EQ(fields[Veld_sort], c.x_jaar + c.x_maand + c.x_dag);
    }
    EXPECT_TRUE(f.berichten.boxes.empty());
}

// An amount in cents as the record builder reads it, bounded at 999,999,999,999.99:
// anything beyond is no amount, so that no sum of amounts can overflow.
TEST(AmountCents, ReadsAsTheBuilderAndRefusesWhatIsTooLarge) {
    const struct {
        const char* tekst;
        std::optional<std::int64_t> centen;
    } gevallen[] = {
        {"", 0},
        {"abc", 0},
        {"12,5", 1250},
        {"-2.25", -225},
        {"1.234,56", 123456},
        {"0.005", 1},
        {"999999999999.99", 99999999999999},
        {"-999999999999.99", -99999999999999},
        {"000000000000001", 100},
        {"999999999999.995", std::nullopt},  // rounds to 1,000,000,000,000.00
        {"1000000000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-99999999999999999999", std::nullopt},
        {"123456789012345678901234567890123456789012345678901234567890", std::nullopt},
    };
    for (const auto& g : gevallen) EXPECT_EQ(amount_cents(g.tekst), g.centen) << g.tekst;
}

// A field read as a whole number (a date part, a kind, a setting): cut toward zero, and 0
// where it would not fit an int, so that no stored text can overflow the conversion.
TEST(LeadingInt, TakesTheWholeDigitsAndGivesZeroBeyondAnInt) {
    const struct {
        const char* tekst;
        int getal;
    } gevallen[] = {
        {"", 0},
        {"x7", 0},
        {"2024", 2024},
        {"07", 7},
        {"-3.9", -3},
        {"12abc", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"-99999999999999999999", 0},
        // The whole digits alone: a long fraction never rounds the number up.
        {"9.999999999999999", 9},
        {"0.99999999999999999999", 0},
        {"-9.99999999999999999", -9},
        {".99999999999999999999", 0},
        {"2147483647.9999999999", 2147483647},
        {"-2147483648.9999999999", -2147483648},
        {"00000000000000000000042.5", 42},
    };
    for (const auto& g : gevallen) EXPECT_EQ(leading_int(g.tekst), g.getal) << g.tekst;
}

TEST(MaakMutatieRecord, FieldOrder) {
    test::AppFixture f;
    std::string rek = "NL01", bedrag = "12,5", dag = "7", maand = "3", jaar = "6", vanaan = "Shop",
                oms = "Food", details = "memo";
    const std::string record = Maak_mutatie_record(f.app, rek, "STD-P", 1, bedrag, dag, maand, jaar, vanaan,
                                                   oms, "CAT-X", details, "SPL-1");
    EXPECT_EQ(record, R("NL01|STD-P|1|12.50|07|03|2006|Shop|Food|CAT-X|memo|SPL-1|20060307|"));
    EXPECT_EQ(record.substr(record.size() - 10), R("|20060307|"));
}

TEST(MaakMutatieRecord, ShortensARecordOver800Characters) {
    test::AppFixture f;
    // Without description and details the record is 40 characters long.
    auto build = [&f](std::size_t length, std::string& oms, std::string& details) {
        std::string rek = "1", bedrag = "1", dag = "01", maand = "01", jaar = "2006", vanaan = "";
        oms = std::string(length - 40 - 20, 'o');
        details = std::string(20, 'd');
        return Maak_mutatie_record(f.app, rek, "", 0, bedrag, dag, maand, jaar, vanaan, oms, "", details,
                                   "STD-1");
    };
    std::string oms, details;
    EXPECT_EQ(build(800, oms, details).size(), 800u);
    EXPECT_TRUE(f.berichten.boxes.empty());

    const std::string r = build(801, oms, details);
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_EQ(f.berichten.boxes[0].text, "20.30\r\n20.31");
    EXPECT_EQ(f.berichten.boxes[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(f.berichten.boxes[0].title, platform::kStandaardTitel);
    const auto fields = split_fields(r);
    EXPECT_EQ(fields[Veld_omschrijving], "oooooooooo");
    EXPECT_EQ(fields[Veld_details], "dddddddddd");
    EXPECT_EQ(oms.size(), 741u);  // the caller keeps the full texts
    EXPECT_EQ(details.size(), 20u);
}

// The builder that changes nothing and shows nothing (the import builds its records
// with it, on several threads, into memory used again) gives what the record builder
// gives, and "" exactly where the record builder shows its box: random values of every
// length around the limit, with the characters that the builder drops standing anywhere.
TEST(BouwMutatieRecord, AgreesWithTheRecordBuilder) {
    test::AppFixture f;
    std::mt19937 rng(37);
    const std::string tekens =
        "ab .,-\r\n\xBD\xBE\xBC"
        "0123456789";
    auto tekst = [&](std::size_t max) {
        std::string t(rng() % (max + 1), ' ');
        for (char& c : t) c = tekens[rng() % tekens.size()];
        return t;
    };
    std::size_t lang = 0;
    std::string buffer;  // used again for every record, as an import's line does
    std::string reeks;   // every record after the ones before, as an import's block holds them
    for (int k = 0; k < 3000; ++k) {
        std::string rek = tekst(30), bedrag = tekst(12), dag = tekst(3), maand = tekst(3), jaar = tekst(5),
                    vanaan = tekst(400), oms = tekst(600), details = tekst(600);
        if (k % 4 == 0) details = oms;  // as banks give details that are the description
        const std::string parent = k % 3 ? "" : "BNK-1A", caid = k % 5 ? "" : "CAT-7", id = "STD-" + tekst(8);
        const int soort = static_cast<int>(rng() % 3) - 1;
        const Mutatie_delen delen{rek,  parent, soort, bedrag, dag,     maand,
                                  jaar, vanaan, oms,   caid,   details, id};
        const std::string gebouwd = Bouw_mutatie_record(delen);
        EXPECT_EQ(Bouw_mutatie_record(delen, buffer), !gebouwd.empty()) << k;
        EXPECT_EQ(buffer, gebouwd) << k;
        const std::size_t voor = reeks.size();
        EXPECT_EQ(Bouw_mutatie_record_achter(delen, reeks), !gebouwd.empty()) << k;
        EXPECT_EQ(reeks.substr(voor), gebouwd) << k;
        if (reeks.size() > 100000) reeks.erase(0, 50000);
        // The amount handed over as normalise_amount wrote it gives the same record.
        const std::string norm = normalise_amount(bedrag);
        Mutatie_delen met_norm = delen;
        met_norm.bedrag = norm;
        met_norm.bedrag_genormaliseerd = true;
        EXPECT_EQ(Bouw_mutatie_record(met_norm), gebouwd) << k;
        const std::size_t boxen = f.berichten.boxes.size();
        const std::string gemaakt = Maak_mutatie_record(f.app, rek, parent, soort, bedrag, dag, maand, jaar,
                                                        vanaan, oms, caid, details, id);
        if (gebouwd.empty()) {
            ++lang;
            EXPECT_EQ(f.berichten.boxes.size(), boxen + 1) << k;
        } else {
            EXPECT_EQ(gebouwd, gemaakt) << k;
            EXPECT_EQ(f.berichten.boxes.size(), boxen) << k;
        }
    }
    // Both kinds were met.
    EXPECT_GT(lang, 100u);
    EXPECT_LT(lang, 2900u);
}

// A character to take out of a text is found at any place, in the sixteen-place steps
// and in the last places after them alike.
TEST(BouwMutatieRecord, TakesOutTheCharactersToRemoveAtAnyPlace) {
    for (std::size_t n = 1; n <= 70; ++n) {
        for (std::size_t p = 0; p < n; ++p) {
            for (const char c : {'\r', '\n', '\xBD', '\xBE'}) {
                std::string met(n, 'a');
                met[p] = c;
                const std::string zonder(n - 1, 'a');
                const Mutatie_delen a{"123", "", 1, "1.00", "1", "2", "2006", met, met, "", met, "BNK-1"};
                const Mutatie_delen b{"123",  "",     1,      "1.00", "1",    "2",
                                      "2006", zonder, zonder, "",     zonder, "BNK-1"};
                ASSERT_EQ(Bouw_mutatie_record(a), Bouw_mutatie_record(b)) << n << " " << p << " " << int(c);
            }
        }
    }
}

TEST(SplitsVelden, FieldsUpToTheLastTerminator) {
    QF_Data d;
    Splits_velden(d, R("a||c|tail"));
    EXPECT_EQ(d.temp_filter.kopie(), (std::vector<std::string>{"a", "", "c"}));
    Splits_velden(d, "");
    EXPECT_TRUE(d.temp_filter.empty());
    EXPECT_EQ(split_fields(R("1||0|1.00|01|01|2006|||||STD-1|20060101|")).size(), 13u);
}

// ---- Finding and reading ----

TEST(ZoekIndex, LastMatchWinsAndAMissingIdSaysSo) {
    QF_Data d;
    load_fixture(d);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), 3u);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-1"), 0u);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-77"), std::nullopt);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-"), std::nullopt);  // whole fields only
    // "2006" is a whole field of every record: the last one is found.
    EXPECT_EQ(Zoek_mutatie_index(d, "2006"), 4u);
    // A parent id finds its last split part; a part's own id finds that part.
    EXPECT_EQ(Zoek_split_index(d, "STD-3"), 3u);
    EXPECT_EQ(Zoek_split_index(d, "SPL-32"), 1u);
    EXPECT_TRUE(Heeft_splitsing(d, "STD-3"));
    EXPECT_TRUE(Heeft_splitsing(d, "SPL-31"));
    EXPECT_FALSE(Heeft_splitsing(d, "BNK-1"));
    EXPECT_FALSE(Heeft_splitsing(d, ""));

    // The answers follow changes of the lists.
    d.lst_mutaties.append(R("1||0|1.00|01|01|2006|||||BNK-1|20060101|"));
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-1"), 5u);
    d.lst_mutaties.remove(0);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), 2u);
    d.lst_mutaties.set(2, R("1||0|1.00|01|01|2006|||||BNK-44|20060101|"));
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), std::nullopt);
    d.lst_mutaties.clear();
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-44"), std::nullopt);
}

// A list assigned over another one that was built by the same appends (same counts,
// same first and last record, same storage) is searched afresh.
TEST(ZoekIndex, AListAssignedOverAnotherIsSearchedAfresh) {
    auto bouw = [](Recordlijst& l, const char* midden) {
        l.append(R("1||0|1.00|01|01|2006|||||BNK-1|20060101|"));
        l.append(R(std::string("1||0|1.00|01|01|2006|||||") + midden + "|20060101|"));
        l.append(R("1||0|1.00|01|01|2006|||||BNK-3|20060101|"));
    };
    for (int lijst = 0; lijst < 2; ++lijst) {
        QF_Data d;
        Recordlijst& doel = lijst == 0 ? d.lst_mutaties : d.lst_split;
        Recordlijst ander;
        bouw(doel, "SPL-A");
        bouw(ander, "SPL-B");
        auto zoek = [&](std::string_view id) {
            return lijst == 0 ? Zoek_mutatie_index(d, id) : Zoek_split_index(d, id);
        };
        EXPECT_EQ(zoek("SPL-A"), 1u);
        EXPECT_EQ(zoek("SPL-B"), std::nullopt);
        if (lijst == 1) {
            EXPECT_FALSE(Heeft_splitsing(d, "SPL-B"));
        }
        doel = ander;
        EXPECT_EQ(zoek("SPL-B"), 1u) << lijst;
        EXPECT_EQ(zoek("SPL-A"), std::nullopt) << lijst;
        if (lijst == 1) {
            EXPECT_TRUE(Heeft_splitsing(d, "SPL-B"));
        }
        // A copy made before a search is no more trusted than one made after it.
        Recordlijst kopie(doel);
        kopie.set(1, R("1||0|1.00|01|01|2006|||||SPL-C|20060101|"));
        doel = kopie;
        EXPECT_EQ(zoek("SPL-C"), 1u) << lijst;
    }
}

// Edits of single records are taken into the index as they happen: the searches and
// the duplicate check after them never read the whole list again.
TEST(ZoekIndex, EditsDoNotRebuildTheIndex) {
    test::AppFixture f;
    QF_Data& d = f.data;
    load_fixture(d);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), 3u);
    EXPECT_TRUE(id_occurs_in_transactions(d, "BNK-4"));
    EXPECT_EQ(Zoek_split_index(d, "STD-3"), 3u);

    d.lst_mutaties.insert(0, R("1||0|1.00|01|01|2006|||||BNK-9|20060101|"));
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), 4u);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-9"), 0u);
    d.lst_mutaties.remove(2);
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), 3u);
    d.lst_mutaties.set(3, R("1||0|1.00|01|01|2006|||||BNK-8|20060101|"));
    EXPECT_EQ(Zoek_mutatie_index(d, "BNK-4"), std::nullopt);
    EXPECT_FALSE(id_occurs_in_transactions(d, "BNK-4"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "BNK-8"));
    Zet_mutatie_catagorie(f.app, "BNK-8", "CAT-Z");
    EXPECT_EQ(Zoek_mutatie_index(d, "CAT-Z"), 3u);
    Verwijder_mutatie_id(d, "STD-3");
    EXPECT_FALSE(Heeft_splitsing(d, "STD-3"));
    EXPECT_EQ(Zoek_mutatie_index(d, "STD-3"), std::nullopt);
    d.lst_mutaties.append(R("1||0|1.00|01|01|2006|||||STD-77|20060101|"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "STD-77"));
    EXPECT_EQ(d.Index_mutaties.rebuilds(), 1u);
    EXPECT_EQ(d.Index_split.rebuilds(), 1u);
}

TEST(ZoekIndex, DuplicateCheckOfTheImport) {
    QF_Data d;
    load_fixture(d);
    d.lst_mutaties.append(R("1||0|1.00|01|01|2006|||||BNK-1A2B|20060101|"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "BNK-1A2B"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "BNK-1A"));  // the start of a longer id counts
    EXPECT_FALSE(id_occurs_in_transactions(d, "BNK-1A2C"));
    EXPECT_FALSE(id_occurs_in_transactions(d, "BNK-1A2B3"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "STD-5"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "salary"));  // any text, read from the list
    d.lst_mutaties.append(R("1||0|1.00|01|01|2006|||||STD-FF00|20060101|"));
    EXPECT_TRUE(id_occurs_in_transactions(d, "STD-FF0"));
    d.lst_mutaties.set(d.lst_mutaties.size() - 1, R("1||0|1.00|01|01|2006|||||STD-EE|20060101|"));
    EXPECT_FALSE(id_occurs_in_transactions(d, "STD-FF0"));
}

TEST(MutatieLezen, MonthYearKindAndId) {
    test::AppFixture f;
    load_fixture(f.data);
    EXPECT_EQ(Mutatie_maand(f.app, 3, "BNK-"), 3);
    EXPECT_EQ(Mutatie_jaar(f.app, 3, "BNK-"), 2006);
    EXPECT_EQ(Mutatie_maand(f.app, 2, "SPL-"), 2);
    EXPECT_EQ(Mutatie_maand(f.app, 4, "BNK-"), 2);  // a "STD-" transaction is read with "BNK-"
    EXPECT_EQ(Mutatie_soort(f.app, "BNK-2"), 1);
    EXPECT_EQ(Mutatie_soort(f.app, "BNK-1"), 0);
    EXPECT_EQ(Mutatie_id_van_index(f.app, 4), "STD-5");
    EXPECT_EQ(Split_id_van_index(f.app, 2), "SPL-91");
    EXPECT_TRUE(f.berichten.boxes.empty());

    f.data.lst_mutaties.append(R("a|b|c|"));
    EXPECT_EQ(Mutatie_id_van_index(f.app, 5), "");
    f.data.lst_mutaties.append(R("1||1e99|1.00|01|01|2006|||||BNK-BIG|20060101|"));
    EXPECT_TRUE(f.berichten.boxes.empty());

    struct Failure {
        std::function<int()> call;
        const char* code;
    };
    const Failure failures[] = {
        {[&f] { return Mutatie_maand(f.app, 0, "STD-"); }, "#FF8-5"},  // the selector names the list
        {[&f] { return Mutatie_jaar(f.app, 0, "bnk-"); }, "#FF8-6"},
        {[&f] { return Mutatie_jaar(f.app, 99, "SPL-"); }, "#FF8-6"},
        {[&f] { return Mutatie_soort(f.app, "BNK-77"); }, "#FF8-7"},  // not the kind of record 0
        {[&f] { return Mutatie_soort(f.app, "BNK-BIG"); }, "#FF8-7"},
        {[&f] { return static_cast<int>(Mutatie_id_van_index(f.app, 99).size()); }, "#FF8-15"},
        {[&f] { return static_cast<int>(Split_id_van_index(f.app, 99).size()); }, "#FF8-16"},
    };
    for (const auto& c : failures) {
        f.berichten.boxes.clear();
        EXPECT_EQ(c.call(), 0) << c.code;
        ASSERT_EQ(f.berichten.boxes.size(), 1u) << c.code;
        EXPECT_TRUE(f.berichten.boxes[0].text.ends_with(std::string("Torvane CODE:") + c.code));
    }
}

// ---- Operations ----

TEST(VerwijderMutatieId, TransactionGoesWithAllItsParts) {
    QF_Data d;
    load_fixture(d);
    Verwijder_mutatie_id(d, "STD-3");
    EXPECT_EQ(ids_of(d.lst_mutaties), (std::vector<std::string>{"BNK-1", "BNK-2", "BNK-4", "STD-5"}));
    EXPECT_EQ(ids_of(d.lst_split), (std::vector<std::string>{"SPL-91"}));

    QF_Data e;
    load_fixture(e);
    Verwijder_mutatie_id(e, "SPL-32");
    EXPECT_EQ(ids_of(e.lst_split), (std::vector<std::string>{"SPL-31", "SPL-91", "SPL-33"}));
    EXPECT_EQ(e.lst_mutaties.size(), 5u);

    for (const char* id : {"BNK-77", ""}) {  // an empty id would match every empty field
        QF_Data g;
        load_fixture(g);
        const auto before = g.lst_mutaties.kopie();
        Verwijder_mutatie_id(g, id);
        EXPECT_EQ(g.lst_mutaties.kopie(), before) << id;
        EXPECT_EQ(g.lst_split.size(), 4u) << id;
    }
}

// Newest first, and records of one date in the order they were stored, so that saving
// again (or importing) never moves a day's rows or its running balance.
TEST(Sorteer, NewestFirstKeepingTheStoredOrderOfOneDate) {
    struct Case {
        std::vector<double> keys;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {{1, 1, 1}, {0, 1, 2}},
        {{1, 2, 1, 2}, {1, 3, 0, 2}},
        {{2, 1, 2, 1}, {0, 2, 1, 3}},
        {{20060102, 20060102, 20060101, 20060102}, {0, 1, 3, 2}},
        {{}, {}},
        {{5}, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(newest_first_order(c.keys), c.order);

    std::mt19937 rng(42);
    for (int round = 0; round < 400; ++round) {
        const std::size_t n = rng() % 60;
        const int distinct = 1 + static_cast<int>(rng() % 8);
        std::vector<double> keys(n);
        for (auto& k : keys) k = static_cast<double>(rng() % static_cast<unsigned>(distinct));
        const std::vector<std::size_t> order = newest_first_order(keys);
        ASSERT_EQ(order.size(), n);
        for (std::size_t k = 1; k < n; ++k) {
            const double before = keys[order[k - 1]], now = keys[order[k]];
            ASSERT_TRUE(before > now || (before == now && order[k - 1] < order[k])) << "round " << round;
        }
        // Sorting the sorted list changes nothing.
        std::vector<double> sorted(n);
        for (std::size_t k = 0; k < n; ++k) sorted[k] = keys[order[k]];
        std::vector<std::size_t> same(n);
        for (std::size_t k = 0; k < n; ++k) same[k] = k;
        ASSERT_EQ(newest_first_order(sorted), same) << "round " << round;
    }
}

// After an import: a date's imported records (from position vanaf on) stand above the
// records of that date stored before, newest first: as they stood for a file that ran
// newest first, the other way round for one that ran oldest first. The records stored
// before keep their order.
TEST(Sorteer, ImportedRecordsOfADateStandAboveThoseStoredNewestFirst) {
    struct Case {
        std::vector<double> keys;
        Geimporteerde_regels nieuw;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {{2, 1, 1, 2, 1, 1}, {3, true}, {3, 0, 5, 4, 1, 2}},
        {{2, 1, 1, 2, 1, 1}, {3, false}, {3, 0, 4, 5, 1, 2}},
        {{1, 1, 3, 1, 2, 3}, {2, true}, {5, 2, 4, 3, 0, 1}},
        {{1, 1, 3, 1, 2, 3}, {2, false}, {2, 5, 4, 3, 0, 1}},
        // Nothing imported: the stored order of a date stays.
        {{1, 2, 1}, {3, true}, {1, 0, 2}},
        {{1, 2, 1}, {0, true}, {1, 2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newest_first_order(c.keys, &c.nieuw), c.order)
            << "from " << c.nieuw.vanaf << (c.nieuw.oudste_eerst ? " oldest first" : " newest first");
}

class RecordingProgress : public platform::ProgressSink {
  public:
    void set_range(int lo, int hi) override {
        log.push_back("range " + std::to_string(lo) + " " + std::to_string(hi));
    }
    void set_value(int v) override { values.push_back(v); }
    void set_visible(bool v) override { log.push_back(v ? "shown" : "hidden"); }
    void set_status(const std::string& t) override { log.push_back("status " + t); }
    void set_busy(bool b) override { log.push_back(b ? "busy" : "idle"); }
    std::vector<std::string> log;
    std::vector<int> values;
};

TEST(Sorteer, NewestFirstOnTheFixture) {
    test::AppFixture f;
    load_fixture(f.data);
    RecordingProgress p;
    Sorteer_mutaties(f.app, p);
    // Equal dates of 1 February: in the order they were stored.
    EXPECT_EQ(ids_of(f.data.lst_mutaties),
              (std::vector<std::string>{"BNK-4", "BNK-1", "STD-3", "STD-5", "BNK-2"}));
    EXPECT_EQ(p.log, (std::vector<std::string>{"status 20.29", "range 0 5", "shown", "busy", "hidden",
                                               "status ", "idle"}));
    ASSERT_FALSE(p.values.empty());
    EXPECT_EQ(p.values.back(), 0);
    EXPECT_EQ(f.data.Bestand_gewijzigd, 1);
    EXPECT_EQ(f.venster.log, (std::vector<std::string>{"knoppen"}));
    EXPECT_EQ(Zoek_mutatie_index(f.data, "BNK-2"), 4u);
    EXPECT_EQ(f.data.lst_split.size(), 4u);
    // A second sort (the next save) leaves every row where it is.
    const std::vector<std::string> once = f.data.lst_mutaties.kopie();
    Sorteer_mutaties(f.app, platform::no_progress());
    EXPECT_EQ(f.data.lst_mutaties.kopie(), once);
}

TEST(Sorteer, EmptyListIsLeftAloneAndAMalformedTailCountsAsZero) {
    test::AppFixture f;
    Sorteer_mutaties(f.app, platform::no_progress());
    EXPECT_EQ(f.data.Bestand_gewijzigd, 0);
    EXPECT_TRUE(f.venster.log.empty());

    f.data.lst_mutaties.append("broken");
    Sorteer_mutaties(f.app, platform::no_progress());
    EXPECT_EQ(f.data.Bestand_gewijzigd, 1);

    EXPECT_EQ(sort_key(R("x|20060307|")), 20060307.0);
    EXPECT_EQ(sort_key(R("x|x2006030|")), 0.0);
    EXPECT_EQ(sort_key(""), 0.0);
}

TEST(ZetMutatieCatagorie, ByPrefixAndSplitState) {
    struct Case {
        const char* id;
        const char* caid;
        const char* changed_list;  // "M", "S" or "" for no change
        std::size_t index;
    };
    const Case cases[] = {
        {"BNK-1", "CAT-B", "M", 0},  {"bnk-1", "CAT-B", "", 0},  // the search itself is exact
        {"BNK-4", "", "M", 3},                                   // an empty id clears the category
        {"STD-3", "CAT-B", "", 0},                               // has split parts
        {"SPL-32", "CAT-B", "S", 1}, {"SPL-77", "CAT-B", "", 0}, {"BNK-77", "CAT-B", "", 0},
        {"RST-1", "CAT-B", "", 0},   {"CAT-A", "CAT-B", "", 0},  {"", "CAT-B", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        test::AppFixture f;
        load_fixture(f.data);
        const auto m = f.data.lst_mutaties.kopie();
        const auto s = f.data.lst_split.kopie();
        Zet_mutatie_catagorie(f.app, c.id, c.caid);
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (std::string(c.changed_list) == "M" && i == c.index)
                EXPECT_EQ(split_fields(f.data.lst_mutaties[i])[Veld_CaID], c.caid);
            else
                EXPECT_EQ(f.data.lst_mutaties[i], m[i]);
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (std::string(c.changed_list) == "S" && i == c.index)
                EXPECT_EQ(split_fields(f.data.lst_split[i])[Veld_CaID], c.caid);
            else
                EXPECT_EQ(f.data.lst_split[i], s[i]);
        }
        EXPECT_EQ(f.data.Bestand_gewijzigd, 0);
        EXPECT_TRUE(f.berichten.boxes.empty());
    }
}

TEST(ZetMutatieCatagorie, IndexFollowsTheChange) {
    test::AppFixture f;
    load_fixture(f.data);
    EXPECT_EQ(Zoek_mutatie_index(f.data, "CAT-A"), 3u);
    Zet_mutatie_catagorie(f.app, "BNK-4", "CAT-B");
    EXPECT_EQ(Zoek_mutatie_index(f.data, "CAT-A"), std::nullopt);
    EXPECT_EQ(Zoek_mutatie_index(f.data, "CAT-B"), 3u);
    Zet_mutatie_catagorie(f.app, "BNK-1", "CAT-B");
    Zet_mutatie_catagorie(f.app, "BNK-4", "");
    EXPECT_EQ(Zoek_mutatie_index(f.data, "CAT-B"), 0u);
}

TEST(BenoemMutaties, MatchesAnyCaseAnywhereInTheRecord) {
    test::AppFixture f;
    load_fixture(f.data);
    const auto split = f.data.lst_split.kopie();
    RecordingProgress p;
    Benoem_mutaties(f.app, p, "ALBERT", "AH", false);
    auto vanaan = [&f](std::size_t i) { return split_fields(f.data.lst_mutaties[i])[Veld_vanaan]; };
    EXPECT_EQ(vanaan(0), "Albert");  // keeps its counter-party
    EXPECT_EQ(vanaan(4), "AH");      // matched in its details
    EXPECT_EQ(vanaan(1), "Employer");
    EXPECT_EQ(p.log, (std::vector<std::string>{"busy", "range 0 5", "shown", "idle", "hidden"}));

    Benoem_mutaties(f.app, p, "albert", "AH", true);
    EXPECT_EQ(vanaan(0), "AH");
    // The whole record is searched, ids included.
    Benoem_mutaties(f.app, p, "bnk-2", "Boss", true);
    EXPECT_EQ(vanaan(1), "Boss");
    EXPECT_EQ(f.data.lst_split.kopie(), split);
    EXPECT_EQ(f.data.Bestand_gewijzigd, 0);

    const auto before = f.data.lst_mutaties.kopie();
    Benoem_mutaties(f.app, p, "", "X", true);
    EXPECT_EQ(f.data.lst_mutaties.kopie(), before);
}

TEST(DatumLaatsteBankmutatie, BySettingAndWithoutBankTransactions) {
    struct Case {
        const char* setting;
        const char* date;
        bool box;
    };
    const Case cases[] = {
        {"0", "01-02-2006", false}, {"1", "02-01-2006", false}, {"2", "", false}, {"x", "", true}};
    for (const auto& c : cases) {
        test::AppFixture f;
        load_fixture(f.data);
        f.data.Instelling[41] = c.setting;
        EXPECT_EQ(Datum_laatste_bankmutatie(f.app, 2031), c.date) << c.setting;
        EXPECT_EQ(f.berichten.boxes.size(), c.box ? 1u : 0u) << c.setting;
    }
    test::AppFixture f;
    f.data.Instelling[41] = "1";
    f.data.lst_mutaties.append(R("1||0|1.00|05|06|2006|||||STD-1|20060605|"));
    EXPECT_EQ(Datum_laatste_bankmutatie(f.app, 2031), "01-01-2031");
    EXPECT_EQ(Datum_laatste_bankmutatie(f.app), "01-01-" + std::to_string(current_year()));
}

}  // namespace
}  // namespace qz

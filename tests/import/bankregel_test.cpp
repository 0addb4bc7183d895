// Reading bank lines: one golden line per built-in filter, then the amount, date and
// indicator rules. The id texts and their CRCs below were worked out by hand from the
// filter table and computed with a separate CRC-32 (zlib's), not with this program.

#include "import/bankregel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "app/mutaties.h"
#include "import/filter_creation.h"

namespace qz {
namespace {

const CardLabels kLabels{"TERMINAL", "WITHDRAWAL"};

struct Golden {
    const char* name;
    void (*maak)(Filter_record&);
    const char* line;
    const char* rekening;
    const char* bedrag;
    int soort;
    const char* dag;
    const char* maand;
    const char* jaar;
    const char* vanaan;
    const char* omschrijving;
    const char* details;
    const char* id_tekst;
    const char* id;
};

void PrintTo(const Golden& g, std::ostream* os) {
    *os << g.name;
}

const Golden kGolden[] = {
    {"ABN_AMRO", Maak_filter_ABN_AMRO,
     "123456789\tEUR\t1000,00\t900,00\t20050315\t20050316\t-12,50\tBEA   NR:123  Albert Heijn\r", "123456789",
     "12.50", 0, "16", "03", "2005", "TERMINAL", "bea nr:123 albert heijn\r", "bea nr:123 albert heijn\r",
     "20050316-12,50BEA   NR:123  Albert Heijn\rBEA   NR:123  Albert Heijn\r", "BNK-68B0CC5D"},
    {"Rabobank", Maak_filter_Rabobank,
     "\"0123456789\",\"EUR\",\"20050315\",\"C\",\"1250.00\",\"0987654321\",\"J. "
     "O'Brien\",\"20050315\",\"ov\",\"\","
     "\"Salaris  maart\",\"periode 03\",\"\",\"ref 7\"",
     "0123456789", "1250.00", 1, "15", "03", "2005", "J. OBrien (0987654321)", "salaris maart",
     "periode 03\r\nref 7", "200503151250.00J. OBrien (0987654321)Salaris  maartperiode 03ref 7",
     "BNK-D1C7FDE8"},
    {"Postbank", Maak_filter_Postbank,
     "\"20050317\",\"Jansen\",\"1234567\",\"P9876543\",\"GT\",\"Af\",\"25,00\",\"Acceptgiro\",\"GEA   "
     "Kerkstraat\"\r",
     "1234567", "25.00", 0, "17", "03", "2005", "WITHDRAWAL", "gea kerkstraat\r",
     "p9876543\r\nacceptgiro\r\ngea kerkstraat\r",
     "2005031725,00Jansen (P9876543)GEA   Kerkstraat\rP9876543AcceptgiroGEA   Kerkstraat\r", "BNK-6284B6E8"},
    {"Girotel", Maak_filter_Girotel,
     "1234567,20050318,x,y,7654321,Vereniging,z,10.00,w,B,v,Contributie  2005", "1234567", "10.00", 1, "18",
     "03", "2005", "Vereniging (7654321)", "contributie 2005", "vereniging\r\ncontributie 2005",
     "2005031810.00Vereniging (7654321)Contributie  2005VerenigingContributie  2005", "BNK-2F2496CE"},
    {"HSBC", Maak_filter_HSBC, "5/3/2005,Tesco's Store,-7.25", "", "7.25", 0, "5", "3", "2005", "",
     "tescos store", "tescos store", "5/3/2005-7.25Tescos StoreTescos Store", "STD-C4D27646"},
    {"SNS", Maak_filter_SNS,
     "15-03-2005,1234567890,9876543210,Energie BV,a,b,c,d,e,f,-45.10,g,h,i,klant 12,j,maart,Termijn  energie",
     "1234567890", "45.10", 0, "15", "03", "2005", "Energie BV (9876543210)", "termijn energie",
     "klant 12\r\nmaart\r\ntermijn energie",
     "15-03-2005-45.10Energie BV (9876543210)Termijn  energieklant 12maartTermijn  energie", "BNK-266BDF6F"},
    {"ING", Maak_filter_ING, "1234567;1-3-2005;Bij;100,00;P555;Huur  garage\r", "1234567", "100.00", 1, "1",
     "3", "2005", " (P555)", "huur garage\r", "huur garage\r",
     "1-3-2005100,00 (P555)Huur  garage\rHuur  garage\r", "BNK-65C61667"},
    {"Fortis", Maak_filter_Fortis,
     "1234567;2005-0042;x;29/02/2004;+1.234,56;y;Belasting;0011223;Teruggaaf 2003", "1234567", "1234.56", 1,
     "29", "02", "2004", "Belasting (0011223)", "teruggaaf 2003", "1234567\r\n2005-0042\r\nx",
     "29/02/2004+1.234,56Belasting (0011223)Teruggaaf 200312345672005-0042x", "BNK-30C9C4F1"},
};

class BuiltInLayout : public ::testing::TestWithParam<Golden> {};

TEST_P(BuiltInLayout, GivesTheValuesAndTheStoredId) {
    const Golden& g = GetParam();
    Filter_record f;
    g.maak(f);
    const BankLine r = parse_bank_line(g.line, f, kLabels);
    EXPECT_EQ(r.rekening, g.rekening);
    EXPECT_EQ(r.bedrag, g.bedrag);
    EXPECT_EQ(r.soort, g.soort);
    EXPECT_EQ(r.dag, g.dag);
    EXPECT_EQ(r.maand, g.maand);
    EXPECT_EQ(r.jaar, g.jaar);
    EXPECT_TRUE(r.datum_geldig);
    EXPECT_EQ(r.vanaan, g.vanaan);
    EXPECT_EQ(r.omschrijving, g.omschrijving);
    EXPECT_EQ(r.details, g.details);
    EXPECT_EQ(r.id_tekst, g.id_tekst);
    EXPECT_EQ(r.id, g.id);
    // Read for storing, without the id text, the line gives the same id and texts.
    BankLine l = read_bank_line(g.line, f, true);
    finish_bank_line(l, f, kLabels);
    EXPECT_EQ(l.id, g.id);
    EXPECT_TRUE(l.id_tekst.empty());
    EXPECT_EQ(std::tie(l.vanaan, l.omschrijving, l.details), std::tie(r.vanaan, r.omschrijving, r.details));
}

INSTANTIATE_TEST_SUITE_P(Filters, BuiltInLayout, ::testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

// A filter of our own for the rule tables: fields 1 date, 2 amount, 3 indicator.
Filter_record rule_filter(float date_format, float sign_mode) {
    Filter_record f;
    f.FF[0] = "\n";
    f.FF[1] = ";";
    f.FF[2] = "0";
    f.FF[3] = "0";
    f.FF[4] = "0";
    f.FF_5 = date_format;
    f.FF[6] = "1";
    f.FF[7] = "2";
    f.FF_8 = sign_mode;
    f.FF[9] = "3";
    f.FF[10] = "Bij";
    f.FF[11] = "Af";
    f.FF[12] = "0";
    f.FF[13] = "0";
    f.FF_14 = 1;
    f.FF[15] = "0";
    f.FF[23] = "1";
    return f;
}

TEST(BankLineAmount, SignInTheAmount) {
    const struct {
        const char* veld;
        const char* bedrag;
        int soort;
        bool leesbaar;
    } cases[] = {
        {"-12,50", "12.50", 0, true},
        {"12,50", "12.50", 1, true},
        {"+12,50", "12.50", 1, true},
        {" -3.10 ", "3.10", 0, true},
        {"", "", 1, true},
        {"12,50-", "12.50", 0, true},
        {"1.234,56", "1234.56", 1, true},
        {"-1,234.56", "1234.56", 0, true},
        {"1-2", "", 1, false},
        {"1.23.4,5", "", 1, false},
    };
    for (const auto& c : cases) {
        const BankLine r =
            parse_bank_line(std::string("20050101;") + c.veld + ";x", rule_filter(1, 0), kLabels);
        EXPECT_EQ(r.bedrag, c.bedrag) << c.veld;
        EXPECT_EQ(r.soort, c.soort) << c.veld;
        EXPECT_EQ(r.bedrag_leesbaar, c.leesbaar) << c.veld;
        EXPECT_EQ(r.ruw_bedrag, c.veld) << "the id takes the field as read";
    }
}

// With an indicator field the kind is the indicator's; the amount keeps its sign,
// before or after it.
TEST(BankLineAmount, IndicatorFieldKeepsTheSignOfTheAmount) {
    const struct {
        const char* veld;
        const char* bedrag;
        bool leesbaar;
    } cases[] = {
        {"-1.234,56", "-1234.56", true}, {"12,50-", "-12.50", true}, {"1,234.56", "1234.56", true},
        {"1.000", "1.000", true},        {"1.000.000", "", false},
    };
    for (const auto& c : cases) {
        const BankLine r =
            parse_bank_line(std::string("20050101;") + c.veld + ";Bij", rule_filter(1, 1), kLabels);
        EXPECT_EQ(r.bedrag, c.bedrag) << c.veld;
        EXPECT_EQ(r.bedrag_leesbaar, c.leesbaar) << c.veld;
        EXPECT_EQ(r.soort, 1) << c.veld;
    }
}

TEST(BankLineAmount, IndicatorField) {
    const struct {
        const char* indicator;
        int soort;
    } cases[] = {
        {"Bij", 1}, {"Af", 0}, {"bij", 0}, {"Bij ", 0}, {"Bij\r", 1}, {"Af\r", 0}, {"Bij\r\r", 0}, {"?", 0},
    };
    for (const auto& c : cases) {
        const std::string line = std::string("20050101; 12,50 ;") + c.indicator;
        const BankLine r = parse_bank_line(line, rule_filter(1, 1), kLabels);
        EXPECT_EQ(r.soort, c.soort) << c.indicator;
        EXPECT_EQ(r.bedrag, "12.50");
        // The carriage return stays in the id text.
        EXPECT_EQ(r.id_tekst, "20050101 12,50 ");
    }
}

TEST(BankLineAmount, OtherModeLeavesTheAmountEmpty) {
    const BankLine r = parse_bank_line("20050101;12,50;Bij", rule_filter(1, 2), kLabels);
    EXPECT_EQ(r.bedrag, "");
    EXPECT_EQ(r.soort, 0);
}

TEST(BankLineDate, CutAndChecked) {
    const struct {
        float format;
        const char* datum;
        const char* dag;
        const char* maand;
        const char* jaar;
        bool geldig;
    } cases[] = {
        {1, "20050315", "15", "03", "2005", true},
        {1, "20051315", "15", "13", "2005", false},  // month 13
        {1, "20050230", "30", "02", "2005", false},  // 30 February
        {1, "20040229", "29", "02", "2004", true},
        {1, "20050229", "29", "02", "2005", false},
        {1, "2005031", "31", "03", "2005", true},
        {1, "20050", "50", "0", "2005", false},  // five characters are never a date
        {2, "050315", "15", "03", "2005", true},
        {2, "990315", "15", "03", "2099", true},
        {3, "5-3-2005", "5", "3", "2005", true},
        {3, "15-03-05", "15", "03", "3-05", false},  // a two-digit year
        {3, "15.03.2005", "", "", "", false},        // no separators
        {3, "45-03-2005", "45", "03", "2005", false},
        {4, "31/12/2005", "31", "12", "2005", true},
        {5, "03-15-2005", "15", "03", "2005", true},
        {6, "2/28/2005", "28", "2", "2005", true},
        {6, "28/2/2005", "2", "28", "2005", false},
        {7, "20050315", "", "", "", false},
        {3, "015-3-2005", "015", "3", "2005", false},  // the record keeps one- or two-digit days only
    };
    for (const auto& c : cases) {
        const BankLine r =
            parse_bank_line(std::string(c.datum) + ";1,00;x", rule_filter(c.format, 0), kLabels);
        EXPECT_EQ(r.dag, c.dag) << c.datum;
        EXPECT_EQ(r.maand, c.maand) << c.datum;
        EXPECT_EQ(r.jaar, c.jaar) << c.datum;
        EXPECT_EQ(r.datum_geldig, c.geldig) << c.datum;
    }
}

TEST(BankLineSplit, SeparatorsQuotesAndEmptyFields) {
    Filter_record f = rule_filter(1, 0);
    f.FF[1] = "\",\"";
    f.FF[2] = "1";
    EXPECT_EQ(split_bank_line("\"a\",\"b'c\",\"\",\"d\",\"e\"", f),
              (std::vector<std::string>{"", "a", "bc", "", "d", "e"}));
    // The wizard's sample keeps apostrophes.
    EXPECT_EQ(split_bank_line("\"a\",\"b'c\"", f, false), (std::vector<std::string>{"", "a", "b'c"}));
    f.FF[2] = "0";
    EXPECT_EQ(split_bank_line("\"a\",\"b\"", f), (std::vector<std::string>{"", "\"a", "b\""}));
    f.FF[1] = ";";
    EXPECT_EQ(split_bank_line("a;;b", f), (std::vector<std::string>{"", "a", "", "b"}));
}

// A filter that removes quotes reads a quoted field whole: separators inside it are
// text and a doubled quote is one quote. A field that does not begin with a quote, or
// whose quote never closes, is cut at every separator as before.
TEST(BankLineSplit, QuotedFieldsRunToTheirClosingQuote) {
    using V = std::vector<std::string>;
    Filter_record f = rule_filter(1, 0);
    f.FF[2] = "1";
    f.FF[1] = ",";
    const struct {
        const char* sep;
        const char* regel;
        V velden;
    } cases[] = {
        {",", "\"a,b\",c", {"", "a,b", "c"}},
        {",", "\"Jansen, P.\",\"say \"\"hi\"\"\",\"\"", {"", "Jansen, P.", "say \"hi\"", ""}},
        {",", "\"\"\"\",x", {"", "\"", "x"}},
        {",", "\"a\"x,c", {"", "ax", "c"}},  // text after the closing quote
        {",", "\"O'Brien, J.\",\"b\"\r", {"", "OBrien, J.", "b\r"}},
        {",", "a,\"b,c", {"", "a", "b", "c"}},  // a quote that never closes
        {",", "a\"b,c\"", {"", "ab", "c"}},     // not at the start of a field
        {",", "\"a\",,\"\"", {"", "a", "", ""}},
        {";", "\"a;b\";\"c\"", {"", "a;b", "c"}},
        {"\t", "\"a\tb\"\tc", {"", "a\tb", "c"}},
        // Quote, comma, quote: every field begins inside its quote.
        {"\",\"", "\"a\",\"b \"\",\"\" c\",\"d\"", {"", "a", "b \",\" c", "d"}},
        {"\",\"", "\"a\",\"\",\"b\"\r", {"", "a", "", "b\r"}},
        {"\",\"", "\"a\",\"say \"\"hi\"\"\",\"b\"", {"", "a", "say \"hi\"", "b"}},
    };
    for (const auto& c : cases) {
        f.FF[1] = c.sep;
        EXPECT_EQ(split_bank_line(c.regel, f), c.velden) << c.regel;
    }
    // The wizard's sample keeps apostrophes; a filter that keeps quotes splits as before.
    f.FF[1] = ",";
    EXPECT_EQ(split_bank_line("\"O'Brien, J.\",b", f, false), (V{"", "O'Brien, J.", "b"}));
    f.FF[2] = "0";
    EXPECT_EQ(split_bank_line("\"a,b\",c", f), (V{"", "\"a", "b\"", "c"}));
}

// A Rabobank line whose counter-party and description hold a comma and a doubled quote:
// the date, the amount and the texts come from their own fields.
TEST(BankLineSplit, RabobankWithCommasAndQuotesInsideNames) {
    Filter_record f;
    Maak_filter_Rabobank(f);
    const BankLine r = parse_bank_line(
        "\"0123456789\",\"EUR\",\"20050315\",\"D\",\"1.234,56\",\"0987654321\",\"Jansen, P.\",\"20050316\","
        "\"ov\",\"\",\"Huur \"\"De Linde\"\", maart\",\"periode 03\",\"\",\"ref, 7\"\r",
        f, kLabels);
    EXPECT_EQ(r.rekening, "0123456789");
    EXPECT_TRUE(r.datum_geldig);
    EXPECT_EQ(r.dag + "-" + r.maand + "-" + r.jaar, "16-03-2005");
    EXPECT_EQ(r.bedrag, "1234.56");
    EXPECT_EQ(r.soort, 0);
    EXPECT_EQ(r.vanaan, "Jansen, P. (0987654321)");
    EXPECT_EQ(r.omschrijving, "huur \"de linde\", maart");
    EXPECT_EQ(r.details, "periode 03\r\nref, 7\r");
    // The id is made of the raw texts without quotes.
    EXPECT_EQ(r.id_tekst, "200503161.234,56Jansen, P. (0987654321)Huur De Linde, maartperiode 03ref, 7\r");
    EXPECT_EQ(r.id, "BNK-" + CRC32_van_tekst(r.id_tekst));
}

// The Postbank layout (quote, comma, quote): a name that holds the separator itself and
// a doubled quote.
TEST(BankLineSplit, PostbankWithTheSeparatorInsideANameAndQuotes) {
    Filter_record f;
    Maak_filter_Postbank(f);
    const BankLine r = parse_bank_line(
        "\"20050317\",\"Bakker \"\"De Zon\"\",\"\" "
        "Oost\",\"1234567\",\"P9876543\",\"GT\",\"Af\",\"1.234,56\","
        "\"Acceptgiro\",\"Factuur \"\"12\"\", maart\"\r",
        f, kLabels);
    EXPECT_EQ(r.rekening, "1234567");
    EXPECT_TRUE(r.datum_geldig);
    EXPECT_EQ(r.bedrag, "1234.56");
    EXPECT_EQ(r.soort, 0);
    EXPECT_EQ(r.vanaan, "Bakker \"De Zon\",\" Oost (P9876543)");
    EXPECT_EQ(r.omschrijving, "factuur \"12\", maart\r");
    EXPECT_EQ(r.id, "BNK-" + CRC32_van_tekst(r.id_tekst));
    EXPECT_EQ(r.id_tekst.find('"'), std::string::npos);
}

// A line whose quoted fields hold no separator keeps the id it always had, also where a
// doubled quote now leaves one quote in its texts: the same line with every quote
// removed (which has its fields as before) gives the same id.
TEST(BankLineId, QuotesInsideFieldsKeepTheId) {
    const struct {
        void (*maak)(Filter_record&);
        const char* regel;
        const char* zonder_quotes;
    } cases[] = {
        {Maak_filter_Rabobank,
         "\"0123456789\",\"EUR\",\"20050315\",\"C\",\"1250.00\",\"0987654321\",\"J. \"\"Joe\"\" O'Brien\","
         "\"20050315\",\"ov\",\"\",\"\"\" Salaris  \"\"maart\"\"\",\"\"\"\",\"\",\"ref 7\"",
         "0123456789,EUR,20050315,C,1250.00,0987654321,J. Joe OBrien,20050315,ov,, Salaris  maart,,,ref 7"},
        {Maak_filter_Postbank,
         "\"20050317\",\"Jansen \"\"JJ\"\"\",\"1234567\",\"\"\"P9\"\"\",\"GT\",\"Af\",\"25,00\","
         "\"Acceptgiro\",\"GEA \"\"Kerk\"\"straat\"\r",
         "20050317\",\"Jansen JJ\",\"1234567\",\"P9\",\"GT\",\"Af\",\"25,00\",\"Acceptgiro\",\"GEA "
         "Kerkstraat\r"},
    };
    for (const auto& c : cases) {
        Filter_record f;
        c.maak(f);
        const BankLine met = parse_bank_line(c.regel, f, kLabels);
        const BankLine zonder = parse_bank_line(c.zonder_quotes, f, kLabels);
        EXPECT_NE(met.ruwe_vanaan, zonder.ruwe_vanaan) << "the doubled quote stays in the values";
        EXPECT_EQ(met.id_tekst, zonder.id_tekst) << c.regel;
        EXPECT_EQ(met.id, zonder.id) << c.regel;
        BankLine lean = read_bank_line(c.regel, f, true);
        EXPECT_EQ(lean.id, zonder.id);
    }
}

TEST(BankLineSplit, FieldNumbers) {
    const std::vector<std::string> fields{"", "a", "b"};
    EXPECT_EQ(field_of(fields, "1"), "a");
    EXPECT_EQ(field_of(fields, " 2 "), "b");
    EXPECT_EQ(field_of(fields, "0"), "");
    EXPECT_EQ(field_of(fields, "3"), "");
    EXPECT_EQ(field_of(fields, "x"), "");
    EXPECT_EQ(field_of(fields, ""), "");
    EXPECT_EQ(field_of(fields, "-1"), "");
}

TEST(BankLineTexts, CounterAccountOfBlanksAndSqueezedBlanks) {
    Filter_record f = rule_filter(1, 0);
    f.FF[4] = "3";
    f.FF[12] = "4";
    f.FF[13] = "5";
    const BankLine r = parse_bank_line("20050101;1,00;  ;Naam;a     b  c", f, kLabels);
    EXPECT_EQ(r.vanaan, "Naam ()");
    EXPECT_EQ(r.omschrijving, "a b c");
    EXPECT_EQ(r.ruwe_omschrijving, "a     b  c");
    EXPECT_EQ(squeeze_blanks("a        b"), "a b");
}

// The blanks are squeezed in one pass; the result is that of the three passes over the
// whole text (three blanks to one, then twice two to one), for every length of a run.
TEST(BankLineTexts, SqueezingInOnePassEqualsTheThreePasses) {
    auto pass = [](std::string s, const std::string& van) {
        for (std::size_t p = s.find(van); p != std::string::npos; p = s.find(van, p + 1))
            s.replace(p, van.size(), " ");
        return s;
    };
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string tekst = "a" + std::string(n, ' ') + "b" + std::string(n / 2, ' ');
        EXPECT_EQ(squeeze_blanks(tekst), pass(pass(pass(tekst, "   "), "  "), "  ")) << n;
    }
    // Words and runs of every length in any order, blanks at either end too.
    std::mt19937 rng(12);
    for (int k = 0; k < 300; ++k) {
        std::string tekst;
        for (int stuk = static_cast<int>(rng() % 8); stuk > 0; --stuk)
            tekst += rng() % 2 ? std::string(rng() % 9, ' ') : std::string(1 + rng() % 5, 'x');
        EXPECT_EQ(squeeze_blanks(tekst), pass(pass(pass(tekst, "   "), "  "), "  ")) << "[" << tekst << "]";
    }
}

TEST(BankLineTexts, DetailsStartWithABreakWhenTheFirstIsEmpty) {
    Filter_record f = rule_filter(1, 0);
    f.FF_14 = 2;
    f.FF[15] = "3";
    f.FF[16] = "4";
    const BankLine r = parse_bank_line("20050101;1,00; ;Twee", f, kLabels);
    EXPECT_EQ(r.details, "\r\nTwee");
    EXPECT_EQ(r.ruwe_details, "Twee");
}

TEST(BankLineTexts, LowerCaseFlagsFollowTheWizardLabels) {
    Filter_record f = rule_filter(1, 0);
    f.FF[13] = "3";
    f.FF[15] = "4";
    f.FF_18 = 1;  // description
    f.FF_19 = 0;  // details
    BankLine r = parse_bank_line("20050101;1,00;OMSCHR;DETAIL", f, kLabels);
    EXPECT_EQ(r.omschrijving, "omschr");
    EXPECT_EQ(r.details, "DETAIL");
    f.FF_18 = 0;
    f.FF_19 = 1;
    r = parse_bank_line("20050101;1,00;OMSCHR;DETAIL", f, kLabels);
    EXPECT_EQ(r.omschrijving, "OMSCHR");
    EXPECT_EQ(r.details, "detail");
    EXPECT_EQ(r.id_tekst, "200501011,00OMSCHRDETAIL");
}

// A detail field that is the description's own field gives the texts that the same
// text in a field of its own gives, whichever of the two is lower-cased, read for
// storing or not; a card payment's counter-party still comes from the description.
TEST(BankLineTexts, DetailsFromTheDescriptionsFieldAreThoseOfASeparateField) {
    const std::string line = "20050101;1,00;BEA  Shop   Abc ;BEA  Shop   Abc ";
    for (int klein_o : {0, 1})
        for (int klein_d : {0, 1}) {
            Filter_record apart = rule_filter(1, 0);
            apart.FF[13] = "3";
            apart.FF[15] = "4";
            apart.FF_14 = 1;
            apart.FF_18 = static_cast<float>(klein_o);
            apart.FF_19 = static_cast<float>(klein_d);
            apart.FF_20 = 1;
            Filter_record zelfde = apart;
            zelfde.FF[15] = "3";
            const BankLine a = parse_bank_line(line, apart, kLabels);
            const BankLine z = parse_bank_line(line, zelfde, kLabels);
            const std::string tekst = klein_d ? "bea shop abc" : "BEA Shop Abc";
            EXPECT_EQ(a.details, tekst) << klein_o << klein_d;
            EXPECT_EQ(z.details, tekst) << klein_o << klein_d;
            EXPECT_EQ(z.omschrijving, a.omschrijving) << klein_o << klein_d;
            EXPECT_EQ(z.omschrijving, klein_o ? "bea shop abc" : "BEA Shop Abc");
            EXPECT_EQ(z.vanaan, "TERMINAL");
            BankLine lean;
            read_bank_line(line, zelfde, lean);
            finish_bank_line(lean, zelfde, kLabels);
            EXPECT_EQ(lean.details, tekst) << klein_o << klein_d;
            EXPECT_EQ(lean.omschrijving, z.omschrijving) << klein_o << klein_d;
        }
}

// The CRC of the ids against the plain bitwise definition, for texts of every length
// up to 70 bytes with every byte value.
TEST(BankLineId, CrcMatchesTheBitwiseDefinition) {
    auto bitwise = [](const std::string& s) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : s) {
            crc ^= c;
            for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        char buf[9];
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(~crc));
        return std::string(buf);
    };
    std::string s;
    for (int n = 0; n <= 70; ++n) {
        EXPECT_EQ(CRC32_van_tekst(s), bitwise(s)) << n;
        s += static_cast<char>((n * 37 + 11) & 0xFF);
    }
}

TEST(BankLineId, KindOfFilter) {
    Filter_record f = rule_filter(1, 0);
    f.FF[23] = "0";
    EXPECT_TRUE(parse_bank_line("20050101;1,00;x", f, kLabels).id.starts_with("STD-"));
    f.FF[23] = "";
    EXPECT_EQ(parse_bank_line("20050101;1,00;x", f, kLabels).id, "");
}

}  // namespace
}  // namespace qz

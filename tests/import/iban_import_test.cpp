// Bank files whose own account is an IBAN, in the layouts of three built-in filters,
// imported into data files without an account number, with the older numeric number of
// the same account, and with another account.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/mutaties.h"
#include "base/tekst.h"
#include "import/filter_creation.h"
#include "import/importeren.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

constexpr const char* kEigen = "NL05RABO0123456789";        // the own account
constexpr const char* kAnder = "NL12INGB0009876543";        // a line of another account
constexpr const char* kSpaties = "NL05 RABO 0123 4567 89";  // written with blanks: no IBAN

// One bank line: the own account, the day of January 2024 ("32" is no date), income or
// expense, and the amount with a decimal point.
using MaakRegel = std::string (*)(const std::string& rek, const std::string& dag, bool bij,
                                  const std::string& bedrag);

// The ING export (the continued Postbank layout): quoted fields joined by ",", a heading,
// CR LF line ends, "Af"/"Bij" and a decimal comma.
std::string ing(const std::string& rek, const std::string& dag, bool bij, const std::string& bedrag) {
    std::string komma = bedrag;
    komma[komma.find('.')] = ',';
    return "\"202401" + dag + "\",\"J. Jansen\",\"" + rek + "\",\"NL91ABNA0417164300\",\"GT\",\"" +
           (bij ? "Bij" : "Af") + "\",\"" + komma + "\",\"Online bankieren\",\"Huur " + dag + "\"\r\n";
}

// The ASN/SNS export: 19 fields joined by ",", the date as d-m-yyyy, the amount signed.
std::string sns(const std::string& rek, const std::string& dag, bool bij, const std::string& bedrag) {
    const std::string datum = dag + "-01-2024";
    return datum + "," + rek + ",NL91ABNA0417164300,J. Jansen,,,,EUR,1000.00,EUR," + (bij ? "" : "-") +
           bedrag + "," + datum + "," + datum + ",8810,IDB,12345678,1,'Huur " + dag + "',1\n";
}

// The older Rabobank export: the own account first, "C"/"D", the date as yyyymmdd.
std::string rabo(const std::string& rek, const std::string& dag, bool bij, const std::string& bedrag) {
    return "\"" + rek + "\",\"EUR\",\"202401" + dag + "\",\"" + (bij ? "C" : "D") + "\"," + bedrag +
           ",\"NL91ABNA0417164300\",\"J. Jansen\",202401" + dag + ",\"ba\",\"\",\"Huur " + dag +
           "\",\"kenmerk\",\"\",\"\"\n";
}

struct Layout {
    const char* naam;
    void (*maak)(Filter_record&);
    const char* kop;  // the heading line, "" for none
    MaakRegel regel;
};

const Layout kLayouts[] = {
    {"ING", Maak_filter_Postbank,
     "\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\",\"Bedrag "
     "(EUR)\",\"Mutatiesoort\",\"Mededelingen\"\r\n",
     ing},
    {"ASN/SNS", Maak_filter_SNS, "", sns},
    {"Rabobank", Maak_filter_Rabobank, "", rabo},
};

class IbanImport : public ::testing::Test {
  protected:
    IbanImport() {
        fx.data.Data_map = fx.map.map();
        fx.data.Import_map = fx.map.map() + "Imported files/";
        std::filesystem::create_directories(fx.map.map() + "bank");
    }
    // A fresh data file with the given account number and a balance of 0.
    void open_file(const std::string& rekening) {
        fx.data.lst_filesettings.clear();
        fx.data.lst_mutaties.clear();
        fx.berichten.boxes.clear();
        for (const std::string& item : {rekening, std::string("0"), std::string("0"), std::string(),
                                        std::string("EUR"), std::string("Anna")})
            fx.data.lst_filesettings.append(item);
    }
    std::string bank_file(const std::string& text) {
        const std::string pad = fx.map.map() + "bank/export.csv";
        test::schrijf_bytes(pad, text);
        return pad;
    }
    static std::string summary(std::size_t rows, std::size_t imported, std::size_t dup, std::size_t other,
                               std::size_t date) {
        auto n = [](std::size_t v) { return std::to_string(v); };
        return Regels({"16.18 " + n(rows) + " 16.19", "16.20 " + n(imported) + " 16.21", "", "16.22",
                       "16.23 " + n(dup) + " 16.24", "16.25 " + n(other) + " 16.26",
                       "16.30 " + n(date) + " 16.31"});
    }

    test::AppFixture fx;
};

TEST_F(IbanImport, FilesOfTheThreeLayoutsImportIntoTheRightDataFiles) {
    struct Case {
        const char* rekening;  // of the data file
        std::size_t imported, other, date;
    };
    const Case cases[] = {
        {"", 3, 1, 1},                    // adopts the IBAN
        {"123456789", 3, 1, 1},           // the older number of the same account
        {"0123456789", 3, 1, 1},          //   as some banks wrote it
        {kEigen, 3, 1, 1},                // started from an IBAN file
        {"987654321", 0, 5, 0},           // another account: every line counts there
        {"NL05INGB0123456789", 0, 5, 0},  // another IBAN with the same digits
    };
    for (const Layout& layout : kLayouts) {
        layout.maak(fx.data.Filter);
        std::string tekst = layout.kop;
        tekst += layout.regel(kEigen, "05", false, "12.50");
        tekst += layout.regel(kEigen, "06", true, "100.00");
        tekst += layout.regel(kSpaties, "07", false, "1.00");  // not an account: skipped, uncounted
        tekst += layout.regel(kEigen, "32", false, "1.00");    // no date
        tekst += layout.regel(kAnder, "08", false, "7.00");
        tekst += layout.regel(kEigen, "09", false, "3.20");
        const std::size_t uncounted = std::string(layout.kop).empty() ? 1 : 2;
        const std::size_t rows = uncounted + 5;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout.naam) + " into \"" + c.rekening + "\"");
            open_file(c.rekening);

            const ImportResult r =
                Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);

            ASSERT_TRUE(r.finished);
            EXPECT_EQ(r.regels, rows);
            EXPECT_EQ(r.geimporteerd, c.imported);
            EXPECT_EQ(r.andere_rekening, c.other);
            EXPECT_EQ(r.foute_datum, c.date);
            EXPECT_EQ(r.geimporteerd + r.dubbel + r.andere_rekening + r.foute_datum + uncounted, r.regels);
            ASSERT_FALSE(fx.berichten.boxes.empty());
            EXPECT_EQ(fx.berichten.boxes.back().text, summary(rows, c.imported, 0, c.other, c.date));
            // An empty account takes the IBAN as the line writes it, with one box; any
            // other stays as it was.
            const bool adopted = std::string(c.rekening).empty();
            EXPECT_EQ(fx.data.lst_filesettings[0], adopted ? kEigen : c.rekening);
            EXPECT_EQ(fx.berichten.boxes.front().text == Regels({"16.1", std::string("16.2 ") + kEigen}),
                      adopted);
            ASSERT_EQ(fx.data.lst_mutaties.size(), c.imported);
            if (c.imported == 0) {
                EXPECT_EQ(fx.data.lst_filesettings[1], "0");
                continue;
            }
            // -12.50 + 100.00 - 3.20, and the records in file order with the line's account.
            EXPECT_EQ(fx.data.lst_filesettings[1], "84.30");
            const std::vector<std::string> soorten{"0", "1", "0"}, bedragen{"12.50", "100.00", "3.20"};
            for (std::size_t k = 0; k < 3; ++k) {
                const std::vector<std::string> rec = split_fields(fx.data.lst_mutaties[k]);
                EXPECT_EQ(rec[Veld_rek], kEigen);
                EXPECT_EQ(rec[Veld_soort], soorten[k]);
                EXPECT_EQ(rec[Veld_bedrag], bedragen[k]);
                EXPECT_TRUE(rec[Veld_MuID].starts_with("BNK-"));
            }
        }
    }
}

// A data file started from an IBAN file goes on with older numeric exports of the same
// account (ABN-AMRO's tab layout) and turns the others away.
TEST_F(IbanImport, AnIbanDataFileTakesOlderNumericFiles) {
    Maak_filter_ABN_AMRO(fx.data.Filter);
    open_file(kEigen);
    auto abn = [](const std::string& rek, const std::string& datum) {
        return rek + "\tEUR\t0\t0\t" + datum + "\t" + datum + "\t-1,00\tWinkel " + datum + "\n";
    };
    const std::string tekst = "Rekeningnummer\tMuntsoort\tx\tx\tDatum\tDatum\tBedrag\tOmschrijving\n" +
                              abn("123456789", "20050301") + abn("0123456789", "20050302") +
                              abn("12345678", "20050303") + abn("1123456789", "20050304") +
                              abn(kEigen, "20050305");
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 3u);
    EXPECT_EQ(r.andere_rekening, 2u);
    EXPECT_EQ(fx.berichten.boxes.back().text, summary(6, 3, 0, 2, 0));
    EXPECT_EQ(fx.data.lst_filesettings[0], kEigen);
}

// Importing the same IBAN file again finds every line: the ids do not depend on the account.
TEST_F(IbanImport, TheSameIbanFileTwiceAddsNothing) {
    Maak_filter_Rabobank(fx.data.Filter);
    open_file("123456789");
    const std::string tekst = rabo(kEigen, "05", false, "12.50") + rabo(kEigen, "06", true, "1.00");
    ASSERT_EQ(Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren).geimporteerd, 2u);
    const ImportResult r = Importeer_mutatiebestand(fx.app, bank_file(tekst), Import_modus::Importeren);
    EXPECT_EQ(r.geimporteerd, 0u);
    EXPECT_EQ(r.dubbel, 2u);
    EXPECT_EQ(fx.data.lst_mutaties.size(), 2u);
}

}  // namespace
}  // namespace qz

// The eight built-in bank filters, each builder filling all 51 fields of a filter definition.
#include "filter_creation.h"

namespace qz {
namespace {

// Fields are filled by position from each builder's brace list, so every list must give 24 values
// in the order ff1 to ff24. The float members ff5, ff8, ff14, ff18, ff19 and ff20 line up with the
// record's six number fields.
struct Waarden {
    const char* ff1;   // field separator
    const char* ff2;   // remove quotes
    const char* ff3;   // own account
    const char* ff4;   // counter-account
    float ff5;         // date format
    const char* ff6;   // date
    const char* ff7;   // amount
    float ff8;         // income/expense by sign (0) or indicator (1)
    const char* ff9;   // indicator field
    const char* ff10;  // indicator text for income
    const char* ff11;  // indicator text for expense
    const char* ff12;  // counter-party
    const char* ff13;  // description
    float ff14;        // number of detail fields
    const char* ff15;
    const char* ff16;
    const char* ff17;
    float ff18;
    float ff19;
    float ff20;        // card payments get a fixed counter-party
    const char* ff21;  // display name
    const char* ff22;  // export-file extension
    const char* ff23;  // "1" bank filter, "0" other source
    const char* ff24;  // the bank's web site
};

// Copies one builder's values into the caller's record. Every text value passes through a const
// char*, so none of the ff text members may be null.
void vul(Filter_record& f, const Waarden& w) {
    // Resetting first empties fields 25 to 50 and the unused text slots of the number fields,
    // whatever the caller's current definition held before.
    f = Filter_record{};
    // Every built-in filter splits lines on a line feed; Filter_listing shows this as "chr10".
    f.FF[0] = "\n";
    f.FF[1] = w.ff1;
    f.FF[2] = w.ff2;
    f.FF[3] = w.ff3;
    f.FF[4] = w.ff4;
    // Number fields go to their own members, so FF[5] keeps the empty text from the reset.
    f.FF_5 = w.ff5;
    f.FF[6] = w.ff6;
    f.FF[7] = w.ff7;
    f.FF_8 = w.ff8;
    f.FF[9] = w.ff9;
    f.FF[10] = w.ff10;
    f.FF[11] = w.ff11;
    f.FF[12] = w.ff12;
    f.FF[13] = w.ff13;
    f.FF_14 = w.ff14;
    f.FF[15] = w.ff15;
    f.FF[16] = w.ff16;
    f.FF[17] = w.ff17;
    f.FF_18 = w.ff18;
    f.FF_19 = w.ff19;
    f.FF_20 = w.ff20;
    f.FF[21] = w.ff21;
    f.FF[22] = w.ff22;
    f.FF[23] = w.ff23;
    f.FF[24] = w.ff24;
}

}  // namespace

// Tab separator (listed as "chr9") with ff8 = 0, so the sign of the amount decides income or
// expense and the indicator texts stay empty.
void Maak_filter_ABN_AMRO(Filter_record& f) {
    vul(f, {"\t",  "0", "1",
            "0",   1,   "6",
            "7",   0,   "0",
            "",    "",  "0",
            "8",   1,   "8",
            "0",   "0", 1,
            1,     1,   "ABN-AMRO (.tab)",
            "tab", "1", "http://www.abnamro.nl"});
}

// Income or expense comes from indicator field 4: "C" for income, "D" for expense.
void Maak_filter_Rabobank(Filter_record& f) {
    vul(f, {",",   "1",  "1",
            "6",   1,    "8",
            "5",   1,    "4",
            "C",   "D",  "7",
            "11",  3,    "12",
            "13",  "14", 1,
            1,     0,    "Rabobank (.txt)",
            "txt", "1",  "http://www.rabobank.nl"});
}

// The separator is the three characters quote, comma, quote rather than a single comma.
void Maak_filter_Postbank(Filter_record& f) {
    vul(f, {"\",\"", "1",  "3",
            "4",     1,    "1",
            "7",     1,    "6",
            "Bij",   "Af", "2",
            "9",     3,    "4",
            "8",     "9",  1,
            1,       1,    "Postbank (.csv)",
            "csv",   "1",  "http://www.postbank.nl"});
}

void Maak_filter_Girotel(Filter_record& f) {
    vul(f, {",",   "1", "1",
            "5",   1,   "2",
            "8",   1,   "10",
            "B",   "A", "6",
            "12",  2,   "6",
            "12",  "0", 1,
            1,     0,   "Girotel Postbank (csv)",
            "csv", "1", "http://www.postbank.nl"});
}

// ff23 is "0", so run_import treats lines as not from a bank and does not require an account
// number. ff3 is "0", so the file's account is left alone.
void Maak_filter_HSBC(Filter_record& f) {
    vul(f, {",", "1", "0", "0", 4,   "1", "3", 0, "0",           "",    "",  "0",
            "2", 1,   "2", "0", "0", 1,   1,   0, "HSBC (.csv)", "csv", "0", "http://www.hsbc.co.uk"});
}

void Maak_filter_SNS(Filter_record& f) {
    vul(f, {",",   "1",  "2",
            "3",   3,    "1",
            "11",  0,    "0",
            "",    "",   "4",
            "18",  3,    "15",
            "17",  "18", 1,
            1,     0,    "SNS-Bank (.csv)",
            "csv", "1",  "http://www.snsbank.nl"});
}

void Maak_filter_ING(Filter_record& f) {
    vul(f, {";",   "1",  "1",
            "5",   3,    "2",
            "4",   1,    "3",
            "Bij", "Af", "0",
            "6",   1,    "6",
            "0",   "0",  1,
            1,     1,    "ING-Bank (.csv)",
            "csv", "1",  "http://www.ing.nl"});
}

void Maak_filter_Fortis(Filter_record& f) {
    vul(f, {";",   "1", "1",
            "8",   4,   "4",
            "5",   0,   "0",
            "",    "",  "7",
            "9",   3,   "1",
            "2",   "3", 1,
            1,     1,   "Fortis (.csv)",
            "csv", "1", "http://www.fortis.nl"});
}

// The function-local static is built on the first call. The file names differ from the display
// names, for example "MijnPostbank (.csv).fil" against "Postbank (.csv)".
const std::array<Standaard_filter, 8>& Standaard_filters() {
    static const std::array<Standaard_filter, 8> lijst{{
        {"ABN-AMRO (.tab).fil", Maak_filter_ABN_AMRO},
        {"Rabobank (.txt).fil", Maak_filter_Rabobank},
        {"MijnPostbank (.csv).fil", Maak_filter_Postbank},
        {"Girotel (.csv).fil", Maak_filter_Girotel},
        {"HSBC (.csv).fil", Maak_filter_HSBC},
        {"SNS-Bank (.csv).fil", Maak_filter_SNS},
        {"ING-Bank (.csv).fil", Maak_filter_ING},
        {"Fortis (.csv).fil", Maak_filter_Fortis},
    }};
    // The reference stays valid for the rest of the program.
    return lijst;
}

}  // namespace qz

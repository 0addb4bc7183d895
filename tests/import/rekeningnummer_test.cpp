// Own account numbers: which texts pass as an account, and when two accounts are the same.

#include "import/rekeningnummer.h"

#include <gtest/gtest.h>

#include <string>

namespace qz {
namespace {

TEST(AccountNumber, WhichTextsAreAccounts) {
    struct Case {
        const char* text;
        bool iban;
        bool account;
    };
    const Case cases[] = {
        // Older account numbers: a non-zero number at the start.
        {"123456789", false, true},
        {"0123456789", false, true},
        {"P1234567", false, false},
        {"0000", false, false},
        {"", false, false},
        // Heading words.
        {"Rekening", false, false},
        {"Tegenrekening", false, false},
        {"Rekeningnummer", false, false},
        // IBANs: 15 to 34 characters, country letters, check digits, then letters or digits.
        {"NL05RABO0123456789", true, true},
        {"NO9386011117947", true, true},                     // 15: the shortest
        {"NO938601111794", false, false},                    // 14: too short
        {"LC55HEMM000100010012001200023015", true, true},    // 32
        {"XX12ABCDEFGHIJ1234567890ABCDEFGHIJ", true, true},  // 34: the longest
        {"XX12ABCDEFGHIJ1234567890ABCDEFGHIJK", false, false},
        {"NL05 RABO 0123 4567 89", false, false},  // with blanks
        {"NL05RABO 0123456789", false, false},
        {"nl05rabo0123456789", false, false},  // not in capitals
        {"NL05rabo0123456789", false, false},
        {"N105RABO0123456789", false, false},  // a digit for a country letter
        {"NLX5RABO0123456789", false, false},  // a letter for a check digit
        {"NL05RABO-123456789", false, false},
        {"NL05RABO0123456789\r", false, false},  // a line end left in the field
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_iban(c.text), c.iban) << '"' << c.text << '"';
        EXPECT_EQ(is_account_number(c.text), c.account) << '"' << c.text << '"';
    }
}

TEST(AccountNumber, WhenTwoAccountsAreTheSame) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        // Equal as text.
        {"123456789", "123456789", true},
        {"NL05RABO0123456789", "NL05RABO0123456789", true},
        {"", "", true},
        // Two older numbers compare as text only.
        {"123456789", "0123456789", false},
        {"123456789", "987654321", false},
        // Two IBANs compare as text only, even with the same trailing digits.
        {"NL05RABO0123456789", "NL05INGB0123456789", false},
        {"NL05RABO0123456789", "NL91RABO0123456789", false},
        // An IBAN and a number: the IBAN's trailing digits, leading zeros removed from both.
        {"NL05RABO0123456789", "123456789", true},
        {"NL05RABO0123456789", "0123456789", true},
        {"NL05RABO0123456789", "000123456789", true},
        {"123456789", "NL05RABO0123456789", true},
        {"NL05INGB0001234567", "1234567", true},
        {"NL05RABO0123456789", "23456789", false},  // only the end of the number
        {"NL05RABO0123456789", "1234567890", false},
        {"NL05RABO0123456789", "5123456789", false},
        // An account part of digits alone: the run starts after country and check digits.
        {"DE89370400440532013000", "532013000", false},  // the run reaches back to the bank code
        {"DE89370400440532013000", "370400440532013000", true},
        {"DE89370400440532013000", "89370400440532013000", false},
        {"BE68539007547034", "539007547034", true},
        {"539007547034", "BE68539007547034", true},
        {"BE68539007547034", "68539007547034", false},
        {"BE68539007547034", "8539007547034", false},
        {"NL05RABO0123456789", "05", false},
        {"NL05RABO0123456789", "", false},
        {"NL05RABO0000000000", "0", false},           // no number at all
        {"NL05RABO0123456789X", "123456789", false},  // no trailing digits
        // Only an IBAN and a plain number take part.
        {"NL05 RABO 0123 4567 89", "123456789", false},
        {"NL05RABO0123456789", "123 456 789", false},
        {"NL05RABO0123456789", "P123456789", false},
        {"Rekening", "123456789", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(same_account(c.a, c.b), c.same) << '"' << c.a << "\" and \"" << c.b << '"';
}

}  // namespace
}  // namespace qz

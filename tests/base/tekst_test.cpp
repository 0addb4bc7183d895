// Tests of the Windows-1252 texts: UTF-8 round trips, the case tables and markup escapes.
#include "base/tekst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace qz {
namespace {

TEST(Tekst, Cp1252ToUtf8AndBack) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xBD\xBE\xBC", "\xC2\xBD\xC2\xBE\xC2\xBC"},  // ½ ¾ ¼
        {"\x80", "\xE2\x82\xAC"},                      // €
        {"\xE9", "\xC3\xA9"},                          // é
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},              // Š Ÿ
        {"\x81\x9D", "\xC2\x81\xC2\x9D"},              // undefined bytes keep their number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252);
    }
}

TEST(Tekst, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(Tekst, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(utf8_to_cp1252("a\xE4\xB8\xAD"
                             "b"),
              "a?b");                                    // a CJK character
    EXPECT_EQ(utf8_to_cp1252("\xF0\x9F\x98\x80"), "?");  // an emoji
    EXPECT_EQ(utf8_to_cp1252("x\xFFy"), "x?y");          // not UTF-8 at all
    EXPECT_EQ(utf8_to_cp1252("\xC3"), "?");              // cut sequence
    EXPECT_FALSE(fits_cp1252("\xE4\xB8\xAD"));
    EXPECT_TRUE(fits_cp1252("caf\xC3\xA9 \xE2\x82\xAC"));
}

// A file name the system gives is held so that it names the same file again: what
// Windows-1252 holds is its one byte as always, the rest its bytes escaped; the screen
// shows the real characters.
TEST(Naam, EveryNameTheSystemGivesIsHeldExactly) {
    struct Case {
        std::string os;       // the name's bytes on disk
        std::string held;     // as the program holds it
        std::string getoond;  // as the screen shows it (UTF-8)
    };
    const Case cases[] = {
        {"Books 2024.qfn", "Books 2024.qfn", "Books 2024.qfn"},
        {"caf\xC3\xA9 \xE2\x82\xAC\xC5\xA0", "caf\xE9 \x80\x8A",
         "caf\xC3\xA9 \xE2\x82\xAC\xC5\xA0"},  // é € Š
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA-2.qfn",  // łódź-2.qfn
         "\x81"
         "C5\x81"
         "82\xF3"
         "d\x81"
         "C5\x81"
         "BA-2.qfn",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA-2.qfn"},
        {"\xD0\x96",
         "\x81"
         "D0\x81"
         "96",
         "\xD0\x96"},  // Ж
        {"a\xF0\x9F\x98\x80",
         "a\x81"
         "F0\x81"
         "9F\x81"
         "98\x81"
         "80",
         "a\xF0\x9F\x98\x80"},  // an emoji
        {"x\xFFy\xC3",
         "x\x81"
         "FFy\x81"
         "C3",
         "x\xEF\xBF\xBDy\xEF\xBF\xBD"},  // not UTF-8: bytes kept
        {"\xC2\x81",
         "\x81"
         "C2\x81"
         "81",
         "\xC2\x81"},  // a literal U+0081
        {"\xC5\x82"
         "81",
         "\x81"
         "C5\x81"
         "82"
         "81",
         "\xC5\x82"
         "81"},  // digits after an escape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        EXPECT_EQ(name_from_os(c.os), c.held);
        EXPECT_EQ(os_name(c.held), c.os);
        EXPECT_EQ(name_for_display(c.held), c.getoond);
    }
    // Every byte, alone and in every pair, goes there and back.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string os{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(os_name(name_from_os(os)), os) << a << " " << b;
        }
    // A name held before (every byte a character of its own) names the file it named then.
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(os_name(alle), cp1252_to_utf8(alle));
    EXPECT_EQ(os_name("\x81"
                      "c5"),
              cp1252_to_utf8("\x81"
                             "c5"));  // no escape: lower-case digits
    // In markup (the report's file name) a name's character is its character reference.
    EXPECT_EQ(escape_markup_cp1252(name_from_os("<\xC5\x82\xC3\xA9\xF0\x9F\x98\x80\xFF>")),
              "&lt;&#x142;\xE9&#x1F600;&#xFFFD;&gt;");
    EXPECT_TRUE(holds_escaped_name(name_from_os("\xD0\x96")));
    EXPECT_FALSE(holds_escaped_name("caf\xE9\x81"));
}

// A control's text read back keeps a name as it was shown; U+0081 stays its own byte
// there, as in every text the program showed before.
TEST(Naam, AControlsTextReadsBackAsTheSameName) {
    EXPECT_EQ(utf8_to_held("\xC5\x82"
                           "x"),
              "\x81"
              "C5\x81"
              "82x");
    EXPECT_EQ(utf8_to_held("caf\xC3\xA9\xC2\x81"), "caf\xE9\x81");
    for (const std::string os : {"\xC5\x82\xC3\xB3"
                                 "d\xC5\xBA",
                                 "\xD0\x94\xD0\xBE\xD0\xBA", "a\xF0\x9F\x98\x80"})
        EXPECT_EQ(utf8_to_held(name_for_display(name_from_os(os))), name_from_os(os));
}

TEST(Tekst, CaseTableCoversWestEuropeanLetters) {
    EXPECT_EQ(upper_cp1252("abc\xE0\xE9\xFE\x9A\xFF\xF7\xDF"), "ABC\xC0\xC9\xDE\x8A\x9F\xF7\xDF");
    EXPECT_EQ(lower_cp1252("ABC\xC0\x8A\x9F"), "abc\xE0\x9A\xFF");
    // A whole text in lower case is each of its characters in lower case, for every byte
    // at every place (the text goes sixteen or eight characters at a time where it can):
    // bytes of every kind mixed, and long stretches of plain ASCII.
    std::string alle, ascii;
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 256; ++b) alle += static_cast<char>((b * 7 + r) % 256);
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 128; ++b) ascii += static_cast<char>((b * 5 + r) % 128);
    for (const std::string& bron : {alle, ascii, ascii + alle + ascii}) {
        for (std::size_t begin = 0; begin < 17; ++begin) {
            const std::string tekst = bron.substr(begin);
            std::string verwacht = tekst;
            for (char& c : verwacht) c = to_lower_cp1252(c);
            EXPECT_EQ(lower_cp1252(tekst), verwacht) << begin;
        }
    }
    EXPECT_EQ(lower_cp1252("@AZ[`az{ HELLO WORLD"), "@az[`az{ hello world");
    EXPECT_TRUE(equals_nocase("bnk-\xE9", "BNK-\xC9"));
    EXPECT_FALSE(equals_nocase("abc", "abd"));
    EXPECT_EQ(find_nocase("xx Caf\xC9 yy", "caf\xE9"), 3u);
    EXPECT_EQ(find_nocase("abc", "abcd"), std::string::npos);
    EXPECT_EQ(find_nocase("abc", ""), 0u);
}

TEST(Markup, EscapesTheMarkupCharactersAndNothingElse) {
    EXPECT_EQ(escape_markup("a & b < c > \"d\" 'e' \xE9"), "a &amp; b &lt; c &gt; &quot;d&quot; 'e' \xE9");
    EXPECT_EQ(escape_markup("\"x\" & y", false), "\"x\" &amp; y");
    EXPECT_EQ(escape_markup(""), "");
}

TEST(Markup, Cp1252DataLosesEveryByteNoMarkupReaderTakes) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const std::string uit = escape_markup_cp1252(alle.substr(1), false);
    std::string verwacht;
    for (int b = 1; b < 256; ++b) {
        const bool weg = (b < 0x20 && b != 9 && b != 10 && b != 13) || b == 0x81 || b == 0x8D || b == 0x8F ||
                         b == 0x90 || b == 0x9D;
        verwacht += b == '&'   ? "&amp;"
                    : b == '<' ? "&lt;"
                    : b == '>' ? "&gt;"
                               : std::string(1, weg ? '?' : static_cast<char>(b));
    }
    EXPECT_EQ(uit, verwacht);
    EXPECT_EQ(escape_markup_cp1252("\"\x0C\""), "&quot;?&quot;");
}

// Every place of either character is found, in order, whatever the length of the text
// and wherever the characters stand (in the sixteen-place steps and after them).
TEST(Tekst, EachPlaceOfEitherCharacterInOrder) {
    std::mt19937 rng(16);
    for (std::size_t n = 0; n <= 70; ++n) {
        for (int keer = 0; keer < 20; ++keer) {
            std::string tekst(n, 'x');
            for (char& c : tekst) c = "abxyz"[rng() % 5];
            std::vector<std::size_t> verwacht, gevonden;
            for (std::size_t k = 0; k < n; ++k)
                if (tekst[k] == 'a' || tekst[k] == 'b') verwacht.push_back(k);
            for_each_of_two(tekst, 'a', 'b', [&](std::size_t k) { gevonden.push_back(k); });
            ASSERT_EQ(gevonden, verwacht) << tekst;
        }
    }
}

// Every byte equal to the character counts once, at any place and length, also in a
// text so long and so full of it that a count kept per byte would overflow.
TEST(Tekst, CountsEachPlaceOfTheCharacter) {
    std::mt19937 rng(10);
    for (std::size_t n : {0, 1, 15, 16, 17, 31, 33, 255 * 16 - 1, 255 * 16, 255 * 16 + 1, 20000}) {
        for (int keer = 0; keer < 4; ++keer) {
            std::string tekst(n + 3, 'x');
            // All of them, none, or one now and then (and the byte beside it).
            for (char& c : tekst) c = keer == 0 ? '\n' : keer == 1 ? 'x' : "\n\x0A\x0Bx\xFF"[rng() % 5];
            for (std::size_t van = 0; van < 3; ++van) {
                const std::string_view deel(tekst.data() + van, n);
                ASSERT_EQ(count_of(deel, '\n'),
                          static_cast<std::size_t>(std::count(deel.begin(), deel.end(), '\n')))
                    << n << " " << keer << " " << van;
            }
        }
    }
}

// Every byte of a text and its length weigh in its hash: a text of any length up to
// and past the short ones that ids are hashes apart from itself with any one byte
// changed, and from itself one byte shorter; equal texts hash equal wherever they
// stand; no hash is 0.
TEST(Tekst, HashWeighsEveryByteAndTheLength) {
    std::mt19937 rng(12);
    std::string buiten(64, 'x');
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string tekst(n, 'x');
        for (char& c : tekst) c = static_cast<char>(rng());
        const std::uint64_t h = tekst_hash(tekst);
        EXPECT_NE(h, 0u);
        buiten.replace(5, n, tekst);
        EXPECT_EQ(tekst_hash(std::string_view(buiten).substr(5, n)), h) << n;
        if (n > 0) {
            EXPECT_NE(tekst_hash(std::string_view(tekst).substr(0, n - 1)), h) << n;
        }
        for (std::size_t k = 0; k < n; ++k) {
            std::string ander = tekst;
            ander[k] = static_cast<char>(ander[k] ^ 1);
            EXPECT_NE(tekst_hash(ander), h) << n << " " << k;
        }
    }
    EXPECT_NE(tekst_hash(std::string_view("\0", 1)), tekst_hash(std::string_view("\0\0", 2)));
}

// The four characters become the other one wherever they stand, and nothing else
// changes.
TEST(Tekst, ReplaceFourAtEveryPlace) {
    const std::string vier("\xBD\xBC\xBE\xA1", 4);
    std::mt19937 rng(4);
    for (std::size_t n = 0; n <= 70; ++n) {
        for (int keer = 0; keer < 20; ++keer) {
            std::string tekst(n, 'x');
            // Half the texts full of them, half with one now and then.
            const std::string_view tekens("\xBD\xBC\xBE\xA1?a\xFF\x00", 8);
            for (char& c : tekst) c = keer % 2 || rng() % 30 == 0 ? tekens[rng() % tekens.size()] : 'a';
            std::string verwacht = tekst;
            for (char& c : verwacht)
                if (vier.find(c) != std::string::npos) c = '?';
            replace_four(tekst.data(), tekst.size(), vier, '?');
            ASSERT_EQ(tekst, verwacht) << n;
        }
    }
}

}  // namespace
}  // namespace qz

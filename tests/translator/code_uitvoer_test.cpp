// Save as code: the lines of "output.txt" for the tables.

#include "tools/translator/code_uitvoer.h"

#include <gtest/gtest.h>

#include "tools/translator/taaldata.h"

namespace qz::translator {
namespace {

TEST(CodeUitvoerTest, OneLinePerNonEmptySlotInSectionOrderWithQuotesDoubled) {
    Taalteksten t;
    t.Sectienaam[1] = "Main Screen";
    t.Sectienaam[25] = "last";
    t.Slot(1, 0) = "File";
    t.Slot(1, 146) = ":";         // one character: still a line
    t.Slot(9, 3) = "Say \"hi\"";  // quotes doubled
    t.Slot(24, 200) = "caf\xE9";  // written as it is stored
    t.Taal_header[0] = "Quillory";
    t.Taal_header[200] = "end";
    EXPECT_EQ(Taal_als_code(t),
              "\tF00_lng_(1) = \"Main Screen\"\r\n"
              "\tF00_lng_(25) = \"last\"\r\n"
              "\tF01_lng_(0) = \"File\"\r\n"
              "\tF01_lng_(146) = \":\"\r\n"
              "\tF09_lng_(3) = \"Say \"\"hi\"\"\"\r\n"
              "\tF24_lng_(200) = \"caf\xE9\"\r\n"
              "\tF25_lng_(0) = \"Quillory\"\r\n"
              "\tF25_lng_(200) = \"end\"\r\n"
              "\r\n");
    EXPECT_EQ(Taal_als_code(Taalteksten{}), "\r\n");
}

// A text that holds line breaks stays one statement on one line, as Basic joins it.
TEST(CodeUitvoerTest, ALineBreakInsideATextKeepsTheStatementOnItsLine) {
    const struct {
        const char* tekst;
        const char* regel;
    } gevallen[] = {
        {"one\r\ntwo", "\tF19_lng_(1) = \"one\" & vbCrLf & \"two\"\r\n"},
        {"\r\nlead", "\tF19_lng_(1) = \"\" & vbCrLf & \"lead\"\r\n"},
        {"end\r\n", "\tF19_lng_(1) = \"end\" & vbCrLf & \"\"\r\n"},
        {"a\rb\nc", "\tF19_lng_(1) = \"a\" & vbCr & \"b\" & vbLf & \"c\"\r\n"},
        {"\"x\"\r\n\r\ny", "\tF19_lng_(1) = \"\"\"x\"\"\" & vbCrLf & \"\" & vbCrLf & \"y\"\r\n"},
    };
    for (const auto& g : gevallen) {
        Taalteksten t;
        t.Slot(19, 1) = g.tekst;
        const std::string code = Taal_als_code(t);
        EXPECT_EQ(code, std::string(g.regel) + "\r\n") << g.tekst;
        // One line for the text, then the final empty line: no other line break.
        std::size_t regels = 0;
        for (std::size_t p = code.find('\n'); p != std::string::npos; p = code.find('\n', p + 1)) ++regels;
        EXPECT_EQ(regels, 2u) << g.tekst;
    }
}

TEST(CodeUitvoerTest, ANewFileGivesItsFormNamesAndTheHeaderBoxesThatHoldText) {
    Taaldata d;
    d.Nieuw_bestand();
    d.Refresh_taaldata({"", "", "", "14-12-2026", "2"});
    std::string verwacht;
    for (int k = 1; k <= 24; ++k)
        verwacht += "\tF00_lng_(" + std::to_string(k) + ") = \"- EMPTY FORM - \"\r\n";
    verwacht += "\tF25_lng_(3) = \"14-12-2026\"\r\n\tF25_lng_(4) = \"2\"\r\n\r\n";
    EXPECT_EQ(Taal_als_code(d.taal), verwacht);
}

}  // namespace
}  // namespace qz::translator

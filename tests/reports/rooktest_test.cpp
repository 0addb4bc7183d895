// The built program on the offscreen platform: it opens a data file, and the HTML
// report, the XML file and the CSV file are exported from the transaction list into
// its documents folder; each file is then read by the tool users open it with.

#include <gtest/gtest.h>

#include <string>

#include "app/databestand.h"
#include "support/app_fixture.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/temp_map.h"
#include "tests/reports/lezers.h"

namespace qz {
namespace {

std::string schrijf_bestand(const std::string& pad) {
    test::AppFixture f;
    for (const char* item :
         {"NL00BANK0123456789", "100.00", "0", "Notes & <more>", "\x80", "Anna & Bj\xF6rn"})
        f.data.lst_filesettings.append(item);
    f.data.lst_catagorien.append(test::cat("Caf\xE9 & <Bar>", "CAT-1A"));
    for (const auto& r :
         {test::mut("BNK-A", "1", "2500.00", "2", "2", "2007", "=Employer", "Salary \"March\""),
          test::mut("STD-B", "0", "5.25", "1", "1", "2007", "+Kiosk", "Coffee & <cake>", "CAT-1A"),
          test::mut("BNK-C", "0", "7.00", "9", "1", "2007", "@Shop",
                    "Stra\xDF"
                    "e, 'x'")})
        f.data.lst_mutaties.append(r);
    f.data.Versleuteld = "0";
    EXPECT_TRUE(Save_bestand(f.app, pad));
    return pad;
}

TEST(Rooktest, TheProgramExportsHtmlXmlAndCsvThatTheirReadersAccept) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start({"export_html", "export_xml", "export_csv"}, {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 4u);
    EXPECT_EQ(uit.regels[3], "end");
    const std::string& html = uit.regels[0];
    const std::string& xml = uit.regels[1];
    const std::string& csv = uit.regels[2];
    EXPECT_EQ(html.rfind(programma.home() + "/", 0), 0u) << html;
    EXPECT_NE(html.find("/My Reports/AutoReportFile.html"), std::string::npos) << html;
    EXPECT_NE(xml.find("TempExportfile.xml"), std::string::npos) << xml;
    EXPECT_NE(csv.find("/Quillory ZODERUV/export.csv"), std::string::npos) << csv;

    const std::string html_bytes = test::lees_bytes(html);
    EXPECT_NE(html_bytes.find("Coffee &amp; &lt;cake&gt;"), std::string::npos);
    EXPECT_NE(html_bytes.find("Statistics of the categories (expenses)"), std::string::npos);
    EXPECT_EQ(test::html_fouten(html), "");

    const std::string xml_bytes = test::lees_bytes(xml);
    EXPECT_NE(xml_bytes.find("<Transactions>3</Transactions>"), std::string::npos);
    EXPECT_EQ(test::qt_xml_fout(xml_bytes), "");
    EXPECT_EQ(test::xmllint(xml, false), "");

    std::string fout;
    const auto rijen = test::lees_csv_streng(test::lees_bytes(csv), &fout);
    ASSERT_TRUE(rijen) << fout;
    ASSERT_EQ(rijen->size(), 4u);
    EXPECT_EQ((*rijen)[1][1], "'=Employer");
    EXPECT_EQ((*rijen)[1][2], "Salary \"March\"");
}

}  // namespace
}  // namespace qz

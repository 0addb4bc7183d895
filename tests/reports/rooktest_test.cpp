// The built program on the offscreen platform: it opens a data file, and the HTML
// report, the XML file and the CSV file are exported from the transaction list into
// its documents folder; each file is then read by the tool users open it with.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/instellingen.h"
#include "base/recordbestand.h"
#include "support/app_fixture.h"
#include "support/eigen_bus.h"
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

// The program in Dutch on a desktop without a program for HTML and without the portal's
// program chooser (a session bus of its own with no portal on it): the HTML report
// exported with the dialog says where it was written, in Dutch; the category list with a
// budget of \x80 1250 shows its budget rest whole and the count or the clicked category
// whole or cut and whole in its tool tip, and keeps its place when the category is clicked.
TEST(Rooktest, AnExportNothingShowsSaysWhereItWentAndTheDutchBudgetPanelsShowTheirTexts) {
    test::TempMap map;
    test::EigenBus bus;
    ASSERT_FALSE(bus.address().empty());
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[10] = "Nederlands.lsf";
    std::filesystem::create_directories(programma.home() + "/system-share");
    programma.omgeving = {{"DBUS_SESSION_BUS_ADDRESS", bus.address()},
                          {"XDG_DATA_DIRS", programma.home() + "/system-share"}};
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
            f.data.lst_filesettings.append(item);
        std::string huur;
        for (const char* v : {"Huur", "", "0", "CAT-1A", "1", "1250", "huur", "0"})
            huur += std::string(v) + "\xBD";
        f.data.lst_catagorien.append(huur);
        f.data.lst_mutaties.append(
            test::mut("BNK-A", "0", "1250.00", "1", "3", "2007", "Verhuurder", "Huur maart"));
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const test::RooktestUitkomst uit = programma.start(
        {"lijst", "exporteer_html", "categorie_panelen", "kies_categorie Huur", "categorie_panelen"}, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");

    auto regel = [&](const std::string& begin) {
        for (const std::string& r : uit.regels)
            if (r.rfind(begin, 0) == 0) return r;
        return std::string();
    };
    const std::string export_regel = regel("exporteer_html");
    EXPECT_NE(export_regel.find("Het bestand is opgeslagen:"), std::string::npos) << verslag;
    EXPECT_NE(export_regel.find("Er is op deze computer geen programma ingesteld om dit bestand te openen."),
              std::string::npos)
        << verslag;
    // The path in the message is the report written.
    const std::string naam = "/My Reports/AutoReportFile.html";
    const std::size_t begin = export_regel.find(programma.home() + "/");
    const std::size_t einde = export_regel.find(naam);
    ASSERT_TRUE(begin != std::string::npos && einde != std::string::npos && begin < einde) << verslag;
    const std::string geschreven = export_regel.substr(begin, einde + naam.size() - begin);
    EXPECT_NE(test::lees_bytes(geschreven).find("Huur maart"), std::string::npos) << geschreven;

    // Both times: the budget rest whole, the count or the clicked category whole or cut
    // and whole in its tool tip, and the window in the same place.
    std::vector<std::string> panelen, plaatsen;
    for (const std::string& r : uit.regels) {
        if (r.rfind("panel ", 0) == 0) panelen.push_back(r);
        if (r.rfind("category list at ", 0) == 0) plaatsen.push_back(r);
    }
    ASSERT_EQ(panelen.size(), 6u) << verslag;
    for (const std::string& p : panelen)
        EXPECT_TRUE(p.find(" whole: ") != std::string::npos ||
                    p.find(" cut, whole in its tip: ") != std::string::npos)
            << verslag;
    EXPECT_EQ(panelen[2], "panel 3 whole: Resterend budget: \x80 -1250 per maand") << verslag;
    EXPECT_NE(panelen[4].find(": Huur, Budget: \x80 1250 per maand"), std::string::npos) << verslag;
    ASSERT_EQ(plaatsen.size(), 2u) << verslag;
    EXPECT_EQ(plaatsen[0], plaatsen[1]);
}

// The program in Dutch on a desktop with no browser but a text viewer (HTML is a kind of
// plain text): the desktop's opener searches for 3.5 seconds and then gives up. The
// export says where the report was written all the same.
TEST(Rooktest, AnOpenerThatFailsAfterItsSearchStillHasTheExportSayWhereItWent) {
    test::TempMap map;
    test::EigenBus bus;
    ASSERT_FALSE(bus.address().empty());
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[10] = "Nederlands.lsf";
    const std::string share = programma.home() + "/.local/share";
    // The system's types (the program's own folder gets its type database made anew when
    // it registers its file type); the viewer in the program's data folder.
    std::filesystem::create_directories(programma.home() + "/system-share/mime");
    std::filesystem::create_directories(share + "/applications");
    std::filesystem::create_directories(programma.home() + "/bin");
    test::schrijf_bytes(programma.home() + "/system-share/mime/globs2", "50:text/html:*.html\n");
    test::schrijf_bytes(
        share + "/applications/viewer.desktop",
        "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=text/plain;\n");
    const std::string xdg_open = programma.home() + "/bin/xdg-open";
    test::schrijf_bytes(
        xdg_open, "#!/bin/sh\nsleep 3.5\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
    std::filesystem::permissions(xdg_open, std::filesystem::perms::owner_all);
    const char* pad_nu = std::getenv("PATH");
    programma.omgeving = {{"DBUS_SESSION_BUS_ADDRESS", bus.address()},
                          {"XDG_DATA_DIRS", programma.home() + "/system-share"},
                          {"PATH", programma.home() + "/bin:" + (pad_nu ? pad_nu : "/usr/bin:/bin")}};
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");

    const auto begin = std::chrono::steady_clock::now();
    const test::RooktestUitkomst uit = programma.start({"lijst", "exporteer_html"}, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    // The run waited for the opener's verdict.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(3500));
    std::string export_regel;
    for (const std::string& r : uit.regels)
        if (r.rfind("exporteer_html", 0) == 0) export_regel = r;
    EXPECT_NE(export_regel.find("Het bestand is opgeslagen:"), std::string::npos) << verslag;
    EXPECT_NE(
        export_regel.find(programma.home() + "/Documents/Quillory ZODERUV/My Reports/AutoReportFile.html"),
        std::string::npos)
        << verslag;
    EXPECT_NE(export_regel.find(
                  "Het kon niet worden geopend: Het bureaublad mist een programma dat xdg-open nodig heeft."),
              std::string::npos)
        << verslag;
}

// A stand-in desktop in the program's home: an HTML type whose program is "viewer", and an
// "xdg-open" first on the PATH that starts the viewer in the background and ends at once.
// The viewer notes the document and its process id, waits for the file "go", then does
// what it is given to its standard error and, when that succeeded, notes "written". The
// viewer is ended with the stand-in.
class StandInDesktop {
  public:
    StandInDesktop(test::RooktestProgramma& programma, const std::string& schrijft)
        : bin_(programma.home() + "/bin") {
        const std::string share = programma.home() + "/.local/share";
        std::filesystem::create_directories(programma.home() + "/system-share/mime");
        std::filesystem::create_directories(share + "/applications");
        std::filesystem::create_directories(bin_);
        test::schrijf_bytes(programma.home() + "/system-share/mime/globs2", "50:text/html:*.html\n");
        test::schrijf_bytes(
            share + "/applications/viewer.desktop",
            "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=text/html;\n");
        script("xdg-open", "\"$(dirname \"$0\")/viewer\" \"$1\" &\nexit 0\n");
        script("viewer",
               "d=$(dirname \"$0\")\n"
               "echo \"$1\" > \"$d/viewer.document\"\n"
               "echo $$ > \"$d/viewer.pid\"\n"
               "while [ ! -e \"$d/go\" ]; do sleep 0.05; done\n" +
                   schrijft + " && echo written >> \"$d/viewer.log\"\n" + "exec sleep 30\n");
        const char* pad_nu = std::getenv("PATH");
        programma.omgeving = {{"XDG_DATA_DIRS", programma.home() + "/system-share"},
                              {"PATH", bin_ + ":" + (pad_nu ? pad_nu : "/usr/bin:/bin")}};
    }
    ~StandInDesktop() {
        if (viewer_ > 0) ::kill(viewer_, SIGKILL);
    }
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    // The viewer's process id once it has noted it (a busy machine may start it late);
    // 0 when it does not come.
    pid_t viewer() {
        const std::string tekst = wacht_op("viewer.pid");
        if (!tekst.empty()) viewer_ = static_cast<pid_t>(std::stol(tekst));
        return viewer_;
    }
    std::string document() const { return test::lees_bytes(bin_ + "/viewer.document"); }
    // Lets the viewer write; gives what it noted afterwards ("written\n" when it could).
    std::string laat_schrijven() {
        test::schrijf_bytes(bin_ + "/go", "");
        return wacht_op("viewer.log");
    }
    // Running, not merely ended and not yet collected.
    bool leeft() const {
        if (viewer_ <= 0 || ::kill(viewer_, 0) != 0) return false;
        const std::string stat = test::lees_bytes("/proc/" + std::to_string(viewer_) + "/stat");
        const std::size_t haak = stat.rfind(')');
        return haak != std::string::npos && haak + 2 < stat.size() && stat[haak + 2] != 'Z';
    }

  private:
    void script(const std::string& naam, const std::string& tekst) {
        test::schrijf_bytes(bin_ + "/" + naam, "#!/bin/sh\n" + tekst);
        std::filesystem::permissions(bin_ + "/" + naam, std::filesystem::perms::owner_all);
    }
    std::string wacht_op(const std::string& naam) const {
        test::wacht_tot([&] { return !test::lees_bytes(bin_ + "/" + naam).empty(); });
        return test::lees_bytes(bin_ + "/" + naam);
    }
    std::string bin_;
    pid_t viewer_ = 0;
};

// The desktop's opener hands the exported report to a viewer and ends at once. The
// viewer writes to its standard error after the opener and the program have ended, and
// still runs: closing the bookkeeping program does not take the report away.
TEST(Rooktest, TheViewerOfAnExportedReportOutlivesTheOpenerAndTheProgram) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    StandInDesktop bureaublad(programma, "echo 'viewer: still showing' >&2");
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start({"lijst", "exporteer_html"}, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_NE(verslag.find("exporteer_html []\n"), std::string::npos) << verslag;
    ASSERT_GT(bureaublad.viewer(), 0) << verslag;
    EXPECT_EQ(bureaublad.document(),
              programma.home() + "/Documents/Quillory ZODERUV/My Reports/AutoReportFile.html\n");

    // The program has ended; now the viewer writes.
    EXPECT_EQ(bureaublad.laat_schrijven(), "written\n");
    EXPECT_TRUE(bureaublad.leeft());
}

// The desktop's opener hands the exported report to a viewer and ends at once. After the
// opener and the program have ended the viewer writes 64 MiB of warnings to its standard
// error: they go where the program's own standard error goes (here the null device), and
// nothing of them stays in the temporary folder, with or without a name; the viewer runs on.
TEST(Rooktest, AViewersWordsAfterTheProgramEndedLeaveNothingInTheTemporaryFolder) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    StandInDesktop bureaublad(programma, "head -c 67108864 /dev/zero >&2");
    const std::string tmp = programma.home() + "/tmp";
    std::filesystem::create_directories(tmp);
    programma.omgeving.push_back({"TMPDIR", tmp});
    programma.standaard_fout = "/dev/null";
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");

    const test::RooktestUitkomst uit = programma.start({"lijst", "exporteer_html"}, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_NE(verslag.find("exporteer_html []\n"), std::string::npos) << verslag;
    const pid_t viewer = bureaublad.viewer();
    ASSERT_GT(viewer, 0) << verslag;

    // The program has ended (and so has the opener); now the viewer writes.
    EXPECT_EQ(bureaublad.laat_schrijven(), "written\n");
    EXPECT_TRUE(bureaublad.leeft());
    // Nothing in the temporary folder, and no file of it held open by the viewer.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp), {}), 0);
    const std::string fds = "/proc/" + std::to_string(viewer) + "/fd";
    for (const auto& fd : std::filesystem::directory_iterator(fds)) {
        std::error_code ec;
        const std::string doel = std::filesystem::read_symlink(fd.path(), ec).string();
        EXPECT_EQ(doel.rfind(tmp, 0), std::string::npos) << fd.path() << " -> " << doel;
    }
    EXPECT_EQ(std::filesystem::read_symlink(fds + "/2").string(), "/dev/null");
}

// The notes window and the tool windows, opened and closed five times in the running
// program, keep the sizes they had: the notes window its 8000 x 6000 twips (533 x 400
// pixels, 7995 x 6000 twips as whole pixels once it was shown), each tool window its
// rectangle (in whole pixels once it was shown).
TEST(Rooktest, WindowsKeepTheirSizeThroughEveryOpening) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");
    std::vector<std::string> stappen{"formaten"};
    for (int keer = 0; keer < 5; ++keer) {
        for (const char* menu : {"mnu_notities"}) stappen.push_back(std::string("klik ") + menu);
        for (const char* menu :
             {"mnu_Lijstmutaties", "mnu_catagorie", "mnu_grafiek_lijn", "mnu_grafiek_pie"}) {
            stappen.push_back(std::string("klik ") + menu);  // opens
            stappen.push_back(std::string("klik ") + menu);  // closes
        }
        stappen.push_back("formaten");
    }
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    std::string verslag;
    std::vector<std::string> formaten;
    for (const std::string& r : uit.regels) {
        verslag += r + "\n";
        if (r.rfind("formaten ", 0) == 0) formaten.push_back(r);
    }
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(formaten.size(), 6u) << verslag;
    EXPECT_EQ(formaten[0].rfind("formaten notities 8000x6000 lijst ", 0), 0u) << formaten[0];
    EXPECT_EQ(formaten[1].rfind("formaten notities 7995x6000 lijst ", 0), 0u) << formaten[1];
    for (std::size_t k = 2; k < formaten.size(); ++k)
        EXPECT_EQ(formaten[k], formaten[1]) << k << "\n" << verslag;
}

// An ABN-AMRO bank file of an overdraft account whose balance touches zero on 10 March
// (the import adds the amounts to the file's balance); the last line's description
// holds a form feed and the byte 81.
std::string rood_staan_bank() {
    std::string t =
        "Rekeningnummer\tMuntsoort\tBeginsaldo\tEindsaldo\tDatum\tRentedatum\tBedrag\tOmschrijving\r\n";
    t += "123456789\tEUR\t-100,00\t-300,00\t20050301\t20050301\t-200,00\tBEA   NR:1  Huur\r\n";
    t += "123456789\tEUR\t-300,00\t0,00\t20050310\t20050310\t300,00\tSalaris maart\r\n";
    t += "123456789\tEUR\t0,00\t-50,00\t20050320\t20050320\t-50,00\tBEA   NR:3  Winkel\x0C"
         "A\x81"
         "B\r\n";
    return t;
}

TEST(Rooktest, AnImportedFormFeedReadsBackInEveryExportAndTheOverdraftStaysInsideTheChart) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    programma.instellingen().Instelling[24] = "ABN-AMRO (.tab)";
    programma.instellingen().Instelling[19] = "2";  // the line chart opens on the balance
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        // The balance before the import: -100.00, after it -50.00.
        for (const char* item : {"", "-100.00", "0.00", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string bank = programma.home() + "/Documents/export.tab";
    test::schrijf_bytes(bank, rood_staan_bank());

    const test::RooktestUitkomst uit =
        programma.start({"importeer " + bank, "menu mnu_save_file", "lijst", "export_html", "export_xml",
                         "export_csv", "lijngrafiek", "lijngrafiek_knop 5", "lijngrafiek_punten"},
                        {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_FALSE(uit.regels.empty());
    EXPECT_EQ(uit.regels.back(), "end");
    auto regel = [&](const std::string& begin) {
        for (const std::string& r : uit.regels)
            if (r.rfind(begin, 0) == 0) return r;
        return std::string();
    };
    ASSERT_EQ(regel("transactions:"), "transactions:3");

    // The three exports, each read back by its reader.
    std::vector<std::string> bestanden;
    for (const std::string& r : uit.regels)
        if (r.rfind(programma.home() + "/", 0) == 0) bestanden.push_back(r);
    ASSERT_EQ(bestanden.size(), 3u);
    const std::string html = test::lees_bytes(bestanden[0]);
    EXPECT_NE(html.find("winkel?a?b"), std::string::npos);
    EXPECT_EQ(test::html_fouten(bestanden[0]), "");
    const std::string xml = test::lees_bytes(bestanden[1]);
    EXPECT_NE(xml.find("winkel?a?b"), std::string::npos);
    EXPECT_EQ(test::xmllint(bestanden[1], false), "");
    EXPECT_EQ(test::qt_xml_fout(xml), "");
    std::string fout;
    const auto rijen = test::lees_csv_streng(test::lees_bytes(bestanden[2]), &fout);
    ASSERT_TRUE(rijen) << fout;
    ASSERT_EQ(rijen->size(), 4u);
    // The import writes descriptions in lower case; the CSV keeps the bytes as they are.
    EXPECT_EQ((*rijen)[1][2],
              "bea nr:3 winkel\x0C"
              "a\x81"
              "b");

    // The balance: three dates, the highest exactly 0, every point inside the drawing.
    EXPECT_EQ(regel("points "), "points 3 inside 3: -50 0 -300");
}

// The built program's transaction, category and notes lists, turned with the wheel as
// the desktop sends it: the same turn scrolls the same rows (one more or fewer at most)
// in whole notches, in the small steps of a high-resolution wheel (15 and 8 units) and
// in a touchpad's pixels, down and back up, each time with the first row in view whole.
TEST(Rooktest, EveryListScrollsTheRowsOfWholeNotchesWithEveryWheel) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = programma.home() + "/Huishouden.qfn";
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "\x80", "Anna"})
            f.data.lst_filesettings.append(item);
        for (int i = 0; i < 60; ++i) {
            const std::string n = std::to_string(i);
            f.data.lst_catagorien.append(test::cat("Category " + n, "CAT-" + n));
            f.data.lst_mutaties.append(test::mut("STD-" + n, "0", "1.00", std::to_string(1 + i % 28),
                                                 std::to_string(1 + i % 12), "2007", "Shop", "Item " + n));
            f.data.Notities_tekst += "1note " + n + "\xBD";
        }
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
        ASSERT_TRUE(Save_notitie(f.app, programma.instellingen().Notities_map + "MyNotes.dat"));
    }
    // Each way of turning: the events of one step, how many make two notches (for a
    // touchpad a row's pixels are only known from the list: 0 here, filled in below).
    struct Draai {
        int hoek, pixels, n;
    };
    const Draai draaien[] = {{120, 0, 2}, {15, 0, 16}, {8, 0, 30}, {6, 3, 0}, {2, 1, 0}};
    // First a notch down to learn the rows' height.
    std::vector<std::string> stappen = {"wiel Transaction view|-120 0 1"};
    const test::RooktestUitkomst eerst = programma.start(stappen, {pad});
    ASSERT_TRUE(eerst.beeindigd);
    int h = 0;
    for (const std::string& r : eerst.regels)
        if (const std::size_t at = r.find("rows of "); at != std::string::npos)
            h = std::atoi(r.c_str() + at + 8);
    ASSERT_GT(h, 0);
    stappen.clear();
    std::vector<std::string> notities_acties;
    for (const Draai& d : draaien) {
        const int n = d.pixels ? 6 * h / d.pixels : d.n;
        const std::string neer =
            std::to_string(-d.hoek) + " " + std::to_string(-d.pixels) + " " + std::to_string(n);
        const std::string op =
            std::to_string(d.hoek) + " " + std::to_string(d.pixels) + " " + std::to_string(n);
        for (const char* lijst : {"Transaction view", "Categories"}) {
            stappen.push_back(std::string("wiel ") + lijst + "|" + neer);
            stappen.push_back(std::string("wiel ") + lijst + "|" + op);
        }
        notities_acties.push_back("wiel " + neer);
        notities_acties.push_back("wiel " + op);
    }
    std::string notities = "venster_lijst mnu_notities|";
    for (std::size_t i = 0; i < notities_acties.size(); ++i) notities += (i ? ";" : "") + notities_acties[i];
    stappen.push_back(notities);
    const test::RooktestUitkomst uit = programma.start(stappen, {pad});
    std::string verslag = uit.tekst();
    ASSERT_TRUE(uit.beeindigd) << verslag;
    EXPECT_EQ(uit.exit_code, 0);
    // Every turn down ends at row 7 (one more or fewer), every turn back at row 1.
    int neer = 0, op = 0;
    for (const std::string& r : uit.regels) {
        const std::size_t at = r.find("first row ");
        if (r.rfind("wiel", 0) != 0 || at == std::string::npos) continue;
        SCOPED_TRACE(r);
        const int rij = std::atoi(r.c_str() + at + 10);
        EXPECT_NE(r.find(" whole, rows of "), std::string::npos);
        const std::size_t streep = r.find('|');
        const bool naar_onder = r[streep < at ? streep + 1 : 5] == '-';
        if (naar_onder) {
            ++neer;
            EXPECT_NEAR(rij, 7, 1);
        } else {
            ++op;
            EXPECT_EQ(rij, 1);
        }
    }
    EXPECT_EQ(neer, 15) << verslag;
    EXPECT_EQ(op, 15) << verslag;
}

// The notes window of the built program, with the mouse as the desktop sends it: a
// right-click on a note highlights it alone, and the pop-up's Delete removes that note
// and no other, from the list and from the notes file; a note whose highlight a
// Ctrl+click took off is not removed by the Delete key.
TEST(Rooktest, APopUpDeleteRemovesTheNoteRightClickedAndNoOther) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");
    const std::string notities = programma.instellingen().Notities_map + "MyNotes.dat";
    {
        test::AppFixture f;
        f.data.Notities_tekst = std::string("1alpha\xBD") + "2bravo\xBD" + "3charlie\xBD" + "1delta\xBD";
        ASSERT_TRUE(Save_notitie(f.app, notities));
    }
    const test::RooktestUitkomst uit =
        programma.start({"venster_lijst mnu_notities|klik 1;rechts 3;popup 2",
                         "venster_lijst mnu_notities|klik 2;ctrl_klik 2;toets Delete"},
                        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    EXPECT_EQ(uit.regels,
              (std::vector<std::string>{"venster_lijst mnu_notities", "klik 1: *alpha, bravo, charlie, delta",
                                        "rechts 3: alpha, bravo, *charlie, delta",
                                        "popup 2: alpha, bravo, delta", "venster_lijst mnu_notities",
                                        "klik 2: alpha, *bravo, delta", "ctrl_klik 2: alpha, bravo, delta",
                                        "toets Delete: alpha, bravo, delta", "end"}));
    const auto r = Lees_recordbestand(notities, Notitie_record_type(), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(veld_tekst(*r, 0), std::string("1alpha\xBD") + "2bravo\xBD" + "1delta\xBD");
}

// The notes window of the built program: a note typed and not saved is not dropped by New
// without a word. New asks; Cancel keeps the text in the box, closing asks again (No lets
// it go), and Yes stores the note before the box is emptied for a new one.
TEST(Rooktest, NewInTheNotesWindowAsksBeforeItDropsATypedNote) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = schrijf_bestand(programma.home() + "/Huishouden.qfn");
    const std::string notities = programma.instellingen().Notities_map + "MyNotes.dat";
    {
        test::AppFixture f;
        f.data.Notities_tekst = std::string("1alpha\xBD") + "2bravo\xBD";
        ASSERT_TRUE(Save_notitie(f.app, notities));
    }
    const test::RooktestUitkomst uit =
        programma.start({"venster_lijst mnu_notities|typ Call the bank;antwoord Cancel;rechts 1;popup 1;vak",
                         "venster_lijst mnu_notities|typ Buy stamps;antwoord Yes;rechts 2;popup 1;vak"},
                        {pad});
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    const std::string vraag =
        "Notes: A note you wrote has not been saved in the notes file./Do you want to save it ";
    const std::string nieuw =
        "before you start a new note? Choose No to let it go, or Cancel to keep it in the box.";
    EXPECT_EQ(
        uit.regels,
        (std::vector<std::string>{
            "venster_lijst mnu_notities", "typ Call the bank: alpha, bravo", "antwoord Cancel: alpha, bravo",
            "rechts 1: *alpha, bravo", "popup 1 [" + vraag + nieuw + "]: *alpha, bravo", "vak: Call the bank",
            "sluit [" + vraag +
                "before the notes window closes? Choose No to let it go, or Cancel to keep the window open "
                "with it.]",
            "venster_lijst mnu_notities", "typ Buy stamps: alpha, bravo", "antwoord Yes: alpha, bravo",
            "rechts 2: alpha, *bravo", "popup 1 [" + vraag + nieuw + "]: alpha, *bravo, Buy stamps",
            "vak: ", "end"}));
    const auto r = Lees_recordbestand(notities, Notitie_record_type(), nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(veld_tekst(*r, 0), std::string("1alpha\xBD") + "2bravo\xBD" + "1Buy stamps\xBD");
}

}  // namespace
}  // namespace qz

// Save never replaces unasked a data file that changed on disk since this window read or
// wrote it: two main windows on one file, as two running programs would be, and a file
// replaced, touched or deleted by another program while it is open.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/bestandscommandos.h"
#include "app/instellingen.h"
#include "startup_fixture.h"
#include "support/ijl_bestand.h"
#include "support/lusmontage.h"
#include "support/mutatie_records.h"
#include "support/rooktest_programma.h"
#include "support/schijfaanraking.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// A second main window with data, texts and doubles of its own, as a second running
// program has them.
struct TweedeVenster {
    explicit TweedeVenster(const std::string& home) {
        test::vul_markeringen(taal);
        data.Programma_versie = kProgrammaVersie;
        data.Programma_naam = "Quillory ZODERUV";
        data.Data_map = home + "/";
        data.Instellingen_pad = home + "/qyfnset-2.dat";
        core = std::make_unique<QF_Core>(data, taal, diensten.services());
        connect_qf_core(*core);
    }
    QF_Data data;
    Taalteksten taal;
    platform::TestServices diensten;
    std::unique_ptr<QF_Core> core;
};

class OpSchijfGewijzigd : public ::testing::Test, public test::StartupFixture {
  protected:
    OpSchijfGewijzigd() : b(home()) {
        diensten.locale.date_text = "12-03-2024 10:15:00";
        b.diensten.locale.date_text = "12-03-2024 10:15:00";
        core->show();
        test::schrijf_databestand(pad);
    }

    // A change in a window: one more transaction, so that each window's file differs.
    static void verander(QF_Core& c, const char* id) {
        c.app().data.lst_mutaties.append(std::string(id) +
                                         "\xBD"
                                         "2006\xBD");
        c.app().data.Bestand_gewijzigd = 1;
        c.Set_knoppen_status();
    }
    static void bewaar(QF_Core& c) { c.menu("mnu_save_file").click(); }
    // The questions a window's double was asked about a changed file.
    static std::vector<std::string> vragen(platform::TestServices& d) {
        std::vector<std::string> v;
        for (const auto& box : d.messages.boxes) v.push_back(box.title + "|" + box.text);
        return v;
    }
    std::string vraag_over(const std::string& p) const {
        return "20.149|20.144\r\n" + p +
               "\r\n20.145 12-03-2024 10:15:00\r\n\r\n20.146\r\n20.147\r\n\r\n20.148";
    }

    const std::string pad = home() + "/huishouden.qfn";
    TweedeVenster b;
};

// A saves, then B saves over it: B is asked; No leaves A's file byte for byte and B's
// changes unsaved, Yes writes B's. A save right after one's own asks nothing.
TEST_F(OpSchijfGewijzigd, TwoWindowsOnOneFileAskBeforeTheSecondSaveReplacesTheFirst) {
    Open_bestand(core->app(), pad);
    Open_bestand(b.core->app(), pad);
    ASSERT_EQ(data.Huidig_bestand, pad);
    ASSERT_EQ(b.data.Huidig_bestand, pad);

    verander(*core, "BNK-A");
    bewaar(*core);
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(data.Bestand_gewijzigd, 0);
    const std::string van_a = test::lees_bytes(pad);

    verander(*b.core, "BNK-B");
    b.diensten.messages.answers = {MsgAnswer::No};
    bewaar(*b.core);
    ASSERT_EQ(vragen(b.diensten), std::vector<std::string>{vraag_over(pad)});
    EXPECT_EQ(b.diensten.messages.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(test::lees_bytes(pad), van_a);
    EXPECT_EQ(b.data.Bestand_gewijzigd, 1);

    b.diensten.messages.answers = {MsgAnswer::Yes};
    bewaar(*b.core);
    EXPECT_EQ(b.diensten.messages.boxes.size(), 2u);
    EXPECT_EQ(b.data.Bestand_gewijzigd, 0);
    const std::string van_b = test::lees_bytes(pad);
    EXPECT_NE(van_b, van_a);
    EXPECT_NE(van_b.find("BNK-B"), std::string::npos);
    EXPECT_EQ(van_b.find("BNK-A"), std::string::npos);

    // B's own saves, one right after the other: nothing asked.
    bewaar(*b.core);
    verander(*b.core, "BNK-C");
    bewaar(*b.core);
    EXPECT_EQ(b.diensten.messages.boxes.size(), 2u);

    // And A, whose file B replaced, is asked in its turn.
    verander(*core, "BNK-D");
    diensten.messages.answers = {MsgAnswer::No};
    bewaar(*core);
    EXPECT_EQ(vragen(diensten), std::vector<std::string>{vraag_over(pad)});
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

// B saves as the name A has open (the save dialog asked before replacing it), then A
// saves: A is asked. B's own Save after its Save As asks nothing.
TEST_F(OpSchijfGewijzigd, SaveAsOntoTheFileAnotherWindowHasOpenMakesThatWindowAsk) {
    const std::string ander = home() + "/ander.qfn";
    test::schrijf_databestand(ander);
    Open_bestand(core->app(), pad);
    Open_bestand(b.core->app(), ander);

    verander(*b.core, "BNK-B");
    b.diensten.file_dialogs.answers.push_back(pad);
    b.core->menu("mnu_save_file_as").click();
    ASSERT_EQ(b.data.Huidig_bestand, pad);
    const std::string van_b = test::lees_bytes(pad);
    ASSERT_NE(van_b.find("BNK-B"), std::string::npos);
    bewaar(*b.core);
    EXPECT_TRUE(b.diensten.messages.boxes.empty());

    verander(*core, "BNK-A");
    diensten.messages.answers = {MsgAnswer::No};
    bewaar(*core);
    EXPECT_EQ(vragen(diensten), std::vector<std::string>{vraag_over(pad)});
    EXPECT_EQ(test::lees_bytes(pad), van_b);
    EXPECT_EQ(data.Bestand_gewijzigd, 1);
}

// B saves the file A has open; A then saves as that same name, however its path is spelled
// (the save dialog's own question said nothing of B's save): A is asked as Save asks. No
// leaves B's file byte for byte and A's changes unsaved under the name A had; Yes writes A's.
// Saved as its own name with nothing changed on disk, or as another file, nothing is asked.
TEST_F(OpSchijfGewijzigd, SaveAsOntoTheOpenFilesOwnNameAsksAfterAnotherSave) {
    namespace fs = std::filesystem;
    fs::create_directories(home() + "/sub");
    fs::create_symlink(pad, home() + "/link.qfn");
    const std::string spellingen[] = {pad, home() + "/./huishouden.qfn", home() + "//huishouden.qfn",
                                      home() + "/sub/../huishouden.qfn", home() + "/link.qfn"};
    for (const std::string& als : spellingen) {
        SCOPED_TRACE(als);
        test::schrijf_databestand(pad);
        Open_bestand(core->app(), pad);
        Open_bestand(b.core->app(), pad);
        verander(*b.core, "BNK-B");
        bewaar(*b.core);
        const std::string van_b = test::lees_bytes(pad);
        ASSERT_NE(van_b.find("BNK-B"), std::string::npos);

        verander(*core, "BNK-A");
        diensten.messages.boxes.clear();
        diensten.messages.answers = {MsgAnswer::No};
        diensten.file_dialogs.answers.push_back(als);
        core->menu("mnu_save_file_as").click();
        EXPECT_EQ(vragen(diensten), std::vector<std::string>{vraag_over(als)});
        EXPECT_EQ(test::lees_bytes(pad), van_b);
        EXPECT_EQ(data.Bestand_gewijzigd, 1);
        EXPECT_EQ(data.Huidig_bestand, pad);

        diensten.messages.answers = {MsgAnswer::Yes};
        diensten.file_dialogs.answers.push_back(als);
        core->menu("mnu_save_file_as").click();
        EXPECT_EQ(diensten.messages.boxes.size(), 2u);
        EXPECT_EQ(data.Bestand_gewijzigd, 0);
        EXPECT_EQ(data.Huidig_bestand, als);
        const std::string van_a = test::lees_bytes(pad);
        EXPECT_NE(van_a.find("BNK-A"), std::string::npos);
        EXPECT_EQ(van_a.find("BNK-B"), std::string::npos);
        EXPECT_TRUE(fs::is_symlink(home() + "/link.qfn"));

        // Once more onto its own name, and onto another file: nothing to ask.
        for (const std::string& naam : {als, home() + "/ander.qfn"}) {
            verander(*core, "BNK-C");
            diensten.file_dialogs.answers.push_back(naam);
            core->menu("mnu_save_file_as").click();
            EXPECT_EQ(diensten.messages.boxes.size(), 2u);
            EXPECT_EQ(data.Bestand_gewijzigd, 0);
        }
        diensten.messages.answers.clear();
    }
}

// What another program does to the open file before Save. The question is about its bytes:
// a file written anew in place (also one whose times were set back afterwards) or another
// file put in its place (also a copy of the same bytes) is asked about, and No keeps what
// stands there; a file whose status alone was touched (a link, an access or change time, an
// attribute, rights) is saved over without a question, as is a deleted file or one left alone;
// an enciphered file alike.
TEST_F(OpSchijfGewijzigd, OnlyChangedBytesOrAnotherFileAreAskedAbout) {
    namespace fs = std::filesystem;
    struct Geval {
        std::string naam;
        std::function<bool(const std::string&)> doe;
        bool vraag;
        bool mag_weigeren = false;
    };
    std::vector<Geval> gevallen = {
        {"left alone", [](const std::string&) { return true; }, false},
        {"written in place",
         [](const std::string& p) {
             test::schrijf_bytes(p, test::lees_bytes(p) + "x");
             return true;
         },
         true},
        {"touched, its time set back",
         [](const std::string& p) {
             struct stat st {};
             if (::stat(p.c_str(), &st) != 0) return false;
             const struct timespec tijden[2] = {st.st_atim, {st.st_mtim.tv_sec - 3600, st.st_mtim.tv_nsec}};
             return ::utimensat(AT_FDCWD, p.c_str(), tijden, 0) == 0;
         },
         false},
        {"deleted", [](const std::string& p) { return fs::remove(p); }, false},
    };
    for (const bool echt : {false, true})
        for (const test::Schijfaanraking& a :
             echt ? test::echte_wijzigingen() : test::alleen_status_aanrakingen())
            gevallen.push_back({a.naam, a.doe, echt, a.mag_weigeren});
    for (const bool versleuteld : {false, true})
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam + (versleuteld ? ", enciphered" : ""));
            test::schrijf_databestand(pad, "", versleuteld);
            Open_bestand(core->app(), pad);
            ASSERT_EQ(data.Huidig_bestand, pad);
            diensten.messages.boxes.clear();
            test::wacht_op_nieuwe_tijd();
            if (!g.doe(pad)) {
                if (!g.mag_weigeren) ADD_FAILURE() << "could not be done";
                continue;
            }
            const bool stond = fs::exists(pad);
            const std::string ervoor = stond ? test::lees_bytes(pad) : "";
            verander(*core, "BNK-A");
            diensten.messages.answers = {MsgAnswer::No};
            bewaar(*core);
            if (g.vraag) {
                EXPECT_EQ(vragen(diensten), std::vector<std::string>{vraag_over(pad)});
                EXPECT_EQ(test::lees_bytes(pad), ervoor);
                EXPECT_EQ(data.Bestand_gewijzigd, 1);
            } else {
                EXPECT_TRUE(diensten.messages.boxes.empty());
                EXPECT_NE(test::lees_bytes(pad), ervoor);
                if (!versleuteld) {
                    EXPECT_NE(test::lees_bytes(pad).find("BNK-A"), std::string::npos);
                }
                EXPECT_EQ(data.Bestand_gewijzigd, 0);
            }
            diensten.messages.answers.clear();
        }
}

// Two running programs on one data file: A has it open while B saves it; A's Save then
// asks, No leaves B's file byte for byte, Yes writes A's, and A's next Save asks nothing.
TEST(TwoProgramsSmoke, TheSecondSaveOnOneFileAsksBeforeItReplacesTheFirst) {
    namespace fs = std::filesystem;
    test::TempMap map;
    const std::string pad = map.pad("huishouden.qfn");
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.lst_mutaties.append(test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage"));
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string a_open = map.pad("a-open"), b_klaar = map.pad("b-klaar"), a_nee = map.pad("a-nee"),
                      gezien = map.pad("gezien");
    auto wacht_op = [](const std::string& p) { return test::wacht_op_bestand(p); };
    test::RooktestProgramma a(map.pad("home-a")), b(map.pad("home-b"));
    for (test::RooktestProgramma* p : {&a, &b}) {
        p->instellingen().Instelling[Instelling_meldjaar] = "0";
        p->instellingen().Instelling[Instelling_bankfilter] = "";
    }
    ASSERT_TRUE(a.begin({"meld " + a_open, "wacht " + b_klaar, "uitgave 3,00|Kiosk|from A",
                         "klik mnu_save_file", "meld " + a_nee, "wacht " + gezien, "klik_ja mnu_save_file",
                         "uitgave 2,00|Shop|again A", "klik mnu_save_file"},
                        {pad}));
    ASSERT_TRUE(wacht_op(a_open));
    const auto uit_b = b.start({"uitgave 5,00|Shop|from B", "klik mnu_save_file", "meld " + b_klaar}, {pad});
    ASSERT_TRUE(uit_b.beeindigd) << ::testing::PrintToString(uit_b.regels);
    ASSERT_EQ(uit_b.regels.size(), 4u);
    EXPECT_EQ(uit_b.regels[1].rfind("klik mnu_save_file [] ", 0), 0u) << uit_b.regels[1];
    const std::string van_b = test::lees_bytes(pad);
    ASSERT_NE(van_b.find("from B"), std::string::npos);

    EXPECT_TRUE(wacht_op(a_nee));
    EXPECT_EQ(test::lees_bytes(pad), van_b);
    std::ofstream(gezien).close();
    const auto uit_a = a.einde();
    ASSERT_TRUE(uit_a.beeindigd) << ::testing::PrintToString(uit_a.regels);
    ASSERT_EQ(uit_a.regels.size(), 10u);
    const std::string vraag =
        "[File changed on disk: This file has been changed or replaced on disk since you "
        "opened or last saved it here:/" +
        pad + "/Last changed: ";
    EXPECT_EQ(uit_a.regels[3].rfind("klik mnu_save_file " + vraag, 0), 0u) << uit_a.regels[3];
    EXPECT_TRUE(uit_a.regels[3].ends_with(" changed")) << uit_a.regels[3];
    EXPECT_EQ(uit_a.regels[6].rfind("klik_ja mnu_save_file " + vraag, 0), 0u) << uit_a.regels[6];
    EXPECT_TRUE(uit_a.regels[6].ends_with(" unchanged")) << uit_a.regels[6];
    EXPECT_EQ(uit_a.regels[8].rfind("klik mnu_save_file [] ", 0), 0u) << uit_a.regels[8];
    EXPECT_TRUE(uit_a.regels[8].ends_with(" unchanged")) << uit_a.regels[8];
    const std::string van_a = test::lees_bytes(pad);
    EXPECT_NE(van_a.find("from A"), std::string::npos);
    EXPECT_EQ(van_a.find("from B"), std::string::npos);
}

// The running program has its data file open while another program touches only the
// file's status: a hard link made to it (a backup with "cp -al"), its access time put back,
// an extended attribute. Save then asks nothing and writes the change; the link, which
// stands for the file that was open, keeps the bytes that were read.
TEST(TwoProgramsSmoke, ALinkOrAttributeMadeToTheOpenFileIsSavedOverUnasked) {
    namespace fs = std::filesystem;
    test::TempMap map;
    const std::string pad = map.pad("huishouden.qfn");
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.lst_mutaties.append(test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage"));
        f.data.Versleuteld = "1";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    const std::string geopend = map.pad("geopend"), aangeraakt = map.pad("aangeraakt");
    test::RooktestProgramma a(map.pad("home-a"));
    a.instellingen().Instelling[Instelling_meldjaar] = "0";
    a.instellingen().Instelling[Instelling_bankfilter] = "";
    ASSERT_TRUE(a.begin(
        {"meld " + geopend, "wacht " + aangeraakt, "uitgave 3,00|Kiosk|after the link", "klik mnu_save_file"},
        {pad}));
    test::wacht_op_bestand(geopend);
    ASSERT_TRUE(fs::exists(geopend));
    const std::string gelezen = test::lees_bytes(pad);
    test::wacht_op_nieuwe_tijd();
    for (const test::Schijfaanraking& t : test::alleen_status_aanrakingen()) {
        const std::string naam = t.naam;
        if (naam.find("link") == std::string::npos && naam.find("access") == std::string::npos &&
            naam.find("attribute") == std::string::npos)
            continue;
        EXPECT_TRUE(t.doe(pad) || t.mag_weigeren) << t.naam;
    }
    std::ofstream(aangeraakt).close();
    const auto uit = a.einde();
    ASSERT_TRUE(uit.beeindigd) << ::testing::PrintToString(uit.regels);
    ASSERT_EQ(uit.regels.size(), 5u) << ::testing::PrintToString(uit.regels);
    EXPECT_EQ(uit.regels[3].rfind("klik mnu_save_file [] ", 0), 0u) << uit.regels[3];
    EXPECT_TRUE(uit.regels[3].ends_with(" unchanged")) << uit.regels[3];
    EXPECT_NE(test::lees_bytes(pad), gelezen);
    int koppelingen = 0;
    for (const auto& e : fs::directory_iterator(fs::path(pad).parent_path()))
        if (e.path().filename().string().starts_with("huishouden.qfn.link")) {
            ++koppelingen;
            EXPECT_EQ(test::lees_bytes(e.path().string()), gelezen);
        }
    EXPECT_EQ(koppelingen, 1);
}

// Two running programs on one data file: B saves it while A has it open; A then saves as
// the name it has open, spelled another way first: the save dialog's own question is
// answered Yes, then the changed-on-disk question comes; No leaves B's file byte for byte and
// A's changes unsaved, Yes writes A's.
TEST(TwoProgramsSmoke, SaveAsOntoTheOpenNameAsksBeforeItReplacesTheOtherSave) {
    namespace fs = std::filesystem;
    test::TempMap map;
    const std::string pad = map.pad("huishouden.qfn");
    {
        test::AppFixture f;
        for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
            f.data.lst_filesettings.append(item);
        f.data.lst_mutaties.append(test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage"));
        f.data.Versleuteld = "0";
        ASSERT_TRUE(Save_bestand(f.app, pad));
    }
    // (The save dialog tidies "./" and ".." away; a link it leaves as typed.)
    const std::string anders = map.pad("koppeling.qfn");
    fs::create_symlink(pad, anders);
    const std::string a_open = map.pad("a-open"), b_klaar = map.pad("b-klaar"), a_nee = map.pad("a-nee"),
                      gezien = map.pad("gezien");
    auto wacht_op = [](const std::string& p) { return test::wacht_op_bestand(p); };
    test::RooktestProgramma a(map.pad("home-a")), b(map.pad("home-b"));
    for (test::RooktestProgramma* p : {&a, &b}) {
        p->instellingen().Instelling[Instelling_meldjaar] = "0";
        p->instellingen().Instelling[Instelling_bankfilter] = "";
    }
    ASSERT_TRUE(
        a.begin({"meld " + a_open, "wacht " + b_klaar, "uitgave 3,00|Kiosk|from A", "opslaan_als " + anders,
                 "bestand", "meld " + a_nee, "wacht " + gezien, "opslaan_als_ja " + pad},
                {pad}));
    ASSERT_TRUE(wacht_op(a_open));
    const auto uit_b = b.start({"uitgave 5,00|Shop|from B", "klik mnu_save_file", "meld " + b_klaar}, {pad});
    ASSERT_TRUE(uit_b.beeindigd) << ::testing::PrintToString(uit_b.regels);
    const std::string van_b = test::lees_bytes(pad);
    ASSERT_NE(van_b.find("from B"), std::string::npos);

    EXPECT_TRUE(wacht_op(a_nee));
    EXPECT_EQ(test::lees_bytes(pad), van_b);
    std::ofstream(gezien).close();
    const auto uit_a = a.einde();
    ASSERT_TRUE(uit_a.beeindigd) << ::testing::PrintToString(uit_a.regels);
    ASSERT_EQ(uit_a.regels.size(), 9u) << ::testing::PrintToString(uit_a.regels);
    const auto vervangen = [](const char* naam) {
        return std::string("Save file as ...: ") + naam + " already exists./Do you want to replace it?";
    };
    const std::string vraag =
        "File changed on disk: This file has been changed or replaced on disk since you "
        "opened or last saved it here:/";
    EXPECT_EQ(
        uit_a.regels[3].rfind("opslaan_als " + anders + " [Save file as ... | " + vervangen("koppeling.qfn") +
                                  " | " + vraag + anders + "/Last changed: ",
                              0),
        0u)
        << uit_a.regels[3];
    EXPECT_TRUE(uit_a.regels[3].ends_with(" changed")) << uit_a.regels[3];
    EXPECT_EQ(uit_a.regels[4], pad) << "the open file keeps its name";
    EXPECT_EQ(uit_a.regels[7].rfind("opslaan_als_ja " + pad + " [Save file as ... | " +
                                        vervangen("huishouden.qfn") + " | " + vraag + pad + "/Last changed: ",
                                    0),
              0u)
        << uit_a.regels[7];
    EXPECT_TRUE(uit_a.regels[7].ends_with(" unchanged")) << uit_a.regels[7];
    const std::string van_a = test::lees_bytes(pad);
    EXPECT_NE(van_a.find("from A"), std::string::npos);
    EXPECT_EQ(van_a.find("from B"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(anders));
}

// A data file saved as the program saves it, with one transaction.
void schrijf_klein_databestand(const std::string& pad) {
    test::AppFixture f;
    for (const char* item : {"NL00BANK0123456789", "100.00", "0", "", "EUR", "Anna"})
        f.data.lst_filesettings.append(item);
    f.data.lst_mutaties.append(test::mut("BNK-B", "0", "30.00", "20", "12", "2006", "Garage"));
    f.data.Versleuteld = "0";
    ASSERT_TRUE(Save_bestand(f.app, pad));
}

using test::wacht_op_bestand;

// On a file system that keeps times to the second (ext4 with 128-byte inodes), another
// program changes the running program's data file right after its save, within the same
// second: one byte, the size and every time as they were. The next Save asks. A touch
// that changes nothing, within the second as well, asks nothing.
TEST(TwoProgramsSmoke, AChangeWithinTheSecondOfTheSaveIsAskedAboutWhereTheFileSystemKeepsSeconds) {
    test::Lusmontage seconden;
    if (!seconden.gemount()) GTEST_SKIP() << seconden.waarom_niet();
    test::TempMap map;
    const std::string pad = seconden.pad("huishouden.qfn");
    schrijf_klein_databestand(pad);
    const std::string bewaard1 = map.pad("bewaard1"), aangeraakt = map.pad("aangeraakt"),
                      bewaard2 = map.pad("bewaard2"), veranderd = map.pad("veranderd"),
                      gevraagd = map.pad("gevraagd"), gezien = map.pad("gezien");
    test::RooktestProgramma a(map.pad("home-a"));
    a.instellingen().Instelling[Instelling_meldjaar] = "0";
    a.instellingen().Instelling[Instelling_bankfilter] = "";
    ASSERT_TRUE(
        a.begin({"uitgave 3,00|Kiosk|first", "klik mnu_save_file", "meld " + bewaard1, "wacht " + aangeraakt,
                 "uitgave 4,00|Kiosk|second", "klik mnu_save_file", "meld " + bewaard2, "wacht " + veranderd,
                 "uitgave 5,00|Kiosk|third", "klik mnu_save_file", "meld " + gevraagd, "wacht " + gezien,
                 "klik_ja mnu_save_file"},
                {pad}));
    ASSERT_TRUE(wacht_op_bestand(bewaard1));
    ASSERT_EQ(::utimensat(AT_FDCWD, pad.c_str(), nullptr, 0), 0);
    std::ofstream(aangeraakt).close();
    ASSERT_TRUE(wacht_op_bestand(bewaard2));
    std::string bytes = test::lees_bytes(pad);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
    {
        std::fstream uit(pad, std::ios::binary | std::ios::in | std::ios::out);
        uit.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::ofstream(veranderd).close();
    ASSERT_TRUE(wacht_op_bestand(gevraagd));
    EXPECT_EQ(test::lees_bytes(pad), bytes) << "No keeps the other program's change";
    std::ofstream(gezien).close();
    const auto uit = a.einde();
    ASSERT_TRUE(uit.beeindigd) << ::testing::PrintToString(uit.regels);
    ASSERT_EQ(uit.regels.size(), 14u) << ::testing::PrintToString(uit.regels);
    EXPECT_EQ(uit.regels[1].rfind("klik mnu_save_file [] ", 0), 0u) << uit.regels[1];
    EXPECT_EQ(uit.regels[5].rfind("klik mnu_save_file [] ", 0), 0u) << uit.regels[5];
    const std::string vraag =
        "[File changed on disk: This file has been changed or replaced on disk since you opened or last "
        "saved it "
        "here:/" +
        pad + "/Last changed: ";
    EXPECT_EQ(uit.regels[9].rfind("klik mnu_save_file " + vraag, 0), 0u) << uit.regels[9];
    EXPECT_TRUE(uit.regels[9].ends_with(" changed")) << uit.regels[9];
    EXPECT_EQ(uit.regels[12].rfind("klik_ja mnu_save_file " + vraag, 0), 0u) << uit.regels[12];
    EXPECT_TRUE(uit.regels[12].ends_with(" unchanged")) << uit.regels[12];
    EXPECT_NE(test::lees_bytes(pad).find("third"), std::string::npos);
}

// The running program's Save keeps what the data file carried besides its bytes: an
// extended attribute and an access-control list set on it by another program.
TEST(SaveSmoke, ASaveKeepsTheFilesExtendedAttributesAndAccessControlList) {
    test::TempMap map;
    const std::string pad = map.pad("huishouden.qfn");
    schrijf_klein_databestand(pad);
    // The owner and user 65534 may read and write, the group and others may read.
    const unsigned char acl[] = {2, 0,   0,   0,   1,   0,   6,  0, 255, 255, 255, 255, 2,   0,  6,
                                 0, 254, 255, 0,   0,   4,   0,  4, 0,   255, 255, 255, 255, 16, 0,
                                 6, 0,   255, 255, 255, 255, 32, 0, 4,   0,   255, 255, 255, 255};
    if (::setxattr(pad.c_str(), "user.x", "kept", 4, 0) != 0 ||
        ::setxattr(pad.c_str(), "system.posix_acl_access", acl, sizeof acl, 0) != 0)
        GTEST_SKIP() << "the file system of " << pad
                     << " keeps no extended attributes or access-control lists";
    const std::string ervoor = test::lees_bytes(pad);
    test::RooktestProgramma a(map.pad("home-a"));
    a.instellingen().Instelling[Instelling_meldjaar] = "0";
    a.instellingen().Instelling[Instelling_bankfilter] = "";
    const auto uit = a.start({"uitgave 3,00|Kiosk|saved", "klik mnu_save_file"}, {pad});
    ASSERT_TRUE(uit.beeindigd) << ::testing::PrintToString(uit.regels);
    ASSERT_EQ(uit.regels.size(), 3u) << ::testing::PrintToString(uit.regels);
    EXPECT_EQ(uit.regels[1].rfind("klik mnu_save_file [] ", 0), 0u) << uit.regels[1];
    EXPECT_NE(test::lees_bytes(pad), ervoor);
    char waarde[64] = {};
    EXPECT_EQ(::getxattr(pad.c_str(), "user.x", waarde, sizeof waarde), 4);
    EXPECT_EQ(std::string(waarde), "kept");
    unsigned char lijst[64] = {};
    ASSERT_EQ(::getxattr(pad.c_str(), "system.posix_acl_access", lijst, sizeof lijst),
              static_cast<ssize_t>(sizeof acl));
    EXPECT_EQ(std::memcmp(lijst, acl, sizeof acl), 0);
}

// The running program given a sparse data file of 2^63-1 bytes (or the largest the file
// system allows): refused at once with its reason, in little memory, and the program goes
// on without a file.
TEST(OpenSmoke, AFileLargerThanAnyDataFileIsRefusedWithItsReasonInLittleMemory) {
    test::TempMap map;
    const std::string pad = map.pad("groot.qfn");
    ASSERT_GT(test::maak_ijl_bestand(pad, INT64_MAX), std::uint64_t{1} << 40);
    test::RooktestProgramma a(map.pad("home-a"));
    a.instellingen().Instelling[Instelling_meldjaar] = "0";
    a.instellingen().Instelling[Instelling_bankfilter] = "";
    a.instellingen().Instelling[Bookmark_1] = pad;
#ifdef __SANITIZE_ADDRESS__
    a.omgeving = {{"ASAN_OPTIONS", "detect_leaks=0:hard_rss_limit_mb=1500"}};
#else
    a.voor_start = [] {
        const rlimit grens{std::uint64_t{2} << 30, std::uint64_t{2} << 30};
        ::setrlimit(RLIMIT_AS, &grens);
    };
#endif
    const auto uit = a.start({"bestand"}, {pad});
    ASSERT_TRUE(uit.beeindigd) << ::testing::PrintToString(uit.regels);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 3u) << ::testing::PrintToString(uit.regels);
    EXPECT_EQ(
        uit.regels[0],
        "start [QuilloryZozadiz: An error occured.//The file is larger than any file of its kind can be: " +
            pad + "/Torvane CODE:#FF1-0]");
    EXPECT_EQ(uit.regels[1], "");
}

}  // namespace
}  // namespace qz

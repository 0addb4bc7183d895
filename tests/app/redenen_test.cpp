// Every reason a user can meet through a file name, a folder or a disk reaches the common
// error box in the program's language: under the Dutch tables in Dutch, under marker tables
// as the tables' marker; never in the system's English words nor in the desktop's own
// wording of them. The run-time descriptions of the program's own checks, the key file's
// message and the reasons of the notes copy go through the same tables.

#include <gtest/gtest.h>
#include <string.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/sleutelbestand.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "language/vul_taal.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

struct Reden {
    int nummer;
    const char* marker;      // the text of the marker tables
    const char* nederlands;  // the text of the Dutch tables
};

// Every reason the issue names, and one that no table names.
const Reden kRedenen[] = {
    {ENOENT, "20.62", "Bestand of map bestaat niet"},
    {EACCES, "20.59", "Toegang geweigerd"},
    {EPERM, "20.72", "Bewerking niet toegestaan"},
    {EROFS, "20.61", "Het bestandssysteem is alleen-lezen"},
    {ENOSPC, "20.60", "Geen ruimte meer op het station"},
    {EDQUOT, "20.73", "Schijfquotum overschreden"},
    {ENAMETOOLONG, "20.74", "Bestandsnaam te lang"},
    {ENOTDIR, "20.75", "Geen map"},
    {EISDIR, "20.76", "Is een map"},
    {ELOOP, "20.77", "Te veel niveaus van symbolische koppelingen"},
    {EEXIST, "20.78", "Bestand bestaat al"},
    {EBUSY, "20.79", "Apparaat of bron is bezet"},
    {ETXTBSY, "20.80", "Programmabestand is in gebruik"},
    {EXDEV, "20.81", "Kan niet tussen bestandssystemen verplaatsen"},
    {EMFILE, "20.82", "Te veel geopende bestanden"},
    {EIO, "20.84", "Invoer-/uitvoerfout"},
    {EINVAL, "20.85", "Ongeldig argument"},
    {EHWPOISON, "20.71 133", "Systeemfout nummer 133"},
};

// The system's English words for a reason, and the desktop's (the C library's words in
// the locale the tests run under), in the box's Windows-1252.
std::vector<std::string> systeemwoorden(int nummer) {
    std::vector<std::string> w{::strerrordesc_np(nummer)};
    w.push_back(utf8_to_cp1252(std::strerror(nummer)));
    w.push_back(utf8_to_cp1252(std::generic_category().message(nummer)));
    return w;
}

struct Redenen : ::testing::Test, test::AppFixture {
    // The box a failed save shows for this reason, as the file routines give it.
    std::string box_van(int nummer) {
        berichten.boxes.clear();
        const std::string reden =
            "Could not replace " + map.pad("Huishouden.qfn") + ": " + ::strerrordesc_np(nummer);
        Toon_foutmelding(app, reden, "#FF1-1");
        return berichten.boxes.empty() ? std::string() : berichten.boxes[0].text;
    }
};

TEST_F(Redenen, EveryReasonIsSaidByTheMarkerTables) {
    ASSERT_EQ(EHWPOISON, 133);
    for (const Reden& r : kRedenen) {
        SCOPED_TRACE(r.marker);
        const std::string box = box_van(r.nummer);
        EXPECT_EQ(box, "19.0\r\n\r\n20.50 " + map.pad("Huishouden.qfn") + ": " + r.marker +
                           "\r\nTorvane CODE:#FF1-1");
        for (const std::string& w : systeemwoorden(r.nummer)) EXPECT_EQ(box.find(w), std::string::npos) << w;
    }
}

TEST_F(Redenen, EveryReasonIsSaidByTheDutchTables) {
    Vul_taal_Nederlands(taal);
    for (const Reden& r : kRedenen) {
        SCOPED_TRACE(r.nederlands);
        const std::string box = box_van(r.nummer);
        EXPECT_EQ(box, taal.Tekst(19, 0) + "\r\n\r\nKon dit bestand niet vervangen: " +
                           map.pad("Huishouden.qfn") + ": " + r.nederlands + "\r\nTorvane CODE:#FF1-1");
        // (The C library's Dutch words for a reason may be the tables' own.)
        for (const std::string& w : systeemwoorden(r.nummer))
            if (w != r.nederlands) EXPECT_EQ(box.find(w), std::string::npos) << w;
    }
}

// Real saves that the system refuses, as a user meets them: a name longer than the system
// allows, a path through a file, a path through a loop of links.
TEST_F(Redenen, ARefusedSaveOfTheDataFileOrAFilterSaysWhyInDutch) {
    Vul_taal_Nederlands(taal);
    data.Versleuteld = "0";
    data.lst_filesettings.append("A");
    test::schrijf_bytes(map.pad("a file"), "x");
    fs::create_symlink(map.pad("loop"), map.pad("loop"));
    const struct {
        std::string pad;
        const char* nederlands;
        int nummer;
    } gevallen[] = {
        {map.pad(std::string(300, 'a') + ".qfn"), "Bestandsnaam te lang", ENAMETOOLONG},
        {map.pad("a file/Huishouden.qfn"), "Geen map", ENOTDIR},
        {map.pad("loop/Huishouden.qfn"), "Te veel niveaus van symbolische koppelingen", ELOOP},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.nederlands);
        for (bool filter : {false, true}) {
            berichten.boxes.clear();
            EXPECT_FALSE(filter ? Save_filter(app, g.pad) : Save_bestand(app, g.pad));
            ASSERT_EQ(berichten.boxes.size(), 1u);
            const std::string& box = berichten.boxes[0].text;
            EXPECT_NE(box.find("\r\nKon dit bestand niet aanmaken: " + g.pad + ": " + g.nederlands + "\r\n"),
                      std::string::npos)
                << box;
            for (const std::string& w : systeemwoorden(g.nummer))
                if (w != g.nederlands) EXPECT_EQ(box.find(w), std::string::npos) << w;
        }
    }
}

// The run-time descriptions of the program's own checks, as the common error box shows them.
TEST_F(Redenen, RunTimeDescriptionsAreSaidByTheTables) {
    const struct {
        const char* engels;
        const char* marker;
        const char* nederlands;
    } gevallen[] = {
        {"Type mismatch: the text is not a number.", "20.103",
         "Typen komen niet overeen: de tekst is geen getal."},
        {"Type mismatch: the text is not a date.", "20.104",
         "Typen komen niet overeen: de tekst is geen datum."},
        {"Type mismatch", "20.105", "Typen komen niet overeen"},
        {"Type mismatch.", "20.105.", "Typen komen niet overeen."},
        {"Subscript out of range.", "20.106", "Index valt buiten het bereik."},
        {"No record carries this id.", "20.107", "Geen record heeft deze id."},
        {"Overflow", "20.108", "Overloop"},
        {"Division by zero", "20.109", "Deling door nul"},
        {"Type mismatch: setting 12 is not a number.", "20.110 12 20.111",
         "Typen komen niet overeen: instelling 12 is geen getal."},
        {"The copy came out incomplete", "20.99", "De kopie is onvolledig"},
        {"No file name given.", "20.98", "Geen bestandsnaam opgegeven."},
    };
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.engels);
        berichten.boxes.clear();
        Toon_foutmelding(app, g.engels, "#FF8-7");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text,
                  std::string("19.0\r\n\r\n") + g.marker + "\r\nTorvane CODE:#FF8-7");
        EXPECT_EQ(Foutmelding_tekst(nl, Bestandsreden(nl, g.engels), "#FF8-7"),
                  nl.Tekst(19, 0) + "\r\n\r\n" + g.nederlands + "\r\nTorvane CODE:#FF8-7");
    }
}

// A key file that cannot be used says so, and why, in the program's language.
TEST_F(Redenen, TheKeyFilesMessageIsSaidByTheTables) {
    const std::string pad = key_file_path(data);
    test::schrijf_bytes(pad, std::string("\x01\0\0\0\x03\0abc\x03\0def\x03\0ghi", 19));
    EXPECT_EQ(load_cipher_keys(app), KeyFileStatus::Damaged);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n20.101 " + pad + "\r\n20.102\r\nTorvane CODE:#FF1-7");
}

// A notes file whose copy the system refuses says the system's reason from the tables,
// never in the desktop's words.
TEST_F(Redenen, ARefusedCopyOfTheNotesSaysWhyInTheTablesWords) {
    const std::string pad = map.pad("MyNotes.dat");
    test::schrijf_bytes(pad, std::string("\x01\0\0\0\x10\0half", 10));
    Load_notitie(app, pad, [](const std::string&, const std::string&) {
        return std::error_code(EDQUOT, std::generic_category());
    });
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("\r\n21.26 20.73\r\n21.27\r\n"), std::string::npos)
        << berichten.boxes[0].text;
}

}  // namespace
}  // namespace qz

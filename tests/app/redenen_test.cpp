// Every reason a user can meet through a file name, a folder or a disk reaches the common
// error box in the program's language: under the Dutch tables in Dutch, under marker tables
// as the tables' marker; never in the system's English words nor in the desktop's own
// wording of them. The run-time descriptions of the program's own checks, the key file's
// message and the reasons of the notes copy go through the same tables.

#include <gtest/gtest.h>
#include <string.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/databestand.h"
#include "app/filterbestand.h"
#include "app/sleutelbestand.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "language/vul_taal.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

struct Systeemgeval {
    int nummer;
    const char* marker;      // the text of the marker tables
    const char* nederlands;  // the text of the Dutch tables
};

// Every reason the issue names, and one that no table names.
const Systeemgeval kRedenen[] = {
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
        Toon_foutmelding(
            app, Reden::met_pad(reden::kVervangen, map.pad("Huishouden.qfn")).met_systeem(nummer), "#FF1-1");
        return berichten.boxes.empty() ? std::string() : berichten.boxes[0].text;
    }
};

TEST_F(Redenen, EveryReasonIsSaidByTheMarkerTables) {
    ASSERT_EQ(EHWPOISON, 133);
    for (const Systeemgeval& r : kRedenen) {
        SCOPED_TRACE(r.marker);
        const std::string box = box_van(r.nummer);
        EXPECT_EQ(box, "19.0\r\n\r\n20.50 " + map.pad("Huishouden.qfn") + ": " + r.marker +
                           "\r\nTorvane CODE:#FF1-1");
        for (const std::string& w : systeemwoorden(r.nummer)) EXPECT_EQ(box.find(w), std::string::npos) << w;
    }
}

TEST_F(Redenen, EveryReasonIsSaidByTheDutchTables) {
    Vul_taal_Nederlands(taal);
    for (const Systeemgeval& r : kRedenen) {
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
        Reden reden;
        const char* marker;
        const char* nederlands;
    } gevallen[] = {
        {reden::kGeenGetal, "20.103", "Typen komen niet overeen: de tekst is geen getal."},
        {reden::kGeenDatum, "20.104", "Typen komen niet overeen: de tekst is geen datum."},
        {reden::kType, "20.105", "Typen komen niet overeen"},
        {Reden(reden::kType).zin(), "20.105.", "Typen komen niet overeen."},
        {reden::kBereik, "20.106", "Index valt buiten het bereik."},
        {reden::kGeenRecord, "20.107", "Geen record heeft deze id."},
        {reden::kOverloop, "20.108", "Overloop"},
        {reden::kDelingDoorNul, "20.109", "Deling door nul"},
        {Reden(reden::kInstellingBegin).tekst(" 12 ").woorden(reden::kInstellingEinde), "20.110 12 20.111",
         "Typen komen niet overeen: instelling 12 is geen getal."},
        {reden::kKopieOnvolledig, "20.99", "De kopie is onvolledig"},
        {reden::kGeenNaam, "20.98", "Geen bestandsnaam opgegeven."},
    };
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.marker);
        berichten.boxes.clear();
        Toon_foutmelding(app, g.reden, "#FF8-7");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text,
                  std::string("19.0\r\n\r\n") + g.marker + "\r\nTorvane CODE:#FF8-7");
        EXPECT_EQ(Foutmelding_tekst(nl, g.reden, "#FF8-7"),
                  nl.Tekst(19, 0) + "\r\n\r\n" + g.nederlands + "\r\nTorvane CODE:#FF8-7");
    }
}

// A description said as a sentence ends in one full stop, whatever the language file holds:
// words without one get it, words that end in one (or more) keep one.
TEST_F(Redenen, ADescriptionSaidAsASentenceEndsInOneFullStop) {
    const struct {
        const char* woorden;  // the tables' words for 20.108
        const char* gezegd;
    } gevallen[] = {
        {"Overloop", "Overloop."},
        {"Overloop.", "Overloop."},
        {"Overloop..", "Overloop."},
    };
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.woorden);
        nl.Slot(20, 108) = g.woorden;
        EXPECT_EQ(In_taal(nl, Reden(reden::kOverloop).zin()), g.gezegd);
        EXPECT_EQ(In_taal(nl, Reden().tekst("/a. ").woorden(reden::kOverloop).zin()),
                  std::string("/a. ") + g.gezegd);
    }
    // A full stop after a text that is no description is added as it stands; the English
    // words have one full stop too.
    EXPECT_EQ(In_taal(nl, Reden().tekst("/a.").zin()), "/a..");
    EXPECT_EQ(Reden(reden::kOverloop).zin().engels(), "Overflow.");
    EXPECT_EQ(Reden(reden::kGeenNaam).zin().engels(), "No file name given.");
}

// A path is shown as it stands, whatever it holds: a name that ends in a reason's words, in
// the system's English or in the tables' Dutch, or that holds a line break followed by a
// description's words, is never taken for a reason.
TEST_F(Redenen, APathIsShownWholeWhateverItEndsIn) {
    std::vector<std::string> namen;
    for (const Systeemgeval& r : kRedenen) {
        namen.push_back(std::string("Kasboek: ") + ::strerrordesc_np(r.nummer));
        namen.push_back(std::string("Kasboek: ") + r.nederlands);
    }
    namen.push_back("Kasboek: Too many references: cannot splice");
    namen.push_back("Kasboek\r\nType mismatch");
    namen.push_back("Kasboek\r\nCould not replace x: Permission denied");
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    for (const std::string& naam : namen) {
        SCOPED_TRACE(naam);
        const std::string pad = map.pad(naam);
        Reden fout;
        ASSERT_FALSE(read_whole_file(pad, &fout));
        berichten.boxes.clear();
        Toon_foutmelding(app, fout, "#FF1-0");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n20.56 " + pad + "\r\nTorvane CODE:#FF1-0");
        EXPECT_EQ(Foutmelding_tekst(nl, fout, "#FF1-0"),
                  nl.Tekst(19, 0) + "\r\n\r\nBestand niet gevonden: " + pad + "\r\nTorvane CODE:#FF1-0");
    }
}

// A reason whose own words hold ": " is said by its number like any other.
TEST_F(Redenen, AReasonWhoseWordsHoldAColonIsSaidByTheTables) {
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    const Reden fout = Reden::met_pad(reden::kLezen, "/x").met_systeem(ETOOMANYREFS);
    EXPECT_EQ(In_taal(taal, fout), "20.55 /x: 20.71 " + std::to_string(ETOOMANYREFS));
    EXPECT_EQ(In_taal(nl, fout),
              "Het bestand kon niet worden gelezen: /x: Systeemfout nummer " + std::to_string(ETOOMANYREFS));
}

// Every description the program gives the common error box has its own words in the
// Dutch tables, and its English words are those of the English tables.
TEST_F(Redenen, EveryDescriptionHasItsWordsInEnglishAndDutch) {
    const Tekstplaats alle[] = {
        reden::kVervangen,
        reden::kAanmaken,
        reden::kSchrijven,
        reden::kMap,
        reden::kGeenToegang,
        reden::kLezen,
        reden::kNietGevonden,
        reden::kNietGestart,
        reden::kGeheugen,
        reden::kMapNietLeesbaar,
        reden::kNietVerwijderd,
        reden::kEindeBestand,
        reden::kAantalRecords,
        reden::kGeenNaam,
        reden::kKopieOnvolledig,
        reden::kGeenKopienaam,
        reden::kSleutelbestandBeschadigd,
        reden::kSleuteltabelOngeldig,
        reden::kGeenGetal,
        reden::kGeenDatum,
        reden::kType,
        reden::kBereik,
        reden::kGeenRecord,
        reden::kOverloop,
        reden::kDelingDoorNul,
        reden::kInstellingBegin,
        reden::kInstellingEinde,
        reden::kOngeldigeWaarde,
        reden::kOngeldigePlaatje,
        reden::kGeheugenOp,
        reden::kOnverwacht,
        reden::kNulInNaam,
        reden::kLijsttekenInItem,
        reden::kWachtwoordNietVersleuteld,
    };
    Taalteksten en, nl;
    Vul_taal_Engels(en);
    Vul_taal_Nederlands(nl);
    for (const Tekstplaats& p : alle) {
        SCOPED_TRACE(std::to_string(p.sectie) + "." + std::to_string(p.item));
        EXPECT_EQ(en.Tekst(p.sectie, p.item), p.engels);
        const std::string& nederlands = nl.Tekst(p.sectie, p.item);
        EXPECT_FALSE(nederlands.empty());
        EXPECT_NE(nederlands, p.engels);
    }
}

// A caught exception is described by what it is, never by its English words.
TEST_F(Redenen, ACaughtExceptionIsSaidByWhatItIs) {
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    const std::string pad = map.pad("Kasboek: Overflow");
    const struct {
        std::exception_ptr fout;
        const char* marker;
        std::string nederlands;
    } gevallen[] = {
        {std::make_exception_ptr(Fout(reden::kOngeldigeWaarde)), "20.114", "Ongeldige eigenschapswaarde."},
        {std::make_exception_ptr(std::bad_alloc()), "20.88", "Onvoldoende geheugen"},
        {std::make_exception_ptr(std::out_of_range("vector::_M_range_check: __n")), "20.106",
         "Index valt buiten het bereik."},
        {std::make_exception_ptr(std::overflow_error("Overflow of a sum")), "20.108", "Overloop"},
        {std::make_exception_ptr(std::invalid_argument("stoi")), "20.105", "Typen komen niet overeen"},
        {std::make_exception_ptr(std::runtime_error("Some English words")), "20.117",
         "Er is een onverwachte fout opgetreden."},
        {std::make_exception_ptr(fs::filesystem_error("cannot copy", os_path(pad),
                                                      std::make_error_code(std::errc::permission_denied))),
         nullptr, pad + ": Toegang geweigerd"},
        // Both paths of an error that names two (a copy, a rename).
        {std::make_exception_ptr(fs::filesystem_error("cannot rename", os_path(pad), os_path(pad + " (2)"),
                                                      std::make_error_code(std::errc::file_exists))),
         nullptr, pad + ", " + pad + " (2): Bestand bestaat al"},
    };
    for (const auto& g : gevallen) {
        try {
            std::rethrow_exception(g.fout);
        } catch (const std::exception& e) {
            SCOPED_TRACE(e.what());
            berichten.boxes.clear();
            Toon_foutmelding(app, e, "#F1-0");
            ASSERT_EQ(berichten.boxes.size(), 1u);
            if (g.marker)
                EXPECT_EQ(berichten.boxes[0].text,
                          std::string("19.0\r\n\r\n") + g.marker + "\r\nTorvane CODE:#F1-0");
            EXPECT_EQ(In_taal(nl, Reden_van(e)), g.nederlands);
        }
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

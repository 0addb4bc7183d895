// Tests of the built-in English and Dutch texts and of the default language files made from them.
#include "language/vul_taal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "language/ingebouwde_teksten.h"
#include "language/taalbestanden.h"
#include "platform/openen.h"
#include "platform/test_berichten.h"
#include "support/temp_map.h"

namespace qz {
namespace {

using platform::TestBerichten;
using test::lees_bytes;
using test::schrijf_bytes;
using test::TempMap;

using Sleutel = std::pair<int, int>;

// The English texts as a separate transcription: one "S.I<TAB>text" line per text.
const std::map<Sleutel, std::string>& engelse_golden() {
    // Built once, on the first call, by a lambda that runs at once; the static keeps the map for
    // every later test. Lines without a tab or a dot, or whose first dot comes after the tab, are
    // skipped, so they never become keys. If the data file cannot be opened, the first getline
    // fails and the map stays empty; the start-up test's size check of 967 then stops that test.
    static const std::map<Sleutel, std::string> golden = [] {
        std::map<Sleutel, std::string> m;
        std::ifstream in(QZ_TEST_DATA "/language/english_texts.txt", std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            const auto dot = line.find('.');
            if (tab == std::string::npos || dot == std::string::npos || dot > tab) continue;
            // Example: "20.16<TAB>January" has its dot at 2 and its tab at 5. substr(0, 2) is "20"
            // and substr(3, 5 - 2 - 1 = 2) is "16", so the key is {20, 16}. std::stoi throws on a
            // part that does not start with a number.
            const Sleutel k{std::stoi(line.substr(0, dot)), std::stoi(line.substr(dot + 1, tab - dot - 1))};
            // The text after the tab is converted from UTF-8 to cp1252 before any comparison with
            // the tables' texts. A key that appears twice keeps the text of its later line.
            m[k] = utf8_to_cp1252(line.substr(tab + 1));
        }
        return m;
    }();
    return golden;
}

// Flattens the given arrays of built-in texts, in the order given, into their (section, item)
// keys. Keeping the order, rather than building a set, lets tests compare whole sequences and
// check that they are sorted.
std::vector<Sleutel> sleutels(std::initializer_list<std::span<const Ingebouwde_tekst>> delen) {
    std::vector<Sleutel> v;
    for (const auto& d : delen)
        for (const auto& t : d) v.emplace_back(t.sectie, t.item);
    return v;
}

// Gives every section name, slot and header entry a text that can be recognised afterwards. A
// later fill then shows which entries it wrote and which it left alone. Names run from 1 to
// kNamen, sections from 1 to kSecties, and items and header entries from 0.
Taalteksten marker_tabellen() {
    Taalteksten t;
    for (int n = 1; n <= Taalteksten::kNamen; ++n) t.Sectienaam[n] = "name " + std::to_string(n);
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i) t.Slot(s, i) = "marker";
    // Each header entry gets its own number ("info 7"), so a test can tell exactly which entry
    // survived.
    for (int i = 0; i < Taalteksten::kItems; ++i) t.Taal_header[i] = "info " + std::to_string(i);
    return t;
}

// Holds the expected English section names by number. Number 13 and every number from 25 up are
// absent; the start-up test expects those names to be empty in the written English file, and the
// fill tests expect them to keep their markers.
const std::map<int, std::string> kEngelseNamen = {
    {1, "Main Screen"},
    {2, "Properties"},
    {3, "File settings"},
    {4, "DuziRuroda wizard"},
    {5, "Import"},
    {6, "Transactiescreen"},
    {7, "PopUp and password"},
    {8, "TB Graph Line"},
    {9, "TB Graph Pie"},
    {10, "TB Update"},
    {11, "TB ListCat"},
    {12, "TB Transactions"},
    {14, "Wizard"},
    {15, "Category"},
    {16, "Function DuziRurodas"},
    {17, "Export HTML"},
    {18, "Function HTML output"},
    {19, "Common Errors"},
    {20, "Common Functions"},
    {21, "Notes and search\\replace"},
    {22, "E-Mail filter"},
    {23, "Column Width"},
    {24, "- EMPTY FORM -"},
};

// Pins the shape of the English set: which sections it has, how many texts each holds, the highest
// item in each, the total, the order and that no key repeats.
TEST(IngebouwdeTeksten, EnglishSetHasTheSectionsItShould) {
    struct Rij {
        // aantal counts the texts in a section and laatste is its highest item. They can differ
        // freely. Section 3 has 49 texts ending at 48, so every item from 0 to 48 is there.
        // Section 1 has 137 texts ending at 146, so ten item numbers are skipped. Section 10 has
        // 14 texts ending at 14, so exactly one number from 0 to 14 is missing.
        int sectie, aantal, laatste;
    };
    // Sections 2, 6, 16, 17, 20 and 21 end in the messages of the program's own guards.
    const Rij tabel[] = {{1, 137, 146},  {2, 46, 60},  {3, 49, 48},  {4, 90, 89},  {5, 24, 23},  {6, 32, 31},
                         {7, 18, 22},    {8, 44, 43},  {9, 44, 43},  {10, 14, 14}, {11, 26, 25}, {12, 46, 45},
                         {14, 21, 20},   {15, 55, 54}, {16, 38, 37}, {17, 25, 24}, {18, 46, 45}, {19, 8, 7},
                         {20, 151, 156}, {21, 39, 38}, {22, 6, 5},   {23, 8, 7}};
    // A missing section is value-initialised to {0, 0}, so std::max works from zero, which is also
    // the lowest item.
    std::map<int, std::pair<int, int>> gevonden;  // section -> count, last item
    for (const auto& t : Engelse_teksten()) {
        auto& g = gevonden[t.sectie];
        ++g.first;
        g.second = std::max(g.second, t.item);
    }
    // The table lists 22 sections. The sizes must match, so the English set has no texts in
    // section 13 or in any section above 23.
    EXPECT_EQ(gevonden.size(), std::size(tabel));
    for (const Rij& r : tabel) {
        SCOPED_TRACE(r.sectie);
        EXPECT_EQ(gevonden[r.sectie].first, r.aantal);
        EXPECT_EQ(gevonden[r.sectie].second, r.laatste);
    }
    const auto k = sleutels({Engelse_teksten()});
    // 967 is the sum of the counts in the table: 137 + 46 + 49 and so on, through section 23's 8.
    EXPECT_EQ(k.size(), 967u);
    // Pairs sort by section and then by item. The set check below fails if any key appears twice.
    EXPECT_TRUE(std::is_sorted(k.begin(), k.end()));
    EXPECT_EQ(std::set<Sleutel>(k.begin(), k.end()).size(), k.size());
}

// Holds the two Dutch arrays, taken together, to the English keys exactly.
TEST(IngebouwdeTeksten, DutchSetFillsExactlyTheEnglishSlots) {
    // The two parts are joined in order before the comparison. Equality means both sets have the
    // same keys in the same order, so every English slot has a Dutch text and no Dutch text has a
    // slot of its own.
    const auto nl = sleutels({Nederlandse_teksten_1(), Nederlandse_teksten_2()});
    EXPECT_EQ(nl, sleutels({Engelse_teksten()}));
    // Together with the equality above, the bounds put every section up to 7 in the first part and
    // every section from 8 in the second.
    for (const auto& t : Nederlandse_teksten_1()) EXPECT_LE(t.sectie, 7) << t.sectie << "." << t.item;
    for (const auto& t : Nederlandse_teksten_2()) EXPECT_GE(t.sectie, 8) << t.sectie << "." << t.item;
}

// The guarding messages in the language of the file; a file made before them, which holds
// their items empty, shows the built-in English text, and a translator's own text stands.
TEST(IngebouwdeTeksten, GuardingMessagesFallBackToEnglishWhereAFileHoldsThemEmpty) {
    using namespace eigen_tekst;
    // Lists the slots of the guarding messages. Constants from eigen_tekst and from reden:: are
    // both used as Tekstplaats values, each with a section and an item.
    const Tekstplaats plaatsen[] = {kTweeDecimalen,
                                    kImportGeheugen,
                                    kImportSaldoTeGroot,
                                    kBestandGeschreven,
                                    kNietGeopend,
                                    kNietGeopendOmdat,
                                    kGeenProgramma,
                                    kGeenProgrammaVoor,
                                    kHelpNietGevonden,
                                    kAlleenBestandOfAdres,
                                    kNietTeOpenen,
                                    kTeVeelItemsBegin,
                                    kTeVeelItemsEinde,
                                    kTypeNietGeregistreerd,
                                    kTypeNogGeregistreerd,
                                    kKopieBewaard,
                                    kGeenKopie,
                                    kNotitiesNietOpgeslagen,
                                    kHelpNietGeopend,
                                    kRedenVervangen,
                                    kRedenAanmaken,
                                    kRedenSchrijven,
                                    kRedenMap,
                                    kRedenGeenToegang,
                                    kRedenLezen,
                                    kRedenNietGevonden,
                                    kRedenEindeBestand,
                                    kRedenAantalRecords,
                                    kSysteemGeenToegang,
                                    kSysteemVol,
                                    kSysteemAlleenLezen,
                                    kSysteemBestaatNiet,
                                    kNotitiesNietLeesbaar,
                                    kNotitiesNietGelezen,
                                    kNotitiesNietVervangen,
                                    kBestandGewijzigdOpSchijf,
                                    kLaatstGewijzigd,
                                    kOverschrijvenKost,
                                    kOverschrijvenVraag,
                                    kOverschrijvenNee,
                                    kGewijzigdOpSchijfTitel,
                                    kNotitiesGewijzigdOpSchijf,
                                    kNotitiesOverschrijvenVraag,
                                    kNotitieNietOpgeslagen,
                                    kNotitieWachtHieronder,
                                    kNotitieGaatVerloren,
                                    kOpenerCode,
                                    kGeenOpener,
                                    kOpenerNietGestart,
                                    kOpenerGestopt,
                                    kOpenerOpdrachtregel,
                                    kOpenerBestandWeg,
                                    kOpenerMistProgramma,
                                    kOpenerMislukt,
                                    kSysteemfoutNummer,
                                    kSysteemNietToegestaan,
                                    kSysteemQuotum,
                                    kSysteemNaamTeLang,
                                    kSysteemGeenMap,
                                    kSysteemIsMap,
                                    kSysteemTeVeelKoppelingen,
                                    kSysteemBestaatAl,
                                    kSysteemBezet,
                                    kSysteemProgrammaBezet,
                                    kSysteemAnderStation,
                                    kSysteemTeVeelOpen,
                                    kSysteemTeVeelOpenSysteem,
                                    kSysteemInvoerUitvoer,
                                    kSysteemOngeldig,
                                    kSysteemMapNietLeeg,
                                    kSysteemTeGroot,
                                    kSysteemGeheugen,
                                    kSysteemVerouderd,
                                    kSysteemGeenApparaat,
                                    kSysteemGeenAdres,
                                    kSysteemOnderbroken,
                                    kSysteemNietOndersteund,
                                    kSysteemTijdelijk,
                                    kSysteemWaardeTeGroot,
                                    kRedenNietGestart,
                                    kRedenGeheugen,
                                    kRedenGeenNaam,
                                    kRedenKopieOnvolledig,
                                    kRedenGeenKopienaam,
                                    kSleutelbestandBeschadigd,
                                    kSleuteltabelOngeldig,
                                    kLooptijdGeenGetal,
                                    kLooptijdGeenDatum,
                                    kLooptijdType,
                                    kLooptijdBereik,
                                    kLooptijdGeenRecord,
                                    kLooptijdOverloop,
                                    kLooptijdDelingDoorNul,
                                    kLooptijdInstellingBegin,
                                    kLooptijdInstellingEinde,
                                    kRedenMapNietLeesbaar,
                                    kRedenNietVerwijderd,
                                    reden::kOngeldigeWaarde,
                                    reden::kOngeldigePlaatje,
                                    reden::kGeheugenOp,
                                    reden::kOnverwacht,
                                    reden::kNulInNaam,
                                    reden::kLijsttekenInItem,
                                    reden::kWachtwoordNietVersleuteld,
                                    kNotitieEerstOpslaan,
                                    kNotitieOpslaanVoorNieuwe,
                                    kNotitieOpslaanVoorSluiten,
                                    kTekenNietOpTeSlaan,
                                    kNietAllesBehouden,
                                    kRedenTeGroot,
                                    kEigenaarNietBehouden,
                                    kGroepNietBehouden,
                                    kKenmerkNietBehouden};
    // Builds a file that predates the guarding messages: the Dutch set with all of those slots
    // empty.
    TempMap map;
    TestBerichten berichten;
    Taalteksten nl;
    Vul_taal_Nederlands(nl);
    Taalteksten oud = nl;
    for (const Tekstplaats p : plaatsen) oud.Slot(p.sectie, p.item).clear();
    // The loop below expects this text, not the English fallback, at 17.22. That shows a
    // translator's own wording in a guarded slot is kept.
    oud.Slot(17, 22) = "Niet te openen.";
    // ASSERT ends the test if the file cannot be written, because every later check reads it back.
    ASSERT_TRUE(Schrijf_taalbestand(oud, map.pad("oud.lsf"), berichten));
    Taalteksten gelezen;
    Vul_taal_Nederlands(gelezen);  // what the program held before it read the file
    // The Dutch fill comes first and is then read over. The checks below show that the empty slots
    // of the file replace the Dutch texts, so Eigen_tekst falls back to English there.
    Lees_taalbestand(gelezen, map.pad("oud.lsf"), berichten);

    Taalteksten en;
    Vul_taal_Engels(en);
    for (const Tekstplaats p : plaatsen) {
        SCOPED_TRACE(std::to_string(p.sectie) + "." + std::to_string(p.item));
        // For each place: an English text exists, and the Dutch text differs from it. Eigen_tekst
        // returns the tables' own text when that text is not empty. For default-constructed
        // tables, where every slot is empty, it returns the built-in English.
        EXPECT_FALSE(en.Tekst(p.sectie, p.item).empty());
        EXPECT_NE(nl.Tekst(p.sectie, p.item), en.Tekst(p.sectie, p.item));
        EXPECT_EQ(Eigen_tekst(nl, p), nl.Tekst(p.sectie, p.item));
        EXPECT_EQ(Eigen_tekst(Taalteksten{}, p), en.Tekst(p.sectie, p.item));
        if (p.sectie == 17 && p.item == 22)
            EXPECT_EQ(Eigen_tekst(gelezen, p), "Niet te openen.");
        else
            EXPECT_EQ(Eigen_tekst(gelezen, p), en.Tekst(p.sectie, p.item));
    }
    EXPECT_EQ(Eigen_tekst(nl, kBestandGeschreven), "Het bestand is opgeslagen:");
    // Section 24 has no English texts, so for an empty slot there the fallback gives an empty
    // string.
    EXPECT_EQ(Eigen_tekst(Taalteksten{}, Tekstplaats{24, 5}), "");
}

TEST(IngebouwdeTeksten, DutchTextsFixedAsGiven) {
    // Starting from markers shows which entries the Dutch fill leaves untouched; the checks of
    // names 13 and 25 at the end depend on this.
    Taalteksten nl = marker_tabellen();
    Vul_taal_Nederlands(nl);
    const char* maanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                             "juli",    "augustus", "september", "oktober", "november", "december"};
    const char* kort[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
    // Full month names sit at 20.16 to 20.27 and short ones at 8.21 to 8.32. Index m maps both
    // ranges onto the same month.
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(nl.Tekst(20, 16 + m), maanden[m]);
        EXPECT_EQ(nl.Tekst(8, 21 + m), kort[m]);
    }
    struct Vast {
        int sectie, item;
        const char* tekst;
    };
    // Some slots keep English wording in the Dutch set (4.49 to 4.51, section 7, 20.0 and 20.1),
    // and some hold the "-LEEG-" placeholder. 17.2 expects "" on a marker table, so the Dutch fill
    // writes that slot empty rather than skipping it.
    const Vast vast[] = {
        {1, 48, "Rapporteer / Exporteer transacties"},
        {3, 17, "Bestandsinhoud"},
        {3, 48, "Hoge bedragen gevonden"},
        {4, 10, "De datum wordt weergegeven in veld:"},
        {12, 7, "Geef gesplitste transacties weer"},
        {12, 9, "Bevestig de zoekopdracht"},
        {12, 33, "Wilt u het saldo van dit bestand controleren of aanpassen?"},
        {15, 18, "Blauw, donker"},
        {15, 22, "Geel, donker"},
        {15, 27, "Groen, donker"},
        {15, 33, "Rood, donker"},
        {16, 3, "Betaalautomaat"},
        {16, 4, "PINopname"},
        {18, 4, "Export datum:"},
        {18, 7, "t/m"},
        {4, 49, "Next >"},
        {4, 50, "< Back"},
        {4, 51, "Test filter"},
        {7, 6, "Loading: Settings..."},
        {7, 7, "Loading: DuziRurodas..."},
        {7, 8, "Loading: Modules..."},
        {7, 9, "Loading: Graphics and icons..."},
        {7, 10, "Starting user interface"},
        {20, 0, "Saving file ..."},
        {20, 1, "Loading file ..."},
        {2, 31, "-LEEG-"},
        {4, 41, "-LEEG-"},
        {4, 42, "-LEEG-"},
        {4, 43, "-LEEG-"},
        {15, 9, "-LEEG-"},
        {15, 10, "-LEEG-"},
        {19, 2, "-LEEG-"},
        {17, 2, ""},
    };
    for (const Vast& v : vast) EXPECT_EQ(nl.Tekst(v.sectie, v.item), v.tekst) << v.sectie << "." << v.item;

    // The Dutch section names equal the English ones except for the four overridden here.
    std::map<int, std::string> namen = kEngelseNamen;
    namen[6] = "transactiescreen";
    namen[12] = "TB List transacties";
    namen[15] = "Categorie";
    namen[23] = "Kolombreedte";
    for (const auto& [n, naam] : namen) EXPECT_EQ(nl.Sectienaam[n], naam) << n;
    // Names 13 and 25 keep their markers, so the Dutch fill writes only the names it has.
    EXPECT_EQ(nl.Sectienaam[13], "name 13");
    EXPECT_EQ(nl.Sectienaam[25], "name 25");
}

TEST(IngebouwdeTeksten, NoTextHoldsAFileSeparatorAndAddressesAreExamples) {
    // Scans the raw built-in arrays, not a written file. No text may hold any of the three listed
    // bytes.
    for (const auto& deel : {Engelse_teksten(), Nederlandse_teksten_1(), Nederlandse_teksten_2()}) {
        for (const auto& t : deel) {
            const std::string_view s = t.tekst;
            EXPECT_EQ(s.find_first_of("\xBC\xBD\xBE"), std::string_view::npos) << t.sectie << "." << t.item;
        }
    }
    // Runs the same checks for both fill functions. Each gets fresh empty tables through the
    // function pointer.
    for (void (*vul)(Taalteksten&) : {Vul_taal_Engels, Vul_taal_Nederlands}) {
        Taalteksten t;
        vul(t);
        // rfind with start position 0 can only match at 0, so this tests that 1.106 begins with
        // the prefix.
        EXPECT_EQ(t.Tekst(1, 106).rfind("https://", 0), 0u) << t.Tekst(1, 106);
        // Each of the five texts that carry an address must contain ".example".
        for (Sleutel k : {Sleutel{1, 106}, {4, 72}, {7, 4}, {7, 5}, {22, 1}})
            EXPECT_NE(t.Tekst(k.first, k.second).find(".example"), std::string::npos)
                << k.first << "." << k.second << " " << t.Tekst(k.first, k.second);
    }
}

TEST(IngebouwdeTeksten, FillWritesItsSlotsAndKeepsTheOthers) {
    // Starts from markers and fills English. Every slot must then equal the data file's text where
    // that file has the key, and still read "marker" everywhere else. So the fill writes exactly
    // its 967 slots and nothing more.
    Taalteksten t = marker_tabellen();
    Vul_taal_Engels(t);
    const auto& golden = engelse_golden();
    for (int s = 1; s <= Taalteksten::kSecties; ++s) {
        for (int i = 0; i < Taalteksten::kItems; ++i) {
            const auto g = golden.find({s, i});
            EXPECT_EQ(t.Tekst(s, i), g == golden.end() ? "marker" : g->second) << s << "." << i;
        }
    }
    EXPECT_EQ(t.Sectienaam[13], "name 13");
    EXPECT_EQ(t.Sectienaam[25], "name 25");
    // Header entries 0 to 4 may be written by the fill; the loop starts at 5 and expects every
    // entry from there to keep its marker.
    for (int i = 5; i < Taalteksten::kItems; ++i) EXPECT_EQ(t.Taal_header[i], "info " + std::to_string(i));
}

// Start-up in an empty language folder: the three files written, default.lsf identical
// to English.lsf, and every English slot of the file as the texts read.
TEST(StandaardTaalbestanden, FirstStartWritesTheThreeFiles) {
    TempMap map;
    TestBerichten berichten;
    Taalteksten taal;
    // Runs against an empty temporary folder with version "2.28". No message box may be raised.
    Maak_standaard_taalbestanden(taal, map.map(), "2.28", berichten);
    EXPECT_TRUE(berichten.boxes.empty());

    const std::string engels = lees_bytes(map.pad("English.lsf"));
    // default.lsf must equal English.lsf byte for byte.
    EXPECT_EQ(lees_bytes(map.pad("default.lsf")), engels);
    for (const char* naam : {"English.lsf", "Nederlands.lsf", "default.lsf"})
        EXPECT_EQ(Taalbestand_versie(map.pad(naam), berichten), "2.28") << naam;

    Taalteksten uit_bestand;
    // Reads into empty tables, so a slot the file does not carry stays empty. That is why the
    // expected text is "" wherever the data file has no key.
    Lees_taalbestand(uit_bestand, map.pad("English.lsf"), berichten);
    const auto& golden = engelse_golden();
    // ASSERT stops the test at once if the data file was missing or short, before the loop floods
    // the output with failures.
    ASSERT_EQ(golden.size(), 967u);
    for (int s = 1; s <= Taalteksten::kSecties; ++s) {
        for (int i = 0; i < Taalteksten::kItems; ++i) {
            const auto g = golden.find({s, i});
            EXPECT_EQ(uit_bestand.Tekst(s, i), g == golden.end() ? "" : g->second) << s << "." << i;
        }
    }
    for (int n = 1; n <= Taalteksten::kNamen; ++n) {
        const auto it = kEngelseNamen.find(n);
        EXPECT_EQ(uit_bestand.Sectienaam[n], it == kEngelseNamen.end() ? "" : it->second) << n;
    }
    // 24,709 bytes of fixed texts and layout, the 4285 of the guarding messages and the 935 of
    // the version check's descriptions, plus the author and the five texts that carry an
    // address.
    std::size_t vrij = uit_bestand.Taal_header[2].size();
    for (Sleutel k : {Sleutel{1, 106}, {4, 72}, {7, 4}, {7, 5}, {22, 1}})
        vrij += uit_bestand.Tekst(k.first, k.second).size();
    EXPECT_EQ(engels.size(), 24709u + 4285u + 935u + vrij);

    // Entry 1 carries the version passed to Maak_standaard_taalbestanden; entries 0, 3 and 4 are
    // fixed, and every entry from 5 on is empty.
    EXPECT_EQ(uit_bestand.Taal_header[0], "Quillory ZODERUV");
    EXPECT_EQ(uit_bestand.Taal_header[1], "2.28");
    EXPECT_EQ(uit_bestand.Taal_header[3], "05-10-2005");
    EXPECT_EQ(uit_bestand.Taal_header[4], "1");
    for (int i = 5; i < Taalteksten::kItems; ++i) EXPECT_EQ(uit_bestand.Taal_header[i], "");

    // The tables hold the set of the last file written: the English one.
    EXPECT_EQ(taal.Sectie, uit_bestand.Sectie);
    // Comparing whole arrays checks every slot and every name in one expression.
    EXPECT_EQ(taal.Sectienaam, uit_bestand.Sectienaam);

    Taalteksten nl;
    Lees_taalbestand(nl, map.pad("Nederlands.lsf"), berichten);
    EXPECT_EQ(nl.Tekst(20, 16), "januari");
    EXPECT_EQ(nl.Sectienaam[23], "Kolombreedte");
    // The Dutch file has the same header entries as the English one.
    EXPECT_EQ(nl.Taal_header, uit_bestand.Taal_header);
    EXPECT_TRUE(berichten.boxes.empty());
}

// The Dutch wording users read every day: one term per meaning (bewerken, tonen,
// klik op, ijzeren saldo), Dutch date letters, and joined texts that keep their ends.
TEST(StandaardTaalbestanden, DutchFileCarriesTheDutchWording) {
    struct Verwacht {
        int sectie, item;
        const char* tekst;
    };
    const Verwacht verwacht[] = {
        {1, 5, "Opslaan als ..."},
        {1, 18, "Bewerken"},
        {1, 22, "Geselecteerde van/aan"},
        {1, 125, "Zoeken en vervangen"},
        {3, 4, "Mijn ijzeren saldo (hier wil ik niet onder komen...):"},
        {4, 84, "jjjjmmdd"},
        {4, 85, "jjmmdd"},
        {4, 86, "d-m-jjjj"},
        {4, 87, "d/m/jjjj"},
        {4, 88, "m-d-jjjj"},
        {4, 89, "m/d/jjjj"},
        {5, 5, "t/m"},
        {8, 35, "(Over"},
        {8, 38, "IJzeren saldo"},
        {12, 4, "Kleurschema rood - groen"},
        {12, 43, "Klik op OK om door te gaan"},
        {15, 38, "Turkoois, donker"},
    };
    // The Dutch file is written and then read back, so the checks cover the wording as it is
    // stored, not only the built-in array.
    TempMap map;
    TestBerichten berichten;
    Taalteksten taal;
    Maak_standaard_taalbestanden(taal, map.map(), "2.28", berichten);
    Taalteksten nl;
    Lees_taalbestand(nl, map.pad("Nederlands.lsf"), berichten);
    EXPECT_TRUE(berichten.boxes.empty());
    for (const Verwacht& v : verwacht)
        EXPECT_EQ(nl.Tekst(v.sectie, v.item), v.tekst) << v.sectie << "." << v.item;

    // The retired wordings stay out of every Dutch text.
    for (const auto& deel : {Nederlandse_teksten_1(), Nederlandse_teksten_2()}) {
        for (const auto& t : deel) {
            const std::string_view s = t.tekst;
            for (const char* oud : {"Druk op", "druk op", "voorraad", "yy", "cvs", "CVS"})
                EXPECT_EQ(s.find(oud), std::string_view::npos) << t.sectie << "." << t.item << " " << s;
        }
    }
}

// What the written files say after the second reading: the Dutch review, the texts that
// speak of this system rather than of another one, and English names for what the import
// calls a card payment ("BEA", 16.3) and a cash withdrawal ("GEA", 16.4).
TEST(StandaardTaalbestanden, WrittenFilesCarryTheSecondReading) {
    struct Verwacht {
        int sectie, item;
        const char* nederlands;
        const char* engels;  // null: left as it was
    };
    const Verwacht verwacht[] = {
        {1, 2, "Startwizard", nullptr},
        {1, 13, "Staafdiagram", nullptr},
        {1, 14, "Cirkeldiagram", nullptr},
        {1, 16, "Nieuwe inkomst", nullptr},
        {1, 17, "Nieuwe uitgave", nullptr},
        {1, 45, "Staafdiagram", nullptr},
        {1, 46, "Cirkeldiagram", nullptr},
        {1, 128, "Het programma 'Probelet' is niet gevonden op deze computer.",
         "The program 'Probelet' was not found on this computer."},
        {1, 130, "Kopieer het programma 'Probelet' naar de volgende map en probeer het opnieuw.",
         "Copy the program 'Probelet' into the following folder and try again."},
        {2, 41, "Mogelijk moet u zich af- en weer aanmelden voordat het bureaublad deze wijzigingen toepast.",
         "You may have to log out and log in again before the desktop applies these changes."},
        {3, 43, "Let op: Het huidige saldo is gelijk aan of hoger dan 1 miljoen", nullptr},
        {5, 12, "Gegevensmap:", "Data folder:"},
        {6, 6, "Inkomst", nullptr},
        {6, 7, "Uitgave", nullptr},
        {6, 28, "Let op", nullptr},
        {9, 26, "Met categorie", nullptr},
        {9, 27, "Geen categorie", nullptr},
        {9, 38, " : Inkomsten en uitgaven", nullptr},
        {10, 6, "Het systeem geeft de volgende foutmelding:", "The system returns the following error:"},
        {11, 10, "per maand", nullptr},
        {11, 23, "Resterend budget:", nullptr},
        {12, 0, "Nieuwe inkomst", nullptr},
        {12, 1, "Nieuwe uitgave", nullptr},
        {12, 44, "Let op", nullptr},
        {16, 3, "Betaalautomaat", "Card payment"},
        {16, 4, "PINopname", "Cash withdrawal"},
        {17, 4, "STAP 2: Kies wat in het rapport komt:", nullptr},
        {18, 38, "Gemiddelde inkomsten per maand:", nullptr},
        {18, 39, "Gemiddelde uitgaven per maand:", nullptr},
        {21, 13, "notitie(s) gevonden.", nullptr},
    };
    // Writes the three files into a fresh folder and reads back both language files. Neither the
    // writing nor the two readings may raise a message box.
    TempMap map;
    TestBerichten berichten;
    Taalteksten taal;
    Maak_standaard_taalbestanden(taal, map.map(), "2.28", berichten);
    Taalteksten nl, en;
    Lees_taalbestand(nl, map.pad("Nederlands.lsf"), berichten);
    Lees_taalbestand(en, map.pad("English.lsf"), berichten);
    EXPECT_TRUE(berichten.boxes.empty());
    for (const Verwacht& v : verwacht) {
        EXPECT_EQ(nl.Tekst(v.sectie, v.item), v.nederlands) << v.sectie << "." << v.item;
        // A null English text means that slot is not checked in English.
        if (v.engels) {
            EXPECT_EQ(en.Tekst(v.sectie, v.item), v.engels) << v.sectie << "." << v.item;
        }
    }

    // No text of either file speaks of another system's names and folders; no Dutch text
    // shouts or writes "p.m." for a month.
    for (const Taalteksten* t : {&nl, &en}) {
        for (int s = 1; s <= Taalteksten::kSecties; ++s) {
            for (int i = 0; i < Taalteksten::kItems; ++i) {
                const std::string& x = t->Tekst(s, i);
                for (const char* oud : {"Windows", "windows", ".exe", "My Documents", "Mijn documenten"})
                    EXPECT_EQ(x.find(oud), std::string::npos) << s << "." << i << " " << x;
                if (t != &nl) continue;
                for (const char* oud : {"LET OP", "p.m."})
                    EXPECT_EQ(x.find(oud), std::string::npos) << s << "." << i << " " << x;
            }
        }
    }
}

TEST(StandaardTaalbestanden, RewritesOnlyMissingOrOtherVersions) {
    // The four starting states of one file: missing, current version, older version, or bytes that
    // are not a language file.
    enum Staat { Ontbreekt, Huidig, Oud, Onleesbaar };
    struct Case {
        const char* what;
        Staat engels, nederlands, standaard;
        const char* tabellen_daarna;  // text 20.16 afterwards: which set was filled last
        std::size_t boxes;
    };
    // tabellen_daarna is what 20.16 holds after the run: "marker" means no fill happened,
    // "januari" means the Dutch set was filled last, and "January" means the English set was. With
    // Dutch and default both old, the result is English, so default.lsf, which has the English
    // texts, is written after Nederlands.lsf. An unreadable file costs exactly one message box.
    const Case cases[] = {
        {"all current", Huidig, Huidig, Huidig, "marker", 0},
        {"Dutch missing", Huidig, Ontbreekt, Huidig, "januari", 0},
        {"English old", Oud, Huidig, Huidig, "January", 0},
        {"Dutch and default old", Huidig, Oud, Oud, "January", 0},
        {"English unreadable", Onleesbaar, Huidig, Huidig, "January", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempMap map;
        TestBerichten berichten;
        // A current file with an edit of its own, which must survive.
        auto zet = [&](const char* naam, Staat staat) {
            // The path is built before the early return. A missing file then simply leaves nothing
            // on disk.
            const std::string path = map.pad(naam);
            if (staat == Ontbreekt) return;
            if (staat == Onleesbaar) {
                // Four zero bytes: a file whose version cannot be read.
                schrijf_bytes(path, std::string(4, '\0'));
                return;
            }
            Taalteksten eigen;
            // A current file carries the edit "edited" at 1.0. It must still be there afterwards,
            // which shows the file was not rewritten. An old file is marked only by version
            // "2.27".
            eigen.Slot(1, 0) = "edited";
            eigen.Taal_header[1] = staat == Huidig ? "2.28" : "2.27";
            // ASSERT_TRUE inside the lambda returns only from the lambda, so a failed write is
            // recorded and the case goes on.
            ASSERT_TRUE(Schrijf_taalbestand(eigen, path, berichten));
        };
        zet("English.lsf", c.engels);
        zet("Nederlands.lsf", c.nederlands);
        zet("default.lsf", c.standaard);

        // Marker tables show whether Maak_standaard_taalbestanden filled them: after a run that
        // writes nothing, 20.16 still reads "marker".
        Taalteksten taal = marker_tabellen();
        Maak_standaard_taalbestanden(taal, map.map(), "2.28", berichten);
        EXPECT_EQ(taal.Tekst(20, 16), c.tabellen_daarna);
        EXPECT_EQ(berichten.boxes.size(), c.boxes);

        for (auto [naam, staat] :
             {std::pair{"English.lsf", c.engels}, std::pair{"Nederlands.lsf", c.nederlands},
              std::pair{"default.lsf", c.standaard}}) {
            // A separate message list keeps messages from this reading out of the box count
            // checked above.
            TestBerichten stil;
            Taalteksten inhoud;
            Lees_taalbestand(inhoud, map.pad(naam), stil);
            // Afterwards every file is at version "2.28", including the ones that were missing,
            // old or unreadable. The edit survives exactly where the file was already current.
            EXPECT_EQ(inhoud.Taal_header[1], "2.28") << naam;
            EXPECT_EQ(inhoud.Tekst(1, 0) == "edited", staat == Huidig) << naam;
        }
    }
}

// A reason in the program's language: the program's descriptions by the tables' words, the
// system's reasons by their number, and every other text (a path, the program's own
// line) exactly as it stands, whatever words it holds. English tables give the English
// words; a system reason that no text names is said by the general text with its number,
// in English too.
TEST(IngebouwdeTeksten, FileReasonsSpeakTheProgramsLanguage) {
    // Each case renders one Reden through both sets of tables, and the two results must match the
    // expected texts exactly.
    Taalteksten en, nl;
    Vul_taal_Engels(en);
    Vul_taal_Nederlands(nl);
    const struct {
        Reden reden;
        const char* engels;
        const char* nederlands;
    } gevallen[] = {
        {Reden::met_pad(reden::kVervangen, "/n/MyNotes.dat").met_systeem(EACCES),
         "Could not replace /n/MyNotes.dat: Permission denied",
         "Kon dit bestand niet vervangen: /n/MyNotes.dat: Toegang geweigerd"},
        {reden::kEindeBestand, "Input past end of file", "Het bestand houdt op voordat alles is gelezen"},
        {Reden::met_pad(reden::kGeenToegang, "/n/MyNotes.dat"), "Permission denied: /n/MyNotes.dat",
         "Geen toegang tot dit bestand: /n/MyNotes.dat"},
        {Reden::met_pad(reden::kSchrijven, "/n/a").met_systeem(EIO),
         "Could not write /n/a: Input/output error",
         "Kon niet schrijven naar dit bestand: /n/a: Invoer-/uitvoerfout"},
        {Reden().systeem(ENOSPC), "No space left on device", "Geen ruimte meer op het station"},
        {Reden(reden::kAantalRecords).regel().tekst("A copy of the file was kept as /n/x.bad."),
         "Bad record count\r\nA copy of the file was kept as /n/x.bad.",
         "Onjuist aantal records\r\nA copy of the file was kept as /n/x.bad."},
        {reden::kKopieOnvolledig, "The copy came out incomplete", "De kopie is onvolledig"},
        // A path is never read for words: not where it holds a colon, nor where it ends in
        // what looks like a system reason or starts like a description.
        {Reden::met_pad(reden::kLezen, "/n/a: b.fil").met_systeem(EISDIR),
         "Could not read the file: /n/a: b.fil: Is a directory",
         "Het bestand kon niet worden gelezen: /n/a: b.fil: Is een map"},
        {Reden::met_pad(reden::kLezen, "/n/x: File exists"), "Could not read the file: /n/x: File exists",
         "Het bestand kon niet worden gelezen: /n/x: File exists"},
        {Reden().tekst("Could not replace /n/a: Permission denied"),
         "Could not replace /n/a: Permission denied", "Could not replace /n/a: Permission denied"},
        {Reden::met_pad(reden::kNietGestart, "/n/Probelet").met_systeem(ETXTBSY),
         "Could not start /n/Probelet: Text file busy",
         "Kon dit programma niet starten: /n/Probelet: Programmabestand is in gebruik"},
        {Reden::met_pad(reden::kSchrijven, "/n/a").met_systeem(EHWPOISON),
         "Could not write /n/a: System error number 133",
         "Kon niet schrijven naar dit bestand: /n/a: Systeemfout nummer 133"},
        {Reden().systeem(1234), "System error number 1234", "Systeemfout nummer 1234"},
        {Reden::met_pad(reden::kMapNietLeesbaar, "/n/Taal").met_systeem(ENOENT),
         "Can't read the folder /n/Taal: No such file or directory",
         "Kan deze map niet lezen: /n/Taal: Bestand of map bestaat niet"},
        {Reden(), "", ""},
    };
    // The same Reden must give the English text with English tables and the Dutch text with Dutch
    // tables.
    for (const auto& g : gevallen) {
        EXPECT_EQ(In_taal(en, g.reden), g.engels);
        EXPECT_EQ(In_taal(nl, g.reden), g.nederlands);
    }
}

// The desktop opener's verdicts, by its exit code, in the program's language.
TEST(IngebouwdeTeksten, OpenerVerdictsSpeakTheProgramsLanguage) {
    // Exit codes 1 to 4 each map to their own text. Codes 0 and 34 fall through to the general
    // "ended with code" text, carrying the number. With true as the first argument, the result is
    // the "stopped unexpectedly" text, even though the code is 3.
    Taalteksten en, nl;
    Vul_taal_Engels(en);
    Vul_taal_Nederlands(nl);
    const struct {
        Reden reden;
        const char* engels;
        const char* nederlands;
    } gevallen[] = {
        {platform::opener_verdict(false, 1), "xdg-open was given a wrong command line.",
         "xdg-open kreeg een onjuiste opdrachtregel."},
        {platform::opener_verdict(false, 2), "The file to open is not there.",
         "Het te openen bestand is er niet."},
        {platform::opener_verdict(false, 3), "The desktop lacks a program that xdg-open needs.",
         "Het bureaublad mist een programma dat xdg-open nodig heeft."},
        {platform::opener_verdict(false, 4), "The desktop could not open the file.",
         "Het bureaublad kon het bestand niet openen."},
        {platform::opener_verdict(false, 0), "xdg-open ended with code 0.", "xdg-open stopte met code 0."},
        {platform::opener_verdict(false, 34), "xdg-open ended with code 34.", "xdg-open stopte met code 34."},
        {platform::opener_verdict(true, 3), "xdg-open stopped unexpectedly.",
         "xdg-open is onverwacht gestopt."},
        {reden::kGeenOpener, "The desktop has no program to open files with (xdg-open).",
         "Het bureaublad heeft geen programma om bestanden mee te openen (xdg-open)."},
        {reden::kOpenerNietGestart, "xdg-open could not be started.", "xdg-open kon niet worden gestart."},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(In_taal(en, g.reden), g.engels);
        EXPECT_EQ(In_taal(nl, g.reden), g.nederlands);
        // engels() gives the same English text as In_taal with English tables, so the English
        // wording of a Reden needs no tables at all.
        EXPECT_EQ(g.reden.engels(), g.engels);
    }
}

}  // namespace
}  // namespace qz

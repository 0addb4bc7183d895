// The translator's data: listing and write-back keep every text in its own slot, the
// row commands move only the rows they move, the files it reads and writes, the
// replacement and the text check.

#include "tools/translator/taaldata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/eigen_teksten.h"
#include "language/taalbestanden.h"
#include "language/vul_taal.h"
#include "platform/test_berichten.h"
#include "support/temp_map.h"

namespace qz::translator {
namespace {

using platform::MsgIcon;

// Keeps only the texts of the listed rows in their order and drops their slot numbers, so a case
// compares exactly what the list shows.
std::vector<std::string> teksten(const std::vector<Rij>& rijen) {
    std::vector<std::string> r;
    for (const Rij& rij : rijen) r.push_back(rij.tekst);
    return r;
}

// Slots 0 to n - 1 of form k.
std::vector<std::string> slots(const Taaldata& d, int k, int n) {
    std::vector<std::string> r;
    // Reads the tables rather than the list, so it shows what a write-back stored, hidden slots
    // included.
    for (int i = 0; i < n; ++i) r.push_back(d.taal.Tekst(k, i));
    return r;
}

// The five header boxes as they stand in the tables. Passing them to Refresh_taaldata writes the
// same header back, so a save leaves header slots 0 to 4 unchanged.
Headervakken vakken_van(const Taalteksten& t) {
    const auto& h = t.Taal_header;
    return {h[0], h[1], h[2], h[3], h[4]};
}

class TaaldataTest : public ::testing::Test {
  protected:
    // Each test starts from a new file. Cases that loop call Nieuw_bestand again so that one
    // case's slots never leak into the next.
    TaaldataTest() { d.Nieuw_bestand(); }
    // Puts texts into slots 0, 1, ... of form k.
    void vul(int k, const std::vector<std::string>& t) {
        // Writes the tables directly. The list does not see these texts until Lijst_formulier is
        // called.
        for (std::size_t i = 0; i < t.size(); ++i) d.taal.Slot(k, static_cast<int>(i)) = t[i];
    }
    Taaldata d;
    platform::TestBerichten berichten;
    test::TempMap map;
};

// ---------------------------------------------------------------- listing and write-back

TEST_F(TaaldataTest, ListingShowsTextsOfTwoOrMoreCharactersAndWriteBackKeepsEverySlot) {
    struct Geval {
        const char* naam;
        std::vector<std::string> form;
        std::vector<std::string> rijen;
    };
    // Listing skips empty slots and texts of one character, yet write-back must return every slot.
    // For example, in "one character" the slots Alpha, :, Beta, "", Gamma list as three rows, and
    // ':' still stands in slot 1 afterwards.
    const Geval gevallen[] = {
        {"gap", {"Alpha", "", "Beta"}, {"Alpha", "Beta"}},
        {"one character", {"Alpha", ":", "Beta", "", "Gamma"}, {"Alpha", "Beta", "Gamma"}},
        {"leading gaps", {"", "", "x", "Delta"}, {"Delta"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        d.Nieuw_bestand();
        vul(3, g.form);
        d.Lijst_formulier(3);
        EXPECT_EQ(teksten(d.rijen()), g.rijen);
        // An empty header list writes back only the listed form's rows, so the check looks at form
        // 3's slots alone.
        d.Refresh_taaldata({});
        EXPECT_EQ(slots(d, 3, static_cast<int>(g.form.size())), g.form);
    }
}

TEST_F(TaaldataTest, AFullFormIsListedAs201RowsAndWrittenBackWhole) {
    std::vector<std::string> vol;
    for (int i = 0; i < Taalteksten::kItems; ++i) vol.push_back("text " + std::to_string(i));
    vul(24, vol);
    d.Lijst_formulier(24);
    // With all kItems slots filled, the list holds 201 rows and the last is slot 200. No slot is
    // free after it, so adding and inserting are refused.
    ASSERT_EQ(d.rij_count(), 201);
    EXPECT_EQ(d.rijen().back(), (Rij{200, "text 200"}));
    d.Zet_rij(200, "last one");
    d.Refresh_taaldata({});
    EXPECT_EQ(d.taal.Tekst(24, 200), "last one");
    EXPECT_EQ(d.taal.Tekst(24, 199), "text 199");
    EXPECT_FALSE(d.Rij_toevoegen("more"));
    EXPECT_FALSE(d.Rij_invoegen(0));
}

// Write-back also stores the name of each form from the forms list. An untouched form of a new
// file gets kNieuwFormulier, the renamed form 2 its new name, and name slot 25 is emptied whatever
// it held.
TEST_F(TaaldataTest, WriteBackStoresFormNamesAndHeaderAndEmptiesNameSlot25) {
    d.taal.Sectienaam[25] = "hidden";
    d.Zet_formuliernaam(2, "Properties");
    d.Refresh_taaldata({"Quillory", "2.28", "Ann", "01-01-2027", "3"});
    EXPECT_EQ(d.taal.Sectienaam[1], kNieuwFormulier);
    EXPECT_EQ(d.taal.Sectienaam[2], "Properties");
    EXPECT_EQ(d.taal.Sectienaam[25], "");
    EXPECT_EQ(d.taal.Taal_header[0], "Quillory");
    EXPECT_EQ(d.taal.Taal_header[4], "3");
    EXPECT_EQ(d.Huidig_formulier, 0);  // with no form selected, names and header only
}

TEST_F(TaaldataTest, ANameOpenShowsAsEmptyKeepsItsSlotUntilTheFormIsRenamed) {
    // An empty name and a one-character name ("x") both show as kLeegFormulier. formulieren()
    // counts from 0, so index 6 is form 7.
    d.taal.Sectienaam[7] = "";
    d.taal.Sectienaam[8] = "x";
    d.taal.Sectienaam[9] = "Import";
    d.Vul_formulieren();
    EXPECT_EQ(d.formulieren()[6], kLeegFormulier);
    EXPECT_EQ(d.formulieren()[7], kLeegFormulier);
    EXPECT_EQ(d.formulieren()[8], "Import");
    d.Zet_formuliernaam(8, "Import 2");
    // Forms 7 and 8 were not renamed, so write-back leaves their name slots as they were: form 7
    // stays empty, and only form 9 takes its new name.
    d.Refresh_taaldata({});
    EXPECT_EQ(d.taal.Sectienaam[7], "");
    EXPECT_EQ(d.taal.Sectienaam[8], "Import 2");
    d.Zet_formuliernaam(7, kLeegFormulier);  // renamed by the user: stored as typed
    d.Refresh_taaldata({});
    EXPECT_EQ(d.taal.Sectienaam[7], kLeegFormulier);
}

// ---------------------------------------------------------------- row commands

// Form 5: A at 0, a gap at 1, B at 2, C at 3, a one-character text at 4.
class RijenTest : public TaaldataTest {
  protected:
    // Rows listed: A0 (slot 0), B2 (slot 2), C3 (slot 3). The gap at slot 1 and the ':' at slot 4
    // are never listed, but the slot checks show that commands leave them where they are.
    RijenTest() {
        vul(5, {"A0", "", "B2", "C3", ":"});
        d.Lijst_formulier(5);
    }
};

TEST_F(RijenTest, EachCommandMovesOnlyTheRowsItMoves) {
    struct Geval {
        const char* naam;
        void (*doe)(Taaldata&);
        std::vector<std::string> rijen;
        std::vector<std::string> slots;
    };
    // Each case runs on a fresh copy of form 5. The slot lists show where rows land: after "delete
    // first", B2 moves into slot 0 and C3 into slot 2, slot 3 is emptied and ':' stays in slot 4.
    // After "insert at 1", <NEW> takes slot 2, B2 moves to slot 3, and C3 moves past the hidden
    // ':' to slot 5.
    const Geval gevallen[] = {
        {"delete first",
         [](Taaldata& t) { t.Rij_verwijderen(0); },
         {"B2", "C3"},
         {"B2", "", "C3", "", ":", ""}},
        {"delete last",
         [](Taaldata& t) { t.Rij_verwijderen(2); },
         {"A0", "B2"},
         {"A0", "", "B2", "", ":", ""}},
        {"insert at 1",
         [](Taaldata& t) { EXPECT_TRUE(t.Rij_invoegen(1)); },
         {"A0", "<NEW>", "B2", "C3"},
         {"A0", "", "<NEW>", "B2", ":", "C3"}},
        {"new text",
         [](Taaldata& t) { EXPECT_TRUE(t.Rij_toevoegen("D5")); },
         {"A0", "B2", "C3", "D5"},
         {"A0", "", "B2", "C3", ":", "D5"}},
        {"delete, then new text after the one-character slot",
         [](Taaldata& t) {
             // Deleting B2 moves C3 into slot 2 and frees slot 3. The new text still goes to slot
             // 5, after the ':' in slot 4, because a new row takes the first slot after the last
             // used one.
             t.Rij_verwijderen(1);
             EXPECT_TRUE(t.Rij_toevoegen("Dee"));
         },
         {"A0", "C3", "Dee"},
         {"A0", "", "C3", "", ":", "Dee"}},
        {"delete the last row, then new text takes its slot",
         [](Taaldata& t) {
             // Clearing the ':' leaves slot 4 unused. After C3 is deleted, B2 in slot 2 is the
             // last used slot, so "Dee" takes slot 3.
             t.taal.Slot(5, 4).clear();
             t.Rij_verwijderen(2);
             EXPECT_TRUE(t.Rij_toevoegen("Dee"));
         },
         {"A0", "B2", "Dee"},
         {"A0", "", "B2", "Dee", "", ""}},
        {"edit",
         [](Taaldata& t) { t.Zet_rij(1, "Bee"); },
         {"A0", "Bee", "C3"},
         {"A0", "", "Bee", "C3", ":", ""}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        d.Nieuw_bestand();
        vul(5, {"A0", "", "B2", "C3", ":"});
        d.Lijst_formulier(5);
        g.doe(d);
        EXPECT_EQ(teksten(d.rijen()), g.rijen);
        d.Refresh_taaldata({});
        EXPECT_EQ(slots(d, 5, 6), g.slots);
        // Listing again from the tables must give the same rows. That shows write-back put every
        // row where the next listing finds it.
        d.Lijst_formulier(5);  // listed again from the tables: the same rows
        EXPECT_EQ(teksten(d.rijen()), g.rijen);
    }
}

TEST_F(RijenTest, NoFreeSlotAfterTheLastUsedOneRefusesNewRows) {
    // With slot 200 used, no slot after the last used one is free. Adding and inserting are
    // refused even though slots 1, 4 and 5 to 199 are empty.
    d.taal.Slot(5, 200) = "end";
    d.Lijst_formulier(5);
    EXPECT_FALSE(d.Rij_toevoegen("more"));
    EXPECT_FALSE(d.Rij_invoegen(1));
    EXPECT_EQ(teksten(d.rijen()), (std::vector<std::string>{"A0", "B2", "C3", "end"}));
    EXPECT_FALSE(d.Rij_invoegen(4));  // past the last row
}

// Vervang counts the rows it changed, not the matches: "aa" becomes "bb" but counts once, "ba"
// once more, and "cc" not at all.
TEST_F(RijenTest, ReplaceChangesRowsInPlaceAndCountsThem) {
    struct Geval {
        std::vector<std::string> rijen;
        const char* zoek;
        const char* vervang;
        std::vector<std::string> na;
        int aantal;
    };
    const Geval gevallen[] = {
        {{"aa", "ba", "cc"}, "a", "b", {"bb", "bb", "cc"}, 2},
        {{"Abc", "abc"}, "A", "x", {"xbc", "abc"}, 1},  // case-sensitive
        {{"aaaaa"}, "aa", "b", {"bba"}, 1},             // left to right, no overlaps
        {{"aa"}, "a", "aa", {"aaaa"}, 1},               // the replacement is not searched again
        {{"aa", "ba"}, "", "b", {"aa", "ba"}, 0},       // empty search
        {{"aa", "ba"}, "a", "", {"aa", "ba"}, 0},       // empty replacement: cannot remove text
        {{"abc", "xyz"}, "bc", "b", {"ab", "xyz"}, 1},
    };
    for (const Geval& g : gevallen) {
        d.Nieuw_bestand();
        vul(6, g.rijen);
        d.Lijst_formulier(6);
        EXPECT_EQ(d.Vervang(g.zoek, g.vervang), g.aantal) << g.zoek;
        EXPECT_EQ(teksten(d.rijen()), g.na) << g.zoek;
    }
}

TEST_F(RijenTest, AReplacementThatLeavesOneCharacterIsStoredAndHiddenButNeverDropped) {
    d.Nieuw_bestand();
    vul(6, {"ab", "cd", "ef"});
    d.Lijst_formulier(6);
    // "cd" becomes "c", a text of one character. Write-back stores it in slot 1, the next listing
    // hides it, and a second write-back keeps it there.
    d.Vervang("cd", "c");
    d.Refresh_taaldata({});
    d.Lijst_formulier(6);
    EXPECT_EQ(teksten(d.rijen()), (std::vector<std::string>{"ab", "ef"}));
    d.Refresh_taaldata({});
    EXPECT_EQ(slots(d, 6, 3), (std::vector<std::string>{"ab", "c", "ef"}));
}

TEST(TekstcontroleTest, RefusesTheThreeFileCharactersAnywhere) {
    // The empty text and other high bytes such as 0xE9 and 0x80 are allowed. The three refused
    // bytes fail alone, at the start, at the end and in the middle of a text.
    EXPECT_TRUE(Is_geldige_tekst("ab"));
    EXPECT_TRUE(Is_geldige_tekst(""));
    EXPECT_TRUE(Is_geldige_tekst("caf\xE9 \x80"));
    for (const char* t : {"\xBD", "a\xBE", "\xBCz", "abc\xBE def"}) EXPECT_FALSE(Is_geldige_tekst(t)) << t;
}

// ---------------------------------------------------------------- files

TEST_F(TaaldataTest, TheBuiltInEnglishFileSurvivesListingEveryFormByteForByte) {
    Taalteksten ingebouwd;
    Maak_standaard_taalbestanden(ingebouwd, map.map(), "2.28", berichten);
    const std::string pad = map.pad("English.lsf");
    const std::string voor = test::lees_bytes(pad);
    ASSERT_FALSE(voor.empty());

    ASSERT_TRUE(d.Lees_taalbestand(pad, berichten));
    d.Vul_formulieren();
    const Headervakken vakken = vakken_van(d.taal);
    ASSERT_TRUE(d.taal.Tekst(17, 2).empty() && !d.taal.Tekst(17, 3).empty());  // the file has gaps
    // Each form is listed in turn with a write-back before it, as switching forms does. The saved
    // copy must equal the original byte for byte, so the hidden gaps, such as slot 2 of form 17,
    // come through unchanged.
    for (int k = 1; k <= kFormulieren; ++k) {
        d.Refresh_taaldata(vakken);
        d.Lijst_formulier(k);
    }
    d.Refresh_taaldata(vakken);
    ASSERT_TRUE(d.Schrijf_taalbestand(map.pad("copy.lsf"), berichten));
    EXPECT_EQ(test::lees_bytes(map.pad("copy.lsf")), voor);
    EXPECT_TRUE(berichten.boxes.empty());
}

// The messages of the program's guards are rows like every other: listed from the Dutch
// file, edited, and added in their own slots to a file made before them, which the
// program then shows.
TEST_F(TaaldataTest, TheGuardingMessagesAreListedEditedAndAddedLikeEveryRow) {
    Taalteksten ingebouwd;
    Maak_standaard_taalbestanden(ingebouwd, map.map(), "2.28", berichten);
    ASSERT_TRUE(d.Lees_taalbestand(map.pad("Nederlands.lsf"), berichten));
    d.Vul_formulieren();
    d.Lijst_formulier(17);
    ASSERT_GE(d.rij_count(), 4);
    // The last four listed rows of form 17 are the guard messages in slots 21 to 24. rij_count() -
    // 3 below is therefore the row of slot 22.
    const std::vector<Rij> laatste(d.rijen().end() - 4, d.rijen().end());
    EXPECT_EQ(laatste,
              (std::vector<Rij>{
                  {21, "Het bestand is opgeslagen:"},
                  {22, "Het kon niet worden geopend."},
                  {23, "Het kon niet worden geopend:"},
                  {24, "Er is op deze computer geen programma ingesteld om dit bestand te openen."}}));
    d.Zet_rij(d.rij_count() - 3, "Kon niet worden geopend.");

    d.Refresh_taaldata(vakken_van(d.taal));

    // A file made before them: the rows are added after the last one, in their slots.
    d.Lijst_formulier(6);
    ASSERT_EQ(d.rijen().back().slot, 31);
    // Deleting the last three listed rows and writing back stands in for a file made before those
    // messages. The new row is then placed at slot 29, the first free slot after the last used
    // one, as the assertion checks.
    for (int i = 0; i < 3; ++i) d.Rij_verwijderen(d.rij_count() - 1);
    d.Refresh_taaldata(vakken_van(d.taal));
    d.Lijst_formulier(6);
    ASSERT_TRUE(d.Rij_toevoegen("Hoogstens twee decimalen."));
    EXPECT_EQ(d.rijen().back(), (Rij{29, "Hoogstens twee decimalen."}));
    d.Refresh_taaldata(vakken_van(d.taal));
    ASSERT_TRUE(d.Schrijf_taalbestand(map.pad("vertaald.lsf"), berichten));

    Taalteksten programma;
    // The program's own reader reads the saved file, not Taaldata. The edited slot 22 and the
    // added slot 29 come through, while kGeenDatum, left out, falls back to its built-in English
    // text.
    Lees_taalbestand(programma, map.pad("vertaald.lsf"), berichten);
    EXPECT_EQ(Eigen_tekst(programma, eigen_tekst::kNietGeopend), "Kon niet worden geopend.");
    EXPECT_EQ(Eigen_tekst(programma, eigen_tekst::kTweeDecimalen), "Hoogstens twee decimalen.");
    // The one left out shows the built-in English text.
    EXPECT_EQ(Eigen_tekst(programma, eigen_tekst::kGeenDatum),
              "The date typed does not exist or is not complete.");
    EXPECT_EQ(Eigen_tekst(programma, eigen_tekst::kBestandGeschreven), "Het bestand is opgeslagen:");
    EXPECT_TRUE(berichten.boxes.empty());
}

TEST_F(TaaldataTest, HeaderSlots5To200AndLongTextsSurviveOpenAndSave) {
    Taalteksten t;
    // Every slot of every section holds 400 characters, 399 'a' and a letter that varies with the
    // slot. Header slots 0 to 200 get "h" and their number.
    for (int s = 1; s <= Taalteksten::kSecties; ++s)
        for (int i = 0; i < Taalteksten::kItems; ++i)
            t.Slot(s, i) = std::string(399, 'a') + static_cast<char>('A' + i % 26);
    for (int i = 0; i < Taalteksten::kItems; ++i)
        t.Taal_header[static_cast<std::size_t>(i)] = "h" + std::to_string(i);
    ASSERT_TRUE(Schrijf_taalbestand(t, map.pad("long.lsf"), berichten));

    ASSERT_TRUE(d.Lees_taalbestand(map.pad("long.lsf"), berichten));
    d.Vul_formulieren();
    d.Lijst_formulier(4);
    // Only header boxes 0 to 4 are replaced here. Slots 5 to 200 must survive reading and saving
    // through Taaldata.
    d.Refresh_taaldata({"app", "1.0", "me", "today", "1"});
    ASSERT_TRUE(d.Schrijf_taalbestand(map.pad("saved.lsf"), berichten));

    Taaldata terug;
    ASSERT_TRUE(terug.Lees_taalbestand(map.pad("saved.lsf"), berichten));
    EXPECT_EQ(terug.taal.Sectie, t.Sectie);
    EXPECT_EQ(terug.taal.Taal_header[0], "app");
    EXPECT_EQ(terug.taal.Taal_header[4], "1");
    for (int i = 5; i < Taalteksten::kItems; ++i)
        EXPECT_EQ(terug.taal.Taal_header[static_cast<std::size_t>(i)], "h" + std::to_string(i));
}

TEST_F(TaaldataTest, AFileThatCannotBeReadChangesNothing) {
    Taalteksten veel;
    veel.Slot(1, 0) = "one";
    ASSERT_TRUE(Schrijf_taalbestand(veel, map.pad("ok.lsf"), berichten));
    std::string te_veel = test::lees_bytes(map.pad("ok.lsf"));
    // Field 0 holds 25 names; give it a 26th by hand (its 16-bit length grows by one).
    ASSERT_EQ(static_cast<unsigned char>(te_veel[4]), 25);
    te_veel[4] = 26;
    te_veel.insert(6, "\xBE");
    test::schrijf_bytes(map.pad("many.lsf"), te_veel);
    // Three files that cannot be read: a 26th name added by hand, a file of ten bytes, and an
    // empty file.
    test::schrijf_bytes(map.pad("short.lsf"), std::string("\x01\x00\x00\x00\xFF\x7F abc", 10));
    test::schrijf_bytes(map.pad("empty.lsf"), "");

    // many.lsf was made from a file with "one" in slot 1.0. Finding "kept" still in slot 2.3 and
    // slot 1.0 still empty shows that a failed read leaves the tables as they were.
    d.taal.Slot(2, 3) = "kept";
    for (const char* naam : {"many.lsf", "short.lsf", "empty.lsf"}) {
        berichten.boxes.clear();
        EXPECT_FALSE(d.Lees_taalbestand(map.pad(naam), berichten)) << naam;
        ASSERT_EQ(berichten.boxes.size(), 1u) << naam;
        EXPECT_EQ(berichten.boxes[0].title, "Error during loading #03");
        EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(berichten.boxes[0].text.rfind(
                      "Error during loading!\r\nThe language file could not be opened\r\n", 0),
                  0u);
        EXPECT_EQ(d.taal.Tekst(2, 3), "kept");
        EXPECT_EQ(d.taal.Tekst(1, 0), "");
    }
}

TEST_F(TaaldataTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string pad = map.pad("keep.lsf");
    test::schrijf_bytes(pad, "old");
    // The author box (header text 2) holds a byte that the text check refuses. Writing fails, the
    // message names that box, and the old contents stay.
    d.Refresh_taaldata({"app", "1", "an\xBE", "", ""});  // typed into the author box
    EXPECT_FALSE(d.Schrijf_taalbestand(pad, berichten));
    EXPECT_EQ(test::lees_bytes(pad), "old");
    // A folder that does not exist fails too. Both failures give a Critical box titled kTitel,
    // whose text begins with the path.
    const std::string missend = map.pad("no such folder/x.lsf");
    d.Refresh_taaldata({});
    EXPECT_FALSE(d.Schrijf_taalbestand(missend, berichten));
    ASSERT_EQ(berichten.boxes.size(), 2u);
    for (const auto& b : berichten.boxes) {
        EXPECT_EQ(b.title, kTitel);
        EXPECT_EQ(b.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(
        berichten.boxes[0].text.rfind("An error occured while saving the language file: " + pad + "\r\n", 0),
        0u);
    EXPECT_NE(berichten.boxes[0].text.find("header text 2"), std::string::npos);
    EXPECT_EQ(berichten.boxes[1].text.rfind("An error occured while saving the language file: " + missend, 0),
              0u);
}

TEST(FoutcodeTest, TheErrorBoxNamesTheCode) {
    platform::TestBerichten berichten;
    // The code is shown as it is passed, after "ERROR CODE #", in a box with an Exclamation icon
    // and the title "Translator".
    Toon_foutcode(berichten, "10.6");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(
        berichten.boxes[0].text,
        "An error occured while executing a function.\r\nPlease report the error code on our website.\r\n\r\n"
        "ERROR CODE #10.6");
    EXPECT_EQ(berichten.boxes[0].title, "Translator");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace qz::translator

// Tests of the filter files and the notes file: round trips, failed loads and unreadable notes copied aside.
#include "app/filterbestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/tekst.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

struct Files : ::testing::Test, test::AppFixture {};

TEST_F(Files, FilterLayoutPutsNumbersInTheirPlaces) {
    data.Filter = Filter_record{};
    data.Filter.FF_5 = 3;
    const std::string pad = map.pad("f.fil");
    ASSERT_TRUE(Save_filter(app, pad));
    std::string expected("\x01\0\0\0", 4);
    for (int k = 0; k < 51; ++k) {
        if (k == 5)
            expected += std::string("\x00\x00\x40\x40", 4);
        else if (Filter_record::Is_getal(k))
            expected += std::string(4, '\0');
        else
            expected += std::string(2, '\0');
    }
    EXPECT_EQ(test::lees_bytes(pad), expected);
}

TEST_F(Files, FilterRoundTripsEveryField) {
    Filter_record f;
    for (int k = 0; k < 51; ++k)
        if (Filter_record::Is_getal(k))
            f.Getal(k) = static_cast<float>(k) / 2 - 5;
        else
            f.FF[k] = "veld " + std::to_string(k) + " \xE9\xBD";
    data.Filter = f;
    ASSERT_TRUE(Save_filter(app, map.pad("f.fil")));
    data.Filter = Filter_record{};
    ASSERT_TRUE(Load_filter(app, map.pad("f.fil")));
    EXPECT_EQ(data.Filter, f);
}

TEST_F(Files, FailedFilterLoadKeepsThePreviousDefinition) {
    data.Filter.FF[21] = "previous";
    test::schrijf_bytes(map.pad("zero.fil"), std::string("\0\0\0\0", 4));
    test::schrijf_bytes(map.pad("short.fil"), std::string("\x01\0\0\0\x01\0", 6));
    for (const char* naam : {"missing.fil", "zero.fil", "short.fil"}) {
        berichten.boxes.clear();
        EXPECT_FALSE(Load_filter(app, map.pad(naam))) << naam;
        EXPECT_EQ(data.Filter.FF[21], "previous") << naam;
        ASSERT_EQ(berichten.boxes.size(), 1u) << naam;
        EXPECT_TRUE(berichten.boxes[0].text.ends_with("Torvane CODE:#FF1-4")) << naam;
    }
    // A missing file leaves the description line empty.
    berichten.boxes.clear();
    Load_filter(app, map.pad("missing.fil"));
    EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n\r\nTorvane CODE:#FF1-4");
}

TEST_F(Files, NotesFile) {
    const std::string pad = map.pad("MyNotes.dat");
    data.Notities_tekst = "";
    ASSERT_TRUE(Save_notitie(app, pad));
    EXPECT_EQ(test::lees_bytes(pad), std::string("\x01\0\0\0\0\0", 6));

    data.Notities_tekst = std::string(70000, 'n');  // longer than a plain field
    ASSERT_TRUE(Save_notitie(app, pad));
    data.Notities_tekst = "kept";
    Load_notitie(app, map.pad("missing.dat"));
    EXPECT_EQ(data.Notities_tekst, "kept");
    EXPECT_TRUE(berichten.boxes.empty());
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, std::string(70000, 'n'));
}

TEST_F(Files, UnreadableNotesAreCopiedAsideBeforeAnythingOverwritesThem) {
    const std::string pad = map.pad("MyNotes.dat");
    const std::string kapot("\x01\0\0\0\x10\0half", 10);
    test::schrijf_bytes(pad, kapot);
    data.Notities_tekst = "kept";
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, "kept");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_TRUE(berichten.boxes[0].text.ends_with("Torvane CODE:#FF1-6"));
    EXPECT_EQ(test::lees_bytes(pad + ".bad"), kapot);
    Load_notitie(app, pad);
    EXPECT_EQ(test::lees_bytes(pad + ".bad2"), kapot);
    EXPECT_NE(berichten.boxes[1].text.find("21.25 " + pad + ".bad2."), std::string::npos);
    EXPECT_TRUE(data.notes_file_to_keep.empty());
}

// Copies that go wrong the way a real one can: broken off by a signal after creating
// an empty file, or cut short without an error.
struct NotesCopy : Files {
    NotesCopy() {
        test::schrijf_bytes(pad, kapot);
        data.Notities_tekst = "typed since";
    }
    FileCopy breekt_af(int keer) {
        return [this, keer](const std::string& from, const std::string& to) mutable {
            ++pogingen;
            if (keer-- > 0) {
                test::schrijf_bytes(to, "");
                return std::make_error_code(std::errc::interrupted);
            }
            return copy_to_new_file(from, to);
        };
    }
    FileCopy te_kort() {
        return [this](const std::string& from, const std::string& to) {
            ++pogingen;
            test::schrijf_bytes(to, test::lees_bytes(from).substr(0, 3));
            return std::error_code();
        };
    }
    bool box_met(const std::string& stuk) const {
        return !berichten.boxes.empty() && berichten.boxes.back().text.find(stuk) != std::string::npos;
    }

    const std::string pad = map.pad("MyNotes.dat");
    const std::string kapot{"\x01\0\0\0\x10\0half", 10};
    int pogingen = 0;
};

TEST_F(NotesCopy, AnInterruptedCopyIsTriedAgain) {
    Load_notitie(app, pad, breekt_af(2));
    EXPECT_EQ(pogingen, 3);
    EXPECT_EQ(test::lees_bytes(pad + ".bad"), kapot);
    EXPECT_TRUE(box_met("21.25 " + pad + ".bad."));
    EXPECT_TRUE(data.notes_file_to_keep.empty());
    EXPECT_TRUE(Save_notitie(app, pad));
}

TEST_F(NotesCopy, WithoutAGoodCopyTheUserIsToldAndTheFileIsNeverSavedOver) {
    struct Geval {
        const char* naam;
        FileCopy copy;
        std::string reden;  // the system's words, in the desktop's language (Windows-1252)
    };
    for (Geval& g : std::vector<Geval>{
             {"always interrupted", breekt_af(1000),
              utf8_to_cp1252(std::make_error_code(std::errc::interrupted).message())},
             {"cut short", te_kort(), "The copy came out incomplete"},
             {"refused",
              [](const std::string&, const std::string&) {
                  return std::make_error_code(std::errc::no_space_on_device);
              },
              utf8_to_cp1252(std::make_error_code(std::errc::no_space_on_device).message())},
         }) {
        SCOPED_TRACE(g.naam);
        berichten.boxes.clear();
        data.notes_file_to_keep.clear();
        Load_notitie(app, pad, g.copy);
        EXPECT_FALSE(std::filesystem::exists(pad + ".bad"));  // no empty or partial copy left
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_TRUE(box_met("Torvane CODE:#FF1-6"));
        EXPECT_TRUE(box_met(std::string("21.26 ") + g.reden + "\r\n21.27"));
        EXPECT_EQ(data.notes_file_to_keep, pad);

        // The notes window saves after every change: each save is refused and says so.
        EXPECT_FALSE(Save_notitie(app, pad));
        EXPECT_FALSE(Save_notitie(app, pad));
        EXPECT_EQ(test::lees_bytes(pad), kapot);
        EXPECT_TRUE(box_met("Torvane CODE:#FF1-5"));
        EXPECT_TRUE(box_met("could not be read and no copy of it could be made"));
        // Another notes file is saved as always.
        EXPECT_TRUE(Save_notitie(app, map.pad("Other.dat")));
    }
    EXPECT_GE(pogingen, 2);

    // A later load that copies it lifts the guard.
    Load_notitie(app, pad);
    EXPECT_EQ(test::lees_bytes(pad + ".bad"), kapot);
    EXPECT_TRUE(data.notes_file_to_keep.empty());
    EXPECT_TRUE(Save_notitie(app, pad));
}

TEST_F(NotesCopy, AGuardedFileThatWasMovedAwayNoLongerBlocksSaving) {
    Load_notitie(app, pad, breekt_af(1000));
    ASSERT_EQ(data.notes_file_to_keep, pad);
    std::filesystem::rename(pad, map.pad("safe.dat"));
    EXPECT_TRUE(Save_notitie(app, pad));
    EXPECT_TRUE(data.notes_file_to_keep.empty());
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, "typed since");
}

}  // namespace
}  // namespace qz

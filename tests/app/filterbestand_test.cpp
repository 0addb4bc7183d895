// Tests of the filter files and the notes file: round trips, failed loads and unreadable notes copied aside.
#include "app/filterbestand.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <vector>

#include "base/tekst.h"
#include "support/app_fixture.h"
#include "support/gewone_gebruiker.h"
#include "support/lusmontage.h"
#include "support/schijfaanraking.h"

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
    // A missing file holds no notes, whatever the program held before.
    data.Notities_tekst = "not in any file";
    EXPECT_TRUE(Load_notitie(app, map.pad("missing.dat")));
    EXPECT_EQ(data.Notities_tekst, "");
    EXPECT_TRUE(berichten.boxes.empty());
    Load_notitie(app, pad);
    EXPECT_EQ(data.Notities_tekst, std::string(70000, 'n'));
}

// The notes writer asks before it replaces a notes file whose bytes changed on disk since
// they were read or written here, or that another file took the place of; a file whose
// status alone was touched (a link, an access or change time, an attribute, rights) is
// saved over without a question. No keeps what stands there.
TEST_F(Files, NotesTouchedOnDiskAreAskedAboutOnlyWhenTheirBytesChanged) {
    const std::string pad = map.pad("MyNotes.dat");
    for (const bool gelezen : {false, true})
        for (const bool echt : {false, true})
            for (const test::Schijfaanraking& a :
                 echt ? test::echte_wijzigingen() : test::alleen_status_aanrakingen()) {
                SCOPED_TRACE(std::string(gelezen ? "read, " : "written, ") + a.naam);
                std::filesystem::remove(pad);
                data.Notities_tekst = "1Mine\xBD";
                ASSERT_TRUE(Save_notitie(app, pad));
                if (gelezen) {
                    ASSERT_TRUE(Load_notitie(app, pad));
                }
                test::wacht_op_nieuwe_tijd();
                if (!a.doe(pad)) {
                    if (!a.mag_weigeren) ADD_FAILURE() << "could not be done";
                    continue;
                }
                const std::string ervoor = test::lees_bytes(pad);
                berichten.boxes.clear();
                berichten.answers = {platform::MsgAnswer::No};
                data.Notities_tekst =
                    "1Mine\xBD"
                    "1Typed since\xBD";
                EXPECT_EQ(Save_notitie(app, pad), !echt);
                EXPECT_EQ(berichten.boxes.size(), echt ? 1u : 0u);
                if (echt) {
                    EXPECT_EQ(test::lees_bytes(pad), ervoor);
                } else {
                    EXPECT_NE(test::lees_bytes(pad).find("Typed since"), std::string::npos);
                }
                berichten.answers.clear();
            }
}

// Where a file's times are kept to the second, notes changed in place within the second
// they were read or written here (one byte, so that the size and every time stay as they
// were) are asked about all the same; a touch within that second is not.
TEST_F(Files, NotesChangedWithinTheSecondOfTheirReadOrWriteAreAskedAbout) {
    struct Seconden {
        Seconden() { bestandstijd_korrel() = 1'000'000'000; }
        ~Seconden() { bestandstijd_korrel() = 0; }
    } seconden;
    const std::string pad = map.pad("MyNotes.dat");
    for (const bool gelezen : {false, true})
        for (const bool echt : {false, true}) {
            SCOPED_TRACE(std::string(gelezen ? "read, " : "written, ") + (echt ? "changed" : "touched"));
            std::filesystem::remove(pad);
            data.Notities_tekst = "1Mine\xBD";
            test::wacht_op_nieuwe_seconde();
            ASSERT_TRUE(Save_notitie(app, pad));
            if (gelezen) {
                ASSERT_TRUE(Load_notitie(app, pad));
            }
            if (echt) {
                std::string bytes = test::lees_bytes(pad);
                bytes[bytes.find("Mine")] = 'L';
                std::fstream(pad, std::ios::binary | std::ios::in | std::ios::out) << bytes;
            } else {
                ASSERT_EQ(::utimensat(AT_FDCWD, pad.c_str(), nullptr, 0), 0);
            }
            const std::string ervoor = test::lees_bytes(pad);
            berichten.boxes.clear();
            berichten.answers = {platform::MsgAnswer::No};
            data.Notities_tekst = "1Typed since\xBD";
            EXPECT_EQ(Save_notitie(app, pad), !echt);
            EXPECT_EQ(berichten.boxes.size(), echt ? 1u : 0u);
            EXPECT_EQ(test::lees_bytes(pad) == ervoor, echt);
            berichten.answers.clear();
        }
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
        std::string reden;  // the reason, from the tables (here their markers)
    };
    for (Geval& g : std::vector<Geval>{
             {"always interrupted", breekt_af(1000), "20.92"},
             {"cut short", te_kort(), "20.99"},
             {"refused",
              [](const std::string&, const std::string&) {
                  return std::make_error_code(std::errc::no_space_on_device);
              },
              "20.60"},
         }) {
        SCOPED_TRACE(g.naam);
        berichten.boxes.clear();
        data.notes_file_to_keep.clear();
        Load_notitie(app, pad, g.copy);
        EXPECT_FALSE(std::filesystem::exists(pad + ".bad"));  // no empty or partial copy left
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_TRUE(box_met("Torvane CODE:#FF1-6"));
        EXPECT_TRUE(box_met(std::string("21.26 ") + g.reden + "\r\n21.27"));
        // The reason in the program's language.
        EXPECT_TRUE(box_met("20.57\r\n"));
        EXPECT_EQ(data.notes_file_to_keep, pad);

        // The notes window saves after every change: each save is refused and says so.
        EXPECT_FALSE(Save_notitie(app, pad));
        EXPECT_FALSE(Save_notitie(app, pad));
        EXPECT_EQ(test::lees_bytes(pad), kapot);
        EXPECT_TRUE(box_met("Torvane CODE:#FF1-5"));
        EXPECT_TRUE(box_met("21.30 " + pad + "\r\n"));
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

// A notes file that stands but that the user may not read, by its own rights or by those
// of its folder, is said so, with the reason, and is never saved over; a save that cannot
// replace the file gives its reason in the program's language.
TEST_F(Files, ANotesFileTheUserMayNotReadIsSaidSoAndKept) {
    namespace fs = std::filesystem;
    const std::string notities_map = map.pad("My Notes");
    const std::string pad = notities_map + "/MyNotes.dat";
    fs::create_directories(notities_map);
    const struct {
        const char* naam;
        std::string afgesloten;  // what loses its rights
        fs::perms dicht, open;
    } gevallen[] = {
        {"file without read right", pad, fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_write},
        {"folder the user may not enter (the file readable)", notities_map, fs::perms::none,
         fs::perms::owner_all},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        berichten.boxes.clear();
        data.notes_file_to_keep.clear();
        data.Notities_tekst = "mine";
        ASSERT_TRUE(Save_notitie(app, pad));
        fs::permissions(pad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        fs::permissions(g.afgesloten, g.dicht);
        const std::string uitkomst = test::als_gewone_gebruiker(map, [&] {
            data.Notities_tekst = "";
            std::string r = Load_notitie(app, pad) ? "read" : "not read";
            r += "|" + data.notes_file_to_keep;
            for (const auto& b : berichten.boxes) r += "|" + b.text;
            data.Notities_tekst = "typed since";
            r += Save_notitie(app, pad) ? "|saved" : "|refused";
            r += "|" + berichten.boxes.back().text;
            return r;
        });
        fs::permissions(g.afgesloten, g.open);
        EXPECT_EQ(uitkomst, "not read|" + pad + "|19.0\r\n\r\n21.28\r\n\r\n20.54 " + pad +
                                "\r\n\r\n21.27\r\nTorvane CODE:#FF1-6|refused|19.0\r\n\r\n21.30 " + pad +
                                "\r\nTorvane CODE:#FF1-5");
        EXPECT_EQ(test::lees_bytes(pad), std::string("\x01\0\0\0\x04\0mine", 10));
        EXPECT_TRUE(Load_notitie(app, pad));
        EXPECT_EQ(data.Notities_tekst, "mine");
    }

    // A file the user made read-only is not replaced; the reason is the program's.
    berichten.boxes.clear();
    std::filesystem::permissions(pad, std::filesystem::perms::owner_read);
    EXPECT_FALSE(Save_notitie(app, pad));
    // Its bytes are as they were read: nothing is asked, the save is refused with its reason.
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_NE(berichten.boxes[0].text.find("\r\n20.50 " + pad + ": 20.59\r\n"), std::string::npos)
        << berichten.boxes[0].text;
}

// A name holding NUL is no name of a file: filters and notes under such a name are refused
// with the tables' reason, whether or not a file stands at the name cut at the NUL, and
// never taken for that file, nor copied, nor saved over.
TEST_F(Files, ANameHoldingNulIsRefusedNeverTakenForTheCutName) {
    const std::string nul("\0cd", 3);
    const auto box = [&](const char* code) {
        return std::string("19.0\r\n\r\n20.118\r\nTorvane CODE:") + code;
    };
    data.Filter.FF[21] = "cut";
    ASSERT_TRUE(Save_filter(app, map.pad("ab.fil")));
    data.Notities_tekst = "cut";
    ASSERT_TRUE(Save_notitie(app, map.pad("ab.dat")));
    const std::string filter = test::lees_bytes(map.pad("ab.fil"));
    const std::string notities = test::lees_bytes(map.pad("ab.dat"));
    for (const char* naam : {"ab", "none"}) {  // beside a file of the cut name, and beside none
        SCOPED_TRACE(naam);
        berichten.boxes.clear();
        data.Filter.FF[21] = "previous";
        EXPECT_FALSE(Load_filter(app, map.pad(std::string(naam) + ".fil") + nul));
        EXPECT_EQ(data.Filter.FF[21], "previous");

        const std::string pad = map.pad(std::string(naam) + ".dat") + nul;
        data.Notities_tekst = "typed";
        EXPECT_FALSE(Load_notitie(app, pad));
        EXPECT_EQ(data.Notities_tekst, "typed");
        EXPECT_FALSE(Save_notitie(app, pad));
        EXPECT_TRUE(copy_to_new_file(pad, map.pad("copy")));
        EXPECT_FALSE(std::filesystem::exists(map.pad("copy")));

        ASSERT_EQ(berichten.boxes.size(), 3u);
        EXPECT_EQ(berichten.boxes[0].text, box("#FF1-4"));
        EXPECT_NE(berichten.boxes[1].text.find("\r\n20.118\r\n"), std::string::npos)
            << berichten.boxes[1].text;
        EXPECT_TRUE(berichten.boxes[1].text.ends_with("#FF1-6"));
        EXPECT_EQ(berichten.boxes[2].text, box("#FF1-5"));
    }
    EXPECT_EQ(test::lees_bytes(map.pad("ab.fil")), filter);
    EXPECT_EQ(test::lees_bytes(map.pad("ab.dat")), notities);
}

// A filter that stands but that the user may not read, by its own rights or by those of its
// folder, is said to be unreadable, and why, never to be missing; the definition stays.
TEST_F(Files, AFilterTheUserMayNotReadIsSaidSoNotMissing) {
    namespace fs = std::filesystem;
    const std::string filters = map.pad("My Filters");
    const std::string pad = filters + "/ING.fil";
    fs::create_directories(filters);
    data.Filter.FF[21] = "ING";
    ASSERT_TRUE(Save_filter(app, pad));
    const struct {
        const char* naam;
        std::string afgesloten;
        fs::perms dicht, open;
    } gevallen[] = {
        {"file without read right", pad, fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_write},
        {"folder the user may not enter (the file readable)", filters, fs::perms::none, fs::perms::owner_all},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        berichten.boxes.clear();
        fs::permissions(pad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        fs::permissions(g.afgesloten, g.dicht);
        const std::string uitkomst = test::als_gewone_gebruiker(map, [&] {
            data.Filter.FF[21] = "previous";
            std::string r = Load_filter(app, pad) ? "read" : "not read";
            r += "|" + data.Filter.FF[21];
            for (const auto& b : berichten.boxes) r += "|" + b.text;
            return r;
        });
        fs::permissions(g.afgesloten, g.open);
        EXPECT_EQ(uitkomst, "not read|previous|19.0\r\n\r\n20.54 " + pad + "\r\nTorvane CODE:#FF1-4");
    }
    // Readable again, it loads; a filter that is not there is still said to be missing.
    berichten.boxes.clear();
    EXPECT_TRUE(Load_filter(app, pad));
    EXPECT_EQ(data.Filter.FF[21], "ING");
    EXPECT_FALSE(Load_filter(app, filters + "/missing.fil"));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "19.0\r\n\r\n\r\nTorvane CODE:#FF1-4");
}

}  // namespace
}  // namespace qz

// Tests of reading a whole file into one buffer, alone and a piece at a time on several threads,
// and of writing a large file through a temporary one.
#include "base/bestanden.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/werkploeg.h"
#include "support/gewone_gebruiker.h"
#include "support/lusmontage.h"
#include "support/schijfaanraking.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class ReadFileBuffer : public ::testing::Test {
  protected:
    ReadFileBuffer() {
        map_ = fs::temp_directory_path() / ("qz-buffer-" + std::to_string(std::random_device{}()));
        fs::create_directories(map_);
    }
    ~ReadFileBuffer() override {
        std::error_code ec;
        fs::remove_all(map_, ec);
    }
    std::string schrijf(const std::string& naam, const std::string& bytes) {
        const fs::path p = map_ / naam;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string test_bytes(const std::string& pad) {
        std::ifstream in(pad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path map_;
};

// Every byte is read and worked on exactly once, whichever thread read its piece, for a
// file of whole pieces and one with a piece left over, and for one too small to share.
TEST_F(ReadFileBuffer, PiecesReadOnSeveralThreadsGiveTheWholeFileWorkedOn) {
    std::mt19937 rng(5);
    const auto omgezet = [](char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<char>(p[i] ^ 0x5A);
    };
    for (std::size_t grootte : {std::size_t{8} << 20, (std::size_t{9} << 20) + 12345, std::size_t{100000}}) {
        std::string bytes(grootte, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        const std::string pad = schrijf("bank.tab", bytes);
        std::string verwacht = bytes;
        omgezet(verwacht.data(), verwacht.size());
        for (unsigned helpers : {0u, 3u}) {
            Werkploeg ploeg(helpers);
            Reden fout;
            std::optional<File_buffer> b = read_file_buffer(pad, &fout, &ploeg, omgezet);
            ASSERT_TRUE(b) << fout.engels();
            ASSERT_EQ(b->size(), grootte);
            EXPECT_TRUE(b->view() == verwacht) << grootte << " " << helpers;
        }
        Reden fout;
        std::optional<File_buffer> gewoon = read_file_buffer(pad, &fout);
        ASSERT_TRUE(gewoon);
        EXPECT_TRUE(gewoon->view() == bytes);
    }
    Werkploeg ploeg(2);
    Reden fout;
    EXPECT_FALSE(read_file_buffer((map_ / "geen.tab").string(), &fout, &ploeg, omgezet));
    EXPECT_EQ(fout.engels(), "File not found: " + (map_ / "geen.tab").string());
    // An empty file is an empty buffer, with nothing to work on.
    std::optional<File_buffer> leeg = read_file_buffer(schrijf("leeg.tab", ""), &fout, &ploeg, omgezet);
    ASSERT_TRUE(leeg);
    EXPECT_EQ(leeg->size(), 0u);
}

// A file of several megabytes written in pieces of every size (the writer hands what it
// has to the disk as it goes) arrives whole and replaces the old one, with no temporary
// file left beside it.
TEST_F(ReadFileBuffer, ALargeFileWrittenInPiecesArrivesWhole) {
    std::mt19937 rng(7);
    std::string bytes((std::size_t{7} << 20) + 333, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    const std::string pad = schrijf("data.qfn", "the old file");
    Atomic_file_writer w;
    Reden fout;
    ASSERT_TRUE(w.begin(pad, &fout)) << fout.engels();
    for (std::size_t van = 0, stuk = 1; van < bytes.size(); van += stuk, stuk = stuk * 3 % 1000003 + 1)
        ASSERT_TRUE(w.write(std::string_view(bytes).substr(van, stuk), &fout)) << fout.engels();
    ASSERT_TRUE(w.commit(&fout)) << fout.engels();
    std::optional<File_buffer> terug = read_file_buffer(pad, &fout);
    ASSERT_TRUE(terug) << fout.engels();
    EXPECT_TRUE(terug->view() == bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(map_), fs::directory_iterator()), 1);
}

// A name as long as the system allows (255 bytes, here also one whose last letters take two
// bytes each) is written as any other: the temporary file beside it gets a name that fits,
// and none is left behind.
TEST_F(ReadFileBuffer, AFileWithTheLongestNameTheSystemAllowsIsWritten) {
    for (const std::string& naam :
         {std::string(251, 'K') + ".qfn", std::string(243, 'K') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.fil"}) {
        ASSERT_EQ(naam.size(), 255u);
        const std::string pad = (map_ / naam).string();
        Reden fout;
        // Paths are Windows-1252 texts: the name as the program holds it.
        const std::string pad_1252 = from_os_path(map_ / naam);
        ASSERT_TRUE(write_file_atomic(pad_1252, "new", &fout)) << fout.engels();
        ASSERT_TRUE(write_file_atomic(pad_1252, "newer", &fout)) << fout.engels();
        const std::optional<std::string> terug = read_whole_file(pad_1252, &fout);
        ASSERT_TRUE(terug) << fout.engels();
        EXPECT_EQ(*terug, "newer");
        EXPECT_EQ(std::distance(fs::directory_iterator(map_), fs::directory_iterator()), 1);
        fs::remove(pad);
    }
}

// Why a file could not be read: a file that is not there is missing; one that stands but
// cannot be read (a folder has its name, a path through a file) says so and why, never
// that it is missing.
TEST_F(ReadFileBuffer, AFileThatCannotBeReadIsNeverSaidToBeMissing) {
    const std::string bestand = schrijf("a file", "x");
    fs::create_directories(map_ / "a folder");
    const std::string map = map_.string();
    Reden fout;
    EXPECT_FALSE(read_whole_file(map + "/missing.fil", &fout));
    EXPECT_EQ(fout.engels(), "File not found: " + map + "/missing.fil");
    EXPECT_FALSE(file_stands(map + "/missing.fil"));
    EXPECT_FALSE(read_whole_file(map + "/a folder", &fout));
    EXPECT_EQ(fout.engels(), "A folder has this name: " + map + "/a folder");
    EXPECT_FALSE(file_stands(map + "/a folder"));
    EXPECT_FALSE(read_whole_file(bestand + "/x.fil", &fout));
    EXPECT_EQ(fout.engels(), "Could not read the file: " + bestand + "/x.fil: Not a directory");
    EXPECT_FALSE(file_stands(bestand + "/x.fil"));
    EXPECT_TRUE(file_stands(bestand));
    File_reader lezer;
    EXPECT_FALSE(lezer.open(map + "/a folder", &fout));
    EXPECT_EQ(fout.engels(), "A folder has this name: " + map + "/a folder");
    EXPECT_FALSE(read_file_buffer(map + "/missing.fil", &fout));
    EXPECT_EQ(fout.engels(), "File not found: " + map + "/missing.fil");
}

// The system ends a name at its first NUL byte: a name holding one is refused before
// anything is written, by every way of writing, and no file appears under the cut name.
TEST_F(ReadFileBuffer, ANameHoldingANulByteIsRefusedBeforeAnythingIsWritten) {
    const std::string pad = (map_ / "ab").string() + std::string("\0cd", 3);
    Reden fout;
    EXPECT_FALSE(write_file_atomic(pad, "data", &fout));
    EXPECT_EQ(fout, Reden(reden::kNulInNaam));
    Atomic_file_writer w;
    EXPECT_FALSE(w.begin(pad, &fout));
    EXPECT_FALSE(w.write("data", &fout));
    EXPECT_FALSE(w.commit(&fout));
    EXPECT_EQ(std::distance(fs::directory_iterator(map_), fs::directory_iterator()), 0);
}

// A name holding a NUL byte is no name of a file: every way of reading or finding a file
// refuses it, as the writer does, and none takes it for the name cut at the NUL, though a
// file of that name stands beside it.
TEST_F(ReadFileBuffer, ANameHoldingANulByteIsRefusedByEveryReader) {
    const std::string echt = schrijf("ab", "the cut name's bytes");
    const std::string pad = echt + std::string("\0cd", 3);
    const struct {
        const char* naam;
        std::function<bool(Reden*)> lees;  // true: something was read or moved
    } gevallen[] = {
        {"read_whole_file", [&](Reden* fout) { return read_whole_file(pad, fout).has_value(); }},
        {"read_file_buffer", [&](Reden* fout) { return read_file_buffer(pad, fout).has_value(); }},
        {"read_file_buffer on a team",
         [&](Reden* fout) {
             Werkploeg ploeg(2);
             return read_file_buffer(pad, fout, &ploeg, [](char*, std::size_t) {}).has_value();
         }},
        {"File_reader::open",
         [&](Reden* fout) {
             File_reader lezer;
             return lezer.open(pad, fout);
         }},
        {"move_to_free_name",
         [&](Reden* fout) { return move_to_free_name(pad, (map_ / "moved").string(), fout).has_value(); }},
        {"move_to_free_name to it",
         [&](Reden* fout) { return move_to_free_name(echt, pad, fout).has_value(); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Reden fout;
        EXPECT_FALSE(g.lees(&fout));
        EXPECT_EQ(fout, Reden(reden::kNulInNaam));
        EXPECT_EQ(test_bytes(echt), "the cut name's bytes");
    }
    EXPECT_FALSE(file_stands(pad));
    EXPECT_FALSE(Bestand_bestaat(pad));
    EXPECT_TRUE(file_stands(echt));
    EXPECT_TRUE(Bestand_bestaat(echt));
    EXPECT_FALSE(make_folders((map_ / "map").string() + std::string("\0x", 2)));
    EXPECT_FALSE(fs::exists(map_ / "map"));
}

// The system's reasons in its own English words, whatever the desktop's language.
// The folders the program makes for its own files ("Imported files", the notes folder)
// take those files whatever the user's umask: each folder made keeps its owner's rights to
// enter and write it; a folder that stood already keeps the rights it had.
TEST_F(ReadFileBuffer, FoldersMadeUnderAnyUmaskTakeTheProgramsFiles) {
    for (const mode_t masker : {mode_t{0277}, mode_t{0077}, mode_t{0022}}) {
        SCOPED_TRACE(masker);
        const fs::path stond = map_ / ("stond-" + std::to_string(masker));
        fs::create_directories(stond);
        ::chmod(stond.c_str(), 0750);
        const fs::path diep = stond / "Quillory ZODERUV" / "Imported files";
        const mode_t voor = ::umask(masker);
        const bool gemaakt = make_folders(diep.string());
        Reden fout;
        const bool geschreven = write_file_atomic((diep / "bank.tab").string(), "bytes", &fout);
        ::umask(voor);
        ASSERT_TRUE(gemaakt);
        EXPECT_TRUE(geschreven) << fout.engels();
        EXPECT_EQ(test_bytes((diep / "bank.tab").string()), "bytes");
        struct stat st {};
        for (const fs::path& m : {diep.parent_path(), diep}) {
            ASSERT_EQ(::stat(m.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0700, 0700u) << m;
            EXPECT_EQ(st.st_mode & 0077, 0777u & ~masker & 0077u) << m << ": the umask holds for the others";
        }
        ASSERT_EQ(::stat(stond.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0750u);
    }
}

// What another program did to a file since we read or wrote it is seen, however it did it
// and however its name is spelled: a rewrite in place of the same size whose time of change
// was set back (as "touch -r", "cp -p" or "rsync -t --inplace" leave it), and a file put in
// its place. Our own write, and a file we know nothing of, are not taken for a change.
TEST_F(ReadFileBuffer, AChangeSinceOurOwnWriteIsSeenWhateverHidesIt) {
    const std::string pad = schrijf("boek.qfn", "");
    fs::create_directories(map_ / "sub");
    fs::create_symlink(pad, map_ / "link.qfn");
    const std::string spellingen[] = {pad, (map_ / "sub" / ".." / "boek.qfn").string(),
                                      map_.string() + "//boek.qfn", (map_ / "." / "boek.qfn").string(),
                                      (map_ / "link.qfn").string()};
    Bekende_stand bekend{pad, {}};
    Reden fout;
    ASSERT_TRUE(write_file_atomic(pad, "ours", &fout, &bekend.stand)) << fout.engels();
    for (const std::string& p : spellingen) EXPECT_FALSE(gewijzigd_sinds(bekend, p)) << p;
    // A second save of ours right after the first.
    ASSERT_TRUE(write_file_atomic(pad, "ours again", &fout, &bekend.stand));
    for (const std::string& p : spellingen) EXPECT_FALSE(gewijzigd_sinds(bekend, p)) << p;

    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    const Geval gevallen[] = {
        {"rewritten in place, its time set back",
         [&] {
             const std::string bytes = test_bytes(pad);
             std::ofstream(pad, std::ios::binary | std::ios::in | std::ios::out)
                 << std::string(bytes.size(), 'X');
             const struct timespec tijden[2] = {{0, UTIME_OMIT},
                                                {bekend.stand.gewijzigd_sec, bekend.stand.gewijzigd_nsec}};
             ASSERT_EQ(::utimensat(AT_FDCWD, pad.c_str(), tijden, 0), 0);
         }},
        {"replaced by another program's save",
         [&] { ASSERT_TRUE(write_file_atomic(pad, "theirs", nullptr)); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(write_file_atomic(pad, "ours", &fout, &bekend.stand));
        // The system's clock for a file's times moves in steps of a few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        g.doe();
        Bestandsstand nu;
        for (const std::string& p : spellingen) EXPECT_TRUE(gewijzigd_sinds(bekend, p, &nu)) << p;
        EXPECT_EQ(nu, stand_van(pad));
        // Another file, and a name nothing stands at, are not the file we know.
        EXPECT_FALSE(gewijzigd_sinds(bekend, schrijf("ander.qfn", "other")));
        EXPECT_FALSE(gewijzigd_sinds(bekend, (map_ / "nergens.qfn").string()));
        EXPECT_FALSE(gewijzigd_sinds({}, pad));
    }
    fs::remove(pad);
    EXPECT_FALSE(gewijzigd_sinds(bekend, pad)) << "nothing stands there: it may be written anew";
}

// The question is about the bytes: a touch of the file's status alone (a link, an access
// time put back, an attribute, rights, a new time of change) is no change, whether the
// program knows the file from its own write, from reading it whole, or from reading it a
// piece at a time (the data file); a rewrite in place whose times were set back, and another
// file put in its place (even one of the same bytes), are.
// The ways the program comes to know a file: by writing it, by reading it whole, and by
// reading it a piece at a time as the data file is read (small pieces first, then larger
// ones in any order, some read twice, the last one not at all). Each puts the bytes at the
// path and gives the state the program knows.
struct Kennis {
    const char* hoe;
    std::function<bool(const std::string& pad, Bestandsstand& stand)> doe;
};

std::vector<Kennis> kennis_van(const std::string& bytes) {
    const auto zet = [bytes](const std::string& pad) { std::ofstream(pad, std::ios::binary) << bytes; };
    return {
        {"written here",
         [=](const std::string& pad, Bestandsstand& stand) {
             Reden fout;
             return write_file_atomic(pad, bytes, &fout, &stand);
         }},
        {"read whole",
         [=](const std::string& pad, Bestandsstand& stand) {
             zet(pad);
             return read_whole_file(pad, nullptr, &stand).has_value();
         }},
        {"read a piece at a time",
         [=](const std::string& pad, Bestandsstand& stand) {
             zet(pad);
             File_reader lezer;
             if (!lezer.open(pad, nullptr)) return false;
             const std::pair<std::uint64_t, std::size_t> stukken[] = {
                 {0, 4}, {4, 2}, {140002, 40000}, {6, 69995}, {1000, 4000}, {70001, 70001}, {60000, 30000}};
             std::string stuk(70001, '\0');
             for (const auto& [pos, lengte] : stukken) {
                 std::size_t kreeg = 0;
                 if (!lezer.read_at(pos, stuk.data(), lengte, kreeg, nullptr) || kreeg != lengte)
                     return false;
             }
             stand = lezer.state();
             return true;
         }},
    };
}

std::string willekeurige_bytes(std::size_t n) {
    std::string bytes(n, '\0');
    std::mt19937 willekeurig(7);
    for (char& c : bytes) c = static_cast<char>(willekeurig());
    return bytes;
}

TEST_F(ReadFileBuffer, OnlyChangedBytesOrAnotherFileCountAsAChange) {
    int n = 0;
    for (const Kennis& k : kennis_van(willekeurige_bytes(200000))) {
        for (const bool echt : {false, true}) {
            for (const test::Schijfaanraking& a :
                 echt ? test::echte_wijzigingen() : test::alleen_status_aanrakingen()) {
                SCOPED_TRACE(std::string(k.hoe) + ", " + a.naam);
                const std::string pad = (map_ / ("boek" + std::to_string(++n) + ".qfn")).string();
                Bekende_stand bekend{pad, {}};
                ASSERT_TRUE(k.doe(pad, bekend.stand));
                ASSERT_FALSE(gewijzigd_sinds(bekend, pad));
                test::wacht_op_nieuwe_tijd();
                if (!a.doe(pad)) {
                    if (!a.mag_weigeren) ADD_FAILURE() << "could not be done";
                    continue;
                }
                EXPECT_EQ(gewijzigd_sinds(bekend, pad), echt);
            }
        }
    }
}

// What another program does to a file within the second the program read or wrote it,
// on a file system that keeps times to the second: one byte changed in place (the size and
// every time stay as they were) is a change; a touch, or nothing at all, is none. Once with
// the times seen to the second, and once on such a file system where root can mount one.
TEST_F(ReadFileBuffer, AChangeWithinTheSecondOfTheReadOrWriteIsSeenWhereTheTimesCannotTell) {
    struct Aanraking {
        const char* naam;
        bool echt;
        std::function<bool(const std::string& pad)> doe;
    };
    const Aanraking aanrakingen[] = {
        {"one byte changed in place", true,
         [](const std::string& pad) {
             const int fd = ::open(pad.c_str(), O_RDWR);
             char c = 0;
             const bool gedaan = fd >= 0 && ::pread(fd, &c, 1, 1000) == 1 &&
                                 (c = static_cast<char>(c ^ 0x01), ::pwrite(fd, &c, 1, 1000) == 1);
             if (fd >= 0) ::close(fd);
             return gedaan;
         }},
        {"its time of change set to now", false,
         [](const std::string& pad) { return ::utimensat(AT_FDCWD, pad.c_str(), nullptr, 0) == 0; }},
        {"nothing done", false, [](const std::string&) { return true; }},
    };
    const auto probeer = [&](const std::string& map) {
        int n = 0;
        for (const Kennis& k : kennis_van(willekeurige_bytes(200000))) {
            // Each file known and touched right away, all within one second.
            std::vector<Bekende_stand> bekend;
            test::wacht_op_nieuwe_seconde();
            for (const Aanraking& a : aanrakingen) {
                const std::string pad = map + "/boek" + std::to_string(++n) + ".qfn";
                bekend.push_back({pad, {}});
                ASSERT_TRUE(k.doe(pad, bekend.back().stand)) << k.hoe;
                ASSERT_TRUE(a.doe(pad)) << a.naam;
            }
            for (std::size_t i = 0; i < bekend.size(); ++i) {
                SCOPED_TRACE(std::string(k.hoe) + ", " + aanrakingen[i].naam);
                const std::optional<Bestandsstand> nu = stand_van(bekend[i].pad);
                ASSERT_TRUE(nu);
                if (nu->gewijzigd_sec != bekend[i].stand.gewijzigd_sec)
                    std::fprintf(stderr, "(the second ran out before the touch: its time tells)\n");
                EXPECT_EQ(gewijzigd_sinds(bekend[i], bekend[i].pad), aanrakingen[i].echt);
            }
        }
    };
    {
        SCOPED_TRACE("times seen to the second");
        bestandstijd_korrel() = 1'000'000'000;
        probeer(map_.string());
        bestandstijd_korrel() = 0;
    }
    test::Lusmontage seconden;
    if (!seconden.gemount()) GTEST_SKIP() << seconden.waarom_niet();
    SCOPED_TRACE("ext4 with 128-byte inodes");
    probeer(seconden.map());
}

// An access-control list as the system keeps it in system.posix_acl_access: the owner may
// read and write, the user with the number `wie` too, the group and others may read.
std::string toegangslijst(std::uint32_t wie) {
    std::string acl("\x02\x00\x00\x00", 4);
    const auto regel = [&acl](std::uint16_t soort, std::uint16_t rechten, std::uint32_t id) {
        for (int i = 0; i < 2; ++i) acl += static_cast<char>(soort >> (8 * i));
        for (int i = 0; i < 2; ++i) acl += static_cast<char>(rechten >> (8 * i));
        for (int i = 0; i < 4; ++i) acl += static_cast<char>(id >> (8 * i));
    };
    regel(0x01, 6, 0xFFFFFFFF);  // the owner
    regel(0x02, 6, wie);         // that user
    regel(0x04, 4, 0xFFFFFFFF);  // the group
    regel(0x10, 6, 0xFFFFFFFF);  // the mask
    regel(0x20, 4, 0xFFFFFFFF);  // others
    return acl;
}

std::optional<std::string> kenmerk_van(const std::string& pad, const char* naam) {
    std::string waarde(4096, '\0');
    const ssize_t n = ::getxattr(pad.c_str(), naam, waarde.data(), waarde.size());
    if (n < 0) return std::nullopt;
    waarde.resize(static_cast<std::size_t>(n));
    return waarde;
}

// A save keeps what the file it replaces carried besides its bytes: its extended
// attributes (an empty one too), its access-control list and rights, and, where the user may
// give them (root), its owner and group. A user who may not give the new file away is told
// so, and the file is saved all the same, with the attributes the user could keep.
TEST_F(ReadFileBuffer, ASaveKeepsWhatTheFileItReplacesCarried) {
    const std::string pad = schrijf("boek.qfn", "old");
    ASSERT_EQ(::chmod(pad.c_str(), 0640), 0);
    const std::string acl = toegangslijst(65534);
    if (::setxattr(pad.c_str(), "user.x", "1", 1, 0) != 0 ||
        ::setxattr(pad.c_str(), "user.leeg", "", 0, 0) != 0 ||
        ::setxattr(pad.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << pad
                     << " keeps no extended attributes or access-control lists";
    const bool root = ::geteuid() == 0;
    if (root) ASSERT_EQ(::chown(pad.c_str(), 65534, 65534), 0);
    struct stat voor {};
    ASSERT_EQ(::stat(pad.c_str(), &voor), 0);

    Reden fout, niet_behouden;
    ASSERT_TRUE(write_file_atomic(pad, "new", &fout, nullptr, &niet_behouden)) << fout.engels();
    EXPECT_EQ(test_bytes(pad), "new");
    EXPECT_EQ(kenmerk_van(pad, "user.x"), "1");
    EXPECT_EQ(kenmerk_van(pad, "user.leeg"), "");
    EXPECT_EQ(kenmerk_van(pad, "system.posix_acl_access"), acl);
    struct stat na {};
    ASSERT_EQ(::stat(pad.c_str(), &na), 0);
    EXPECT_EQ(na.st_mode & 07777, voor.st_mode & 07777);
    EXPECT_EQ(na.st_uid, voor.st_uid);
    EXPECT_EQ(na.st_gid, voor.st_gid);
    EXPECT_EQ(niet_behouden.engels(), "");

    // A file of root's that another user may write, in a folder that user may write.
    if (!root) return;
    ASSERT_EQ(::chown(pad.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(pad.c_str(), 0666), 0);
    test::TempMap leeg;
    fs::permissions(map_, fs::perms::all);
    const std::string uit = test::als_gewone_gebruiker(leeg, [&] {
        Reden f, niet;
        if (!write_file_atomic(pad, "theirs", &f, nullptr, &niet)) return "failed: " + f.engels();
        return niet.engels();
    });
    EXPECT_EQ(uit, "its group: Operation not permitted\r\nits owner: Operation not permitted");
    EXPECT_EQ(test_bytes(pad), "theirs");
    EXPECT_EQ(kenmerk_van(pad, "user.x"), "1");
    ASSERT_EQ(::stat(pad.c_str(), &na), 0);
    EXPECT_EQ(na.st_uid, 65534u);
}

TEST(SystemReason, GivesTheSystemsEnglishWords) {
    EXPECT_EQ(system_reason(ENAMETOOLONG), "File name too long");
    EXPECT_EQ(system_reason(std::make_error_code(std::errc::permission_denied)), "Permission denied");
    EXPECT_EQ(system_reason(4321), "Unknown error 4321");
}

}  // namespace
}  // namespace qz

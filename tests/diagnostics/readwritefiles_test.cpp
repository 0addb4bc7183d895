// The probe files in writable and read-only folders. Root may write anywhere, so when
// the tests run as root the read-only cases run in a child process that has given up
// its rights (user and group "nobody").

#include "tools/diagnostics/readwritefiles.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/temp_map.h"

namespace qz::probelet {
namespace {

namespace fs = std::filesystem;

constexpr int kNoChild = 255;

// Runs probe as a user without special rights and gives its result (0 to 254), or
// kNoChild when no such process could be made.
int as_ordinary_user(const std::function<int()>& probe) {
    if (::geteuid() != 0) return probe();
    const pid_t pid = ::fork();
    if (pid < 0) return kNoChild;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kNoChild);
        ::_exit(probe());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kNoChild;
}

class ProbeFileTest : public ::testing::Test {
  protected:
    ProbeFileTest() {
        // Open to every user, so that the ordinary user can reach the folders.
        ::chmod(map.pad("").c_str(), 0755);
        fs::create_directories(folder);
    }
    ~ProbeFileTest() override { ::chmod(folder.c_str(), 0755); }

    qz::test::TempMap map;
    const std::string folder = map.pad("program");
    const std::string probe = folder + "/roottest.dat";
};

TEST_F(ProbeFileTest, WritableFolderWritesTheTenBytesAndDeletesThem) {
    ASSERT_TRUE(WriteTestFile(probe));
    EXPECT_EQ(qz::test::lees_bytes(probe), "0123456789");
    EXPECT_EQ(fs::status(probe).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DeleteTestFile(probe));
    EXPECT_FALSE(fs::exists(probe));
    // Nothing is left in the folder, no temporary file either.
    EXPECT_TRUE(fs::is_empty(folder));
    // Nothing to delete.
    EXPECT_FALSE(DeleteTestFile(probe));
}

TEST_F(ProbeFileTest, AProbeLeftByAnEarlierRunIsReplaced) {
    qz::test::schrijf_bytes(probe, "left over from a crash");
    ASSERT_TRUE(WriteTestFile(probe));
    EXPECT_EQ(qz::test::lees_bytes(probe), "0123456789");

    // A link of that name is removed, not followed.
    const std::string elsewhere = map.pad("elsewhere.txt");
    qz::test::schrijf_bytes(elsewhere, "keep");
    fs::remove(probe);
    fs::create_symlink(elsewhere, probe);
    ASSERT_TRUE(WriteTestFile(probe));
    EXPECT_FALSE(fs::is_symlink(probe));
    EXPECT_EQ(qz::test::lees_bytes(elsewhere), "keep");
}

TEST_F(ProbeFileTest, ANameThatCannotBeDeletedFailsAtOnce) {
    // A folder of the probe's name: no user may delete it as a file.
    fs::create_directories(probe + "/inside");
    EXPECT_FALSE(WriteTestFile(probe));
    EXPECT_FALSE(DeleteTestFile(probe));
    EXPECT_TRUE(fs::is_directory(probe + "/inside"));
}

TEST_F(ProbeFileTest, ReadOnlyFolderFailsBothProbes) {
    ::chmod(folder.c_str(), 0555);
    const int result = as_ordinary_user([&] {
        const bool written = WriteTestFile(probe);
        const bool deleted = DeleteTestFile(probe);
        return (written ? 1 : 0) | (deleted ? 2 : 0) | (fs::exists(probe) ? 4 : 0);
    });
    if (result == kNoChild) GTEST_SKIP() << "no process without rights could be made";
    EXPECT_EQ(result, 0) << "write 1, delete 2, file left 4";

    // A probe left in a read-only folder stays; the write fails instead of trying for
    // ever.
    ::chmod(folder.c_str(), 0755);
    qz::test::schrijf_bytes(probe, "left over");
    ::chmod(probe.c_str(), 0644);
    ::chmod(folder.c_str(), 0555);
    const int left = as_ordinary_user([&] {
        const bool written = WriteTestFile(probe);
        return (written ? 1 : 0) | (qz::test::lees_bytes(probe) == "left over" ? 2 : 0);
    });
    EXPECT_EQ(left, 2) << "write 1, left file unchanged 2";
}

TEST_F(ProbeFileTest, MissingFolderFailsBothProbes) {
    const std::string nowhere = map.pad("missing/roottest.dat");
    EXPECT_FALSE(WriteTestFile(nowhere));
    EXPECT_FALSE(DeleteTestFile(nowhere));
    EXPECT_FALSE(WriteTestFile(""));
}

}  // namespace
}  // namespace qz::probelet

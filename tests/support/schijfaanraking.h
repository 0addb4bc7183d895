// What other programs do to a file on disk, for the tests of the changed-on-disk question:
// touches of its status alone, which leave every byte as it was (a hard link, an access time
// put back, an extended attribute, other rights, a new time of change), and real changes
// that try to hide (a rewrite in place with its time set back) or that put another file in
// its place (a copy of the same bytes renamed over it).

#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace qz::test {

struct Schijfaanraking {
    const char* naam;
    // Does it to the file at the path; false where it could not be done.
    std::function<bool(const std::string& pad)> doe;
    // A file system may refuse it (the case is then skipped, with a message); any other
    // case that could not be done has failed.
    bool mag_weigeren = false;
};

// The system's clock for a file's times moves in steps of a few milliseconds: a touch right
// after a read or write might leave its status time as it was, which would hide nothing.
inline void wacht_op_nieuwe_tijd() {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

// Touches of the status alone: not a byte changes.
inline std::vector<Schijfaanraking> alleen_status_aanrakingen() {
    return {
        {"a hard link made to it",
         [](const std::string& pad) {
             static int n = 0;
             const std::string koppeling = pad + ".link" + std::to_string(++n);
             return ::link(pad.c_str(), koppeling.c_str()) == 0;
         }},
        {"its access time put back",
         [](const std::string& pad) {
             const struct timespec tijden[2] = {{1000000000, 0}, {0, UTIME_OMIT}};
             return ::utimensat(AT_FDCWD, pad.c_str(), tijden, 0) == 0;
         }},
        {"an extended attribute set",
         [](const std::string& pad) {
             if (::setxattr(pad.c_str(), "user.xdg.tags", "x", 1, 0) == 0) return true;
             if (errno != ENOTSUP && errno != EPERM) return false;
             std::fprintf(stderr,
                          "skipped: the file system of %s refuses user extended attributes "
                          "(set TMPDIR to a folder under the build tree to cover this case)\n",
                          pad.c_str());
             return false;
         },
         true},
        {"its rights changed, still readable and writable",
         [](const std::string& pad) { return ::chmod(pad.c_str(), 0640) == 0; }},
        {"its time of change set to now",
         [](const std::string& pad) { return ::utimensat(AT_FDCWD, pad.c_str(), nullptr, 0) == 0; }},
    };
}

// Changes of the bytes, or another file at the name.
inline std::vector<Schijfaanraking> echte_wijzigingen() {
    return {
        {"rewritten in place to the same size, its times set back",
         [](const std::string& pad) {
             struct stat st {};
             if (::stat(pad.c_str(), &st) != 0 || st.st_size == 0) return false;
             std::string bytes;
             {
                 std::ifstream in(pad, std::ios::binary);
                 bytes.assign(std::istreambuf_iterator<char>(in), {});
             }
             // One byte other than it was, in the middle of the file.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
             {
                 std::fstream out(pad, std::ios::binary | std::ios::in | std::ios::out);
                 out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
             }
             const struct timespec tijden[2] = {st.st_atim, st.st_mtim};
             return ::utimensat(AT_FDCWD, pad.c_str(), tijden, 0) == 0;
         }},
        {"replaced by a copy of the same bytes",
         [](const std::string& pad) {
             const std::string kopie = pad + ".copy";
             std::error_code ec;
             std::filesystem::copy_file(pad, kopie, std::filesystem::copy_options::overwrite_existing, ec);
             if (ec) return false;
             std::filesystem::rename(kopie, pad, ec);
             return !ec;
         }},
    };
}

}  // namespace qz::test

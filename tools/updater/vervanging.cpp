// Putting a new main program in place: a temporary file in the program folder, renamed in one step.
#include "tools/updater/vervanging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/bestanden.h"

namespace qz {
namespace {

std::string os(const std::string& pad) {
    return os_path(pad).string();
}

// Reads errno, so it must be called straight after the failing call, before another call can
// change errno.
std::string systeemfout(const char* wat) {
    return std::string(wat) + ": " + std::strerror(errno);
}

// "a/b" gives "a", "b" gives ".", "/b" gives "/".
std::string map_van(const std::string& pad) {
    const std::size_t slash = pad.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return pad.substr(0, slash);
}

}  // namespace

bool is_schrijfbare_map(const std::string& map) {
    struct stat st {};
    const std::string p = os(map);
    // W_OK allows creating and renaming entries, and X_OK allows reaching them; a missing path or
    // a non-folder gives false.
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

TijdelijkBestand::~TijdelijkBestand() {
    if (fd_ >= 0) ::close(fd_);
}

bool TijdelijkBestand::open(const std::string& pad, std::string* fout) {
    if (fd_ >= 0) ::close(fd_);
    // pad_ is set before the open can fail, so a later verwijder targets this path.
    pad_ = pad;
    const std::string p = os(pad);
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
        if (fout) *fout = systeemfout("cannot delete the old temporary file");
        return false;
    }
    // O_EXCL and O_NOFOLLOW make the open fail if anything, including a symlink, appears at the
    // path between the unlink and this call.
    fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        if (fout) *fout = systeemfout("cannot create the temporary file");
        return false;
    }
    return true;
}

bool TijdelijkBestand::schrijf(std::string_view bytes, std::string* fout) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure so the loop cannot spin forever; short writes loop
        // on the remaining bytes.
        if (n <= 0) {
            if (fout) *fout = systeemfout("cannot write the temporary file");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool TijdelijkBestand::sluit(std::string* fout) {
    if (fd_ < 0) return true;
    const bool synced = ::fsync(fd_) == 0;
    // The fsync message is built before close runs, because close may overwrite errno; the fsync
    // error takes precedence.
    const std::string sync_fout = synced ? std::string() : systeemfout("cannot flush the temporary file");
    const bool closed = ::close(fd_) == 0;
    // fd_ is cleared even when close fails, since the descriptor cannot be closed again.
    fd_ = -1;
    if (!synced || !closed) {
        if (fout) *fout = synced ? systeemfout("cannot close the temporary file") : sync_fout;
        return false;
    }
    return true;
}

void TijdelijkBestand::verwijder() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!pad_.empty()) ::unlink(os(pad_).c_str());
}

bool Plaats_programma(const std::string& tijdelijk, const std::string& doel, std::string* fout) {
    const std::string van = os(tijdelijk);
    const std::string naar = os(doel);
    // The mode is set before the rename, so doel never appears without execute permission.
    if (::chmod(van.c_str(), 0755) != 0) {
        if (fout) *fout = systeemfout("cannot make the new program executable");
        return false;
    }
    // The temporary file lies in the program folder, so the rename stays on one file system and
    // replaces doel in one step.
    if (::rename(van.c_str(), naar.c_str()) != 0) {
        if (fout) *fout = systeemfout("cannot put the new program in place");
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int map = ::open(os(map_van(doel)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder cannot be opened, its flush is skipped and the placement still counts as done.
    if (map >= 0) {
        ::fsync(map);
        ::close(map);
    }
    return true;
}

}  // namespace qz

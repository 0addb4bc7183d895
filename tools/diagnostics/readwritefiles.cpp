// Probelet's probe files: whether a file can be written to a folder and deleted from it again.
#include "tools/diagnostics/readwritefiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/bestanden.h"

namespace qz::probelet {
namespace {

// Something (a file, a link, a folder) has this name.
bool name_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(os_path(path), ec));
}

// Deletes the file or link at the path; a folder is never deleted.
bool delete_file(const std::string& path) {
    return ::unlink(os_path(path).c_str()) == 0;
}

}  // namespace

bool WriteTestFile(const std::string& path) {
    try {
        if (path.empty()) return false;
        // One attempt only: a name that stays (a folder, a file in a folder without
        // write access) fails the probe instead of being tried for ever.
        if (name_exists(path)) {
            delete_file(path);
            if (name_exists(path)) return false;
        }
        // Made new, as a temporary file is: never through a name that has come back
        // meanwhile, nor through a link someone put there.
        const std::filesystem::path p = os_path(path);
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        constexpr std::string_view kContents = "0123456789";
        const bool written =
            ::write(fd, kContents.data(), kContents.size()) == static_cast<ssize_t>(kContents.size());
        const bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            ::unlink(p.c_str());
            return false;
        }
        return Bestand_bestaat(path);
    } catch (const std::exception&) {
        return false;
    }
}

bool DeleteTestFile(const std::string& path) {
    try {
        if (path.empty() || !delete_file(path)) return false;
        return !Bestand_bestaat(path);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qz::probelet

#include "tools/diagnostics/readwritefiles.h"

#include <unistd.h>

#include <exception>
#include <filesystem>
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
        if (!write_file_atomic(path, "0123456789", nullptr)) return false;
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

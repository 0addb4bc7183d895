// Writing an export file whole: a temporary file beside it takes the old file's place, or nothing changes.
#include "reports/exportbestand.h"

#include <filesystem>

#include "base/bestanden.h"

namespace qz {

bool Schrijf_exportbestand(const std::string& pad, std::string_view bytes, std::string* fout) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(os_path(pad), ec);
    if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st)) {
        *fout = "Path/File access error: " + pad + " is not a file.";
        return false;
    }
    return write_file_atomic(pad, bytes, fout);
}

}  // namespace qz

// Writing an export file whole: a temporary file beside it takes the old file's place, or nothing changes.
#include "reports/exportbestand.h"

#include <cerrno>
#include <filesystem>

#include "base/bestanden.h"

namespace qz {

bool Schrijf_exportbestand(const std::string& pad, std::string_view bytes, Reden* fout) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(os_path(pad), ec);
    if (fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st)) {
        // A folder is named as the file routines name it; anything else (a device, a pipe)
        // is not replaced by a file.
        *fout = fs::is_directory(st) ? Reden::met_pad(reden::kMap, pad)
                                     : Reden::met_pad(reden::kVervangen, pad).met_systeem(EOPNOTSUPP);
        return false;
    }
    return write_file_atomic(pad, bytes, fout);
}

}  // namespace qz

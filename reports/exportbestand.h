// Writing an export file in one piece, in place of any file of that name: the new
// bytes go to a temporary file beside it that then takes its place, so that a failed
// write leaves the old file as it was. Something at the name that is not a file (a
// folder) is not removed: that is an error, as is a file that cannot be replaced.

#pragma once

#include <string>
#include <string_view>

#include "base/reden.h"

namespace qz {

// False with the reason in *fout when nothing was written.
bool Schrijf_exportbestand(const std::string& pad, std::string_view bytes, Reden* fout);

}  // namespace qz

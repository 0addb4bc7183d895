// Starting another program: a program path and an argument list, never a command
// line for a shell, so no text can change which program runs. Paths and arguments are
// Windows-1252 texts like every text of the core; the implementation converts them.

#pragma once

#include <string>
#include <vector>

#include "base/reden.h"

namespace qz::platform {

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts the program at program_path with the arguments (not counting the program
    // itself) in working_folder, without waiting for it. An empty working_folder keeps
    // the current directory. False with the reason in *error when it could not be
    // started (missing, not executable, folder missing): the system's, by its error
    // number.
    virtual bool start(const std::string& program_path, const std::vector<std::string>& arguments,
                       const std::string& working_folder, Reden* error) = 0;
};

// The real launcher (posix_spawn; the child is reaped in the background).
ProgramLauncher& system_launcher();

}  // namespace qz::platform

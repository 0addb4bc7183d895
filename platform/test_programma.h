// Test double of the program launcher: records every start and answers from a flag.

#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "programma.h"

namespace qz::platform {

class TestLauncher : public ProgramLauncher {
  public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string working_folder;
    };

    bool start(const std::string& program_path, const std::vector<std::string>& arguments,
               const std::string& working_folder, Reden* error) override {
        starts.push_back({program_path, arguments, working_folder});
        if (!succeed && error) *error = Reden().systeem(failure_number);
        return succeed;
    }

    std::vector<Start> starts;
    bool succeed = true;
    // The system's error number of a failed start.
    int failure_number = ENOENT;
};

}  // namespace qz::platform

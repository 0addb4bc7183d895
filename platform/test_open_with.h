// Test double of the program chooser: records the files and answers from a flag.

#pragma once

#include <string>
#include <vector>

#include "open_with.h"

namespace qz::platform {

class TestChooser : public ProgramChooser {
  public:
    bool choose_program(const std::string& path) override {
        paths.push_back(path);
        return offered;
    }
    bool offered = true;
    std::vector<std::string> paths;
};

}  // namespace qz::platform

// The desktop's own dialog in which the user picks a program to open a file with, for
// a file the desktop has no program for. Plain C++; the real one is
// open_with_portal.h (library qz_platform_portal).

#pragma once

#include <string>

namespace qz::platform {

class ProgramChooser {
  public:
    virtual ~ProgramChooser() = default;
    // Offers the dialog for the local file (Windows-1252 path). False when the desktop
    // has no such dialog, so that the caller can tell the user.
    virtual bool choose_program(const std::string& path) = 0;
};

}  // namespace qz::platform

// Running part of a test as a user without rights to the test's files: root may read any
// file, so a test of a file the user may not read runs that part as "nobody" in a child
// process when the tests run as root.

#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "temp_map.h"

namespace qz::test {

// Runs doe as a user without rights to the test's files (root may read any file): in a
// child process as "nobody" when the tests run as root. The child's result comes back
// through a file in the folder, which is opened for it.
inline std::string als_gewone_gebruiker(const test::TempMap& map, const std::function<std::string()>& doe) {
    if (::geteuid() != 0) return doe();
    std::filesystem::permissions(map.map(), std::filesystem::perms::all);
    const std::string uit = map.pad("uitkomst.txt");
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        std::ofstream(uit, std::ios::binary) << doe();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
    return test::lees_bytes(uit);
}

}  // namespace qz::test

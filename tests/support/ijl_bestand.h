// Files far larger than the disk, made of holes (sparse), for the tests of files too large to
// read, and the memory a test process has held at its peak.

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace qz::test {

// Makes the file at pad begin with `begin` and, through a hole, be `gewenst` bytes long, or
// as long as the file system allows below that (the largest length it takes, found by
// halving the steps). The length it got; 0 where not even `begin` could be written.
inline std::uint64_t maak_ijl_bestand(const std::string& pad, std::uint64_t gewenst,
                                      std::string_view begin = {}) {
    const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    if (!begin.empty() && ::write(fd, begin.data(), begin.size()) != static_cast<ssize_t>(begin.size())) {
        ::close(fd);
        return 0;
    }
    std::uint64_t lengte = gewenst;
    if (::ftruncate(fd, static_cast<off_t>(lengte)) != 0) {
        // The largest length the file system takes: a binary search between what it took
        // and what it refused.
        std::uint64_t goed = begin.size(), fout = gewenst;
        while (fout - goed > 1) {
            const std::uint64_t midden = goed + (fout - goed) / 2;
            (::ftruncate(fd, static_cast<off_t>(midden)) == 0 ? goed : fout) = midden;
        }
        lengte = goed;
        (void)::ftruncate(fd, static_cast<off_t>(lengte));
    }
    ::close(fd);
    return lengte;
}

// The most memory this process has held at once so far (VmHWM), in bytes.
inline std::uint64_t piek_geheugen() {
    std::ifstream status("/proc/self/status");
    std::string woord;
    while (status >> woord)
        if (woord == "VmHWM:") {
            std::uint64_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
    return 0;
}

}  // namespace qz::test

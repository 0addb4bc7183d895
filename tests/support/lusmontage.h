// A file system that keeps a file's times to the whole second, for the tests of the
// changed-on-disk question: an ext4 made with 128-byte inodes in an image file, mounted
// through a loop device. Only root can mount it; elsewhere it says why it is not there.

#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "temp_map.h"

namespace qz::test {

class Lusmontage {
  public:
    Lusmontage() {
        if (::geteuid() != 0) {
            waarom_niet_ = "mounting a file system needs root";
            return;
        }
        const std::string beeld = map_.pad("seconden.img");
        map_punt_ = map_.pad("mnt");
        std::filesystem::create_directories(map_punt_);
        const std::string maak = "truncate -s 16M '" + beeld + "' && mkfs.ext4 -q -F -I 128 '" + beeld +
                                 "' >/dev/null 2>&1 && mount -o loop '" + beeld + "' '" + map_punt_ +
                                 "' >/dev/null 2>&1";
        if (std::system(maak.c_str()) != 0) {
            waarom_niet_ = "no loop-mounted ext4 with 128-byte inodes here (mkfs.ext4, a loop device)";
            return;
        }
        gemount_ = true;
        std::filesystem::permissions(map_punt_, std::filesystem::perms::all);
    }
    ~Lusmontage() {
        if (gemount_) ::umount2(map_punt_.c_str(), MNT_DETACH);
    }
    Lusmontage(const Lusmontage&) = delete;
    Lusmontage& operator=(const Lusmontage&) = delete;

    bool gemount() const { return gemount_; }
    const std::string& waarom_niet() const { return waarom_niet_; }
    const std::string& map() const { return map_punt_; }
    std::string pad(const std::string& naam) const { return map_punt_ + "/" + naam; }

  private:
    TempMap map_;
    std::string map_punt_;
    bool gemount_ = false;
    std::string waarom_niet_;
};

// Waits until a new second has just begun on the clock a file's times are stamped with, so
// that what follows at once falls within one second.
inline void wacht_op_nieuwe_seconde() {
    struct timespec nu {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &nu);
    std::this_thread::sleep_for(std::chrono::nanoseconds(1'000'000'000 - nu.tv_nsec + 20'000'000));
}

}  // namespace qz::test

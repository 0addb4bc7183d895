// The facts of this computer that Linux keeps in files and system calls: processor,
// memory, operating system, administrator rights, free disk space and the default
// route. Plain C++; the screen and locale facts come from the window layer.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::probelet {

// Total memory in bytes from the text of /proc/meminfo ("MemTotal: 16318412 kB").
std::optional<std::uint64_t> parse_meminfo_total(std::string_view meminfo);
// The processor's name from the text of /proc/cpuinfo: the first "model name", else
// "Model" or "Hardware" (ARM boards); without blanks or tabs around it; "" when none.
std::string parse_cpuinfo_model(std::string_view cpuinfo);
// The system's name from the text of /etc/os-release: PRETTY_NAME, else NAME and
// VERSION; "" when neither is there. Quotes and backslash escapes are undone.
std::string parse_os_release(std::string_view os_release);
// True when the text of /proc/net/route holds a default route that is up.
bool parse_default_route(std::string_view route);
// True for effective user 0 or membership of the sudo, wheel or admin group.
bool is_administrator(unsigned effective_user, const std::vector<std::string>& group_names);

// The full path of a program found in the folders of a PATH text ("/usr/bin:/bin"):
// the first regular file of that name that may be run; "" when there is none.
std::string find_in_path(const std::string& program, std::string_view path_list);

// Reads the facts from the system, or from a copy of its files below root (tests).
class LinuxFacts {
  public:
    // root: "" for this computer, else a folder holding proc/ and etc/ as the system
    // does.
    explicit LinuxFacts(std::string root = "") : root_(std::move(root)) {}

    // Each fact is nullopt where its source cannot be read or gives none.
    std::optional<std::string> processor_name() const;
    std::optional<std::uint64_t> memory_total() const;
    std::optional<std::string> os_name() const;
    // The kernel's release ("6.1.0-18-amd64").
    std::optional<std::string> os_version() const;
    bool administrator() const;
    // Whether the routing table holds a default route that is up.
    std::optional<bool> default_route() const;
    // The home folder of the user ($HOME, else the password database). Paths here are
    // Windows-1252 texts like every text of the program.
    std::optional<std::string> home_folder() const;
    // Bytes available to the user on the file system of folder (statvfs).
    std::optional<std::uint64_t> free_bytes(const std::string& folder) const;

  private:
    // The text of a system file; nullopt where it cannot be read.
    std::optional<std::string> read(const char* path) const;
    std::string root_;
};

}  // namespace qz::probelet

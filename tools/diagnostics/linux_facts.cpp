// The Linux sources of Probelet's facts: processor, memory, system, rights, free disk space and route.
#include "tools/diagnostics/linux_facts.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "base/bestanden.h"
#include "base/tekst.h"

namespace qz::probelet {
namespace {

// Strips spaces, tabs, CR and LF from both ends. A view of only such characters, or an empty one,
// gives an empty view; for example, "  kB\n" gives "kB".
std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const std::size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Calls each(line) for every line of the text.
template <typename Each>
void for_each_line(std::string_view text, Each each) {
    // Splits on LF only, so a CR stays on the line for trim to remove. A last line without LF is
    // still visited, and a text ending in LF yields no empty last line, so "a\nb" and "a\nb\n"
    // both give a and b.
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        each(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

// "key : value" lines of /proc/cpuinfo and /proc/meminfo: the value of the first line
// whose key is the name, nullopt when there is none.
std::optional<std::string> value_of(std::string_view text, std::string_view name) {
    std::optional<std::string> found;
    for_each_line(text, [&](std::string_view line) {
        // Once a match is found, the remaining lines are still walked but ignored, so the first
        // line with that key wins.
        if (found) return;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return;
        // Key and value are both trimmed, so the line "model name\t: X " matches the name "model
        // name" and yields X.
        if (trim(line.substr(0, colon)) == name) found = std::string(trim(line.substr(colon + 1)));
    });
    return found;
}

// A value of os-release as a shell would read it: quotes removed, escapes undone.
std::string unquote(std::string_view v) {
    v = trim(v);
    // Quotes are removed only when both ends carry the same quote character. Inside single quotes
    // the text stays literal. Inside double quotes a backslash is dropped and the next character
    // kept, so a\"b gives a"b, and a last lone backslash stays.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        const char q = v.front();
        v = v.substr(1, v.size() - 2);
        if (q == '\'') return std::string(v);
        std::string r;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == '\\' && i + 1 < v.size()) ++i;
            r += v[i];
        }
        return r;
    }
    // An unquoted value is returned trimmed, with any backslashes kept.
    return std::string(v);
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Reads to the end of the file instead of relying on a reported size, which files under /proc
    // need because they report a size of zero.
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // bad() marks a read error, as opposed to the normal end of file, and such an error gives
    // nullopt.
    if (in.bad()) return std::nullopt;
    return text;
}

// A text that is something; nullopt for an empty one.
std::optional<std::string> something(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::uint64_t> parse_meminfo_total(std::string_view meminfo) {
    const std::optional<std::string> v = value_of(meminfo, "MemTotal");
    if (!v || v->empty()) return std::nullopt;
    char* end = nullptr;
    // Parses in base 10, skipping leading blanks; end points just past the digits, so what follows
    // is the unit. For example, "16318412 kB" gives 16318412 × 1024 = 16710053888 bytes. A bare
    // number is taken as bytes, and any other unit, or no digits at all, gives nullopt.
    const unsigned long long n = std::strtoull(v->c_str(), &end, 10);
    if (end == v->c_str()) return std::nullopt;
    const std::string_view unit = trim(end);
    if (unit == "kB") return static_cast<std::uint64_t>(n) * 1024;
    if (unit.empty()) return static_cast<std::uint64_t>(n);
    return std::nullopt;
}

std::string parse_cpuinfo_model(std::string_view cpuinfo) {
    // The keys are tried in this order, not in file order, so a non-empty "model name" wins over a
    // "Model" line that comes earlier. An empty value falls through to the next key.
    for (const char* key : {"model name", "Model", "Hardware"}) {
        const std::optional<std::string> v = value_of(cpuinfo, key);
        if (v && !v->empty()) return *v;
    }
    return {};
}

std::string parse_os_release(std::string_view os_release) {
    // std::less<> lets find take a string_view. emplace keeps the first value of a key, so a key
    // repeated later in the file is ignored.
    std::map<std::string, std::string, std::less<>> values;
    for_each_line(os_release, [&](std::string_view line) {
        line = trim(line);
        // Blank lines, lines starting with # and lines without = are skipped.
        if (line.empty() || line.front() == '#') return;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        values.emplace(std::string(trim(line.substr(0, eq))), unquote(line.substr(eq + 1)));
    });
    auto get = [&](std::string_view key) {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    // Without PRETTY_NAME, NAME=Foo and VERSION="1 (x)" give "Foo 1 (x)". NAME alone gives NAME,
    // and VERSION alone gives "".
    if (!get("PRETTY_NAME").empty()) return get("PRETTY_NAME");
    std::string name = get("NAME");
    const std::string version = get("VERSION");
    if (!name.empty() && !version.empty()) name += " " + version;
    return name;
}

bool parse_default_route(std::string_view route) {
    bool found = false;
    bool header = true;
    for_each_line(route, [&](std::string_view line) {
        // The first line is the table's heading and is skipped whatever it holds.
        if (header) {
            header = false;
            return;
        }
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        std::vector<std::string_view> f;
        std::size_t i = 0;
        while (i < line.size()) {
            const std::size_t b = line.find_first_not_of(" \t", i);
            if (b == std::string_view::npos) break;
            const std::size_t e = line.find_first_of(" \t", b);
            f.push_back(line.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
            i = e == std::string_view::npos ? line.size() : e;
        }
        // Lines with fewer than eight fields cannot reach the mask column and are ignored.
        if (f.size() < 8) return;
        const unsigned long flags = std::strtoul(std::string(f[3]).c_str(), nullptr, 16);
        const bool up = (flags & 0x1) != 0;
        // A default route has destination and mask both equal to the text 00000000 and has flag
        // bit 0x1 (RTF_UP) set; flags 0003 pass, 0002 do not. Any such line makes the result true.
        if (f[1] == "00000000" && f[7] == "00000000" && up) found = true;
    });
    return found;
}

bool is_administrator(unsigned effective_user, const std::vector<std::string>& group_names) {
    // Effective uid 0 is enough on its own; otherwise a group name must equal sudo, wheel or admin
    // exactly.
    if (effective_user == 0) return true;
    for (const std::string& g : group_names)
        if (g == "sudo" || g == "wheel" || g == "admin") return true;
    return false;
}

std::string find_in_path(const std::string& program, std::string_view path_list) {
    // An empty name, or one holding a slash, is no bare program name and gives "" without any
    // search.
    if (program.empty() || program.find('/') != std::string::npos) return {};
    while (true) {
        const std::size_t colon = path_list.find(':');
        const std::string_view folder = path_list.substr(0, colon);
        // An empty entry is no folder here: the current directory is never searched.
        if (!folder.empty() && folder.front() == '/') {
            const std::string full = std::string(folder) + "/" + program;
            struct stat st {};
            // stat follows symbolic links, so a link to a regular file counts; access then checks
            // that the file may be run.
            if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0)
                return full;
        }
        // The last entry, after the final colon or in a list without any colon, is checked before
        // the search ends.
        if (colon == std::string_view::npos) return {};
        path_list.remove_prefix(colon + 1);
    }
}

std::optional<std::string> LinuxFacts::read(const char* path) const {
    // root_ is prefixed as text: "" reads /proc/cpuinfo itself, while "/tmp/t" reads
    // /tmp/t/proc/cpuinfo.
    return read_file(root_ + path);
}

std::optional<std::string> LinuxFacts::processor_name() const {
    const std::optional<std::string> cpuinfo = read("/proc/cpuinfo");
    if (!cpuinfo) return std::nullopt;
    // A file that names no model gives nullopt, not an empty name.
    return something(parse_cpuinfo_model(*cpuinfo));
}

std::optional<std::uint64_t> LinuxFacts::memory_total() const {
    const std::optional<std::string> meminfo = read("/proc/meminfo");
    if (!meminfo) return std::nullopt;
    return parse_meminfo_total(*meminfo);
}

std::optional<std::string> LinuxFacts::os_name() const {
    // A file that is missing or gives no name falls through to the next one, and then to uname's
    // system name, which comes from the running kernel even when root_ is set.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"})
        if (const std::optional<std::string> text = read(file))
            if (std::string name = parse_os_release(*text); !name.empty()) return name;
    struct utsname u {};
    if (::uname(&u) == 0) return something(u.sysname);
    return std::nullopt;
}

std::optional<std::string> LinuxFacts::os_version() const {
    if (const std::optional<std::string> text = read("/proc/sys/kernel/osrelease"))
        if (const std::string_view release = trim(*text); !release.empty()) return std::string(release);
    // With a root set there is no uname fallback, so a copy that lacks the file gives nullopt
    // instead of this computer's release.
    if (!root_.empty()) return std::nullopt;
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    return something(u.release);
}

bool LinuxFacts::administrator() const {
    std::vector<std::string> names;
    // A first call with size 0 returns the number of supplementary groups. The second call may
    // return fewer, so only got entries are read, and none when it fails with -1.
    const int n = ::getgroups(0, nullptr);
    if (n > 0) {
        std::vector<gid_t> ids(static_cast<std::size_t>(n));
        const int got = ::getgroups(n, ids.data());
        for (int i = 0; i < got; ++i)
            if (const group* g = ::getgrgid(ids[static_cast<std::size_t>(i)])) names.emplace_back(g->gr_name);
    }
    // The effective group is added separately because the supplementary list need not contain it;
    // a duplicate name does no harm.
    if (const group* g = ::getgrgid(::getegid())) names.emplace_back(g->gr_name);
    return is_administrator(::geteuid(), names);
}

std::optional<bool> LinuxFacts::default_route() const {
    const std::optional<std::string> route = read("/proc/net/route");
    // The table has its heading line whenever it can be read.
    if (!route || route->empty()) return std::nullopt;
    return parse_default_route(*route);
}

std::optional<std::string> LinuxFacts::home_folder() const {
    // As the program finds it: a HOME that is no absolute path names no folder.
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return name_from_os(h);
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_dir && p->pw_dir[0] == '/')
        return name_from_os(p->pw_dir);
    return std::nullopt;
}

std::optional<std::uint64_t> LinuxFacts::free_bytes(const std::string& folder) const {
    struct statvfs s {};
    // A folder that statvfs cannot reach gives nullopt. Otherwise, for example, 1000 available
    // blocks of 4096 bytes give 4096000 bytes.
    if (::statvfs(os_path(folder).c_str(), &s) != 0) return std::nullopt;
    // f_bavail: the blocks a user without special rights may still fill.
    return static_cast<std::uint64_t>(s.f_bavail) * static_cast<std::uint64_t>(s.f_frsize);
}

}  // namespace qz::probelet

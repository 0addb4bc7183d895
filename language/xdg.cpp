// Reading freedesktop.org files: the XDG base folders and small text helpers.
#include "xdg.h"

#include <cstdlib>
#include <filesystem>

#include "base/bestanden.h"
#include "base/gebruikersmappen.h"

namespace qz::xdg {
namespace {

std::string env(const char* name) {
    // An unset variable and an empty one both give an empty string.
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string strip_slash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string from_os(const std::string& os) {
    return from_os_path(std::filesystem::path(os));
}

// The absolute folders of a ":"-separated list, else the fallback.
std::vector<std::string> folder_list(const char* name, const char* fallback) {
    std::vector<std::string> dirs;
    std::string value = env(name);
    // The fallback is used only when the variable is empty; a value whose entries are all relative
    // gives an empty list.
    if (value.empty()) value = fallback;
    std::size_t start = 0;
    // With <= the field after the last ':' is read too; "/a::b:/c/" gives "/a" and "/c", while
    // empty and relative entries are skipped.
    while (start <= value.size()) {
        std::size_t end = value.find(':', start);
        if (end == std::string::npos) end = value.size();
        const std::string dir = value.substr(start, end - start);
        if (!dir.empty() && dir.front() == '/') dirs.push_back(from_os(strip_slash(dir)));
        start = end + 1;
    }
    return dirs;
}

}  // namespace

std::string data_home() {
    // Taken from AppData_folder; XDG_DATA_HOME is not read here.
    return AppData_folder();
}

std::string config_home() {
    const std::string config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as if unset, and the home folder's ".config" is used.
    if (!config.empty() && config.front() == '/') return from_os(strip_slash(config));
    return Home_folder() + "/.config";
}

std::vector<std::string> data_dirs() {
    return folder_list("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}
std::vector<std::string> config_dirs() {
    return folder_list("XDG_CONFIG_DIRS", "/etc/xdg");
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stopping at size means a final newline makes no trailing empty line: "a\n\nb\n" gives "a",
    // "", "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> split_list(std::string_view value) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // "a; ;b;" gives "a" and "b": each item is trimmed, and empty ones are dropped.
    while (start <= value.size()) {
        std::size_t end = value.find(';', start);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view item = trim(value.substr(start, end - start));
        if (!item.empty()) items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

std::string read_text(const std::string& path) {
    if (!Bestand_bestaat(path)) return {};
    // A missing or unreadable file gives an empty string, the same as an empty file.
    return read_whole_file(path, nullptr).value_or(std::string());
}

std::string ascii_lower(std::string_view s) {
    std::string r(s);
    // Only A to Z change; other bytes, including those from 0x80 up, stay as they are.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::vector<std::pair<std::string, std::string>> section_entries(const std::string& text,
                                                                 std::string_view section) {
    std::vector<std::pair<std::string, std::string>> entries;
    bool in_section = false;
    for (const std::string& line : split_lines(text)) {
        const std::string_view t = trim(line);
        if (!t.empty() && t.front() == '[') {
            // Any line starting with '[' ends the current section; the name must match exactly,
            // case-sensitive, between the brackets.
            in_section =
                t.size() == section.size() + 2 && t.substr(1, section.size()) == section && t.back() == ']';
            continue;
        }
        if (!in_section || t.empty() || t.front() == '#') continue;
        const std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) continue;
        // The split is at the first '=', so a value may itself hold '='; repeated keys are all
        // kept, in file order.
        entries.emplace_back(trim(t.substr(0, eq)), trim(t.substr(eq + 1)));
    }
    return entries;
}

}  // namespace qz::xdg

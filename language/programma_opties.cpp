// The program's own options file "qyfnopt.ini": reading and writing one "key=value" line.
#include "programma_opties.h"

#include <vector>

#include "base/bestanden.h"
#include "xdg.h"

namespace qz {
namespace {

using xdg::split_lines;
using xdg::trim;

// The key of a "key=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> key_of(std::string_view line) {
    // Blanks around the line are ignored, so "  # note" is a comment and " key = v " has the key
    // "key".
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == '#') return std::nullopt;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Only the first "=" splits the line: "a=b=c" has the key "a", and read_option gives it the
    // value "b=c".
    return trim(t.substr(0, eq));
}

bool has_line_break(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string options_path(const QF_Data& data) {
    return options_path(data.Instellingen_pad);
}

// Everything up to and including the last "/" is kept: "/home/u/Torvane/set.ini" gives
// "/home/u/Torvane/qyfnopt.ini". A path without "/" gives the bare "qyfnopt.ini", relative to the
// working folder.
std::string options_path(const std::string& settings_path) {
    const std::size_t slash = settings_path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : settings_path.substr(0, slash + 1);
    return folder + "qyfnopt.ini";
}

std::optional<std::string> read_option(const std::string& path, std::string_view key) {
    if (!Bestand_bestaat(path)) return std::nullopt;
    const auto text = read_whole_file(path, nullptr);
    if (!text) return std::nullopt;
    for (const std::string& line : split_lines(*text)) {
        const auto k = key_of(line);
        // The first line with the key wins; later lines with the same key are never read.
        if (!k || *k != key) continue;
        return std::string(trim(std::string_view(line).substr(line.find('=') + 1)));
    }
    return std::nullopt;
}

bool write_option(const std::string& path, std::string_view key, std::string_view value, Reden* error) {
    // A key with "=" or a line break, or a value with a line break, would read back as a different
    // key or as extra lines.
    if (key.empty() || key.find('=') != std::string_view::npos || has_line_break(key) ||
        has_line_break(value)) {
        if (error) *error = reden::kOngeldigeWaarde;
        return false;
    }
    std::vector<std::string> lines;
    if (Bestand_bestaat(path)) {
        const auto text = read_whole_file(path, error);
        if (!text) return false;
        lines = split_lines(*text);
    }
    std::string out;
    bool written = false;
    // Every line with the key is dropped. The first one is replaced by the new line, so duplicates
    // collapse into one, and an empty value leaves none at all.
    for (const std::string& line : lines) {
        const auto k = key_of(line);
        if (k && *k == key) {
            if (!written && !value.empty()) out.append(key).append("=").append(value).append("\n");
            written = true;
            continue;
        }
        out.append(line).append("\n");
    }
    // The key was not in the file: its line goes at the end, after the kept lines.
    if (!written && !value.empty()) out.append(key).append("=").append(value).append("\n");
    return write_file_atomic(path, out, error);
}

}  // namespace qz

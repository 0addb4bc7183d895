// Opening documents with the desktop's program for their type, or offering its chooser when it has none.
#include "openmet.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/functies.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "xdg.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The user's own folder comes first and the system folders follow in their order.
// mime_type_of_file keeps the first of two equally good patterns, so the user's globs win such a
// tie.
std::vector<std::string> mime_dirs() {
    std::vector<std::string> dirs{xdg::data_home() + "/mime"};
    for (const std::string& d : xdg::data_dirs()) dirs.push_back(d + "/mime");
    return dirs;
}

std::vector<std::string> application_dirs() {
    std::vector<std::string> dirs{xdg::data_home() + "/applications"};
    for (const std::string& d : xdg::data_dirs()) dirs.push_back(d + "/applications");
    return dirs;
}

// The user's config comes first, then the system config folders and each applications folder.
// desktop_has_program_for merges them all, so a removal in any one file counts against a program
// named in any other.
std::vector<std::string> mimeapps_files() {
    std::vector<std::string> files{xdg::config_home() + "/mimeapps.list"};
    for (const std::string& d : xdg::config_dirs()) files.push_back(d + "/mimeapps.list");
    for (const std::string& d : application_dirs()) files.push_back(d + "/mimeapps.list");
    return files;
}

// "*.qfn" and "*.tar.gz" are plain suffixes. "*." is too short and "*.[ch]" holds a wildcard, so
// both of those go to fnmatch.
bool is_plain_suffix(std::string_view pattern) {
    return pattern.size() > 2 && pattern.substr(0, 2) == "*." &&
           pattern.substr(2).find_first_of("*?[") == std::string_view::npos;
}

// A plain suffix is compared with the name's tail in ASCII case. For "*.qfn" against "a.QFN",
// ".QFN" is compared with ".qfn" and matches unless the pattern is case-sensitive. A name shorter
// than the suffix never matches. Other patterns go to fnmatch, with FNM_CASEFOLD when case does
// not count.
bool glob_matches(const std::string& pattern, const std::string& name, bool case_sensitive) {
    if (is_plain_suffix(pattern)) {
        const std::string suffix = pattern.substr(1);
        if (name.size() < suffix.size()) return false;
        const std::string tail = name.substr(name.size() - suffix.size());
        return case_sensitive ? tail == suffix : xdg::ascii_lower(tail) == xdg::ascii_lower(suffix);
    }
    return fnmatch(pattern.c_str(), name.c_str(), case_sensitive ? 0 : FNM_CASEFOLD) == 0;
}

// Pairs "a b" of a mime folder's "subclasses" or "aliases" file.
std::vector<std::pair<std::string, std::string>> pairs_of(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : xdg::split_lines(xdg::read_text(file))) {
        const std::string_view t = xdg::trim(line);
        const std::size_t blank = t.find(' ');
        // Empty lines, comment lines and lines without a blank are skipped. The second part of a
        // pair is what follows the first blank, trimmed.
        if (t.empty() || t.front() == '#' || blank == std::string_view::npos) continue;
        pairs.emplace_back(t.substr(0, blank), xdg::trim(t.substr(blank + 1)));
    }
    return pairs;
}

// The type itself, its canonical name and every parent type.
std::set<std::string> with_parents(const std::string& type) {
    std::vector<std::pair<std::string, std::string>> aliases, subclasses;
    for (const std::string& d : mime_dirs()) {
        for (auto& p : pairs_of(d + "/aliases")) aliases.push_back(std::move(p));
        for (auto& p : pairs_of(d + "/subclasses")) subclasses.push_back(std::move(p));
    }
    std::set<std::string> types;
    std::vector<std::string> todo{type};
    // Only the asked type's own alias is resolved; the parents found below are taken as they are
    // written.
    for (const auto& [alias, canonical] : aliases)
        if (alias == type) todo.push_back(canonical);
    // The set stops any type from being walked twice, so cyclic subclass lines still end, and the
    // cap of 32 types bounds the walk.
    while (!todo.empty() && types.size() < 32) {
        const std::string t = todo.back();
        todo.pop_back();
        if (!types.insert(t).second) continue;
        for (const auto& [child, parent] : subclasses)
            if (child == t) todo.push_back(parent);
        // Every text/ type counts as a child of text/plain, so "text/csv" brings in "text/plain"
        // even without a subclasses line.
        if (t.rfind("text/", 0) == 0) todo.push_back("text/plain");
    }
    return types;
}

// The id is a file name such as "QuilloryZozadiz.desktop", looked for directly in each
// applications folder.
bool desktop_entry_exists(const std::string& id) {
    for (const std::string& d : application_dirs())
        if (Bestand_bestaat(d + "/" + id)) return true;
    return false;
}

// True when an installed desktop entry, not one of the removed ones, lists one of the
// types in its MimeType key.
bool some_entry_lists(const std::set<std::string>& types, const std::set<std::string>& removed) {
    for (const std::string& d : application_dirs()) {
        std::error_code ec;
        for (fs::directory_iterator it(os_path(d), ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".desktop" || removed.count(from_os_path(it->path().filename())))
                continue;
            const std::string text = xdg::read_text(from_os_path(it->path()));
            bool hidden = false;
            bool listed = false;
            for (const auto& [key, value] : xdg::section_entries(text, "Desktop Entry")) {
                if (key == "Hidden" && value == "true") hidden = true;
                if (key != "MimeType") continue;
                for (const std::string& t : xdg::split_list(value))
                    if (types.count(t)) listed = true;
            }
            // An entry that says Hidden=true does not count, whatever types it lists.
            if (listed && !hidden) return true;
        }
    }
    return false;
}

}  // namespace

// Each globs2 line holds a weight, a type, a pattern and optional flags. Of all matching patterns
// in all mime folders, the highest weight wins, and then the longest pattern. For "x.tar.gz",
// "50:a:*.gz" followed by "50:b:*.tar.gz" gives b. No match gives "".
std::string mime_type_of_file(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = os_name(slash == std::string::npos ? path : path.substr(slash + 1));
    std::string best_type;
    int best_weight = -1;
    std::size_t best_length = 0;
    for (const std::string& d : mime_dirs()) {
        for (const std::string& line : xdg::split_lines(xdg::read_text(d + "/globs2"))) {
            if (line.empty() || line.front() == '#') continue;
            // weight:type:pattern[:flags]
            const std::size_t c1 = line.find(':');
            const std::size_t c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
            if (c2 == std::string::npos) continue;
            const std::size_t c3 = line.find(':', c2 + 1);
            const std::string pattern =
                line.substr(c2 + 1, c3 == std::string::npos ? std::string::npos : c3 - c2 - 1);
            const std::string flags = c3 == std::string::npos ? std::string() : line.substr(c3 + 1);
            const int weight = std::atoi(line.substr(0, c1).c_str());
            if (pattern.empty() || pattern == "__NOGLOBS__") continue;
            // This is checked before matching, so a pattern that could not win is never matched.
            // An equal weight and equal length keeps the type found earlier.
            if (weight < best_weight || (weight == best_weight && pattern.size() <= best_length)) continue;
            if (!glob_matches(pattern, name, flags.find("cs") != std::string::npos)) continue;
            best_type = line.substr(c1 + 1, c2 - c1 - 1);
            best_weight = weight;
            best_length = pattern.size();
        }
    }
    return best_type;
}

// An id counts when three things hold: a default or added association names it for the type or one
// of its parents, no file's Removed Associations names it, and its entry exists. Failing that, any
// installed entry that lists one of the types counts. An empty type has no program.
bool desktop_has_program_for(const std::string& mime_type) {
    if (mime_type.empty()) return false;
    const std::set<std::string> types = with_parents(mime_type);
    std::set<std::string> removed;
    std::vector<std::string> named;
    for (const std::string& file : mimeapps_files()) {
        const std::string text = xdg::read_text(file);
        for (const auto& [key, value] : xdg::section_entries(text, "Removed Associations"))
            if (types.count(key))
                for (const std::string& id : xdg::split_list(value)) removed.insert(id);
        for (const char* section : {"Default Applications", "Added Associations"})
            for (const auto& [key, value] : xdg::section_entries(text, section))
                if (types.count(key))
                    for (const std::string& id : xdg::split_list(value)) named.push_back(id);
    }
    for (const std::string& id : named)
        if (!removed.count(id) && desktop_entry_exists(id)) return true;
    return some_entry_lists(types, removed);
}

void Class_openmet::OpenDialog(const std::string& path) {
    // Web addresses and paths that are not there skip this check and go straight to Open_met. The
    // chooser is optional. Without one, or when it picks nothing, the user is told that no program
    // opens the path, in a box without a title.
    if (!is_web_address(path) && Bestand_bestaat(path) && !desktop_has_program_for(mime_type_of_file(path))) {
        if (chooser_ && chooser_->choose_program(path)) return;
        const std::string t = Regels({Eigen_tekst(app_.taal, eigen_tekst::kGeenProgrammaVoor), "", path});
        app_.berichten.show(t, "", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
        return;
    }
    Open_met(app_, opener_, path);
}

}  // namespace qz

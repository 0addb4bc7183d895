// Registration of the ".qfn" file type with the desktop: MIME package, desktop entry and mimeapps.list.
#include "bestandstype.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "programma_icoon.h"
#include "programma_opties.h"
#include "xdg.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using xdg::ascii_lower;
using xdg::split_lines;
using xdg::split_list;
using xdg::trim;

// Matched whole against a trimmed line in edit_default, so a header in other letter case counts as
// another section.
constexpr std::string_view kDefaultSection = "[Default Applications]";

// Extensions and program ids become file names and MIME type names: letters, digits
// and ".-_+" only, not starting with "." or "-".
bool is_plain_name(std::string_view s) {
    // No '/' is in the allowed set, so a checked name joined to a folder stays one file name:
    // "qfn" passes, while "", ".qfn", "-x" and "a/b" fail.
    if (s.empty() || s.front() == '.' || s.front() == '-') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_' || c == '+';
    });
}

// Only bytes below 0x20 and 0x7F count; the unsigned cast keeps UTF-8 bytes of 0x80 and above from
// being rejected.
bool has_control_char(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// For example "MyProg" gives "application/x-myprog"; edit_default compares this text exactly.
std::string mime_type_name(const std::string& progid) {
    return "application/x-" + ascii_lower(progid);
}

bool write_text(const std::string& path, const std::string& text) {
    const std::size_t slash = path.find_last_of('/');
    // Parent folders are made first from everything up to the last '/'; a path without '/' is
    // written as given.
    if (slash != std::string::npos) make_folders(path.substr(0, slash + 1));
    return write_file_atomic(path, text, nullptr);
}

std::string packages_folder(const XdgBaseFolders& x) {
    return x.data_home + "/mime/packages";
}
std::string applications_folder(const XdgBaseFolders& x) {
    return x.data_home + "/applications";
}
std::string mimeapps_path(const XdgBaseFolders& x) {
    return x.config_home + "/mimeapps.list";
}

// The whole file; "" when nothing is there; nullopt with *error when something is
// there that cannot be read.
std::optional<std::string> read_if_present(const std::string& path, Reden* error) {
    std::error_code ec;
    // not_found is tested before ec so that a missing file reads as empty text rather than as an
    // error.
    const fs::file_status st = fs::status(os_path(path), ec);
    if (st.type() == fs::file_type::not_found) return std::string();
    if (ec) {
        *error = Reden::met_pad(reden::kLezen, path).tekst(": ").systeem(ec);
        return std::nullopt;
    }
    if (st.type() != fs::file_type::regular) {
        // A folder, or what is no file to read (a pipe would never end).
        *error = Reden::met_pad(st.type() == fs::file_type::directory ? reden::kMap : reden::kLezen, path);
        return std::nullopt;
    }
    return read_whole_file(path, error);
}

// The MIME type that the user's MIME packages give to "*.ext": "" when none does,
// nullopt with *error when the packages cannot be read.
std::optional<std::string> mime_type_for_extension(const XdgBaseFolders& x, const std::string& ext,
                                                   Reden* error) {
    const std::string folder = packages_folder(x);
    std::error_code ec;
    const fs::file_status st = fs::status(os_path(folder), ec);
    if (st.type() == fs::file_type::not_found) return std::string();
    std::vector<fs::path> files;
    if (!ec && st.type() == fs::file_type::directory) {
        for (fs::directory_iterator it(os_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == ".xml") files.push_back(it->path());
        }
    } else if (!ec) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        *error = Reden::met_pad(reden::kMapNietLeesbaar, folder).tekst(": ").systeem(ec);
        return std::nullopt;
    }
    // Sorted so that, when several packages claim the extension, the first by file name wins every
    // time.
    std::sort(files.begin(), files.end());
    const std::string pattern = "pattern=\"*." + ascii_lower(ext) + "\"";
    for (const fs::path& f : files) {
        const auto text = read_if_present(from_os_path(f), error);
        if (!text) return std::nullopt;
        // Both the text and the pattern are lowercased, so "*.QFN" matches "qfn" and the type
        // returned is lowercase.
        const std::string xml = ascii_lower(*text);
        std::size_t pos = 0;
        // Each <mime-type element is searched on its own: its type attribute and the glob pattern
        // must both lie before its closing tag, or before the end of the text when that tag is
        // missing. pos + 10 skips "<mime-type" and type_at + 6 skips the attribute name, equals
        // sign and opening quote.
        while ((pos = xml.find("<mime-type", pos)) != std::string::npos) {
            const std::size_t end = xml.find("</mime-type>", pos);
            const std::size_t block_end = end == std::string::npos ? xml.size() : end;
            const std::size_t type_at = xml.find("type=\"", pos + 10);
            if (type_at != std::string::npos && type_at < block_end && xml.find(pattern, pos) < block_end) {
                const std::size_t start = type_at + 6;
                const std::size_t quote = xml.find('"', start);
                if (quote != std::string::npos && quote < block_end) return xml.substr(start, quote - start);
            }
            pos = block_end;
        }
    }
    return std::string();
}

// The desktop entries listed for type in [Default Applications] of mimeapps.list, or
// nullopt with *error when the file cannot be read.
std::optional<std::vector<std::string>> default_apps(const XdgBaseFolders& x, const std::string& type,
                                                     Reden* error) {
    const auto text = read_if_present(mimeapps_path(x), error);
    if (!text) return std::nullopt;
    // Only the first key equal to the type counts; its value gives the listed desktop ids in their
    // order.
    for (const auto& [key, value] : xdg::section_entries(*text, "Default Applications"))
        if (key == type) return split_list(value);
    return std::vector<std::string>();
}

// The program id of "*.ext" as Lees_bestandstype gives it, or nullopt with *error when
// the desktop's files cannot be read.
std::optional<std::string> read_file_type(const std::string& ext, Reden* error) {
    try {
        // An extension that could not be a file name gives "" at once, without reading any file.
        if (!is_plain_name(ext)) return std::string();
        const XdgBaseFolders x = xdg_folders();
        const auto type = mime_type_for_extension(x, ext, error);
        if (!type || type->empty()) return type;
        const auto apps = default_apps(x, *type, error);
        if (!apps) return std::nullopt;
        if (apps->empty()) return std::string();
        std::string id = apps->front();
        // Only the front entry counts: "foo.desktop" gives "foo"; an id of just ".desktop" (8
        // characters) is kept as it stands.
        if (id.size() > 8 && id.ends_with(".desktop")) id.resize(id.size() - 8);
        return id;
    } catch (const std::exception& e) {
        *error = Reden_van(e);
        return std::nullopt;
    }
}

// read_file_type, with the error box (#FF16-3) when it fails.
std::optional<std::string> lees(Toepassing& app, const std::string& ext) {
    Reden error;
    auto id = read_file_type(ext, &error);
    // The box is shown here and the nullopt still returned, so callers can tell an unreadable type
    // from an absent one.
    if (!id) Toon_foutmelding(app, error, "#FF16-3");
    return id;
}

// Rewrites the type's line of [Default Applications]: with desktop_id first when
// make_default, else without desktop_id (the line goes when nothing is left). Other
// lines and programs stay as they are.
bool edit_default(const XdgBaseFolders& x, const std::string& type, const std::string& desktop_id,
                  bool make_default) {
    const std::string path = mimeapps_path(x);
    Reden error;
    const auto text = read_if_present(path, &error);
    if (!text) return false;  // never write over the user's other defaults
    std::vector<std::string> lines = split_lines(*text);
    auto line_for = [&](const std::vector<std::string>& apps) {
        std::string l = type + "=";
        for (const std::string& a : apps) l += a + ";";
        return l;
    };
    // section_at keeps the first [Default Applications] header, so a new line goes into that
    // section even when the header appears more than once.
    bool in_section = false;
    std::ptrdiff_t section_at = -1;
    bool done = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        const std::string_view t = trim(lines[i]);
        if (!t.empty() && t.front() == '[') {
            in_section = t == kDefaultSection;
            if (in_section && section_at < 0) section_at = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        if (!in_section) continue;
        const std::size_t eq = t.find('=');
        // Keys are compared exactly after trimming; lines of other types and other sections are
        // left untouched.
        if (eq == std::string_view::npos || trim(t.substr(0, eq)) != type) continue;
        std::vector<std::string> apps = split_list(t.substr(eq + 1));
        std::erase(apps, desktop_id);
        if (make_default) apps.insert(apps.begin(), desktop_id);
        // With make_default, "application/x-foo=a.desktop;foo.desktop;" becomes
        // "application/x-foo=foo.desktop;a.desktop;"; removing foo.desktop from
        // "application/x-foo=foo.desktop;" erases the line.
        if (apps.empty())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        else
            lines[i] = line_for(apps);
        // Only the first matching line is edited; stopping here also keeps the erase from shifting
        // the index under the loop.
        done = true;
    }
    if (!done) {
        // Nothing to remove means nothing to write, and that counts as success.
        if (!make_default) return true;
        if (section_at >= 0) {
            lines.insert(lines.begin() + section_at + 1, line_for({desktop_id}));
        } else {
            // A blank line separates the new section from text that does not already end in one.
            if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
            lines.emplace_back(kDefaultSection);
            lines.push_back(line_for({desktop_id}));
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return write_text(path, out);
}

// A text for the MIME package: control characters (which XML cannot hold) left out, the
// markup characters as references.
std::string xml_text(std::string_view utf8) {
    std::string zonder;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') zonder += c;
    return escape_markup(zonder);
}

// A value of a desktop entry: line breaks and backslashes escaped.
std::string desktop_value(std::string_view utf8) {
    std::string r;
    for (char c : utf8) {
        switch (c) {
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            default:
                // Other control characters are dropped, since a desktop entry value is one line.
                if (static_cast<unsigned char>(c) >= 0x20) r += c;
        }
    }
    return r;
}

// One quoted argument of an Exec line, before the value escaping of desktop_value.
std::string exec_quoted(std::string_view utf8) {
    std::string r = "\"";
    for (char c : utf8) {
        // Inside a double-quoted Exec argument, quote, backtick, dollar and backslash take a
        // backslash, and '%' is doubled so it is not read as a field code; desktop_value then
        // doubles every backslash again for the file.
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        if (c == '%') r += '%';
        r += c;
    }
    return r + "\"";
}

std::string package_xml(const std::string& type, const std::string& ext, const std::string& description) {
    // Type and extension go in unescaped; Maak_associatie passes only names that passed
    // is_plain_name. The description is converted to UTF-8 before escaping.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           type +
           "\">\n"
           "    <comment>" +
           xml_text(cp1252_to_utf8(description)) +
           "</comment>\n"
           "    <glob pattern=\"*." +
           ext +
           "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string desktop_entry(const std::string& type, const std::string& progid, const std::string& program,
                          const std::string& description, const std::string& icon) {
    // The trailing %f lets the desktop pass one opened file's path to the program; NoDisplay keeps
    // the entry out of application menus, so it serves only the file type.
    std::string d =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=" +
        progid +
        "\n"
        "Comment=" +
        desktop_value(cp1252_to_utf8(description)) +
        "\n"
        "Exec=" +
        desktop_value(exec_quoted(os_name(program))) + " %f\n";
    if (!icon.empty()) d += "Icon=" + desktop_value(os_name(icon)) + "\n";
    d += "MimeType=" + type +
         ";\n"
         "Terminal=false\n"
         "NoDisplay=true\n";
    return d;
}

// The installed program name on PATH, or "".
std::string find_program(const std::string& name) {
    const char* path_env = std::getenv("PATH");
    std::string path = path_env ? path_env : "";
    if (path.empty()) path = "/usr/bin:/bin";
    std::size_t start = 0;
    // start <= size lets the last entry, after the final ':', be read; a trailing ':' gives an
    // empty entry that is skipped, and start then passes the end.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = path.substr(start, end - start);
        start = end + 1;
        // Empty and relative entries are skipped, so the result never depends on the current
        // folder.
        if (dir.empty() || dir.front() != '/') continue;
        const fs::path candidate = fs::path(dir) / name;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return from_os_path(candidate);
    }
    return {};
}

// Lets the desktop take the changed files in.
void refresh_caches(platform::ProgramLauncher& launcher, const XdgBaseFolders& x) {
    // Each tool is run only when found on PATH; without it that cache is simply not refreshed.
    if (const std::string p = find_program("update-mime-database"); !p.empty())
        launcher.start(p, {x.data_home + "/mime"}, "", nullptr);
    if (const std::string p = find_program("update-desktop-database"); !p.empty())
        launcher.start(p, {applications_folder(x)}, "", nullptr);
}

}  // namespace

XdgBaseFolders xdg_folders() {
    return {xdg::data_home(), xdg::config_home()};
}

std::string program_icon_path() {
    return xdg_folders().data_home + "/icons/hicolor/scalable/apps/" + kProgID + ".svg";
}

std::string Lees_bestandstype(Toepassing& app, const std::string& ext) {
    return lees(app, ext).value_or(std::string());
}

bool Maak_associatie(Toepassing& app, platform::ProgramLauncher& launcher, const std::string& ext,
                     std::string& folder, const std::string& progid, const std::string& description,
                     const std::string& icon) {
    try {
        // The caller's folder gains a trailing '/' in place, so "/opt/prog" becomes "/opt/prog/"
        // and program is that folder plus the progid.
        if (folder.empty() || folder.back() != '/') folder += '/';
        const std::string program = folder + progid;
        // Bad names or paths with control characters return false without a box and without
        // writing anything.
        if (!is_plain_name(ext) || !is_plain_name(progid) || has_control_char(program) ||
            has_control_char(icon))
            return false;
        const XdgBaseFolders x = xdg_folders();
        const std::string type = mime_type_name(progid);
        bool ok = write_text(packages_folder(x) + "/" + progid + ".xml",
                             package_xml(type, ascii_lower(ext), description));
        // Each write comes before "&& ok", so a failed earlier step does not skip the later ones;
        // ok ends false if any of the three failed.
        ok = write_text(applications_folder(x) + "/" + progid + ".desktop",
                        desktop_entry(type, progid, program, description, icon)) &&
             ok;
        ok = edit_default(x, type, progid + ".desktop", true) && ok;
        refresh_caches(launcher, x);
        return ok;
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF16-1");
        return false;
    }
}

bool Registreer_bestandstype(Toepassing& app, platform::ProgramLauncher& launcher) {
    try {
        const std::string progid = kProgID;
        // An empty text slot gets a default description so the package comment and entry are never
        // blank.
        if (app.taal.Tekst(19, 3).empty()) app.taal.Slot(19, 3) = "Quillory Zoderuv file";
        // The desktop entry shows our own icon, installed beside the user's other icons;
        // without it the entry goes without an icon rather than naming a missing file.
        std::string icon = program_icon_path();
        if (!write_text(icon, kProgramIconSvg)) icon.clear();
        std::string folder = app.data.Programma_map;
        Maak_associatie(app, launcher, "qfn", folder, progid, app.taal.Tekst(19, 3), icon);
        // Success is judged by reading the association back, not by Maak_associatie's result; an
        // unreadable type (nullopt) compares unequal and gives false.
        return lees(app, "qfn") == progid;
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF16-0");
        return false;
    }
}

bool Verwijder_bestandstype(Toepassing& app, platform::ProgramLauncher& launcher, const std::string& ext) {
    try {
        const auto progid = lees(app, ext);
        if (!progid) return false;
        // Only an association held by this program is undone; another program's default and files
        // are left alone.
        if (*progid == kProgID) {
            const XdgBaseFolders x = xdg_folders();
            const std::string type = mime_type_name(*progid);
            edit_default(x, type, *progid + ".desktop", false);
            // One error_code serves all three removals and is not checked, so a file already gone
            // does not stop the others.
            std::error_code ec;
            fs::remove(os_path(packages_folder(x) + "/" + *progid + ".xml"), ec);
            fs::remove(os_path(applications_folder(x) + "/" + *progid + ".desktop"), ec);
            fs::remove(os_path(program_icon_path()), ec);
            refresh_caches(launcher, x);
        }
        const auto after = lees(app, ext);
        // True only when the type reads back with no program associated, so with another program
        // still registered the result is false.
        return after && after->empty();
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF16-2");
        return false;
    }
}

bool file_type_opted_out(const QF_Data& data) {
    // Only the exact value "0" opts out; a missing option or "" does not.
    return read_option(options_path(data), kOptionRegisterFileType).value_or("") == "0";
}

void register_file_type_at_startup(Toepassing& app, platform::ProgramLauncher& launcher) {
    if (file_type_opted_out(app.data)) return;
    // A type that cannot be read is left alone: its box has said why.
    if (lees(app, "qfn") == std::string()) Registreer_bestandstype(app, launcher);
}

void keep_first_start_choice(Toepassing& app) {
    // A start that ends with no association records the opt-out, so register_file_type_at_startup
    // will not register later; an existing or unreadable association writes nothing.
    if (lees(app, "qfn") == std::string())
        write_option(options_path(app.data), kOptionRegisterFileType, "0", nullptr);
}

bool set_file_type_association(Toepassing& app, platform::ProgramLauncher& launcher, bool associate) {
    const std::string path = options_path(app.data);
    if (associate) {
        // Clears an earlier opt-out by writing "" so the next startup registers again.
        if (file_type_opted_out(app.data)) write_option(path, kOptionRegisterFileType, "", nullptr);
        const auto id = lees(app, "qfn");
        if (!id) return false;
        // Any existing association counts as done, even one held by another program.
        if (!id->empty()) return true;
        Registreer_bestandstype(app, launcher);
    } else {
        write_option(path, kOptionRegisterFileType, "0", nullptr);
        Verwijder_bestandstype(app, launcher, "qfn");
    }
    // A failed reading has shown its box on the way here.
    Reden error;
    // Reads once more without a box; the result is true when any program is associated, so turning
    // the association off reports success as false.
    return !read_file_type("qfn", &error).value_or(std::string()).empty();
}

}  // namespace qz

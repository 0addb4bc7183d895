// The user's application-data, documents and home folders, as the XDG conventions place them.
#include "base/gebruikersmappen.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/bestanden.h"

namespace qz {
namespace {

// An unset variable gives the empty text, which every caller treats as absent.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The error_code overload keeps a missing or unreadable path from throwing; such a path counts as
// no folder.
bool is_folder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(std::filesystem::path(path), ec);
}

// A path as the operating system gives it (UTF-8) -> the program's texts.
std::string from_os(const std::string& os) {
    return from_os_path(std::filesystem::path(os));
}

// Removes trailing slashes but keeps a lone "/" as it is.
std::string strip_slash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs ("$HOME/Documents" style), or "".
std::string xdg_documents_entry(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        // Only the first line that starts with the key counts: a quoted "$HOME/Docs" becomes home
        // + "/Docs", and a value that is still not absolute gives "".
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        if (v.empty() || v[0] != '/') return "";
        return strip_slash(v);
    }
    return "";
}

std::string home_os() {
    std::string home = env("HOME");
    if (home.empty() || home[0] != '/') {
        // A relative or unset HOME falls back to the account's home directory from the password
        // database.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty() || home[0] != '/') home = "/tmp";
    return strip_slash(home);
}

}  // namespace

std::string Home_folder() {
    return from_os(home_os());
}

std::string AppData_folder() {
    const std::string data = env("XDG_DATA_HOME");
    if (!data.empty() && data[0] == '/') return from_os(strip_slash(data));
    return Home_folder() + "/.local/share";
}

std::string Documents_folder() {
    const std::string home = home_os();
    const std::string entry = xdg_documents_entry(home);
    // The configured folder is used only when it exists; otherwise ~/Documents when it exists,
    // then the home folder itself.
    if (!entry.empty() && is_folder(entry)) return from_os(entry);
    if (is_folder(home + "/Documents")) return from_os(home + "/Documents");
    return from_os(home);
}

}  // namespace qz

// What Probelet asks of the desktop: folders in the file manager, the web site and the display settings.
#include "tools/diagnostics/desktop.h"

#include <stdexcept>
#include <system_error>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "tools/diagnostics/linux_facts.h"

namespace qz::probelet {

bool is_web_address(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() > scheme.size() && equals_nocase(address.substr(0, scheme.size()), scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' &&
                   rest.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

// The order counts: a web address is never taken for a path, and a folder reaches the file manager
// before the file check could hand it to a program.
void Class_Openwith::OpenDialog(const std::string& path) {
    if (is_web_address(path)) {
        opener_.open_address(path);
        return;
    }
    std::error_code ec;
    const std::filesystem::path p = os_path(path);
    // Only an absolute path can count as a folder; the error_code keeps is_directory from
    // throwing, so a path that cannot be read falls through to the file check.
    if (!path.empty() && path.front() == '/' && std::filesystem::is_directory(p, ec)) {
        folders_.open_folder(path);
        return;
    }
    if (Bestand_bestaat(path)) {
        opener_.open_document(path);
        return;
    }
    throw std::runtime_error("Path not found: " + path);
}

const std::vector<DisplayCommand>& display_settings_commands() {
    static const std::vector<DisplayCommand> commands{
        {"gnome-control-center", {"display"}},
        {"systemsettings", {"kcm_kscreen"}},
        {"xfce4-display-settings", {}},
    };
    return commands;
}

bool open_display_settings(platform::ProgramLauncher& launcher, std::string_view path_list) {
    for (const DisplayCommand& c : display_settings_commands()) {
        // PATH holds the system's own (UTF-8) names; the launcher takes our texts.
        const std::string program = name_from_os(find_in_path(c.program, path_list));
        // A program not found in path_list gives an empty name and is skipped; one that fails to
        // start lets the next desktop's program be tried.
        if (program.empty()) continue;
        if (launcher.start(program, c.arguments, "", nullptr)) return true;
    }
    return false;
}

}  // namespace qz::probelet

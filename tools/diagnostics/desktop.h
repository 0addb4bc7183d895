// What Probelet asks of the desktop: a folder opened in the file manager, the maker's
// web site in the browser, and the desktop's display settings. Plain C++; the real
// folder opener is on Qt (qt_facts.h).

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/openen.h"
#include "platform/programma.h"

namespace qz::probelet {

// Opens a folder in the desktop's file manager.
class FolderOpener {
  public:
    virtual ~FolderOpener() = default;
    // False when the desktop did not open it.
    virtual bool open_folder(const std::string& path) = 0;
};

// True for an address that starts with http:// or https:// (in any case) and names a
// host.
bool is_web_address(std::string_view address);

// Probelet's copy of the open-with class.
class Class_Openwith {
  public:
    Class_Openwith(platform::DocumentOpener& opener, FolderOpener& folders)
        : opener_(opener), folders_(folders) {}
    // Opens an http:// or https:// address in the browser, a folder in the file
    // manager or a file with its program. What the desktop does with it is not looked
    // at; a path that names nothing, or another kind of address, throws
    // std::runtime_error.
    void OpenDialog(const std::string& path);

  private:
    platform::DocumentOpener& opener_;
    FolderOpener& folders_;
};

// A program with its arguments, run without a shell.
struct DisplayCommand {
    std::string program;
    std::vector<std::string> arguments;
};
// The display settings of the desktops, in the order they are tried: GNOME, KDE, Xfce.
const std::vector<DisplayCommand>& display_settings_commands();
// Starts the first of those programs that is found in the folders of path_list (the
// PATH text) and starts; false when none does.
bool open_display_settings(platform::ProgramLauncher& launcher, std::string_view path_list);

}  // namespace qz::probelet

// The real facts of this computer for Probelet: the Linux files and system calls
// (linux_facts.h) for processor, memory, system, rights, disk and route, and Qt for the
// screen, the user's locale and the network state. Also the real folder opener.

#pragma once

#include "platform/qt_diensten.h"
#include "tools/diagnostics/desktop.h"
#include "tools/diagnostics/hardware.h"
#include "tools/diagnostics/linux_facts.h"

namespace qz::probelet {

class QtSystemFacts : public SystemFacts {
  public:
    bool administrator() override { return linux_.administrator(); }
    std::optional<int> screen_width() override;
    std::optional<int> screen_height() override;
    std::optional<int> color_depth() override;
    std::optional<std::string> processor_name() override { return linux_.processor_name(); }
    std::optional<std::uint64_t> memory_total() override { return linux_.memory_total(); }
    std::optional<std::string> os_name() override { return linux_.os_name(); }
    std::optional<std::string> os_version() override { return linux_.os_version(); }
    std::optional<std::string> locale_text(int item) override;
    char decimal_symbol() override;
    std::string short_date(std::chrono::system_clock::time_point t) override;
    std::string time_text(std::chrono::system_clock::time_point t) override;
    std::optional<std::string> home_folder() override { return linux_.home_folder(); }
    std::optional<std::uint64_t> free_bytes(const std::string& folder) override {
        return linux_.free_bytes(folder);
    }
    // A default route, or else what Qt's network information knows; nullopt when neither
    // can be read.
    std::optional<bool> network_connected() override;

  private:
    LinuxFacts linux_;
};

// The user's folders as the main program finds them (base/gebruikersmappen.h), so that the
// report names the folders the program uses: the home folder from $HOME, else from the
// user's account. Where neither names a home folder, a folder under it is unknown ("");
// the program's folder as Qt knows it.
class ProgramFolders : public platform::SpecialFolders {
  public:
    std::string application_data() override;
    std::string documents() override;
    std::string program_folder() override { return qt_.program_folder(); }

  private:
    platform::XdgFolders qt_;
};

// Folders open in the desktop's file manager (xdg-open through Qt).
class QtFolderOpener : public FolderOpener {
  public:
    bool open_folder(const std::string& path) override;
};

}  // namespace qz::probelet

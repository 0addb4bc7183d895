// The program chooser of the XDG desktop portal (org.freedesktop.portal.OpenURI,
// OpenFile with "ask"), which desktops such as GNOME and KDE show. Without a session
// bus or a portal the desktop offers no chooser.

#pragma once

#include <chrono>

#include "platform/open_with.h"

namespace qz::platform {

class PortalProgramChooser : public ProgramChooser {
  public:
    // wait: how long the portal may take to say how its chooser ended; a portal that
    // has not answered by then counts as one that showed nothing.
    explicit PortalProgramChooser(std::chrono::milliseconds wait = std::chrono::minutes(2)) : wait_(wait) {}
    // True only when the portal answers that a program was chosen for the file. A portal
    // that takes the request but then answers that the user cancelled, or that it could
    // not show its chooser, or does not answer at all, gives false, as does a desktop
    // without a portal.
    bool choose_program(const std::string& path) override;

  private:
    std::chrono::milliseconds wait_;
};

}  // namespace qz::platform

// The program chooser of the XDG desktop portal (org.freedesktop.portal.OpenURI,
// OpenFile with "ask"), which desktops such as GNOME and KDE show. Without a session
// bus or a portal the desktop offers no chooser.

#pragma once

#include "platform/open_with.h"

namespace qz::platform {

class PortalProgramChooser : public ProgramChooser {
  public:
    bool choose_program(const std::string& path) override;
};

}  // namespace qz::platform

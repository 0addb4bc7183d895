// Opening a document or a web address with the desktop's program for it. An address is
// handed over only when it is an http:// or https:// address; anything else is opened
// as a local document. When the desktop cannot open a document that exists, the
// desktop's dialog for choosing a program is offered. Other failures are ignored.

#pragma once

#include <string>

#include "platform/open_with.h"
#include "platform/openen.h"

namespace qz::translator {

class Class_Openwith {
  public:
    Class_Openwith(platform::DocumentOpener& opener, platform::ProgramChooser& chooser)
        : opener_(opener), chooser_(chooser) {}
    void OpenDialog(const std::string& path);

  private:
    platform::DocumentOpener& opener_;
    platform::ProgramChooser& chooser_;
};

}  // namespace qz::translator

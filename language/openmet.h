// Opening a document or a web address with the desktop's program for it. The checks
// and the opening itself are Open_met's (app/functies.h): only http:// and https://
// addresses, only files that exist. On top of that a document is handed to the desktop
// only when the desktop has a program for its type; otherwise the desktop's dialog for
// choosing a program is offered, and where it has none the user is told so (the
// desktop itself would silently do nothing).

#pragma once

#include <string>

#include "app/toepassing.h"
#include "platform/diensten.h"
#include "platform/open_with.h"
#include "platform/openen.h"

namespace qz {

class Class_openmet {
  public:
    // With the services of the running program: the desktop's opener and its chooser.
    Class_openmet(Toepassing& app, const platform::Services& services)
        : Class_openmet(app, services.opener, &services.chooser) {}
    // chooser: nullptr where the desktop offers none, so that the user is told.
    Class_openmet(Toepassing& app, platform::DocumentOpener& opener,
                  platform::ProgramChooser* chooser = nullptr)
        : app_(app), opener_(opener), chooser_(chooser) {}
    // path: an http:// or https:// address, or a document the program wrote or the
    // user chose. Addresses read from language or filter files may be passed too: they
    // are opened only when they are web addresses.
    void OpenDialog(const std::string& path);

  private:
    Toepassing& app_;
    platform::DocumentOpener& opener_;
    platform::ProgramChooser* chooser_;
};

// The MIME type the desktop gives a file by its name (shared-mime-info globs), or ""
// when no pattern matches.
std::string mime_type_of_file(const std::string& path);

// True when a desktop entry opens files of the type: the user's and the system's
// defaults and added associations (less the removed ones) and every installed entry
// that lists the type, its parent types included (every text type is a kind of
// text/plain).
bool desktop_has_program_for(const std::string& mime_type);

}  // namespace qz

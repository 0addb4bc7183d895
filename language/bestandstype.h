// Registration of the data-file type ".qfn" with the desktop, per user and by the
// freedesktop.org conventions:
//   $XDG_DATA_HOME/mime/packages/QuilloryZozadiz.xml   the MIME type and its "*.qfn" glob
//   $XDG_DATA_HOME/applications/QuilloryZozadiz.desktop  how to open such a file
//   $XDG_CONFIG_HOME/mimeapps.list                      our entry as the type's default
// After a change the desktop's caches are refreshed with update-mime-database and
// update-desktop-database when they are installed.
//
// "Registered" means what the desktop does on a double click: the user's MIME
// packages give the extension a type, and that type has a default program. Its name
// (the desktop entry without ".desktop") plays the part of the program id.

#pragma once

#include <string>

#include "app/toepassing.h"
#include "platform/programma.h"

namespace qz {

// Our program id: the name of the desktop entry, the MIME package and the program.
inline constexpr const char* kProgID = "QuilloryZozadiz";
// The MIME type of the data file.
inline constexpr const char* kDataFileMimeType = "application/x-quilloryzozadiz";

// The XDG folders, as texts of the program, without a trailing "/".
struct XdgBaseFolders {
    std::string data_home;    // $XDG_DATA_HOME or ~/.local/share
    std::string config_home;  // $XDG_CONFIG_HOME or ~/.config
};
XdgBaseFolders xdg_folders();

// The program id registered as the default for files "*.ext", or "" when none. When
// the desktop's files cannot be read (a folder where a file should be, no access) the
// error box (#FF16-3) says so and the answer is "".
std::string Lees_bestandstype(Toepassing& app, const std::string& ext);

// Where registering installs the program's icon, which the desktop entry shows: the
// user's icon folder ($XDG_DATA_HOME/icons/hicolor/scalable/apps/QuilloryZozadiz.svg).
std::string program_icon_path();

// Writes the MIME package, the desktop entry and the default for files "*.ext":
// the type is named after progid, opened by the program progid in folder (which gets
// a trailing "/" when it lacks one). True when every file was written.
bool Maak_associatie(Toepassing& app, platform::ProgramLauncher& launcher, const std::string& ext,
                     std::string& folder, const std::string& progid, const std::string& description,
                     const std::string& icon);

// Registers ".qfn" for this program (Programma_map), described by text 19.3, with the
// program's icon installed at program_icon_path(). True when the type is ours afterwards.
bool Registreer_bestandstype(Toepassing& app, platform::ProgramLauncher& launcher);

// Removes the registration of "*.ext" and the icon, but only when it is ours: another
// program that has taken over the type keeps it. True when no program is registered
// afterwards.
bool Verwijder_bestandstype(Toepassing& app, platform::ProgramLauncher& launcher, const std::string& ext);

// True when the user has cleared the association in the program settings; kept in
// the options file (programma_opties.h).
bool file_type_opted_out(const QF_Data& data);

// Start-up: registers ".qfn" when no program is registered for it, unless the user
// has opted out.
void register_file_type_at_startup(Toepassing& app, platform::ProgramLauncher& launcher);

// The first start, after the program settings dialog: its association box showed the
// type unregistered and the user left it so. That is the user's choice, kept as the
// opt-out, so that start-up does not register the type a moment later. (Ticking the
// box has registered the type already.)
void keep_first_start_choice(Toepassing& app);

// The association box of the program settings: ticking registers ".qfn" (when it is
// not registered yet) and forgets an earlier opt-out; clearing removes our
// registration and keeps the opt-out. Gives the real state afterwards (true when a
// program is registered), which the box should show.
bool set_file_type_association(Toepassing& app, platform::ProgramLauncher& launcher, bool associate);

}  // namespace qz

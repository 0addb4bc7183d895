// The new-file command and its variant for the start wizard. The windows it needs are
// reached through the ports, so that the command runs with or without the main window.

#pragma once

#include <functional>

#include "toepassing.h"

namespace qz {

struct NewFilePorts {
    // Closes every tool window and dialog of the main window.
    std::function<void()> close_all_windows;
    // Shows the file settings window for a new file, modally; it sets
    // Nieuw_geannuleerd to 1 when cancelled and to 0 when saved.
    std::function<void()> new_file;
    // The bank import command.
    std::function<void()> bank_import;
};

// New file: asks first when there are unsaved changes (No sets Nieuw_geannuleerd to
// 1), closes the windows, clears the data store and shows the file settings window;
// a saved new file made outside the wizard is followed by the question whether to
// import transactions now. The new file has no path until it is saved. A failure
// shows the common error box (#F2-33).
void new_file_command(Toepassing& app, const NewFilePorts& ports);

// The same from the start wizard: no import question, but the import starts at once
// unless the new file was cancelled. A failure shows the error box (#F2-34).
void new_file_from_wizard(Toepassing& app, const NewFilePorts& ports);

}  // namespace qz

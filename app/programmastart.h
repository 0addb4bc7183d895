// Start-up and shutdown of the main window.
//
// MDIForm_Load runs the whole start-up, in this order:
//   1-4, 6  the user's folders, the program's folders, the path, version and limit
//           globals (opstart.h); then the cipher keys (sleutelbestand.h)
//   7       the default language and filter files (standaard_bestanden.h)
//   8       the splash window, modal; start-up waits until it has closed itself
//   9       the main window shown
//   10      settings loaded (first run: defaults, language, the first-run message
//           and the program settings dialog, whose association box left clear is
//           kept as the opt-out) and defaulted; the chosen language read and the
//           main window's texts assigned
//   11      screen-width warning, separator check, menu pictures, layout 1
//   12      the data-file type registered when no program has it and the user has
//           not opted out
//   13      status bar, command state, no unsaved changes, recent-file menu
//   14      the main window takes the focus
//   15      the start wizard, modal, when there is no command-line file and the
//           wizard setting is "1"
//   16      settings saved
//   17      the command-line file opened
// The windows of the program must be connected before (connect_qf_core).

#pragma once

#include <string>
#include <vector>

namespace qz {

class QF_Core;
struct Toepassing;

// arguments: the program's command-line arguments without the program itself.
void MDIForm_Load(QF_Core& core, const std::vector<std::string>& arguments);

// Opens the data file named by the arguments: joined by blanks into one path, every
// double quote removed. A path where no file is leaves no file open, without a message.
void Open_commandline_bestand(QF_Core& core, const std::vector<std::string>& arguments);

// The question when the main window is closed with unsaved changes, and the one when a
// note the user wrote could not be stored; false (No to either) keeps the program open
// with everything as it was.
bool MDIForm_QueryUnload(QF_Core& core);
// A close request of the updater: the user's own Exit, asked in front of every other
// window. While a window waits for the user (a dialog with what is typed in it, a message,
// the question of an earlier request, a window's question before it closes) nothing
// closes: that window is put in front and the program stays open.
void Sluitverzoek(QF_Core& core);
// The main window goes: its windows are unloaded and the records of the open file let
// go. The settings are not saved here (they are saved at every change).
void MDIForm_Unload(QF_Core& core);

// Checks that the field and list terminators survive the way into a text box and
// back; a critical box (texts 19.4 to 19.7) tells the user when they do not.
void Controleer_scheidingstekens(Toepassing& app);

}  // namespace qz

// A check of the built program by its own test run. When the environment variable
// QZ_ROOKTEST names a report file, the program, once started, carries out the steps
// listed in the file that QZ_ROOKTEST_STAPPEN names (one a line: the step's name, then
// optionally a blank and its argument), each in its own turn of the event loop, writes
// what the steps report, ends the report with "end" and closes through the normal close.
// An unknown step is reported as "unknown step NAME" and ends the run. Without the
// variable nothing happens.
//
// The windows' subsystems register their own steps when they connect to the main window.
// Built in: "menu NAME" clicks the main window's menu item NAME and reports "menu NAME";
// "menus" reports the captions of the menu bar and of the main toolbar's buttons;
// "gezicht" reports how the main window looks: the captions of its menu bar, those of its
// toolbars' buttons with a "*" after each enabled one, and the heights of menu bar and main
// toolbar; "bestand" reports the path of the open data file, "statusbalk" what the status
// bar's panel of the open file shows; "klik NAME" clicks the menu item
// NAME, closes every modal window or message that the command shows, and reports their
// titles and the main window's state afterwards; "klik_ja NAME" does the same but answers
// Yes where a message asks. "wacht PATH" waits until a file stands at PATH (at most a
// minute) and "meld PATH" makes one there, so that two programs can take turns;
// "toetsen_open NAME|KEYS|MELD|WACHT" types KEYS into the window that NAME shows and keeps
// it open, making MELD (which tells whether a pop-up is open and where the window's buttons
// stand on the screen) and waiting for WACHT, so that another program can act meanwhile.
// "vraag_sluiten NAME|KEYS|MELD|ANSWER" waits, with the question that the command or KEYS
// ask open, until another program closes a window of the program (MELD names them), and
// then answers ANSWER, so that a close from outside can be tried on an open question.

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/qf_core.h"

namespace qz {

using RooktestStap = std::function<void(QF_Core& core, const std::string& argument, std::ostream& verslag)>;

void registreer_rooktest_stap(const std::string& naam, RooktestStap stap);

// Under the smoke test, from this call until the steps begin: every message box that
// start-up shows is noted by its title and text and closed with OK, so that start-up
// runs to its end; the report then begins with "start [TITLE: TEXT | ...]". The settings
// dialog of a first start and the start wizard are noted, once they have the focus, as
// "TITLE over FACE" (how the main window looks behind them, as the step "gezicht" reports
// it) and closed by their close box.
void bewaak_opstart_als_gevraagd(QF_Core& core);

void start_rooktest_als_gevraagd(QF_Core& core);

// For a window's own step: "NAME at X,Y WxH", the window's place on the screen, then for
// each panel of its status bar "panel N whole: TEXT", or "cut, whole in its tip: TEXT"
// where the panel cuts its text and shows it whole in its tool tip, or "cut: TEXT".
void verslag_statuspanelen(const char* naam, const platform::Form& venster, const platform::StatusBar& balk,
                           std::ostream& verslag);

}  // namespace qz

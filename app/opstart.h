// The start-up steps that need no window: folders, path and version globals, and the
// path named on the command line.

#pragma once

#include <string>
#include <vector>

#include "platform/diensten.h"
#include "toepassing.h"

namespace qz {

// Finds the user's folders, makes the program's folders ("Torvane" in the
// application-data folder; "Quillory ZODERUV" and its five sub-folders in the documents
// folder) and sets the path, version and limit globals. programma_map is the folder of
// the running program. Paths use "/" and folder globals end in "/".
void Zet_mappen_en_globalen(QF_Data& data, const std::string& programma_map);

// The data-file path of the command line: the arguments joined by blanks, with every
// double quote removed. Empty when there are no arguments.
std::string Commandline_pad(const std::vector<std::string>& argumenten);

// The screen-width warning of start-up: a screen narrower than 1024 pixels gets an
// information box (texts 20.11 to 20.15) with its size. Fails silently.
void Controleer_resolutie(Toepassing& app, platform::ScreenFacts& screen);

}  // namespace qz

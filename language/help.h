// The help calls. The help is a set of HTML pages in the folder "help" beside the
// program: "index.html" is the contents, "<context>.html" the topic of a context
// number. They are opened in the user's browser through the help service; when the
// pages are not there the user is told so instead of nothing happening.

#pragma once

#include <string>

#include "app/toepassing.h"
#include "platform/diensten.h"

namespace qz {

// The contents page and the page of a context number, in the program folder.
std::string help_index_path(const QF_Data& data);
std::string help_topic_path(const QF_Data& data, int context);

// Shows the contents of the help.
void Show_help_index(Toepassing& app, platform::Help& help);
// Shows the topic of the context number; the contents when the help has no page for
// it. True when a page was opened.
bool Show_help(Toepassing& app, platform::Help& help, int context);

// The context number that F1 opens in a window; 0 for a window without help.
int f1_help_context(Venster venster);
inline constexpr int kF1HelpKolomBreedte = 540;  // the column-width dialog

// Context numbers of the help buttons.
inline constexpr int kHelpWizzard = 130;
inline constexpr int kHelpFileSettingsNieuw = 220;  // opened for a new file
inline constexpr int kHelpFileSettingsOpen = 230;   // showing the open file's settings
inline constexpr int kHelpMutatieSplit = 330;       // the transaction editor on a split part
inline constexpr int kHelpImporteer = 410;
inline constexpr int kHelpZoekBenoem = 550;
inline constexpr int kHelpCatagorie = 630;
inline constexpr int kHelpDuziRurodaMail = 940;
// Program settings: 111 to 113 for tab 1 to 3.
inline constexpr int help_context_properties(int tab) {
    return 110 + tab;
}
// Export dialog: 810 for the first export type, 820 for the second.
inline constexpr int help_context_export(int type) {
    return 800 + 10 * type;
}
// Filter wizard: 931 to 935 for steps 1 to 5.
inline constexpr int help_context_filter_wizard(int step) {
    return 930 + step;
}

}  // namespace qz

// The services the windows use besides message boxes (berichten.h), each behind a
// small interface with a real implementation (qt_diensten.h) and a test double
// (test_diensten.h). Plain C++: core procedures may take them too. Texts and paths
// are Windows-1252, as everywhere in the program.

#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/reden.h"

namespace qz::platform {

// One entry of a dialog's file-type list.
struct FileFilter {
    std::string description;  // "All files"
    std::string pattern;      // "*.*": every file
    bool operator==(const FileFilter&) const = default;
};

// What an open or save dialog starts with.
struct FileDialogRequest {
    std::string title;
    std::string folder;              // the folder it opens in; "" for the last one used
    std::string file_name;           // the name it proposes (save dialogs)
    std::string filter_description;  // "Quillory files"
    std::string filter_pattern;      // "*.qfn"; "" for every file
    // The entries offered after the first one, in order.
    std::vector<FileFilter> more_filters;
};

// The common open and save dialogs. Cancelling gives nullopt; a name is never used
// as a cancel marker.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> open_file(const FileDialogRequest& request) = 0;
    // The name to save under: a name typed without an extension gets the extension of
    // the filter ("Books" -> "Books.qfn" under "*.qfn"; "*.*" adds none), and the dialog
    // asks before it gives the name of an existing file.
    virtual std::optional<std::string> save_file(const FileDialogRequest& request) = 0;
};

// The user's folders, without a trailing separator.
class SpecialFolders {
  public:
    virtual ~SpecialFolders() = default;
    // Application data: $XDG_DATA_HOME, or ~/.local/share.
    virtual std::string application_data() = 0;
    // The XDG documents folder.
    virtual std::string documents() = 0;
    // The folder of the running program.
    virtual std::string program_folder() = 0;
};

// Facts of the screen the program runs on.
class ScreenFacts {
  public:
    virtual ~ScreenFacts() = default;
    // Size of the primary screen in (logical) pixels.
    virtual int width_pixels() = 0;
    virtual int height_pixels() = 0;
    virtual int twips_per_pixel() { return 15; }
};

// Order of day, month and year in the user's long date.
enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

// Facts of the user's locale.
class LocaleFacts {
  public:
    virtual ~LocaleFacts() = default;
    virtual DateOrder long_date_order() = 0;
    virtual char decimal_separator() = 0;
    // A moment in the user's short date and time form ("14-12-2026 15:04:05").
    virtual std::string general_date(std::chrono::system_clock::time_point t) = 0;
    // The time of a moment in the user's long time form ("15:04:05", "3:04:05 PM");
    // by default the time part of general_date.
    virtual std::string long_time(std::chrono::system_clock::time_point t) {
        const std::string g = general_date(t);
        const std::size_t blank = g.find(' ');
        return blank == std::string::npos ? g : g.substr(blank + 1);
    }
    // The languages of the desktop session for its texts, the preferred first ("nl-NL",
    // "en"); none known: empty.
    virtual std::vector<std::string> ui_languages() { return {}; }
};

// Time and waiting.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() = 0;
    virtual void sleep(std::chrono::milliseconds ms) = 0;
};

// The help pages.
class Help {
  public:
    // Told when a page could not be shown: why, as the desktop's opener gave it (empty
    // when it gave nothing). At once, or later from the event loop when the opener gives
    // its verdict only then.
    using Failure = std::function<void(const Reden& reason)>;

    virtual ~Help() = default;
    // The contents of the help.
    virtual void show_index(Failure failure) = 0;
    // The page of a help context number.
    virtual void show_context(int context, Failure failure) = 0;
    void show_index() { show_index({}); }
    void show_context(int context) { show_context(context, {}); }
};

}  // namespace qz::platform

#include "platform/berichten.h"
#include "platform/open_with.h"
#include "platform/openen.h"
#include "platform/programma.h"

namespace qz::platform {

// The services a window is given.
struct Services {
    MessageBoxes& messages;
    FileDialogs& file_dialogs;
    SpecialFolders& folders;
    ScreenFacts& screen;
    LocaleFacts& locale;
    Clock& clock;
    Help& help;
    DocumentOpener& opener;
    ProgramLauncher& launcher;
    // The desktop's dialog for choosing a program, for a document none opens.
    ProgramChooser& chooser;
};

}  // namespace qz::platform

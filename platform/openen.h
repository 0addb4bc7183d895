// Opening a document with its program, or a web address in the browser. Only
// http:// and https:// addresses are ever handed over as addresses; a document is a
// local file that exists. Texts are Windows-1252; the implementation converts.

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qz::platform {

// The reasons the opener words itself: the desktop's opener is judged by its exit code,
// not by its own (English) words. They name the case, not the words the user reads: the
// program shows them in its own language (the platform holds no texts of the program).
// The opener ended with an exit code: followed by a blank, the code and "." (xdg-open(1):
// 1 a wrong command line, 2 the file is not there, 3 a program it needs is missing, 4 the
// action failed).
inline constexpr std::string_view kOpenerEndedWithCode = "xdg-open ended with code";
inline constexpr std::string_view kNoDesktopOpener =
    "The desktop has no program to open files with (xdg-open).";
inline constexpr std::string_view kOpenerNotStarted = "xdg-open could not be started.";
// Ended by a signal (a crash) before it gave its verdict.
inline constexpr std::string_view kOpenerStopped = "xdg-open stopped unexpectedly.";

class DocumentOpener {
  public:
    // Told when an opening that had set out well fails after all: why (one of the cases
    // above). Called from the event loop, once at most.
    using LateFailure = std::function<void(const std::string& reason)>;

    virtual ~DocumentOpener() = default;
    // Opens the local file with its associated program (or lets the user choose one).
    // False when that failed at once. The desktop's opener may give its verdict only
    // later, while the program runs on: a failure then goes to late_failure.
    virtual bool open_document(const std::string& path, LateFailure late_failure) = 0;
    bool open_document(const std::string& path) { return open_document(path, {}); }
    // Opens an http:// or https:// address in the user's browser.
    virtual bool open_address(const std::string& url) = 0;
    // After a call that gave false: why (one of the cases above; "" when there is none).
    virtual std::string last_error() const { return {}; }
};

}  // namespace qz::platform

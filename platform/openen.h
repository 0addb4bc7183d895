// Opening a document with its program, or a web address in the browser. Only
// http:// and https:// addresses are ever handed over as addresses; a document is a
// local file that exists. Texts are Windows-1252; the implementation converts.

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/reden.h"

namespace qz::platform {

// The desktop's opener is judged by its exit code, not by its own (English) words: the
// reason for a code (xdg-open(1) documents 1 to 4), and for an opener that ended by a
// signal (a crash) before it gave its verdict.
inline Reden opener_verdict(bool crashed, int exit_code) {
    if (crashed) return reden::kOpenerGestopt;
    constexpr Tekstplaats kGedocumenteerd[] = {reden::kOpenerOpdrachtregel, reden::kOpenerBestandWeg,
                                               reden::kOpenerMistProgramma, reden::kOpenerMislukt};
    if (exit_code >= 1 && exit_code <= 4) return kGedocumenteerd[exit_code - 1];
    return Reden(reden::kOpenerCode).tekst(" " + std::to_string(exit_code) + ".");
}

class DocumentOpener {
  public:
    // Told when an opening that had set out well fails after all: why (opener_verdict).
    // Called from the event loop, once at most.
    using LateFailure = std::function<void(const Reden& reason)>;

    virtual ~DocumentOpener() = default;
    // Opens the local file with its associated program (or lets the user choose one).
    // False when that failed at once. The desktop's opener may give its verdict only
    // later, while the program runs on: a failure then goes to late_failure.
    virtual bool open_document(const std::string& path, LateFailure late_failure) = 0;
    bool open_document(const std::string& path) { return open_document(path, {}); }
    // Opens an http:// or https:// address in the user's browser.
    virtual bool open_address(const std::string& url) = 0;
    // After a call that gave false: why (empty when there is no reason to give).
    virtual Reden last_error() const { return {}; }
};

}  // namespace qz::platform

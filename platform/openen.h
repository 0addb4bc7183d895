// Opening a document with its program, or a web address in the browser. Only
// http:// and https:// addresses are ever handed over as addresses; a document is a
// local file that exists. Texts are Windows-1252; the implementation converts.

#pragma once

#include <functional>
#include <string>

namespace qz::platform {

class DocumentOpener {
  public:
    // Told when an opening that had set out well fails after all: why, in the opener's
    // own words ("" when it gave none). Called from the event loop, once at most.
    using LateFailure = std::function<void(const std::string& reason)>;

    virtual ~DocumentOpener() = default;
    // Opens the local file with its associated program (or lets the user choose one).
    // False when that failed at once. The desktop's opener may give its verdict only
    // later, while the program runs on: a failure then goes to late_failure.
    virtual bool open_document(const std::string& path, LateFailure late_failure) = 0;
    bool open_document(const std::string& path) { return open_document(path, {}); }
    // Opens an http:// or https:// address in the user's browser.
    virtual bool open_address(const std::string& url) = 0;
    // After a call that gave false: why, in the opener's own words ("" when it gave none).
    virtual std::string last_error() const { return {}; }
};

}  // namespace qz::platform

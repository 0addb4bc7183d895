// Opening a document with its program, or a web address in the browser. Only
// http:// and https:// addresses are ever handed over as addresses; a document is a
// local file that exists. Texts are Windows-1252; the implementation converts.

#pragma once

#include <string>

namespace qz::platform {

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // Opens the local file with its associated program (or lets the user choose one).
    virtual bool open_document(const std::string& path) = 0;
    // Opens an http:// or https:// address in the user's browser.
    virtual bool open_address(const std::string& url) = 0;
    // After a call that gave false: why, in the opener's own words ("" when it gave none).
    virtual std::string last_error() const { return {}; }
};

}  // namespace qz::platform

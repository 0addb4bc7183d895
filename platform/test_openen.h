// Test double of the document opener: records what it was asked to open, and fails at
// once or later as the test says.

#pragma once

#include <string>
#include <vector>

#include "openen.h"

namespace qz::platform {

class TestOpener : public DocumentOpener {
  public:
    using DocumentOpener::open_document;
    bool open_document(const std::string& path, LateFailure late_failure) override {
        documents.push_back(path);
        if (succeed) late_failures.push_back(std::move(late_failure));
        return succeed;
    }
    bool open_address(const std::string& url) override {
        addresses.push_back(url);
        return succeed;
    }
    Reden last_error() const override { return succeed ? Reden() : error; }

    // The opener of every document still running fails now, with this reason, as the
    // desktop's opener does after its search (a caller that gave no callback hears nothing).
    void fail_late(const Reden& reason) {
        std::vector<LateFailure> waiting;
        waiting.swap(late_failures);
        for (const LateFailure& f : waiting)
            if (f) f(reason);
    }

    std::vector<std::string> documents;
    std::vector<std::string> addresses;
    bool succeed = true;
    Reden error;  // what a failing call reports
    // The callbacks of the documents opened so far whose opener has not yet ended.
    std::vector<LateFailure> late_failures;
};

}  // namespace qz::platform

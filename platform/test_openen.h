// Test double of the document opener: records what it was asked to open.

#pragma once

#include <string>
#include <vector>

#include "openen.h"

namespace qz::platform {

class TestOpener : public DocumentOpener {
  public:
    bool open_document(const std::string& path) override {
        documents.push_back(path);
        return succeed;
    }
    bool open_address(const std::string& url) override {
        addresses.push_back(url);
        return succeed;
    }
    std::string last_error() const override { return succeed ? std::string() : error; }

    std::vector<std::string> documents;
    std::vector<std::string> addresses;
    bool succeed = true;
    std::string error;  // what a failing call reports
};

}  // namespace qz::platform

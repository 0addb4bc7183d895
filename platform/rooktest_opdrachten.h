// The steps of a smoke-test run as the built programs read them from the file that
// QZ_ROOKTEST_STAPPEN names: one a line, a name and an optional argument after a blank;
// and a text as their reports write it, on one line.

#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace qz::platform {

struct RooktestOpdracht {
    std::string naam;
    std::string argument;
};

// The steps of the file; none when the path is empty or the file cannot be read. Blank
// lines are passed over and a CR before the line end is dropped.
inline std::vector<RooktestOpdracht> lees_rooktest_opdrachten(const char* pad) {
    std::vector<RooktestOpdracht> uit;
    if (!pad || !*pad) return uit;
    std::ifstream in(pad, std::ios::binary);
    for (std::string regel; std::getline(in, regel);) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel.empty()) continue;
        const std::size_t spatie = regel.find(' ');
        if (spatie == std::string::npos)
            uit.push_back({regel, ""});
        else
            uit.push_back({regel.substr(0, spatie), regel.substr(spatie + 1)});
    }
    return uit;
}

// A text on one line: line breaks (CR LF, CR or LF) become "/".
inline std::string op_een_regel(const std::string& t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        r += (t[i] == '\r' || t[i] == '\n') ? '/' : t[i];
    }
    return r;
}

}  // namespace qz::platform

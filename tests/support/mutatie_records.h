// Transaction and split records for tests, written field by field as the data file
// holds them (the sort key made from the date).

#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/tekst.h"

namespace qz::test {

// Fields 0 to 11: rek, parent, kind, amount, day, month, year, counter-party,
// description, category, details, id.
inline std::string rec(std::initializer_list<std::string> velden) {
    std::vector<std::string> f(velden);
    f.resize(12);
    std::string r;
    for (const std::string& v : f) r += v + kVeldTeken;
    auto twee = [](const std::string& s) { return s.size() == 1 ? "0" + s : s; };
    r += f[6] + twee(f[5]) + twee(f[4]) + kVeldTeken;
    return r;
}

// A transaction: id, kind ("1" income), amount, day, month, year, counter-party,
// description, category.
inline std::string mut(const std::string& id, const std::string& soort, const std::string& bedrag,
                       const std::string& dag, const std::string& maand, const std::string& jaar,
                       const std::string& vanaan = "", const std::string& oms = "",
                       const std::string& cat = "") {
    return rec({"NL01", "", soort, bedrag, dag, maand, jaar, vanaan, oms, cat, "", id});
}

// A split part of parent.
inline std::string deel(const std::string& id, const std::string& parent, const std::string& soort,
                        const std::string& bedrag, const std::string& details, const std::string& cat = "") {
    return rec({"", parent, soort, bedrag, "3", "4", "2006", "", "", cat, details, id});
}

// A category record: name, id.
inline std::string cat(const std::string& naam, const std::string& id) {
    std::string r;
    for (const std::string& v : {naam, std::string(), std::string("0"), id, std::string("1"),
                                 std::string("0"), std::string(), std::string("0")})
        r += v + kVeldTeken;
    return r;
}

}  // namespace qz::test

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

// A kind's prefix ("BNK-") in one of the letter cases that files from elsewhere hold,
// picked by keuze: 0 as it stands, 1 all lower case, 2 only the first letter upper case,
// 3 only the middle letter lower case.
inline std::string prefix_in_geval(const char* hoofd, unsigned keuze) {
    std::string p = hoofd;
    for (std::size_t i = 0; i < 3; ++i)
        if (keuze == 1 || (keuze == 2 && i > 0) || (keuze == 3 && i == 1)) p[i] = to_lower_cp1252(p[i]);
    return p;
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

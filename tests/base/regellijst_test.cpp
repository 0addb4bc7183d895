// The lines of a text held once: the split rule of the bank files, and finding a line
// again by number through the sparse index.

#include "base/regellijst.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qz {
namespace {

// The rule as written out: each text up to the next separator is a line, and the next
// line starts one character after the start of that separator.
std::vector<std::string> plain_split(const std::string& tekst, const std::string& sep) {
    std::vector<std::string> r;
    if (sep.empty()) return r;
    std::size_t start = 0;
    for (std::size_t p = tekst.find(sep); p != std::string::npos; p = tekst.find(sep, start)) {
        r.push_back(tekst.substr(start, p - start));
        start = p + 1;
    }
    return r;
}

std::vector<std::string> lines_of(const Regellijst& l) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < l.size(); ++i) r.emplace_back(l[i]);
    return r;
}

std::vector<std::string> walked(const Regellijst& l) {
    std::vector<std::string> r;
    Regellijst::Cursor c(l);
    for (std::string_view v; c.next(v);) r.emplace_back(v);
    return r;
}

TEST(Regellijst, SplitsAsTheBankFilesAreSplit) {
    const struct {
        const char* tekst;
        const char* sep;
        std::vector<std::string> regels;
    } gevallen[] = {
        {"a\nb\r\n\nc", "\n", {"a", "b\r", ""}},  // text after the last separator is no line
        {"", "\n", {}},
        {"abc", "\n", {}},
        {"a\nb\n", "", {}},
        {"x;;y;;", ";;", {"x", ";y"}},  // the rest of a longer separator opens the next line
    };
    for (const auto& g : gevallen) {
        Regellijst l;
        l.assign(g.tekst, g.sep);
        EXPECT_EQ(lines_of(l), g.regels) << g.tekst;
        EXPECT_EQ(walked(l), g.regels) << g.tekst;
    }
}

TEST(Regellijst, FindsEveryLineOfAManyLinedFileByNumber) {
    std::mt19937 rng(7);
    std::string tekst;
    for (int k = 0; k < 5000; ++k) tekst += std::string(rng() % 4, 'a' + static_cast<char>(k % 26)) + "\n";
    tekst += "rest";
    Regellijst l;
    l.assign(tekst, "\n");
    const std::vector<std::string> verwacht = plain_split(tekst, "\n");
    ASSERT_EQ(l.size(), verwacht.size());
    for (std::size_t i : {0u, 1u, 1023u, 1024u, 1025u, 4096u, 4999u}) EXPECT_EQ(l[i], verwacht[i]) << i;
    EXPECT_EQ(walked(l), verwacht);
    EXPECT_THROW(l[verwacht.size()], std::out_of_range);
    l.clear();
    EXPECT_TRUE(l.empty());
}

}  // namespace
}  // namespace qz

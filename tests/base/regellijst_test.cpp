// The lines of a text held once: the split rule of the bank files, and finding a line
// again by number through the sparse index.

#include "base/regellijst.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

// A large text whose lines are found on a team's threads gives the lines found on one:
// lines of every length, ending at the edges of the pieces the text is searched in
// and beside them, also in a file's bytes whose first line starts past the beginning.
TEST(Regellijst, LinesFoundOnSeveralThreadsAreThoseFoundOnOne) {
    std::mt19937 rng(5);
    std::string tekst = "\xEF\xBB\xBF";
    while (tekst.size() < (std::size_t{9} << 20) + 17) {
        const std::size_t lengte = rng() % 4 == 0 ? rng() % 3 : rng() % 700;
        tekst.append(lengte, static_cast<char>('a' + rng() % 26));
        tekst += '\n';
    }
    for (std::size_t grens = std::size_t{1} << 20; grens + 4 < tekst.size(); grens += std::size_t{1} << 20)
        for (std::size_t bij : {std::size_t{2}, std::size_t{3}, std::size_t{4}}) tekst[grens + bij] = '\n';
    tekst += "no line";
    const auto gelijk = [](const Regellijst& team, const Regellijst& een) {
        ASSERT_EQ(team.size(), een.size());
        EXPECT_GT(een.size(), 20000u);
        for (std::size_t i = 0; i < een.size(); i += 97) ASSERT_EQ(team[i], een[i]) << i;
        EXPECT_EQ(team[een.size() - 1], een[een.size() - 1]);
        EXPECT_EQ(walked(team), walked(een));
    };
    Werkploeg ploeg(3);
    Regellijst een, team;
    een.assign(tekst, "\n");
    team.assign(tekst, "\n", &ploeg);
    gelijk(team, een);

    const std::filesystem::path pad =
        std::filesystem::temp_directory_path() / ("qz-regels-" + std::to_string(std::random_device{}()));
    std::ofstream(pad, std::ios::binary) << tekst;
    Reden fout;
    std::optional<File_buffer> buffer = read_file_buffer(pad.string(), &fout);
    std::filesystem::remove(pad);
    ASSERT_TRUE(buffer) << fout.engels();
    een.assign(tekst.substr(3), "\n");
    team.assign(std::move(*buffer), 3, "\n", &ploeg);
    gelijk(team, een);
}

}  // namespace
}  // namespace qz

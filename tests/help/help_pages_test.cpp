// The help pages beside the program: every context number that a help button or F1 opens
// has its page, the contents page links them all, every link leads to a page or a place
// that is there, nothing is loaded from outside the help folder, and the program folder
// holds exactly the pages of the source tree.
//
// The context numbers are found in the code itself: every call of Show_help in the source
// tree (outside the tests), the constants of language/help.h, and the F1 number of every
// window. A new window's help call is therefore checked as soon as it is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "language/help.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = QZ_SOURCE_DIR;
const fs::path kHelpSource = kSourceDir / "help";
const fs::path kHelpInstalled = QZ_PROGRAM_HELP;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// name -> number of the constants "inline constexpr int kName = 123;" of help.h.
std::map<std::string, int> help_constants() {
    const std::string text = read_file(kSourceDir / "language/help.h");
    static const std::regex constant(R"(constexpr\s+int\s+(k\w+)\s*=\s*(\d+)\s*;)");
    std::map<std::string, int> out;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
        out[(*it)[1]] = std::stoi((*it)[2]);
    return out;
}

// The numbers the context argument of a help call stands for: its help.h constants, the
// numbers the context functions of help.h give over their whole range, and its literal
// numbers. Nothing when the argument names none of these, so that the page it opens
// cannot be told.
std::optional<std::set<int>> context_numbers(const std::string& argument,
                                             const std::map<std::string, int>& constants) {
    struct ContextFunction {
        const char* name;
        int first, last;  // the arguments the program passes
        int (*number)(int);
    };
    static const ContextFunction functions[] = {
        {"help_context_properties", 1, 3, [](int tab) { return help_context_properties(tab); }},
        {"help_context_export", 1, 2, [](int type) { return help_context_export(type); }},
        {"help_context_filter_wizard", 1, 5, [](int step) { return help_context_filter_wizard(step); }},
    };
    std::set<int> numbers;
    bool named = false;
    static const std::regex token(R"(\b(k\w+|help_context_\w+|f1_help_context|\d+)\b)");
    for (std::sregex_iterator it(argument.begin(), argument.end(), token), end; it != end; ++it) {
        const std::string t = (*it)[1];
        if (t == "f1_help_context") {
            named = true;  // every window's F1 number is checked on its own
        } else if (t.starts_with("help_context_")) {
            const auto f = std::find_if(std::begin(functions), std::end(functions),
                                        [&](const ContextFunction& c) { return t == c.name; });
            if (f == std::end(functions)) return std::nullopt;
            for (int i = f->first; i <= f->last; ++i) numbers.insert(f->number(i));
            named = true;
        } else if (t[0] == 'k') {
            const auto c = constants.find(t);
            if (c == constants.end()) return std::nullopt;
            numbers.insert(c->second);
            named = true;
        } else if (t.size() >= 3) {  // a literal context number (0 and 1 are comparisons)
            numbers.insert(std::stoi(t));
            named = true;
        }
    }
    if (!named) return std::nullopt;
    return numbers;
}

// The last argument of the call whose "(" stands at open; empty when the call does not end.
std::string last_argument(const std::string& text, std::size_t open) {
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) return text.substr(start, i - start);
        } else if (c == ',' && depth == 1) {
            start = i + 1;
        }
    }
    return {};
}

struct HelpCall {
    std::string place;  // file:line
    std::string argument;
};

// Every call of Show_help in the program's source files; the tests, the build folders and
// the help service itself (where it is declared and defined) are left out.
std::vector<HelpCall> help_calls_in_sources() {
    std::vector<HelpCall> calls;
    for (auto it = fs::recursive_directory_iterator(kSourceDir); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path rel = fs::relative(it->path(), kSourceDir);
        const std::string first = rel.begin()->string();
        if (it->is_directory() &&
            (first.starts_with(".") || first.starts_with("build") || first == "tests" || first == "help")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = rel.extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        if (rel == "language/help.cpp" || rel == "language/help.h") continue;
        const std::string text = read_file(it->path());
        static const std::regex call(R"(\bShow_help\s*\()");
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            const std::size_t open = m->position() + m->length() - 1;
            const auto line = 1 + std::count(text.begin(), text.begin() + m->position(), '\n');
            calls.push_back({rel.string() + ":" + std::to_string(line), last_argument(text, open)});
        }
    }
    return calls;
}

bool page_exists(int context) {
    return fs::is_regular_file(kHelpSource / (std::to_string(context) + ".html"));
}

TEST(HelpCalls, TheContextArgumentOfACallNamesItsNumbers) {
    const std::map<std::string, int> constants{
        {"kHelpImporteer", 410}, {"kHelpFileSettingsOpen", 230}, {"kHelpFileSettingsNieuw", 220}};
    const struct {
        const char* call;
        std::optional<std::set<int>> numbers;
    } cases[] = {
        {"Show_help(app_, diensten_.help, kHelpImporteer);", std::set<int>{410}},
        {"Show_help(app_, diensten_.help,\n  Nieuw_bestand_modus == 0 ? kHelpFileSettingsOpen : "
         "kHelpFileSettingsNieuw);",
         std::set<int>{220, 230}},
        {"Show_help(app_, help, help_context_filter_wizard(Huidige_stap));",
         std::set<int>{931, 932, 933, 934, 935}},
        {"Show_help(app_, help, help_context_properties(TabStrip1.selected()));",
         std::set<int>{111, 112, 113}},
        {"Show_help(app, help, help_context_export(opt_type(1).value() ? 2 : 1));", std::set<int>{810, 820}},
        {"Show_help(app, help, f1_help_context(Venster::QF_Wizzard));", std::set<int>{}},
        {"Show_help(core_.app(), core_.services().help, 630);", std::set<int>{630}},
        {"Show_help(app, help, nieuw ? 310 : 320);", std::set<int>{310, 320}},
        // Numbers the page cannot be told from: the test then asks for a constant.
        {"Show_help(app, help, context());", std::nullopt},
        {"Show_help(app, help, kHelpUnknown);", std::nullopt},
        {"Show_help(app, help, help_context_other(2));", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string text = c.call;
        EXPECT_EQ(context_numbers(last_argument(text, text.find('(')), constants), c.numbers) << c.call;
    }
}

TEST(HelpPages, EveryContextNumberTheProgramOpensHasItsPage) {
    const std::map<std::string, int> constants = help_constants();
    ASSERT_FALSE(constants.empty()) << "no context constants found in language/help.h";

    std::map<int, std::string> wanted;  // number -> where it comes from
    for (const auto& [name, number] : constants) wanted.emplace(number, "language/help.h " + name);
    for (int v = 0; v < static_cast<int>(Venster::Aantal); ++v) {
        const int context = f1_help_context(static_cast<Venster>(v));
        if (context != 0) wanted.emplace(context, "F1 of window " + std::to_string(v));
    }

    const std::vector<HelpCall> calls = help_calls_in_sources();
    // The settings dialog, the file settings, the wizard and the version check call it today.
    ASSERT_GE(calls.size(), 4u) << "the scan of the source tree found too few help calls";
    for (const HelpCall& call : calls) {
        const auto numbers = context_numbers(call.argument, constants);
        EXPECT_TRUE(numbers.has_value())
            << call.place << ": which page this help call opens cannot be told from \"" << call.argument
            << "\"; pass a constant or a context function of language/help.h";
        if (numbers)
            for (int n : *numbers) wanted.emplace(n, call.place);
    }

    for (const auto& [number, source] : wanted)
        EXPECT_TRUE(page_exists(number)) << "no page help/" << number << ".html for " << source;
}

// The context numbers of the windows, by window, as the program's design gives them: help
// buttons and F1 alike. Checked apart from the scan, so that a window whose help call is not
// written yet still has its page.
TEST(HelpPages, EveryWindowOfTheProgramHasItsPages) {
    const struct {
        const char* window;
        std::vector<int> contexts;
    } windows[] = {
        {"program settings", {100, 111, 112, 113}},
        {"version check", {120}},
        {"start wizard", {130}},
        {"file settings", {200, 220, 230}},
        {"password prompt", {220}},
        {"transaction editor", {300, 310, 320, 330}},
        {"import window", {400, 410}},
        {"transaction list", {510}},
        {"column widths", {540}},
        {"search and rename", {550}},
        {"category editor", {630}},
        {"category list", {640}},
        {"line and bar chart", {710}},
        {"pie chart", {720}},
        {"export dialog", {800, 810, 820}},
        {"filter wizard", {900, 931, 932, 933, 934, 935}},
        {"filter listing", {940}},
        {"notes", {1000}},
    };
    for (const auto& w : windows)
        for (int context : w.contexts)
            EXPECT_TRUE(page_exists(context)) << "no page help/" << context << ".html for the " << w.window;
}

std::vector<fs::path> files_in(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> out;
    if (!fs::is_directory(folder)) return out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> attribute_values(const std::string& html, const std::string& attribute) {
    const std::regex pattern("\\b" + attribute + R"(\s*=\s*"([^"]*)\")", std::regex::icase);
    std::vector<std::string> out;
    for (std::sregex_iterator it(html.begin(), html.end(), pattern), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

std::set<std::string> ids_of(const std::string& html) {
    const auto values = attribute_values(html, "id");
    return {values.begin(), values.end()};
}

TEST(HelpPages, TheContentsPageLinksEveryPage) {
    const std::string index = read_file(kHelpSource / "index.html");
    ASSERT_FALSE(index.empty()) << "help/index.html is missing";
    std::set<std::string> linked;
    for (const std::string& href : attribute_values(index, "href"))
        linked.insert(href.substr(0, href.find('#')));
    const auto pages = files_in(kHelpSource, ".html");
    ASSERT_GE(pages.size(), 30u);
    for (const fs::path& page : pages) {
        const std::string name = page.filename().string();
        if (name != "index.html") {
            EXPECT_TRUE(linked.count(name)) << "the contents do not link " << name;
        }
    }
}

// A small check that each page is a whole HTML page whose elements are closed in order.
std::string structure_fault(const std::string& html) {
    if (!html.starts_with("<!DOCTYPE html>")) return "does not begin with <!DOCTYPE html>";
    if (html.find("<meta charset=\"utf-8\">") == std::string::npos) return "declares no utf-8";
    static const std::regex title(R"(<title>([^<]+)</title>)");
    if (!std::regex_search(html, title)) return "has no title";
    static const std::set<std::string> empty_elements{"meta", "link", "br", "hr", "img", "!DOCTYPE"};
    static const std::regex tag(R"(<(/?)([A-Za-z!][A-Za-z0-9]*)[^>]*>)");
    std::vector<std::string> open;
    for (std::sregex_iterator it(html.begin(), html.end(), tag), end; it != end; ++it) {
        std::string name = (*it)[2];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name == "!doctype" || empty_elements.count(name)) continue;
        if ((*it)[1].length() == 0) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes <" + (open.empty() ? std::string("nothing") : open.back()) + ">";
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return "<" + open.back() + "> is not closed";
    return {};
}

TEST(HelpPages, LinksResolveAndNothingIsLoadedFromOutside) {
    const auto pages = files_in(kHelpSource, ".html");
    ASSERT_FALSE(pages.empty());
    static const std::regex forbidden(
        R"(<\s*(script|iframe|object|embed|frame|base|form)\b|\son\w+\s*=|url\s*\(|@import|javascript:)",
        std::regex::icase);
    static const std::regex unquoted(R"(\b(href|src|srcset|action)\s*=\s*[^"\s])", std::regex::icase);
    for (const fs::path& page : pages) {
        const std::string name = page.filename().string();
        const std::string html = read_file(page);
        EXPECT_EQ(structure_fault(html), "") << name;
        EXPECT_FALSE(std::regex_search(html, forbidden)) << name << " holds a script or an outside resource";
        EXPECT_FALSE(std::regex_search(html, unquoted)) << name << " has a link without quotes";
        EXPECT_TRUE(attribute_values(html, "srcset").empty()) << name;

        std::vector<std::string> targets = attribute_values(html, "href");
        for (const std::string& src : attribute_values(html, "src")) targets.push_back(src);
        for (const std::string& target : targets) {
            const std::string file = target.substr(0, target.find('#'));
            const std::string fragment =
                target.find('#') == std::string::npos ? "" : target.substr(target.find('#') + 1);
            // Only pages of this folder: no address, no absolute path, no folder above.
            const bool local = target.find(':') == std::string::npos && !target.starts_with("/") &&
                               file.find('/') == std::string::npos && file.find('\\') == std::string::npos;
            EXPECT_TRUE(local) << name << " links outside the help: " << target;
            if (!local) continue;
            const fs::path to = file.empty() ? page : kHelpSource / file;
            EXPECT_TRUE(fs::is_regular_file(to)) << name << " links to a missing page: " << target;
            if (!fragment.empty() && fs::is_regular_file(to)) {
                EXPECT_TRUE(ids_of(read_file(to)).count(fragment))
                    << name << " links to a missing place: " << target;
            }
        }
    }
    for (const fs::path& css : files_in(kHelpSource, ".css"))
        EXPECT_FALSE(std::regex_search(read_file(css), forbidden)) << css.filename() << " loads something";
}

TEST(HelpPages, TheProgramFolderHoldsThePages) {
    std::vector<fs::path> source = files_in(kHelpSource, ".html");
    for (const fs::path& css : files_in(kHelpSource, ".css")) source.push_back(css);
    std::set<std::string> installed;
    for (const auto& ext : {".html", ".css"})
        for (const fs::path& p : files_in(kHelpInstalled, ext)) installed.insert(p.filename().string());
    std::set<std::string> expected;
    for (const fs::path& p : source) {
        expected.insert(p.filename().string());
        EXPECT_EQ(read_file(kHelpInstalled / p.filename()), read_file(p))
            << p.filename() << " differs beside the program";
    }
    EXPECT_EQ(installed, expected);
}

}  // namespace
}  // namespace qz

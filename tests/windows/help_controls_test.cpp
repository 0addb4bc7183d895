// The help pages name the program's controls as the program shows them: every button, menu
// item, toolbar button, check or option box and tab that a page marks as a control
// (<span class="control">...</span>) is the caption of such a control of one of the
// program's windows, or the tool tip of a control, in the page's language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt_tekst.h"
#include "program_windows.h"

namespace qz {
namespace {

using test::Language;
using test::ProgramWindows;

// A caption as a reader sees it: without the "&" that marks its access key, blanks as one.
std::string als_gelezen(const QString& tekst) {
    std::string r;
    const std::string s = tekst.toStdString();
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&')
                ++i;
            else
                continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!r.empty() && r.back() != ' ') r += ' ';
            continue;
        }
        r += c;
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

void voeg_toe(std::set<std::string>& namen, const QString& tekst) {
    const std::string t = als_gelezen(tekst);
    if (!t.empty()) namen.insert(t);
}

void acties(std::set<std::string>& namen, const QList<QAction*>& lijst) {
    for (QAction* a : lijst) {
        if (a->isSeparator()) continue;
        voeg_toe(namen, a->text());
        voeg_toe(namen, a->toolTip());
        if (QMenu* sub = a->menu()) acties(namen, sub->actions());
    }
}

// The captions and tool tips of the controls of a window as it stands.
void controls_van(QWidget& venster, std::set<std::string>& namen) {
    QList<QWidget*> alle = venster.findChildren<QWidget*>();
    alle.push_back(&venster);
    for (QWidget* w : alle) {
        // What the pointer shows over a control: a picture that is clicked, a list box.
        voeg_toe(namen, w->toolTip());
        if (auto* knop = qobject_cast<QAbstractButton*>(w)) {
            voeg_toe(namen, knop->text());
        } else if (auto* balk = qobject_cast<QMenuBar*>(w)) {
            acties(namen, balk->actions());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            acties(namen, menu->actions());
        } else if (auto* knoppen = qobject_cast<QToolBar*>(w)) {
            acties(namen, knoppen->actions());
        } else if (auto* lijst = qobject_cast<QComboBox*>(w)) {
            // The prompt a box shows while nothing is chosen.
            voeg_toe(namen, lijst->placeholderText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) voeg_toe(namen, tabs->tabText(i));
        }
    }
}

// Every control caption of every window of the program, in the language.
const std::set<std::string>& controls(Language taal) {
    static std::map<Language, std::set<std::string>> gevonden;
    auto it = gevonden.find(taal);
    if (it != gevonden.end()) return it->second;
    std::set<std::string>& namen = gevonden[taal];
    for (const test::ProgramWindow& rij : test::program_windows()) {
        ProgramWindows w(taal);
        rij.open(w, [&](QWidget& venster, const std::string&) { controls_van(venster, namen); });
    }
    return namen;
}

// The text of a page with its character references read.
std::string als_tekst(std::string html) {
    static const std::pair<const char*, const char*> kNamen[] = {
        {"&lt;", "<"},       {"&gt;", ">"},   {"&quot;", "\""},
        {"&#39;", "'"},      {"&nbsp;", " "}, {"&rsaquo;", "\xE2\x80\xBA"},
        {"&hellip;", "..."}, {"&amp;", "&"}};
    for (const auto& [naam, teken] : kNamen)
        for (std::size_t p = 0; (p = html.find(naam, p)) != std::string::npos; p += std::strlen(teken))
            html.replace(p, std::strlen(naam), teken);
    std::string r;
    for (char c : html) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// The controls a page names: the texts of its <span class="control"> elements.
std::vector<std::string> genoemde_controls(const std::string& html) {
    static const std::regex kControl(R"(<span class="control">([^<]*)</span>)");
    std::vector<std::string> r;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kControl); it != std::sregex_iterator();
         ++it)
        r.push_back(als_tekst((*it)[1].str()));
    return r;
}

// What a page names that no control of the program shows.
std::vector<std::string> onbekende_controls(const std::string& html, const std::set<std::string>& namen) {
    std::vector<std::string> r;
    for (const std::string& c : genoemde_controls(html))
        if (!namen.count(c)) r.push_back(c);
    return r;
}

std::string lees(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HelpControls, EveryControlAPageNamesIsACaptionOfTheProgram) {
    int genoemd = 0;
    for (const auto& e : std::filesystem::directory_iterator(QZ_SOURCE_DIR "/help")) {
        if (e.path().extension() != ".html") continue;
        const std::string html = lees(e.path());
        const Language taal =
            html.find("<html lang=\"nl\"") != std::string::npos ? Language::Dutch : Language::English;
        SCOPED_TRACE(e.path().filename().string());
        genoemd += static_cast<int>(genoemde_controls(html).size());
        EXPECT_EQ(onbekende_controls(html, controls(taal)), std::vector<std::string>{});
    }
    // The pages do mark what they name.
    EXPECT_GT(genoemd, 100);
}

// The check itself: a page that sends the reader to a button no window has is caught, the
// real captions (a menu item, a toolbar button's tool tip, a check box, a button with an
// access key) pass, also broken over lines.
TEST(HelpControls, FindsAControlNoWindowHas) {
    const std::set<std::string>& namen = controls(Language::English);
    const std::string pagina =
        "<li>Choose <span class=\"control\">Split this transaction</span> in the <span "
        "class=\"control\">Transactions</span> menu or <span class=\"control\">Add new split</span> on\n"
        "the list's toolbar.</li> <span class=\"control\">Hide splitted\n  transactions</span> <span "
        "class=\"control\">Save</span> <span class=\"control\">Cancel</span> <span class=\"control\">Show "
        "balance</span> <span class=\"ui\">Enter a new split</span>";
    EXPECT_EQ(onbekende_controls(pagina, namen), std::vector<std::string>{"Add new split"});
}

}  // namespace
}  // namespace qz

// A change of language with a window open leaves none of the old language's texts in it
// or in the main window: captions, tips, box items, column heads, menus and titles.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTextDocument>
#include <set>
#include <string>
#include <vector>

#include "language/ingebouwde_teksten.h"
#include "language/qf_properties.h"
#include "program_windows.h"

namespace qz {
namespace {

using test::Language;
using test::ProgramWindow;
using test::ProgramWindows;

std::set<QString> texts_of(Language l) {
    std::set<QString> r;
    auto add = [&](std::span<const Ingebouwde_tekst> ts) {
        for (const Ingebouwde_tekst& t : ts) r.insert(platform::to_qt(t.tekst).simplified());
    };
    if (l == Language::English) {
        add(Engelse_teksten());
    } else {
        add(Nederlandse_teksten_1());
        add(Nederlandse_teksten_2());
    }
    return r;
}

// The texts of the old language that the new one does not share: whole texts of three
// characters or more, and the longer ones also where they stand inside a caption that
// joins them with a value ("7 Categories found").
struct OldTexts {
    std::set<QString> whole;
    std::vector<QString> parts;

    OldTexts(Language old_language, Language new_language) {
        const std::set<QString> nieuw = texts_of(new_language);
        // The names the windows' rows give their categories are data, not texts.
        // The transaction list's column heads read the same in every language.
        const std::set<QString> data = {"Boodschappen", "Auto",         "Datum",
                                        "Van\\Aan",     "Omschrijving", "Catagorie",
                                        "Bedrag (in)",  "Bedrag (uit)", "Saldo"};
        for (const QString& t : texts_of(old_language)) {
            if (t.size() < 3 || nieuw.count(t) || data.count(t)) continue;
            // A text made only of digits, signs and names reads the same in both.
            bool letters = false;
            for (QChar c : t) letters = letters || c.isLetter();
            if (!letters) continue;
            whole.insert(t);
            if (t.size() >= 8) parts.push_back(t);
        }
    }

    // Which old text the shown text is or holds; empty when none.
    QString found_in(const QString& shown) const {
        const QString s = shown.simplified().remove('&');
        if (s.isEmpty()) return {};
        if (whole.count(s)) return s;
        for (const QString& p : parts) {
            const qsizetype at = s.indexOf(p);
            if (at < 0) continue;
            const qsizetype end = at + p.size();
            const bool starts = at == 0 || !s[at - 1].isLetter();
            const bool ends = end == s.size() || !s[end].isLetter();
            if (starts && ends) return p;
        }
        return {};
    }
};

QString plain(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Every text the window and its shown child widgets show.
std::vector<std::pair<std::string, QString>> shown_texts(QWidget& window) {
    std::vector<std::pair<std::string, QString>> r;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        // A hidden control (a closed info bar, a tab page not chosen) is set as it shows.
        if (w != &window && !w->isVisibleTo(&window)) continue;
        const std::string name = w->metaObject()->className();
        if (w->isWindow()) r.push_back({"title of " + name, w->windowTitle()});
        r.push_back({"tip of " + name, w->toolTip()});
        if (auto* l = qobject_cast<QLabel*>(w)) r.push_back({"label", plain(l->text())});
        if (auto* b = qobject_cast<QAbstractButton*>(w)) r.push_back({"button", b->text()});
        if (auto* g = qobject_cast<QGroupBox*>(w)) r.push_back({"frame", g->title()});
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) r.push_back({"box item", c->itemText(i)});
            r.push_back({"box prompt", c->placeholderText()});
            if (c->isEditable()) r.push_back({"box text", c->currentText()});
        }
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) r.push_back({"tab", t->tabText(i)});
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                r.push_back({"column head", v->model()->headerData(c, Qt::Horizontal).toString()});
        // The system menu of a tool window holds Qt's own texts, which follow the desktop.
        const bool system_menu = qobject_cast<QMdiSubWindow*>(w) ||
                                 (qobject_cast<QMenu*>(w) && qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        if (system_menu) continue;
        for (QAction* a : w->actions()) {
            r.push_back({"action", a->text()});
            r.push_back({"action tip", a->toolTip()});
        }
    }
    return r;
}

class WindowLanguage : public ::testing::TestWithParam<ProgramWindow> {};

// Each state of the window switches the language (English to Dutch, then back, and so
// on) as the program settings do, and looks for texts of the language it left.
TEST_P(WindowLanguage, AChangeLeavesNoTextOfTheOldLanguage) {
    const ProgramWindow& window = GetParam();
    ProgramWindows w(Language::English);
    Language huidig = Language::English;
    std::vector<std::string> oud;
    int checked = 0;
    window.open(w, [&](QWidget& shown, const std::string& state) {
        ++checked;
        const Language nieuw = huidig == Language::English ? Language::Dutch : Language::English;
        if (nieuw == Language::English)
            Vul_taal_Engels(w.taal);
        else
            Vul_taal_Nederlands(w.taal);
        reassign_open_windows(*w.core);
        QCoreApplication::processEvents();
        const OldTexts old_texts(huidig, nieuw);
        for (QWidget* win : {&shown, static_cast<QWidget*>(w.core.get())}) {
            for (const auto& [kind, text] : shown_texts(*win)) {
                const QString found = old_texts.found_in(text);
                if (!found.isEmpty())
                    oud.push_back(state + " (" + test::language_name(nieuw) + "): " + kind + " \"" +
                                  text.toStdString() + "\" holds \"" + found.toStdString() + "\"");
            }
        }
        huidig = nieuw;
    });
    EXPECT_GT(checked, 0) << "the window was not shown";
    std::string lijst;
    for (const std::string& o : oud) lijst += "\n  " + o;
    EXPECT_TRUE(oud.empty()) << test::row_name(window) << lijst;
}

// The program's own windows; Probelet, Patchwell and the translator carry texts of their
// own, and the splash shows only at start, before any change of language.
std::vector<ProgramWindow> windows_with_language_texts() {
    std::vector<ProgramWindow> r;
    for (const ProgramWindow& p : test::program_windows()) {
        const std::string name = test::row_name(p);
        if (name.rfind("QF_", 0) == 0 && name != "QF_update" && name != "QF_popup_splash") r.push_back(p);
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowLanguage, ::testing::ValuesIn(windows_with_language_texts()),
                         [](const auto& info) { return test::row_name(info.param); });

}  // namespace
}  // namespace qz

// Every caption of every window fits its control, in English and in Dutch, with the
// program font.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <string>
#include <vector>

#include "ledger/qf_tb_lijstcatagorien.h"
#include "platform/controls.h"
#include "platform/lettertype.h"
#include "program_windows.h"
#include "support/mutatie_records.h"
#include "support/text_fit.h"

namespace qz {
namespace {

using test::Language;
using test::ProgramWindow;
using test::ProgramWindows;

// Puts each entry on its own indented line for gtest failure messages; an empty vector gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string r;
    for (const std::string& l : lines) r += "\n  " + l;
    return r;
}

// Each parameter pairs one language with one row of program_windows().
class WindowTexts : public ::testing::TestWithParam<std::tuple<Language, ProgramWindow>> {};

TEST_P(WindowTexts, EveryCaptionFitsItsControl) {
    const auto& [language, window] = GetParam();
    // The program windows are built in the row's language, so every caption is measured in that
    // language.
    ProgramWindows w(language);
    std::vector<std::string> unfit;
    int checked = 0;
    // open calls the callback once for each state of the window it shows; checked counts those
    // states.
    window.open(w, [&](QWidget& shown, const std::string& state) {
        ++checked;
        // Each unfit text is prefixed with the state in which it was seen.
        for (const std::string& u : test::unfit_texts(shown)) unfit.push_back(state + ": " + u);
    });
    EXPECT_GT(checked, 0) << "the window was not shown";
    EXPECT_TRUE(unfit.empty()) << test::row_name(window) << " in " << test::language_name(language)
                               << joined(unfit);
}

// Combine produces every row in both languages, so the suite has twice as many tests as there are
// rows.
INSTANTIATE_TEST_SUITE_P(AllWindows, WindowTexts,
                         ::testing::Combine(::testing::Values(Language::English, Language::Dutch),
                                            ::testing::ValuesIn(test::program_windows())),
                         [](const auto& info) {
                             // The test name joins the language name and the row name with an
                             // underscore.
                             return std::string(test::language_name(std::get<0>(info.param))) + "_" +
                                    test::row_name(std::get<1>(info.param));
                         });

// A window the program can open has its row in program_windows(), so that it is checked.
TEST(WindowTextsTable, HoldsEveryWindowTheProgramRegisters) {
    ProgramWindows w(Language::English);
    // Every Venster value up to Aantal is tried, but only names the registry knows must have a
    // row.
    for (int v = 0; v < static_cast<int>(Venster::Aantal); ++v) {
        const std::string name = window_name(static_cast<Venster>(v));
        if (!w.core->windows().knows(name)) continue;
        bool listed = false;
        // A linear search through the table for each name.
        for (const ProgramWindow& row : test::program_windows()) listed = listed || row.name == name;
        EXPECT_TRUE(listed) << name << " has no row in program_windows() (tests/windows/program_windows.h)";
    }
}

TEST(ProgramFont, IsTheMetricCompatibleSansSerif) {
    // Makes sure an application exists before its font is asked for.
    test::qt_app();
    const QFontInfo info(QApplication::font());
    // QFontInfo reports the font that was actually matched, so a substituted family or size fails
    // here even though the requested font was set.
    EXPECT_EQ(info.family(), QString::fromLatin1(platform::kProgramFontFamily));
    EXPECT_EQ(info.pixelSize(), platform::kProgramFontPixels);
}

// The checker itself: a caption that is too long is found for each kind of control.
TEST(TextFit, FindsACaptionThatIsCut) {
    test::qt_app();
    QWidget window;
    // Sixty wide letters, far more than any of these controls can show.
    const std::string lang(60, 'W');
    platform::Label label(&window);
    label.move(0, 0, 1500, 240);
    platform::Label wrapping(&window);
    wrapping.move(0, 300, 1500, 240);
    wrapping.set_word_wrap(true);
    platform::CommandButton button(&window);
    button.move(0, 600, 1500, 375);
    platform::CheckBox check(&window);
    check.move(0, 1000, 1500, 300);
    platform::OptionButton option(&window);
    option.move(0, 1400, 1500, 300);
    platform::Frame frame(&window);
    frame.move(0, 1800, 1500, 600);
    platform::ComboBox prompt(&window);
    prompt.move(1600, 0, 1500, 315);
    platform::ComboBox items(&window);
    items.move(1600, 400, 1500, 315);
    window.resize(400, 200);

    // Short captions first: with "OK" in every control the checker must report nothing, which
    // shows the later failures come from the long texts.
    for (auto* c : std::initializer_list<platform::Label*>{&label, &wrapping}) c->set_caption("OK");
    button.set_caption("OK");
    check.set_caption("OK");
    option.set_caption("OK");
    frame.set_caption("OK");
    prompt.combo()->setPlaceholderText("OK");
    items.add_item("OK");
    items.set_list_index(0);
    // A prompt that is not shown is not seen.
    items.combo()->setPlaceholderText(QString::fromStdString(lang));
    EXPECT_TRUE(test::unfit_texts(window).empty()) << joined(test::unfit_texts(window));

    label.set_caption(lang);
    wrapping.set_caption("Several short words that wrap onto more lines than the label holds");
    button.set_caption(lang);
    check.set_caption(lang);
    option.set_caption(lang);
    frame.set_caption(lang);
    prompt.combo()->setPlaceholderText(QString::fromStdString(lang));
    // A second item, not chosen, is still checked against the box's width.
    items.add_item(lang);  // an item not chosen yet
    const auto unfit = test::unfit_texts(window);
    // Eight entries: label, wrapping label, button, check box, option button, frame, and two from
    // combo boxes (the prompt and the unchosen item), which the loop below matches under the one
    // kind "combo box".
    ASSERT_EQ(unfit.size(), 8u) << joined(unfit);
    for (const char* kind :
         {"label", "wrapping label", "button", "check box", "option button", "frame", "combo box"}) {
        bool found = false;
        // rfind with position 0 is a prefix test: an entry counts when it begins with the kind
        // followed by a quote.
        for (const std::string& u : unfit) found = found || u.rfind(std::string(kind) + " \"", 0) == 0;
        EXPECT_TRUE(found) << kind << joined(unfit);
    }
}

TEST(TextFit, FindsToolbarButtonsBehindTheOverflow) {
    test::qt_app();
    QWidget window;
    platform::Toolbar bar(&window);
    // Twelve buttons, "Button 1" to "Button 12", more than the narrow bar can show.
    for (int i = 1; i <= 12; ++i) bar.set_caption(bar.add_button(), "Button " + std::to_string(i));
    bar.move(0, 0, 6000, 900);
    window.resize(1000, 100);
    window.show();
    QCoreApplication::processEvents();
    // Buttons moved behind the overflow count as cut captions.
    EXPECT_FALSE(test::unfit_texts(window).empty());
    // With the wider bar every button fits, so nothing may be reported.
    bar.set_width(15000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::unfit_texts(window).empty()) << joined(test::unfit_texts(window));
}

// The category list's status bar, in the window's place and width of the first window
// layout, shows the budget rest whole, the Dutch "per maand" included, for rests of up to
// six digits with a sign; the count and the clicked category's budget (panel 2, the rest
// of the bar) show whole or cut, then whole in the panel's tool tip; the window keeps its
// place and width.
TEST(CategoryListStatusBar, ShowsTheBudgetRestWholeAndTheClickedBudgetWholeOrInItsTooltip) {
    // Builds one category record of eight fields, each followed by kVeldTeken; the third field is
    // the kind and the sixth the budget.
    const auto categorie = [](const std::string& naam, const char* soort, const std::string& budget) {
        std::string r;
        for (const std::string& v : {naam, std::string("x"), std::string(soort), "CAT-" + naam,
                                     std::string("1"), budget, std::string(), std::string("0")})
            r += v + kVeldTeken;
        return r;
    };
    for (const Language language : {Language::English, Language::Dutch}) {
        // Kind 0 (expense) takes its budget off the rest, kind 1 (income) adds it.
        const std::pair<const char*, const char*> budgetten[] = {
            {"0", "0"}, {"0", "300"}, {"0", "1250"}, {"0", "999999"}, {"1", "999999"}, {"0", "-999999"}};
        for (const auto& [soort, budget] : budgetten) {
            SCOPED_TRACE(std::string(test::language_name(language)) + " " + soort + " " + budget);
            // A fresh program per case, so each list holds only the one category.
            ProgramWindows w(language);
            w.data.Huidige_munteenheid = "\x80";
            w.data.lst_catagorien.append(categorie("Huur", soort, budget));
            w.core->mnu_catagorie_Click();
            auto* lijst = dynamic_cast<QF_tb_LijstCatagorien*>(
                w.core->windows().loaded(Venster::QF_tb_LijstCatagorien));
            ASSERT_NE(lijst, nullptr);
            QApplication::processEvents();
            // The window's rectangle right after opening, against which every later check
            // compares.
            const QRect plaats = lijst->frame_widget()->geometry();
            const auto panelen = [&](const char* wanneer) {
                QApplication::processEvents();
                EXPECT_EQ(lijst->frame_widget()->geometry(), plaats) << wanneer;
                auto* balk = static_cast<QStatusBar*>(lijst->StatusBar->widget());
                // A cut panel text is allowed only when it is panel 2's text and that panel's tool
                // tip repeats the text in full.
                for (const std::string& fout : test::unfit_panel_texts(*balk)) {
                    QLabel* twee = lijst->StatusBar->panel_label(2);
                    const bool twee_in_tip =
                        fout.find("\"" + twee->text().toStdString() + "\"") != std::string::npos &&
                        twee->toolTip() == twee->text();
                    EXPECT_TRUE(twee_in_tip) << wanneer << " " << fout;
                }
            };
            panelen("opened");
            lijst->LV_browse_categorien.set_selected_index(1);
            // Selecting index 1 and calling the click handler does what a user's click would, so
            // panel 2 shows the clicked category's budget.
            lijst->LV_browse_categorien_Click();
            panelen("clicked");
            // The menu handler is called a second time after the checks of each case.
            w.core->mnu_catagorie_Click();
        }
    }
}

}  // namespace
}  // namespace qz

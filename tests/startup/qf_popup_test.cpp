// The splash window of start-up and the About box.

#include "app/qf_popup.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>

#include "startup_fixture.h"

namespace qz {
namespace {

using platform::Form;

// Shows the main window first, so the popup is shown over a window that is already on screen.
class Popup : public ::testing::Test, public test::StartupFixture {
  protected:
    Popup() { core->show(); }

    // Shows the splash as start-up does; check runs while it is shown.
    void toon_splash(std::function<void(QF_popup&)> check) {
        // Emptying Over_modus makes the form load as the splash; the About test below sees the
        // About command set it to "1".
        data.Over_modus.clear();
        // The hook runs check while the form is shown modally; dynamic_cast throws if the form
        // shown is not a QF_popup.
        on_modal["QF_popup"] = [check](Form& f) { check(dynamic_cast<QF_popup&>(f)); };
        // If load returns null nothing is shown, check never runs, and its expectations are
        // silently skipped.
        if (Form* f = core->windows().load(Venster::QF_popup)) f->show_modal(nullptr);
    }
    // Counts the icons among the five whose first picture shows and whose second is hidden, giving
    // 0 to 5.
    int lit_icons(QF_popup& p) {
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += p.Loadpic(k, 0).visible() && !p.Loadpic(k, 1).visible();
        return n;
    }
};

TEST_F(Popup, SplashStepsThroughItsCaptionsWithFallbacksAndClosesItself) {
    // Nothing in the tables for the loading captions yet, as at start-up.
    for (int i = 6; i <= 10; ++i) taal.Slot(7, i).clear();
    std::vector<std::string> captions;
    std::vector<int> progress;
    std::vector<int> lit;
    bool closed_by_timer = false;
    toon_splash([&](QF_popup& p) {
        EXPECT_TRUE(p.Timer1.enabled());
        EXPECT_EQ(p.Timer1.interval(), 1300);
        EXPECT_EQ(p.Timer2.interval(), 100);
        EXPECT_FALSE(p.Pic_dankwoord.visible());
        EXPECT_EQ(p.lbl_type.caption(), std::string("ZODERUV ") + kProgrammaVersie);
        EXPECT_EQ(lit_icons(p), 0);
        // Calls the Timer2 handler by hand twelve times instead of waiting 100 ms per tick, so
        // each step can be read at once.
        for (int tick = 1; tick <= 12; ++tick) {
            p.Timer2_Timer();
            // Stores a caption only when it changes, so the twelve ticks yield the five distinct
            // captions.
            if (captions.empty() || captions.back() != p.loader.caption())
                captions.push_back(p.loader.caption());
            progress.push_back(p.ProgressBar.value());
            lit.push_back(lit_icons(p));
        }
        // The Timer1 handler ends the splash; loaded() turning false shows the form closed itself.
        p.Timer1_Timer();
        closed_by_timer = !p.loaded();
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Loading: Settings ...", "Loading: DuziRurodas ...",
                                                  "Loading: Modules ...", "Loading: Graphics ...",
                                                  "Starting interface"}));
    // The bar rises 10 per tick, reaches 80 at tick 8 and holds there, for example 8 × 10 = 80.
    EXPECT_EQ(progress, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 80, 80, 80, 80}));
    EXPECT_EQ(lit, (std::vector<int>{1, 1, 1, 2, 3, 3, 4, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(closed_by_timer);
    EXPECT_EQ(data.Vlag(Venster::QF_popup), 0);
    // The fallbacks stay in the tables until a language file is read.
    EXPECT_EQ(taal.Tekst(7, 9), "Loading: Graphics ...");
}

// With the fixture's texts in place, the first tick shows "7.6", and neither a click nor a double
// click closes the splash.
TEST_F(Popup, SplashUsesTheTextsInTheTablesAndIgnoresClicks) {
    toon_splash([&](QF_popup& p) {
        p.Timer2_Timer();
        EXPECT_EQ(p.loader.caption(), "7.6");
        QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseDClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(p.loaded());
    });
}

TEST_F(Popup, AboutBoxShowsItsTextsStaysAndClosesOnItsSurface) {
    // The About box is opened twice to show it can be opened again after it has been closed.
    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer);
        bool checked = false;
        on_modal["QF_popup"] = [&](Form& f) {
            auto& p = dynamic_cast<QF_popup&>(f);
            checked = true;
            EXPECT_NEAR(p.height(), 5740, 15);
            EXPECT_EQ(p.width(), 6465);
            EXPECT_FALSE(p.ProgressBar.visible());
            EXPECT_FALSE(p.loader.visible());
            EXPECT_FALSE(p.Timer1.enabled());
            EXPECT_FALSE(p.Timer2.enabled());
            for (int k = 1; k <= 5; ++k) {
                EXPECT_FALSE(p.Loadpic(k, 0).visible());
                EXPECT_FALSE(p.Loadpic(k, 1).visible());
            }
            EXPECT_TRUE(p.Pic_dankwoord.visible());
            EXPECT_EQ(p.lbl_1.caption(), "7.0");
            EXPECT_EQ(p.lbl_2.caption(), "7.1");
            EXPECT_EQ(p.lbl_nfo_1.caption(), kProgrammaVersie);
            EXPECT_EQ(p.lbl_5.caption(), "7.4");
            EXPECT_EQ(p.lbl_6.caption(), "7.5");
            EXPECT_EQ(p.cmd_annuleer.caption(), "7.14");
            // A click on a label is not a click on the window.
            QTest::mouseClick(p.lbl_5.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            EXPECT_TRUE(p.loaded());
            QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_FALSE(p.loaded());
        };
        core->menu("mnu_extra_overons").click();
        // Runs pending deleteLater deletions, so a form deleted on close is gone before the next
        // round opens it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(checked);
        EXPECT_EQ(data.Over_modus, "1");
    }
}

}  // namespace
}  // namespace qz

// Every window that keeps its size gets back exactly the size it had, however often it is
// opened and closed: the notes window (its size) and the four tool windows (their place and
// size). Each is shown for real, with the frame that the platform puts around a window of
// its own (Qt's offscreen platform draws one of 2 pixels on every side).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "program_windows.h"

namespace qz::test {
namespace {

TEST(WindowSizes, TheNotesWindowKeepsItsSizeThroughEveryOpening) {
    ProgramWindows w(Language::English);
    w.core->places.Notities_formaat = {8000, 6000};
    std::vector<std::string> maten;
    for (int keer = 0; keer < 5; ++keer) {
        QSize binnen, buiten;
        w.with_modal([&] { w.core->menu("mnu_notities").click(); },
                     [&](platform::Form& f) {
                         f.show();
                         ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
                         binnen = f.size();
                         buiten = f.frameGeometry().size();
                         f.close();  // the close box
                     });
        const WindowSize m = w.core->places.Notities_formaat;
        maten.push_back(std::to_string(m.Width) + "x" + std::to_string(m.Height) + " inside " +
                        std::to_string(binnen.width()) + "x" + std::to_string(binnen.height()) + " frame " +
                        std::to_string(buiten.width() - binnen.width()) + "x" +
                        std::to_string(buiten.height() - binnen.height()));
    }
    // 8000 x 6000 twips are 533 x 400 pixels (7995 x 6000 twips as whole pixels); the
    // desktop's frame comes around them.
    for (const std::string& m : maten) EXPECT_EQ(m, "7995x6000 inside 533x400 frame 4x4");
}

// Each tool window, opened and closed five times, has the same frame at every opening and
// keeps the same rectangle: the one of its first closing (the layout's rectangle in whole
// pixels, or the window's own minimum where the layout gives less).
TEST(WindowSizes, EachToolWindowKeepsItsPlaceAndSizeThroughEveryOpening) {
    ProgramWindows w(Language::English);
    w.core->Set_layout_1();
    const struct {
        const char* menu;
        Venster venster;
        Vensterrechthoek WindowPlaces::*plek;
    } vensters[] = {
        {"mnu_Lijstmutaties", Venster::QF_tb_LijstMutaties, &WindowPlaces::Rechthoek_lijstmutaties},
        {"mnu_catagorie", Venster::QF_tb_LijstCatagorien, &WindowPlaces::Rechthoek_lijstcatagorien},
        {"mnu_grafiek_lijn", Venster::QF_tb_Grafiek_Line, &WindowPlaces::Rechthoek_grafiek_lijn},
        {"mnu_grafiek_pie", Venster::QF_tb_Grafiek_pie, &WindowPlaces::Rechthoek_grafiek_pie},
    };
    auto tekst = [](const Vensterrechthoek& r) {
        return std::to_string(r.Width) + "x" + std::to_string(r.Height) + "+" + std::to_string(r.Left) + "+" +
               std::to_string(r.Top);
    };
    for (const auto& v : vensters) {
        SCOPED_TRACE(v.menu);
        ASSERT_GT((w.core->places.*v.plek).Width, 0);
        std::vector<std::string> frames, opgeslagen;
        for (int keer = 0; keer < 6; ++keer) {
            w.core->menu(v.menu).click();
            platform::Form* f = w.core->windows().loaded(v.venster);
            ASSERT_NE(f, nullptr);
            ASSERT_NE(f->sub_window(), nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            const QRect g = f->sub_window()->geometry();
            frames.push_back(std::to_string(g.width()) + "x" + std::to_string(g.height()) + "+" +
                             std::to_string(g.x()) + "+" + std::to_string(g.y()));
            w.core->menu(v.menu).click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(w.core->windows().loaded(v.venster), nullptr);
            opgeslagen.push_back(tekst(w.core->places.*v.plek));
        }
        for (int keer = 2; keer < 6; ++keer) {
            EXPECT_EQ(frames[keer], frames[1]) << keer;
            EXPECT_EQ(opgeslagen[keer], opgeslagen[0]) << keer;
        }
        EXPECT_EQ(frames[0], frames[1]);
    }
}

}  // namespace
}  // namespace qz::test

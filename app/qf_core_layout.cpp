// The main window's window layouts (quick screens) and its resize handler.

#include <QMdiArea>
#include <QMenuBar>
#include <QResizeEvent>
#include <QToolBar>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

#include "app/qf_core.h"
#include "platform/qt_tekst.h"

namespace qz {

namespace {
constexpr int kMinimumBreedte = 15240;
constexpr int kMinimumHoogte = 10605;
}  // namespace

LayoutInput QF_Core::layout_input() const {
    LayoutInput in;
    const QRect frame = frameGeometry();
    in.width = platform::to_twips(frame.width());
    in.height = platform::to_twips(frame.height());
    // The toolbar's top within the area below the menu bar.
    const QToolBar* quick = Toolbar_quickscreens_->toolbar();
    int top = quick->geometry().top();
    if (menuBar() && menuBar()->isVisible() && !menuBar()->isNativeMenuBar()) top -= menuBar()->height();
    in.toolbar_top = platform::to_twips(top);
    return in;
}

void QF_Core::set_layout(int n, const char* code) {
    const LayoutInput in = layout_input();
    trap(code, [&] { compute_layout(n, in, places); });
}

void QF_Core::Set_layout_1() {
    set_layout(1, "#FF5-0");
}
void QF_Core::Set_layout_2() {
    set_layout(2, "#FF5-1");
}
void QF_Core::Set_layout_3() {
    set_layout(3, "#FF5-1");
}
void QF_Core::Set_layout_4() {
    set_layout(4, "#FF5-2");
}

void QF_Core::apply_quick_screen(int n, const char* code) {
    trap(code, [&] {
        Sluit_alle_vensters();
        switch (n) {
            case 1:
                Set_layout_1();
                break;
            case 2:
                Set_layout_2();
                break;
            case 3:
                Set_layout_3();
                break;
            case 4:
                Set_layout_4();
                break;
            default:
                return;
        }
        // The open commands toggle: only a closed window is opened.
        if (data_.Vlag(Venster::QF_tb_LijstMutaties) == 0) mnu_Lijstmutaties_Click();
        if (n <= 3 && data_.Vlag(Venster::QF_tb_LijstCatagorien) == 0) mnu_catagorie_Click();
        if ((n == 1 || n == 3) && data_.Vlag(Venster::QF_tb_Grafiek_Line) == 0) mnu_grafiek_lijn_Click();
        if ((n == 1 || n == 2) && data_.Vlag(Venster::QF_tb_Grafiek_pie) == 0) mnu_grafiek_pie_Click();
        verbreed_kolom(n);
    });
}

// A window of the right-hand column that took more room than the layout gave it, to show
// its texts whole (the category list widens itself where its status panels need it),
// widens the column: the layout is computed again with that width, and every open window
// of it goes to its new place, the transaction list as much narrower.
void QF_Core::verbreed_kolom(int n) {
    if (n < 1 || n > 3) return;
    const Vensterrechthoek WindowPlaces::*const kolom[] = {&WindowPlaces::Rechthoek_lijstcatagorien,
                                                           &WindowPlaces::Rechthoek_grafiek_lijn,
                                                           &WindowPlaces::Rechthoek_grafiek_pie};
    const Venster vensters[] = {Venster::QF_tb_LijstCatagorien, Venster::QF_tb_Grafiek_Line,
                                Venster::QF_tb_Grafiek_pie};
    const std::int32_t breedte = places.Rechthoek_lijstcatagorien.Width;
    std::int32_t nodig = 0;
    for (const Venster v : vensters)
        if (const platform::Form* f = windows_.loaded(v)) nodig = std::max(nodig, f->width());
    // (A width read back from the screen may differ from the twips it was given by a pixel.)
    if (nodig <= breedte + platform::to_twips(1)) return;
    LayoutInput in = layout_input();
    in.column_minimum = nodig;
    compute_layout(n, in, places);
    const std::pair<Venster, const Vensterrechthoek*> plaatsen[] = {
        {Venster::QF_tb_LijstMutaties, &places.Rechthoek_lijstmutaties},
        {vensters[0], &(places.*kolom[0])},
        {vensters[1], &(places.*kolom[1])},
        {vensters[2], &(places.*kolom[2])},
    };
    for (const auto& [v, r] : plaatsen)
        if (platform::Form* f = windows_.loaded(v)) f->move_to(r->Left, r->Top, r->Width, r->Height);
}

void QF_Core::Quickscreen_1() {
    apply_quick_screen(1, "#FF5-3");
}
void QF_Core::Quickscreen_2() {
    apply_quick_screen(2, "#FF5-4");
}
void QF_Core::Quickscreen_3() {
    apply_quick_screen(3, "#FF5-5");
}
void QF_Core::Quickscreen_4() {
    apply_quick_screen(4, "#FF5-6");
}

void QF_Core::Quickscreen(int layout) {
    switch (layout) {
        case 1:
            Quickscreen_1();
            break;
        case 2:
            Quickscreen_2();
            break;
        case 3:
            Quickscreen_3();
            break;
        case 4:
            Quickscreen_4();
            break;
        default:
            break;
    }
}

void QF_Core::Sluit_alle_vensters() {
    static const Venster kVolgorde[] = {
        Venster::QF_Catagorie,
        Venster::QF_FileSettings,
        Venster::QF_DuziRuroda,
        Venster::QF_DuziRuroda_Mail,
        Venster::QF_HTMLExport,
        Venster::QF_Importeer,
        Venster::QF_Mutatie,
        Venster::QF_popup,
        Venster::QF_Properties,
        Venster::QF_tb_Grafiek_Line,
        Venster::QF_tb_Grafiek_pie,
        Venster::QF_tb_internet_update,
        Venster::QF_tb_LijstCatagorien,
        Venster::QF_tb_LijstMutaties,
        Venster::QF_Wizzard,
        Venster::QF_Notities,
        Venster::QF_Password,
        Venster::QF_Zoek_Benoem,
    };
    for (Venster v : kVolgorde) {
        try {
            if (data_.Vlag(v) == 1) windows_.unload(v);
        } catch (const std::exception&) {
            // Go on with the next window.
        }
    }
}

void QF_Core::Clear_screen() {
    Sluit_alle_vensters();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void QF_Core::MDIForm_Resize() {
    if (isMinimized() || in_resize_) return;
    in_resize_ = true;
    try {
        const QRect frame = frameGeometry();
        const QSize rand = frame.size() - geometry().size();
        int w = frame.width();
        int h = frame.height();
        if (platform::to_twips(w) < kMinimumBreedte) w = platform::to_pixels(kMinimumBreedte);
        if (platform::to_twips(h) < kMinimumHoogte) h = platform::to_pixels(kMinimumHoogte);
        if (w != frame.width() || h != frame.height()) resize(w - rand.width(), h - rand.height());
        // Ends silently on a failure: the rectangles and the status bar keep their values.
        WindowPlaces nieuw = places;
        compute_layout(1, layout_input(), nieuw);
        places = nieuw;
        Update_statusbar();
    } catch (const std::exception&) {
    }
    in_resize_ = false;
}

void QF_Core::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void QF_Core::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Restored from minimised: the size may have changed meanwhile.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) MDIForm_Resize();
}

}  // namespace qz

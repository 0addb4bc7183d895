// The line and bar chart window QF_tb_Grafiek_Line: one year per month, per category or as balance.
#include "charts/qf_tb_grafiek_line.h"

#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "app/bestandsinstellingen.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterbeheer.h"
#include "charts/grafiek_knoppen.h"
#include "charts/grafiek_opslaan.h"
#include "charts/lijn_infobalk.h"
#include "charts/lijn_tekst_qt.h"
#include "charts/venster_opname.h"
#include "ledger/catagorien.h"
#include "platform/kleur_qt.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

// Copies the raster pixel by pixel into a 32-bit image. The image is at least 1×1 because a
// zero-sized QImage is null: a 0×0 raster yields one pixel in the background colour, which the
// fill supplies.
QImage als_qimage(const Raster& r) {
    QImage img(std::max(1, r.width()), std::max(1, r.height()), QImage::Format_RGB32);
    img.fill(qt_rgb(kKleurAchtergrond));
    for (int y = 0; y < r.height(); ++y) {
        auto* rij = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < r.width(); ++x) rij[x] = qt_rgb(r.pixel(x, y));
    }
    return img;
}

}  // namespace

// The drawing surface: shows the drawing pixel for pixel and passes the pointer on in
// twips.
class QF_tb_Grafiek_Line::Surface : public QWidget {
  public:
    // Mouse tracking makes moves arrive without a button held, so the info bar follows the bare
    // pointer. owner_ is a plain pointer that the window's destructor sets to null through
    // set_owner.
    Surface(QWidget* parent, QF_tb_Grafiek_Line* owner) : QWidget(parent), owner_(owner) {
        setMouseTracking(true);
    }
    void set_owner(QF_tb_Grafiek_Line* owner) { owner_ = owner; }
    // Each new drawing replaces the kept image, and update() schedules a repaint rather than
    // painting at once.
    void toon(const Raster& r) {
        image_ = als_qimage(r);
        update();
    }

  protected:
    // The background fill covers the part of a widget larger than the last drawing, for example
    // after a resize before the redraw. The image is drawn unscaled at 0,0.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(qt_rgb(kKleurAchtergrond)));
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!image_.isNull()) p.drawImage(0, 0, image_);
    }
    // The position is floored to a whole pixel and then given in twips, the unit
    // Pic_grafiek_MouseMove and the info bar logic work in. Once the owner is cleared, moves are
    // dropped.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (owner_)
            owner_->Pic_grafiek_MouseMove(std::floor(e->position().x()) * platform::kTwipsPerPixel,
                                          std::floor(e->position().y()) * platform::kTwipsPerPixel);
    }

  private:
    QF_tb_Grafiek_Line* owner_;
    QImage image_;
};

// The progress of a build on the window's progress bar, with the hourglass.
class QF_tb_Grafiek_Line::Voortgang : public platform::ProgressSink {
  public:
    explicit Voortgang(QF_tb_Grafiek_Line& w) : w_(w) {}
    // The range set here also bounds set_value, which clamps into it.
    void set_range(int a, int b) override {
        w_.ProgressBar.set_min(a);
        w_.ProgressBar.set_max(b);
    }
    void set_value(int v) override {
        // A value outside the bar's range is clamped, so a build reporting past its maximum shows
        // a full bar.
        w_.ProgressBar.set_value(std::clamp(v, w_.ProgressBar.min(), w_.ProgressBar.max()));
    }
    // Raising keeps the bar above the status bar panel it is laid over.
    void set_visible(bool on) override {
        w_.ProgressBar.set_visible(on);
        if (on) w_.ProgressBar.widget()->raise();
    }
    // Busy goes through Set_zandloper, which creates the wait cursor only once. Not busy destroys
    // it, as na_bouw also does after every build.
    void set_busy(bool busy) override {
        if (busy)
            w_.Set_zandloper();
        else
            zandloper.reset();
    }
    // Shared with Set_zandloper and na_bouw; an engaged optional means the hourglass is up.
    std::optional<platform::WaitCursor> zandloper;

  private:
    QF_tb_Grafiek_Line& w_;
};

// Drops the characters typed in the category selector: it changes only by a pick.
class QF_tb_Grafiek_Line::Filter : public QObject {
  protected:
    // Swallows a key press whose first character is printable, so typing neither edits nor jumps
    // the selection. Arrows and other keys without printable text pass, so the list can still be
    // moved by keyboard.
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        }
        return QObject::eventFilter(obj, e);
    }
};

// voortgang_ keeps a reference to this window and reaches ProgressBar through it.
QF_tb_Grafiek_Line::QF_tb_Grafiek_Line(QF_Core& core, std::function<std::string()> jaar)
    : core_(core),
      app_(core.app()),
      jaar_(std::move(jaar)),
      tekstvormer_(std::make_unique<QtTekstvormer>()),
      voortgang_(std::make_unique<Voortgang>(*this)),
      filter_(std::make_unique<Filter>()) {
    // The open flag in the shared data marks this window as open while it exists.
    set_open_flag(&app_.data.Vlag(Venster::QF_tb_Grafiek_Line));
    set_caption("Bar - LineChart module");

    using Kind = platform::Toolbar::Kind;
    // Thirteen entries. The last, a placeholder, is the spot Set_layout looks up as kKnopCombo to
    // place the category selector.
    const Kind soorten[] = {Kind::Separator, Kind::Check,  Kind::Check,      Kind::Check, Kind::Check,
                            Kind::Separator, Kind::Check,  Kind::Separator,  Kind::Check, Kind::Normal,
                            Kind::Separator, Kind::Normal, Kind::Placeholder};
    for (Kind k : soorten) Toolbar.add_button(k);
    Toolbar.toolbar()->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar.toolbar()->setIconSize(QSize(16, 16));
    Toolbar.set_icon(kKnopInkomsten, platform::theme_icon("go-up"));
    Toolbar.set_icon(kKnopUitgaven, platform::theme_icon("go-down"));
    Toolbar.set_icon(kKnopCatagorie, platform::theme_icon("folder"));
    Toolbar.set_icon(kKnopSaldo, platform::theme_icon("accessories-calculator"));
    Toolbar.set_icon(kKnopStaaf, platform::bar_chart_icon());
    Toolbar.set_icon(kKnopAutomatisch, platform::theme_icon("system-software-update"));
    Toolbar.set_icon(kKnopVerversen, platform::theme_icon("view-refresh"));
    Toolbar.set_icon(kKnopOpslaan, platform::theme_icon("document-save-as"));
    // Every button click goes to Toolbar_ButtonClick with the button's index.
    Toolbar.on_click = [this](int index) { Toolbar_ButtonClick(index); };

    combo_cat.on_click = [this] { combo_cat_Click(); };
    combo_cat.combo()->setPlaceholderText(QStringLiteral("Selecteer Categorie"));
    // Index -1 picks nothing, so the placeholder text shows until the user picks.
    combo_cat.set_list_index(-1);
    combo_cat.widget()->installEventFilter(filter_.get());

    // The surface is a child of the window; Pic_grafiek wraps it for the twip-based move calls in
    // Set_layout.
    auto* surface = new Surface(this, this);
    Pic_grafiek = std::make_unique<platform::Control>(surface);

    // The info bar: white, two lines.
    pic_infobar.move(0, 0, kInfobalkBreedte, kInfobalkHoogte);
    // The info bar and both labels are white and filled, so the chart beneath does not show
    // through. The bar stays hidden until the pointer calls for it.
    pic_infobar.set_back_color(0xFFFFFF);
    pic_infobar.widget()->setAutoFillBackground(true);
    // Two lines, 15 twips in from the bar's edges. Pic_grafiek_MouseMove later sets them 75 twips
    // narrower than the bar.
    lbl_1.move(15, 15, 1680, 195);
    lbl_2.move(15, 240, 1680, 195);
    for (platform::Label* l : {&lbl_1, &lbl_2}) {
        l->set_back_color(0xFFFFFF);
        l->widget()->setAutoFillBackground(true);
    }
    pic_infobar.set_visible(false);

    // Panel 1 holds the line or bar word and panel 2 the title. The starting widths of 1500 and
    // 6000 are replaced by zet_panelen on every layout.
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    StatusBar = std::make_unique<platform::StatusBar>(bar);
    StatusBar->add_panel(1500);
    StatusBar->add_panel(6000);
    ProgressBar.set_visible(false);
    // The starting size is 9000 by 5000 twips; take_rectangle in on_load may replace it.
    resize(platform::to_pixels(9000), platform::to_pixels(5000));
}

// The filter is detached before filter_ goes, so the selector holds no pointer to a freed filter.
// The surface's owner is cleared so a late mouse move does not call into this destroyed window.
QF_tb_Grafiek_Line::~QF_tb_Grafiek_Line() {
    if (combo_cat.widget()) combo_cat.widget()->removeEventFilter(filter_.get());
    if (Pic_grafiek && Pic_grafiek->widget())
        static_cast<Surface*>(Pic_grafiek->widget())->set_owner(nullptr);
}

// ---------------------------------------------------------------- load and layout

void QF_tb_Grafiek_Line::on_load() {
    // Button 8 of the main toolbar shows this window as open; on_unload releases it.
    try {
        QF_Data& data = app_.data;
        core_.menu_toolbar().set_pressed(8, true);
        take_rectangle(*this, core_.places.Rechthoek_grafiek_lijn);
        Set_layout();
        const std::string& realtime = data.Instelling[Instelling_line_realtime];
        // Sets the income, expenses and automatic buttons from the stored chart kind and the
        // realtime setting.
        Zet_grafiek_knoppen(Toolbar, data.Instelling[Instelling_pietype], kKnopInkomsten, kKnopUitgaven,
                            realtime, kKnopAutomatisch);
        // Remembered so Volg_instellingen reacts only when the kind setting really changes.
        Toegepast_pietype = data.Instelling[Instelling_pietype];
        // The category box takes input with the category graph only, as the graph buttons
        // leave it: the graph the window opens on looks as when its button was clicked.
        combo_cat.set_enabled(Toolbar.pressed(kKnopCatagorie));
        const std::string& staaf = data.Instelling[Instelling_barchart];
        // A value other than "0" or "1" leaves the bar button as it stands.
        if (staaf == "0") Toolbar.set_pressed(kKnopStaaf, false);
        if (staaf == "1") Toolbar.set_pressed(kKnopStaaf, true);
        Set_taal();
        // Fills the selector, which also empties the series and draws the empty chart, before any
        // build.
        Set_CatCombo();
        // With automatic refresh on, the graph the buttons show is built at once;
        // Refresh_grafiek_Line checks the automatic button, which Zet_grafiek_knoppen has just
        // set.
        if (realtime == "1") Refresh_grafiek_Line();
        show_modeless(core_.work_area());
        // Runs after show_modeless because widening needs the window to stand in the work area.
        breed_genoeg();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-0");
    }
}

// Stores the geometry for the next opening, then releases main toolbar button 8.
void QF_tb_Grafiek_Line::on_unload() {
    store_rectangle(*this, core_.places.Rechthoek_grafiek_lijn);
    core_.menu_toolbar().set_pressed(8, false);
}

// A redraw happens only after load, when the controls the drawing reads are set.
void QF_tb_Grafiek_Line::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    Set_layout();
    if (loaded()) Teken_grafiek();
}

void QF_tb_Grafiek_Line::Set_layout() {
    // set_width and set_height below can raise resizeEvent, which calls back here. The flag turns
    // that nested call into a no-op.
    if (in_layout_) return;
    in_layout_ = true;
    // Minimum size is 4000 by 2300 twips.
    if (width() < 4000) set_width(4000);
    if (height() < 2300) set_height(2300);
    // Inside the frame the desktop draws.
    const int W = platform::to_twips(QWidget::width());

    // The panel widths come first, because the progress bar below is fitted to panel 2.
    zet_panelen();
    QWidget* sb = StatusBar->widget();
    // The status bar is at least 18 pixels high and pinned to the bottom edge.
    const int sb_h = std::max(sb->sizeHint().height(), 18);
    sb->setGeometry(0, QWidget::height() - sb_h, QWidget::width(), sb_h);
    const int sb_top = platform::to_twips(sb->y());

    // The toolbar band is at least 360 twips high; the chart starts below it.
    const int balk = std::max(360, platform::to_twips(Toolbar.toolbar()->sizeHint().height()));
    Toolbar.move(0, 0, W, balk);

    QLabel* paneel2 = StatusBar->panel_label(2);
    // The progress bar sits 40 twips inside panel 2 on each side. For example, a 6000-twip panel
    // gives a 5920-twip bar, never negative.
    ProgressBar.move(platform::to_twips(paneel2->x()) + 40, sb_top + 40,
                     std::max(0, StatusBar->panel_width(2) - 80), std::max(0, platform::to_twips(sb_h) - 40));
    ProgressBar.bar()->setStyleSheet(QStringLiteral("QProgressBar { border: 0px; }"));
    ProgressBar.widget()->raise();
    // It stays hidden until a build shows it through Voortgang.
    ProgressBar.set_visible(false);

    // The chart fills the space between the toolbar and the status bar, at least 15 twips high.
    Pic_grafiek->move(0, balk, W, std::max(15, sb_top - balk));

    // The selector's room begins at button 13 (a mark at the end of a toolbar takes no
    // room: then where button 12 ends).
    if (QLayout* l = Toolbar.toolbar()->layout()) l->activate();
    QRect knop = Toolbar.toolbar()->actionGeometry(Toolbar.action(kKnopCombo));
    // An empty rectangle means the placeholder takes no room. A 1×1 rectangle just right of the
    // save button then stands in as the start.
    if (knop.isEmpty()) {
        const QRect twaalf = Toolbar.toolbar()->actionGeometry(Toolbar.action(kKnopOpslaan));
        knop = QRect(twaalf.right() + 1, 0, 1, 1);
    }
    // The selector starts 120 twips right of that spot and runs to 180 twips short of the right
    // edge, never negative.
    const int links = platform::to_twips(knop.left()) + 120;
    const int hoogte = platform::to_twips(combo_cat.combo()->sizeHint().height());
    combo_cat.move(links, 0, std::max(0, W - links - 180), hoogte);
    // Keeps the info bar above the selector and the other siblings it can overlap.
    pic_infobar.widget()->raise();
    in_layout_ = false;
}

// Panel 1 gets at least 1500 twips, or what its text needs; panel 2 gets the rest. For example, a
// 9000-twip inside with panel 1 needing 1200 gives 1500 and 7500.
void QF_tb_Grafiek_Line::zet_panelen() {
    const int binnen = platform::to_twips(QWidget::width());
    const int een = std::max(1500, StatusBar->panel_needs(1));
    StatusBar->set_panel_width(1, een);
    StatusBar->set_panel_width(2, std::max(0, binnen - een));
}

// Measures the widest panel 1 word (line or bar) and the widest title over both chart styles and
// five graph types. A category title is not measured, since its name varies.
int QF_tb_Grafiek_Line::nodige_breedte() const {
    int een = 1500, twee = 0;
    for (const bool staaf : {false, true}) {
        een = std::max(een, StatusBar->panel_needs(1, app_.Tekst(8, staaf ? 10 : 9)));
        for (const int type :
             {kGrafiekUitgaven, kGrafiekInkomsten, kGrafiekBeide, kGrafiekSaldo, kGrafiekGeen})
            twee = std::max(twee, StatusBar->panel_needs(2, titel(staaf, type, std::string())));
    }
    // The form's width less its inner width, both in twips, is the frame; the result is the outer
    // width both panels need.
    const int rand = width() - platform::to_twips(QWidget::width());
    return rand + een + twee + 2 * platform::StatusBar::panel_spacing();
}

// sub_window() is checked because widening only applies once the window stands in the work area.
void QF_tb_Grafiek_Line::breed_genoeg() {
    // Once the window stands in the work area, which bounds it.
    if (sub_window()) widen_to(nodige_breedte());
}

// The order of knoppen matches texts 0 to 7 of language section 8, one tooltip each.
void QF_tb_Grafiek_Line::Set_taal() {
    const int knoppen[] = {kKnopInkomsten, kKnopUitgaven,    kKnopCatagorie, kKnopSaldo,
                           kKnopStaaf,     kKnopAutomatisch, kKnopVerversen, kKnopOpslaan};
    for (int k = 0; k < 8; ++k) Toolbar.set_button_tooltip(knoppen[k], app_.Tekst(8, k));
    combo_cat.combo()->setPlaceholderText(platform::to_qt(app_.Tekst(8, 8)));
    // The chart with its month names and title, as a resize draws it; the info bar
    // shows again, in the language, as the pointer moves.
    if (!loaded()) return;
    pic_infobar.set_visible(false);
    Teken_grafiek();
    // A title that stands over no graph yet names the graph asked for in the language too.
    if (!StatusBar->panel_text(2).empty()) Set_titel();
    breed_genoeg();
}

// ---------------------------------------------------------------- public members

void QF_tb_Grafiek_Line::Set_CatCombo() {
    // The selector's items and combo_cID.items are filled in parallel, so list index i names the
    // category with id items[i]. A record too short for a field adds an empty string, which keeps
    // the two lists aligned. The series is emptied and the chart drawn blank; combo_cID.text is
    // left as it was, which Catagorieen_gewijzigd reads.
    try {
        combo_cat.clear();
        combo_cID.items.clear();
        series.leeg();
        for (std::string_view record : app_.data.lst_catagorien) {
            const std::vector<std::string> f = split_fields(record);
            combo_cat.add_item(f.size() > Cat_naam ? f[Cat_naam] : std::string());
            combo_cID.items.push_back(f.size() > Cat_CaID ? f[Cat_CaID] : std::string());
        }
        combo_cat.combo()->setPlaceholderText(platform::to_qt(app_.Tekst(8, 8)));
        combo_cat.set_list_index(-1);
        Teken_grafiek();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-1");
    }
}

void QF_tb_Grafiek_Line::Catagorieen_gewijzigd() {
    // The chosen id is read before the refill and restored by id, not position. For example, ids
    // {"3","7"} with "7" chosen selects index 1. If "5" was chosen and is gone, index 0 and id "3"
    // are taken. With no categories left, the choice is cleared. With nothing chosen, the index
    // stays -1.
    const std::string gekozen = combo_cID.text;
    Set_CatCombo();
    if (!gekozen.empty()) {
        const auto& ids = combo_cID.items;
        const auto it = std::find(ids.begin(), ids.end(), gekozen);
        if (it != ids.end()) {
            combo_cat.set_list_index(static_cast<int>(it - ids.begin()));
        } else if (!ids.empty()) {
            combo_cat.set_list_index(0);
            combo_cID.text = ids.front();
        } else {
            combo_cID.text.clear();
        }
    }
    // The shown graph is rebuilt whether or not automatic refresh is on.
    bouw_getoonde_grafiek();
}

// The refresh button also comes here, so it rebuilds only while the automatic button is pressed.
void QF_tb_Grafiek_Line::Refresh_grafiek_Line() {
    if (!Toolbar.pressed(kKnopAutomatisch)) return;
    bouw_getoonde_grafiek();
}

void QF_tb_Grafiek_Line::Volg_bestandsinstellingen() {
    bouw_als_getoond();
}

// Rebuilds when automatic refresh is on, or when some graph is shown (Grafiek_type is not
// kGrafiekGeen).
void QF_tb_Grafiek_Line::bouw_als_getoond() {
    if (Toolbar.pressed(kKnopAutomatisch) || Grafiek_type != kGrafiekGeen) bouw_getoonde_grafiek();
}

// Brings the buttons in line with settings changed elsewhere. A realtime change only sets the
// button. A bar or kind change that alters the shown graph triggers a rebuild through
// bouw_als_getoond.
void QF_tb_Grafiek_Line::Volg_instellingen() {
    try {
        const auto& in = app_.data.Instelling;
        bool opnieuw = false;
        const std::string& realtime = in[Instelling_line_realtime];
        if (realtime == "0" || realtime == "1") Toolbar.set_pressed(kKnopAutomatisch, realtime == "1");
        const std::string& staaf = in[Instelling_barchart];
        if ((staaf == "0" || staaf == "1") && Toolbar.pressed(kKnopStaaf) != (staaf == "1")) {
            Toolbar.set_pressed(kKnopStaaf, staaf == "1");
            opnieuw = true;
        }
        // The kind setting presses income and expenses; a category or the balance the
        // user chose stays.
        if (in[Instelling_pietype] != Toegepast_pietype) {
            Toegepast_pietype = in[Instelling_pietype];
            if (!Toolbar.pressed(kKnopCatagorie) && !Toolbar.pressed(kKnopSaldo)) {
                // Both are released first; Zet_grafiek_knoppen then sets them from the new kind.
                Toolbar.set_pressed(kKnopInkomsten, false);
                Toolbar.set_pressed(kKnopUitgaven, false);
                Zet_grafiek_knoppen(Toolbar, in[Instelling_pietype], kKnopInkomsten, kKnopUitgaven, realtime,
                                    kKnopAutomatisch);
                opnieuw = true;
            }
        }
        if (opnieuw) bouw_als_getoond();
    } catch (const std::exception& e) {
        // Uses the same error code as on_load.
        Toon_foutmelding(app_, e, "#F7-0");
    }
}

void QF_tb_Grafiek_Line::bouw_getoonde_grafiek() {
    // With both pressed, one Maak_inuit_lijn builds the combined graph. Otherwise at most one of
    // the two is pressed, so it builds once, alongside any category or balance graph pressed.
    if (Toolbar.pressed(kKnopInkomsten) && Toolbar.pressed(kKnopUitgaven)) {
        Maak_inuit_lijn();
        return;
    }
    if (Toolbar.pressed(kKnopInkomsten)) Maak_inuit_lijn();
    if (Toolbar.pressed(kKnopUitgaven)) Maak_inuit_lijn();
    if (Toolbar.pressed(kKnopCatagorie)) Maak_catagorie_lijn();
    if (Toolbar.pressed(kKnopSaldo)) Maak_saldo_lijn();
}

void QF_tb_Grafiek_Line::Save_Grafiek() {
    try {
        // The window's own contents; its frame and title bar belong to the desktop.
        const Raster beeld = Capture_Form(*this);
        // The captured window image goes to the shared save routine with the file dialogs;
        // failures report as #F7-3.
        qz::Save_Grafiek(app_, core_.services().file_dialogs, beeld, 8, 16, "#F7-3");
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-3");
    }
}

// ---------------------------------------------------------------- toolbar and selector

void QF_tb_Grafiek_Line::Toolbar_ButtonClick(int index) {
    QF_Data& data = app_.data;
    // A check button changes its own state before its action.
    if (Toolbar.kind(index) == platform::Toolbar::Kind::Check)
        Toolbar.set_pressed(index, !Toolbar.pressed(index));
    // By now a check button already has its toggled state, and each case reads or overrides it.
    switch (index) {
        // The clicked button keeps its toggled state; category and balance are released and the
        // category choice dropped.
        case kKnopInkomsten:
        case kKnopUitgaven:
            combo_cat.set_enabled(false);
            laat_catagorie_los();
            Toolbar.set_pressed(kKnopCatagorie, false);
            Toolbar.set_pressed(kKnopSaldo, false);
            Maak_inuit_lijn();
            break;
        // Category is forced pressed even when the click toggled it off. With no category chosen,
        // the build stops and only the title changes.
        case kKnopCatagorie:
            combo_cat.set_enabled(true);
            Toolbar.set_pressed(kKnopInkomsten, false);
            Toolbar.set_pressed(kKnopUitgaven, false);
            Toolbar.set_pressed(kKnopCatagorie, true);
            Toolbar.set_pressed(kKnopSaldo, false);
            Maak_catagorie_lijn();
            break;
        case kKnopSaldo:
            combo_cat.set_enabled(false);
            laat_catagorie_los();
            Toolbar.set_pressed(kKnopInkomsten, false);
            Toolbar.set_pressed(kKnopUitgaven, false);
            Toolbar.set_pressed(kKnopCatagorie, false);
            Toolbar.set_pressed(kKnopSaldo, true);
            // The balance always starts as a line chart.
            data.Instelling[Instelling_barchart] = "0";
            Toolbar.set_pressed(kKnopStaaf, false);
            Maak_saldo_lijn();
            break;
        // The stored setting, not the button, decides. 0 becomes 1 and 1 becomes 0, and the button
        // follows; any other value changes nothing and builds nothing. The pressed graphs are then
        // built in the new style.
        case kKnopStaaf: {
            const double v = leading_number(data.Instelling[Instelling_barchart]);
            if (v == 0) {
                data.Instelling[Instelling_barchart] = "1";
                Toolbar.set_pressed(kKnopStaaf, true);
            } else if (v == 1) {
                data.Instelling[Instelling_barchart] = "0";
                Toolbar.set_pressed(kKnopStaaf, false);
            } else {
                break;
            }
            if (Toolbar.pressed(kKnopInkomsten)) Maak_inuit_lijn();
            if (Toolbar.pressed(kKnopUitgaven)) Maak_inuit_lijn();
            if (Toolbar.pressed(kKnopCatagorie)) Maak_catagorie_lijn();
            if (Toolbar.pressed(kKnopSaldo)) Maak_saldo_lijn();
            break;
        }
        // Toggles the stored realtime setting and its button the same way; no build follows.
        case kKnopAutomatisch: {
            const double v = leading_number(data.Instelling[Instelling_line_realtime]);
            if (v == 0) {
                data.Instelling[Instelling_line_realtime] = "1";
                Toolbar.set_pressed(kKnopAutomatisch, true);
            } else if (v == 1) {
                data.Instelling[Instelling_line_realtime] = "0";
                Toolbar.set_pressed(kKnopAutomatisch, false);
            }
            break;
        }
        case kKnopVerversen:
            Refresh_grafiek_Line();
            break;
        case kKnopOpslaan:
            Save_Grafiek();
            break;
        default:
            break;
    }
}

// Another graph than a category's: the box asks for a category again and no category is
// chosen, as in a window just opened (a later category graph waits for a pick).
void QF_tb_Grafiek_Line::laat_catagorie_los() {
    // Index -1 brings back the placeholder, and the empty id makes the next category build stop
    // until a pick.
    combo_cat.set_list_index(-1);
    combo_cID.text.clear();
}

void QF_tb_Grafiek_Line::combo_cat_Click() {
    // An index outside the id list, such as -1, keeps the previous id.
    const int i = combo_cat.list_index();
    if (i >= 0 && static_cast<std::size_t>(i) < combo_cID.items.size())
        combo_cID.text = combo_cID.items[static_cast<std::size_t>(i)];
    // The category picked is the graph shown, and the buttons say so, so that every
    // later drawing (a setting, a change of the records, the refresh) draws it again.
    Toolbar.set_pressed(kKnopInkomsten, false);
    Toolbar.set_pressed(kKnopUitgaven, false);
    Toolbar.set_pressed(kKnopCatagorie, true);
    Toolbar.set_pressed(kKnopSaldo, false);
    Maak_catagorie_lijn();
}

// ---------------------------------------------------------------- builders and drawing

void QF_tb_Grafiek_Line::Set_zandloper() {
    // Only one wait cursor exists at a time, however often busy is reported.
    if (!voortgang_->zandloper) voortgang_->zandloper.emplace();
}

void QF_tb_Grafiek_Line::na_bouw(LijnUitkomst uitkomst) {
    // The hourglass ends first, whatever the build's outcome.
    voortgang_->zandloper.reset();
    if (uitkomst == LijnUitkomst::Getekend) Teken_grafiek(true);
    // Nothing to draw (no transactions, no year, no category): nothing is drawn, but the
    // title names the graph asked for and its year, not the last one drawn.
    if (uitkomst == LijnUitkomst::Gestopt) {
        // Grafiek_type is derived from the buttons, so the title names the graph asked for.
        Grafiek_type = grafiek_type(Toolbar.pressed(kKnopInkomsten), Toolbar.pressed(kKnopUitgaven),
                                    Toolbar.pressed(kKnopCatagorie), Toolbar.pressed(kKnopSaldo));
        Set_titel();
    }
}

void QF_tb_Grafiek_Line::Maak_inuit_lijn() {
    // All three builders fill the shared series for the year jaar() returns and report progress
    // through voortgang_.
    na_bouw(qz::Maak_inuit_lijn(app_, jaar(), series, *voortgang_));
}

void QF_tb_Grafiek_Line::Maak_catagorie_lijn() {
    na_bouw(qz::Maak_catagorie_lijn(app_, jaar(), combo_cID.text, series, *voortgang_));
}

void QF_tb_Grafiek_Line::Maak_saldo_lijn() {
    na_bouw(qz::Maak_saldo_lijn(app_, jaar(), series, *voortgang_));
}

// Redraws the current series at the surface's pixel size, so it also serves resizes and language
// changes without a rebuild. gebouwd marks a call right after a build.
void QF_tb_Grafiek_Line::Teken_grafiek(bool gebouwd) {
    try {
        // What the info bar told lay on the drawing that goes now.
        pic_infobar.set_visible(false);
        QF_Data& data = app_.data;
        const QWidget* w = Pic_grafiek->widget();
        vlak_.resize(std::max(1, w->width()), std::max(1, w->height()), kKleurAchtergrond);
        LijnTekenInvoer in;
        in.knop_inkomsten = Toolbar.pressed(kKnopInkomsten);
        in.knop_uitgaven = Toolbar.pressed(kKnopUitgaven);
        in.knop_catagorie = Toolbar.pressed(kKnopCatagorie);
        in.knop_saldo = Toolbar.pressed(kKnopSaldo);
        in.barchart = data.Instelling[Instelling_barchart];
        // The third file setting holds the starting balance; with fewer than three it counts as 0.
        in.ijzeren_saldo = data.lst_filesettings.size() > 2 ? read_balance(data.lst_filesettings[2]) : 0;
        // No category chosen: an empty budget, which counts as 0.
        in.budget = lijst_getal(Catagorie_veld(app_, combo_cID.text, "budget"));
        // Month names are texts 21 to 32 of section 8, January first.
        for (int m = 0; m < 12; ++m) in.maandnamen[static_cast<std::size_t>(m)] = app_.Tekst(8, 21 + m);
        TekenUitkomst uitkomst;
        {
            // The wait cursor lasts only for the drawing, ending before the image is handed to the
            // surface.
            platform::WaitCursor zandloper;
            uitkomst = qz::Teken_grafiek(vlak_, series, in, *tekstvormer_, Grafiek_type);
        }
        static_cast<Surface*>(Pic_grafiek->widget())->toon(vlak_);
        // Counts every completed drawing.
        ++tekenbeurten;
        if (uitkomst == TekenUitkomst::Fout)
            Toon_foutmelding(app_, Reden(reden::kDelingDoorNul).zin(), "#F7-9");
        // The title changes after a drawing, or after a build that found nothing to draw. A plain
        // redraw that comes out empty keeps the old title.
        if (uitkomst == TekenUitkomst::Getekend || (gebouwd && uitkomst == TekenUitkomst::Leeg)) Set_titel();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-9");
    }
}

// Joins four parts: the line or bar word, the subject, text 15 and the year. For example, a bar
// chart of category "Huur" gives Tekst(8,10) + " " + Tekst(8,13) + " Huur " + Tekst(8,15) + " " +
// jaar(). Any other type, kGrafiekGeen included, takes text 40.
std::string QF_tb_Grafiek_Line::titel(bool staaf, int type, const std::string& categorie) const {
    const auto& T = app_.taal;
    std::string onderwerp;
    switch (type) {
        case kGrafiekUitgaven:
            onderwerp = T.Tekst(8, 12);
            break;
        case kGrafiekInkomsten:
            onderwerp = T.Tekst(8, 11);
            break;
        case kGrafiekBeide:
            onderwerp = T.Tekst(8, 39);
            break;
        case kGrafiekCatagorie:
            onderwerp = T.Tekst(8, 13) + " " + categorie;
            break;
        case kGrafiekSaldo:
            onderwerp = T.Tekst(8, 14);
            break;
        default:
            onderwerp = T.Tekst(8, 40);
            break;
    }
    return T.Tekst(8, staaf ? 10 : 9) + " " + onderwerp + " " + T.Tekst(8, 15) + " " + jaar();
}

void QF_tb_Grafiek_Line::Set_titel() {
    try {
        const bool staaf = Toolbar.pressed(kKnopStaaf);
        // The category name shown in the selector goes into the title, not its id.
        const std::string t = titel(staaf, Grafiek_type, combo_cat.text());
        set_caption(t);
        StatusBar->set_panel_text(2, t);
        StatusBar->set_panel_text(1, app_.Tekst(8, staaf ? 10 : 9));
        // Panel widths are recomputed because panel 1's word may have changed length.
        zet_panelen();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-2");
    }
}

// ---------------------------------------------------------------- the info bar

int QF_tb_Grafiek_Line::infobalk_breedte() const {
    // The wider label's text in pixels, plus 4, converted to twips with 75 twips of margin, never
    // below kInfobalkBreedte.
    int px = 0;
    for (const platform::Label* l : {&lbl_1, &lbl_2})
        px = std::max(px, l->label()->fontMetrics().horizontalAdvance(l->label()->text()) + 4);
    return std::max(kInfobalkBreedte, platform::to_twips(px) + 75);
}

// X and Y are twips within the drawing. The colour under the pointer is read from vlak_ at the
// matching pixel. Pic_grafiek_info decides from that colour and the series what the bar shows and
// where.
void QF_tb_Grafiek_Line::Pic_grafiek_MouseMove(double X, double Y) {
    try {
        const QF_Data& data = app_.data;
        InfoBalkInvoer in;
        const double tpp = platform::kTwipsPerPixel;
        in.kleur = vlak_.pixel(static_cast<int>(std::floor(X / tpp)), static_cast<int>(std::floor(Y / tpp)));
        in.X = X;
        in.Y = Y;
        in.W = vlak_.width() * tpp;
        in.H = vlak_.height() * tpp;
        in.knop_saldo = Toolbar.pressed(kKnopSaldo);
        in.barchart = data.Instelling[Instelling_barchart];
        in.Grafiek_type = Grafiek_type;
        in.CaID = combo_cID.text;
        in.munteenheid = data.Huidige_munteenheid;
        in.ijzeren_saldo = data.lst_filesettings.size() > 2 ? data.lst_filesettings[2] : std::string();
        in.decimaal = core_.services().locale.decimal_separator();
        in.vlak_left = Pic_grafiek->left();
        in.vlak_top = Pic_grafiek->top();
        const InfoBalkActie a = Pic_grafiek_info(app_, series, in);
        if (a.verberg) pic_infobar.set_visible(false);
        if (a.lbl_1) lbl_1.set_caption(*a.lbl_1);
        if (a.lbl_2) lbl_2.set_caption(*a.lbl_2);
        // The bar widens where a text is longer than its labels; flipped left of the
        // pointer, its right edge stays under the pointer.
        const int breedte = infobalk_breedte();
        if (a.lbl_1 || a.lbl_2) {
            pic_infobar.set_width(breedte);
            for (platform::Label* l : {&lbl_1, &lbl_2}) l->set_width(breedte - 75);
        }
        // In the right half, the returned left assumes the default width. Shifting by the
        // difference keeps the right edge put: a bar 600 twips wider than kInfobalkBreedte moves
        // 600 twips further left.
        if (a.left) pic_infobar.set_left(in.X > in.W / 2 ? *a.left + kInfobalkBreedte - breedte : *a.left);
        if (a.top) pic_infobar.set_top(*a.top);
        // Shown only when hidden, but raised on every move that shows it, so it stays on top.
        if (a.toon && !pic_infobar.visible()) pic_infobar.set_visible(true);
        if (a.toon) pic_infobar.widget()->raise();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F7-4");
    }
}

}  // namespace qz

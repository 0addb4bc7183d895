// The pie chart window QF_tb_Grafiek_pie: its toolbar, the 3-D pie, the information panel and hover bar.
#include "charts/qf_tb_grafiek_pie.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <exception>

#include "app/functies.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/vensterbeheer.h"
#include "charts/grafiek_knoppen.h"
#include "charts/grafiek_opslaan.h"
#include "charts/pie_kleuren.h"
#include "charts/venster_opname.h"
#include "platform/kleur_qt.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

// The width in pixels of item i of a box: its text, after its picture.
int item_breedte(const QComboBox& box, const QFontMetrics& fm, int i) {
    // Measures the item's text with the box's font; an item with a picture adds the box's icon
    // width plus 4 pixels of gap, so a 16-pixel icon before a 60-pixel text gives 80.
    int t = fm.horizontalAdvance(box.itemText(i));
    if (!box.itemIcon(i).isNull()) t += box.iconSize().width() + 4;
    return t;
}

}  // namespace

// The measured width of every item of a box, kept up to date as items come and go, so
// that filling a box measures each item once (and not every item again for each one
// added). Measured afresh when the box's font changed.
class QF_tb_Grafiek_pie::ItemBreedtes {
  public:
    // The cache starts invalid, so the first call of breedste measures every item; the model's
    // signals then keep it current one row range at a time, and ontvanger_ as the connections'
    // context object ends them when this object goes.
    explicit ItemBreedtes(QComboBox& box) : box_(box) {
        QAbstractItemModel* m = box.model();
        // Connected before the window's own handlers, which read the widths.
        QObject::connect(m, &QAbstractItemModel::rowsInserted, &ontvanger_,
                         [this](const QModelIndex&, int first, int last) { ingevoegd(first, last); });
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, &ontvanger_,
                         [this](const QModelIndex&, int first, int last) { verwijderd(first, last); });
        // A reset, a layout change or a move can shift rows in ways a row range does not describe,
        // so these only mark the cache invalid and the next breedste measures everything again.
        QObject::connect(m, &QAbstractItemModel::modelReset, &ontvanger_, [this] { geldig_ = false; });
        QObject::connect(m, &QAbstractItemModel::layoutChanged, &ontvanger_, [this] { geldig_ = false; });
        QObject::connect(m, &QAbstractItemModel::rowsMoved, &ontvanger_, [this] { geldig_ = false; });
        // A change of data (text or picture) re-measures only rows a.row() to b.row(); the rows
        // before and after keep their widths.
        QObject::connect(m, &QAbstractItemModel::dataChanged, &ontvanger_,
                         [this](const QModelIndex& a, const QModelIndex& b) { gewijzigd(a.row(), b.row()); });
    }

    // The widest item in pixels (0 for none).
    int breedste() {
        // Measures all afresh when the cache is invalid, the font changed, or the number of widths
        // no longer matches the box, e.g. 3 cached widths for a box of 4 items after a change no
        // signal reported.
        if (!geldig_ || font_ != box_.font() || breedtes_.size() != static_cast<std::size_t>(box_.count()))
            meet_alles();
        // The maximum over the cached widths; an empty box leaves the vector empty and gives 0.
        int m = 0;
        for (int b : breedtes_) m = std::max(m, b);
        return m;
    }

  private:
    void meet_alles() {
        // The font is stored with the widths so that later calls can see that they were measured
        // with another font.
        font_ = box_.font();
        const QFontMetrics fm(font_);
        breedtes_.assign(static_cast<std::size_t>(box_.count()), 0);
        for (int i = 0; i < box_.count(); ++i)
            breedtes_[static_cast<std::size_t>(i)] = item_breedte(box_, fm, i);
        geldig_ = true;
    }
    // Row-by-row updates only make sense on widths that are valid and measured with the box's
    // current font; otherwise they would be spliced into stale figures.
    bool bruikbaar() const { return geldig_ && font_ == box_.font(); }
    // Rows are already in the model when this runs, so the cache plus the new rows must equal the
    // box's count: with 5 cached widths and rows 2..3 inserted the box must hold 7, and the two
    // new widths go in at position 2.
    void ingevoegd(int first, int last) {
        if (!bruikbaar() || first < 0 || last < first ||
            breedtes_.size() + static_cast<std::size_t>(last - first + 1) !=
                static_cast<std::size_t>(box_.count()) ||
            static_cast<std::size_t>(first) > breedtes_.size()) {
            // Any mismatch drops the cache; breedste then measures all items once instead of
            // trusting a partial update.
            geldig_ = false;
            return;
        }
        const QFontMetrics fm(font_);
        std::vector<int> nieuw;
        for (int i = first; i <= last; ++i) nieuw.push_back(item_breedte(box_, fm, i));
        breedtes_.insert(breedtes_.begin() + first, nieuw.begin(), nieuw.end());
    }
    // Runs after the rows left the model; rows first..last must all lie inside the cache,
    // otherwise the cache is dropped.
    void verwijderd(int first, int last) {
        if (!bruikbaar() || first < 0 || last < first || static_cast<std::size_t>(last) >= breedtes_.size()) {
            geldig_ = false;
            return;
        }
        // The erase end is last + 1 because the removed range includes its last row.
        breedtes_.erase(breedtes_.begin() + first, breedtes_.begin() + last + 1);
    }
    // Shares the range checks of verwijderd; the rows stay where they are, only their widths are
    // measured again.
    void gewijzigd(int first, int last) {
        if (!bruikbaar() || first < 0 || last < first || static_cast<std::size_t>(last) >= breedtes_.size()) {
            geldig_ = false;
            return;
        }
        const QFontMetrics fm(font_);
        for (int i = first; i <= last; ++i)
            breedtes_[static_cast<std::size_t>(i)] = item_breedte(box_, fm, i);
    }

    QComboBox& box_;
    QObject ontvanger_;  // ends the connections with this object
    QFont font_;
    bool geldig_ = false;
    std::vector<int> breedtes_;
};

namespace {

// The width in twips a box asks for to show its text whole: its prompt while nothing
// is chosen, and each of its items (after the item's picture).
int tekst_breedte(const QComboBox& box, QF_tb_Grafiek_pie::ItemBreedtes& items) {
    const QFontMetrics fm = box.fontMetrics();
    // The prompt counts only while nothing is chosen (index -1), because only then does the box
    // show it.
    int tekst = box.currentIndex() < 0 ? fm.horizontalAdvance(box.placeholderText()) : 0;
    tekst = std::max(tekst, items.breedste());
    // The frame and the arrow around the text field, as the style draws them.
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    opt.editable = box.isEditable();
    opt.frame = box.hasFrame();
    // The edit field is measured inside a box assumed 400 pixels wide at its real height; 400
    // minus the field's width is what frame and arrow take, e.g. a 360-pixel field leaves 40, so a
    // 100-pixel text asks 141 pixels before conversion to twips.
    opt.rect = QRect(0, 0, 400, box.height());
    const QRect veld =
        box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box);
    return platform::to_twips(tekst + 400 - veld.width() + 1);
}

// The panel's colour in the form RGB gives; rgb_hex turns it into the byte order the controls
// take.
constexpr std::uint32_t kPaneelKleur = RGB(208, 208, 213);
// The panel's width in twips; the legend, fold buttons, tickers and pie are placed relative to it.
constexpr int kPaneelBreedte = 2200;

// 0xRRGGBB, as the controls take colours.
std::uint32_t rgb_hex(std::uint32_t c) {
    // Swaps the lowest and the third byte and keeps the middle one: 0x123456 becomes 0x563412.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The system colour of button faces as a colour value.
std::uint32_t knopkleur() {
    // The palette's button colour, so the pie's background matches the buttons of the current
    // style.
    const QColor c = QApplication::palette().color(QPalette::Button);
    return RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
               static_cast<unsigned>(c.blue()));
}

QIcon vierkant(std::uint32_t kleur) {
    // A 16 by 16 square filled with one colour, used as a legend swatch.
    QPixmap pm(16, 16);
    pm.fill(qt_kleur(kleur));
    return QIcon(pm);
}

// A fold button: a small arrow on the panel's colour.
QImage pijl(bool naar_links) {
    // The image is filled with the panel's colour so that only the triangle stands out on the
    // panel; the points give a triangle of 7 by 12 pixels pointing left or right.
    QImage img(14, 22, QImage::Format_RGB32);
    img.fill(qt_kleur(kPaneelKleur));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 90));
    const QPolygon links{QPoint(10, 5), QPoint(3, 11), QPoint(10, 17)};
    const QPolygon rechts{QPoint(4, 5), QPoint(11, 11), QPoint(4, 17)};
    p.drawPolygon(naar_links ? links : rechts);
    return img;
}

}  // namespace

// Drops the characters typed in the two boxes, and hides the hover bar when the
// pointer moves over the panel or the legend.
class QF_tb_Grafiek_pie::Filter : public QObject {
  public:
    explicit Filter(QF_tb_Grafiek_pie& w) : w_(w) {}

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        // A key press whose text begins with a printable character is swallowed, so nothing can be
        // typed into the boxes; keys without text, such as arrows or Enter, still reach the box.
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        } else if (e->type() == QEvent::MouseMove) {
            // The filter also sits on the two boxes; moving over them leaves the hover bar as it
            // is, moving over the panel or the legend's viewport hides it.
            if (obj != w_.combo_maand.widget() && obj != w_.combo_cat.widget())
                w_.pic_infobar.set_visible(false);
        }
        // Every event not swallowed above goes on to its object.
        return QObject::eventFilter(obj, e);
    }

  private:
    QF_tb_Grafiek_pie& w_;
};

QF_tb_Grafiek_pie::QF_tb_Grafiek_pie(QF_Core& core, std::function<std::string()> jaar)
    : PieChart(this, &core.app().berichten),
      core_(core),
      app_(core.app()),
      jaar_(std::move(jaar)),
      filter_(std::make_unique<Filter>(*this)) {
    // The flag in the data is the one for this window; other code reads it to know whether the
    // window is open.
    set_open_flag(&app_.data.Vlag(Venster::QF_tb_Grafiek_pie));
    set_caption("PieChart Module");

    // Toolbar: 1 and 11 mark places, 4, 6 and 9 separate the groups.
    using Kind = platform::Toolbar::Kind;
    // The order of this array sets the buttons' indices from 1 to 11; the kKnop constants used
    // below rely on it, so inserting a kind shifts every later button.
    const Kind soorten[] = {Kind::Placeholder, Kind::Check,     Kind::Check,      Kind::Separator,
                            Kind::Check,       Kind::Separator, Kind::Check,      Kind::Normal,
                            Kind::Separator,   Kind::Normal,    Kind::Placeholder};
    for (Kind k : soorten) Toolbar.add_button(k);
    Toolbar.toolbar()->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar.toolbar()->setIconSize(QSize(16, 16));
    Toolbar.set_icon(kKnopInkomsten, platform::theme_icon("go-up"));
    Toolbar.set_icon(kKnopUitgaven, platform::theme_icon("go-down"));
    Toolbar.set_icon(kKnopHeelJaar, platform::theme_icon("x-office-calendar"));
    Toolbar.set_icon(kKnopAutomatisch, platform::theme_icon("system-software-update"));
    Toolbar.set_icon(kKnopVerversen, platform::theme_icon("view-refresh"));
    Toolbar.set_icon(kKnopOpslaan, platform::theme_icon("document-save-as"));
    // Every button click arrives with its index at Toolbar_ButtonClick, which also toggles check
    // buttons.
    Toolbar.on_click = [this](int index) { Toolbar_ButtonClick(index); };

    combo_maand.on_click = [this] { combo_maand_Click(); };
    combo_cat.on_click = [this] { combo_cat_Click(); };
    // A box's width follows what it may show.
    breedtes_[0] = std::make_unique<ItemBreedtes>(*combo_maand.combo());
    breedtes_[1] = std::make_unique<ItemBreedtes>(*combo_cat.combo());
    for (platform::ComboBox* box : {&combo_maand, &combo_cat}) {
        QComboBox* c = box->combo();
        QObject::connect(c, &QComboBox::currentIndexChanged, this, [this] { zet_boxen(); });
        QObject::connect(c->model(), &QAbstractItemModel::rowsInserted, this, [this] { zet_boxen(); });
        QObject::connect(c->model(), &QAbstractItemModel::rowsRemoved, this, [this] { zet_boxen(); });
        QObject::connect(c->model(), &QAbstractItemModel::modelReset, this, [this] { zet_boxen(); });
    }
    // The prompts are set with no entry chosen; Set_taal later replaces their texts with those of
    // the current language without touching the choice.
    set_prompt(combo_maand, "Selecteer maand", true);
    set_prompt(combo_cat, "Selecteer Categorie", true);
    // The filter drops typed characters in both boxes.
    for (platform::ComboBox* box : {&combo_maand, &combo_cat})
        box->widget()->installEventFilter(filter_.get());

    // The panel and what lies on it.
    const char* captions[] = {"Periode", "Type", "Categorie", "Totaal", "Bekent", "Onbekent"};
    platform::Label* info[] = {&lbl_info_1, &lbl_info_2, &lbl_info_3, &lbl_info_4, &lbl_info_5, &lbl_info_6};
    // Each caption with its value on the line under it; a percentage at the right end of its
    // caption's line, so that the amount under it has the panel's whole width.
    for (int k = 0; k < 6; ++k) {
        info[k]->set_caption(captions[k]);
        // Captions lie 450 twips apart from 240 down; the last three (Totaal, Bekent, Onbekent)
        // are 1140 wide instead of 1860 to leave room for a percentage at their right.
        info[k]->move(120, 240 + k * 450, k >= 3 ? 1140 : 1860, 195);
    }
    for (int k = 1; k <= 9; ++k) {
        // Values 1 to 4 lie under captions 0 to 3; values 6 and 8 lie under captions 4 and 5, and
        // the percentages 5, 7 and 9 on the lines of captions 3, 4 and 5: k = 7 gives (7 - 2) / 2
        // + 2 = 4.
        const int regel = k <= 4 ? k - 1 : (k - 2) / 2 + 2;
        const bool procent = k >= 5 && k % 2 == 1;
        if (procent) {
            info_waarde(k).move(1260, 240 + regel * 450, 720, 195);
            info_waarde(k).set_alignment(platform::Label::Align::Right);
        } else {
            info_waarde(k).move(120, 450 + regel * 450, 1860, 195);
        }
    }
    // Pic_klapin carries the left arrow (fold in), Pic_klapuit the right arrow (fold out).
    Pic_klapin.set_picture(pijl(true));
    Pic_klapuit.set_picture(pijl(false));
    Pic_klapin.on_click = [this] { Pic_klapin_Click(); };
    Pic_klapuit.on_click = [this] { Pic_klapuit_Click(); };
    // The tickers are children of the panel, so they move with it when it folds.
    for (auto& t : pic_ticker) t = std::make_unique<platform::PictureBox>(Pic_infobox.widget());
    // Mouse tracking makes moves without a pressed button reach the filter, which hides the hover
    // bar.
    Pic_infobox.widget()->setMouseTracking(true);
    Pic_infobox.widget()->installEventFilter(filter_.get());
    LV_legenda.view()->viewport()->setMouseTracking(true);
    LV_legenda.view()->viewport()->installEventFilter(filter_.get());
    // The swatch of each row is painted in the first column, before the row's texts.
    LV_legenda.on_paint_row = [this](QPainter& p, const QRect& r, int i) {
        const int k = legenda_kleur(i);
        if (k < 1 || k > 30) return;
        // The swatch is the row's height less 4, at most 12 and at least 1 pixel, centred in the
        // row: a 20-pixel row gives 12, a 4-pixel row gives 1.
        const int zijde = std::max(1, std::min(r.height() - 4, 12));
        p.drawPixmap(r.left() + 2, r.top() + (r.height() - zijde) / 2, img_kleuren(k).pixmap(zijde, zijde));
    };
    // The legend starts at 200 twips inside the panel's 2200, so the panel is raised to lie over
    // it.
    Pic_infobox.widget()->raise();

    // The no-data text stays hidden until Toon_geen_gegevens shows it; Set_layout centres it over
    // the pie.
    lbl_nocat.set_caption("Geen gegevens gevonden.");
    lbl_nocat.move(0, 0, 2400, 195);
    lbl_nocat.set_alignment(platform::Label::Align::Center);
    lbl_nocat.set_visible(false);

    // The hover bar.
    pic_infobar.move(0, 0, 2400, 720);
    pic_infobar.set_back_color(0xFFFFE1);
    pic_infobar.widget()->setAutoFillBackground(true);
    lbl_1.move(90, 45, 2220, 195);
    lbl_2.move(90, 270, 2220, 195);
    lbl_3.move(90, 495, 2220, 195);
    {
        // The first line of the hover bar, the slice's name, is bold.
        QFont f = lbl_1.widget()->font();
        f.setBold(true);
        lbl_1.widget()->setFont(f);
    }
    pic_infobar.set_visible(false);
    pic_infobar.widget()->raise();

    // The pie reports the slice under the pointer and the pointer's position; leaving a slice
    // hides the hover bar.
    PieChart.MouseOverPiePiece = [this](int i, int b, float x, float y) {
        PieChart_MouseOverPiePiece(i, b, x, y);
    };
    PieChart.MouseOutPiePiece = [this](int, int, float, float) { PieChart_MouseOutPiePiece(); };

    // Both timers drive the panel's fold animation: Timer1 folds it in, Timer2 out; each runs only
    // from a fold button's click until its end position.
    Timer1.set_interval(10);
    Timer2.set_interval(10);
    Timer1.on_timer = [this] { Timer1_Timer(); };
    Timer2.on_timer = [this] { Timer2_Timer(); };

    // Swatches 1 to 30 come from table entries 0 to 29; slot 0 stays empty, as colour 0 means no
    // swatch.
    for (int k = 1; k <= 30; ++k)
        img_kleuren_[static_cast<std::size_t>(k)] =
            vierkant(Pie_kleurtabel[static_cast<std::size_t>(k - 1)].face);
}

QF_tb_Grafiek_pie::~QF_tb_Grafiek_pie() {
    // The filter is taken off each widget that still exists, so no widget is left with a filter
    // that is going away.
    for (platform::ComboBox* box : {&combo_maand, &combo_cat})
        if (box->widget()) box->widget()->removeEventFilter(filter_.get());
    if (Pic_infobox.widget()) Pic_infobox.widget()->removeEventFilter(filter_.get());
    if (LV_legenda.widget()) LV_legenda.view()->viewport()->removeEventFilter(filter_.get());
}

int QF_tb_Grafiek_pie::legenda_kleur(int index) const {
    // Legend indices count from 1; any index outside the stored colours gives 0, which the paint
    // hook skips.
    if (index < 1 || index > static_cast<int>(legenda_kleuren_.size())) return 0;
    return legenda_kleuren_[static_cast<std::size_t>(index - 1)];
}

// Every handler runs its body through trap: an exception is reported with the handler's code and
// the handler then returns normally.
void QF_tb_Grafiek_pie::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
}

// k runs from 1 to 9 in the order of the lbl_pieinfo labels.
platform::Label& QF_tb_Grafiek_pie::info_waarde(int k) {
    platform::Label* l[] = {&lbl_pieinfo_1, &lbl_pieinfo_2, &lbl_pieinfo_3, &lbl_pieinfo_4, &lbl_pieinfo_5,
                            &lbl_pieinfo_6, &lbl_pieinfo_7, &lbl_pieinfo_8, &lbl_pieinfo_9};
    return *l[k - 1];
}

// ---------------------------------------------------------------- load and layout

void QF_tb_Grafiek_pie::on_load() {
    trap("#F8-0", [&] {
        QF_Data& data = app_.data;
        // Button 9 of the main toolbar stays pressed while this window is open; on_unload releases
        // it.
        core_.menu_toolbar().set_pressed(9, true);
        // The saved rectangle is restored before Set_layout, which enforces the minimum size on
        // it.
        take_rectangle(*this, core_.places.Rechthoek_grafiek_pie);
        Set_layout();
        const std::string& realtime = data.Instelling[Instelling_pie_realtime];
        Zet_grafiek_knoppen(Toolbar, data.Instelling[Instelling_pietype], kKnopInkomsten, kKnopUitgaven,
                            realtime, kKnopAutomatisch);
        // Remembers which chart kind setting the buttons show, so that Volg_instellingen can tell
        // a changed kind.
        Toegepast_pietype = data.Instelling[Instelling_pietype];
        Set_taal();
        // Picking the first month draws the pie; it is drawn here only when there was no
        // month to pick, so that opening the window computes the pie once.
        const int getekend = tekenbeurten;
        Maak_Maanden();
        // tekenbeurten grows with every Refresh_grafiek_pie, so an unchanged count means
        // Maak_Maanden drew nothing and the pie is drawn here, only while automatic refresh is on.
        if (realtime == "1" && tekenbeurten == getekend) Refresh_grafiek_pie();
    });
}

void QF_tb_Grafiek_pie::on_unload() {
    // The window's rectangle is saved for the next opening.
    store_rectangle(*this, core_.places.Rechthoek_grafiek_pie);
    core_.menu_toolbar().set_pressed(9, false);
}

void QF_tb_Grafiek_pie::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    Set_layout();
}

void QF_tb_Grafiek_pie::Set_layout() {
    // set_width and set_height raise a resize, which calls Set_layout again; the flag stops that
    // inner call.
    if (in_layout_) return;
    in_layout_ = true;
    int W = width(), H = height();
    // The window never gets smaller than 4000 by 3700 twips; a smaller size is widened first and
    // the layout uses the enlarged values.
    if (W < 4000) {
        W = 4000;
        set_width(W);
    }
    if (H < 3700) {
        H = 3700;
        set_height(H);
    }
    const int balk = platform::to_twips(Toolbar.toolbar()->sizeHint().height());
    // The toolbar runs the window's full width at the height it asks for.
    Toolbar.move(0, 0, platform::to_twips(QWidget::width()), balk);

    // The panel's colour is set on every layout, on the panel and on everything lying on it.
    Pic_infobox.set_back_color(rgb_hex(kPaneelKleur));
    Pic_infobox.widget()->setAutoFillBackground(true);
    for (platform::Label* l : {&lbl_info_1, &lbl_info_2, &lbl_info_3, &lbl_info_4, &lbl_info_5, &lbl_info_6})
        l->set_back_color(rgb_hex(kPaneelKleur));
    for (int k = 1; k <= 9; ++k) info_waarde(k).set_back_color(rgb_hex(kPaneelKleur));
    Pic_klapin.set_back_color(rgb_hex(kPaneelKleur));
    Pic_klapuit.set_back_color(rgb_hex(kPaneelKleur));
    for (auto& t : pic_ticker) t->set_back_color(rgb_hex(kPaneelKleur));

    // The panel fills the height under the toolbar, less 120 twips.
    const int paneel_hoogte = H - balk - 120;
    // Each layout puts the panel back fully unfolded at left 0.
    infobox_left_ = 0;
    Pic_infobox.move(0, 360, kPaneelBreedte, paneel_hoogte);
    LV_legenda.move(200, 360, 2000, H - 480);
    // Both fold buttons sit at the panel's right edge, the fold-out one 400 twips above the middle
    // and the fold-in one 60 twips below it.
    Pic_klapuit.move(kPaneelBreedte - 220, paneel_hoogte / 2 - 400, 220, 330);
    Pic_klapin.move(kPaneelBreedte - 220, Pic_klapuit.top() + Pic_klapuit.height() + 60, 220, 330);
    // The tickers stack down the panel's right strip, 400 twips each, each one starting where the
    // previous one ends.
    pic_ticker[0]->move(2100, 0, 100, 400);
    for (std::size_t i = 1; i < pic_ticker.size(); ++i)
        pic_ticker[i]->move(2100, pic_ticker[i - 1]->top() + pic_ticker[i - 1]->height(), 100, 400);

    // The pie takes the width right of the panel less margins: a window 4000 wide leaves 4000 -
    // 2200 - 360 = 1440 twips.
    PieChart.move(kPaneelBreedte + 120, 600, W - kPaneelBreedte - 360, H - balk - 560 - 120);
    // The no-data text is centred over the pie's rectangle, where the pie would be.
    lbl_nocat.set_left(PieChart.width() / 2 - lbl_nocat.width() / 2 + PieChart.left());
    lbl_nocat.set_top((PieChart.height() - lbl_nocat.height()) / 2 + PieChart.top());

    // The boxes come last, as their room depends on the toolbar's geometry set above.
    zet_boxen();
    Pic_infobox.widget()->raise();
    pic_infobar.widget()->raise();
    in_layout_ = false;
}

// Step 9 of the layout: the two boxes at the toolbar's right end. Each has half the
// room; where the text a box shows (its prompt while nothing is chosen) or one of its
// items would be cut, the margins narrow and that box takes what it needs from the
// other's half, as far as both still fit.
void QF_tb_Grafiek_pie::zet_boxen() {
    const int W = width();
    // The room of the boxes begins at button 11 (at the end of the buttons: a mark at
    // the end of a toolbar takes no room, so it begins where button 10 ends).
    if (QLayout* l = Toolbar.toolbar()->layout()) l->activate();
    // Where button 11 gets no rectangle of its own, a 1-pixel rectangle just past the save button
    // stands for where it begins.
    QRect knop = Toolbar.toolbar()->actionGeometry(Toolbar.action(kKnopBoxen));
    if (knop.isEmpty()) {
        const QRect tien = Toolbar.toolbar()->actionGeometry(Toolbar.action(kKnopOpslaan));
        knop = QRect(tien.right() + 1, 0, 1, 1);
    }
    const int knop11 = platform::to_twips(knop.left());
    const int nodig_maand = tekst_breedte(*combo_maand.combo(), *breedtes_[0]),
              nodig_cat = tekst_breedte(*combo_cat.combo(), *breedtes_[1]);
    // The normal margins take 420 twips, 180 of them at the right and 60 between the boxes; the
    // narrow ones take 120. With W = 6000, button 11 at 3000 and needs 1400 + 1300 = 2700, 2580 is
    // too little but 2880 fits, so the narrow margins are used.
    int ruimte = std::max(0, W - knop11 - 420);
    int rechts = 180, tussen = 60;
    if (nodig_maand + nodig_cat > ruimte && nodig_maand + nodig_cat <= W - knop11 - 120) {
        // Narrower margins where that keeps every text whole.
        rechts = 60;
        tussen = 30;
        ruimte = std::max(0, W - knop11 - 120);
    }
    // Each box first gets half; when both needs fit, the one that needs more than half takes it
    // from the other: needs 1600 and 800 in 2880 give 1600 and 1280. When the needs don't fit
    // together both keep their halves and their texts are cut.
    int breedte_maand = ruimte / 2, breedte_cat = ruimte / 2;
    if (nodig_maand + nodig_cat <= ruimte) {
        if (breedte_maand < nodig_maand) {
            breedte_maand = nodig_maand;
            breedte_cat = ruimte - nodig_maand;
        } else if (breedte_cat < nodig_cat) {
            breedte_cat = nodig_cat;
            breedte_maand = ruimte - nodig_cat;
        }
    }
    const int hoogte = platform::to_twips(combo_cat.combo()->sizeHint().height());
    // The category box lies at the right end, the month box left of it.
    combo_cat.move(W - breedte_cat - rechts, 0, breedte_cat, hoogte);
    combo_maand.move(combo_cat.left() - breedte_maand - tussen, 0, breedte_maand, hoogte);
}

void QF_tb_Grafiek_pie::Set_taal() {
    const int knoppen[] = {kKnopInkomsten,   kKnopUitgaven,  kKnopHeelJaar,
                           kKnopAutomatisch, kKnopVerversen, kKnopOpslaan};
    // Tooltips take texts 9.0 to 9.5 in the order of the array; 9.6 is the month box's prompt.
    for (int k = 0; k < 6; ++k) Toolbar.set_button_tooltip(knoppen[k], app_.Tekst(9, k));
    set_prompt(combo_maand, app_.Tekst(9, 6), false);
    // The category prompt keeps whichever text zet_cat_prompt last chose, 7 or 24.
    set_prompt(combo_cat, app_.Tekst(9, cat_prompt_), false);
    platform::Label* info[] = {&lbl_info_1, &lbl_info_2, &lbl_info_3, &lbl_info_4, &lbl_info_5, &lbl_info_6};
    for (int k = 0; k < 6; ++k) info[k]->set_caption(app_.Tekst(9, 22 + k));
    lbl_nocat.set_caption(app_.Tekst(9, 33));
    // What the window shows already: its title (also over no chart yet), the month names,
    // the panel's values and the legend.
    if (combo_maand.list_count() == 0) {
        Set_titel();
        return;
    }
    // Month names are rewritten in place, so the chosen month keeps its index and nothing is drawn
    // again.
    const std::vector<std::string> maanden = pie_maanden(app_, jaar_ ? jaar_() : std::string());
    for (int i = 0; i < combo_maand.list_count() && i < static_cast<int>(maanden.size()); ++i)
        combo_maand.combo()->setItemText(i, platform::to_qt(maanden[static_cast<std::size_t>(i)]));
    Set_titel();
    // The panel is filled again from the total it last showed, so only the language changes, not
    // the figures.
    if (PieChart.visible()) {
        Vul_pie_info(info_totaal_);
        Maak_catagorie_legenda();
    } else if (lbl_nocat.visible()) {
        Toon_geen_gegevens();
    }
}

// A text that is no entry of the box stands in it as a prompt. Writing it over a
// picked entry (the whole year) leaves no entry picked; a change of language only
// renews the prompt.
void QF_tb_Grafiek_pie::set_prompt(platform::ComboBox& box, const std::string& tekst, bool wis_keuze) {
    // A placeholder shows only while the index is -1; wis_keuze sets that, a change of language
    // leaves the choice alone.
    box.combo()->setPlaceholderText(platform::to_qt(tekst));
    if (wis_keuze) box.set_list_index(-1);
    // A longer or shorter prompt can change the width the box needs, so the boxes are laid out
    // again.
    zet_boxen();
}

// The category box's prompt: text 9.7 ("Select Category") while no pie of categories is
// drawn, 9.24 ("Category") over the categories of a drawn pie.
void QF_tb_Grafiek_pie::zet_cat_prompt(int item) {
    // The item is remembered so that Set_taal shows the same prompt in the new language.
    cat_prompt_ = item;
    set_prompt(combo_cat, app_.Tekst(9, item), true);
}

// ---------------------------------------------------------------- toolbar and boxes

void QF_tb_Grafiek_pie::Toolbar_ButtonClick(int index) {
    trap("#F8-2", [&] {
        QF_Data& data = app_.data;
        // A check button changes its own state before its action.
        if (Toolbar.kind(index) == platform::Toolbar::Kind::Check)
            Toolbar.set_pressed(index, !Toolbar.pressed(index));
        switch (index) {
            case kKnopInkomsten:
            case kKnopUitgaven:
            case kKnopHeelJaar:
                Refresh_grafiek_pie();
                break;
            case kKnopAutomatisch: {
                // The setting is read as a number: 0 turns automatic refresh on and brings the pie
                // up to date, 1 turns it off; any other value leaves the setting as it is.
                const double v = leading_number(data.Instelling[Instelling_pie_realtime]);
                if (v == 0) {
                    data.Instelling[Instelling_pie_realtime] = "1";
                    Toolbar.set_pressed(kKnopAutomatisch, true);
                    Volg_maanden();
                } else if (v == 1) {
                    data.Instelling[Instelling_pie_realtime] = "0";
                    Toolbar.set_pressed(kKnopAutomatisch, false);
                }
                break;
            }
            case kKnopVerversen:
                // The flag makes an empty result show a message this time; whichever path shows it
                // sets the flag back to 0.
                Handmatig_verversen = 1;
                Volg_maanden();
                break;
            case kKnopOpslaan:
                Save_Grafiek();
                break;
            default:
                break;
        }
    });
}

void QF_tb_Grafiek_pie::Save_Grafiek() {
    trap("#F8-3", [&] {
        // The window's own contents; its frame and title bar belong to the desktop.
        const Raster beeld = Capture_Form(*this);
        qz::Save_Grafiek(app_, core_.services().file_dialogs, beeld, 9, 8, "#F8-3");
    });
}

void QF_tb_Grafiek_pie::combo_maand_Click() {
    Refresh_grafiek_pie();
}

void QF_tb_Grafiek_pie::combo_cat_Click() {
    // The chosen index is looked up in lijsten.lst_catagorien; no choice or an index outside it
    // draws nothing.
    const int i = combo_cat.list_index();
    if (i < 0 || static_cast<std::size_t>(i) >= lijsten.lst_catagorien.size()) return;
    Maak_pie_namen(lijsten.lst_catagorien[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------- months and refresh

void QF_tb_Grafiek_pie::Maak_Maanden() {
    trap("#F8-1", [&] {
        // The months are filled anew for the year the transaction list shows.
        combo_maand.clear();
        for (const std::string& naam : pie_maanden(app_, jaar_ ? jaar_() : std::string()))
            combo_maand.add_item(naam);
        // A year without a month: the pie of no month, not the one it showed.
        if (combo_maand.list_count() == 0) {
            Refresh_grafiek_pie();
            return;
        }
        // Picking the first month runs combo_maand_Click, which draws the pie of that month.
        combo_maand.set_list_index(0);
        combo_maand_Click();
    });
}

void QF_tb_Grafiek_pie::Volg_maanden() {
    trap("#F8-1", [&] {
        const std::vector<std::string> maanden = pie_maanden(app_, jaar_ ? jaar_() : std::string());
        // When the year's months are the same names in the same order, the pie is drawn again with
        // the choice left as it is.
        bool zelfde = combo_maand.list_count() == static_cast<int>(maanden.size());
        for (int i = 0; zelfde && i < combo_maand.list_count(); ++i)
            zelfde = combo_maand.list(i) == maanden[static_cast<std::size_t>(i)];
        if (zelfde) {
            Refresh_grafiek_pie();
            return;
        }
        // The chosen month's name is read before clear, which would lose it; after refilling, that
        // month is chosen again, or the first one when it is gone.
        const std::string gekozen = combo_maand.list_index() >= 0 ? combo_maand.text() : std::string();
        combo_maand.clear();
        for (const std::string& naam : maanden) combo_maand.add_item(naam);
        if (maanden.empty()) {
            Refresh_grafiek_pie();  // no month left to show
            return;
        }
        const auto plek = std::find(maanden.begin(), maanden.end(), gekozen);
        combo_maand.set_list_index(plek == maanden.end() ? 0 : static_cast<int>(plek - maanden.begin()));
        combo_maand_Click();
    });
}

void QF_tb_Grafiek_pie::Volg_instellingen() {
    trap("#F8-0", [&] {
        const auto& in = app_.data.Instelling;
        const std::string& realtime = in[Instelling_pie_realtime];
        // The refresh turned on brings the pie up to date, as its button does.
        const bool aangezet = realtime == "1" && !Toolbar.pressed(kKnopAutomatisch);
        // Only "0" and "1" change the automatic refresh button; any other value leaves it as it
        // was.
        if (realtime == "0" || realtime == "1") Toolbar.set_pressed(kKnopAutomatisch, realtime == "1");
        if (in[Instelling_pietype] != Toegepast_pietype) {
            // Both kind buttons are released first, so that Zet_grafiek_knoppen presses them from
            // a clean state, as on opening.
            Toolbar.set_pressed(kKnopInkomsten, false);
            Toolbar.set_pressed(kKnopUitgaven, false);
            Zet_grafiek_knoppen(Toolbar, in[Instelling_pietype], kKnopInkomsten, kKnopUitgaven, realtime,
                                kKnopAutomatisch);
            Toegepast_pietype = in[Instelling_pietype];
        } else if (!aangezet) {
            return;
        }
        // Drawn from the store as it stands: with the year's months as they stand too.
        Volg_maanden();
    });
}

void QF_tb_Grafiek_pie::Refresh_grafiek_pie() {
    // The count grows before trap, so it counts every attempt, also one that fails.
    ++tekenbeurten;
    trap("#F8-2", [&] {
        // The whole year: month 0, both boxes off and the month box back at its prompt.
        if (Toolbar.pressed(kKnopHeelJaar)) {
            Geselecteerde_maand = 0;
            combo_cat.set_enabled(false);
            combo_maand.set_enabled(false);
            set_prompt(combo_maand, app_.Tekst(9, 6), true);
            Maak_pie_catagorien();
        } else {
            const bool gekozen = combo_maand.list_index() >= 0;
            // The month number comes from the chosen month's name in the current language; no
            // choice gives 0.
            Geselecteerde_maand =
                gekozen ? static_cast<float>(Maand_nummer(app_.taal, combo_maand.text())) : 0;
            combo_maand.set_enabled(true);
            if (gekozen) {
                Maak_pie_catagorien();
                // The category box is usable only over a pie of income or of expenses; over a pie
                // of both it is off.
                if (Pie_type == kPieUitgaven || Pie_type == kPieInkomsten) combo_cat.set_enabled(true);
                if (Pie_type == kPieBeide) combo_cat.set_enabled(false);
            } else {
                // No month to show: nothing of the pie of a month shown before, as when the
                // window opens on a year without one (no pie, no no-data text, the category
                // box asking for a category).
                Grafiek_modus = "MONTH";
                Pie_type = kPieGeen;
                lijsten = PieLijsten{};
                combo_cat.clear();
                LV_legenda.clear();
                legenda_kleuren_.clear();
                LV_legenda.clear_columns();
                PieChart.set_visible(false);
                lbl_nocat.set_visible(false);
                pic_infobar.set_visible(false);
                zet_cat_prompt(7);
                for (int k = 1; k <= 9; ++k) info_waarde(k).set_caption("");
                set_prompt(combo_maand, app_.Tekst(9, 6), true);
                combo_cat.set_enabled(false);
                // Texts 9.28 and 9.29 are shown only when the user pressed refresh, not on an
                // automatic refresh.
                if (Handmatig_verversen == 1)
                    app_.berichten.show(Regels({app_.Tekst(9, 28), app_.Tekst(9, 29)}), "",
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
                Handmatig_verversen = 0;
            }
        }
        Set_titel();
    });
}

PieSelectie QF_tb_Grafiek_pie::selectie() const {
    // Bundles the year, the month (0 for the whole year or none), the pie's type and the locale's
    // decimal separator for the computing functions.
    return {jaar_ ? jaar_() : std::string(), static_cast<int>(Geselecteerde_maand), Pie_type,
            core_.services().locale.decimal_separator()};
}

const std::string* QF_tb_Grafiek_pie::gekozen_categorie(std::string& buffer) const {
    // Returns null when no category is chosen, otherwise a pointer into the caller's buffer, valid
    // as long as that buffer lives.
    if (combo_cat.list_index() < 0) return nullptr;
    buffer = combo_cat.text();
    return &buffer;
}

// ---------------------------------------------------------------- the two pies

void QF_tb_Grafiek_pie::Maak_pie_catagorien() {
    trap("#F8-6", [&] {
        Grafiek_modus = "MONTH";
        // The pie's type follows the two kind buttons.
        Pie_type = pie_type(Toolbar.pressed(kKnopInkomsten), Toolbar.pressed(kKnopUitgaven));
        PieResultaat r;
        {
            // The wait cursor lasts only while the lists are computed; it is gone before any
            // message box appears.
            platform::WaitCursor zandloper;
            combo_cat.clear();
            // Until a pie is drawn the box asks for a category, as when the window opens.
            zet_cat_prompt(7);
            LV_legenda.clear();
            legenda_kleuren_.clear();
            LV_legenda.clear_columns();
            r = pie_per_catagorie(app_, selectie(), lijsten);
            for (const std::string& naam : lijsten.combo_cat) combo_cat.add_item(naam);
            // The categories are listed with none chosen, so the box shows its prompt.
            combo_cat.set_list_index(-1);
        }
        // Only Tekenen draws; NietGecategoriseerd shows the no-data state (with a message on a
        // manual refresh), Fout leaves the cleared box and legend as they are, and any other
        // outcome hides the pie and shows no data.
        switch (r.uitkomst) {
            case PieUitkomst::Tekenen:
                break;
            case PieUitkomst::NietGecategoriseerd:
                Toon_geen_gegevens();
                if (Handmatig_verversen == 1)
                    app_.berichten.show(Regels({app_.Tekst(9, 30), app_.Tekst(9, 31)}), "",
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
                Handmatig_verversen = 0;
                return;
            case PieUitkomst::Fout:
                return;
            default:
                PieChart.set_visible(false);
                Toon_geen_gegevens();
                return;
        }
        PieChart.set_visible(true);
        lbl_nocat.set_visible(false);
        PieChart.ClearColors();
        // The colours are set in the order the computation gave them, one per slice.
        for (float k : r.kleuren) Zet_pie_kleur(PieChart, k);
        Set_titel();
        // Over a drawn pie the box's prompt becomes text 9.24.
        zet_cat_prompt(24);
        Vul_pie_info(r.totaal);
        Maak_catagorie_legenda();
        Teken_pie();
    });
}

void QF_tb_Grafiek_pie::Maak_pie_namen(const std::string& CaID) {
    trap("#F8-7", [&] {
        // The pie now shows the names within one category; hover texts and the legend read this
        // mode.
        Grafiek_modus = "CAT";
        LV_legenda.clear();
        legenda_kleuren_.clear();
        LV_legenda.clear_columns();
        // Without a chosen month the name lists are emptied and nothing is drawn.
        if (combo_maand.list_index() < 0) {
            lijsten.lst_selvanaan.clear();
            lijsten.lst_seldatum.clear();
            lijsten.lst_bedrag.clear();
            lijsten.lst_percentage.clear();
            return;
        }
        PieResultaat r;
        {
            platform::WaitCursor zandloper;
            r = pie_per_naam(app_, selectie(), CaID, lijsten);
        }
        switch (r.uitkomst) {
            case PieUitkomst::Tekenen:
                break;
            // Too many names for a pie: the pie is hidden and a message names how many there are.
            case PieUitkomst::TeVeelNamen:
                PieChart.set_visible(false);
                app_.berichten.show(te_veel_namen_tekst(app_.taal, lijsten.lst_selvanaan.size()), "",
                                    platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
                return;
            case PieUitkomst::Fout:
                return;
            default:
                // No slice: the no-data state, not the previous pie's figures.
                PieChart.set_visible(false);
                Set_titel();
                Toon_geen_gegevens();
                return;
        }
        PieChart.set_visible(true);
        lbl_nocat.set_visible(false);
        PieChart.ClearColors();
        for (float k : r.kleuren) Zet_pie_kleur(PieChart, k);
        Set_titel();
        Vul_pie_info(r.totaal);
        Maak_catagorie_legenda();
        Teken_pie();
    });
}

void QF_tb_Grafiek_pie::Vul_pie_info(double totaal) {
    trap("#F8-8", [&] {
        // The total is kept so that Set_taal can fill the panel again in another language.
        info_totaal_ = totaal;
        std::string buffer;
        const PieInfo info = qz::Vul_pie_info(app_, selectie(), lijsten, totaal, gekozen_categorie(buffer));
        for (int k = 1; k <= 9; ++k)
            info_waarde(k).set_caption(info.waarden[static_cast<std::size_t>(k - 1)]);
    });
}

void QF_tb_Grafiek_pie::Toon_geen_gegevens() {
    trap("#F8-9", [&] {
        // The hover bar named a slice that is hidden now.
        pic_infobar.set_visible(false);
        PieChart.set_visible(false);
        lbl_nocat.set_visible(true);
        std::string buffer;
        const PieInfo info = geen_gegevens_info(app_, selectie(), gekozen_categorie(buffer));
        for (int k = 1; k <= 9; ++k)
            info_waarde(k).set_caption(info.waarden[static_cast<std::size_t>(k - 1)]);
    });
}

void QF_tb_Grafiek_pie::Set_titel() {
    trap("#F8-10", [&] {
        std::string maand, categorie;
        const std::string* m = nullptr;
        // The title names a month only while one is chosen; otherwise a null pointer is passed.
        if (combo_maand.list_index() >= 0) {
            maand = combo_maand.text();
            m = &maand;
        }
        set_caption(pie_titel(app_.taal, Pie_type, Toolbar.pressed(kKnopHeelJaar), m,
                              gekozen_categorie(categorie), jaar_ ? jaar_() : std::string()));
    });
}

void QF_tb_Grafiek_pie::Teken_pie() {
    trap("#F8-11", [&] {
        // The hover bar named a slice of the pie that is drawn over now.
        pic_infobar.set_visible(false);
        // The background takes the button colour current at drawing time.
        PieChart.set_Backcolor(knopkleur());
        std::vector<double> p;
        p.reserve(lijsten.lst_percentage.size());
        // The slice sizes come from the percentage texts, each read as a number.
        for (const std::string& t : lijsten.lst_percentage) p.push_back(lees_lijstgetal(t));
        PieChart.CreatePie(p, 250, 80, 60);
    });
}

void QF_tb_Grafiek_pie::Maak_catagorie_legenda() {
    trap("#F8-12", [&] {
        LV_legenda.clear();
        legenda_kleuren_.clear();
        LV_legenda.clear_columns();
        LV_legenda.add_column("IC", 200);
        // The name column takes the legend's width less 1000 twips, leaving room for the swatch
        // and percentage columns.
        LV_legenda.add_column("Cat", LV_legenda.width() - 1000);
        LV_legenda.add_column("%", 600, platform::ListView::Align::Right);
        const bool namen = Grafiek_modus == "CAT";
        legenda_kleuren_.clear();
        for (const LegendaRij& rij : pie_legenda(app_, namen, Pie_type, lijsten)) {
            const int i = LV_legenda.add_item("");
            // A colour outside 1 to 30 is stored as 0, so its row paints no swatch while the rows
            // and colours stay parallel.
            legenda_kleuren_.push_back(rij.kleur >= 1 && rij.kleur <= 30 ? rij.kleur : 0);
            LV_legenda.set_sub_item(i, 1, rij.naam);
            LV_legenda.set_sub_item(i, 2, rij.percentage);
        }
        LV_legenda.clear_selection();
        // The first row is selected after the legend is built.
        LV_legenda.set_selected_index(0);
        LV_legenda.widget()->update();
    });
}

// ---------------------------------------------------------------- panel and hover bar

void QF_tb_Grafiek_pie::move_infobox(int left) {
    // The panel's left is kept in infobox_left_, from which each timer step computes the next
    // position.
    infobox_left_ = left;
    Pic_infobox.set_left(left);
}

void QF_tb_Grafiek_pie::Pic_klapin_Click() {
    // A click only starts the timer; the panel then moves a step per tick.
    Timer1.set_enabled(true);
}

void QF_tb_Grafiek_pie::Pic_klapuit_Click() {
    Timer2.set_enabled(true);
}

void QF_tb_Grafiek_pie::Timer1_Timer() {
    trap("#F8-4", [&] {
        // Folded in, the panel stands at -2000 twips, leaving its right 200 twips showing.
        const int doel = -(kPaneelBreedte - 200);
        Klap_stap += 1;
        // Steps grow by one each tick: 11, 12, 13 twips and so on. The sum passes 2000 after 54
        // ticks (11 to 64 make 2025), then the panel is set to exactly -2000 and the step count
        // reset for the next fold.
        move_infobox(infobox_left_ - (Klap_stap + 10));
        if (infobox_left_ < doel) {
            Timer1.set_enabled(false);
            move_infobox(doel);
            Klap_stap = 0;
        }
        update();
    });
}

void QF_tb_Grafiek_pie::Timer2_Timer() {
    trap("#F8-5", [&] {
        Klap_stap += 1;
        // Folding out uses the same growing steps to the right; once the left is 0 or more it is
        // set to exactly 0.
        move_infobox(infobox_left_ + Klap_stap + 10);
        if (infobox_left_ > -1) {
            Timer2.set_enabled(false);
            move_infobox(0);
            Klap_stap = 0;
        }
        update();
    });
}

void QF_tb_Grafiek_pie::PieChart_MouseOverPiePiece(int index, int, float x, float y) {
    // Each step that fails is left out.
    HoverTeksten t{lbl_1.caption(), lbl_2.caption(), lbl_3.caption()};
    try {
        pie_hover(app_, Grafiek_modus == "CAT", Pie_type, lijsten, index,
                  core_.services().locale.decimal_separator(), t);
    } catch (const std::exception&) {
    }
    lbl_1.set_caption(t.naam);
    lbl_2.set_caption(t.bedrag);
    lbl_3.set_caption(t.percentage);
    const int tpp = platform::kTwipsPerPixel;
    // The pointer's pixels become twips; the bar stands 1600 twips left of the pointer and 300
    // below it, over the pie.
    pic_infobar.set_left(PieChart.left() + static_cast<int>(x * tpp) - 1600);
    pic_infobar.set_top(PieChart.top() + static_cast<int>(y * tpp) + 300);
    if (!pic_infobar.visible()) pic_infobar.set_visible(true);
    pic_infobar.widget()->raise();
}

void QF_tb_Grafiek_pie::PieChart_MouseOutPiePiece() {
    // Leaving a slice hides the bar; the next slice shows it again.
    pic_infobar.set_visible(false);
}

}  // namespace qz

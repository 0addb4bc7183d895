// The category list window QF_tb_LijstCatagorien: every category with its budget, and the category commands.
#include "ledger/qf_tb_lijstcatagorien.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "app/databestand.h"
#include "app/mutaties.h"
#include "app/rooktest.h"
#include "app/vensterbeheer.h"
#include "app/wijzigingen.h"
#include "base/getallen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"
#include "ledger/dialoog_layout.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Toolbar;

namespace {

std::string getal_tekst(double v) {
    return general_number(v == 0 ? 0.0 : v, 15);
}

std::string zonder_regeleinden(std::string s) {
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p)) s.replace(p, 2, " ");
    return s;
}

QF_tb_LijstCatagorien* lijst_open(QF_Core& core) {
    if (core.app().data.Vlag(Venster::QF_tb_LijstCatagorien) != 1) return nullptr;
    return dynamic_cast<QF_tb_LijstCatagorien*>(core.windows().loaded(Venster::QF_tb_LijstCatagorien));
}

QF_Catagorie* editor(QF_Core& core) {
    return dynamic_cast<QF_Catagorie*>(core.windows().load(Venster::QF_Catagorie));
}

void trap_core(QF_Core& core, const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, code);
    }
}

// True when a category of the open file has this id.
bool catagorie_bestaat(const QF_Data& d, const std::string& id) {
    for (std::string_view r : d.lst_catagorien) {
        const std::vector<std::string> f = split_fields(r);
        if (f.size() > Cat_CaID && f[Cat_CaID] == id) return true;
    }
    return false;
}

// After categorising: the list, the charts that refresh themselves, the file changed.
void ververs_na_categoriseren(QF_Core& core) {
    QF_Data& d = core.app().data;
    Lijstmutaties::Refresh_mutaties(core);
    core.changes().announce(Change::Transactions);
    d.Bestand_gewijzigd = 1;
    core.Set_knoppen_status();
}

}  // namespace

// ---------------------------------------------------------------- window

QF_tb_LijstCatagorien::QF_tb_LijstCatagorien(QF_Core& core, std::shared_ptr<Catagorie_sortering> sortering)
    : core_(core), app_(core.app()), sortering_(std::move(sortering)) {
    if (!sortering_) sortering_ = std::make_shared<Catagorie_sortering>();
    setObjectName(QStringLiteral("QF_tb_LijstCatagorien"));
    set_open_flag(&app_.data.Vlag(Venster::QF_tb_LijstCatagorien));
    QToolBar* tb = Toolbar.toolbar();
    tb->setIconSize(QSize(16, 16));
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int i = 1; i <= 9; ++i)
        Toolbar.add_button(i == 1 || i == 5 || i == 8 ? Toolbar::Kind::Separator : Toolbar::Kind::Normal);
    const std::pair<int, const char*> iconen[] = {{2, "list-add"},     {3, "accessories-text-editor"},
                                                  {4, "edit-delete"},  {6, "edit-select-all"},
                                                  {7, "view-refresh"}, {9, "edit-find"}};
    for (const auto& [i, naam] : iconen) Toolbar.set_icon(i, platform::theme_icon(naam));
    Toolbar.on_click = [this](int i) { Toolbar_ButtonClick(i); };

    // The category the commands act on follows the list's highlight, whatever changed it.
    LV_browse_categorien.on_selection_changed = [this] {
        if (!bouwt_) LV_browse_categorien_Click();
    };
    LV_browse_categorien.on_double_click = [this] { LV_browse_categorien_DblClick(); };
    LV_browse_categorien.on_key_up = [this](int k, int s) { LV_browse_categorien_KeyUp(k, s); };
    LV_browse_categorien.on_mouse_down = [this](int b, int s, int x, int y) {
        LV_browse_categorien_MouseDown(b, s, x, y);
    };
    LV_browse_categorien.on_column_click = [this](int c) { LV_browse_categorien_ColumnClick(c - 1); };
    LV_browse_categorien.on_drag_start = [this] { return LV_browse_categorien_OLEStartDrag(); };
    // The swatch of the row's colour in the first column.
    LV_browse_categorien.on_paint_row = [this](QPainter& p, const QRect& r, int index) {
        const auto it = kleuren_.find(LV_browse_categorien.sub_item(index, 1));
        if (it == kleuren_.end() || it->second < 1 || it->second > 30) return;
        const int y = r.top() + (r.height() - 16) / 2;
        p.drawPixmap(r.left() + 2, y, kleur_staal(it->second).pixmap(16, 16));
    };

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    StatusBar = std::make_unique<platform::StatusBar>(bar);
    for (int w : {1000, 3000, 2420}) StatusBar->add_panel(w);
    ProgressBar.set_visible(false);
    f1_help(core_, *this, Venster::QF_tb_LijstCatagorien);
    resize(platform::to_pixels(6000), platform::to_pixels(4000));
}

QF_tb_LijstCatagorien::~QF_tb_LijstCatagorien() = default;

void QF_tb_LijstCatagorien::trap(const char* code, const std::function<void()>& f) {
    trap_core(core_, code, f);
}

void QF_tb_LijstCatagorien::on_load() {
    trap("#F10-0", [&] {
        core_.menu_toolbar().set_pressed(7, true);
        core_.menu("mnu_catagorie_menu").set_enabled(true);
        take_rectangle(*this, core_.places.Rechthoek_lijstcatagorien);
        // The order chosen before the list was closed holds again.
        if (sortering_->gekozen) {
            LV_browse_categorien.set_sorted(true);
            LV_browse_categorien.sort_by(sortering_->kolom + 1, sortering_->oplopend);
        }
        Set_layout();
        show_modeless(core_.work_area());
        Set_taal();
        Maak_catagorie_lijst();
        breed_genoeg();
        Set_menu_status();
    });
}

void QF_tb_LijstCatagorien::on_unload() {
    store_rectangle(*this, core_.places.Rechthoek_lijstcatagorien);
    core_.menu_toolbar().set_pressed(7, false);
    core_.menu("mnu_catagorie_menu").set_enabled(false);
}

void QF_tb_LijstCatagorien::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    if (!loaded() || in_resize_) return;
    in_resize_ = true;
    Set_layout();
    in_resize_ = false;
}

void QF_tb_LijstCatagorien::Set_layout() {
    const auto minimum = [](int twips) { return platform::to_twips(platform::to_pixels(twips)); };
    if (width() < minimum(4000)) set_width(4000);
    if (height() < minimum(2000)) set_height(2000);
    const int W = width();
    QWidget* sb = StatusBar->widget();
    const int sb_h = std::max(sb->sizeHint().height(), 18);
    sb->setGeometry(0, QWidget::height() - sb_h, QWidget::width(), sb_h);
    const int sb_twips = platform::to_twips(sb_h);
    Toolbar.move(0, 0, W - 120, 360);
    LV_browse_categorien.move(0, 360, W - 120, std::max(0, height() - sb_twips - 720));
    zet_panelen();
    QLabel* paneel2 = StatusBar->panel_label(2);
    ProgressBar.bar()->setStyleSheet(QStringLiteral("QProgressBar { border: 0px; }"));
    ProgressBar.move(platform::to_twips(paneel2->x()) + 40, platform::to_twips(sb->y()) + 40,
                     std::max(0, StatusBar->panel_width(2) - 80), sb_twips - 60);
    ProgressBar.widget()->raise();
    ProgressBar.set_visible(false);
    if (LV_browse_categorien.column_count() >= 5) {
        const int breedtes[5] = {300, 0, 1300, 800, LV_browse_categorien.width() - 300 - 1300 - 800 - 360};
        for (int c = 1; c <= 5; ++c) LV_browse_categorien.set_column_width(c, std::max(0, breedtes[c - 1]));
    }
}

// Panels 1 and 3 get what their texts need (at least 1000 and 2420 twips); panel 2, the
// count or the clicked category, takes the rest of the bar. The window keeps its place
// and width whatever the panels show: a text that does not fit its panel is cut, and
// shown whole as the panel's tool tip.
void QF_tb_LijstCatagorien::zet_panelen() {
    const int binnen = platform::to_twips(QWidget::width());
    const int een = std::max(1000, StatusBar->panel_needs(1));
    const int drie = std::max(2420, StatusBar->panel_needs(3));
    const int panelen[] = {een, binnen - een - drie - 3 * platform::StatusBar::panel_spacing(), drie};
    for (int p = 1; p <= 3; ++p) StatusBar->set_panel_width(p, std::max(0, panelen[p - 1]));
}

// The width in twips at which the window shows its status panels whole as it opens, each
// with the room zet_panelen gives it (the count, the budget rest), and the caption of the
// description column whole. (The line a click on a category shows may be longer: it is cut
// then, whole in its panel's tool tip.)
int QF_tb_LijstCatagorien::nodige_breedte() const {
    const int rand = width() - platform::to_twips(QWidget::width());
    const int panelen = rand + std::max(1000, StatusBar->panel_needs(1)) + StatusBar->panel_needs(2) +
                        std::max(2420, StatusBar->panel_needs(3)) + 3 * platform::StatusBar::panel_spacing();
    // The description column is the list's width less 2760, the list the window's less 120.
    const QHeaderView* kop = LV_browse_categorien.view()->horizontalHeader();
    const int kopje = kop->fontMetrics().horizontalAdvance(platform::to_qt(app_.Tekst(11, 3))) +
                      2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
    const int kolommen = 120 + 2760 + platform::to_twips(kopje);
    return std::max(panelen, kolommen);
}

// A window narrower than nodige_breedte widens to it (at most half the work area).
void QF_tb_LijstCatagorien::breed_genoeg() {
    widen_to(nodige_breedte());
}

void QF_tb_LijstCatagorien::Set_taal() {
    set_caption(app_.Tekst(11, 0));
    StatusBar->set_panel_text(1, app_.Tekst(11, 8));
    const int knoppen[] = {2, 3, 4, 6, 7, 9};
    for (int k = 0; k < 6; ++k) Toolbar.set_button_tooltip(knoppen[k], app_.Tekst(11, 16 + k));
    // A list already made: its heads, rows and counts again, in the language, and the
    // window as wide as they need.
    if (LV_browse_categorien.column_count() >= 5) {
        Maak_catagorie_lijst();
        breed_genoeg();
    }
}

// ---------------------------------------------------------------- rows

void QF_tb_LijstCatagorien::Maak_catagorie_lijst() {
    // Whatever asked for the build, the list stays where it stands on screen where the
    // categories it shows still stand.
    platform::ListView& lijst = LV_browse_categorien;
    const platform::ScreenPlace<std::string> plaats(lijst, [&lijst](int i) { return lijst.sub_item(i, 1); });
    // The rows come and go here: the chosen category is set once they stand.
    const bool bouwde = bouwt_;
    bouwt_ = true;
    trap("#F10-1", [&] {
        platform::ListView& lv = LV_browse_categorien;
        lv.clear();
        lv.clear_columns();
        kleuren_.clear();
        lv.add_column("", 300);
        lv.add_column("ID", 0);
        lv.add_column(app_.Tekst(11, 1), 1300);
        lv.add_column(app_.Tekst(11, 22), 800);
        lv.add_column(app_.Tekst(11, 3), std::max(0, lv.width() - 2760));
        double rest = 0;
        const std::string& munt = app_.data.Huidige_munteenheid;
        // Each row stands as far as its record reaches; a damaged record ends the build.
        auto rij_voor = [&](const std::vector<std::string>& f) {
            const int i = lv.add_item("");
            if (f.size() > Cat_CaID) lv.set_sub_item(i, 1, f[Cat_CaID]);
            if (f.size() > Cat_naam) lv.set_sub_item(i, 2, f[Cat_naam]);
            if (f.size() > Cat_budget) lv.set_sub_item(i, 3, munt + " " + f[Cat_budget]);
            if (f.size() > Cat_omschrijving && f.size() > Cat_soort) {
                const std::string& soort = f[Cat_soort];
                const int item = soort == "0" ? 25 : soort == "1" ? 24 : -1;
                if (item >= 0)
                    lv.set_sub_item(i, 4,
                                    app_.Tekst(11, item) + " " + zonder_regeleinden(f[Cat_omschrijving]));
            }
        };
        // The rows are added in the file's order and then take their places in the order
        // the user chose, once each row holds its texts (a row added to a sorted list takes
        // its place by what it holds at that moment: nothing yet).
        struct Vulling {
            platform::ListView& lv;
            explicit Vulling(platform::ListView& l) : lv(l) { lv.begin_update(); }
            ~Vulling() { lv.end_update(); }
        };
        std::optional<Vulling> vulling(std::in_place, lv);
        for (std::string_view record : app_.data.lst_catagorien) {
            const std::vector<std::string> f = split_fields(record);
            rij_voor(f);
            if (f.size() < kCatagorieVelden) throw Fout(reden::kBereik);
            double kleur = 0;
            if (!Lees_als_getal(f[Cat_kleur], kleur)) throw Fout(Reden(reden::kType).zin());
            kleuren_[f[Cat_CaID]] = static_cast<int>(kleur);
            std::string budget = f[Cat_budget];
            for (char& c : budget)
                if (c == ',') c = '.';
            const double soort = leading_number(f[Cat_soort]);
            if (soort == 0) rest -= leading_number(budget);
            if (soort == 1) rest += leading_number(budget);
        }
        vulling.reset();
        lv.set_column_alignment(4, platform::ListView::Align::Right);
        // The category the commands act on is the row shown selected: it stays selected
        // through a rebuild, and a category that is gone is no longer chosen.
        if (lv.count() > 0) lv.clear_selection();
        int gekozen = 0;
        for (int i = 1; i <= lv.count() && !gekozen && !app_.data.Selected_CaID.empty(); ++i)
            if (lv.sub_item(i, 1) == app_.data.Selected_CaID) gekozen = i;
        if (gekozen) {
            lv.set_selected_index(gekozen);
            lv.ensure_visible(gekozen);
        } else {
            app_.data.Selected_CaID.clear();
        }
        StatusBar->set_panel_text(2, std::to_string(lv.count()) + " " + app_.Tekst(11, 9));
        StatusBar->set_panel_text(
            3, app_.Tekst(11, 23) + " " + munt + " " + getal_tekst(rest) + " " + app_.Tekst(11, 10));
        zet_panelen();
        lv.refresh();
        if (loaded()) Set_menu_status();
    });
    bouwt_ = bouwde;
    // A damaged record ends the build early: the chosen category is still the row shown
    // highlighted, or none.
    const int gekozen = LV_browse_categorien.selected_index();
    if (gekozen == 0 || LV_browse_categorien.sub_item(gekozen, 1) != app_.data.Selected_CaID) {
        app_.data.Selected_CaID = gekozen ? LV_browse_categorien.sub_item(gekozen, 1) : std::string();
        if (loaded()) Set_menu_status();
    }
    std::unordered_map<std::string, int> rij_van;
    for (int i = 1; i <= lijst.count(); ++i) rij_van.emplace(lijst.sub_item(i, 1), i);
    plaats.put_back(lijst, [&rij_van](const std::string& id) {
        const auto it = rij_van.find(id);
        return it == rij_van.end() ? 0 : it->second;
    });
}

std::vector<std::string> QF_tb_LijstCatagorien::ids_in_volgorde() const {
    std::vector<std::string> r;
    for (int i = 1; i <= LV_browse_categorien.count(); ++i) r.push_back(LV_browse_categorien.sub_item(i, 1));
    return r;
}

// ---------------------------------------------------------------- selection and commands

// The highlighted row gives the category the commands act on; none is chosen while no
// row is highlighted (a Ctrl+click took its highlight off, or a click below the rows).
void QF_tb_LijstCatagorien::LV_browse_categorien_Click() {
    trap("#F10-2", [&] {
        const int i = LV_browse_categorien.selected_index();
        app_.data.Selected_CaID = i > 0 ? LV_browse_categorien.sub_item(i, 1) : std::string();
        Set_menu_status();
        if (i == 0) {
            StatusBar->set_panel_text(2,
                                      std::to_string(LV_browse_categorien.count()) + " " + app_.Tekst(11, 9));
            zet_panelen();
            return;
        }
        const std::string& id = app_.data.Selected_CaID;
        StatusBar->set_panel_text(2, Catagorie_veld(app_, id, "naam") + ", " + app_.Tekst(11, 22) + " " +
                                         app_.data.Huidige_munteenheid + " " +
                                         Catagorie_veld(app_, id, "budget") + " " + app_.Tekst(11, 10));
        zet_panelen();
    });
}

void QF_tb_LijstCatagorien::Set_menu_status() {
    trap("#F10-4", [&] {
        static const char* const kItems[] = {
            "mnu_catagorie_toevoegen", "mnu_catagorie_bewerken", "mnu_catagorie_verwijderen",
            "mnu_categoriseer",        "mnu_cat_extra",          "mnu_categoriseer_alles",
            "mnu_filter_cat"};
        static const int kKnoppen[] = {2, 3, 4, 6, 7, 9};
        // What each rule enables, item by item and button by button.
        auto zet = [&](std::array<bool, 7> items, std::array<bool, 6> knoppen) {
            for (int k = 0; k < 7; ++k) core_.menu(kItems[k]).set_enabled(items[static_cast<std::size_t>(k)]);
            for (int k = 0; k < 6; ++k)
                Toolbar.set_button_enabled(kKnoppen[k], knoppen[static_cast<std::size_t>(k)]);
        };
        const std::array<bool, 7> alleen_nieuw = {1, 0, 0, 0, 0, 0, 0};
        const std::array<bool, 6> knop_nieuw = {1, 0, 0, 0, 0, 0};
        if (LV_browse_categorien.count() == 0) zet(alleen_nieuw, knop_nieuw);
        if (app_.data.Selected_CaID.empty())
            zet(alleen_nieuw, knop_nieuw);
        else
            zet({1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
        if (app_.data.lst_mutaties.empty()) zet({1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0});
    });
}

void QF_tb_LijstCatagorien::LV_browse_categorien_ColumnClick(int column) {
    const bool bouwde = bouwt_;
    bouwt_ = true;
    trap("#F10-3", [&] {
        Catagorie_sortering& s = *sortering_;
        if (column != s.kolom)
            s.oplopend = false;
        else
            s.oplopend = !s.oplopend;
        s.kolom = column;
        s.gekozen = true;
        platform::ListView& lv = LV_browse_categorien;
        lv.set_sorted(true);
        lv.sort_by(column + 1, s.oplopend);
        // The rows as every later rebuild places them: rows of equal texts in the file's
        // order, whatever order they stood in before.
        Maak_catagorie_lijst();
        // The chosen category stays highlighted in its new place.
        for (int i = 1; i <= lv.count() && !app_.data.Selected_CaID.empty(); ++i)
            if (lv.sub_item(i, 1) == app_.data.Selected_CaID) {
                lv.set_selected_index(i);
                lv.ensure_visible(i);
                break;
            }
        lv.refresh();
    });
    bouwt_ = bouwde;
    LV_browse_categorien_Click();
}

void QF_tb_LijstCatagorien::LV_browse_categorien_DblClick() {
    if (LV_browse_categorien.count() > 0) core_.mnu_catagorie_bewerken_Click();
}

void QF_tb_LijstCatagorien::LV_browse_categorien_KeyUp(int key_code, int /*shift*/) {
    if (key_code == 46) Delete_Catagorie();
}

void QF_tb_LijstCatagorien::LV_browse_categorien_MouseDown(int button, int, int, int) {
    Set_menu_status();
    if (button != 2) return;
    // The row under the pointer is highlighted and chosen by now: the menu acts on it.
    core_.menu("mnu_catagorie_menu").popup();
}

std::string QF_tb_LijstCatagorien::LV_browse_categorien_OLEStartDrag() {
    std::string id;
    trap("#F10-6", [&] {
        const int i = LV_browse_categorien.selected_index();
        if (i == 0) return;
        id = LV_browse_categorien.sub_item(i, 1);
        if (QF_tb_LijstMutaties* lijst = Lijstmutaties::open(core_)) {
            if (QMdiSubWindow* s = lijst->sub_window()) s->setFocus();
            lijst->LV_browse_mutaties.set_focus();
        }
    });
    return id;
}

void QF_tb_LijstCatagorien::Toolbar_ButtonClick(int index) {
    switch (index) {
        case 2:
            core_.mnu_catagorie_toevoegen_Click();
            break;
        case 3:
            core_.mnu_catagorie_bewerken_Click();
            break;
        case 4:
            core_.mnu_catagorie_verwijderen_Click();
            break;
        case 6:
            core_.mnu_categoriseer_Click();
            break;
        case 7:
            core_.mnu_categoriseer_alles_Click();
            break;
        case 9:
            core_.mnu_filter_cat_Click();
            break;
        default:
            break;
    }
}

void QF_tb_LijstCatagorien::Delete_Catagorie() {
    trap("#F10-5", [&] {
        const int rij = LV_browse_categorien.selected_index();
        if (rij == 0) return;
        const std::string id = LV_browse_categorien.sub_item(rij, 1);
        if (id.empty()) return;
        QF_Data& d = app_.data;
        const std::string veld = std::string(kVeldTekenStr) + id + std::string(kVeldTekenStr);
        const std::string leeg(2, kVeldTeken);
        std::size_t aantal = 0;
        for (const Recordlijst* l : {&d.lst_mutaties, &d.lst_split})
            for (std::string_view r : *l) aantal += r.find(veld) != std::string::npos;
        if (aantal > 0) {
            const std::string t = app_.Tekst(11, 11) + std::to_string(aantal) + app_.Tekst(11, 12) +
                                  std::string(kCrLf) + app_.Tekst(11, 13) + std::string(kCrLf) +
                                  std::string(kCrLf) + app_.Tekst(11, 14);
            if (app_.berichten.show(t, "", MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
            platform::WaitCursor zandloper;
            for (Recordlijst* l : {&d.lst_mutaties, &d.lst_split})
                for (std::size_t i = 0; i < l->size(); ++i) {
                    std::string_view r = (*l)[i];
                    if (r.find(veld) == std::string::npos) continue;
                    std::string nieuw(r);
                    for (std::size_t p = nieuw.find(veld); p != std::string::npos;
                         p = nieuw.find(veld, p + 1))
                        nieuw.replace(p, veld.size(), leeg);
                    l->set(i, std::move(nieuw));
                }
        }
        // Only the record whose id field is this id goes.
        for (std::size_t i = d.lst_catagorien.size(); i-- > 0;) {
            const std::vector<std::string> f = split_fields(d.lst_catagorien[i]);
            if (f.size() > Cat_CaID && f[Cat_CaID] == id) d.lst_catagorien.remove(i);
        }
        d.Selected_CaID.clear();
        Maak_catagorie_lijst();
        if (QF_tb_LijstMutaties* lijst = Lijstmutaties::venster(core_)) lijst->Maak_mutatie_lijst();
        core_.changes().announce(Change::Categories);
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
    });
}

// ---------------------------------------------------------------- progress of categorising

std::chrono::milliseconds& Trefwoord_venster_weergave::schilder_na() {
    static std::chrono::milliseconds na{250};
    return na;
}

std::chrono::milliseconds& Trefwoord_venster_weergave::schilder_tussen() {
    static std::chrono::milliseconds tussen{100};
    return tussen;
}

void Trefwoord_venster_weergave::begin(int trefwoorden, int mutaties) {
    zandloper_ = std::make_unique<platform::WaitCursor>();
    if (QF_tb_LijstCatagorien* c = lijst_open(core_)) {
        c->ProgressBar.set_max(trefwoorden);
        c->ProgressBar.set_min(0);
        c->ProgressBar.set_visible(true);
    }
    if (QF_tb_LijstMutaties* l = Lijstmutaties::open(core_)) {
        l->ProgressBar.set_max(mutaties);
        l->ProgressBar.set_min(0);
        l->ProgressBar.set_visible(true);
    }
    begin_ = std::chrono::steady_clock::now();
    schilderingen_ = 0;
}

void Trefwoord_venster_weergave::trefwoord(int k, const std::string& woord) {
    if (QF_tb_LijstCatagorien* c = lijst_open(core_)) {
        c->StatusBar->set_panel_text(1, woord);
        c->ProgressBar.set_value(std::min(k, c->ProgressBar.max()));
    }
}

void Trefwoord_venster_weergave::gelezen(std::size_t n) {
    if (QF_tb_LijstMutaties* l = Lijstmutaties::venster(core_))
        l->ProgressBar.set_value(
            static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(l->ProgressBar.max()))));
    schilder();
}

void Trefwoord_venster_weergave::schilder() {
    const auto nu = std::chrono::steady_clock::now();
    if (schilderingen_ == 0 ? nu - begin_ < schilder_na() : nu - geschilderd_ < schilder_tussen()) return;
    // The first time the whole windows (the transaction list may have been opened for
    // the work), then what moves.
    const bool alles = schilderingen_ == 0;
    geschilderd_ = nu;
    ++schilderingen_;
    if (QF_tb_LijstMutaties* l = Lijstmutaties::venster(core_)) {
        if (alles)
            l->frame_widget()->repaint();
        else {
            l->ProgressBar.bar()->repaint();
            l->StatusBar->widget()->repaint();
        }
    }
    if (QF_tb_LijstCatagorien* c = lijst_open(core_)) {
        if (alles)
            c->frame_widget()->repaint();
        else {
            c->StatusBar->widget()->repaint();
            c->ProgressBar.bar()->repaint();
        }
    }
}

void Trefwoord_venster_weergave::einde() {
    zandloper_.reset();
    if (QF_tb_LijstCatagorien* c = lijst_open(core_)) {
        c->ProgressBar.set_visible(false);
        c->Set_taal();
    }
    if (QF_tb_LijstMutaties* l = Lijstmutaties::venster(core_)) l->ProgressBar.set_visible(false);
}

// ---------------------------------------------------------------- main window

namespace {

// The names of the open category list's rows in the order shown, each after a "|".
std::string categorie_namen(QF_Core& core) {
    QF_tb_LijstCatagorien* l = lijst_open(core);
    if (!l) return "no category list";
    std::string r;
    for (int i = 1; i <= l->LV_browse_categorien.count(); ++i)
        r += "|" + l->LV_browse_categorien.sub_item(i, 2);
    return r;
}

// Steps of the program's own smoke test.
void registreer_rooktest_stappen() {
    // "categorie NAME|KEYWORDS": a new category (the first colour) from the category list.
    registreer_rooktest_stap("categorie", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
        const std::size_t streep = arg.find('|');
        const std::string naam = arg.substr(0, streep);
        const std::string trefwoorden = streep == std::string::npos ? "" : arg.substr(streep + 1);
        if (!lijst_open(core)) core.mnu_catagorie_Click();
        bij_modaal_venster(core, Venster::QF_Catagorie, [naam, trefwoorden](platform::Form& f) {
            auto& e = dynamic_cast<QF_Catagorie&>(f);
            e.txt_ca_naam.set_text(naam);
            e.combo_ca_kleur.set_list_index(0);
            e.txt_ca_trefwoorden.set_text(trefwoorden);
            e.cmd_opslaan.click();
        });
        core.mnu_catagorie_toevoegen_Click();
        verslag << "categorie " << core.app().data.lst_catagorien.size() << "\n";
    });
    // "kies_categorie NAME": a click on the row of the category NAME in the open list.
    registreer_rooktest_stap(
        "kies_categorie", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
            QF_tb_LijstCatagorien* l = lijst_open(core);
            int gevonden = 0;
            for (int i = 1; l && i <= l->LV_browse_categorien.count() && !gevonden; ++i)
                if (l->LV_browse_categorien.sub_item(i, 2) == naam) gevonden = i;
            if (gevonden) {
                l->LV_browse_categorien.set_selected_index(gevonden);
                l->LV_browse_categorien_Click();
            }
            verslag << "kies_categorie " << naam << (gevonden ? "" : " not shown") << '\n';
        });
    // "categorie_panelen": the place of the category list (opened when it is not) and its
    // status panels, each with its text and whether it shows it whole or cut (and then
    // whole in its tool tip); then its columns' captions, each whole or cut.
    registreer_rooktest_stap("categorie_panelen", [](QF_Core& core, const std::string&,
                                                     std::ostream& verslag) {
        if (!lijst_open(core)) core.mnu_catagorie_Click();
        QF_tb_LijstCatagorien* l = lijst_open(core);
        if (!l) {
            verslag << "no category list\n";
            return;
        }
        verslag_statuspanelen("category list", *l, *l->StatusBar, verslag);
        // The columns' captions, each whole in its column or not.
        const QHeaderView* kop = l->LV_browse_categorien.view()->horizontalHeader();
        const int marge = 2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
        std::string kolommen;
        for (int c = 0; c < kop->count(); ++c) {
            const QString kopje = kop->model()->headerData(c, Qt::Horizontal).toString();
            if (kopje.isEmpty() || kop->isSectionHidden(c) || kop->sectionSize(c) == 0) continue;
            const bool heel = kop->sectionSize(c) >= kop->fontMetrics().horizontalAdvance(kopje) + marge &&
                              kop->sectionPosition(c) + kop->sectionSize(c) <= kop->viewport()->width();
            kolommen += (heel ? " whole: " : " cut: ") + platform::from_qt(kopje) + ";";
        }
        verslag << "columns" << kolommen << '\n';
    });
    // "sorteer_categorieen COLUMN": a click of the mouse on the caption of the category
    // list's column COLUMN (1-based, 3 is the name), as the user sorts; reports the names
    // of the rows as they stand afterwards.
    registreer_rooktest_stap(
        "sorteer_categorieen", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
            if (!lijst_open(core)) core.mnu_catagorie_Click();
            QF_tb_LijstCatagorien* l = lijst_open(core);
            verslag << "sorteer_categorieen " << arg << ":";
            if (!l) {
                verslag << " no category list\n";
                return;
            }
            QHeaderView* kop = l->LV_browse_categorien.view()->horizontalHeader();
            const int kolom = static_cast<int>(leading_number(arg)) - 1;
            if (kolom < 0 || kolom >= kop->count() || kop->isSectionHidden(kolom)) {
                verslag << " no such column\n";
                return;
            }
            QApplication::processEvents();
            const QPoint punt(kop->sectionViewportPosition(kolom) + kop->sectionSize(kolom) / 2,
                              kop->height() / 2);
            const QPointF scherm = kop->viewport()->mapToGlobal(QPointF(punt));
            QMouseEvent druk(QEvent::MouseButtonPress, QPointF(punt), scherm, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(kop->viewport(), &druk);
            QMouseEvent los(QEvent::MouseButtonRelease, QPointF(punt), scherm, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(kop->viewport(), &los);
            QApplication::processEvents();
            verslag << ' ' << categorie_namen(core) << '\n';
        });
    // "categorieen": the names of the category list's rows in the order shown.
    registreer_rooktest_stap("categorieen", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << "categorieen " << categorie_namen(core) << '\n';
    });
    registreer_rooktest_stap(
        "categoriseer_alles", [](QF_Core& core, const std::string&, std::ostream& verslag) {
            core.mnu_categoriseer_alles_Click();
            std::size_t n = 0;
            for (const Recordlijst* l : {&core.app().data.lst_mutaties, &core.app().data.lst_split})
                for (std::string_view r : *l) n += !split_fields(r)[Veld_CaID].empty();
            verslag << "categorised " << n << "\n";
        });
}

}  // namespace

void connect_catagorie_vensters(QF_Core& core) {
    registreer_rooktest_stappen();
    auto sortering = std::make_shared<Catagorie_sortering>();
    core.windows().register_window(Venster::QF_tb_LijstCatagorien, [&core, sortering]() -> platform::Form* {
        return new QF_tb_LijstCatagorien(core, sortering);
    });
    core.windows().register_window(Venster::QF_Catagorie,
                                   [&core]() -> platform::Form* { return new QF_Catagorie(core); });
    // Budgets and totals are shown in the file's currency.
    core.changes().subscribe_permanently([&core](Change change) {
        if (change != Change::FileSettings) return;
        if (QF_tb_LijstCatagorien* w = lijst_open(core)) w->Maak_catagorie_lijst();
    });

    core.connect_command(Command::mnu_catagorie_toevoegen, [&core] {
        trap_core(core, "#F2-15", [&] {
            if (!lijst_open(core)) return;
            Toepassing& app = core.app();
            if (app.data.lst_catagorien.size() >= 50) {
                app.berichten.show(Regels({app.Tekst(1, 86), app.Tekst(1, 87)}), app.Tekst(1, 88),
                                   MsgIcon::Exclamation, MsgButtons::Ok);
                return;
            }
            if (QF_Catagorie* e = editor(core)) e->new_catagorie();
        });
    });
    core.connect_command(Command::mnu_catagorie_bewerken, [&core] {
        trap_core(core, "#F2-17", [&] {
            QF_tb_LijstCatagorien* l = lijst_open(core);
            if (!l || core.app().data.Selected_CaID.empty() || l->LV_browse_categorien.count() == 0) return;
            if (!catagorie_bestaat(core.app().data, core.app().data.Selected_CaID)) return;
            if (QF_Catagorie* e = editor(core)) e->Show_Catagorie(core.app().data.Selected_CaID);
        });
    });
    core.connect_command(Command::mnu_catagorie_verwijderen, [&core] {
        trap_core(core, "#F2-16", [&] {
            if (QF_tb_LijstCatagorien* l = lijst_open(core)) l->Delete_Catagorie();
        });
    });
    core.connect_command(Command::mnu_categoriseer, [&core] {
        trap_core(core, "#F2-18", [&] {
            if (!lijst_open(core)) return;
            Toepassing& app = core.app();
            const std::string id = app.data.Selected_CaID;
            // An empty id assigns nothing but still refreshes; a category that is gone does nothing.
            if (!id.empty() && !catagorie_bestaat(app.data, id)) return;
            Trefwoord_venster_weergave weergave(core);
            Categoriseer_op_trefwoorden(app, weergave, id, Catagorie_veld(app, id, "trefwoorden"));
            ververs_na_categoriseren(core);
        });
    });
    core.connect_command(Command::mnu_categoriseer_alles, [&core] {
        trap_core(core, "#F2-8", [&] {
            QF_tb_LijstCatagorien* l = lijst_open(core);
            if (!l || l->LV_browse_categorien.count() == 0) return;
            Toepassing& app = core.app();
            std::vector<Trefwoord_run> runs;
            for (const std::string& id : l->ids_in_volgorde())
                runs.push_back({id, Catagorie_veld(app, id, "trefwoorden")});
            Trefwoord_venster_weergave weergave(core);
            Categoriseer_runs(app, weergave, runs);
            ververs_na_categoriseren(core);
        });
    });
    core.connect_command(Command::mnu_filter_cat, [&core] {
        trap_core(core, "#F2-48", [&] {
            QF_tb_LijstCatagorien* l = lijst_open(core);
            if (!l) return;
            const int i = l->LV_browse_categorien.selected_index();
            if (i == 0) return;
            const std::string id = Catagorie_id_van_naam(core.app(), l->LV_browse_categorien.sub_item(i, 2));
            if (id.empty()) return;  // no category of that name: nothing to filter on
            Lijstmutaties::ZoekMutatie(core, std::string(kVeldTekenStr) + id + std::string(kVeldTekenStr));
        });
    });
}

}  // namespace qz

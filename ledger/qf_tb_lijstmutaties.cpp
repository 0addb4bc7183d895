// The transaction list window QF_tb_LijstMutaties: a year or a search, with balance, split parts and shading.
#include "ledger/qf_tb_lijstmutaties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "app/databestand.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/mutatiesoort.h"
#include "app/recordplaats.h"
#include "app/rooktest.h"
#include "app/vensterbeheer.h"
#include "app/vensterlayout.h"
#include "app/wijzigingen.h"
#include "base/geheugen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"
#include "ledger/lijstvolgen.h"
#include "platform/pictures.h"
#include "platform/qt_tekst.h"

namespace qz {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::Toolbar;

namespace {

constexpr std::uint32_t kInfokleur = 0xD0D0D5;  // RGB(208, 208, 213)

// The variables of the window and the progress sink that forwards to it, kept by the
// main window for the whole run.
class StaatHouder : public QObject {
  public:
    explicit StaatHouder(QF_Core& core) : QObject(&core), sink(core) {
        setObjectName(QStringLiteral("Mutatielijst_staat"));
    }
    Mutatielijst_staat staat;

    class Doorgeefsink : public platform::ProgressSink {
      public:
        explicit Doorgeefsink(QF_Core& core) : core_(core) {}
        void set_range(int a, int b) override {
            if (auto* w = Lijstmutaties::venster(core_)) w->voortgang().set_range(a, b);
        }
        void set_value(int v) override {
            if (auto* w = Lijstmutaties::venster(core_)) w->voortgang().set_value(v);
        }
        void set_visible(bool on) override {
            if (auto* w = Lijstmutaties::venster(core_)) w->voortgang().set_visible(on);
        }
        void set_status(const std::string& t) override {
            if (auto* w = Lijstmutaties::venster(core_)) w->voortgang().set_status(t);
        }
        // The hourglass belongs to the whole program, open window or not.
        void set_busy(bool on) override {
            if (on && !cursor_)
                cursor_.emplace();
            else if (!on)
                cursor_.reset();
        }

      private:
        QF_Core& core_;
        std::optional<platform::WaitCursor> cursor_;
    };
    Doorgeefsink sink;
};

StaatHouder& houder(QF_Core& core) {
    if (auto* h =
            core.findChild<StaatHouder*>(QStringLiteral("Mutatielijst_staat"), Qt::FindDirectChildrenOnly))
        return *h;
    return *new StaatHouder(core);
}

QIcon kleurvlak(std::uint32_t links, std::uint32_t rechts) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(1, 2, 7, 12, QColor::fromRgb(links));
    g.fillRect(8, 2, 7, 12, QColor::fromRgb(rechts));
    g.setPen(Qt::darkGray);
    g.drawRect(1, 2, 13, 11);
    return QIcon(p);
}

QImage plaatje(const char* naam) {
    return platform::theme_icon(naam).pixmap(16, 16).toImage();
}

bool is_bankrij(const std::string& id) {
    return Is_bank_id(id);
}

// The import window closes, then the balance question; Yes opens the file settings.
void import_stap(QF_Core& core) {
    Toepassing& app = core.app();
    if (app.data.Vlag(Venster::QF_Importeer) == 1) core.windows().unload(Venster::QF_Importeer);
    const std::string t = Regels({app.Tekst(12, 31), app.Tekst(12, 32), "", app.Tekst(12, 33)});
    if (app.berichten.show(t, "", MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
        core.mnu_instellingen_bestand_Click();
}

std::vector<platform::ListView::Row> als_lijstrijen(std::vector<Mutatie_lijstrij> rijen) {
    std::vector<platform::ListView::Row> lijst;
    lijst.reserve(rijen.size());
    maak_aanwezig(lijst.data(), lijst.capacity() * sizeof(platform::ListView::Row));
    for (Mutatie_lijstrij& r : rijen)
        lijst.push_back({std::move(r.Text), std::move(r.cellen), r.positie, r.saldo_w,
                         static_cast<unsigned char>(r.soort), r.merk});
    return lijst;
}

// What a row of the list shows, as its build made it.
Rijsoort rijsoort_van(const platform::ListView::Row& r) {
    return static_cast<Rijsoort>(r.kind);
}

// Where the list stands on screen, by the records its rows show, to keep it there through
// a rebuild of its rows or the following of an edit.
using Plaats_op_scherm = platform::ScreenPlace<Rij_sleutel>;
Plaats_op_scherm plaats_op_scherm(const platform::ListView& lv, const Lijstrijen& rijen) {
    return Plaats_op_scherm(lv, [&rijen](int i) { return Sleutel_van(rijen, i); });
}
// w: the edit of the records made since the place was taken, when it is known.
void zet_terug(platform::ListView& lv, const Plaats_op_scherm& plaats, const Lijstrijen& rijen,
               const Lijstwijziging* w) {
    plaats.put_back(
        lv, [&rijen, w](const Rij_sleutel& r) { return Zelfde_rij(rijen, w ? Na_wijziging(r, *w) : r); });
}

// The row as the record commands name it: its id, its record's place and its kind.
Record_keuze keuze_van(const platform::ListView::Row& r) {
    return {r.text, r.tag, rijsoort_van(r)};
}

bool is_catagorie_id(const QF_Data& d, std::string_view tekst) {
    for (std::string_view rec : d.lst_catagorien) {
        std::size_t k = 0;
        bool gevonden = false;
        for_each_terminated(rec, kVeldTeken, [&](std::string_view f) {
            if (k++ == Cat_CaID && f == tekst) gevonden = true;
        });
        if (gevonden) return true;
    }
    return false;
}

}  // namespace

Mutatielijst_staat& mutatielijst_staat(QF_Core& core) {
    return houder(core).staat;
}

// ---------------------------------------------------------------- progress

class QF_tb_LijstMutaties::Voortgang : public platform::ProgressSink {
  public:
    explicit Voortgang(QF_tb_LijstMutaties& w) : w_(w) {}
    // A build starts with its range.
    void set_range(int a, int b) override {
        w_.ProgressBar.set_min(a);
        w_.ProgressBar.set_max(b);
        geschilderd_ = std::chrono::steady_clock::now();
        eerste_ = true;
    }
    // The status bar is painted at once (the build holds the event loop), but only once a
    // build has taken a quarter of a second, and then every tenth: painting it at every
    // step cost a list of 100,000 transactions more than building its rows.
    void set_value(int v) override {
        w_.ProgressBar.set_value(std::clamp(v, w_.ProgressBar.min(), w_.ProgressBar.max()));
        const auto nu = std::chrono::steady_clock::now();
        if (nu - geschilderd_ < (eerste_ ? kSchilderNa : kSchilderTussen)) return;
        eerste_ = false;
        geschilderd_ = nu;
        w_.StatusBar->widget()->repaint();
    }
    void set_visible(bool on) override { w_.ProgressBar.set_visible(on); }
    void set_status(const std::string& t) override { w_.StatusBar->set_panel_text(1, t); }
    void set_busy(bool on) override {
        if (on && !cursor_)
            cursor_.emplace();
        else if (!on)
            cursor_.reset();
    }

  private:
    static constexpr std::chrono::milliseconds kSchilderNa{250}, kSchilderTussen{100};
    QF_tb_LijstMutaties& w_;
    std::optional<platform::WaitCursor> cursor_;
    std::chrono::steady_clock::time_point geschilderd_{};  // the last paint, or the build's start
    bool eerste_ = false;                                  // no paint yet in this build
};

// ---------------------------------------------------------------- the rows

// While it lives, the window changes the rows and their highlight itself: the list's
// word of each change waits until it goes, and the window takes the chosen transaction
// over itself.
class QF_tb_LijstMutaties::EigenKeuze {
  public:
    explicit EigenKeuze(QF_tb_LijstMutaties& w) : w_(w) {
        ++w_.eigen_keuze_;
        groep_.emplace(w_.LV_browse_mutaties);
    }
    ~EigenKeuze() {
        groep_.reset();
        --w_.eigen_keuze_;
    }
    EigenKeuze(const EigenKeuze&) = delete;
    EigenKeuze& operator=(const EigenKeuze&) = delete;

  private:
    QF_tb_LijstMutaties& w_;
    std::optional<platform::ListView::SelectionGroup> groep_;
};

// The rows of the list view as following an edit reads and changes them; the bands
// beside the rows (when the list is shaded) go and come with them.
class QF_tb_LijstMutaties::Rijen : public Lijstrijen {
  public:
    explicit Rijen(QF_tb_LijstMutaties& w)
        : w_(w),
          lv_(w.LV_browse_mutaties),
          banden_(w.banden_),
          met_banden_(w.banden_.size() == static_cast<std::size_t>(lv_.count())),
          schema_(w.app_.data.Instelling[Instelling_kleurschema] == "1" ? Kleurschema::Blauw
                                                                        : Kleurschema::RoodGroen),
          drempels_(Kleurdrempels(w.app_.data)) {}

    int aantal() const override { return lv_.count(); }
    const std::string& tekst(int i) const override { return lv_.row(i).text; }
    std::size_t positie(int i) const override { return lv_.row(i).tag; }
    Rijsoort soort(int i) const override { return rijsoort_van(lv_.row(i)); }
    std::int64_t saldo_w(int i) const override { return lv_.row(i).value; }
    std::uint64_t merk(int i) const override { return lv_.row(i).mark; }
    const std::string& cel(int i, int k) const override {
        static const std::string leeg;
        const std::vector<std::string>& sub = lv_.row(i).sub;
        return k >= 1 && static_cast<std::size_t>(k) <= sub.size() ? sub[static_cast<std::size_t>(k - 1)]
                                                                   : leeg;
    }
    std::vector<int> met_tekst(std::string_view tekst) const override { return lv_.find_items(tekst); }
    const std::string& jaar() const override { return w_.getoond_jaar_; }
    const std::string& zoektekst() const override { return w_.getoonde_zoektekst_; }

    void verwijder(int eerste, int aantal) override {
        lv_.remove_rows(eerste, aantal);
        if (met_banden_)
            banden_.erase(banden_.begin() + (eerste - 1), banden_.begin() + (eerste - 1 + aantal));
    }
    void voeg_in(int voor, std::vector<Mutatie_lijstrij> rijen) override {
        std::vector<std::string> tekens;
        for (const Mutatie_lijstrij& r : rijen) tekens.push_back(r.Sub(8));
        lv_.insert_rows(voor, als_lijstrijen(std::move(rijen)));
        if (met_banden_) {
            const std::vector<Rijband> b = Kleur_banden(tekens, schema_, drempels_);
            banden_.insert(banden_.begin() + (voor - 1), b.begin(), b.end());
        }
    }
    void schuif(int eerste, int laatste, std::int64_t dp, std::int64_t dw) override {
        lv_.shift_rows(eerste, laatste, dp, dw);
    }
    void zet_positie(int i, std::size_t positie) override { lv_.set_item_tag(i, positie); }
    void zet_cel(int i, int k, const std::string& tekst) override { lv_.set_sub_item(i, k, tekst); }

    bool met_banden() const { return met_banden_; }

  private:
    const QF_tb_LijstMutaties& w_;
    platform::ListView& lv_;
    std::vector<Rijband>& banden_;
    bool met_banden_;
    Kleurschema schema_;
    std::array<double, 4> drempels_;
};

// ---------------------------------------------------------------- window

QF_tb_LijstMutaties::QF_tb_LijstMutaties(QF_Core& core)
    : staat(mutatielijst_staat(core)), core_(core), app_(core.app()) {
    set_open_flag(&app_.data.Vlag(Venster::QF_tb_LijstMutaties));
    build();
}

QF_tb_LijstMutaties::~QF_tb_LijstMutaties() = default;

platform::ProgressSink& QF_tb_LijstMutaties::voortgang() {
    return *voortgang_;
}

void QF_tb_LijstMutaties::build() {
    setObjectName(QStringLiteral("QF_tb_LijstMutaties"));
    voortgang_ = std::make_unique<Voortgang>(*this);

    QToolBar* tb = Toolbar.toolbar();
    tb->setIconSize(QSize(16, 16));
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Compact, so that the buttons and the year box end before the search box.
    tb->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 1px; } "
                       "QToolBar::separator { width: 5px; }"));
    for (int i = 1; i <= 18; ++i) {
        Toolbar::Kind kind = Toolbar::Kind::Normal;
        if (i == 1 || i == 4 || i == 8 || i == 11 || i == 14 || i == 17)
            kind = Toolbar::Kind::Separator;
        else if (i == 12 || i == 13)
            kind = Toolbar::Kind::Placeholder;
        else if (i == 9 || i == 10 || i == 15 || i == 16)
            kind = Toolbar::Kind::Check;
        Toolbar.add_button(kind);
    }
    // The year box stands in the place of the two buttons without a picture.
    Combo_sortjaar.combo()->setFixedWidth(platform::to_pixels(960));
    tb->insertWidget(Toolbar.action(13), Combo_sortjaar.widget());
    const std::pair<int, QIcon> iconen[] = {
        {2, platform::theme_icon("list-add")},
        {3, platform::theme_icon("list-remove")},
        {5, platform::theme_icon("accessories-text-editor")},
        {6, platform::theme_icon("edit-delete")},
        {7, platform::theme_icon("view-refresh")},
        {9, kleurvlak(0xFFCDCD, 0xD7F5D7)},
        {10, kleurvlak(0xD7DCF5, 0xD7DCF5)},
        {15, platform::theme_icon("accessories-calculator")},
        {16, platform::theme_icon("edit-cut")},
        {18, platform::theme_icon("edit-find-replace")},
    };
    for (const auto& [i, icon] : iconen) Toolbar.set_icon(i, icon);
    Toolbar.on_click = [this](int i) { Toolbar_ButtonClick(i); };

    pic_zoek.set_picture(plaatje("edit-find"));
    pic_zoek.on_click = [this] { pic_zoek_Click(); };
    txt_zoek.on_return = [this] {
        int key = 13;
        txt_zoek_KeyPress(key);
    };
    PicBack.set_picture(plaatje("go-previous"));
    PicBack.move(120, 120, 360, 360);
    PicBack.on_click = [this] { PicBack_Click(); };
    lblBack.move(600, 180, 5000, 255);
    lblBack.on_click = [this] { lblBack_Click(); };
    lblBack.label()->setCursor(Qt::PointingHandCursor);
    Pic_infobox.set_visible(false);
    Combo_sortjaar.on_click = [this] { Combo_sortjaar_Click(); };

    LV_browse_mutaties.on_selection_changed = [this] {
        if (eigen_keuze_ == 0) LV_browse_mutaties_Click();
    };
    LV_browse_mutaties.on_double_click = [this] { LV_browse_mutaties_DblClick(); };
    LV_browse_mutaties.on_key_up = [this](int k, int s) { LV_browse_mutaties_KeyUp(k, s); };
    LV_browse_mutaties.on_key_press = [this](int& k) { LV_browse_mutaties_KeyPress(k); };
    LV_browse_mutaties.on_mouse_down = [this](int b, int s, int x, int y) {
        LV_browse_mutaties_MouseDown(b, s, x, y);
    };
    LV_browse_mutaties.on_drop = [this](const std::string& t) { LV_browse_mutaties_OLEDragDrop(t); };
    // Rows after an edit move with it: their positions, balances and the balances shown.
    LV_browse_mutaties.on_shift = [this](platform::ListView::Row& r, std::int64_t dp, std::int64_t dw) {
        if (opbouw_)
            Schuif_rij(rijsoort_van(r), r.text, r.tag, r.value, r.sub.size() >= 7 ? &r.sub[6] : nullptr, dp,
                       dw, *opbouw_);
    };
    LV_browse_mutaties.on_paint_row = [this](QPainter& p, const QRect& r, int i) { paint_row(p, r, i); };
    LV_browse_mutaties.set_drop_target(true);

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    StatusBar = std::make_unique<platform::StatusBar>(bar);
    for (int w : {2500, 6000, 1200, 1200, 1200, 1000}) StatusBar->add_panel(w);
    ProgressBar.set_visible(false);
    resize(platform::to_pixels(9000), platform::to_pixels(5000));
}

void QF_tb_LijstMutaties::trap(const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, code);
    }
}

// A width setting in twips: leniently (0 for no number) or strictly (a failure).
int QF_tb_LijstMutaties::instelling_breedte(int k, bool streng) const {
    const std::string& t = app_.data.Instelling[static_cast<std::size_t>(k)];
    double v = 0;
    if (!Lees_als_getal(t, v)) {
        if (streng)
            throw Fout(Reden(reden::kInstellingBegin)
                           .tekst(" " + std::to_string(k) + " ")
                           .woorden(reden::kInstellingEinde));
        v = leading_number(t);
    }
    return round_even(v);
}

// ---------------------------------------------------------------- load and unload

void QF_tb_LijstMutaties::on_load() {
    trap("#F11-0", [&] {
        staat.Gewaarschuwd_aantal = 0;
        staat.Gewaarschuwd_jaren = 0;
        core_.menu_toolbar().set_pressed(6, true);
        core_.menu("mnu_mutaties").set_enabled(true);
        take_rectangle(*this, core_.places.Rechthoek_lijstmutaties);
        interface_draw();
        show_modeless(core_.work_area());
        Set_taal();
        Set_toolbar_status();
        Set_menu_status();
    });
}

void QF_tb_LijstMutaties::on_unload() {
    store_rectangle(*this, core_.places.Rechthoek_lijstmutaties);
    core_.menu_toolbar().set_pressed(6, false);
    core_.menu("mnu_mutaties").set_enabled(false);
}

// ---------------------------------------------------------------- layout

void QF_tb_LijstMutaties::interface_draw() {
    trap("#F11-1", [&] {
        // The minimum size, as near as whole pixels come to it.
        const auto minimum = [](int twips) { return platform::to_twips(platform::to_pixels(twips)); };
        if (width() < minimum(kLeastListWidth)) set_width(kLeastListWidth);
        if (height() < minimum(2000)) set_height(2000);
        const int W = width();
        const std::string& f17 = app_.data.Instelling[Instelling_saldo];
        if (f17 == "0")
            staat.Saldo_breedte = 0;
        else if (f17 == "1")
            staat.Saldo_breedte = static_cast<std::int16_t>(instelling_breedte(Kolombreedte_bedrag, true));

        const int panelen[] = {2500, W - 7100, 1200, 1200, 1200, 1000};
        for (int p = 1; p <= 6; ++p) StatusBar->set_panel_width(p, std::max(0, panelen[p - 1]));
        QWidget* sb = StatusBar->widget();
        const int sb_h = std::max(sb->sizeHint().height(), 18);
        sb->setGeometry(0, QWidget::height() - sb_h, QWidget::width(), sb_h);

        // The search box stands at 4960, or right after the tool bar where this desktop's
        // buttons need more room.
        const int balk = std::max(4960, platform::to_twips(Toolbar.toolbar()->sizeHint().width()));
        Toolbar.move(0, 0, balk, 360);
        pic_zoek.move(W - 300 - 140, 30, 300, 300);
        txt_zoek.move(balk, 0, std::max(0, pic_zoek.left() - balk - 120), 330);

        QLabel* paneel2 = StatusBar->panel_label(2);
        const int sb_top = platform::to_twips(sb->y());
        ProgressBar.move(platform::to_twips(paneel2->x()) + 40, sb_top + 40, StatusBar->panel_width(2) - 80,
                         platform::to_twips(sb_h) - 60);
        ProgressBar.bar()->setStyleSheet(QStringLiteral("QProgressBar { border: 0px; }"));
        ProgressBar.widget()->raise();
        ProgressBar.set_visible(false);

        for (platform::Control* c :
             std::initializer_list<platform::Control*>{&Pic_infobox, &PicBack, &lblBack})
            c->set_back_color(kInfokleur);

        Set_zoek_layout(staat.Zoek_layout_actief);

        staat.Omschrijving_breedte = static_cast<std::int16_t>(
            Omschrijving_breedte_van(LV_browse_mutaties.width(), app_.data, staat.Saldo_breedte));
        if (LV_browse_mutaties.column_count() >= kLijstKolommen) {
            const int breedtes[kLijstKolommen] = {0,
                                                  instelling_breedte(Kolombreedte_datum, true),
                                                  instelling_breedte(Kolombreedte_vanaan, true),
                                                  staat.Omschrijving_breedte,
                                                  instelling_breedte(Kolombreedte_catagorie, true),
                                                  instelling_breedte(Kolombreedte_bedrag, true),
                                                  instelling_breedte(Kolombreedte_bedrag, true),
                                                  staat.Saldo_breedte,
                                                  0,
                                                  0};
            for (int c = 1; c <= kLijstKolommen; ++c) LV_browse_mutaties.set_column_width(c, breedtes[c - 1]);
        }
    });
}

void QF_tb_LijstMutaties::Set_zoek_layout(bool aan) {
    trap("#F11-21", [&] {
        const int W = width();
        const int H = height();
        const int sb_h = platform::to_twips(StatusBar->widget()->height());
        Pic_infobox.move(0, 360, W - 120, aan ? 600 : 0);
        Pic_infobox.set_visible(aan);
        const int top = aan ? 960 : 360;
        LV_browse_mutaties.move(0, top, W - 120, H - sb_h - top - 380);
        staat.Zoek_layout_actief = aan;
    });
}

void QF_tb_LijstMutaties::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    if (!loaded() || in_resize_) return;
    Form_Resize();
}

void QF_tb_LijstMutaties::Form_Resize() {
    in_resize_ = true;
    trap("#F11-3", [&] {
        interface_draw();
        const std::string& f15 = app_.data.Instelling[Instelling_kleurschema];
        if (f15 == "0")
            Kleur_mutatie_rijen();
        else if (f15 == "1")
            Kleur_mutatie_rijen_blauw();
    });
    in_resize_ = false;
}

// ---------------------------------------------------------------- texts

void QF_tb_LijstMutaties::Set_taal() {
    static const std::pair<int, int> kTips[] = {{2, 0}, {3, 1},  {5, 8},  {6, 2},  {7, 3},
                                                {9, 4}, {10, 5}, {15, 6}, {16, 7}, {18, 34}};
    for (const auto& [knop, item] : kTips) Toolbar.set_button_tooltip(knop, app_.Tekst(12, item));
    pic_zoek.set_tooltip(app_.Tekst(12, 9));
    PicBack.set_tooltip(app_.Tekst(12, 45));
    lblBack.set_caption(app_.Tekst(12, 45));
    // A list already made: its title, rows and count again, in the language, for the
    // same year or search.
    if (caption().empty()) return;
    Volg_bestandsinstellingen();
}

// ---------------------------------------------------------------- rows

void QF_tb_LijstMutaties::Maak_mutatie_lijst() {
    EigenKeuze eigen(*this);
    platform::ListView& lv = LV_browse_mutaties;
    // Whatever asked for the build, the list stays where it stands on screen where the
    // rows it shows still stand.
    const Plaats_op_scherm plaats = plaats_op_scherm(lv, Rijen(*this));
    bouw_mutatie_lijst();
    kies_geselecteerde_rijen();
    zet_terug(lv, plaats, Rijen(*this), na_wijziging_);
}

void QF_tb_LijstMutaties::bouw_na_wijziging(const Lijstwijziging& w, const std::function<void()>& bouw) {
    const Lijstwijziging* eerder = std::exchange(na_wijziging_, &w);
    try {
        bouw();
    } catch (...) {
        na_wijziging_ = eerder;
        throw;
    }
    na_wijziging_ = eerder;
}

void QF_tb_LijstMutaties::bouw_mutatie_lijst() {
    trap("#F11-20", [&] {
        QF_Data& d = app_.data;
        Set_zoek_layout(false);
        banden_.clear();
        opbouw_.reset();
        LV_browse_mutaties.clear();
        toon_totalen({});
        LV_browse_mutaties.clear_columns();
        const std::string jaar = Combo_sortjaar.text();

        const std::size_t records = d.lst_mutaties.size() + d.lst_split.size();
        if (staat.Gewaarschuwd_aantal == 0 &&
            records > static_cast<std::size_t>(std::max(0, d.Aanbevolen_maximum))) {
            const std::string N = std::to_string(d.Aanbevolen_maximum);
            auto t = [&](int i) { return app_.Tekst(12, i); };
            const std::string tekst = t(35) + " " + N + " " + t(36) + std::string(kCrLf) + t(37) + " " + N +
                                      " " + t(38) + std::string(kCrLf) + std::string(kCrLf) + t(39) + " " +
                                      N + " " + t(40) + std::string(kCrLf) + t(41) + std::string(kCrLf) +
                                      t(42) + std::string(kCrLf) + std::string(kCrLf) + t(43);
            app_.berichten.show(tekst, t(44), MsgIcon::Information, MsgButtons::Ok);
            staat.Gewaarschuwd_aantal = 1;
        }
        if (d.Instelling[Instelling_meldjaar] == "1" && Combo_sortjaar.list_count() >= 2 &&
            staat.Gewaarschuwd_jaren == 0) {
            app_.berichten.show(Regels({app_.Tekst(12, 24), app_.Tekst(12, 25), "", app_.Tekst(12, 26)}), "",
                                MsgIcon::Information, MsgButtons::Ok);
            staat.Gewaarschuwd_jaren = 1;
        }
        set_caption(app_.Tekst(12, 10) + " " + jaar);
        if (d.lst_mutaties.empty() || jaar.empty()) return;

        staat.Omschrijving_breedte = static_cast<std::int16_t>(
            Omschrijving_breedte_van(LV_browse_mutaties.width(), d, staat.Saldo_breedte));
        const int breedtes[kLijstKolommen] = {0,
                                              instelling_breedte(Kolombreedte_datum, false),
                                              instelling_breedte(Kolombreedte_vanaan, false),
                                              staat.Omschrijving_breedte,
                                              instelling_breedte(Kolombreedte_catagorie, false),
                                              instelling_breedte(Kolombreedte_bedrag, false),
                                              instelling_breedte(Kolombreedte_bedrag, false),
                                              staat.Saldo_breedte,
                                              0,
                                              0};
        for (int c = 0; c < kLijstKolommen; ++c) LV_browse_mutaties.add_column(kLijstKoppen[c], breedtes[c]);

        platform::WaitCursor zandloper;
        StatusBar->set_panel_text(1, app_.Tekst(12, 27));
        ProgressBar.set_min(0);
        ProgressBar.set_max(static_cast<int>(std::min<std::size_t>(d.lst_mutaties.size(), 0x7fffffff)));
        ProgressBar.set_visible(true);

        Lijstvorm vorm = lijstvorm_uit(d, core_.services().locale.decimal_separator());
        vorm.jaar = jaar;
        vorm.zoektekst = staat.Zoektekst;
        getoonde_zoektekst_ = staat.Zoektekst;
        getoond_jaar_ = jaar;
        Lijstopbouw opbouw;
        std::vector<Mutatie_lijstrij> rijen = Maak_mutatie_rijen(app_, vorm, *voortgang_, &opbouw);
        for (int c : {2, 6, 7, 8})
            LV_browse_mutaties.set_column_alignment(c, platform::ListView::Align::Right);
        LV_browse_mutaties.set_rows(als_lijstrijen(std::move(rijen)));
        // The year's list follows edits in place from now on; a search is built again.
        if (staat.Zoektekst.empty()) opbouw_ = std::move(opbouw);

        const std::string& f15 = d.Instelling[Instelling_kleurschema];
        if (f15 == "0")
            Kleur_mutatie_rijen();
        else if (f15 == "1")
            Kleur_mutatie_rijen_blauw();
        if (LV_browse_mutaties.count() > 0) LV_browse_mutaties.set_item_selected(1, false);
        ProgressBar.set_value(0);
        ProgressBar.set_visible(false);
        StatusBar->set_panel_text(1, std::to_string(LV_browse_mutaties.count()) + " " + app_.Tekst(12, 30));
        if (!staat.Zoektekst.empty()) Set_zoek_layout(true);
    });
}

void QF_tb_LijstMutaties::werk_rijen_bij(const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> set(ids.begin(), ids.end());
    const Lijstvorm vorm = lijstvorm_uit(app_.data, core_.services().locale.decimal_separator());
    Catagorie_namen namen(app_);
    std::vector<int> rijen;
    for (const std::string& id : set)
        for (int i : LV_browse_mutaties.find_items(id)) rijen.push_back(i);
    std::sort(rijen.begin(), rijen.end());
    for (int i : rijen) {
        const platform::ListView::Row& rij = LV_browse_mutaties.row(i);
        Mutatie_lijstrij r;
        r.Text = rij.text;
        r.positie = rij.tag;
        r.soort = rijsoort_van(rij);
        for (std::size_t k = 0; k < r.cellen.size() && k < rij.sub.size(); ++k) r.cellen[k] = rij.sub[k];
        const Mutatie_lijstrij voor = r;
        Werk_rij_bij(app_, r, vorm, namen);
        if (r.Text != voor.Text) LV_browse_mutaties.set_item_text(i, r.Text);
        if (r.positie != voor.positie) LV_browse_mutaties.set_item_tag(i, r.positie);
        for (int k = 1; k <= 9; ++k)
            if (r.Sub(k) != voor.Sub(k)) LV_browse_mutaties.set_sub_item(i, k, r.Sub(k));
    }
}

void QF_tb_LijstMutaties::werk_categorie_rijen_bij(const std::string& CaID) {
    if (CaID.empty()) return;
    std::vector<std::string> ids;
    for (const Recordlijst* lijst : {&app_.data.lst_mutaties, &app_.data.lst_split})
        for (std::string_view record : *lijst) {
            const std::vector<std::string> f = split_fields(record);
            if (f.size() > Veld_MuID && f[Veld_CaID] == CaID) ids.push_back(f[Veld_MuID]);
        }
    if (!ids.empty()) werk_rijen_bij(ids);
}

void QF_tb_LijstMutaties::Mutatie_update(std::string_view MuID) {
    trap("#F11-19", [&] { werk_rijen_bij({std::string(MuID)}); });
}

// ---------------------------------------------------------------- refresh, years, search

void QF_tb_LijstMutaties::Refresh_mutaties(Na_import na) {
    trap("#F11-5", [&] {
        if (na == Na_import::Ja) import_stap(core_);
        refresh_na_import_stap();
    });
}

void QF_tb_LijstMutaties::refresh_na_import_stap() {
    trap("#F11-5", [&] {
        Maak_jaren_lijst();
        Maak_mutatie_lijst();
        Set_menu_status();
    });
}

std::vector<int> QF_tb_LijstMutaties::gekozen_rijen() {
    return Gekozen_rijen(app_.data, Rijen(*this));
}

void QF_tb_LijstMutaties::kies_geselecteerde_rijen() {
    trap("#F11-5", [&] {
        EigenKeuze eigen(*this);
        const Rijen rijen(*this);
        const std::vector<int> gekozen = Gekozen_rijen(app_.data, rijen);
        kies_rijen(gekozen);
        neem_selectie_over(gekozen);  // with the command state
        toon_totalen(Totalen_van(rijen, gekozen, app_.data.Huidige_munteenheid));
    });
}

void QF_tb_LijstMutaties::kies_rijen(const std::vector<int>& rijen) {
    platform::ListView& lv = LV_browse_mutaties;
    if (rijen.empty()) {
        lv.clear_selection();
        return;
    }
    lv.set_selected_index(rijen.front());
    for (int i : rijen) {
        if (i != rijen.front()) lv.set_item_selected(i, true);
        lv.ensure_visible(i);
    }
}

// ---------------------------------------------------------------- following an edit in place

bool QF_tb_LijstMutaties::Volg_wijziging(const Lijstwijziging& w, bool kies) {
    try {
        EigenKeuze eigen(*this);
        return volg_wijziging(w, kies);
    } catch (const std::exception&) {
        return false;  // the caller builds the list anew
    }
}

bool QF_tb_LijstMutaties::volg_wijziging(const Lijstwijziging& w, bool kies) {
    QF_Data& d = app_.data;
    platform::ListView& lv = LV_browse_mutaties;
    // Only the year's list as the last build left it, with nothing a build would say.
    if (!loaded() || !opbouw_) return false;
    if (!getoonde_zoektekst_.empty() || !staat.Zoektekst.empty()) return false;
    const std::string jaar = Combo_sortjaar.text();
    if (jaar.empty() || jaar != opbouw_->vorm.jaar) return false;
    if (opbouw_->vorm.decimaal != core_.services().locale.decimal_separator()) return false;
    if (d.Selected_jaar.empty() ? Combo_sortjaar.list_count() == 0 || Combo_sortjaar.list(0) != jaar
                                : d.Selected_jaar != jaar)
        return false;
    const std::size_t records = d.lst_mutaties.size() + d.lst_split.size();
    if (staat.Gewaarschuwd_aantal == 0 &&
        records > static_cast<std::size_t>(std::max(0, d.Aanbevolen_maximum)))
        return false;
    if (d.Instelling[Instelling_meldjaar] == "1" && Combo_sortjaar.list_count() >= 2 &&
        staat.Gewaarschuwd_jaren == 0)
        return false;

    Rijen rijen(*this);
    const Plaats_op_scherm plaats = plaats_op_scherm(lv, rijen);
    const std::optional<Na_volgen> na = Volg_lijstwijziging(app_, *opbouw_, rijen, w, kies);
    if (!na) return false;
    if (rijen.met_banden()) lv.refresh();
    StatusBar->set_panel_text(1, std::to_string(lv.count()) + " " + app_.Tekst(12, 30));
    // The list stays where it is on screen. As after a refresh, the chosen record's rows
    // alone are highlighted (none where it is not asked for) and the chosen one with them.
    if (kies)
        kies_rijen(na->gekozen);
    else
        lv.clear_selection();
    neem_selectie_over(kies ? na->gekozen : std::vector<int>());
    toon_totalen(na->totalen);
    // Rows that went or came above the view leave the rows in view where they stood; a row
    // whose record went is not found again.
    zet_terug(lv, plaats, rijen, &w);
    return true;
}

void QF_tb_LijstMutaties::Maak_jaren_lijst() {
    trap("#F11-18", [&] {
        Combo_sortjaar.clear();
        for (const std::string& jaar : Jaren_lijst(app_.data)) Combo_sortjaar.add_item(jaar);
        const std::string& gekozen = app_.data.Selected_jaar;
        if (gekozen.empty()) {
            Combo_sortjaar.set_text(Combo_sortjaar.list_count() > 0 ? Combo_sortjaar.list(0) : std::string());
            return;
        }
        Combo_sortjaar.set_text(gekozen);
    });
}

void QF_tb_LijstMutaties::Combo_sortjaar_Click() {
    trap("#F11-7", [&] {
        app_.data.Selected_jaar = Combo_sortjaar.text();
        Maak_mutatie_lijst();
        core_.changes().announce(Change::Year);
    });
}

void QF_tb_LijstMutaties::ZoekMutatie(std::string_view tekst) {
    trap("#F11-4", [&] {
        staat.Zoektekst = std::string(tekst);
        Refresh_mutaties();
        staat.Zoektekst.clear();
    });
    staat.Zoektekst.clear();
}

void QF_tb_LijstMutaties::txt_zoek_KeyPress(int& key) {
    if (key == 13) {
        key = 0;
        pic_zoek_Click();
    }
}

void QF_tb_LijstMutaties::pic_zoek_Click() {
    ZoekMutatie(txt_zoek.text());
    txt_zoek.set_text("");
}

void QF_tb_LijstMutaties::lblBack_Click() {
    Refresh_mutaties();
}

void QF_tb_LijstMutaties::PicBack_Click() {
    Refresh_mutaties();
}

// ---------------------------------------------------------------- selection and command state

void QF_tb_LijstMutaties::Set_menu_status() {
    trap("#F11-9", [&] {
        const Menu_toestand t =
            Menu_status(LV_browse_mutaties.count() > 0, app_.data.Selected_MuID, app_.data.Selected_soort);
        const auto s = static_cast<std::size_t>(t);
        struct Regel {
            const char* menu;
            std::array<bool, 5> aan;
        };
        static const Regel kMenus[] = {
            {"mnu_mutatie_inkomsten", {1, 1, 1, 1, 0}},   {"mnu_mutatie_uitgave", {1, 1, 1, 1, 0}},
            {"mnu_mutatie_bewerken", {0, 0, 1, 1, 0}},    {"mnu_verwijder", {0, 0, 1, 1, 0}},
            {"mnu_mutatie_verwijderen", {0, 0, 1, 1, 0}}, {"mnu_mutatie_catreset", {0, 0, 1, 1, 0}},
            {"mnu_mutatie_split", {0, 0, 1, 0, 0}},       {"mnu_zoekop", {0, 0, 1, 1, 0}},
            {"mnu_zoekbenoem", {0, 1, 1, 1, 1}},
        };
        static const std::pair<int, std::array<bool, 5>> kKnoppen[] = {
            {2, {1, 1, 1, 1, 1}}, {3, {1, 1, 1, 1, 1}},  {5, {0, 0, 1, 1, 1}},  {6, {0, 0, 1, 1, 1}},
            {7, {1, 1, 1, 1, 1}}, {15, {0, 1, 1, 1, 1}}, {16, {0, 1, 1, 1, 1}}, {18, {0, 1, 1, 1, 1}},
        };
        for (const Regel& r : kMenus) core_.menu(r.menu).set_enabled(r.aan[s]);
        if (t == Menu_toestand::Transactie)
            core_.menu("mnu_mutatie_split")
                .set_caption(app_.Tekst(12, Heeft_splitsing(app_.data, app_.data.Selected_MuID) ? 11 : 12));
        for (const auto& [knop, aan] : kKnoppen) Toolbar.set_button_enabled(knop, aan[s]);
    });
}

void QF_tb_LijstMutaties::Show_selectie_totalen(const std::vector<int>& geselecteerd) {
    trap("#F11-11", [&] {
        const Selectie_totalen t = Totalen_van(Rijen(*this), geselecteerd, app_.data.Huidige_munteenheid);
        if (t.aantal > 1) {
            for (const char* m : {"mnu_mutatie_bewerken", "mnu_mutatie_split", "mnu_zoekop"})
                core_.menu(m).set_enabled(false);
            Toolbar.set_button_enabled(5, false);
        }
        const std::string een = std::to_string(t.aantal) + " " + app_.Tekst(12, 13);
        StatusBar->set_panel_text(1, een);
        StatusBar->panel_label(1)->setToolTip(platform::to_qt(een));
        toon_totalen(t);
    });
}

void QF_tb_LijstMutaties::toon_totalen(const Selectie_totalen& t) {
    const char sep = core_.services().locale.decimal_separator();
    const double verschil = t.credit - t.debet;
    auto paneel = [&](int p, double waarde, int tip) {
        const std::string getal = Vast_getal(waarde, sep);
        StatusBar->set_panel_text(p, getal + " ");
        StatusBar->panel_label(p)->setToolTip(platform::to_qt(app_.Tekst(12, tip) + " " + getal));
    };
    paneel(3, t.credit, 14);
    paneel(4, t.debet, 15);
    paneel(5, verschil, 16);
}

void QF_tb_LijstMutaties::neem_selectie_over(const std::vector<int>& geselecteerd) {
    QF_Data& d = app_.data;
    const int rij = Gekozen_rij(LV_browse_mutaties.selected_index(), geselecteerd);
    if (rij == 0) {
        d.Selected_MuID.clear();
        d.Selected_positie.reset();
        d.Selected_soort = Rijsoort::Transactie;
    } else {
        const platform::ListView::Row& r = LV_browse_mutaties.row(rij);
        d.Selected_MuID = r.text;
        d.Selected_soort = rijsoort_van(r);
        d.Selected_positie = r.tag;
    }
    Set_menu_status();
}

void QF_tb_LijstMutaties::LV_browse_mutaties_Click() {
    trap("#F11-8", [&] {
        const std::vector<int> geselecteerd = LV_browse_mutaties.selected_indexes();
        neem_selectie_over(geselecteerd);
        if (LV_browse_mutaties.count() == 0) return;
        Show_selectie_totalen(geselecteerd);
    });
}

void QF_tb_LijstMutaties::LV_browse_mutaties_DblClick() {
    trap("#F11-10", [&] {
        if (LV_browse_mutaties.count() == 0) return;
        // The editor opens on the row the double click left highlighted, if any: the
        // list has told of it already.
        core_.mnu_mutatie_bewerken_Click();
    });
}

void QF_tb_LijstMutaties::LV_browse_mutaties_KeyUp(int key_code, int /*shift*/) {
    trap("#F11-13", [&] {
        if (key_code == 46) Delete_Mutatie();
    });
}

void QF_tb_LijstMutaties::LV_browse_mutaties_KeyPress(int& key) {
    trap("#F11-14", [&] {
        if (key == 1) LV_browse_mutaties.select_all();
    });
}

void QF_tb_LijstMutaties::LV_browse_mutaties_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    trap("#F11-15", [&] {
        if (LV_browse_mutaties.count() == 0) Set_menu_status();
        if (button != 2) return;
        // The list has highlighted the row under the pointer when it lay outside the
        // highlighted rows, and told of it: the menu's commands act on what is
        // highlighted now.
        core_.menu("mnu_mutaties").popup();
    });
}

// ---------------------------------------------------------------- tool bar

void QF_tb_LijstMutaties::Toolbar_ButtonClick(int index) {
    trap("#F11-6", [&] {
        std::string* f = nullptr;
        switch (index) {
            case 2:
                core_.mnu_mutatie_inkomsten_Click();
                break;
            case 3:
                core_.mnu_mutatie_uitgave_Click();
                break;
            case 5:
                core_.mnu_mutatie_bewerken_Click();
                break;
            case 6:
                Delete_Mutatie();
                break;
            case 7:
                Refresh_mutaties();
                break;
            case 9:
                app_.data.Instelling[Instelling_kleurschema] = "0";
                Set_toolbar_status();
                break;
            case 10:
                app_.data.Instelling[Instelling_kleurschema] = "1";
                Set_toolbar_status();
                break;
            case 15:
            case 16:
                f = &app_.data.Instelling[index == 15 ? Instelling_saldo : Instelling_verberg_split];
                if (*f == "0")
                    *f = "1";
                else if (*f == "1")
                    *f = "0";
                else
                    break;
                Set_toolbar_status();
                break;
            case 18:
                core_.mnu_zoekbenoem_Click();
                break;
            default:
                break;
        }
    });
}

void QF_tb_LijstMutaties::Set_toolbar_status() {
    trap("#F11-2", [&] {
        const auto& in = app_.data.Instelling;
        if (in[Instelling_saldo] == "0")
            staat.Saldo_breedte = 0;
        else if (in[Instelling_saldo] == "1")
            staat.Saldo_breedte = static_cast<std::int16_t>(instelling_breedte(Kolombreedte_bedrag, true));
        if (in[Instelling_saldo] == "0" || in[Instelling_saldo] == "1")
            Toolbar.set_pressed(15, in[Instelling_saldo] == "1");
        if (in[Instelling_verberg_split] == "0" || in[Instelling_verberg_split] == "1")
            Toolbar.set_pressed(16, in[Instelling_verberg_split] == "1");
        if (in[Instelling_kleurschema] == "0")
            Kleur_mutatie_rijen();
        else if (in[Instelling_kleurschema] == "1")
            Kleur_mutatie_rijen_blauw();
        if (in[Instelling_kleurschema] == "0" || in[Instelling_kleurschema] == "1") {
            Toolbar.set_pressed(9, in[Instelling_kleurschema] == "0");
            Toolbar.set_pressed(10, in[Instelling_kleurschema] == "1");
        }
        Refresh_mutaties();
    });
}

void QF_tb_LijstMutaties::Volg_instellingen() {
    trap("#F11-5", [&] {
        staat.Zoektekst = getoonde_zoektekst_;
        interface_draw();
        Set_toolbar_status();  // ends with the refresh, which builds the same search again
    });
    staat.Zoektekst.clear();
}

void QF_tb_LijstMutaties::Volg_bestandsinstellingen() {
    trap("#F11-5", [&] {
        staat.Zoektekst = getoonde_zoektekst_;
        Maak_mutatie_lijst();
    });
    staat.Zoektekst.clear();
}

// ---------------------------------------------------------------- commands

bool QF_tb_LijstMutaties::jaren_veranderd() const {
    const std::vector<std::string> jaren = Jaren_lijst(app_.data);
    if (static_cast<int>(jaren.size()) != Combo_sortjaar.list_count()) return true;
    for (int i = 0; i < Combo_sortjaar.list_count(); ++i)
        if (Combo_sortjaar.list(i) != jaren[static_cast<std::size_t>(i)]) return true;
    return false;
}

void QF_tb_LijstMutaties::ververs_grafieken() {
    core_.changes().announce(Change::TransactionList);
}

void QF_tb_LijstMutaties::wijzig_einde() {
    ProgressBar.set_value(0);
    StatusBar->set_panel_text(1, "");
}

void QF_tb_LijstMutaties::Delete_Mutatie() {
    trap("#F11-12", [&] {
        EigenKeuze eigen(*this);
        platform::ListView& lv = LV_browse_mutaties;
        const int n = lv.count();
        if (n == 0) return;
        // Only highlighted rows go; with none highlighted there is nothing to delete.
        const std::vector<int> gekozen = lv.selected_indexes();
        if (gekozen.empty()) return;
        QF_Data& d = app_.data;
        // Each row's own record goes, not every record of its id. A remainder row is no
        // record: it goes with its transaction, and alone it is refused.
        std::vector<Record_keuze> rijen;
        bool bank = false;
        for (int i : gekozen) {
            const Record_keuze r = keuze_van(lv.row(i));
            if (r.soort == Rijsoort::Rest) continue;
            bank = bank || (r.soort == Rijsoort::Transactie && is_bankrij(r.id));
            rijen.push_back(r);
        }
        if (rijen.empty()) {
            app_.berichten.show(Regels({app_.Tekst(1, 97), app_.Tekst(1, 98)}), "", MsgIcon::Exclamation,
                                MsgButtons::Ok);
            return;
        }
        std::size_t weg = 0;
        {
            platform::WaitCursor zandloper;
            StatusBar->set_panel_text(1, app_.Tekst(12, 17));
            ProgressBar.set_max(n);
            ProgressBar.set_min(0);
            if (bank) {
                const std::string t =
                    Regels({app_.Tekst(12, 18), app_.Tekst(12, 19), "", app_.Tekst(12, 20)});
                if (app_.berichten.show(t, "", MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
                    StatusBar->set_panel_text(1, "");
                    return;
                }
            }
            ProgressBar.set_value(gekozen.back());
            Lijstwijziging wijziging;
            weg = Verwijder_records(d, rijen, nullptr, &wijziging);
            wijzig_einde();
            if (weg > 0) {
                // Afterwards nothing is highlighted, so nothing is chosen either: a command
                // never acts on a transaction that is gone, nor on one the user did not pick.
                d.Selected_MuID.clear();
                d.Selected_positie.reset();
                // A few rows go where they stand; the list is built again after many, or
                // when a year lost its last transaction (the year box then offers the years
                // there are, as a fresh opening does). Either way the list keeps its place
                // on screen.
                if (!Volg_wijziging(wijziging, false))
                    bouw_na_wijziging(wijziging, [this] {
                        if (jaren_veranderd()) Maak_jaren_lijst();
                        Maak_mutatie_lijst();
                    });
            }
        }
        // Nothing deleted leaves the file as it was.
        if (weg == 0) return;
        ververs_grafieken();
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
        Set_menu_status();
    });
}

void QF_tb_LijstMutaties::Clear_Category() {
    trap("#F11-16", [&] {
        platform::WaitCursor zandloper;
        StatusBar->set_panel_text(1, app_.Tekst(12, 21));
        ProgressBar.set_max(LV_browse_mutaties.count());
        ProgressBar.set_min(0);
        std::vector<std::string> ids;
        for (int i : LV_browse_mutaties.selected_indexes()) {
            ProgressBar.set_value(i);
            const Record_keuze rij = keuze_van(LV_browse_mutaties.row(i));
            ids.push_back(rij.id);
            Zet_mutatie_catagorie(app_, rij.id, "", rij.positie, rij.soort);
        }
        werk_rijen_bij(ids);
        ververs_grafieken();
        wijzig_einde();
        app_.data.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
    });
}

void QF_tb_LijstMutaties::LV_browse_mutaties_OLEDragDrop(const std::string& tekst) {
    trap("#F11-17", [&] {
        QF_Data& d = app_.data;
        if (d.lst_mutaties.empty()) return;
        if (tekst.compare(0, 4, "CAT-") != 0) return;
        // Only the id of a category of this file: anything else dragged here is ignored.
        if (!is_catagorie_id(d, tekst)) return;
        platform::WaitCursor zandloper;
        StatusBar->set_panel_text(1, app_.Tekst(12, 21));
        ProgressBar.set_max(LV_browse_mutaties.count());
        ProgressBar.set_min(0);
        std::vector<std::string> ids;
        for (int i : LV_browse_mutaties.selected_indexes()) {
            ProgressBar.set_value(i);
            const Record_keuze rij = keuze_van(LV_browse_mutaties.row(i));
            if (rij.soort == Rijsoort::Transactie && Heeft_splitsing(d, rij.id))
                app_.berichten.show(Regels({app_.Tekst(12, 22), app_.Tekst(12, 23)}), "",
                                    MsgIcon::Exclamation, MsgButtons::Ok);
            Zet_mutatie_catagorie(app_, rij.id, tekst, rij.positie, rij.soort);
            ids.push_back(rij.id);
        }
        werk_rijen_bij(ids);
        ververs_grafieken();
        wijzig_einde();
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
    });
}

// ---------------------------------------------------------------- shading

void QF_tb_LijstMutaties::Kleur_mutatie_rijen() {
    kleur(Kleurschema::RoodGroen, "#FF8-12");
}

void QF_tb_LijstMutaties::Kleur_mutatie_rijen_blauw() {
    kleur(Kleurschema::Blauw, "#FF8-13");
}

void QF_tb_LijstMutaties::kleur(Kleurschema schema, const char* code) {
    trap(code, [&] {
        const int n = LV_browse_mutaties.count();
        if (n == 0) return;
        std::vector<std::string> tekens;
        tekens.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const platform::ListView::Row& r = LV_browse_mutaties.row(i);
            tekens.push_back(r.sub.size() >= 8 ? r.sub[7] : std::string());
        }
        banden_ = Kleur_banden(tekens, schema, Kleurdrempels(app_.data));
        LV_browse_mutaties.refresh();
    });
}

void QF_tb_LijstMutaties::paint_row(QPainter& p, const QRect& rect, int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > banden_.size()) return;
    const Rijband& b = banden_[static_cast<std::size_t>(index - 1)];
    if (b.band) p.fillRect(rect, QColor::fromRgb(b.kleur));
    if (!b.splitsmerk) return;
    p.setPen(QPen(Qt::black, 1));
    const double h = rect.height() / 15.0;
    for (const Lijnstuk& s : kSplitsverbinder)
        p.drawLine(QLineF(rect.left() + s.x1 / 15.0, rect.top() + s.y1 * h, rect.left() + s.x2 / 15.0,
                          rect.top() + s.y2 * h));
}

// ---------------------------------------------------------------- calls from other windows

namespace Lijstmutaties {

QF_tb_LijstMutaties* venster(QF_Core& core) {
    return dynamic_cast<QF_tb_LijstMutaties*>(core.windows().loaded(Venster::QF_tb_LijstMutaties));
}

QF_tb_LijstMutaties* open(QF_Core& core) {
    if (auto* w = venster(core)) return w;
    platform::Form* f = core.windows().load(Venster::QF_tb_LijstMutaties);
    if (!f) return nullptr;
    f->show_modeless(core.work_area());
    return dynamic_cast<QF_tb_LijstMutaties*>(f);
}

void Refresh_mutaties(QF_Core& core, Na_import na) {
    if (auto* w = venster(core)) {
        w->Refresh_mutaties(na);
        return;
    }
    try {
        if (na == Na_import::Ja) import_stap(core);
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, "#F11-5");
        return;
    }
    if (auto* w = open(core)) w->refresh_na_import_stap();
}

void ZoekMutatie(QF_Core& core, std::string_view tekst) {
    Mutatielijst_staat& staat = mutatielijst_staat(core);
    staat.Zoektekst = std::string(tekst);
    QF_tb_LijstMutaties* w = open(core);
    if (w)
        w->ZoekMutatie(tekst);
    else
        staat.Zoektekst.clear();
}

void Maak_mutatie_lijst(QF_Core& core) {
    if (auto* w = open(core)) w->Maak_mutatie_lijst();
}

void Mutatie_update(QF_Core& core, std::string_view MuID) {
    if (auto* w = open(core)) w->Mutatie_update(MuID);
}

void Volg_wijziging(QF_Core& core, const Lijstwijziging& wijziging) {
    QF_tb_LijstMutaties* w = venster(core);
    if (w && w->Volg_wijziging(wijziging)) return;
    if (w)
        w->bouw_na_wijziging(wijziging, [&core] { Refresh_mutaties(core); });
    else
        Refresh_mutaties(core);
}

void Categorie_hernoemd(QF_Core& core, const std::string& CaID) {
    if (auto* w = venster(core)) w->werk_categorie_rijen_bij(CaID);
}

void interface_draw(QF_Core& core) {
    if (auto* w = open(core)) w->interface_draw();
}

void Delete_Mutatie(QF_Core& core) {
    if (auto* w = open(core)) w->Delete_Mutatie();
}

void Clear_Category(QF_Core& core) {
    if (auto* w = open(core)) w->Clear_Category();
}

platform::ProgressSink& voortgang(QF_Core& core) {
    return houder(core).sink;
}

}  // namespace Lijstmutaties

// ---------------------------------------------------------------- main window

namespace {

// The row of the selected transaction, when both it and its record exist.
const platform::ListView::Row* gekozen_rij(QF_Core& core) {
    QF_tb_LijstMutaties* w = Lijstmutaties::venster(core);
    const QF_Data& d = core.app().data;
    const std::string& id = d.Selected_MuID;
    if (!w || id.empty()) return nullptr;
    if (!Zoek_eigen_record(d, {id, d.Selected_positie, d.Selected_soort})) return nullptr;
    const std::vector<int> rijen = w->gekozen_rijen();
    return rijen.empty() ? nullptr : &w->LV_browse_mutaties.row(rijen.front());
}

std::string cel(const platform::ListView::Row& r, int k) {
    return static_cast<std::size_t>(k) <= r.sub.size() ? r.sub[static_cast<std::size_t>(k - 1)]
                                                       : std::string();
}

// Runs a main-window command; a failure shows the common error box with its code.
void trap_main(QF_Core& core, const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, code);
    }
}

// A click on row n (its number as text) of the open list, for the smoke steps; gives the
// row, 0 when there is no such row.
// Row N of the open list, or 0 when N is no row of it.
int rij_nummer(QF_tb_LijstMutaties* w, const std::string& n) {
    int i = 0;
    for (char ch : n) i = ch >= '0' && ch <= '9' && i < 100000000 ? i * 10 + (ch - '0') : -1;
    return w && i >= 1 && i <= w->LV_browse_mutaties.count() ? i : 0;
}

// A click with this button and these keys held on row i of the list (below its rows for
// -1), as the desktop sends it: a press and a release on the list's viewport.
void muisklik(platform::ListView& lv, int i, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    QWidget* vlak = lv.view()->viewport();
    QPointF punt(vlak->width() / 2.0, vlak->height() - 2.0);
    if (i > 0) {
        lv.ensure_visible(i);
        punt = lv.view()->visualRect(lv.view()->model()->index(i - 1, 1)).center();
    }
    const QPointF scherm = vlak->mapToGlobal(punt);
    QMouseEvent druk(QEvent::MouseButtonPress, punt, scherm, knop, knop, toetsen);
    QCoreApplication::sendEvent(vlak, &druk);
    QMouseEvent los(QEvent::MouseButtonRelease, punt, scherm, knop, Qt::NoButton, toetsen);
    QCoreApplication::sendEvent(vlak, &los);
}

int klik_rij(QF_tb_LijstMutaties* w, const std::string& n) {
    const int i = rij_nummer(w, n);
    if (i == 0) return 0;
    w->LV_browse_mutaties.set_selected_index(i);
    w->LV_browse_mutaties_Click();
    return i;
}

// Runs f, answering every question that it asks with Yes (a notice with OK); gives the
// number of message boxes shown.
std::size_t met_ja_op_vragen(QObject* context, const std::function<void()>& f) {
    auto gezien = std::make_shared<std::set<QWidget*>>();
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, context, [gezien] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !gezien->insert(box).second) return;
        QAbstractButton* knop = box->button(QMessageBox::Yes);
        if (!knop) knop = box->button(QMessageBox::Ok);
        QPointer<QMessageBox> p(box);
        QTimer::singleShot(0, box, [p, knop] {
            if (p && knop) knop->click();
        });
    });
    kijker.start();
    f();
    kijker.stop();
    return gezien->size();
}

std::string heel_veld(std::string_view waarde) {
    return std::string(kVeldTekenStr) + std::string(waarde) + std::string(kVeldTekenStr);
}

}  // namespace

void connect_lijstmutaties(QF_Core& core) {
    core.windows().register_window(Venster::QF_tb_LijstMutaties,
                                   [&core]() -> platform::Form* { return new QF_tb_LijstMutaties(core); });
    (void)houder(core);
    // The file's balances and currency, and the program settings the list reads (date
    // order, shading, the balance column, split parts), reach the open list at once.
    core.changes().subscribe_permanently([&core](Change change) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(core);
        if (w && change == Change::FileSettings) w->Volg_bestandsinstellingen();
        if (w && change == Change::ProgramSettings) w->Volg_instellingen();
    });

    // Steps of the program's own smoke test: what the list shows (caption, rows, years in
    // the year box), and picking the last year of the year box as the user would.
    registreer_rooktest_stap("lijst", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        verslag << w->caption() << '|' << w->LV_browse_mutaties.count() << '|'
                << w->Combo_sortjaar.list_count() << '\n';
    });
    // "rijen": how many rows the list shows and a checksum of everything in them (ids,
    // cells, record positions), to set beside the same list built again.
    registreer_rooktest_stap("rijen", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        const platform::ListView& lv = w->LV_browse_mutaties;
        std::string alles;
        for (int i = 1; i <= lv.count(); ++i) {
            const platform::ListView::Row& r = lv.row(i);
            alles += r.text + '|' + std::to_string(r.tag);
            for (const std::string& cel : r.sub) alles += '|' + cel;
            alles += '\n';
        }
        verslag << "rijen " << lv.count() << '|' << CRC32_van_tekst(alles) << '\n';
    });
    // "zoek TEXT": TEXT typed into the list's search box and Return pressed there; reports
    // how many rows the list then shows.
    registreer_rooktest_stap("zoek", [](QF_Core& c, const std::string& tekst, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        w->txt_zoek.set_focus();
        w->txt_zoek.set_text(tekst);
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(w->txt_zoek.widget(), &druk);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(w->txt_zoek.widget(), &los);
        verslag << "zoek " << tekst << '|' << w->LV_browse_mutaties.count() << '\n';
    });
    // "ververs": the list's refresh button.
    registreer_rooktest_stap("ververs", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        if (QF_tb_LijstMutaties* w = Lijstmutaties::venster(c)) w->Toolbar_ButtonClick(7);
        verslag << "ververs\n";
    });
    registreer_rooktest_stap("laatste_jaar", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w || w->Combo_sortjaar.list_count() == 0) {
            verslag << "no year\n";
            return;
        }
        QComboBox* box = w->Combo_sortjaar.combo();
        box->setCurrentIndex(box->count() - 1);
        emit box->activated(box->count() - 1);
    });

    // "kies_laatste_hele": the list scrolled to its middle and a click on the last row shown
    // whole, with the mouse events the desktop sends; "naar_einde": the End key on the list.
    // Both report the row then highlighted.
    registreer_rooktest_stap("kies_laatste_hele", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w || w->LV_browse_mutaties.count() == 0) {
            verslag << "no list\n";
            return;
        }
        platform::ListView& lv = w->LV_browse_mutaties;
        QCoreApplication::processEvents();
        lv.set_top_index(std::max(1, lv.count() / 2));
        int laatste = lv.top_index();
        while (laatste < lv.count() && lv.row_in_view(laatste + 1)) ++laatste;
        muisklik(lv, laatste, Qt::LeftButton, Qt::NoModifier);
        verslag << "kies_laatste_hele " << lv.selected_index() << '\n';
    });
    registreer_rooktest_stap("naar_einde", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        QWidget* lijst = w->LV_browse_mutaties.view();
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(lijst, &druk);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(lijst, &los);
        verslag << "naar_einde " << w->LV_browse_mutaties.selected_index() << '\n';
    });
    // "scherm": where the list stands on screen once it has laid itself out: the first row
    // in view (its number, id and top in pixels), the highlighted row the same way, the
    // size of the view, and whether the list stands at its end.
    registreer_rooktest_stap("scherm", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w || w->LV_browse_mutaties.count() == 0) {
            verslag << "no list\n";
            return;
        }
        QCoreApplication::processEvents();
        const platform::ListView& lv = w->LV_browse_mutaties;
        const int boven = lv.top_index();
        const int gekozen = lv.selected_index();
        const QScrollBar* balk = lv.view()->verticalScrollBar();
        verslag << "scherm " << boven << ' ' << lv.item_text(boven) << ' ' << lv.row_y(boven) << '|';
        if (gekozen > 0) verslag << gekozen << ' ' << lv.item_text(gekozen) << ' ' << lv.row_y(gekozen);
        verslag << '|' << lv.view()->viewport()->width() << 'x' << lv.view()->viewport()->height() << '|'
                << (balk->value() == balk->maximum() ? "end" : "not end") << '\n';
    });

    // "kies ID": a click on the row of ID in the open list.
    registreer_rooktest_stap("kies", [](QF_Core& c, const std::string& id, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = w ? w->LV_browse_mutaties.find_item(id) : 0;
        if (i > 0) {
            w->LV_browse_mutaties.set_selected_index(i);
            w->LV_browse_mutaties_Click();
        }
        verslag << "kies " << id << (i > 0 ? "" : " not shown") << '\n';
    });

    // "rij N": a click on row N of the open list; reports its id.
    registreer_rooktest_stap("rij", [](QF_Core& c, const std::string& n, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = klik_rij(w, n);
        if (i == 0) {
            verslag << "rij " << n << " not shown\n";
            return;
        }
        verslag << "rij " << i << ' ' << w->LV_browse_mutaties.item_text(i) << '\n';
    });
    // "cellen N": the id of row N of the open list and its cells, without a click.
    registreer_rooktest_stap("cellen", [](QF_Core& c, const std::string& n, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = rij_nummer(w, n);
        if (i == 0) {
            verslag << "cellen " << n << " not shown\n";
            return;
        }
        const platform::ListView::Row& r = w->LV_browse_mutaties.row(i);
        verslag << "cellen " << i << ' ' << r.text;
        for (const std::string& cel : r.sub) verslag << '|' << cel;
        verslag << '\n';
    });
    // "selectie": the ids of the selected rows and the totals in the status bar.
    registreer_rooktest_stap("selectie", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        verslag << "selectie";
        for (int i : w->LV_browse_mutaties.selected_indexes())
            verslag << ' ' << w->LV_browse_mutaties.item_text(i);
        for (int p = 3; p <= 5; ++p) verslag << '|' << w->StatusBar->panel_text(p);
        verslag << '\n';
    });
    // "verwijder_rij N": a click on row N of the open list, then its delete button, the
    // question for bank transactions answered Yes. Reports the row's id, how many
    // questions came and how many rows the list keeps.
    registreer_rooktest_stap("verwijder_rij", [](QF_Core& c, const std::string& n, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = klik_rij(w, n);
        if (i == 0) {
            verslag << "verwijder_rij " << n << " not shown\n";
            return;
        }
        const std::string id = w->LV_browse_mutaties.item_text(i);
        const std::size_t vragen = met_ja_op_vragen(w, [w] { w->Toolbar_ButtonClick(6); });
        verslag << "verwijder_rij " << i << ' ' << id << '|' << vragen << '|' << w->LV_browse_mutaties.count()
                << '\n';
    });
    // "ctrl_klik N": a click with Ctrl held on row N of the open list, with the mouse
    // events the desktop sends; reports whether the row is then highlighted.
    registreer_rooktest_stap("ctrl_klik", [](QF_Core& c, const std::string& n, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = rij_nummer(w, n);
        if (i == 0) {
            verslag << "ctrl_klik " << n << " not shown\n";
            return;
        }
        platform::ListView& lv = w->LV_browse_mutaties;
        muisklik(lv, i, Qt::LeftButton, Qt::ControlModifier);
        verslag << "ctrl_klik " << i << (lv.item_selected(i) ? " highlighted" : " not highlighted") << '\n';
    });
    // "midden_klik N": a click with the middle button on row N of the open list, or
    // below its rows for "onder", with the mouse events the desktop sends; reports the
    // rows then highlighted.
    registreer_rooktest_stap("midden_klik", [](QF_Core& c, const std::string& n, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        const int i = n == "onder" ? -1 : rij_nummer(w, n);
        if (!w || i == 0) {
            verslag << "midden_klik " << n << " not shown\n";
            return;
        }
        platform::ListView& lv = w->LV_browse_mutaties;
        muisklik(lv, i, Qt::MiddleButton, Qt::NoModifier);
        verslag << "midden_klik " << n;
        for (int r : lv.selected_indexes()) verslag << ' ' << r;
        verslag << '\n';
    });
    // "delete_toets": the Delete key pressed and released on the open list, as the
    // keyboard gives it, the question for bank transactions answered Yes. Reports how
    // many questions came and how many rows the list keeps.
    registreer_rooktest_stap("delete_toets", [](QF_Core& c, const std::string&, std::ostream& verslag) {
        QF_tb_LijstMutaties* w = Lijstmutaties::venster(c);
        if (!w) {
            verslag << "no list\n";
            return;
        }
        QWidget* lijst = w->LV_browse_mutaties.view();
        const std::size_t vragen = met_ja_op_vragen(w, [lijst] {
            QKeyEvent druk(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(lijst, &druk);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(lijst, &los);
        });
        verslag << "delete_toets " << vragen << '|' << w->LV_browse_mutaties.count() << '\n';
    });

    core.connect_command(Command::mnu_mutatie_verwijderen, [&core] {
        trap_main(core, "#F2-43", [&] {
            // Only rows selected in the open list are deleted, by the list's one rule; a
            // closed list has none.
            if (QF_tb_LijstMutaties* w = Lijstmutaties::venster(core)) w->Delete_Mutatie();
        });
    });
    core.connect_command(Command::mnu_mutatie_catreset, [&core] {
        trap_main(core, "#F2-44", [&] {
            if (QF_tb_LijstMutaties* w = Lijstmutaties::venster(core)) w->Clear_Category();
        });
    });

    core.connect_command(Command::mnu_zoekop_vanaan, [&core] {
        trap_main(core, "#F2-46", [&] {
            if (const auto* r = gekozen_rij(core)) Lijstmutaties::ZoekMutatie(core, heel_veld(cel(*r, 2)));
        });
    });
    core.connect_command(Command::mnu_zoekop_categorie, [&core] {
        trap_main(core, "#F2-47", [&] {
            const auto* r = gekozen_rij(core);
            if (!r) return;
            // A row without a category (or with one that is gone) has nothing to search for.
            const std::string id = Catagorie_id_van_naam(core.app(), cel(*r, 4));
            if (id.empty()) return;
            Lijstmutaties::ZoekMutatie(core, heel_veld(id));
        });
    });
    // The month of the selected row in the year shown: "½mm½yyyy½" matches the month
    // and year fields that stand side by side in every record, and nothing else (an
    // amount or a text that starts with the same digits does not).
    core.connect_command(Command::mnu_zoekop_maand, [&core] {
        trap_main(core, "#F2-45", [&] {
            const auto* r = gekozen_rij(core);
            QF_tb_LijstMutaties* w = Lijstmutaties::venster(core);
            if (!r || !w) return;
            const std::vector<std::string> delen = [&] {
                std::vector<std::string> v;
                std::string d = cel(*r, 1);
                std::size_t b = 0;
                for (std::size_t e = d.find('-'); e != std::string::npos; e = d.find('-', b)) {
                    v.push_back(d.substr(b, e - b));
                    b = e + 1;
                }
                v.push_back(d.substr(b));
                return v;
            }();
            if (delen.size() < 2) return;
            const bool maand_eerst = core.app().data.Instelling[Instelling_datum] == "1";
            std::string maand = delen[maand_eerst ? 0 : 1];
            if (maand.size() == 1) maand = "0" + maand;
            // The year box read as a number: an empty box or one without a number is an error.
            double jaar = 0;
            if (!Lees_als_getal(w->Combo_sortjaar.text(), jaar) || jaar != std::floor(jaar) ||
                std::fabs(jaar) > 1e9)
                throw Fout(reden::kType);
            Lijstmutaties::ZoekMutatie(core, std::string(kVeldTekenStr) + maand +
                                                 heel_veld(std::to_string(static_cast<long long>(jaar))));
        });
    });
}

}  // namespace qz

// The notes window QF_Notities: short notes of three importance levels, kept in "MyNotes.dat".
#include "reports/qf_notities.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <exception>
#include <utility>

#include "app/filterbestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "app/vensterbeheer.h"
#include "base/bestanden.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "platform/qt_tekst.h"

namespace qz {

namespace {

constexpr int kStatusHoogte = 300;

// The picture of an importance level: grey, orange and red marks.
QIcon belang_icoon(int belang) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor kleur = belang >= 3   ? QColor(0xCC, 0x00, 0x00)
                         : belang == 2 ? QColor(0xEF, 0x8A, 0x00)
                                       : QColor(0x90, 0x90, 0x90);
    g.setBrush(kleur);
    g.setPen(kleur.darker(130));
    g.drawEllipse(2, 2, 12, 12);
    g.setPen(Qt::white);
    g.drawLine(8, 4, 8, 9);
    g.drawPoint(8, 11);
    return QIcon(p);
}

// What a note is found again by: its importance and its text, kept apart.
std::string sleuteltekst(std::string_view belang, std::string_view tekst) {
    std::string t(belang);
    t += kVeldTeken;
    t += tekst;
    return t;
}

}  // namespace

// Every typed character in the importance box is dropped; Enter picks the first level.
class QF_Notities::Toetsfilter : public QObject {
  public:
    explicit Toetsfilter(QF_Notities& w) : w_(w) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* k = static_cast<QKeyEvent*>(event);
        int key = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            key = 13;
        else if (!k->text().isEmpty() && k->text()[0].isPrint())
            key = k->text()[0].unicode() < 256 ? k->text()[0].unicode() : '?';
        if (key == 0) return false;
        w_.Combo_belang_KeyPress(key);
        return true;
    }

  private:
    QF_Notities& w_;
};

QF_Notities::QF_Notities(QF_Core& core) : core_(core), app_(core.app()) {
    setObjectName(QStringLiteral("QF_Notities"));
    Pic_XP_infobar.move(-60, -60, 8060, 900);
    Pic_XP_infobar.set_back_color(0xFFFFFF);
    lbl_info.move(300, 150, 7000, 660);
    lbl_info.set_word_wrap(true);
    txt_tekst.move(60, 4905, 4640, 315);
    Combo_belang.move(4760, 4905, 1800, 315);
    cmd_opslaan.move(6620, 4905, 1200, 315);
    for (int belang = 1; belang <= 3; ++belang) Combo_belang.add_item("", belang_icoon(belang));

    statusbalk_ = new QStatusBar(this);
    statusbalk_->setSizeGripEnabled(false);
    StatusBar = std::make_unique<platform::StatusBar>(statusbalk_);
    StatusBar->add_panel(1500);
    StatusBar->add_panel(6500);

    menu_ = std::make_unique<platform::MenuBar>(new QMenuBar(this));
    menu_->bar()->setVisible(false);
    platform::MenuItem& top = menu_->add(nullptr, "mnu_notitie", platform::MenuItem::Kind::Submenu);
    menu_->add(&top, "mnu_new", platform::MenuItem::Kind::Command).on_click = [this] { mnu_new_Click(); };
    menu_->add(&top, "mnu_del", platform::MenuItem::Kind::Command).on_click = [this] { mnu_del_Click(); };
    menu_->add(&top, "mnu_edit", platform::MenuItem::Kind::Command).on_click = [this] { mnu_edit_Click(); };

    // The note Edit and Delete act on follows the list's highlight, whatever changed it.
    LV_Notities.on_selection_changed = [this] { LV_Notities_Click(); };
    LV_Notities.on_double_click = [this] { LV_Notities_DblClick(); };
    LV_Notities.on_key_up = [this](int k, int s) { LV_Notities_KeyUp(k, s); };
    LV_Notities.on_mouse_down = [this](int b, int s, int x, int y) { LV_Notities_MouseDown(b, s, x, y); };
    LV_Notities.on_column_click = [this](int c) { LV_Notities_ColumnClick(c); };
    LV_Notities.on_paint_row = [this](QPainter& p, const QRect& r, int i) { paint_row(p, r, i); };
    txt_tekst.on_return = [this] {
        int key = 13;
        txt_tekst_KeyPress(key);
    };
    toetsfilter_ = std::make_unique<Toetsfilter>(*this);
    Combo_belang.combo()->installEventFilter(toetsfilter_.get());
    cmd_opslaan.on_click = [this] { cmd_opslaan_Click(); };
    resize(platform::to_pixels(8000), platform::to_pixels(6000));
}

QF_Notities::~QF_Notities() = default;

platform::MenuItem& QF_Notities::mnu_notitie() const {
    return menu_->item("mnu_notitie");
}
platform::MenuItem& QF_Notities::mnu_new() const {
    return menu_->item("mnu_new");
}
platform::MenuItem& QF_Notities::mnu_del() const {
    return menu_->item("mnu_del");
}
platform::MenuItem& QF_Notities::mnu_edit() const {
    return menu_->item("mnu_edit");
}

std::string QF_Notities::notities_pad() const {
    return app_.data.Notities_map + "MyNotes.dat";
}

void QF_Notities::on_load() {
    Set_layout();
    take_size(*this, core_.places.Notities_formaat);
    Set_layout();  // the new size lays the window out again
    Set_taal();
    Combo_belang.set_list_index(0);
    Laad_notities();
    // A note that could not be stored is in front of the user again, to be saved.
    const auto& wacht = app_.data.Notitie_onbewaard;
    if (wacht.open) {
        txt_tekst.set_text(wacht.tekst);
        const int belang = leading_int(wacht.belang);
        Combo_belang.set_list_index(belang >= 1 && belang <= 3 ? belang - 1 : 0);
        const std::string_view o = wacht.origineel;
        neem_bewerking_op(o.empty() ? std::nullopt
                                    : std::optional<Notitiesleutel>(
                                          {sleuteltekst(o.substr(0, 1), o.substr(1)), wacht.gelijk_erboven}));
        toon_aantal();
    }
}

void QF_Notities::on_unload() {
    store_size(*this, core_.places.Notities_formaat);
    // A note the box holds and the file does not waits for a save, as what the box holds
    // now (the user was asked where he closed the window; here the program closes it).
    auto& wacht = app_.data.Notitie_onbewaard;
    if (!onbewaarde_tekst()) {
        wacht = {};
        return;
    }
    wacht.open = true;
    wacht.tekst = txt_tekst.text();
    wacht.belang = std::to_string(Combo_belang.list_index() + 1);
    const int i = Bewerk_modus == 1 ? rij_van_nummer(Bewerkte_rij) : 0;
    wacht.origineel = i > 0 ? LV_Notities.sub_item(i, 2) + LV_Notities.sub_item(i, 3) : std::string();
    wacht.gelijk_erboven = i > 0 ? sleutel_van(i).second : 0;
}

std::optional<QF_Notities::Notitiesleutel> QF_Notities::bewerkte_sleutel(int zonder) const {
    const int i = Bewerk_modus == 1 ? rij_van_nummer(Bewerkte_rij) : 0;
    if (i == 0 || i == zonder) return std::nullopt;
    return sleutel_van(i, zonder);
}

void QF_Notities::neem_bewerking_op(const std::optional<Notitiesleutel>& sleutel) {
    const int i = sleutel ? rij_van(*sleutel) : 0;
    Bewerk_modus = i > 0 ? 1 : 0;
    Bewerkte_rij = i > 0 ? static_cast<float>(leading_number(LV_Notities.sub_item(i, 1))) : 0;
}

void QF_Notities::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    if (loaded()) Set_layout();
}

void QF_Notities::Set_taal() {
    set_caption(app_.Tekst(21, 0));
    StatusBar->set_panel_text(1, app_.Tekst(21, 1));
    lbl_info.set_caption(app_.Tekst(21, 14));
    mnu_notitie().set_caption(app_.Tekst(21, 2));
    mnu_new().set_caption(app_.Tekst(21, 3));
    mnu_del().set_caption(app_.Tekst(21, 4));
    mnu_edit().set_caption(app_.Tekst(21, 5));
    cmd_opslaan.set_caption(app_.Tekst(21, 6));
    for (int i = 0; i < 3; ++i)
        Combo_belang.combo()->setItemText(i, QString::fromUtf8(cp1252_to_utf8(app_.Tekst(21, 7 + i))));
    // The head and the count of the notes already listed.
    if (LV_Notities.column_count() >= 4) {
        LV_Notities.set_column_header(4, app_.Tekst(21, 12));
        toon_aantal();
    }
}

void QF_Notities::Set_layout() {
    if (in_layout_) return;
    in_layout_ = true;
    if (width() < 5000) set_width(5000);
    if (height() < 4000) set_height(4000);
    const int W = width(), H = height();
    StatusBar->set_panel_width(1, 1500);
    StatusBar->set_panel_width(2, W - 1500);
    statusbalk_->setGeometry(0, platform::to_pixels(H - kStatusHoogte), platform::to_pixels(W),
                             platform::to_pixels(kStatusHoogte));
    Pic_XP_infobar.move(-60, -60, W + 60, Pic_XP_infobar.height());
    lbl_info.set_width(std::max(0, Pic_XP_infobar.width() - lbl_info.left() - 240));
    const int lijst_top = Pic_XP_infobar.top() + Pic_XP_infobar.height() + 60;
    const int lijst_hoogte = H - txt_tekst.height() - 60 - 60 - 660 - Pic_XP_infobar.height() - 60;
    LV_Notities.move(60, lijst_top, W - 240, std::max(0, lijst_hoogte));
    const int tekst_top = LV_Notities.top() + LV_Notities.height() + 60;
    txt_tekst.move(60, tekst_top,
                   std::max(0, (W - 60) - Combo_belang.width() - 60 - cmd_opslaan.width() - 240),
                   txt_tekst.height());
    Combo_belang.set_top(tekst_top);
    Combo_belang.set_left(txt_tekst.left() + txt_tekst.width() + 60);
    cmd_opslaan.set_top(tekst_top);
    cmd_opslaan.set_left(Combo_belang.left() + Combo_belang.width() + 60);
    if (LV_Notities.column_count() >= 4) {
        LV_Notities.set_column_width(1, 400);
        LV_Notities.set_column_width(2, 0);
        LV_Notities.set_column_width(3, 0);
        LV_Notities.set_column_width(4, std::max(0, LV_Notities.width() - 720));
    }
    in_layout_ = false;
}

void QF_Notities::toon_aantal() {
    std::string t = !gelezen_ && LV_Notities.count() == 0
                        ? Eigen_tekst(app_.taal, eigen_tekst::kNotitiesNietGelezen)
                        : std::to_string(LV_Notities.count()) + " " + app_.Tekst(21, 13);
    if (app_.data.Notitie_onbewaard.open)
        t += " " + Eigen_tekst(app_.taal, eigen_tekst::kNotitieWachtHieronder);
    StatusBar->set_panel_text(2, t);
}

QF_Notities::Notitiesleutel QF_Notities::sleutel_van(int rij, int zonder) const {
    if (rij == zonder) return {std::string(), -1};
    const std::string tekst = sleuteltekst(LV_Notities.sub_item(rij, 2), LV_Notities.sub_item(rij, 3));
    int ervoor = 0;
    for (int i = 1; i < rij; ++i)
        if (i != zonder && sleuteltekst(LV_Notities.sub_item(i, 2), LV_Notities.sub_item(i, 3)) == tekst)
            ++ervoor;
    return {tekst, ervoor};
}

int QF_Notities::rij_van(const Notitiesleutel& sleutel) const {
    if (sleutel.second < 0) return 0;
    int ervoor = 0;
    for (int i = 1; i <= LV_Notities.count(); ++i)
        if (sleuteltekst(LV_Notities.sub_item(i, 2), LV_Notities.sub_item(i, 3)) == sleutel.first &&
            ervoor++ == sleutel.second)
            return i;
    return 0;
}

platform::ScreenPlace<QF_Notities::Notitiesleutel> QF_Notities::plaats_op_scherm(int zonder) const {
    return platform::ScreenPlace<Notitiesleutel>(LV_Notities,
                                                 [this, zonder](int i) { return sleutel_van(i, zonder); });
}

void QF_Notities::Laad_notities(bool lees_bestand) {
    Laad_notities(plaats_op_scherm(), lees_bestand);
}

void QF_Notities::Laad_notities(const platform::ScreenPlace<Notitiesleutel>& plaats, bool lees_bestand) {
    // The notes read again are those the list shows, in its order (a delete stores them
    // first): the list stays where it stood on screen, each note found by what it holds.
    try {
        if (lees_bestand) gelezen_ = Load_notitie(app_, notities_pad());
        LV_Notities.clear();
        LV_Notities.clear_columns();
        LV_Notities.add_column("", 400);
        LV_Notities.add_column("", 0);
        LV_Notities.add_column("", 0);
        LV_Notities.add_column(app_.Tekst(21, 12), std::max(0, LV_Notities.width() - 640));
        // A file that could not be read: what the program holds of an earlier read are not
        // the file's notes, and a save would store them as its own.
        if (gelezen_) {
            const std::string tekst = app_.data.Notities_tekst;
            for_each_terminated(tekst, kVeldTeken,
                                [this](std::string_view r) { Voeg_notitie_toe(std::string(r)); });
        }
        toon_aantal();
        plaats.put_back(LV_Notities, [this](const Notitiesleutel& n) { return rij_van(n); });
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-1");
    }
}

void QF_Notities::Voeg_notitie_toe(const std::string& record) {
    try {
        if (record.empty()) return;
        // A first character that is no digit: the whole record is the text, kept with
        // the lowest importance rather than lost at the next save.
        const bool cijfer = record[0] >= '0' && record[0] <= '9';
        const std::string belang = cijfer ? record.substr(0, 1) : "1";
        const std::string tekst = cijfer ? record.substr(1) : record;
        const int i = LV_Notities.add_item("");
        LV_Notities.set_sub_item(i, 1, std::to_string(LV_Notities.count()));
        LV_Notities.set_sub_item(i, 2, belang);
        LV_Notities.set_sub_item(i, 3, tekst);
        toon_aantal();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-2");
    }
}

bool QF_Notities::Bewaar_notities(bool* geweigerd) {
    try {
        std::string tekst;
        for (int i = 1; i <= LV_Notities.count(); ++i)
            tekst += LV_Notities.sub_item(i, 2) + LV_Notities.sub_item(i, 3) + kVeldTeken;
        // The notes text is what the file holds: the new text only once it is stored.
        std::string vorige = std::exchange(app_.data.Notities_tekst, tekst);
        make_folders(app_.data.Notities_map);
        if (!Save_notitie(app_, notities_pad(), geweigerd)) {
            app_.data.Notities_tekst = std::move(vorige);
            return false;
        }
        gelezen_ = true;
        return true;
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-3");
        return false;
    }
}

int QF_Notities::rij_van_nummer(float nummer) const {
    for (int i = 1; i <= LV_Notities.count(); ++i)
        if (static_cast<float>(leading_number(LV_Notities.sub_item(i, 1))) == nummer) return i;
    return 0;
}

void QF_Notities::cmd_opslaan_Click() {
    try {
        const std::string tekst = txt_tekst.text();
        if (!Is_geldige_naam(tekst)) {
            app_.berichten.show(app_.Tekst(19, 1), "", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok);
            return;
        }
        if (Combo_belang.list_index() < 0) {
            app_.berichten.show(app_.Tekst(21, 10), "", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok);
            return;
        }
        if (tekst.empty()) {
            app_.berichten.show(app_.Tekst(21, 11), "", platform::MsgIcon::Exclamation,
                                platform::MsgButtons::Ok);
            return;
        }
        const std::string belang = std::to_string(Combo_belang.list_index() + 1);
        // Where the notes stand on screen, and the stored note that an edit replaces (the
        // one Edit took up, whichever row was clicked since), found again by what they
        // hold should the notes be read anew. An edit whose note is no longer listed is
        // kept as a new note.
        const platform::ScreenPlace<Notitiesleutel> plaats = plaats_op_scherm();
        std::optional<Notitiesleutel> bewerkt = bewerkte_sleutel();
        // A notes file deleted on disk since it was read holds none of the notes listed: the
        // save starts from what it holds now, and an edit whose note went with it is kept
        // as a new note.
        if (Notitiebestand_verdwenen(app_, notities_pad())) {
            Laad_notities(plaats);
            if (bewerkt && rij_van(*bewerkt) == 0) bewerkt.reset();
        }
        std::string origineel;
        int gelijk_erboven = 0;
        if (!bewerkt) {
            Voeg_notitie_toe(belang + tekst);
        } else {
            const int i = rij_van(*bewerkt);
            origineel = LV_Notities.sub_item(i, 2) + LV_Notities.sub_item(i, 3);
            gelijk_erboven = bewerkt->second;
            LV_Notities.set_sub_item(i, 2, belang);
            LV_Notities.set_sub_item(i, 3, tekst);
        }
        bool geweigerd = false;
        if (!Bewaar_notities(&geweigerd)) {
            // Not stored (a full disk, say, or No to saving over notes stored elsewhere
            // meanwhile): the list shows what the notes file holds (read again after a
            // No), and what the user wrote stays in the box, to be saved later; Exit asks
            // about it.
            app_.data.Notitie_onbewaard = {true, belang, tekst, origineel, gelijk_erboven};
            Laad_notities(plaats, geweigerd);
            neem_bewerking_op(bewerkt);
            LV_Notities.refresh();
            return;
        }
        app_.data.Notitie_onbewaard = {};
        toon_aantal();
        LV_Notities.refresh();
        Bewerk_modus = 0;
        Bewerkte_rij = 0;
        txt_tekst.set_text("");
        Combo_belang.set_list_index(0);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-0");
    }
}

void QF_Notities::txt_tekst_KeyPress(int& key) {
    if (key == 13) cmd_opslaan_Click();
}

void QF_Notities::Combo_belang_KeyPress(int& key) {
    if (key == 13) Combo_belang.set_list_index(0);
    key = 0;
}

// The highlighted note is the chosen one; none while no note is highlighted (a Ctrl+click
// took its highlight off, or a click below the notes).
void QF_Notities::LV_Notities_Click() {
    const int i = LV_Notities.selected_index();
    Geselecteerde_rij =
        LV_Notities.count() > 0 && i > 0 ? static_cast<float>(leading_number(LV_Notities.sub_item(i, 1))) : 0;
}

void QF_Notities::LV_Notities_DblClick() {
    mnu_edit_Click();
}

void QF_Notities::LV_Notities_KeyUp(int key_code, int /*shift*/) {
    if (key_code == 46) mnu_del_Click();
}

// The row under the pointer is highlighted and chosen by now: the pop-up acts on it.
void QF_Notities::LV_Notities_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    Set_menu_status();
    if (button == 2) mnu_notitie().popup();
}

void QF_Notities::Set_menu_status() {
    try {
        if (LV_Notities.count() == 0) {
            mnu_new().set_enabled(true);
            mnu_del().set_enabled(false);
            mnu_edit().set_enabled(false);
        } else if (Geselecteerde_rij > 0) {
            mnu_new().set_enabled(true);
            mnu_del().set_enabled(true);
            mnu_edit().set_enabled(true);
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-4");
    }
}

void QF_Notities::LV_Notities_ColumnClick(int column) {
    const int key = column - 1;
    oplopend_ = key == Sorteer_kolom ? !oplopend_ : false;
    // The chosen note stays highlighted in its new place.
    const float gekozen = Geselecteerde_rij;
    {
        platform::ListView::SelectionGroup groep(LV_Notities);
        LV_Notities.set_sorted(true);
        LV_Notities.sort_by(column, oplopend_);
        if (const int i = gekozen > 0 ? rij_van_nummer(gekozen) : 0) LV_Notities.set_selected_index(i);
    }
    Sorteer_kolom = static_cast<std::int16_t>(key);
    LV_Notities.refresh();
}

void QF_Notities::mnu_new_Click() {
    if (!onbewaarde_tekst_weg(eigen_tekst::kNotitieOpslaanVoorNieuwe)) return;
    Bewerk_modus = 0;
    Bewerkte_rij = 0;
    txt_tekst.set_text("");
    Combo_belang.set_list_index(0);
}

// An emptied box holds nothing to lose; an edit holds something once it differs from its
// note (the importance too, where the note's own is one the box can show).
bool QF_Notities::onbewaarde_tekst() const {
    const std::string tekst = txt_tekst.text();
    if (tekst.empty()) return false;
    const int i = Bewerk_modus == 1 ? rij_van_nummer(Bewerkte_rij) : 0;
    if (i == 0) return true;
    if (tekst != LV_Notities.sub_item(i, 3)) return true;
    const int belang = leading_int(LV_Notities.sub_item(i, 2));
    return belang >= 1 && belang <= 3 && Combo_belang.list_index() != belang - 1;
}

// A note the file does not hold is let go only when the user says so: Yes saves it (and
// while it still cannot be stored it stays, and nothing goes on), No lets it go, Cancel
// keeps it in the box.
bool QF_Notities::onbewaarde_tekst_weg(Tekstplaats vraag) {
    auto& wacht = app_.data.Notitie_onbewaard;
    if (onbewaarde_tekst()) {
        const std::string t = Regels(
            {Eigen_tekst(app_.taal, eigen_tekst::kNotitieNietOpgeslagen), Eigen_tekst(app_.taal, vraag)});
        switch (app_.berichten.show(t, app_.Tekst(21, 0), platform::MsgIcon::Question,
                                    platform::MsgButtons::YesNoCancel)) {
            case platform::MsgAnswer::Yes:
                cmd_opslaan_Click();
                return !onbewaarde_tekst();
            case platform::MsgAnswer::No:
                // Let go: nothing of it is kept, also when the window closes now.
                txt_tekst.set_text("");
                break;
            default:
                return false;
        }
    }
    if (wacht.open) {
        wacht = {};
        toon_aantal();
    }
    return true;
}

bool QF_Notities::on_query_close() {
    return onbewaarde_tekst_weg(eigen_tekst::kNotitieOpslaanVoorSluiten);
}

void QF_Notities::mnu_edit_Click() {
    if (Geselecteerde_rij == 0 || rij_van_nummer(Geselecteerde_rij) == 0) return;
    if (!onbewaarde_tekst_weg(eigen_tekst::kNotitieEerstOpslaan)) return;
    // The chosen note once more: a save of the waiting note may have read the notes anew.
    const int i = Geselecteerde_rij > 0 ? rij_van_nummer(Geselecteerde_rij) : 0;
    if (i == 0) return;
    Bewerk_modus = 1;
    Bewerkte_rij = Geselecteerde_rij;
    txt_tekst.set_text(LV_Notities.sub_item(i, 3));
    const int belang = leading_int(LV_Notities.sub_item(i, 2));
    if (belang >= 1 && belang <= 3) Combo_belang.set_list_index(belang - 1);
}

void QF_Notities::mnu_del_Click() {
    try {
        // The note chosen now: taking its row away chooses another (or none).
        const float weg = Geselecteerde_rij;
        if (weg == 0) return;
        const int i = rij_van_nummer(weg);
        if (i == 0) return;
        // A notes file deleted on disk since it was read holds the note no more: nothing is
        // stored, the list shows what the file holds, and an edit whose note went with it
        // stays in the box as a new note.
        if (Notitiebestand_verdwenen(app_, notities_pad())) {
            const std::optional<Notitiesleutel> bewerkt = bewerkte_sleutel();
            Geselecteerde_rij = 0;
            Laad_notities();
            if (Bewerk_modus == 1) neem_bewerking_op(bewerkt);
            return;
        }
        // Where the notes stand on screen before the note's row goes, and the note being
        // edited, each found again by what it holds once the notes are read anew: without
        // the deleted note when the delete is stored (a note that reads the same further
        // down then has one fewer alike above it), as they stand now when it is not.
        const platform::ScreenPlace<Notitiesleutel> plaats_zonder = plaats_op_scherm(i);
        const platform::ScreenPlace<Notitiesleutel> plaats_met = plaats_op_scherm();
        const std::optional<Notitiesleutel> bewerkt_zonder = bewerkte_sleutel(i);
        const std::optional<Notitiesleutel> bewerkt_met = bewerkte_sleutel();
        LV_Notities.remove_item(i);
        Geselecteerde_rij = 0;
        bool geweigerd = false;
        const bool bewaard = Bewaar_notities(&geweigerd);
        // Not stored: the list shows the notes the file holds, read again after a No, and
        // the edit stays on its note. A stored delete of the note being edited leaves what
        // the box holds as a new note.
        Laad_notities(bewaard ? plaats_zonder : plaats_met, bewaard || geweigerd);
        if (Bewerk_modus == 1) neem_bewerking_op(bewaard ? bewerkt_zonder : bewerkt_met);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F16-5");
    }
}

void QF_Notities::paint_row(QPainter& p, const QRect& rect, int index) const {
    const int belang = leading_int(LV_Notities.sub_item(index, 2));
    const QIcon icoon = belang_icoon(belang >= 1 && belang <= 3 ? belang : 1);
    const int maat = std::min(16, rect.height());
    p.drawPixmap(rect.left() + 4, rect.top() + (rect.height() - maat) / 2, icoon.pixmap(maat, maat));
}

}  // namespace qz

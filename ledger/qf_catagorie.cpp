// The category editor QF_Catagorie: name, colour, budget, kind, description and keywords of one category.
#include "ledger/qf_catagorie.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/databestand.h"
#include "app/functies.h"
#include "app/mutaties.h"
#include "app/wijzigingen.h"
#include "base/reden.h"
#include "base/tekst.h"
#include "language/help.h"
#include "ledger/catagorie_kleuren.h"
#include "ledger/catagorien.h"
#include "ledger/dialoog_layout.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "platform/dialoogknoppen.h"
#include "platform/kleur_qt.h"
#include "platform/qt_tekst.h"

namespace qz {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The text of a multi-line box with its line breaks as CR LF pairs.
std::string met_crlf(const std::string& s) {
    // Puts a CR before each LF that lacks one, so "a\nb" becomes "a\r\nb" while "a\r\nb" stays as
    // it is; a lone CR is kept unchanged.
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) r += '\r';
        r += s[i];
    }
    return r;
}

// True only when every character is an ASCII digit; an empty text also gives true, so an empty
// budget passes here and cmd_opslaan_Click then stores it as "0".
bool alleen_cijfers(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// Fills the 16 by 16 pixmap black and paints its inner 14 by 14 square with the face colour,
// leaving a one-pixel black ring; when pie_kleur gives no colour for n, the swatch stays all
// black.
QIcon kleur_staal(int n) {
    QPixmap p(16, 16);
    p.fill(Qt::black);
    if (const auto k = pie_kleur(n)) {
        QPainter g(&p);
        g.fillRect(1, 1, 14, 14, qt_kleur(k->face));
    }
    return QIcon(p);
}

QF_Catagorie::QF_Catagorie(QF_Core& core) : core_(core), app_(core.app()) {
    setObjectName(QStringLiteral("QF_Catagorie"));
    // Ties the window to its flag in the data; cmd_opslaan_Click reads the category list's flag of
    // the same kind to decide whether to rebuild that list.
    set_open_flag(&app_.data.Vlag(Venster::QF_Catagorie));
    lbl_info.move(120, 60, 6480, 660);
    lbl_info.set_word_wrap(true);
    Frame_naam.move(120, 780, 6480, 1440);
    lbl_naam.move(120, 300, 1500, 255);
    txt_ca_naam.move(1680, 270, 2400, 315);
    txt_ca_naam.set_max_length(15);
    lbl_kleur.move(120, 660, 1500, 255);
    combo_ca_kleur.move(1680, 630, 2400, 315);
    lbl_budget.move(120, 1020, 1500, 255);
    txt_ca_budget.move(1680, 990, 900, 315);
    // Five characters, the same bound the save checks again for a pasted budget.
    txt_ca_budget.set_max_length(5);
    txt_ca_budget.line_edit()->setAlignment(Qt::AlignRight);
    lbl_per_maand.move(2700, 1020, 3660, 255);
    Frame_soort.move(120, 2280, 6480, 600);
    opt_soort_0.move(240, 270, 2800, 255);
    opt_soort_1.move(3240, 270, 2800, 255);
    Frame_trefwoorden.move(120, 2940, 6480, 1560);
    lbl_trefwoorden.move(120, 270, 6240, 255);
    txt_ca_trefwoorden.move(120, 570, 6240, 315);
    txt_ca_trefwoorden.set_max_length(200);
    lbl_voorbeeld.move(120, 900, 6240, 255);
    chk_overwrite.move(120, 1200, 6240, 255);
    Frame_omschrijving.move(120, 4560, 6480, 1200);
    txt_ca_omschrijving.move(120, 270, 6240, 840);
    txt_ca_omschrijving.set_max_length(255);
    txt_ca_omschrijving.text_edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmd_help_icon.move(120, 5880, 420, 420);
    cmd_help.move(600, 5880, 1200, 420);
    cmd_annuleer.move(4080, 5880, 1200, 420);
    cmd_opslaan.move(5400, 5880, 1200, 420);
    platform::connect_ok_cancel(
        *this, cmd_opslaan, [this] { cmd_opslaan_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    // Typed characters reach the budget only when txt_ca_budget_KeyPress accepts them, which means
    // digits only.
    txt_ca_budget.set_input_rule(
        [this](unsigned char key, std::string_view) { return txt_ca_budget_KeyPress(key); });
    // Enter first chooses the first colour; other keys do nothing.
    blokkeer_toetsen(combo_ca_kleur, [this](int key) {
        if (key == 13) combo_ca_kleur.set_list_index(0);
    });

    f1_help(core_, *this, Venster::QF_Catagorie);
    // The state of a new window: no colour, Expenses, overwrite ticked.
    opt_soort_1.set_value(true);
    chk_overwrite.set_value(1);
    // Tab order: name, colour, budget, keywords, overwrite, description, save, cancel.
    setTabOrder(txt_ca_naam.widget(), combo_ca_kleur.widget());
    setTabOrder(combo_ca_kleur.widget(), txt_ca_budget.widget());
    setTabOrder(txt_ca_budget.widget(), txt_ca_trefwoorden.widget());
    setTabOrder(txt_ca_trefwoorden.widget(), chk_overwrite.widget());
    setTabOrder(chk_overwrite.widget(), txt_ca_omschrijving.widget());
    setTabOrder(txt_ca_omschrijving.widget(), cmd_opslaan.widget());
    setTabOrder(cmd_opslaan.widget(), cmd_annuleer.widget());
}

QF_Catagorie::~QF_Catagorie() = default;

void QF_Catagorie::on_load() {
    Set_layout(core_, *this, cmd_opslaan, cmd_help, cmd_help_icon);
    Set_taal();
    // Colour n takes text 17 + n (18 to 47) and swatch n, so list index 0 is colour 1; index -1
    // leaves no colour chosen, and the save refuses until one is picked.
    for (int n = 1; n <= 30; ++n) combo_ca_kleur.add_item(app_.Tekst(15, 17 + n), kleur_staal(n));
    combo_ca_kleur.set_list_index(-1);
}

void QF_Catagorie::Set_taal() {
    // The title of what the window does: a new category, or editing one.
    set_caption(app_.Tekst(15, nieuw_ ? 50 : !id_.empty() ? 17 : 0));
    lbl_info.set_caption(app_.Tekst(15, 1));
    lbl_naam.set_caption(app_.Tekst(15, 2));
    lbl_kleur.set_caption(app_.Tekst(15, 3));
    lbl_budget.set_caption(app_.Tekst(15, 48));
    lbl_per_maand.set_caption(app_.Tekst(15, 49));
    lbl_trefwoorden.set_caption(app_.Tekst(15, 51));
    lbl_voorbeeld.set_caption(app_.Tekst(15, 52));
    Frame_naam.set_caption(app_.Tekst(15, 4));
    Frame_omschrijving.set_caption(app_.Tekst(15, 5));
    Frame_soort.set_caption(app_.Tekst(15, 6));
    Frame_trefwoorden.set_caption(app_.Tekst(15, 53));
    opt_soort_0.set_caption(app_.Tekst(15, 7));
    opt_soort_1.set_caption(app_.Tekst(15, 8));
    chk_overwrite.set_caption(app_.Tekst(15, 54));
    cmd_annuleer.set_caption(app_.Tekst(15, 11));
    cmd_opslaan.set_caption(app_.Tekst(15, 12));
    cmd_help.set_caption(app_.Tekst(20, 41));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
    // The colour names, once the box holds them.
    for (int n = 1; n <= combo_ca_kleur.list_count() && n <= 30; ++n)
        combo_ca_kleur.combo()->setItemText(n - 1, platform::to_qt(app_.Tekst(15, 17 + n)));
}

// load() comes first so that the window and its colour list exist; nieuw_ then makes the save
// append a record with a fresh id.
void QF_Catagorie::new_catagorie() {
    try {
        load();
        nieuw_ = true;
        set_caption(app_.Tekst(15, 50));
        show_modal(&core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F1-1");
    }
}

void QF_Catagorie::Show_Catagorie(const std::string& id) {
    try {
        load();
        id_ = id;
        // The id is searched with a separator on each side, so it matches only a whole field: id
        // "12" does not match a record holding "123".
        const std::string veld = std::string(kVeldTekenStr) + id + std::string(kVeldTekenStr);
        std::optional<std::size_t> pos;
        for (std::size_t i = 0; i < app_.data.lst_catagorien.size() && !pos; ++i)
            if (app_.data.lst_catagorien[i].find(veld) != std::string::npos) pos = i;
        // The record's fields go into temp_filter in the order the save writes them: name,
        // description, kind, id, colour, budget, keywords, overwrite; the save later reads the id
        // back from field 3.
        nieuw_ = false;
        Recordlijst& tf = app_.data.temp_filter;
        tf.clear();
        if (pos)
            for (std::string& f : split_fields(app_.data.lst_catagorien[*pos])) tf.append(std::move(f));
        positie_ = pos.value_or(0);
        // Fields the record lacks read as empty, and so does every field when no record holds the
        // id.
        auto item = [&](std::size_t k) { return k < tf.size() ? tf[k] : std::string(); };
        txt_ca_naam.set_text(item(0));
        txt_ca_omschrijving.set_text(item(1));
        // Only "1" or "0" changes the kind or the tick; any other value leaves the control as it
        // was.
        if (item(2) == "1") opt_soort_0.set_value(true);
        if (item(2) == "0") opt_soort_1.set_value(true);
        if (item(7) == "0") chk_overwrite.set_value(0);
        if (item(7) == "1") chk_overwrite.set_value(1);
        double kleur = 0;
        if (!Lees_als_getal(item(4), kleur)) throw Fout(Reden(reden::kType).zin());
        // The colour must be a whole number from 1 to 30: "7" selects list index 6, while "7.5" or
        // "31" throws and ends in the catch below.
        if (kleur < 1 || kleur > 30 || kleur != static_cast<int>(kleur)) throw Fout(reden::kOngeldigeWaarde);
        combo_ca_kleur.set_list_index(static_cast<int>(kleur) - 1);
        txt_ca_budget.set_text(item(5));
        txt_ca_trefwoorden.set_text(item(6));
        set_caption(app_.Tekst(15, 17));
        show_modal(&core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F1-2");
        // Nothing is shown; the next opening starts from a new window.
        unload();
    }
}

bool QF_Catagorie::txt_ca_budget_KeyPress(unsigned char key) {
    return key >= '0' && key <= '9';
}

void QF_Catagorie::cmd_annuleer_Click() {
    unload();
}

void QF_Catagorie::cmd_help_Click() {
    Show_help(app_, core_.services().help, kHelpCatagorie);
}

// The checks run in this order: colour, valid texts, budget digits, record length, unique name.
// Each refusal shows a message and returns with the window still open.
void QF_Catagorie::cmd_opslaan_Click() {
    try {
        QF_Data& d = app_.data;
        auto weiger = [&](const std::string& tekst, MsgIcon icoon) {
            app_.berichten.show(tekst, "", icoon, MsgButtons::Ok);
        };
        // opt_soort_0 is stored as "1", matching how Show_Catagorie reads field 2.
        const std::string soort = opt_soort_0.value() ? "1" : "0";
        const std::string overwrite = chk_overwrite.value() == 1 ? "1" : "0";
        if (combo_ca_kleur.text().empty() || combo_ca_kleur.list_index() < 0) {
            weiger(app_.Tekst(15, 13), MsgIcon::Exclamation);
            return;
        }
        const int kleur = combo_ca_kleur.list_index() + 1;
        const std::string naam = txt_ca_naam.text();
        // The description is converted to CR LF before it is checked and before the record length
        // counts it.
        const std::string omschrijving = met_crlf(txt_ca_omschrijving.text());
        const std::string trefwoorden = txt_ca_trefwoorden.text();
        for (const std::string& t :
             {naam, combo_ca_kleur.text(), omschrijving, txt_ca_budget.text(), trefwoorden})
            if (!Is_geldige_naam(t)) {
                weiger(app_.Tekst(19, 1), MsgIcon::Exclamation);
                return;
            }
        // The budget's key filter, also for a pasted budget.
        if (!alleen_cijfers(txt_ca_budget.text()) || txt_ca_budget.text().size() > 5) {
            weiger(app_.Tekst(19, 1), MsgIcon::Exclamation);
            return;
        }
        // An empty budget is stored as "0" and also written back into the box.
        if (txt_ca_budget.text().empty()) txt_ca_budget.set_text("0");
        std::string id;
        if (nieuw_) {
            // A new id is made from the name and the local time of the clock service.
            const std::time_t t = std::chrono::system_clock::to_time_t(core_.services().clock.now());
            std::tm nu{};
            localtime_r(&t, &nu);
            id = make_category_id(naam, nu);
        } else {
            // When editing, the id stays the one loaded into field 3 of temp_filter; with fewer
            // than four fields it is empty.
            id = d.temp_filter.size() > 3 ? d.temp_filter[3] : std::string();
        }
        std::string record;
        // Every field, the last included, is followed by kVeldTeken, in the field order
        // Show_Catagorie reads.
        for (const std::string& v : {naam, omschrijving, soort, id, std::to_string(kleur),
                                     txt_ca_budget.text(), trefwoorden, overwrite})
            record += v + kVeldTeken;
        // The length includes the separators.
        if (record.size() > kMaxCatagorieLengte) {
            weiger(app_.Tekst(15, 14), MsgIcon::Critical);
            return;
        }
        // A name clashes only when another record's first field is exactly this name, compared
        // case-sensitively; the record being edited is skipped, so saving it under its unchanged
        // name passes.
        const std::string begin = naam + kVeldTeken;
        for (std::size_t i = 0; i < d.lst_catagorien.size(); ++i) {
            if (!nieuw_ && i == positie_) continue;
            if (d.lst_catagorien[i].starts_with(begin)) {
                weiger(Regels({app_.Tekst(15, 15), app_.Tekst(15, 16)}), MsgIcon::Critical);
                return;
            }
        }
        // A new record goes at the end; an edited one replaces the record at the position
        // Show_Catagorie found.
        if (nieuw_)
            d.lst_catagorien.append(record);
        else
            d.lst_catagorien.set(positie_, record);
        // The category list is rebuilt, and Selected_CaID is set, only when that list's flag is 1
        // and its window is loaded.
        if (d.Vlag(Venster::QF_tb_LijstCatagorien) == 1)
            if (auto* lijst = dynamic_cast<QF_tb_LijstCatagorien*>(
                    core_.windows().loaded(Venster::QF_tb_LijstCatagorien))) {
                // The saved category becomes the selected one, in the list and for the commands.
                d.Selected_CaID = id;
                lijst->Maak_catagorie_lijst();
            }
        // A new name shows in the transaction list's rows of that category at once.
        if (!nieuw_) Lijstmutaties::Categorie_hernoemd(core_, id);
        // The change is announced, the file is marked as changed and the buttons are updated
        // before the window closes.
        core_.changes().announce(Change::Categories);
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
        unload();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F1-0");
    }
}

}  // namespace qz

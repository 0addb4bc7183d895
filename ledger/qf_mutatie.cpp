// The transaction editor QF_Mutatie: income, expense and split parts, with its amount and date checks.
#include "ledger/qf_mutatie.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <unordered_set>

#include "app/functies.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/qf_filesettings.h"
#include "app/recordplaats.h"
#include "app/rooktest.h"
#include "app/wijzigingen.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"
#include "language/help.h"
#include "ledger/catagorien.h"
#include "ledger/dialoog_layout.h"
#include "ledger/mutatielijst.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "ledger/qf_zoek_benoem.h"
#include "platform/dialoogknoppen.h"
#include "platform/qt_tekst.h"

namespace qz {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr std::uint32_t kKnopkleur = 0xF0F0F0;  // button face

std::string zonder_voorloopblanco(const std::string& s) {
    const std::size_t p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

std::tm lokale_tijd(QF_Core& core) {
    const std::time_t t = std::chrono::system_clock::to_time_t(core.services().clock.now());
    std::tm nu{};
    localtime_r(&t, &nu);
    return nu;
}

// A locked box: read only, button-face background, skipped by the Tab key.
void vergrendel(platform::TextBox& box) {
    box.set_locked(true);
    box.set_back_color(kKnopkleur);
    box.widget()->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

int bedrag_toets(int key, std::string_view text) {
    if (key == '-') return 0;
    if (key == '.' || key == ',')
        return text.empty() || text.find_first_of(".,") != std::string_view::npos ? 0 : key;
    return key >= '0' && key <= '9' ? key : 0;
}

bool bedrag_tekens_geldig(const std::string& text) {
    return platform::passes_rule(
        [](unsigned char c, std::string_view voor) { return bedrag_toets(c, voor) != 0; }, text);
}

bool bedrag_geldig(const std::string& text) {
    if (!bedrag_tekens_geldig(text)) return false;
    const std::size_t punt = text.find_first_of(".,");
    return punt == std::string::npos || text.size() - punt - 1 <= 2;
}

QF_Mutatie::QF_Mutatie(QF_Core& core) : core_(core), app_(core.app()) {
    setObjectName(QStringLiteral("QF_Mutatie"));
    set_open_flag(&app_.data.Vlag(Venster::QF_Mutatie));
    Frame_1.move(120, 120, 6240, 3480);
    lbl_1.move(120, 300, 1200, 255);
    txt_mu_bedrag.move(1440, 270, 1500, 315);
    txt_mu_bedrag.set_max_length(10);
    QFont vet = txt_mu_bedrag.widget()->font();
    vet.setBold(true);
    txt_mu_bedrag.widget()->setFont(vet);
    lbl_2.move(120, 660, 1200, 255);
    dtpick_mu_datum.move(1440, 630, 1500, 315);
    lbl_datum.move(3060, 660, 3060, 255);
    opt_soort_0.move(1440, 1020, 1800, 255);
    opt_soort_1.move(3300, 1020, 1800, 255);
    lbl_3.move(120, 1380, 1260, 255);
    txt_mu_vanaan.move(1440, 1350, 4680, 315);
    txt_mu_vanaan.set_max_length(100);
    lbl_4.move(120, 1740, 1260, 255);
    txt_mu_omschrijving.move(1440, 1710, 4680, 315);
    txt_mu_omschrijving.set_max_length(200);
    lbl_5.move(120, 2100, 1260, 255);
    combo_mu_cat.move(1440, 2070, 4680, 315);
    lbl_omschrijving.move(1440, 2460, 4680, 900);
    lbl_omschrijving.set_word_wrap(true);
    Frame_2.move(120, 3660, 6240, 1200);
    txt_mu_details.move(120, 270, 6000, 840);
    txt_mu_details.set_max_length(250);
    txt_mu_details.text_edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmd_help_icon.move(120, 4980, 420, 420);
    cmd_help.move(600, 4980, 1200, 420);
    cmd_annuleer.move(3840, 4980, 1200, 420);
    cmd_opslaan.move(5160, 4980, 1200, 420);
    if_CaID.move(120, 6000, 1200, 315);
    txt_mu_rek.move(1440, 6000, 1200, 315);
    txt_mu_rek.set_max_length(9);
    platform::connect_ok_cancel(
        *this, cmd_opslaan, [this] { cmd_opslaan_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon, [this] { cmd_help_Click(); });
    combo_mu_cat.on_click = [this] { combo_mu_cat_Click(); };
    blokkeer_toetsen(combo_mu_cat);
    txt_mu_bedrag.set_input_rule(
        [this](unsigned char key, std::string_view voor) { return txt_mu_bedrag_KeyPress(key, voor); });
    opt_soort_0.on_click = [this] { opt_soort_Click(0); };
    opt_soort_1.on_click = [this] { opt_soort_Click(1); };
    dtpick_mu_datum.on_change = [this] { Show_datum(); };
    // Whatever the user does to the box's text gives up a stored date it cannot hold.
    QObject::connect(dtpick_mu_datum.line_edit(), &QLineEdit::textChanged, this,
                     [this](const QString&) { Datum_bewaard = false; });
    f1_help(core_, *this, Venster::QF_Mutatie);
}

QF_Mutatie::~QF_Mutatie() = default;

void QF_Mutatie::on_load() {
    Bedrag_gewaarschuwd = 0;
    Set_layout(core_, *this, cmd_opslaan, cmd_help, cmd_help_icon);
    Set_taal();
}

void QF_Mutatie::on_unload() {}

void QF_Mutatie::Set_taal() {
    set_caption(app_.Tekst(6, 0));
    lbl_1.set_caption(app_.Tekst(6, 1));
    lbl_2.set_caption(app_.Tekst(6, 2));
    lbl_3.set_caption(app_.Tekst(6, 3));
    lbl_4.set_caption(app_.Tekst(6, 4));
    lbl_5.set_caption(app_.Tekst(6, 5));
    opt_soort_0.set_caption(app_.Tekst(6, 6));
    opt_soort_1.set_caption(app_.Tekst(6, 7));
    Frame_1.set_caption(app_.Tekst(6, 8));
    Frame_2.set_caption(app_.Tekst(6, 9));
    lbl_omschrijving.set_caption(app_.Tekst(6, 23));
    cmd_opslaan.set_caption(app_.Tekst(6, 10));
    cmd_annuleer.set_caption(app_.Tekst(6, 11));
    cmd_help.set_caption(app_.Tekst(20, 41));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
}

// ---------------------------------------------------------------- opening

void QF_Mutatie::zet_datum_formaat() {
    dtpick_mu_datum.set_display_format(app_.data.Instelling[Instelling_datum] == "1" ? "M-d-yyyy"
                                                                                     : "d-M-yyyy");
}

void QF_Mutatie::zet_vandaag() {
    const std::tm nu = lokale_tijd(core_);
    dtpick_mu_datum.set_date(nu.tm_year + 1900, nu.tm_mon + 1, nu.tm_mday);
}

std::string QF_Mutatie::bewaarde_datum_tekst() const {
    // The year as stored where it is one of four digits at most ("0205"), else as read.
    const bool cijfers = !Bewaard_jaar.empty() && Bewaard_jaar.size() <= 4 &&
                         Bewaard_jaar.find_first_not_of("0123456789") == std::string::npos;
    const std::string dag = std::to_string(leading_int(Bewaarde_dag));
    const std::string maand = std::to_string(leading_int(Bewaarde_maand));
    const std::string jaar = cijfers ? Bewaard_jaar : std::to_string(leading_int(Bewaard_jaar));
    return (dtpick_mu_datum.display_format().front() == 'M' ? maand + "-" + dag : dag + "-" + maand) + "-" +
           jaar;
}

std::string QF_Mutatie::datum_tekst() const {
    return std::to_string(dtpick_mu_datum.day()) + "-" + std::to_string(dtpick_mu_datum.month()) + "-" +
           std::to_string(dtpick_mu_datum.year());
}

void QF_Mutatie::Show_datum() {
    try {
        // A stored date the box cannot hold is shown as the record has it.
        if (Datum_bewaard) {
            const QDate d(leading_int(Bewaard_jaar), leading_int(Bewaarde_maand), leading_int(Bewaarde_dag));
            lbl_datum.set_caption(d.isValid() ? platform::from_qt(QLocale().toString(d, QLocale::LongFormat))
                                              : Eigen_tekst(app_.taal, eigen_tekst::kGeenDatumKort));
            return;
        }
        // A text that is no whole date says so where the long date stands.
        if (!dtpick_mu_datum.has_date()) {
            lbl_datum.set_caption(Eigen_tekst(app_.taal, eigen_tekst::kGeenDatumKort));
            return;
        }
        const QDate d(dtpick_mu_datum.year(), dtpick_mu_datum.month(), dtpick_mu_datum.day());
        lbl_datum.set_caption(platform::from_qt(QLocale().toString(d, QLocale::LongFormat)));
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-0");
    }
}

void QF_Mutatie::Show_Mutatie(const std::string& MuID, std::optional<std::size_t> positie, Rijsoort soort) {
    if (MuID.empty()) return;
    try {
        QF_Data& d = app_.data;
        // The record of the chosen row, in its own list, also where another record has
        // its id; only the record of this id, never another one.
        const std::optional<Recordplek> plek = Zoek_eigen_record(d, {MuID, positie, soort});
        if (!plek) return;
        const Recordlijst* lijst = plek->deel ? &d.lst_split : &d.lst_mutaties;
        load();
        Bewerk_MuID = MuID;
        // A transaction is edited as a bank transaction or another by its id; a split
        // part as a part.
        Mutatie_modus = plek->deel ? "SPL-" : Is_bank_id(MuID) ? "BNK-" : "STD-";
        Lijst_index = plek->index;
        Nieuwe_mutatie = 0;
        std::vector<std::string> f = split_fields((*lijst)[plek->index]);
        f.resize(kMutatieVelden);
        txt_mu_rek.set_text(f[Veld_rek]);
        Bewerk_ParentMuID = f[Veld_ParentMuID];
        txt_mu_bedrag.set_text(f[Veld_bedrag]);
        txt_mu_vanaan.set_text(f[Veld_vanaan]);
        txt_mu_omschrijving.set_text(f[Veld_omschrijving]);
        txt_mu_details.set_text(f[Veld_details]);
        const int kind = leading_int(f[Veld_soort]);
        zet_datum_formaat();
        Datum_bewaard = false;
        if (!dtpick_mu_datum.set_date(leading_int(f[Veld_jaar]), leading_int(f[Veld_maand]),
                                      leading_int(f[Veld_dag]))) {
            // A date the box cannot hold (before 1900: a bank file's typing error taken as
            // a date) stands in it as the record has it, no date of the box's, and is
            // stored again as it was unless the user gives another.
            Bewaarde_dag = f[Veld_dag];
            Bewaarde_maand = f[Veld_maand];
            Bewaard_jaar = f[Veld_jaar];
            dtpick_mu_datum.line_edit()->setText(platform::to_qt(bewaarde_datum_tekst()));
            Datum_bewaard = true;
        }
        Show_datum();
        if (kind == 1) opt_soort_0.set_value(true);
        if (kind == 0) opt_soort_1.set_value(true);
        Oude_datum = Datum_bewaard ? bewaarde_datum_tekst() : datum_tekst();
        Oude_soort = std::to_string(kind);
        Oud_bedrag = txt_mu_bedrag.text();
        Oude_CaID = f[Veld_CaID];
        Set_mutatie_modus();
        Vul_catagorie_combo();
        if (f[Veld_CaID].size() > 4) {
            for (int i = 0; i < if_CaID.list_count(); ++i)
                if (if_CaID.list(i) == f[Veld_CaID]) {
                    combo_mu_cat.set_list_index(i);
                    if_CaID.set_list_index(i);
                }
            lbl_omschrijving.set_caption(Catagorie_veld(app_, f[Veld_CaID], "omschrijving"));
        }
        show_modal(&core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-1");
    }
}

void QF_Mutatie::open_nieuw(bool inkomsten) {
    try {
        load();
        Mutatie_modus = "STD-";
        Bewerk_MuID.clear();
        (inkomsten ? opt_soort_0 : opt_soort_1).set_value(true);
        opt_soort_0.set_enabled(false);
        opt_soort_1.set_enabled(false);
        zet_datum_formaat();
        zet_vandaag();
        Show_datum();
        Nieuwe_mutatie = 1;
        Bewerk_ParentMuID.clear();
        Set_mutatie_modus();
        set_caption(app_.Tekst(6, inkomsten ? 19 : 18));
        Vul_catagorie_combo();
        show_modal(&core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, inkomsten ? "#F5-4" : "#F5-3");
    }
}

void QF_Mutatie::new_uitgaven() {
    open_nieuw(false);
}

void QF_Mutatie::new_inkomsten() {
    open_nieuw(true);
}

void QF_Mutatie::new_split(const std::string& parent_MuID, std::optional<std::size_t> parent_positie) {
    try {
        Parent_positie = Zoek_transactie(app_.data, parent_MuID, parent_positie);
        load();
        Mutatie_modus = "SPL-";
        Bewerk_MuID.clear();
        zet_datum_formaat();
        zet_vandaag();
        Show_datum();
        Bewerk_ParentMuID = parent_MuID;
        const bool inkomen =
            Parent_positie
                ? leading_int(split_fields(app_.data.lst_mutaties[*Parent_positie]).at(Veld_soort)) == 1
                : Mutatie_soort(app_, parent_MuID) == 1;
        if (inkomen)
            opt_soort_0.set_value(true);
        else
            opt_soort_1.set_value(true);
        Nieuwe_mutatie = 1;
        Set_mutatie_modus();
        set_caption(app_.Tekst(6, 20));
        Vul_catagorie_combo();
        show_modal(&core_);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-5");
    }
}

void QF_Mutatie::Set_mutatie_modus() {
    try {
        if (Mutatie_modus == "BNK-") {
            vergrendel(txt_mu_bedrag);
            vergrendel(txt_mu_rek);
            dtpick_mu_datum.set_enabled(false);
            opt_soort_0.set_enabled(false);
            opt_soort_1.set_enabled(false);
            set_caption(app_.Tekst(6, 13));
        } else if (Mutatie_modus == "STD-") {
            txt_mu_rek.set_enabled(false);
            dtpick_mu_datum.set_enabled(true);
            set_caption(app_.Tekst(6, 14));
        } else if (Mutatie_modus == "SPL-") {
            txt_mu_rek.set_enabled(false);
            dtpick_mu_datum.set_enabled(true);
            opt_soort_0.set_enabled(false);
            opt_soort_1.set_enabled(false);
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &txt_mu_vanaan, &txt_mu_omschrijving, &lbl_3, &lbl_4})
                c->set_visible(false);
            Frame_2.set_caption(app_.Tekst(6, 16));
            set_caption(app_.Tekst(6, 17));
        }
        if ((Mutatie_modus == "BNK-" || Mutatie_modus == "STD-") && Heeft_splitsing(app_.data, Bewerk_MuID)) {
            combo_mu_cat.set_visible(false);
            opt_soort_0.set_enabled(false);
            opt_soort_1.set_enabled(false);
            lbl_omschrijving.set_top(lbl_5.top());
            lbl_omschrijving.set_caption(app_.Tekst(6, Mutatie_modus == "BNK-" ? 12 : 15));
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-2");
    }
}

void QF_Mutatie::Vul_catagorie_combo() {
    try {
        std::vector<std::string> ids;
        qz::Vul_catagorie_combo(app_, combo_mu_cat, ids);
        for (const std::string& id : ids) if_CaID.add_item(id);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-7");
    }
}

void QF_Mutatie::combo_mu_cat_Click() {
    try {
        Kies_catagorie(app_, combo_mu_cat, if_CaID, lbl_omschrijving);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-8");
    }
}

void QF_Mutatie::opt_soort_Click(int index) {
    lbl_3.set_caption(app_.Tekst(6, index == 0 ? 21 : 22));
}

int QF_Mutatie::help_context() const {
    return Mutatie_modus == "SPL-" ? kHelpMutatieSplit : (Nieuwe_mutatie == 0 ? 320 : 310);
}

void QF_Mutatie::cmd_help_Click() {
    Show_help(app_, core_.services().help,
              Mutatie_modus == "SPL-" ? kHelpMutatieSplit : (Nieuwe_mutatie == 0 ? 320 : 310));
}

void QF_Mutatie::cmd_annuleer_Click() {
    unload();
}

bool QF_Mutatie::txt_mu_bedrag_KeyPress(unsigned char key, std::string_view before) {
    try {
        return bedrag_toets(key, before) != 0;
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-9");
        return false;
    }
}

// ---------------------------------------------------------------- saving

void QF_Mutatie::cmd_opslaan_Click() {
    try {
        QF_Data& d = app_.data;
        const int kind = opt_soort_0.value() ? 1 : 0;
        const auto weiger = [&] {
            app_.berichten.show(app_.Tekst(19, 1), "", MsgIcon::Exclamation, MsgButtons::Ok);
        };
        for (const std::string& t : {txt_mu_bedrag.text(), txt_mu_rek.text(), txt_mu_vanaan.text(),
                                     txt_mu_omschrijving.text(), combo_mu_cat.text(), txt_mu_details.text()})
            if (!Is_geldige_naam(t)) return weiger();
        // The date box holds a text that is no date: nothing is stored on another day.
        if (!Datum_bewaard && !dtpick_mu_datum.has_date()) {
            app_.berichten.show(Eigen_tekst(app_.taal, eigen_tekst::kGeenDatum), "", MsgIcon::Exclamation,
                                MsgButtons::Ok);
            dtpick_mu_datum.set_focus();
            dtpick_mu_datum.line_edit()->selectAll();
            return;
        }
        // A new or changed amount is a number with at most two decimals, however it
        // came into the box: nothing is rounded away on the way to the record.
        // A character the box does not take is refused as any reserved character is; too
        // many decimals get their own reason.
        if (Mutatie_modus != "BNK-" && (Nieuwe_mutatie == 1 || txt_mu_bedrag.text() != Oud_bedrag) &&
            !bedrag_geldig(txt_mu_bedrag.text())) {
            if (!bedrag_tekens_geldig(txt_mu_bedrag.text())) return weiger();
            app_.berichten.show(Eigen_tekst(app_.taal, eigen_tekst::kTweeDecimalen), "", MsgIcon::Exclamation,
                                MsgButtons::Ok);
            return;
        }
        std::string tekst = txt_mu_bedrag.text();
        for (char& c : tekst)
            if (c == ',') c = '.';
        const double waarde = leading_number(tekst);
        if (waarde >= 100000 && Bedrag_gewaarschuwd == 0) {
            const std::string t = app_.Tekst(6, 24) + std::string(kCrLf) + app_.Tekst(6, 25) +
                                  std::string(kCrLf) + app_.Tekst(6, 26) + std::string(kCrLf) +
                                  std::string(kCrLf) + app_.Tekst(6, 27);
            app_.berichten.show(t, app_.Tekst(6, 28), MsgIcon::Information, MsgButtons::Ok);
            Bedrag_gewaarschuwd = 1;
            txt_mu_bedrag.set_text(Vast_getal(waarde, core_.services().locale.decimal_separator()));
            return;
        }
        // A new split part names its transaction by id: a transaction that shares its id
        // with another (a file made before every bank line had an id of its own) first
        // gets an id of its own, so that the part belongs to it alone.
        if (Mutatie_modus == "SPL-" && Nieuwe_mutatie != 0 && Parent_positie &&
            Zoek_transactie(d, Bewerk_ParentMuID, Parent_positie) == Parent_positie) {
            const std::string eigen = Eigen_id_van_transactie(d, *Parent_positie);
            if (!eigen.empty() && eigen != Bewerk_ParentMuID) {
                if (d.Selected_MuID == Bewerk_ParentMuID && d.Selected_positie == Parent_positie &&
                    d.Selected_soort == Rijsoort::Transactie)
                    d.Selected_MuID = eigen;
                Bewerk_ParentMuID = eigen;
            }
        }
        std::string id = Bewerk_MuID;
        if (Nieuwe_mutatie != 0) {
            const std::tm nu = lokale_tijd(core_);
            char stempel[40];
            std::snprintf(stempel, sizeof stempel, "%02d%02d%02d%02d%02d%02d", nu.tm_mday, nu.tm_mon + 1,
                          (nu.tm_year + 1900) % 100, nu.tm_hour, nu.tm_min, nu.tm_sec);
            const std::string idtekst = stempel + Bewerk_ParentMuID + std::to_string(kind) +
                                        txt_mu_bedrag.text() + txt_mu_rek.text() + txt_mu_vanaan.text() +
                                        txt_mu_omschrijving.text() + txt_mu_details.text();
            id = (Mutatie_modus == "SPL-" ? "SPL-" : "STD-") + CRC32_van_tekst(idtekst);
        }
        // A stored date the box could not hold goes back as it was.
        std::string dag = Datum_bewaard ? Bewaarde_dag : std::to_string(dtpick_mu_datum.day());
        std::string maand = Datum_bewaard ? Bewaarde_maand : std::to_string(dtpick_mu_datum.month());
        std::string jaar = Datum_bewaard ? Bewaard_jaar : std::to_string(dtpick_mu_datum.year());
        const int gekozen = combo_mu_cat.list_index();
        std::string CaID =
            gekozen > 0 && gekozen < if_CaID.list_count() ? if_CaID.list(gekozen) : std::string();
        if (combo_mu_cat.text().empty()) CaID.clear();
        std::string rek = txt_mu_rek.text(), bedrag = txt_mu_bedrag.text(),
                    vanaan = zonder_voorloopblanco(txt_mu_vanaan.text()),
                    oms = zonder_voorloopblanco(txt_mu_omschrijving.text()),
                    details = zonder_voorloopblanco(txt_mu_details.text());
        const std::string record = Maak_mutatie_record(app_, rek, Bewerk_ParentMuID, kind, bedrag, dag, maand,
                                                       jaar, vanaan, oms, CaID, details, id);
        const bool split = Mutatie_modus == "SPL-";
        Recordlijst& lijst = split ? d.lst_split : d.lst_mutaties;
        const bool datum_anders = !Datum_bewaard && datum_tekst() != Oude_datum;
        // Where the saved record stands now, for the selection of its row.
        std::optional<std::size_t> plaats;
        // What changed in the lists, for the list's rows to follow in place; nothing
        // when every record was sorted.
        std::optional<Lijstwijziging> wijziging;
        std::optional<std::size_t> geplaatst;
        // A new transaction, or one of another date, goes straight to its place in the
        // newest-first order.
        if (!split && Nieuwe_mutatie != 0) {
            Voeg_mutatie_in(app_, record, Lijstmutaties::voortgang(core_), &geplaatst);
            if (geplaatst) wijziging.emplace().erbij = geplaatst;
        } else if (!split && datum_anders) {
            std::string oud = Lijst_index < lijst.size() ? std::string(lijst[Lijst_index]) : std::string();
            plaats = Wijzig_mutatie_en_sorteer(app_, Lijst_index, record, Lijstmutaties::voortgang(core_),
                                               &geplaatst);
            if (geplaatst) {
                wijziging.emplace().weg.push_back({Lijst_index, std::move(oud)});
                wijziging->erbij = geplaatst;
            }
        } else if (Nieuwe_mutatie != 0) {
            lijst.append(record);
            if (Parent_positie) wijziging.emplace().opnieuw.push_back(*Parent_positie);
        } else {
            std::string oud(lijst[Lijst_index]);
            const bool gesorteerd = !split && Mutaties_bekend_gesorteerd(d);
            lijst.set(Lijst_index, record);
            plaats = Lijst_index;
            // The same date keeps the record where a sort puts it.
            if (gesorteerd && sort_key(record) == sort_key(oud)) d.Mutaties_gesorteerd = lijst.generation();
            if (!split) {
                wijziging.emplace().weg.push_back({Lijst_index, std::move(oud)});
                wijziging->erbij = Lijst_index;
            }
        }
        const auto volg = [&] {
            if (wijziging)
                Lijstmutaties::Volg_wijziging(core_, *wijziging);
            else
                Lijstmutaties::Refresh_mutaties(core_);
        };
        // The saved record becomes the chosen one: its rows alone are selected, and the
        // commands act on it.
        d.Selected_MuID = id;
        d.Selected_soort = split ? Rijsoort::Deel : Rijsoort::Transactie;
        if (split)
            d.Selected_positie = Nieuwe_mutatie != 0 ? lijst.size() - 1 : Lijst_index;
        else
            d.Selected_positie = Nieuwe_mutatie != 0 ? geplaatst : plaats;
        if (Nieuwe_mutatie != 0) {
            volg();
            core_.changes().announce(Change::Transactions);
        } else {
            const bool bedrag_anders =
                datum_anders || std::to_string(kind) != Oude_soort || txt_mu_bedrag.text() != Oud_bedrag;
            if (bedrag_anders)
                volg();
            else
                Lijstmutaties::Mutatie_update(core_, id);
            if (bedrag_anders || CaID != Oude_CaID) core_.changes().announce(Change::Transactions);
        }
        if (QF_tb_LijstMutaties* w = Lijstmutaties::open(core_)) w->kies_geselecteerde_rijen();
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
        unload();
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F5-6");
    }
}

// ---------------------------------------------------------------- main window

namespace {

void trap_core(QF_Core& core, const char* code, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, code);
    }
}

QF_Mutatie* editor(QF_Core& core) {
    return dynamic_cast<QF_Mutatie*>(core.windows().load(Venster::QF_Mutatie));
}

// The argument of a smoke-test step: its parts between "|".
std::vector<std::string> delen(const std::string& argument) {
    std::vector<std::string> r(1);
    for (char c : argument) {
        if (c == '|')
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

// Steps of the program's own smoke test, each as the user does it in the editor.
void registreer_rooktest_stappen() {
    // "bestandsinstellingen BALANCE|CURRENCY": the file settings window opened from its
    // menu, the current balance and the currency typed over, and OK.
    registreer_rooktest_stap("bestandsinstellingen", [](QF_Core& core, const std::string& arg,
                                                        std::ostream& verslag) {
        const std::vector<std::string> v = delen(arg + "|");
        bij_modaal_venster(core, Venster::QF_FileSettings, [v](platform::Form& f) {
            auto& s = dynamic_cast<QF_FileSettings&>(f);
            s.txt_in_1.set_text(v[0]);
            s.combo_eenheid.set_text(v[1]);
            s.cmd_opslaan.click();
        });
        core.mnu_instellingen_bestand_Click();
        const Recordlijst& l = core.app().data.lst_filesettings;
        verslag << "bestandsinstellingen "
                << (l.size() > 4 ? std::string(l[1]) + "|" + std::string(l[4]) : std::string("-")) << "\n";
    });
    // "uitgave AMOUNT|TO|DESCRIPTION": a new expense, which then is the selected one.
    registreer_rooktest_stap("uitgave", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
        const std::vector<std::string> v = delen(arg + "||");
        bij_modaal_venster(core, Venster::QF_Mutatie, [v](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_bedrag.set_text(v[0]);
            e.txt_mu_vanaan.set_text(v[1]);
            e.txt_mu_omschrijving.set_text(v[2]);
            e.cmd_opslaan.click();
        });
        // The saved expense is the chosen transaction from now on.
        core.mnu_mutatie_uitgave_Click();
        verslag << "uitgave " << core.app().data.lst_mutaties.size() << "\n";
    });
    // "splits AMOUNT|DETAILS": a split part of the selected transaction.
    registreer_rooktest_stap("splits", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
        const std::vector<std::string> v = delen(arg + "|");
        bij_modaal_venster(core, Venster::QF_Mutatie, [v](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_bedrag.set_text(v[0]);
            e.txt_mu_details.set_text(v[1]);
            e.cmd_opslaan.click();
        });
        core.mnu_mutatie_split_Click();
        verslag << "splits " << core.app().data.lst_split.size() << "\n";
    });
    // "bewerk DESCRIPTION": the selected transaction opened in the editor, given this
    // description and saved. Reports what the rows of the transaction show as their
    // description and whether they are selected, and whether the data file on disk is
    // still as it was (only the save command writes it).
    registreer_rooktest_stap("bewerk", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
        QF_Data& d = core.app().data;
        const std::string id = d.Selected_MuID;
        const std::string voor = CRC32_van_bestand(d.Huidig_bestand);
        bij_modaal_venster(core, Venster::QF_Mutatie, [arg](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            e.txt_mu_omschrijving.set_text(arg);
            e.cmd_opslaan.click();
        });
        core.mnu_mutatie_bewerken_Click();
        verslag << "bewerk";
        if (QF_tb_LijstMutaties* w = Lijstmutaties::venster(core)) {
            const platform::ListView& lv = w->LV_browse_mutaties;
            for (int i : lv.find_items(id))
                verslag << "|" << lv.sub_item(i, 3) << (lv.item_selected(i) ? " (selected)" : "");
        }
        verslag << (CRC32_van_bestand(d.Huidig_bestand) == voor ? "|file as it was" : "|file written")
                << "\n";
    });
    // "datum D-M-YYYY": the selected transaction opened in the editor, given this date
    // and saved; reports the id of the transaction edited.
    registreer_rooktest_stap("datum", [](QF_Core& core, const std::string& arg, std::ostream& verslag) {
        int dag = 0, maand = 0, jaar = 0;
        if (std::sscanf(arg.c_str(), "%d-%d-%d", &dag, &maand, &jaar) != 3) {
            verslag << "datum " << arg << " is no date\n";
            return;
        }
        auto bewerkt = std::make_shared<std::string>();
        bij_modaal_venster(core, Venster::QF_Mutatie, [=](platform::Form& f) {
            auto& e = dynamic_cast<QF_Mutatie&>(f);
            *bewerkt = e.Bewerk_MuID;
            e.dtpick_mu_datum.set_date(jaar, maand, dag);
            e.cmd_opslaan.click();
        });
        core.mnu_mutatie_bewerken_Click();
        verslag << "datum " << *bewerkt << "\n";
    });
    // "records": every transaction and split part with its amount, counter-party or
    // details, and category name.
    registreer_rooktest_stap("records", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        Toepassing& app = core.app();
        verslag << "records " << app.data.lst_mutaties.size() << " " << app.data.lst_split.size() << " "
                << app.data.lst_catagorien.size() << "\n";
        for (const Recordlijst* l : {&app.data.lst_mutaties, &app.data.lst_split})
            for (std::string_view r : *l) {
                const std::vector<std::string> f = split_fields(r);
                verslag << f[Veld_bedrag] << "|" << f[Veld_vanaan] << "|" << f[Veld_details] << "|"
                        << Catagorie_veld(app, f[Veld_CaID], "naam") << "\n";
            }
    });
}

}  // namespace

void connect_mutatie_vensters(QF_Core& core) {
    core.windows().register_window(Venster::QF_Mutatie,
                                   [&core]() -> platform::Form* { return new QF_Mutatie(core); });
    connect_zoek_benoem(core);
    registreer_rooktest_stappen();
    // A new transaction needs an open file (a new one counts): none is stored into a store
    // that holds no file, whatever key or button asked for it.
    core.connect_command(Command::mnu_mutatie_inkomsten, [&core] {
        trap_core(core, "#F2-40", [&] {
            if (core.app().data.lst_filesettings.empty()) return;
            if (QF_Mutatie* e = editor(core)) e->new_inkomsten();
        });
    });
    core.connect_command(Command::mnu_mutatie_uitgave, [&core] {
        trap_core(core, "#F2-41", [&] {
            if (core.app().data.lst_filesettings.empty()) return;
            if (QF_Mutatie* e = editor(core)) e->new_uitgaven();
        });
    });
    core.connect_command(Command::mnu_mutatie_bewerken, [&core] {
        trap_core(core, "#F2-42", [&] {
            Toepassing& app = core.app();
            const std::string id = app.data.Selected_MuID;
            if (id.empty()) return;
            if (app.data.Selected_soort == Rijsoort::Rest) {
                app.berichten.show(Regels({app.Tekst(1, 97), app.Tekst(1, 98)}), "", MsgIcon::Exclamation,
                                   MsgButtons::Ok);
            } else if (QF_Mutatie* e = editor(core)) {
                e->Show_Mutatie(id, app.data.Selected_positie, app.data.Selected_soort);
            }
        });
    });
    core.connect_command(Command::mnu_mutatie_split, [&core] {
        trap_core(core, "#F2-49", [&] {
            Toepassing& app = core.app();
            const std::string id = app.data.Selected_MuID;
            // Only a transaction that is still there takes a split part; a split part, the
            // rest row or a stale id does not.
            if (id.empty() || app.data.Selected_soort != Rijsoort::Transactie) return;
            // The chosen row's record, also where another record has its id.
            const std::optional<std::size_t> pos = Zoek_transactie(app.data, id, app.data.Selected_positie);
            if (!pos) return;
            if (app.data.lst_mutaties[*pos].find("\xBD"
                                                 "CAT-") != std::string::npos) {
                app.berichten.show(app.Tekst(1, 99) + std::string(kCrLf) + app.Tekst(1, 100) +
                                       std::string(kCrLf) + std::string(kCrLf) + app.Tekst(1, 101),
                                   "", MsgIcon::Exclamation, MsgButtons::Ok);
                return;
            }
            if (QF_Mutatie* e = editor(core)) e->new_split(id, pos);
        });
    });
}

}  // namespace qz

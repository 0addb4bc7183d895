// The search-and-name dialog QF_Zoek_Benoem: names the counter-party or sets the category of what it finds.
#include "ledger/qf_zoek_benoem.h"

#include <exception>

#include "app/functies.h"
#include "app/instellingen.h"
#include "app/mutaties.h"
#include "app/wijzigingen.h"
#include "language/help.h"
#include "ledger/catagorien.h"
#include "ledger/dialoog_layout.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "ledger/qf_tb_lijstmutaties.h"
#include "ledger/trefwoorden.h"
#include "platform/dialoogknoppen.h"

namespace qz {

using platform::MsgButtons;
using platform::MsgIcon;

// Each control gets a fixed position and size. The search text is capped at 25 characters and the
// name at 100. Every handler is wired here, but no list is filled until on_load runs.
QF_Zoek_Benoem::QF_Zoek_Benoem(QF_Core& core) : core_(core), app_(core.app()) {
    setObjectName(QStringLiteral("QF_Zoek_Benoem"));
    set_open_flag(&app_.data.Vlag(Venster::QF_Zoek_Benoem));
    lbl_info.move(120, 60, 5760, 660);
    lbl_info.set_word_wrap(true);
    Frame_0.move(120, 780, 5760, 660);
    txt_zoek.move(120, 270, 5520, 315);
    txt_zoek.set_max_length(25);
    Frame_1.move(120, 1500, 5760, 2400);
    opt_type_0.move(120, 300, 5520, 255);
    txt_vanaan.move(360, 600, 5280, 315);
    txt_vanaan.set_max_length(100);
    chk_overwrite.move(360, 960, 5280, 255);
    opt_type_1.move(120, 1320, 5520, 255);
    combo_mu_cat.move(360, 1620, 5280, 315);
    lbl_omschrijving.move(360, 1980, 5280, 400);
    lbl_omschrijving.set_word_wrap(true);
    cmd_help_icon.move(120, 4020, 420, 420);
    cmd_help.move(600, 4020, 1200, 420);
    cmd_annuleer.move(3360, 4020, 1200, 420);
    cmd_replace.move(4680, 4020, 1200, 420);
    // The id carrier sits at y 5000, below the button row, which ends at 4020 + 420 = 4440.
    if_CaID.move(120, 5000, 1200, 315);
    // The replace button acts as the dialog's OK button and the cancel button unloads the form.
    // Replace only does its work, and the dialog stays open for the next search.
    platform::connect_ok_cancel(
        *this, cmd_replace, [this] { cmd_replace_Click(); }, cmd_annuleer, [this] { unload(); });
    platform::connect_help_buttons(cmd_help, cmd_help_icon,
                                   [this] { Show_help(app_, core_.services().help, kHelpZoekBenoem); });
    opt_type_0.on_click = [this] { opt_type_Click(0); };
    opt_type_1.on_click = [this] { opt_type_Click(1); };
    txt_zoek.on_change = [this] { txt_zoek_Change(); };
    combo_mu_cat.on_click = [this] { combo_mu_cat_Click(); };
    blokkeer_toetsen(combo_mu_cat);
    f1_help(core_, *this, Venster::QF_Zoek_Benoem);
}

QF_Zoek_Benoem::~QF_Zoek_Benoem() = default;

// Layout and captions are set before the combos are filled. If filling fails, the error is shown
// and the dialog still opens with its defaults.
void QF_Zoek_Benoem::on_load() {
    Set_layout(core_, *this, cmd_replace, cmd_help, cmd_help_icon);
    Set_taal();
    try {
        std::vector<std::string> ids;
        // The ids come back in a separate vector and are copied into if_CaID. The code relies on
        // position i of combo_mu_cat and of if_CaID meaning the same category, and opt_type_Click,
        // cmd_replace_Click and the reset after a replace all index both by that position.
        Vul_catagorie_combo(app_, combo_mu_cat, ids);
        for (const std::string& id : ids) if_CaID.add_item(id);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F14-0");
    }
    // The dialog starts in naming mode with overwrite on. Replace stays disabled until the search
    // text has two characters.
    opt_type_0.set_value(true);
    chk_overwrite.set_value(1);
    cmd_replace.set_enabled(false);
    combo_mu_cat.set_enabled(false);
}

void QF_Zoek_Benoem::Set_taal() {
    set_caption(app_.Tekst(21, 15));
    lbl_info.set_caption(app_.Tekst(21, 16));
    Frame_0.set_caption(app_.Tekst(21, 17));
    Frame_1.set_caption(app_.Tekst(21, 18));
    opt_type_0.set_caption(app_.Tekst(21, 19));
    opt_type_1.set_caption(app_.Tekst(21, 20));
    chk_overwrite.set_caption(app_.Tekst(21, 21));
    lbl_omschrijving.set_caption(app_.Tekst(21, 22));
    cmd_annuleer.set_caption(app_.Tekst(21, 23));
    cmd_replace.set_caption(app_.Tekst(21, 24));
    cmd_help.set_caption(app_.Tekst(20, 41));
    cmd_help.set_tooltip(app_.Tekst(20, 40));
    cmd_help_icon.set_tooltip(app_.Tekst(20, 40));
}

void QF_Zoek_Benoem::opt_type_Click(int index) {
    try {
        if (index == 0) {
            // Going back to naming resets both combos to entry 0. cmd_replace_Click treats entry 0
            // as no category.
            combo_mu_cat.set_list_index(0);
            combo_mu_cat.set_enabled(false);
            if_CaID.set_list_index(0);
            txt_vanaan.set_enabled(true);
            chk_overwrite.set_enabled(true);
            chk_overwrite.set_value(1);
        } else {
            combo_mu_cat.set_enabled(true);
            txt_vanaan.set_enabled(false);
            // In category mode the name is cleared and disabled, and overwrite is switched off.
            txt_vanaan.set_text("");
            chk_overwrite.set_enabled(false);
            chk_overwrite.set_value(0);
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F14-3");
    }
}

void QF_Zoek_Benoem::txt_zoek_Change() {
    try {
        // For example, "a" leaves replace disabled and "ab" enables it.
        cmd_replace.set_enabled(txt_zoek.text().size() >= 2);
        // In naming mode the name follows every keystroke of the search text, so any hand-edited
        // name is replaced.
        if (opt_type_0.value()) txt_vanaan.set_text(txt_zoek.text());
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F14-4");
    }
}

void QF_Zoek_Benoem::combo_mu_cat_Click() {
    try {
        Kies_catagorie(app_, combo_mu_cat, if_CaID, lbl_omschrijving);
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F14-1");
    }
}

void QF_Zoek_Benoem::cmd_replace_Click() {
    try {
        const std::string zoek = txt_zoek.text();
        const std::string naam = txt_vanaan.text();
        const bool benoemen = opt_type_0.value();
        // An empty name would blank the counter-party of every matching transaction.
        if (!Is_geldige_naam(zoek) || !Is_geldige_naam(naam) || (benoemen && naam.empty())) {
            app_.berichten.show(app_.Tekst(19, 1), "", MsgIcon::Exclamation, MsgButtons::Ok);
            return;
        }
        if (benoemen) {
            // The fourth argument is true only when the overwrite box is checked.
            Benoem_mutaties(app_, Lijstmutaties::voortgang(core_), zoek, naam, chk_overwrite.value() == 1);
        } else {
            const int i = combo_mu_cat.list_index();
            // Entry 0 or a position past the id list gives an empty id. For example, i = 3 with
            // five ids gives if_CaID.list(3). With an empty id Categoriseer_runs skips the run and
            // nothing is categorised, but the refresh and the change flag below still run.
            const std::string id = i > 0 && i < if_CaID.list_count() ? if_CaID.list(i) : std::string();
            // The progress display exists only for this one categorising call.
            Trefwoord_venster_weergave weergave(core_);
            Categoriseer_op_trefwoorden(app_, weergave, id, zoek);
        }
        // After either mode the list is refreshed, listeners are told that transactions changed
        // and the file is marked changed. Then the inputs are cleared for the next search.
        Lijstmutaties::Refresh_mutaties(core_);
        QF_Data& d = app_.data;
        core_.changes().announce(Change::Transactions);
        d.Bestand_gewijzigd = 1;
        core_.Set_knoppen_status();
        txt_zoek.set_text("");
        txt_vanaan.set_text("");
        combo_mu_cat.set_list_index(0);
        if_CaID.set_list_index(0);
        lbl_omschrijving.set_caption("");
    } catch (const std::exception& e) {
        Toon_foutmelding(app_, e, "#F14-2");
    }
}

void connect_zoek_benoem(QF_Core& core) {
    // The factory captures core by reference, so core must outlive the window registry.
    core.windows().register_window(Venster::QF_Zoek_Benoem,
                                   [&core]() -> platform::Form* { return new QF_Zoek_Benoem(core); });
}

}  // namespace qz

// The translator's search and replace TR_Replace over the rows of the selected form.
#include "tools/translator/tr_replace.h"

#include <exception>

#include "platform/dialoogknoppen.h"
#include "tools/translator/tr_core.h"
#include "tools/translator/tr_dialoog.h"

namespace qz::translator {

using platform::MsgIcon;

// Set up like TR_Form: connect_ok_cancel binds cmd_replace and cmd_annuleer to their handlers.
TR_Replace::TR_Replace(TR_Core& core) : core_(core) {
    platform::make_fixed_dialog(*this);
    set_caption("Search and replace");
    Zet_infobalk(
        Pic_XP_infobar, pic_mannetje, lbl_info, 6060,
        "This search and replace function is case sensitive and will only search and replace words in "
        "the form that is currently loaded in the right list. ",
        "edit-find-replace");
    Frame1.set_caption("Search for:");
    Frame1.move(120, 1020, 5760, 660);
    txt_zoek.move(120, 270, 5520, 315);
    Frame2.set_caption("Replace with:");
    Frame2.move(120, 1740, 5760, 660);
    txt_vervang.move(120, 270, 5520, 315);
    cmd_annuleer.set_caption("Cancel");
    cmd_annuleer.move(3240, 2580, 1200, 375);
    cmd_replace.set_caption("Replace");
    cmd_replace.move(4560, 2580, 1320, 375);

    platform::connect_ok_cancel(
        *this, cmd_replace, [this] { cmd_replace_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
}

TR_Replace::~TR_Replace() = default;

void TR_Replace::on_load() {
    Set_form_size(*this, cmd_replace);
}

void TR_Replace::cmd_replace_Click() {
    Taaldata& taal = core_.taal();
    platform::MessageBoxes& berichten = core_.services().messages;
    try {
        bool zoek_past = true;
        bool vervang_past = true;
        const std::string zoek = getypte_tekst(txt_zoek, &zoek_past);
        const std::string vervang = getypte_tekst(txt_vervang, &vervang_past);
        // An empty search text, an empty replacement or a form without rows returns with no
        // message, so text cannot be deleted by replacing it with nothing.
        if (zoek.empty() || vervang.empty() || taal.rij_count() == 0) return;
        // Only the replacement is checked for forbidden characters, because only it is written
        // into the rows.
        if (!Is_geldige_tekst(vervang)) {
            Toon(berichten, kVerbodenTekens, MsgIcon::Critical);
            return;
        }
        if (!zoek_past || !vervang_past) {
            Toon(berichten, kOnbekendeTekens, MsgIcon::Critical);
            return;
        }
        // Vervang returns the number of changed rows; the lists are redrawn and the file is marked
        // changed only when that number is above 0.
        const int aantal = taal.Vervang(zoek, vervang);
        if (aantal > 0) {
            core_.Toon_lijsten();
            taal.Taalbestand_gewijzigd = 1;
            core_.Set_edit_status();
        }
        // The count is shown even when it is 0, and no unload follows, so the dialog stays open
        // for the next search.
        Toon(berichten, std::to_string(aantal) + " rows are changed.", MsgIcon::Information);
    } catch (const std::exception&) {
        // A std::exception from any step is reported as code "16.0".
        Toon_foutcode(berichten, "16.0");
    }
}

void TR_Replace::cmd_annuleer_Click() {
    // This handler is the only one that closes the dialog.
    unload();
}

}  // namespace qz::translator

// The translator's row editor TR_Edit: a new text for the selected form, or the selected row changed.
#include "tools/translator/tr_edit.h"

#include <exception>

#include "platform/dialoogknoppen.h"
#include "tools/translator/tr_core.h"
#include "tools/translator/tr_dialoog.h"

namespace qz::translator {

using platform::MsgIcon;

// Positions are in twips; the band width 6060 matches the width Set_form_size gives at load from
// the Save button (4560 + 1320 + 180).
TR_Edit::TR_Edit(TR_Core& core) : core_(core) {
    platform::make_fixed_dialog(*this);
    Zet_infobalk(
        Pic_XP_infobar, pic_mannetje, lbl_info, 6060,
        "Enter a new text or change the existing text in the textfield below. Press save to save the "
        "changes.",
        "accessories-text-editor");
    Frame1.set_caption("Text:");
    Frame1.move(120, 1020, 5760, 660);
    txt_newtxt.move(120, 270, 5520, 315);
    txt_newtxt.set_max_length(400);
    Frame2.set_caption("Preview: ");
    Frame2.move(120, 1800, 5760, 900);
    lbl_text.move(120, 270, 5520, 570);
    lbl_text.set_word_wrap(true);
    cmd_annuleer.set_caption("Cancel");
    cmd_annuleer.move(3240, 2820, 1200, 375);
    cmd_save.set_caption("Save");
    cmd_save.move(4560, 2820, 1320, 375);

    // The preview label follows every change of the text box.
    txt_newtxt.on_change = [this] { txt_newtxt_Change(); };
    platform::connect_ok_cancel(
        *this, cmd_save, [this] { cmd_save_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
}

TR_Edit::~TR_Edit() = default;

void TR_Edit::on_load() {
    Set_form_size(*this, cmd_save);
}

// Modus 1 marks an edit of row r, which must be an index into the open form's rows; the text box
// starts with that row's text.
void TR_Edit::Edit_Row(int r) {
    set_caption("Edit text");
    Modus = 1;
    rij_ = r;
    txt_newtxt.set_text(core_.taal().rijen().at(static_cast<std::size_t>(r)).tekst);
    show_modal(&core_);
}

// Modus 0 marks a new row; rij_ keeps its previous value and is not read in this mode.
void TR_Edit::New_Row() {
    set_caption("New text");
    txt_newtxt.set_text("");
    Modus = 0;
    show_modal(&core_);
}

void TR_Edit::txt_newtxt_Change() {
    lbl_text.set_caption(txt_newtxt.text());
}

void TR_Edit::cmd_save_Click() {
    Taaldata& taal = core_.taal();
    platform::MessageBoxes& berichten = core_.services().messages;
    try {
        auto weiger = [&](const char* tekst) { Toon(berichten, tekst, MsgIcon::Critical); };
        // The row limit is checked first and only for a new row; Rij_toevoegen below can still
        // refuse the row.
        if (Modus == 0 && taal.rij_count() >= kMaxRijen) return weiger("Maximum rows reached for this form.");
        bool past = true;
        std::string tekst = getypte_tekst(txt_newtxt, &past);
        // The length is counted on the converted text, so "ab" is refused and "abc" passes.
        if (tekst.size() < 3) return weiger("Type at least 3 characters");
        if (!Is_geldige_tekst(tekst)) return weiger(kVerbodenTekens);
        if (!past) return weiger(kOnbekendeTekens);
        if (Modus == 0) {
            if (!taal.Rij_toevoegen(std::move(tekst))) return weiger("Maximum rows reached for this form.");
        } else {
            taal.Zet_rij(rij_, std::move(tekst));
        }
        // The lists are redrawn first, then the changed flag is set, and only after that are the
        // edit status and the language data refreshed.
        core_.Toon_lijsten();
        taal.Taalbestand_gewijzigd = 1;
        core_.Set_edit_status();
        core_.Refresh_taaldata();
        unload();
    } catch (const std::exception&) {
        Toon_foutcode(berichten, "11.0");
    }
}

void TR_Edit::cmd_annuleer_Click() {
    unload();
}

}  // namespace qz::translator

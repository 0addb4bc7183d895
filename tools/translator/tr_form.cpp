// The translator's form-name editor TR_Form: renames a form of the form list.
#include "tools/translator/tr_form.h"

#include <exception>

#include "platform/dialoogknoppen.h"
#include "tools/translator/tr_core.h"
#include "tools/translator/tr_dialoog.h"

namespace qz::translator {

using platform::MsgIcon;

// The constructor lays out a fixed dialog; connect_ok_cancel binds cmd_save and cmd_annuleer to
// their handlers, and these are the only paths that close the dialog.
TR_Form::TR_Form(TR_Core& core) : core_(core) {
    platform::make_fixed_dialog(*this);
    set_caption("Edit form");
    Zet_infobalk(
        Pic_XP_infobar, pic_mannetje, lbl_info, 6060,
        "Change the name of the form in the text field below and press save to save the changes. The "
        "form name will not appear the program and is for internal use only.",
        "accessories-text-editor");
    Frame1.set_caption("Form name:");
    Frame1.move(120, 1020, 5760, 660);
    txt_form.move(120, 270, 5520, 315);
    // Typing stops at 50 characters, so no stored form name can come from this box longer than
    // that.
    txt_form.set_max_length(50);
    cmd_annuleer.set_caption("Cancel");
    cmd_annuleer.move(3240, 1860, 1200, 375);
    cmd_save.set_caption("Save");
    cmd_save.move(4560, 1860, 1320, 375);

    platform::connect_ok_cancel(
        *this, cmd_save, [this] { cmd_save_Click(); }, cmd_annuleer, [this] { cmd_annuleer_Click(); });
}

TR_Form::~TR_Form() = default;

void TR_Form::on_load() {
    // The window size is worked out by Set_form_size from the position of cmd_save.
    Set_form_size(*this, cmd_save);
}

void TR_Form::Edit_form(int k) {
    try {
        const auto& lijst = core_.taal().formulieren();
        // k is counted from 1, so for a list of 24 forms, k = 0 or k = 25 ends here; the dialog is
        // scheduled for deletion and is never shown.
        if (k < 1 || k > static_cast<int>(lijst.size())) {
            deleteLater();
            return;
        }
        // The 1-based number is kept for cmd_save_Click, which passes it unchanged to
        // Zet_formuliernaam.
        formulier_ = k;
        // The list is counted from 0: k = 1 reads lijst[0].
        txt_form.set_text(lijst[static_cast<std::size_t>(k - 1)]);
        show_modal(&core_);
    } catch (const std::exception&) {
        // Any std::exception while reading the list or showing the dialog is reported as code
        // "13.1" and goes no further.
        Toon_foutcode(core_.services().messages, "13.1");
    }
}

void TR_Form::cmd_save_Click() {
    Taaldata& taal = core_.taal();
    platform::MessageBoxes& berichten = core_.services().messages;
    try {
        bool past = true;
        std::string naam = getypte_tekst(txt_form, &past);
        // The forbidden-character check comes first, so a name that fails both checks shows only
        // kVerbodenTekens; either failure keeps the dialog open and leaves the list untouched.
        if (!Is_geldige_tekst(naam)) {
            Toon(berichten, kVerbodenTekens, MsgIcon::Critical);
            return;
        }
        if (!past) {
            Toon(berichten, kOnbekendeTekens, MsgIcon::Critical);
            return;
        }
        // The name is stored before the lists are redrawn, so Toon_lijsten shows it; an exception
        // in a later step reports "13.0" with the name already stored and the dialog still open.
        taal.Zet_formuliernaam(formulier_, std::move(naam));
        core_.Toon_lijsten();
        core_.Refresh_taaldata();
        taal.Taalbestand_gewijzigd = 1;
        core_.Set_edit_status();
        // The dialog closes only after every step above has succeeded.
        unload();
    } catch (const std::exception&) {
        Toon_foutcode(berichten, "13.0");
    }
}

void TR_Form::cmd_annuleer_Click() {
    unload();
}

}  // namespace qz::translator

// The main window's file commands: Open, Save, Save As and the recent files, asking before changes are lost.
#include "bestandscommandos.h"

#include <exception>

#include "base/bestanden.h"
#include "databestand.h"
#include "instellingen.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The question before a command that would drop unsaved changes: texts 1.66 and 1.67.
// True when the command may go on.
bool mag_andere_openen(Toepassing& app) {
    if (app.data.Bestand_gewijzigd != 1) return true;
    const std::string vraag = Regels({app.Tekst(1, 66), app.Tekst(1, 67)});
    return app.berichten.show(vraag, "", MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

platform::FileDialogRequest dialoog(const Toepassing& app, int titel) {
    platform::FileDialogRequest r;
    r.title = app.Tekst(1, titel);
    r.folder = app.data.Data_map;
    r.filter_description = app.Tekst(1, 69);
    r.filter_pattern = "*.qfn";
    return r;
}

void ververs_venster(Toepassing& app) {
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
}

}  // namespace

void open_file_command(Toepassing& app, platform::FileDialogs& dialogs) {
    try {
        if (!mag_andere_openen(app)) return;
        const auto naam = dialogs.open_file(dialoog(app, 68));
        if (!naam || naam->empty()) return;
        Open_bestand(app, *naam);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-27");
    }
}

void save_file_command(Toepassing& app, platform::FileDialogs& dialogs) {
    try {
        QF_Data& d = app.data;
        if (d.Huidig_bestand.empty()) {
            save_file_as_command(app, dialogs);
            return;
        }
        // A file changed on disk since it was read or saved here is replaced only when
        // the user says so; No writes nothing and leaves the changes unsaved.
        if (Mag_opslaan_over(app, d.Bestand_stand, d.Huidig_bestand, Overschrijfvraag::Databestand) &&
            Save_bestand(app, d.Huidig_bestand))
            d.Bestand_gewijzigd = 0;
        ververs_venster(app);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-35");
    }
}

void save_file_as_command(Toepassing& app, platform::FileDialogs& dialogs) {
    // Failures end this command without a message of its own.
    try {
        QF_Data& d = app.data;
        const auto naam = dialogs.save_file(dialoog(app, 94));
        if (!naam || naam->empty()) return;
        // The name the open file was read from or last saved to, however it is spelled,
        // is saved over as Save does: after a question where another program changed the
        // file meanwhile (the dialog's own question knows nothing of that). No writes
        // nothing and leaves the changes unsaved.
        if (!Mag_opslaan_over(app, d.Bestand_stand, *naam, Overschrijfvraag::Databestand)) {
            ververs_venster(app);
            return;
        }
        if (!Save_bestand(app, *naam)) {
            // The writer has reported it; the file keeps its old path and stays unsaved.
            ververs_venster(app);
            return;
        }
        d.Huidig_bestand = *naam;
        if (!Is_bookmark(d, d.Huidig_bestand)) Add_bookmark(app, d.Huidig_bestand);
        d.Bestand_gewijzigd = 0;
        ververs_venster(app);
    } catch (const std::exception&) {
    }
}

void open_bookmark_command(Toepassing& app, int slot) {
    if (slot < 1 || slot > 5) return;
    const std::string code = "#F2-" + std::to_string(slot + 1);
    try {
        if (!mag_andere_openen(app)) return;
        QF_Data& d = app.data;
        std::string& plek = d.Instelling[Bookmark_1 + slot - 1];
        // A file that stands but cannot be read is opened, so that the user reads why, and
        // keeps its place; only a file that is gone leaves the list.
        if (file_stands(plek)) Open_bestand(app, std::string(plek));
        if (!file_stands(plek)) {
            plek.clear();
            Save_instellingen(app);
            app.venster.Refresh_bookmarks();
            const std::string t = Regels({app.Tekst(1, 108), app.Tekst(1, 109)});
            app.berichten.show(t, "", MsgIcon::Exclamation, MsgButtons::Ok);
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, code);
    }
}

void clear_bookmarks_command(Toepassing& app) {
    try {
        Clear_bookmarks(app);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF13-2");
    }
}

}  // namespace qz

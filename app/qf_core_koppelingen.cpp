// The main window's connections: the windows its commands open and the commands whose work lives elsewhere.
#include "app/qf_core_koppelingen.h"

#include <exception>

#include "app/bestandscommandos.h"
#include "app/functies.h"
#include "app/instellingen.h"
#include "app/nieuw_bestand.h"
#include "app/programmastart.h"
#include "app/qf_core.h"
#include "app/qf_filesettings.h"
#include "app/qf_password.h"
#include "app/qf_popup.h"
#include "base/bestanden.h"
#include "language/help.h"
#include "language/openmet.h"

namespace qz {
namespace {

// The width of the transaction list window while it is loaded, else 0.
int list_width(QF_Core& core) {
    const platform::Form* f = core.windows().loaded(Venster::QF_tb_LijstMutaties);
    return f ? f->width() : 0;
}

// A menu caption shows "&" as an access-key marker; a path shows every character.
std::string as_caption(const std::string& text) {
    std::string r;
    for (char c : text) {
        if (c == '&') r += '&';
        r += c;
    }
    return r;
}

// Shows the recent files on the five items of the Bookmarks menu; an empty slot hides
// its item.
void refresh_bookmarks(QF_Core& core) {
    try {
        for (int k = 1; k <= 5; ++k) {
            const std::string& pad = core.app().data.Instelling[Bookmark_1 + k - 1];
            platform::MenuItem& item = core.menu("mnu_bookmark_" + std::to_string(k));
            if (!pad.empty()) {
                item.set_caption(as_caption(Short_filename(pad)));
                item.set_visible(true);
            } else {
                item.set_visible(false);
            }
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(core.app(), e, "#FF13-3");
    }
}

// System diagnose: starts the diagnostics program Probelet from the program's folder,
// or tells the user where to put it.
void diagnose_command(QF_Core& core) {
    Toepassing& app = core.app();
    try {
        const std::string pad = app.data.Programma_map + "Probelet";
        if (Bestand_bestaat(pad)) {
            Start_programma(app, core.services().launcher, pad);
            return;
        }
        const std::string t = Regels({app.Tekst(1, 128), app.Tekst(1, 129), app.Tekst(1, 130), "",
                                      app.Tekst(1, 131) + " " + app.data.Programma_map});
        app.berichten.show(t, app.Tekst(1, 128), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-30");
    }
}

NewFilePorts new_file_ports(QF_Core& core) {
    NewFilePorts p;
    p.close_all_windows = [&core] { core.Sluit_alle_vensters(); };
    p.new_file = [&core] {
        if (auto* f = dynamic_cast<QF_FileSettings*>(core.windows().load(Venster::QF_FileSettings)))
            f->NewFile();
    };
    // The bank import window opens here once it is registered; until then nothing.
    p.bank_import = [&core] {
        try {
            if (platform::Form* f = core.windows().load(Venster::QF_Importeer)) f->show_modal(&core);
        } catch (const std::exception& e) {
            Toon_foutmelding(core.app(), e, "#F2-38");
        }
    };
    return p;
}

}  // namespace

void connect_qf_core(QF_Core& core) {
    // Windows: core.windows().register_window(Venster::..., [&core] { return new QF_...(core); });
    // Commands: core.connect_command(Command::..., [&core] { ... });

    core.windows().register_window(Venster::QF_FileSettings, [&core]() -> platform::Form* {
        return new QF_FileSettings(core.app(), core.services(), &core, [&core] { return list_width(core); });
    });
    core.windows().register_window(Venster::QF_Password, [&core]() -> platform::Form* {
        return new QF_Password(core.app(), core.services().screen, [&core] { return list_width(core); });
    });
    // The same window is the splash at start-up (no owner) and the About box (owned by
    // the main window).
    core.windows().register_window(Venster::QF_popup, [&core]() -> platform::Form* {
        const bool over = core.app().data.Over_modus == "1";
        return new QF_popup(core.app(), core.services().screen, over ? &core : nullptr);
    });

    // File commands and recent files.
    core.connect_command(Command::mnu_nieuw_bestand,
                         [&core] { new_file_command(core.app(), new_file_ports(core)); });
    core.connect_command(Command::nieuw_bestand_wizzard,
                         [&core] { new_file_from_wizard(core.app(), new_file_ports(core)); });
    core.connect_command(Command::mnu_load_file,
                         [&core] { open_file_command(core.app(), core.services().file_dialogs); });
    core.connect_command(Command::mnu_save_file,
                         [&core] { save_file_command(core.app(), core.services().file_dialogs); });
    core.connect_command(Command::mnu_save_file_as,
                         [&core] { save_file_as_command(core.app(), core.services().file_dialogs); });
    core.connect_command(Command::mnu_bookmarks_clear, [&core] { clear_bookmarks_command(core.app()); });
    core.connect_bookmarks([&core](int slot) { open_bookmark_command(core.app(), slot); });
    core.connect_command(Command::Refresh_bookmarks, [&core] { refresh_bookmarks(core); });
    core.connect_command(Command::mnu_instellingen_bestand, [&core] {
        if (auto* f = dynamic_cast<QF_FileSettings*>(core.windows().load(Venster::QF_FileSettings)))
            f->ShowFileInfo();
    });

    // The password prompt of a protected data file, modal over the main window.
    core.connect_command(Command::Toon_wachtwoord_prompt, [&core] {
        if (platform::Form* f = core.windows().load(Venster::QF_Password)) f->show_modal(&core);
    });

    // Closing: the question about unsaved changes, then the data store is let go.
    core.MDIForm_QueryUnload = [&core] {
        if (!MDIForm_QueryUnload(core)) return false;
        MDIForm_Unload(core);
        return true;
    };

    core.connect_command(Command::mnu_diagnose, [&core] { diagnose_command(core); });

    core.connect_command(Command::mnu_help_index,
                         [&core] { Show_help_index(core.app(), core.services().help); });
    // The maker's web site, text 1.106. The text comes from a language file, which
    // anyone can edit: only a web address is opened, never a file or program.
    core.connect_command(Command::mnu_torvane_website, [&core] {
        const std::string& adres = core.app().Tekst(1, 106);
        if (!is_web_address(adres)) return;
        Class_openmet(core.app(), core.services()).OpenDialog(adres);
    });
}

}  // namespace qz

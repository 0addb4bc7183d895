// The new-file command, from the main window and from the start wizard.
#include "nieuw_bestand.h"

#include <exception>

namespace qz {
namespace {

// Skips a port left unset instead of letting the empty std::function throw std::bad_function_call.
void run(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void new_file_command(Toepassing& app, const NewFilePorts& ports) {
    using platform::MsgAnswer;
    using platform::MsgButtons;
    using platform::MsgIcon;
    try {
        QF_Data& d = app.data;
        // Any answer but Yes marks the command cancelled before a window closes or the data is
        // cleared.
        if (d.Bestand_gewijzigd == 1) {
            const std::string vraag = Regels({app.Tekst(1, 78), app.Tekst(1, 79)});
            if (app.berichten.show(vraag, "", MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
                d.Nieuw_geannuleerd = 1;
                return;
            }
        }
        run(ports.close_all_windows);
        Wis_data(app);
        run(ports.new_file);
        // There is no import question from the wizard's run, nor after the file settings window
        // was cancelled.
        if (d.Vanuit_wizard == 0 && d.Nieuw_geannuleerd == 0) {
            const std::string vraag = Regels({app.Tekst(1, 89), app.Tekst(1, 90)});
            if (app.berichten.show(vraag, app.Tekst(1, 91), MsgIcon::Question, MsgButtons::YesNo) ==
                MsgAnswer::Yes)
                run(ports.bank_import);
        }
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-33");
    }
}

void new_file_from_wizard(Toepassing& app, const NewFilePorts& ports) {
    QF_Data& d = app.data;
    try {
        // The reset keeps a 1 left by an earlier cancel from stopping this import.
        d.Vanuit_wizard = 1;
        d.Nieuw_geannuleerd = 0;
        new_file_command(app, ports);
        if (d.Nieuw_geannuleerd != 1) run(ports.bank_import);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-34");
    }
    // This is outside the try, so the flag is cleared after a failure too.
    d.Vanuit_wizard = 0;
}

}  // namespace qz

// The two reset commands: the default bank filter files or the default language files written again.
#include "language/reset_bestanden.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/instellingen.h"
#include "app/standaard_bestanden.h"
#include "base/bestanden.h"
#include "import/filter_creation.h"
#include "language/taalbestanden.h"

namespace qz {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The question: the first text, an empty line, then the second and third text.
bool vraag(Toepassing& app, int eerste) {
    const std::string t =
        Regels({app.Tekst(1, eerste), "", app.Tekst(1, eerste + 1), app.Tekst(1, eerste + 2)});
    return app.berichten.show(t, "", MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// Deletes the file when it is there. A file that stays would not be written again, and
// the user would be told it was: that is a failure.
void verwijder(const std::string& pad) {
    std::error_code ec;
    const std::filesystem::path p = os_path(pad);
    if (!std::filesystem::exists(p, ec)) return;
    std::filesystem::remove(p, ec);
    if (ec) throw Fout(Reden::met_pad(reden::kNietVerwijderd, pad).tekst(": ").systeem(ec));
    if (std::filesystem::exists(p)) throw Fout(Reden::met_pad(reden::kNietVerwijderd, pad));
}

bool allemaal_aanwezig(const std::vector<std::string>& paden) {
    for (const std::string& p : paden)
        if (!Bestand_bestaat(p)) return false;
    return true;
}

void herlaad_taal(Toepassing& app) {
    Lees_taalbestand(app.taal, app.data.Taal_map + app.data.Instelling[Instelling_taalbestand],
                     app.berichten);
}

}  // namespace

void mnu_reset_filters_Click(Toepassing& app) {
    try {
        if (!vraag(app, 70)) return;
        std::vector<std::string> paden;
        for (const Standaard_filter& f : Standaard_filters())
            paden.push_back(app.data.Filter_map + f.bestandsnaam);
        for (const std::string& p : paden) verwijder(p);
        Maak_standaard_bestanden(app);
        herlaad_taal(app);
        // A file that could not be written has been reported already.
        if (!allemaal_aanwezig(paden)) return;
        app.berichten.show(app.Tekst(1, 73), "", MsgIcon::Information, MsgButtons::Ok);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-28");
    }
}

void mnu_reset_taal_Click(Toepassing& app) {
    try {
        if (!vraag(app, 74)) return;
        std::vector<std::string> paden;
        for (const char* naam : {"default.lsf", "English.lsf", "Nederlands.lsf"})
            paden.push_back(app.data.Taal_map + naam);
        for (const std::string& p : paden) verwijder(p);
        Maak_standaard_bestanden(app);
        herlaad_taal(app);
        if (!allemaal_aanwezig(paden)) return;
        app.berichten.show(app.Tekst(1, 77), "", MsgIcon::Information, MsgButtons::Ok);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#F2-29");
    }
}

}  // namespace qz

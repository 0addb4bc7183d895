// What core procedures share: message lines joined, the common error box, and clearing the data store.
#include "toepassing.h"

#include "language/eigen_teksten.h"

namespace qz {

std::string Regels(std::initializer_list<std::string_view> regels) {
    std::string t;
    bool eerste = true;
    for (std::string_view r : regels) {
        if (!eerste) t += kCrLf;
        t += r;
        eerste = false;
    }
    return t;
}

std::string Foutmelding_tekst(const Taalteksten& taal, const Reden& beschrijving, std::string_view code) {
    return Regels(
        {taal.Tekst(19, 0), "", In_taal(taal, beschrijving), std::string("Torvane CODE:").append(code)});
}

void Toon_foutmelding(Toepassing& app, const Reden& beschrijving, std::string_view code) {
    app.berichten.show(Foutmelding_tekst(app.taal, beschrijving, code), "", platform::MsgIcon::None,
                       platform::MsgButtons::Ok);
}

void Toon_foutmelding(Toepassing& app, const std::exception& fout, std::string_view code) {
    Toon_foutmelding(app, Reden_van(fout), code);
}

void Wis_data(Toepassing& app) {
    app.venster.Sluit_alle_vensters();
    app.data.Wis_lijsten();
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
}

}  // namespace qz

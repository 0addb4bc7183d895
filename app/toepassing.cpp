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

std::string Foutmelding_tekst(const Taalteksten& taal, std::string_view beschrijving, std::string_view code) {
    return Regels({taal.Tekst(19, 0), "", beschrijving, std::string("Torvane CODE:").append(code)});
}

void Toon_foutmelding(Toepassing& app, std::string_view beschrijving, std::string_view code) {
    app.berichten.show(Foutmelding_tekst(app.taal, Bestandsreden(app.taal, beschrijving), code), "",
                       platform::MsgIcon::None, platform::MsgButtons::Ok);
}

void Wis_data(Toepassing& app) {
    app.data.Wis_lijsten();
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
}

}  // namespace qz

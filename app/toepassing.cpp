#include "toepassing.h"

namespace qz {

std::string Foutmelding_tekst(const Taalteksten& taal, std::string_view beschrijving, std::string_view code) {
    std::string t = taal.Tekst(19, 0);
    t += kCrLf;
    t += kCrLf;
    t += beschrijving;
    t += kCrLf;
    t += "Torvane CODE:";
    t += code;
    return t;
}

void Toon_foutmelding(Toepassing& app, std::string_view beschrijving, std::string_view code) {
    app.berichten.show(Foutmelding_tekst(app.taal, beschrijving, code), "", platform::MsgIcon::None,
                       platform::MsgButtons::Ok);
}

void Wis_data(Toepassing& app) {
    app.data.Wis_lijsten();
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
}

}  // namespace qz

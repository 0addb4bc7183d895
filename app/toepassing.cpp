// What core procedures share: message lines joined, the common error box, and clearing the data store.
#include "toepassing.h"

#include "language/eigen_teksten.h"

namespace qz {

// Puts a line break between items but none after the last, so {"a", "", "b"} gives "a\r\n\r\nb"
// and an empty list gives "".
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

bool Mag_opslaan_over(Toepassing& app, const Bekende_stand& known, const std::string& path,
                      Overschrijfvraag vraag) {
    Bestandsstand nu;
    // When the file is as it was left, gone, or unknown, the save goes ahead without a question;
    // otherwise nu holds the file's current state for the message.
    if (!gewijzigd_sinds(known, path, &nu)) return true;
    using namespace eigen_tekst;
    const auto tekst = [&app](Tekstplaats p) { return Eigen_tekst(app.taal, p); };
    // Seconds and nanoseconds of the change time are added and cast to the system clock's own
    // resolution, which may drop the finest part.
    const auto moment =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(nu.gewijzigd_sec) + std::chrono::nanoseconds(nu.gewijzigd_nsec)));
    const std::string wanneer = app.venster.Datum_tijd(moment);
    std::string t;
    if (vraag == Overschrijfvraag::Databestand) {
        t = Regels({tekst(kBestandGewijzigdOpSchijf), path});
        // Where no main window gives a date, Datum_tijd returns "" and the "last changed" line is
        // left out.
        if (!wanneer.empty()) t += std::string(kCrLf) + tekst(kLaatstGewijzigd) + " " + wanneer;
        t += std::string(kCrLf) + Regels({"", tekst(kOverschrijvenKost), tekst(kOverschrijvenVraag), "",
                                          tekst(kOverschrijvenNee)});
    } else {
        t = Regels({tekst(kNotitiesGewijzigdOpSchijf), path});
        if (!wanneer.empty()) t += std::string(kCrLf) + tekst(kLaatstGewijzigd) + " " + wanneer;
        t += std::string(kCrLf) + Regels({"", tekst(kNotitiesOverschrijvenVraag)});
    }
    // Only a Yes answer allows the overwrite; No, or any other answer the box returns, keeps the
    // file on disk.
    return app.berichten.show(t, tekst(kGewijzigdOpSchijfTitel), platform::MsgIcon::Exclamation,
                              platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

void Meld_niet_behouden(Toepassing& app, const Reden& niet_behouden) {
    if (niet_behouden.empty()) return;
    app.berichten.show(In_taal(app.taal, Reden(eigen_tekst::kNietAllesBehouden).regel().erbij(niet_behouden)),
                       "", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

void Wis_data(Toepassing& app) {
    // Windows close before the lists are cleared, and the buttons and status bar are refreshed
    // only after, so they read the emptied store.
    app.venster.Sluit_alle_vensters();
    app.data.Wis_lijsten();
    app.venster.Set_knoppen_status();
    app.venster.Update_statusbar();
}

}  // namespace qz

// The default language and bank filter files, written at start-up and by the reset commands.
#include "standaard_bestanden.h"

#include <exception>

#include "base/bestanden.h"
#include "filterbestand.h"
#include "import/filter_creation.h"
#include "language/vul_taal.h"

namespace qz {

void Maak_standaard_filters(Toepassing& app) {
    for (const auto& sf : Standaard_filters()) {
        const std::string pad = app.data.Filter_map + sf.bestandsnaam;
        if (Bestand_bestaat(pad)) continue;
        sf.maak(app.data.Filter);
        Save_filter(app, pad);
    }
}

void Maak_standaard_bestanden(Toepassing& app) {
    try {
        Maak_standaard_taalbestanden(app.taal, app.data.Taal_map, app.data.Programma_versie, app.berichten);
        Maak_standaard_filters(app);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF4-12");
    }
}

}  // namespace qz

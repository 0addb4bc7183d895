#include "standaard_bestanden.h"

#include "bestanden.h"
#include "filterbestand.h"
#include "import/filter_creation.h"

namespace qz {

void Maak_standaard_filters(Toepassing& app) {
    for (const auto& sf : Standaard_filters()) {
        const std::string pad = app.data.Filter_map + sf.bestandsnaam;
        if (Bestand_bestaat(pad)) continue;
        sf.maak(app.data.Filter);
        Save_filter(app, pad);
    }
}

}  // namespace qz

// Keyword categorising written as plainly as it is described: for every keyword a
// walk over all transactions and one over all split parts, each record searched on
// its own. The tests and the benchmark hold the program's own routine against it.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/mutaties.h"
#include "base/tekst.h"
#include "ledger/catagorien.h"
#include "ledger/trefwoorden.h"

namespace qz::test {

inline void categoriseer_eenvoudig(Toepassing& app, const std::string& CaID, const std::string& lijst) {
    QF_Data& d = app.data;
    if (CaID.empty() || d.lst_mutaties.empty()) return;
    std::vector<std::string> tabel;
    try {
        tabel = Trefwoord_tabel(lijst);
    } catch (const std::exception& e) {
        Toon_foutmelding(app, e, "#FF2-3");
        return;
    }
    bool leeg = true;
    for (const std::string& w : tabel) leeg = leeg && w.empty();
    if (leeg) return;
    const bool overwrite = Catagorie_veld(app, CaID, "overwrite") == "1";
    for (const std::string& w : tabel) {
        if (w.empty()) continue;
        const std::string groot = upper_cp1252(w);
        const std::size_t n = d.lst_mutaties.size();
        for (std::size_t i = 0; i < n; ++i) {
            std::string_view r = d.lst_mutaties[i];
            if (upper_cp1252(r).find(groot) == std::string::npos) continue;
            // The record itself gets the category, also where another has its id.
            if (r.find("CAT-") == std::string::npos || overwrite) {
                const std::string id = Mutatie_id_van_index(app, i);
                Zet_mutatie_catagorie(app, id, CaID, i, Rijsoort::Transactie);
            }
        }
        for (std::size_t i = 0; i < d.lst_split.size(); ++i)
            if (d.lst_split[i].find(w) != std::string::npos) {
                const std::string id = Split_id_van_index(app, i);
                Zet_mutatie_catagorie(app, id, CaID, i, Rijsoort::Deel);
            }
    }
}

inline void categoriseer_eenvoudig(Toepassing& app, const std::vector<Trefwoord_run>& runs) {
    for (const Trefwoord_run& r : runs) categoriseer_eenvoudig(app, r.CaID, r.trefwoorden);
}

}  // namespace qz::test

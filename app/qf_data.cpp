// The data store: the change count of the record lists, and clearing the lists of the open file.
#include "qf_data.h"

#include <atomic>

namespace qz {

std::uint64_t Recordlijst::next_generation() {
    static std::atomic<std::uint64_t> teller{0};
    return teller.fetch_add(1, std::memory_order_relaxed) + 1;
}

QF_Data::QF_Data() {
    lst_mutaties.volg_plek(&Selected_positie, &Selected_MuID, false);
    lst_split.volg_plek(&Selected_positie, &Selected_MuID, true);
}

void QF_Data::Wis_lijsten() {
    for (Recordlijst* l : Opgeslagen_lijsten()) l->clear();
    temp_filter.clear();
    Huidig_bestand.clear();
    Selected_MuID.clear();
    Selected_positie.reset();
    Selected_CaID.clear();
    Versie.clear();
    Opgeslagen_wachtwoord.clear();
    Versleuteld.clear();
    Bestand_gewijzigd = 0;
}

}  // namespace qz

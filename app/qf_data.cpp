#include "qf_data.h"

namespace qz {

void QF_Data::Wis_lijsten() {
    for (Recordlijst* l : Opgeslagen_lijsten()) l->clear();
    temp_filter.clear();
    Huidig_bestand.clear();
    Selected_MuID.clear();
    Selected_CaID.clear();
    Versie.clear();
    Opgeslagen_wachtwoord.clear();
    Versleuteld.clear();
    Bestand_gewijzigd = 0;
}

}  // namespace qz

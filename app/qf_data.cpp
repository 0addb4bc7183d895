// The data store: the record lists' copies and change count, and clearing the lists of the open file.
#include "qf_data.h"

#include <atomic>

namespace qz {

std::uint64_t Recordlijst::next_generation() {
    static std::atomic<std::uint64_t> teller{0};
    return teller.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Recordlijst::kopieer(const Recordlijst& other) {
    Tekstopslag opslag;
    opslag.reserveer(other.bytes_);
    if (&other == this) {
        // In place, so that a walk over the list that changes it keeps its place.
        for (std::string_view& t : items_) t = opslag.bewaar(t);
    } else {
        Itemlijst nieuw;
        nieuw.reserve(other.items_.size());
        for (std::string_view t : other.items_) nieuw.push_back(opslag.bewaar(t));
        items_ = std::move(nieuw);
    }
    opslag_ = std::move(opslag);
    bytes_ = other.bytes_;
    vuil_ = 0;
}

QF_Data::QF_Data() {
    lst_mutaties.volg_plek(&Selected_positie, &Selected_soort, false);
    lst_split.volg_plek(&Selected_positie, &Selected_soort, true);
}

void QF_Data::Wis_lijsten() {
    for (Recordlijst* l : Opgeslagen_lijsten()) l->clear();
    temp_filter.clear();
    Huidig_bestand.clear();
    Bestand_stand = {};
    Selected_MuID.clear();
    Selected_positie.reset();
    Selected_soort = Rijsoort::Transactie;
    Selected_CaID.clear();
    Versie.clear();
    Opgeslagen_wachtwoord.clear();
    Versleuteld.clear();
    Bestand_gewijzigd = 0;
}

}  // namespace qz

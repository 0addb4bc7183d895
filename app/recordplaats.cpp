// The record of a transaction-list row: found by id and position, deleted alone, given an id of its own.
#include "app/recordplaats.h"

#include <algorithm>
#include <unordered_set>

#include "app/herhaling.h"
#include "app/mutaties.h"
#include "app/mutatiesoort.h"
#include "base/tekst.h"

namespace qz {
namespace {

// Where field 11 of a record begins and how long it is; nothing when it has fewer fields.
std::optional<std::pair<std::size_t, std::size_t>> id_veld(std::string_view record) {
    std::size_t begin = 0;
    for (int k = 0; k < Veld_MuID; ++k) {
        const std::size_t p = record.find(kVeldTeken, begin);
        if (p == std::string_view::npos) return std::nullopt;
        begin = p + 1;
    }
    const std::size_t eind = record.find(kVeldTeken, begin);
    if (eind == std::string_view::npos) return std::nullopt;
    return std::make_pair(begin, eind - begin);
}

// True when any field after the first holds one of the ids.
bool houdt_een_van(std::string_view record, const std::unordered_set<std::string>& ids) {
    bool gevonden = false;
    std::size_t k = 0;
    for_each_terminated(record, kVeldTeken, [&](std::string_view f) {
        if (k++ > 0 && !gevonden && !f.empty() && ids.count(std::string(f))) gevonden = true;
    });
    return gevonden;
}

}  // namespace

std::string_view eigen_id_van(std::string_view record) {
    const auto v = id_veld(record);
    return v ? record.substr(v->first, v->second) : std::string_view();
}

namespace {

// The record of the list that carries the id as its own: the one at positie where it
// does, else the last that does. The id index (asked only then, through houder) finds the
// last that holds it at all, which is that one unless a record names it otherwise.
template <class Houder>
std::optional<std::size_t> eigen_in(const Recordlijst& lijst, Houder houder, std::string_view id,
                                    std::optional<std::size_t> positie) {
    const auto draagt = [&](std::optional<std::size_t> i) {
        return i && *i < lijst.size() && eigen_id_van(lijst[*i]) == id;
    };
    if (draagt(positie)) return positie;
    const std::optional<std::size_t> laatste = houder();
    if (!laatste || draagt(laatste)) return laatste;
    for (std::size_t i = *laatste; i-- > 0;)
        if (eigen_id_van(lijst[i]) == id) return i;
    return std::nullopt;
}

}  // namespace

std::optional<Recordplek> Zoek_eigen_record(const QF_Data& data, const Record_keuze& rij) {
    if (rij.id.empty() || rij.soort == Rijsoort::Rest) return std::nullopt;
    const bool deel = rij.soort == Rijsoort::Deel;
    const Recordlijst& lijst = deel ? data.lst_split : data.lst_mutaties;
    const auto houder = [&] {
        return deel ? Zoek_split_index(data, rij.id) : Zoek_mutatie_index(data, rij.id);
    };
    const auto p = eigen_in(lijst, houder, rij.id, rij.positie);
    return p ? std::optional<Recordplek>({deel, *p}) : std::nullopt;
}

std::optional<std::size_t> Zoek_transactie(const QF_Data& data, std::string_view id,
                                           std::optional<std::size_t> positie) {
    if (id.empty()) return std::nullopt;
    return eigen_in(
        data.lst_mutaties, [&] { return Zoek_mutatie_index(data, id); }, id, positie);
}

namespace {

// Takes the items at the given positions (sorted, each once) out of the list: a few
// where they stand (the id index follows each one), many in one pass that builds the
// list anew.
void haal_weg(Recordlijst& lijst, const std::vector<std::size_t>& weg) {
    constexpr std::size_t kTerPlaatse = 64;
    if (weg.empty()) return;
    if (weg.size() <= kTerPlaatse) {
        for (auto it = weg.rbegin(); it != weg.rend(); ++it) lijst.remove(*it);
        return;
    }
    std::vector<std::size_t> herkomst;
    herkomst.reserve(lijst.size());
    auto volgende = weg.begin();
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (volgende != weg.end() && *volgende == i) {
            ++volgende;
            continue;
        }
        herkomst.push_back(i);
    }
    lijst.herschik(herkomst);
}

void sorteer_uniek(std::vector<std::size_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

std::size_t Verwijder_records(QF_Data& data, const std::vector<Record_keuze>& rijen, Record_keuze* volg,
                              Lijstwijziging* wijziging) {
    // The positions that go, so that a delete of a few rows costs those rows, not every
    // record of the file.
    std::vector<std::size_t> weg_mutaties, weg_delen;
    std::unordered_set<std::string> weg_ids;
    for (const Record_keuze& r : rijen) {
        const auto p = Zoek_eigen_record(data, r);
        if (!p) continue;
        if (p->deel) {
            weg_delen.push_back(p->index);
        } else {
            weg_mutaties.push_back(p->index);
            weg_ids.insert(r.id);
        }
    }
    sorteer_uniek(weg_mutaties);
    sorteer_uniek(weg_delen);
    // Where the followed row's record stands before anything goes.
    std::optional<Recordplek> volg_plaats;
    if (volg) volg_plaats = Zoek_eigen_record(data, *volg);
    if (!weg_mutaties.empty() || !weg_delen.empty()) {
        if (wijziging)
            for (std::size_t i : weg_mutaties)
                wijziging->weg.push_back({i, std::string(data.lst_mutaties[i])});
        // Taking records out of a sorted list leaves it sorted.
        const bool gesorteerd = Mutaties_bekend_gesorteerd(data);
        haal_weg(data.lst_mutaties, weg_mutaties);
        if (gesorteerd) data.Mutaties_gesorteerd = data.lst_mutaties.generation();
        // The split parts of an id that a transaction still carries stay with it: asked
        // of the id index once the transactions went, so that no record is read where
        // none holds the id any more.
        for (auto it = weg_ids.begin(); it != weg_ids.end();) {
            const std::optional<std::size_t> p = Zoek_mutatie_index(data, *it);
            const bool gedragen =
                p && (eigen_id_van(data.lst_mutaties[*p]) == *it || Aantal_met_id(data, *it) > 0);
            it = gedragen ? weg_ids.erase(it) : std::next(it);
        }
        if (!weg_ids.empty()) {
            for (std::size_t k = 0; k < data.lst_split.size(); ++k)
                if (houdt_een_van(data.lst_split[k], weg_ids)) weg_delen.push_back(k);
            sorteer_uniek(weg_delen);
        }
        if (wijziging)
            for (std::size_t k : weg_delen)
                wijziging->weg_delen.push_back({k, std::string(data.lst_split[k])});
        haal_weg(data.lst_split, weg_delen);
    }
    if (volg) {
        const std::vector<std::size_t>* weg = volg_plaats && volg_plaats->deel ? &weg_delen : &weg_mutaties;
        if (!volg_plaats || std::binary_search(weg->begin(), weg->end(), volg_plaats->index)) {
            *volg = {};
        } else {
            const auto voor = std::lower_bound(weg->begin(), weg->end(), volg_plaats->index) - weg->begin();
            volg->positie = volg_plaats->index - static_cast<std::size_t>(voor);
        }
    }
    return weg_mutaties.size() + weg_delen.size();
}

std::size_t Aantal_met_id(const QF_Data& data, std::string_view id) {
    if (id.empty()) return 0;
    std::size_t n = 0;
    for (std::string_view record : data.lst_mutaties)
        if (eigen_id_van(record) == id) ++n;
    return n;
}

std::string Eigen_id_van_transactie(QF_Data& data, std::size_t positie) {
    if (positie >= data.lst_mutaties.size()) return {};
    std::string record(data.lst_mutaties[positie]);
    const std::string id(eigen_id_van(record));
    if (id.empty() || Aantal_met_id(data, id) < 2) return id;
    std::string nieuw;
    for (unsigned n = 2;; ++n) {
        nieuw = repeat_id(id, n);
        if (nieuw == id) return id;  // not an id of a prefix and a CRC
        if (!Zoek_mutatie_index(data, nieuw) && !Zoek_split_index(data, nieuw)) break;
    }
    const auto v = id_veld(record);
    record.replace(v->first, v->second, nieuw);
    // Another id leaves the record where a sort puts it.
    const bool gesorteerd = Mutaties_bekend_gesorteerd(data);
    data.Index_mutaties.set_item(data.lst_mutaties, positie, std::move(record));
    if (gesorteerd) data.Mutaties_gesorteerd = data.lst_mutaties.generation();
    return nieuw;
}

}  // namespace qz

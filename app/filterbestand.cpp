#include "filterbestand.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/bestanden.h"
#include "base/recordbestand.h"

namespace qz {

float& Filter_record::Getal(int k) {
    switch (k) {
        case 5:
            return FF_5;
        case 8:
            return FF_8;
        case 14:
            return FF_14;
        case 18:
            return FF_18;
        case 19:
            return FF_19;
        case 20:
            return FF_20;
        default:
            throw std::out_of_range("not a number field of a filter");
    }
}

float Filter_record::Getal(int k) const {
    return const_cast<Filter_record*>(this)->Getal(k);
}

Record Maak_filter_record(const Filter_record& f) {
    Record r;
    r.reserve(51);
    for (int k = 0; k < 51; ++k) {
        if (Filter_record::Is_getal(k))
            r.emplace_back(f.Getal(k));
        else
            r.emplace_back(f.FF[k]);
    }
    return r;
}

Filter_record Lees_filter_record(const Record& r) {
    Filter_record f;
    for (int k = 0; k < 51; ++k) {
        if (Filter_record::Is_getal(k))
            f.Getal(k) = veld_getal(r, k);
        else
            f.FF[k] = veld_tekst(r, k);
    }
    return f;
}

bool Save_filter(Toepassing& app, const std::string& path) {
    std::string fout;
    if (!Schrijf_recordbestand(path, Filter_record_type(), Maak_filter_record(app.data.Filter), &fout)) {
        Toon_foutmelding(app, fout, "#FF1-3");
        return false;
    }
    return true;
}

bool Load_filter(Toepassing& app, const std::string& path) {
    if (!Bestand_bestaat(path)) {
        Toon_foutmelding(app, "", "#FF1-4");
        return false;
    }
    std::string fout;
    const auto record = Lees_recordbestand(path, Filter_record_type(), &fout);
    if (!record) {
        Toon_foutmelding(app, fout, "#FF1-4");
        return false;
    }
    app.data.Filter = Lees_filter_record(*record);
    return true;
}

bool Save_notitie(Toepassing& app, const std::string& path) {
    std::string fout;
    if (!Schrijf_recordbestand(path, Notitie_record_type(), tekst_record({app.data.Notities_tekst}), &fout)) {
        Toon_foutmelding(app, fout, "#FF1-5");
        return false;
    }
    return true;
}

namespace {

void Bewaar_kopie(const std::string& path) {
    namespace fs = std::filesystem;
    for (int n = 1; n < 1000; ++n) {
        const std::string kopie = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code ec;
        if (fs::exists(os_path(kopie), ec)) continue;
        fs::copy_file(os_path(path), os_path(kopie), ec);
        return;
    }
}

}  // namespace

void Load_notitie(Toepassing& app, const std::string& path) {
    if (!Bestand_bestaat(path)) return;
    std::string fout;
    const auto record = Lees_recordbestand(path, Notitie_record_type(), &fout);
    if (!record) {
        Bewaar_kopie(path);
        Toon_foutmelding(app, fout, "#FF1-6");
        return;
    }
    app.data.Notities_tekst = veld_tekst(*record, 0);
}

}  // namespace qz

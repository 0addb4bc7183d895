// The bank filter files (".fil") and the notes file: reading and writing them; bad notes are copied aside.
#include "filterbestand.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/bestanden.h"
#include "base/recordbestand.h"
#include "base/tekst.h"
#include "language/eigen_teksten.h"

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
            throw Fout(reden::kBereik);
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
    Reden fout, niet_behouden;
    if (!Schrijf_recordbestand(path, Filter_record_type(), Maak_filter_record(app.data.Filter), &fout,
                               nullptr, &niet_behouden)) {
        Toon_foutmelding(app, fout, "#FF1-3");
        return false;
    }
    Meld_niet_behouden(app, niet_behouden);
    return true;
}

bool Load_filter(Toepassing& app, const std::string& path) {
    // A missing file (or a folder of that name) leaves the description empty; a file that
    // stands but cannot be read (no read right, a folder on its way the user may not
    // enter) says why.
    if (!file_stands(path)) {
        // A name holding NUL finds no file, and says so (as the readers do).
        Toon_foutmelding(app, name_holds_nul(path) ? Reden(reden::kNulInNaam) : Reden(), "#FF1-4");
        return false;
    }
    Reden fout;
    const auto record = Lees_recordbestand(path, Filter_record_type(), &fout);
    if (!record) {
        Toon_foutmelding(app, fout, "#FF1-4");
        return false;
    }
    app.data.Filter = Lees_filter_record(*record);
    return true;
}

bool Save_notitie(Toepassing& app, const std::string& path, bool* declined) {
    if (declined) *declined = false;
    std::string& bewaren = app.data.notes_file_to_keep;
    // A name holding NUL names no file to protect; the writer refuses it with its reason.
    if (!bewaren.empty() && bewaren == path && !name_holds_nul(path)) {
        std::error_code ec;
        if (std::filesystem::exists(os_path(path), ec) || ec) {
            Toon_foutmelding(app, Reden::met_pad(eigen_tekst::kNotitiesNietVervangen, path), "#FF1-5");
            return false;
        }
        bewaren.clear();  // moved away: nothing left to protect
    }
    // Notes that another program (or another copy of this one) stored since they were
    // read here are replaced only when the user says so.
    if (!Mag_opslaan_over(app, app.data.Notities_stand, path, Overschrijfvraag::Notities)) {
        if (declined) *declined = true;
        return false;
    }
    Reden fout, niet_behouden;
    Bestandsstand geschreven;
    if (!Schrijf_recordbestand(path, Notitie_record_type(), tekst_record({app.data.Notities_tekst}), &fout,
                               &geschreven, &niet_behouden)) {
        Toon_foutmelding(app, fout, "#FF1-5");
        return false;
    }
    app.data.Notities_stand = {path, geschreven};
    Meld_niet_behouden(app, niet_behouden);
    return true;
}

bool Notitiebestand_verdwenen(const Toepassing& app, const std::string& path) {
    const Bekende_stand& bekend = app.data.Notities_stand;
    if (bekend.pad != path || !bekend.stand.bestaat) return false;
    const std::optional<Bestandsstand> nu = stand_van(path);
    return nu && !nu->bestaat;
}

std::error_code copy_to_new_file(const std::string& from, const std::string& to) {
    // The system would copy from or to the name cut at the NUL.
    if (name_holds_nul(from) || name_holds_nul(to)) return std::make_error_code(std::errc::invalid_argument);
    std::error_code ec;
    std::filesystem::copy_file(os_path(from), os_path(to), ec);
    return ec;
}

namespace {

// Copies path to the first free name of path + ".bad", ".bad2", ... The name of the
// copy, or "" with *error when no complete copy could be made; an incomplete copy is
// removed again.
std::string Bewaar_kopie(const std::string& path, const FileCopy& copy, Reden* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(os_path(path), ec);
    if (ec) {
        *error = Reden().systeem(ec);
        return {};
    }
    for (int n = 1; n < 1000; ++n) {
        const std::string kopie = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (fs::exists(os_path(kopie), ec) || ec) continue;
        constexpr int kPogingen = 5;
        for (int poging = 1; poging <= kPogingen; ++poging) {
            ec = copy(path, kopie);
            std::error_code size_ec;
            if (!ec && fs::file_size(os_path(kopie), size_ec) == size && !size_ec) return kopie;
            fs::remove(os_path(kopie), size_ec);
            if (ec && ec != std::errc::interrupted) break;
        }
        *error = ec ? Reden().systeem(ec) : Reden(reden::kKopieOnvolledig);
        return {};
    }
    *error = reden::kGeenKopienaam;
    return {};
}

}  // namespace

bool Load_notitie(Toepassing& app, const std::string& path, const FileCopy& copy) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A name holding NUL is not looked up (the system would look up the name cut there):
    // the reader refuses it with its reason.
    const bool geen_naam = name_holds_nul(path);
    const fs::file_status staat = geen_naam ? fs::file_status() : fs::status(os_path(path), ec);
    // No file (or a folder of that name): no notes, also where the file held notes when it
    // was last read or written here (it was deleted since). A file the system may not even
    // look at, in a folder the user may not enter, may well hold notes: it is not read.
    if (!geen_naam && (staat.type() == fs::file_type::not_found || (!ec && !fs::is_regular_file(staat)))) {
        app.data.Notities_tekst.clear();
        // A file that turns up later was not read here: a save asks before replacing it.
        app.data.Notities_stand = {path, Bestandsstand{}};
        return true;
    }
    Reden fout;
    std::optional<Record> record;
    Bestandsstand gelezen;  // stays without a file where it could not be read
    if (!ec)
        record = Lees_recordbestand(path, Notitie_record_type(), &fout, &gelezen);
    else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        fout = Reden::met_pad(reden::kGeenToegang, path);
    else
        fout = Reden::met_pad(reden::kLezen, path);
    if (!record && !gelezen.bestaat) {
        // Not even a copy can be taken of a file that cannot be read: it is kept as it is.
        app.data.notes_file_to_keep = path;
        Toon_foutmelding(app,
                         Reden(eigen_tekst::kNotitiesNietLeesbaar)
                             .regel()
                             .regel()
                             .erbij(fout)
                             .regel()
                             .regel()
                             .woorden(eigen_tekst::kNotitiesNietOpgeslagen),
                         "#FF1-6");
        return false;
    }
    // Read (a damaged file too, which the user is told of below): a save may replace it.
    app.data.Notities_stand = {path, gelezen};
    if (!record) {
        Reden kopie_fout;
        const std::string kopie = Bewaar_kopie(path, copy, &kopie_fout);
        if (!kopie.empty()) {
            if (app.data.notes_file_to_keep == path) app.data.notes_file_to_keep.clear();
            fout.regel().erbij(Reden::met_pad(eigen_tekst::kKopieBewaard, kopie)).tekst(".");
        } else {
            app.data.notes_file_to_keep = path;
            fout.regel()
                .woorden(eigen_tekst::kGeenKopie)
                .tekst(" ")
                .erbij(kopie_fout)
                .regel()
                .woorden(eigen_tekst::kNotitiesNietOpgeslagen);
        }
        Toon_foutmelding(app, fout, "#FF1-6");
        return false;
    }
    if (app.data.notes_file_to_keep == path) app.data.notes_file_to_keep.clear();
    app.data.Notities_tekst = veld_tekst(*record, 0);
    return true;
}

}  // namespace qz

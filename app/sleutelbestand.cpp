// The key file of the data-file cipher: read at start-up, written with the built-in keys when missing.
#include "sleutelbestand.h"

#include <filesystem>
#include <system_error>

#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/recordbestand.h"
#include "language/eigen_teksten.h"

namespace qz {
namespace {

const RecordType& key_record_type() {
    static const RecordType type{Veldsoort::Tekst, Veldsoort::Tekst, Veldsoort::Tekst};
    return type;
}

bool valid_word(const std::string& w) {
    return !w.empty() && w.size() <= 128;
}

}  // namespace

std::string key_file_path(const QF_Data& data) {
    const std::string& settings = data.Instellingen_pad;
    const std::size_t k = settings.rfind('/');
    return (k == std::string::npos ? std::string() : settings.substr(0, k + 1)) + kSleutelbestandNaam;
}

KeyFileStatus load_cipher_keys(Toepassing& app) {
    QF_Data& d = app.data;
    const std::string path = key_file_path(d);
    d.Sleutels = Standaard_sleutels();
    std::error_code ec;
    // A folder whose name holds NUL holds no key file (the system would look in the
    // folder of the name cut there); the writer refuses the name.
    const auto type = name_holds_nul(path) ? std::filesystem::file_type::not_found
                                           : std::filesystem::symlink_status(os_path(path), ec).type();
    if (type == std::filesystem::file_type::not_found) {
        const Cipher_sleutels& k = d.Sleutels;
        const bool written = Schrijf_recordbestand(
            path, key_record_type(), tekst_record({k.Encryptie_sleutel, k.Woord_wachtwoord, k.Woord_secties}),
            nullptr);
        return written ? KeyFileStatus::Written : KeyFileStatus::NotWritten;
    }
    Reden fout;
    const std::optional<Record> record = Lees_recordbestand(path, key_record_type(), &fout);
    if (record) {
        Cipher_sleutels k{veld_tekst(*record, 0), veld_tekst(*record, 1), veld_tekst(*record, 2)};
        if (k.Encryptie_sleutel.size() == 256 && valid_word(k.Woord_wachtwoord) &&
            valid_word(k.Woord_secties)) {
            d.Sleutels = std::move(k);
            return KeyFileStatus::Loaded;
        }
        fout = reden::kSleuteltabelOngeldig;
    }
    // The reason on a line of its own.
    Toon_foutmelding(app, Reden::met_pad(reden::kSleutelbestandBeschadigd, path).regel().erbij(fout),
                     "#FF1-7");
    return KeyFileStatus::Damaged;
}

}  // namespace qz

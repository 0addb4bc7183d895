// The settings of one data file behind the file settings window: balances, typed keys, saving, the summary.
#include "bestandsinstellingen.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "base/bestanden.h"
#include "base/cipher.h"
#include "base/getallen.h"
#include "base/tekst.h"
#include "databestand.h"
#include "functies.h"
#include "instellingen.h"
#include "mutaties.h"

namespace qz {
namespace {

// Every comma becomes a point, wherever it stands, so "12,50" becomes "12.50" and "1,2,3" becomes
// "1.2.3".
std::string with_point(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

// Every point becomes the separator: with ',' the text "12.50" turns into "12,50", and with '.'
// the text is unchanged.
std::string with_separator(std::string t, char separator) {
    std::replace(t.begin(), t.end(), '.', separator);
    return t;
}

bool is_digit(int key) {
    return key >= '0' && key <= '9';
}

void show_box(Toepassing& app, const std::string& tekst, platform::MsgIcon icon,
              const std::string& titel = {}) {
    app.berichten.show(tekst, titel, icon, platform::MsgButtons::Ok);
}

// Five lines: the field's own text (43 for the balance, 47 for the iron balance), texts 3.44 and
// 3.45, an empty line, then 3.46, under the title text 3.48.
void warn_one_million(Toepassing& app, int eerste_tekst) {
    const std::string t =
        Regels({app.Tekst(3, eerste_tekst), app.Tekst(3, 44), app.Tekst(3, 45), "", app.Tekst(3, 46)});
    show_box(app, t, platform::MsgIcon::Information, app.Tekst(3, 48));
}

// Each field is followed by kVeldTeken, the last one too, so eight fields give eight separators
// and an empty list gives an empty text.
std::string join_fields(std::initializer_list<std::string_view> velden) {
    std::string r;
    for (std::string_view v : velden) {
        r += v;
        r += kVeldTeken;
    }
    return r;
}

}  // namespace

// ---- Numbers ----

std::string format_fixed(double value, char separator) {
    // Ten decimals hold every size in KB exactly; the rounding to two is done on the
    // digits, half away from zero.
    return with_separator(normalise_amount(fixed_number(value, 10)), separator);
}

double read_balance(std::string_view text) {
    return leading_number(with_point(text));
}

// Commas become points first, so normalise_amount sees a single form; the wanted separator is put
// back only at the end.
std::string balance_fixed(std::string_view text, char separator) {
    return with_separator(normalise_amount(with_point(text)), separator);
}

// ---- Typed characters ----

KeyOutcome account_key(int key) {
    if (key == ',' || key == '.') return KeyOutcome::Drop;
    return is_digit(key) ? KeyOutcome::Pass : KeyOutcome::Drop;
}

KeyOutcome balance_key(std::string_view text, int key) {
    // A '-' typed into a box that already holds text gives Message rather than Drop: "12" then '-'
    // asks for the message, while into an empty box it passes.
    if (key == '-') return text.empty() ? KeyOutcome::Pass : KeyOutcome::Message;
    if (key == ',' || key == '.') {
        // Either separator counts, so "3,5" refuses a '.' too; an empty box refuses both, so a
        // balance never starts with a separator.
        const bool heeft_teken = text.find_first_of(".,") != std::string_view::npos;
        return text.empty() || heeft_teken ? KeyOutcome::Drop : KeyOutcome::Pass;
    }
    return is_digit(key) ? KeyOutcome::Pass : KeyOutcome::Drop;
}

// ---- The boxes of the window ----

FileSettingsFields read_file_settings(QF_Data& data, char separator) {
    const Recordlijst& l = data.lst_filesettings;
    FileSettingsFields v;
    v.account = l[0];
    v.balance = balance_fixed(l[1], separator);
    v.iron_balance = balance_fixed(l[2], separator);
    v.notes = l[3];
    v.currency = l[4];
    v.owner = l[5];
    // This writes the "0" back into the data store. Any flag that does not read as a number, or
    // reads as any value but 1, shows as not encrypted.
    if (data.Versleuteld.empty()) data.Versleuteld = "0";
    double flag = 0;
    v.encrypted = Lees_als_getal(data.Versleuteld, flag) && flag == 1;
    // Deciphered with the same word and key from Sleutels that save_file_settings uses to encipher
    // it.
    v.password = Decrypt_string(data.Opgeslagen_wachtwoord, data.Sleutels.Woord_wachtwoord,
                                data.Sleutels.Encryptie_sleutel);
    return v;
}

std::vector<std::string> default_categories(const Taalteksten& taal) {
    struct Standaard {
        int naam;
        const char* id;
        const char* kleur;
    };
    // The ids are fixed texts; the second and third row carry 30000 and 20000.
    static constexpr Standaard kStandaard[] = {
        {29, "CAT-STD10000", "15"}, {31, "CAT-STD30000", "16"}, {33, "CAT-STD20000", "17"},
        {35, "CAT-STD40000", "19"}, {37, "CAT-STD50000", "6"},  {39, "CAT-STD60000", "7"},
        {41, "CAT-STD70000", "8"},
    };
    std::vector<std::string> r;
    // Each record has eight fields: the name text, the next text (29 and 30 for the first row, up
    // to 41 and 42 for the last), "0", the id, the kleur value, "0", an empty field and "0".
    for (const Standaard& s : kStandaard)
        r.push_back(join_fields(
            {taal.Tekst(3, s.naam), taal.Tekst(3, s.naam + 1), "0", s.id, s.kleur, "0", "", "0"}));
    return r;
}

SaveOutcome save_file_settings(Toepassing& app, const FileSettingsFields& v, SaveState& state) {
    QF_Data& d = app.data;
    // The password is not among these texts. The first text Is_geldige_naam rejects stops the save
    // before the store is touched.
    for (const std::string* t : {&v.account, &v.balance, &v.iron_balance, &v.notes, &v.owner, &v.currency}) {
        if (!Is_geldige_naam(*t)) {
            show_box(app, app.Tekst(19, 1), platform::MsgIcon::Critical);
            return SaveOutcome::Refused;
        }
    }
    // A password character that cannot be stored would lock the user out.
    if (!v.password_fits) {
        show_box(app, app.Tekst(19, 1), platform::MsgIcon::Critical);
        return SaveOutcome::Refused;
    }
    if (v.currency.empty()) {
        show_box(app, app.Tekst(3, 11), platform::MsgIcon::Exclamation);
        return SaveOutcome::Refused;
    }

    const double saldo = read_balance(v.balance);
    const double ijzeren_saldo = read_balance(v.iron_balance);
    // Only the first press with a large balance is stopped; the flag stays set in state, so the
    // next press with the same value passes. 1000000 warns, but 999999.99 and -5000000 do not. The
    // current balance is checked before the iron one, so one press shows at most one warning.
    if (saldo >= kOneMillion && !state.balance_warned) {
        warn_one_million(app, 43);
        state.balance_warned = true;
        return SaveOutcome::Warned;
    }
    if (ijzeren_saldo >= kOneMillion && !state.iron_balance_warned) {
        warn_one_million(app, 47);
        state.iron_balance_warned = true;
        return SaveOutcome::Warned;
    }

    // Everything is made before the data store is touched.
    std::vector<std::string> items{v.account,
                                   balance_fixed(v.balance, kStoredSeparator),
                                   balance_fixed(v.iron_balance, kStoredSeparator),
                                   v.notes,
                                   v.currency,
                                   v.owner};
    // Enciphering happens before any store field changes, so the throw below leaves the data store
    // as it was.
    const std::string wachtwoord =
        Encrypt_string(v.password, d.Sleutels.Woord_wachtwoord, d.Sleutels.Encryptie_sleutel);
    // An empty stored password marks an unprotected file: a password that could not be
    // enciphered must not silently become one.
    if (!v.password.empty() && wachtwoord.empty()) throw Fout(reden::kWachtwoordNietVersleuteld);
    std::vector<std::string> catagorieen;
    if (state.new_file) catagorieen = default_categories(app.taal);

    // The six items replace the whole list; the currency, item 4, is then read back from it into
    // Huidige_munteenheid.
    d.lst_filesettings.assign(std::move(items));
    d.Versleuteld = v.encrypted ? "1" : "0";
    d.Opgeslagen_wachtwoord = wachtwoord;
    d.Huidige_munteenheid = d.lst_filesettings[4];
    if (state.new_file) {
        d.Nieuw_geannuleerd = 0;
        // The seven categories are appended after any already in lst_catagorien; none are
        // replaced.
        for (std::string& c : catagorieen) d.lst_catagorien.append(std::move(c));
        const std::string& layout = d.Instelling[Instelling_quickscreen];
        // Only a single character from '1' to '4' is applied: "3" gives Quickscreen(3), while "0",
        // "12" or an empty setting leave the layout alone.
        if (layout.size() == 1 && layout[0] >= '1' && layout[0] <= '4')
            app.venster.Quickscreen(layout[0] - '0');
    }
    // The file counts as changed even when no value differs from what was stored.
    d.Bestand_gewijzigd = 1;
    app.venster.Set_knoppen_status();
    // The list's balances, the amounts in every window and the charts follow at once.
    app.venster.Meld_wijziging(Change::FileSettings);
    return SaveOutcome::Saved;
}

// ---- The summary ----

FileSummary file_summary(Toepassing& app, platform::LocaleFacts& locale) {
    FileSummary o;
    const QF_Data& d = app.data;
    // A file that was never saved has no path, so the summary stays empty and no error box
    // appears.
    if (d.Huidig_bestand.empty()) return o;
    // Transactions count the main list and the split list together: 120 transactions and 30 splits
    // give 150.
    const std::uint64_t transacties = d.lst_mutaties.size() + d.lst_split.size();
    const std::uint64_t catagorieen = d.lst_catagorien.size();
    const std::filesystem::path pad = os_path(d.Huidig_bestand);

    std::error_code ec;
    // Reports the error left in ec together with the path, under the same code #F3-2 as a failed
    // read.
    const auto kon_niet_lezen = [&] {
        Toon_foutmelding(app, Reden::met_pad(reden::kLezen, d.Huidig_bestand).tekst(": ").systeem(ec),
                         "#F3-2");
    };
    // The CRC and the length of the bytes on disk; a file that cannot be read (or a name
    // the reader refuses) is reported, not shown as 0.
    Reden fout;
    const std::optional<std::string> inhoud = read_whole_file(d.Huidig_bestand, &fout);
    if (!inhoud) {
        Toon_foutmelding(app, fout, "#F3-2");
        return o;
    }
    const std::uintmax_t lengte = inhoud->size();
    o.values.push_back(": " + CRC32_van_tekst(*inhoud));
    // The size comes from the bytes read, not from the file's metadata: 1536 bytes give 1.5 KB,
    // shown as "1.50KB" or "1,50KB" depending on the locale's separator.
    o.values.push_back(": " + format_fixed(static_cast<double>(lengte) / 1024.0, locale.decimal_separator()) +
                       "KB");
    // The date is read after the contents, so a failure here still leaves the CRC and size lines
    // filled.
    const auto tijd = std::filesystem::last_write_time(pad, ec);
    if (ec) {
        kon_niet_lezen();
        return o;
    }
    o.values.push_back(": " +
                       locale.general_date(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                           std::chrono::file_clock::to_sys(tijd))));
    o.values.push_back(": " + std::to_string(transacties) + " " + app.Tekst(3, 27) + ", " +
                       std::to_string(catagorieen) + " " + app.Tekst(3, 28));
    // A negative Aanbevolen_maximum counts as 0, so every file, even an empty one, is over it;
    // with a maximum of 5000, a file of exactly 5000 transactions is already over.
    o.over_maximum = transacties >= static_cast<std::uint64_t>(std::max(0, d.Aanbevolen_maximum));
    return o;
}

}  // namespace qz

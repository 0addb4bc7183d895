// Small shared procedures: starting programs, opening documents, the name check, month and day-of-year sums.
#include "functies.h"

#include <algorithm>
#include <array>

#include "base/bestanden.h"
#include "base/tekst.h"
#include "databestand.h"
#include "language/eigen_teksten.h"

namespace qz {
namespace {

// Days before month m (index m - 1) in a year of 365 days.
constexpr std::array<int, 12> kDagenVoor = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The month of a day of the year, 0 outside 1 to 365.
int month_of_day(int d) {
    if (d <= 0 || d >= 366) return 0;
    // Only days 1 to 365 map to a month, because the table has no leap day.
    int m = 12;
    while (d <= kDagenVoor[static_cast<std::size_t>(m - 1)]) --m;
    return m;
}

bool read_whole_number(std::string_view text, int& value) {
    double v = 0;
    // The range is written as a negated test so that a NaN also fails. The bound keeps the cast to
    // int in range.
    if (!Lees_als_getal(text, v) || !(v >= -1e6 && v <= 1e6)) return false;
    // The fraction is cut off toward zero, so "3.9" gives 3.
    value = static_cast<int>(v);
    return true;
}

}  // namespace

std::string program_folder(std::string_view programma) {
    // "/usr/bin/x" gives "/usr/bin", "/x" gives "/", and "x" gives "".
    const std::size_t k = programma.rfind('/');
    if (k == std::string_view::npos) return {};
    if (k == 0) return "/";
    return std::string(programma.substr(0, k));
}

bool Start_programma(Toepassing& app, platform::ProgramLauncher& starter, const std::string& programma,
                     const std::vector<std::string>& argumenten, const std::string& map) {
    const std::string folder = map.empty() ? program_folder(programma) : map;
    Reden fout;
    if (starter.start(programma, argumenten, folder, &fout)) return true;
    // "Could not start PATH: REASON".
    Toon_foutmelding(app, Reden::met_pad(reden::kNietGestart, programma).tekst(": ").erbij(fout), "#FF4-3");
    return false;
}

bool Is_geldige_naam(std::string_view text) {
    // Upper-casing first makes the prefix test ignore case, so "bnk-" is refused as well.
    const std::string up = upper_cp1252(text);
    if (up.find_first_of(std::string_view("\xBD\xBC\xBE", 3)) != std::string::npos) return false;
    for (const char* prefix : {"BNK-", "SPL-", "STD-", "CAT-"})
        if (up.find(prefix) != std::string::npos) return false;
    return true;
}

std::string Maand_naam(const Taalteksten& taal, int maand) {
    if (maand < 1 || maand > 12) return {};
    // Month m is text 20.(15 + m); March is text 20.18.
    return taal.Tekst(20, 15 + maand);
}

int Maand_nummer(const Taalteksten& taal, std::string_view naam) {
    // Searching from December down makes the highest month win when two names are equal.
    for (int m = 12; m >= 1; --m)
        if (taal.Tekst(20, 15 + m) == naam) return m;
    return 0;
}

int Dag_van_jaar(int maand, int& dag) {
    // January and any number outside 2 to 12 add nothing. Month 3 with d = 1 gives 60.
    if (maand >= 2 && maand <= 12) dag += kDagenVoor[static_cast<std::size_t>(maand - 1)];
    return dag;
}

std::string Dag_naar_tekst(const Taalteksten& taal, int& dag) {
    const int maand = month_of_day(dag);
    // For day 60, maand is 3 and dag becomes 60 - 59 = 1, giving "1 " followed by the March name.
    // Outside 1 to 365, maand is 0 and dag stays.
    if (maand > 0) dag -= kDagenVoor[static_cast<std::size_t>(maand - 1)];
    return std::to_string(dag) + " " + Maand_naam(taal, maand);
}

int Dag_naar_maand(int dag) {
    return month_of_day(dag);
}

int Dagen_voor_maand(int maand) {
    if (maand < 1 || maand > 12) return 0;
    // kDagenVoor[maand] holds the days before the next month, which is the last day of this one:
    // month 2 gives 59. December has no next entry, so it gives 365.
    return maand == 12 ? 365 : kDagenVoor[static_cast<std::size_t>(maand)];
}

std::string Verwijder_accenten(std::string& tekst) {
    // a e i o u with acute accent, then with diaeresis (Windows-1252).
    constexpr std::string_view kVan("\xE1\xE9\xED\xF3\xFA\xE4\xEB\xEF\xF6\xFC", 10);
    constexpr std::string_view kNaar("aeiouaeiou", 10);
    constexpr std::string_view kWeg("?@#%^&*()'\x80$\xA3\xA6", 14);
    std::string out;
    out.reserve(tekst.size());
    // An accented vowel is replaced by the letter at the same index in kNaar. Any character found
    // in kWeg is dropped, and everything else is kept.
    for (char c : tekst) {
        const std::size_t k = kVan.find(c);
        if (k != std::string_view::npos)
            out += kNaar[k];
        else if (kWeg.find(c) == std::string_view::npos)
            out += c;
    }
    // The caller's text and the returned copy end up equal.
    tekst = out;
    return out;
}

bool is_web_address(std::string_view adres) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (adres.size() > scheme.size() && equals_nocase(adres.substr(0, scheme.size()), scheme))
            return true;
    return false;
}

namespace {

// The path that was not opened, and why where the opener said so.
void niet_geopend(Toepassing& app, const std::string& pad, const Reden& waarom) {
    Reden t = Reden::met_pad(eigen_tekst::kNietTeOpenen, pad);
    // The opener's reason goes on a line of its own, and only when it gave one.
    if (!waarom.empty()) t.regel().erbij(waarom);
    Toon_foutmelding(app, t, "#FF4-14");
}

}  // namespace

void Open_met(Toepassing& app, platform::DocumentOpener& opener, const std::string& pad) {
    bool geopend = false;
    if (is_web_address(pad)) {
        // A web address is passed on without any existence check.
        geopend = opener.open_address(pad);
    } else if (Bestand_bestaat(pad)) {
        // An opener that fails only after its search is reported as one that fails at once.
        geopend =
            opener.open_document(pad, [&app, pad](const Reden& reden) { niet_geopend(app, pad, reden); });
    } else {
        Toon_foutmelding(app, Reden::met_pad(eigen_tekst::kAlleenBestandOfAdres, pad), "#FF4-14");
        // Returns here so that the not-opened message is not shown as well.
        return;
    }
    // A false result from either open call reports the opener's last error.
    if (!geopend) niet_geopend(app, pad, opener.last_error());
}

int Aantal_maanden(Toepassing& app, std::string_view eerste, std::string_view laatste) {
    double instelling = 0;
    // Setting 41 must read as exactly 0 or 1. Any other value gives 0 without an error box.
    if (!Lees_als_getal(app.data.Instelling[41], instelling) || (instelling != 0 && instelling != 1))
        return 0;
    const bool dag_eerst = instelling == 0;
    // Month and year of a date "d-m-y" or "m-d-y".
    auto lees = [dag_eerst](std::string_view datum, int& maand, int& jaar) {
        const std::size_t p1 = datum.find('-');
        if (p1 == std::string_view::npos) return false;
        const std::size_t p2 = datum.find('-', p1 + 1);
        if (p2 == std::string_view::npos) return false;
        // The month is the second field when the day comes first, else the first field. The year
        // is whatever follows the second dash.
        const std::string_view m = dag_eerst ? datum.substr(p1 + 1, p2 - p1 - 1) : datum.substr(0, p1);
        return read_whole_number(m, maand) && read_whole_number(datum.substr(p2 + 1), jaar);
    };
    int m1 = 0, j1 = 0, m2 = 0, j2 = 0;
    if (!lees(eerste, m1, j1) || !lees(laatste, m2, j2)) {
        Toon_foutmelding(app, reden::kGeenDatum, "#FF4-15");
        return 0;
    }
    // Both end months are counted. From month 11 of one year to month 2 of the next: 12 * 1 + 2 -
    // 11 + 1 = 4.
    return 12 * (j2 - j1) + m2 - m1 + 1;
}

int Datum_volgorde(platform::LocaleFacts& locale) {
    return static_cast<int>(locale.long_date_order());
}

}  // namespace qz

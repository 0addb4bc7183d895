// Patchwell's work apart from its window: the server's answer, versions, progress texts and update key.
#include "tools/updater/updater_kern.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "base/tekst.h"

namespace qz {
namespace {

// Character positions of the answer were 16-bit signed numbers.
constexpr std::size_t kLaatstePositie = 32766;

// Strips only spaces, tabs, CRs and LFs from both ends; other control characters stay and make the
// callers' checks fail.
std::string_view zonder_blanken(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The double as decimal text, with "." as separator: up to 15 significant digits, or
// as few as read back to the same value when precision is 0.
std::string als_tekst(double v, int precision) {
    char buf[64];
    // With a precision, general format gives at most that many significant digits and drops
    // trailing zeros (1536 bytes / 1024 give "1.5"); without one it gives the shortest text that
    // reads back to the same double.
    const auto r = precision > 0
                       ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision)
                       : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    return std::string(buf, r.ptr);
}

// The number at the start of s (digits, one separator, digits); 0 without one.
double leidend_getal(std::string_view s, char decimaalteken) {
    // Only the first separator, the user's or '.', becomes part of the number; a second one ends
    // it. With no leading digit or separator the text is empty, from_chars fails and v stays 0.
    std::string gewoon;
    bool punt = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            gewoon += c;
        } else if ((c == decimaalteken || c == '.') && !punt) {
            punt = true;
            gewoon += '.';
        } else {
            break;
        }
    }
    double v = 0;
    std::from_chars(gewoon.data(), gewoon.data() + gewoon.size(), v);
    return v;
}

bool is_lokaal_adres(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]" || equals_nocase(host, "localhost");
}

}  // namespace

// Each item is the text before a separator, so text after the last separator is dropped and two
// adjacent separators give an empty item. An empty answer gives no items with ok still true. p
// counts from the start of the whole answer, not of the item.
Serverantwoord Verwerk_serverdata(std::string_view antwoord) {
    Serverantwoord r;
    std::size_t start = 0;
    for (std::size_t p = antwoord.find(kVeldTeken); p != std::string_view::npos;
         p = antwoord.find(kVeldTeken, start)) {
        if (p >= kLaatstePositie) {
            r.ok = false;
            break;
        }
        r.items.emplace_back(antwoord.substr(start, p - start));
        start = p + 1;
    }
    return r;
}

// Equal versions give false, so an answer with the installed version starts no update.
std::optional<bool> is_nieuwere_versie(std::string_view lokaal, std::string_view server) {
    const auto s = read_version_number(server);
    if (!s) return std::nullopt;
    const VersionNumber l = read_version_number(lokaal).value_or(VersionNumber{});
    return l < *s;
}

// The checks run in this order, so an unreadable announced version also gives Anders, and
// NietNieuwer is reached only when file and announcement agree.
Versieoordeel beoordeel_bestandsversie(std::string_view bestandsversie, std::string_view aangekondigd,
                                       std::string_view geinstalleerd) {
    const auto bestand = read_version_number(bestandsversie);
    if (!bestand) return Versieoordeel::Onleesbaar;
    const auto server = read_version_number(aangekondigd);
    if (!server || *server != *bestand) return Versieoordeel::Anders;
    if (*bestand <= read_version_number(geinstalleerd).value_or(VersionNumber{}))
        return Versieoordeel::NietNieuwer;
    return Versieoordeel::Installeren;
}

// Unprintable bytes, including spaces and all bytes from 0x7F up, are skipped rather than ending
// the text; "..." is added only when a 21st printable character exists.
std::string toonbare_versie(std::string_view versie) {
    constexpr std::size_t kHoogstens = 20;
    std::string uit;
    for (char c : versie) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F) continue;
        if (uit.size() == kHoogstens) return uit + "...";
        uit += c;
    }
    return uit;
}

std::int32_t Lees_bestandsgrootte(std::string_view header) {
    header = zonder_blanken(header);
    // At most ten digits (9,999,999,999) keep the int64 sum below overflow; signs are refused,
    // leading zeros are accepted ("007" gives 7), and "0" gives -1.
    if (header.empty() || header.size() > 10) return -1;
    std::int64_t n = 0;
    for (char c : header) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    if (n <= 0 || n > std::numeric_limits<std::int32_t>::max()) return -1;
    return static_cast<std::int32_t>(n);
}

std::string Kb_tekst(std::int64_t bytes, char decimaalteken) {
    // 15 significant digits: 1536 bytes give "1.5", which becomes "1,5" for a comma separator.
    std::string tekst = als_tekst(static_cast<double>(bytes) / 1024.0, 15);
    for (char& c : tekst)
        if (c == '.') c = decimaalteken;
    // The first five characters may end in the separator ("1205,"); leidend_getal then reads 1205
    // and the shortest form writes "1205" without it.
    const double kort = leidend_getal(std::string_view(tekst).substr(0, 5), decimaalteken);
    std::string uit = als_tekst(kort, 0);
    for (char& c : uit)
        if (c == '.') c = decimaalteken;
    return uit;
}

int Percentage(std::int64_t ontvangen, std::int64_t totaal) {
    // nearbyint rounds in the current rounding mode: 1 of 200 is 0.5 and gives 0, 3 of 200 give 2.
    // More received than the total still shows 100.
    if (totaal <= 0) return 0;
    const double p = std::nearbyint(static_cast<double>(ontvangen) / static_cast<double>(totaal) * 100.0);
    if (p < 0) return 0;
    if (p > 100) return 100;
    return static_cast<int>(p);
}

std::string Voortgang_tekst(std::int64_t ontvangen, std::int64_t totaal, char decimaalteken) {
    return " - Download progress: " + Kb_tekst(ontvangen, decimaalteken) + "Kb / " +
           Kb_tekst(totaal, decimaalteken) + "Kb";
}

bool is_toegestaan_downloadadres(std::string_view adres) {
    for (char c : adres) {
        const auto u = static_cast<unsigned char>(c);
        // Any non-ASCII or control byte, and any space, refuses the whole address before it is
        // split.
        if (u <= 0x20 || u >= 0x7F) return false;
    }
    const std::size_t schema_einde = adres.find("://");
    if (schema_einde == std::string_view::npos) return false;
    const std::string schema = lower_cp1252(adres.substr(0, schema_einde));
    std::string_view rest = adres.substr(schema_einde + 3);
    // The authority ends at the first '/', '?' or '#'; without one the whole rest is the
    // authority.
    const std::size_t pad = rest.find_first_of("/?#");
    std::string_view autoriteit = rest.substr(0, pad);
    if (autoriteit.find('@') != std::string_view::npos) return false;  // no user names
    std::string_view host = autoriteit;
    if (!host.empty() && host.front() == '[') {
        const std::size_t sluit = host.find(']');
        if (sluit == std::string_view::npos) return false;
        // The brackets stay part of the host, so "[::1]" can match is_lokaal_adres; a port after
        // "]" is dropped.
        host = host.substr(0, sluit + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return false;
    if (schema == "https") return true;
    return schema == "http" && is_lokaal_adres(host);
}

std::optional<Handtekening> lees_handtekening(const std::vector<std::string>& items) {
    if (items.size() < 4) return std::nullopt;
    // Item 2 is trimmed because decodeer_hex takes exactly 64 characters; the base64 decoder skips
    // blanks itself.
    auto hash = decodeer_hex(zonder_blanken(items[2]));
    auto sig = decodeer_base64(items[3]);
    if (!hash || !sig || sig->size() != 64) return std::nullopt;
    return Handtekening{std::move(*hash), std::move(*sig)};
}

std::optional<std::string> lees_updatesleutel(std::string_view base64) {
    auto sleutel = decodeer_base64(base64);
    if (!sleutel || sleutel->size() != 32) return std::nullopt;
    return sleutel;
}

std::optional<std::string> decodeer_base64(std::string_view tekst) {
    std::string schoon;
    for (char c : tekst) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const bool geldig = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '+' || c == '/' || c == '=';
        if (!geldig) return std::nullopt;
        schoon += c;
    }
    // Base64 comes in groups of four characters, so any other length is malformed; at most two "="
    // may close the text and none may stand before them.
    if (schoon.empty() || schoon.size() % 4 != 0) return std::nullopt;
    std::size_t opvulling = 0;
    while (opvulling < schoon.size() && schoon[schoon.size() - 1 - opvulling] == '=') ++opvulling;
    if (opvulling > 2 || schoon.find('=') < schoon.size() - opvulling) return std::nullopt;
    std::string uit(schoon.size() / 4 * 3, '\0');
    // EVP_DecodeBlock writes three bytes per group, padding included, so a valid input fills the
    // buffer exactly; the padding bytes are cut afterwards (8 characters ending in one "=" give 6
    // bytes, then 5).
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(uit.data()),
                                  reinterpret_cast<const unsigned char*>(schoon.data()),
                                  static_cast<int>(schoon.size()));
    if (n < 0 || static_cast<std::size_t>(n) != uit.size()) return std::nullopt;
    uit.resize(uit.size() - opvulling);
    return uit;
}

std::optional<std::string> decodeer_hex(std::string_view tekst) {
    if (tekst.size() != 64) return std::nullopt;
    std::string uit;
    // Each pair of digits makes one byte, the first digit being the high half.
    for (std::size_t i = 0; i < tekst.size(); i += 2) {
        int byte = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char c = to_lower_cp1252(tekst[k]);
            int v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else
                return std::nullopt;
            byte = byte * 16 + v;
        }
        uit += static_cast<char>(byte);
    }
    return uit;
}

bool Start_programma(platform::ProgramLauncher& starter, const std::string& programma, std::string* fout) {
    const std::size_t slash = programma.find_last_of('/');
    // The working folder is the part before the last '/': "/opt/x/prog" gives "/opt/x", a program
    // at the root gives "/", and a bare name gives an empty folder.
    const std::string map =
        slash == std::string::npos ? std::string() : programma.substr(0, slash == 0 ? 1 : slash);
    Reden reden;
    if (starter.start(programma, {}, map, &reden)) return true;
    if (fout) *fout = reden.engels();
    return false;
}

}  // namespace qz

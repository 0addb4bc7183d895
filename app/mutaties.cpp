// Transaction records and split parts: the record layout and builder, the CRC-32 ids and the list operations.
#include "mutaties.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <ctime>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/bestanden.h"
#include "base/tekst.h"
#include "databestand.h"
#include "recordplaats.h"

namespace qz {
namespace {

constexpr Tekstplaats kNotFound = reden::kGeenRecord;
constexpr Tekstplaats kNotANumber = reden::kGeenGetal;
constexpr Tekstplaats kOutOfRange = reden::kBereik;

void remove_chars(std::string& s, std::string_view chars) {
    // Mostly none of them stands in the text, or only at its end (the carriage return
    // of a line's last field): a fast search for each finds the first place to change.
    std::size_t eerste = std::string::npos;
    for (char c : chars) eerste = std::min(eerste, s.find(c));
    if (eerste == std::string::npos) return;
    // A table of the characters to drop, read once a character.
    std::array<bool, 256> weg{};
    for (char c : chars) weg[static_cast<unsigned char>(c)] = true;
    s.erase(std::remove_if(s.begin() + static_cast<std::ptrdiff_t>(eerste), s.end(),
                           [&weg](char c) { return weg[static_cast<unsigned char>(c)]; }),
            s.end());
}

// A date part completed to its full length ("" for any other length).
std::string complete(const std::string& part, std::size_t full, std::string_view fill) {
    if (part.size() == full) return part;
    if (part.empty() || part.size() > full) return {};
    return std::string(fill.substr(0, full - part.size())) + part;
}

std::string join_record(const std::array<const std::string*, kMutatieVelden>& f) {
    std::size_t size = kMutatieVelden;
    for (const auto* s : f) size += s->size();
    std::string r;
    r.reserve(size);
    for (const auto* s : f) {
        r += *s;
        r += kVeldTeken;
    }
    return r;
}

// Views into the text read (the list reads an amount and a date of every record).
struct Leading {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after it
    bool found = false;         // at least one digit
};

Leading read_leading(std::string_view t) {
    Leading n;
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) n.negative = t[i++] == '-';
    const auto cijfers = [&] {
        const std::size_t begin = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return t.substr(begin, i - begin);
    };
    n.whole = cijfers();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n.fraction = cijfers();
    }
    n.found = !n.whole.empty() || !n.fraction.empty();
    return n;
}

// The i-th field of a record (walking the terminated fields), or nothing.
std::optional<std::string_view> field_at(std::string_view record, int k) {
    std::size_t start = 0;
    for (int i = 0;; ++i) {
        const std::size_t end = record.find(kVeldTeken, start);
        if (end == std::string_view::npos) return std::nullopt;
        if (i == k) return record.substr(start, end - start);
        start = end + 1;
    }
}

// A text read strictly as a whole number; false when it is no number or too large.
bool read_int(std::string_view text, int& value) {
    // Digits alone (a date's parts, read for every record) need no number reader.
    if (!text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = 0;
        for (char c : text) v = v * 10 + (c - '0');
        value = v;
        return true;
    }
    double v = 0;
    if (!Lees_als_getal(text, v) || !(v >= INT_MIN && v <= INT_MAX)) return false;
    value = static_cast<int>(v);
    return true;
}

// Field 2 of a record as the number the builder takes.
bool kind_of(const std::vector<std::string>& f, int& soort) {
    return f.size() > Veld_soort && read_int(f[Veld_soort], soort);
}

// Builds fields 0 to 11 again through the record builder.
std::string rebuild(Toepassing& app, std::vector<std::string>& f, int soort) {
    return Maak_mutatie_record(app, f[Veld_rek], f[Veld_ParentMuID], soort, f[Veld_bedrag], f[Veld_dag],
                               f[Veld_maand], f[Veld_jaar], f[Veld_vanaan], f[Veld_omschrijving],
                               f[Veld_CaID], f[Veld_details], f[Veld_MuID]);
}

// Reports progress about a hundred times over a run of n steps.
class SparseProgress {
  public:
    SparseProgress(platform::ProgressSink& sink, std::size_t n)
        : sink_(sink), step_(std::max<std::size_t>(1, n / 100)) {}
    void value(std::size_t i) {
        if (i >= next_) {
            sink_.set_value(static_cast<int>(i));
            next_ = i + step_;
        }
    }

  private:
    platform::ProgressSink& sink_;
    std::size_t step_;
    std::size_t next_ = 0;
};

int date_part(Toepassing& app, std::size_t index, std::string_view selector, std::size_t from,
              std::size_t count, std::string_view code) {
    const Recordlijst* lijst = selector == "BNK-"   ? &app.data.lst_mutaties
                               : selector == "SPL-" ? &app.data.lst_split
                                                    : nullptr;
    if (lijst && index >= lijst->size()) {
        Toon_foutmelding(app, kOutOfRange, code);
        return 0;
    }
    std::string_view tail;
    if (lijst) {
        std::string_view item = (*lijst)[index];
        tail = item.substr(item.size() - std::min<std::size_t>(10, item.size()));
    }
    const std::string_view part = from < tail.size() ? tail.substr(from, count) : std::string_view();
    int v = 0;
    if (!read_int(part, v)) {
        Toon_foutmelding(app, kNotANumber, code);
        return 0;
    }
    return v;
}

std::string id_at(Toepassing& app, const Recordlijst& lijst, std::size_t index, std::string_view code) {
    if (index >= lijst.size()) {
        Toon_foutmelding(app, kOutOfRange, code);
        return {};
    }
    const auto id = field_at(lijst[index], Veld_MuID);
    return id ? std::string(*id) : std::string();
}

}  // namespace

// ---- Building and reading records ----

namespace {

// The longest amount text that normalise_amount reads on the stack.
constexpr std::size_t kKortBedrag = 40;

// normalise_amount for a text of at most kKortBedrag characters, step for step the
// same, without building a text for each step (the import normalises an amount for
// every bank line).
std::string normalise_short_amount(std::string_view bedrag) {
    char t[kKortBedrag];
    std::size_t n = 0;
    if (bedrag.empty()) {
        t[n++] = '0';
    } else {
        std::memcpy(t, bedrag.data(), bedrag.size());
        n = bedrag.size();
    }
    // One pass over the few characters for both separators (a search for each costs
    // more than the text is long).
    bool punt = false, komma = false;
    std::size_t laatste = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (t[i] == '.' || t[i] == ',') {
            (t[i] == '.' ? punt : komma) = true;
            laatste = i;
        }
    }
    if (punt && komma) {
        // Grouped thousands: the last separator is the decimal point.
        std::size_t j = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == laatste)
                t[j++] = '.';
            else if (t[i] != '.' && t[i] != ',')
                t[j++] = t[i];
        }
        n = j;
    } else if (komma) {
        std::replace(t, t + n, ',', '.');
    }

    // The leading number.
    std::size_t i = 0;
    bool negatief = false;
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatief = t[i++] == '-';
    const std::size_t heel_begin = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    const std::size_t heel_einde = i;
    std::size_t fractie_begin = i, fractie_einde = i;
    if (i < n && t[i] == '.') {
        fractie_begin = ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
        fractie_einde = i;
    }

    // The digits of the whole part and two decimals, with room for a carry in front.
    char cijfers[kKortBedrag + 4];
    std::size_t begin = 1, einde = 1;
    if (heel_einde == heel_begin)
        cijfers[einde++] = '0';
    else
        for (std::size_t k = heel_begin; k < heel_einde; ++k) cijfers[einde++] = t[k];
    const std::size_t fractie = fractie_einde - fractie_begin;
    cijfers[einde++] = fractie > 0 ? t[fractie_begin] : '0';
    cijfers[einde++] = fractie > 1 ? t[fractie_begin + 1] : '0';
    if (fractie > 2 && t[fractie_begin + 2] >= '5') {
        std::size_t k = einde;
        while (k-- > begin) {
            if (cijfers[k] == '9') {
                cijfers[k] = '0';
            } else {
                ++cijfers[k];
                break;
            }
            if (k == begin) {
                cijfers[--begin] = '1';
                break;
            }
        }
    }
    // The whole part without leading zeros, "0" when nothing else is left.
    std::size_t heel = begin;
    while (heel < einde - 3 && cijfers[heel] == '0') ++heel;
    const bool nul =
        heel == einde - 3 && cijfers[heel] == '0' && cijfers[einde - 2] == '0' && cijfers[einde - 1] == '0';
    std::string r;
    r.reserve(einde - heel + 2);
    if (negatief && !nul) r += '-';
    r.append(cijfers + heel, einde - 2 - heel);
    r += '.';
    r.append(cijfers + einde - 2, 2);
    return r;
}

}  // namespace

std::string normalise_amount(std::string_view bedrag) {
    if (bedrag.size() <= kKortBedrag) return normalise_short_amount(bedrag);
    std::string t = bedrag.empty() ? std::string("0") : std::string(bedrag);
    const std::size_t punt = t.find('.');
    const std::size_t komma = t.find(',');
    if (punt != std::string::npos && komma != std::string::npos) {
        // Grouped thousands: the last separator is the decimal point.
        const std::size_t laatste = t.find_last_of(".,");
        std::string out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i == laatste)
                out += '.';
            else if (t[i] != '.' && t[i] != ',')
                out += t[i];
        }
        t = std::move(out);
    } else {
        std::replace(t.begin(), t.end(), ',', '.');
    }

    Leading n = read_leading(t);
    std::string whole = n.whole.empty() ? std::string("0") : std::string(n.whole);
    std::string frac(n.fraction);
    const bool round_up = frac.size() > 2 && frac[2] >= '5';
    frac.resize(2, '0');
    std::string digits = whole + frac;
    if (round_up) {
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    whole = digits.substr(0, digits.size() - 2);
    frac = digits.substr(digits.size() - 2);
    const std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string("0") : whole.substr(nz);
    const bool zero = whole == "0" && frac == "00";
    return (n.negative && !zero ? "-" : "") + whole + "." + frac;
}

std::optional<std::int64_t> amount_cents(std::string_view bedrag) {
    return normalised_amount_cents(normalise_amount(bedrag));
}

std::optional<std::int64_t> normalised_amount_cents(std::string_view t) {
    const bool negatief = !t.empty() && t.front() == '-';
    const std::string_view cijfers = std::string_view(t).substr(negatief ? 1 : 0);
    std::size_t punt = 0;
    while (punt < cijfers.size() && cijfers[punt] != '.') ++punt;
    if (punt == cijfers.size()) punt = std::string_view::npos;
    // At most twelve digits before the point: 999,999,999,999.99 at most.
    if (punt == std::string_view::npos || punt > 12) return std::nullopt;
    std::int64_t cents = 0;
    for (char c : cijfers)
        if (c != '.') cents = cents * 10 + (c - '0');
    return negatief ? -cents : cents;
}

double leading_number(std::string_view text) {
    const Leading n = read_leading(text);
    if (!n.found) return 0;
    double v = 0;
    for (char c : n.whole) v = v * 10 + (c - '0');
    double scale = 0.1;
    for (char c : n.fraction) {
        v += (c - '0') * scale;
        scale /= 10;
    }
    return n.negative ? -v : v;
}

int leading_int(std::string_view text) {
    // From the whole digits alone: a long fraction never rounds the number up.
    const Leading n = read_leading(text);
    std::int64_t v = 0;
    for (char c : n.whole) {
        v = v * 10 + (c - '0');
        if (v > std::int64_t{INT_MAX} + 1) return 0;
    }
    if (n.negative) v = -v;
    return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0;
}

std::string Maak_mutatie_record_zonder_melding(std::string& rek, const std::string& ParentMuID, int soort,
                                               std::string& bedrag, std::string& dag, std::string& maand,
                                               std::string& jaar, std::string& vanaan,
                                               std::string& omschrijving, const std::string& CaID,
                                               std::string& details, const std::string& MuID,
                                               bool& ingekort) {
    jaar = complete(jaar, 4, "200");
    maand = complete(maand, 2, "0");
    dag = complete(dag, 2, "0");
    const std::string sort = jaar + maand + dag;
    bedrag = normalise_amount(bedrag);

    remove_chars(rek, std::string_view("\xBD\xBE.,", 4));
    const std::string_view weg("\xBD\xBE\r\n", 4);
    remove_chars(vanaan, weg);
    remove_chars(omschrijving, weg);
    remove_chars(details, weg);

    const std::string soort_tekst = std::to_string(soort);
    const std::array<const std::string*, kMutatieVelden> velden{
        &rek,    &ParentMuID,   &soort_tekst, &bedrag,  &dag,  &maand, &jaar,
        &vanaan, &omschrijving, &CaID,        &details, &MuID, &sort};
    // The length is known before the record is joined: a record too long to keep is
    // never built in full.
    std::size_t lengte = kMutatieVelden;
    for (const std::string* v : velden) lengte += v->size();
    ingekort = lengte > kMaxMutatieLengte;
    if (!ingekort) return join_record(velden);
    const std::string kort_omschrijving = omschrijving.substr(0, 10);
    const std::string kort_details = details.substr(0, 10);
    return join_record({&rek, &ParentMuID, &soort_tekst, &bedrag, &dag, &maand, &jaar, &vanaan,
                        &kort_omschrijving, &CaID, &kort_details, &MuID, &sort});
}

void Meld_ingekorte_mutatie(Toepassing& app) {
    app.berichten.show(Regels({app.Tekst(20, 30), app.Tekst(20, 31)}), "", platform::MsgIcon::Information,
                       platform::MsgButtons::Ok);
}

std::string Maak_mutatie_record(Toepassing& app, std::string& rek, const std::string& ParentMuID, int soort,
                                std::string& bedrag, std::string& dag, std::string& maand, std::string& jaar,
                                std::string& vanaan, std::string& omschrijving, const std::string& CaID,
                                std::string& details, const std::string& MuID) {
    bool ingekort = false;
    const std::string record =
        Maak_mutatie_record_zonder_melding(rek, ParentMuID, soort, bedrag, dag, maand, jaar, vanaan,
                                           omschrijving, CaID, details, MuID, ingekort);
    if (ingekort) Meld_ingekorte_mutatie(app);
    return record;
}

namespace {

// The first place in text of one of the four characters of weg, or text.size().
std::size_t eerste_van_vier(std::string_view text, std::string_view weg) {
    const char* const d = text.data();
    const std::size_t n = text.size();
    std::size_t k = 0;
#if defined(__x86_64__)
    // Sixteen places at a time (SSE2 is part of every x86-64 processor).
    const __m128i a = _mm_set1_epi8(weg[0]), b = _mm_set1_epi8(weg[1]), c = _mm_set1_epi8(weg[2]),
                  e = _mm_set1_epi8(weg[3]);
    // The first place of one of them among the sixteen from van on, past the first
    // `gezien` of them; 16 for none.
    const auto eerste = [&](std::size_t van, std::size_t gezien) -> std::size_t {
        const unsigned m = bits_van(gelijk_aan_vier(zestien(d + van), a, b, c, e)) >> gezien;
        return m ? gezien + static_cast<std::size_t>(__builtin_ctz(m)) : 16;
    };
    for (; k + 16 <= n; k += 16)
        if (const std::size_t i = eerste(k, 0); i < 16) return k + i;
    if (k < n && n >= 16) {
        // The last places through the last sixteen, of which those before k were seen.
        const std::size_t i = eerste(n - 16, k - (n - 16));
        return i < 16 ? n - 16 + i : n;
    }
#endif
    for (; k < n; ++k)
        if (d[k] == weg[0] || d[k] == weg[1] || d[k] == weg[2] || d[k] == weg[3]) return k;
    return n;
}

// Appends text without the characters of weg (exactly four).
void append_zonder(std::string& uit, std::string_view text, std::string_view weg) {
    // Mostly none of them stands in the text: it goes in one piece.
    const std::size_t eerste = eerste_van_vier(text, weg);
    uit.append(text.substr(0, eerste));
    for (char c : text.substr(eerste))
        if (weg.find(c) == std::string_view::npos) uit += c;
}

// A date part completed to its full length (at most four), without a text of its own.
struct Datumdeel {
    char tekst[4];
    std::size_t lengte = 0;
    std::string_view view() const { return {tekst, lengte}; }
};

Datumdeel complete_deel(std::string_view part, std::size_t full, std::string_view fill) {
    Datumdeel r;
    if (part.empty() || part.size() > full) return r;
    const std::size_t voor = full - part.size();
    std::memcpy(r.tekst, fill.data(), voor);
    std::memcpy(r.tekst + voor, part.data(), part.size());
    r.lengte = full;
    return r;
}

std::size_t lengte_zonder(std::string_view text, std::string_view weg) {
    std::size_t n = 0;
    for (char c : text) n += weg.find(c) == std::string_view::npos;
    return n;
}

}  // namespace

std::string Bouw_mutatie_record(const Mutatie_delen& m) {
    std::string r;
    Bouw_mutatie_record(m, r);
    return r;
}

bool Bouw_mutatie_record(const Mutatie_delen& m, std::string& r) {
    r.clear();
    return Bouw_mutatie_record_achter(m, r);
}

bool Bouw_mutatie_record_achter(const Mutatie_delen& m, std::string& r) {
    const Datumdeel jaar_deel = complete_deel(m.jaar, 4, "200"), maand_deel = complete_deel(m.maand, 2, "0"),
                    dag_deel = complete_deel(m.dag, 2, "0");
    const std::string_view jaar = jaar_deel.view(), maand = maand_deel.view(), dag = dag_deel.view();
    const std::string genormaliseerd = m.bedrag_genormaliseerd ? std::string() : normalise_amount(m.bedrag);
    const std::string_view bedrag = m.bedrag_genormaliseerd ? m.bedrag : std::string_view(genormaliseerd);
    char soort[12];
    const auto [soort_einde, ec] = std::to_chars(soort, soort + sizeof soort, m.soort);
    const std::string_view soort_tekst(soort, static_cast<std::size_t>(soort_einde - soort));

    const std::string_view weg_rek("\xBD\xBE.,", 4);
    const std::string_view weg("\xBD\xBE\r\n", 4);
    // At most this long; only a record that may be too long is measured exactly, so
    // that a text too long to keep is never copied.
    std::size_t lengte = kMutatieVelden + m.rek.size() + m.ParentMuID.size() + soort_tekst.size() +
                         bedrag.size() + 2 * dag.size() + 2 * maand.size() + 2 * jaar.size() +
                         m.vanaan.size() + m.omschrijving.size() + m.CaID.size() + m.details.size() +
                         m.MuID.size();
    if (lengte > kMaxMutatieLengte) {
        lengte -= m.rek.size() - lengte_zonder(m.rek, weg_rek);
        for (std::string_view t : {m.vanaan, m.omschrijving, m.details})
            lengte -= t.size() - lengte_zonder(t, weg);
        if (lengte > kMaxMutatieLengte) return false;
    }
    r.reserve(r.size() + lengte);
    const auto veld = [&r](std::string_view t) {
        r.append(t);
        r += kVeldTeken;
    };
    append_zonder(r, m.rek, weg_rek);
    r += kVeldTeken;
    veld(m.ParentMuID);
    veld(soort_tekst);
    veld(bedrag);
    veld(dag);
    veld(maand);
    veld(jaar);
    append_zonder(r, m.vanaan, weg);
    r += kVeldTeken;
    const std::size_t omschrijving_begin = r.size();
    append_zonder(r, m.omschrijving, weg);
    const std::size_t omschrijving_lengte = r.size() - omschrijving_begin;
    r += kVeldTeken;
    veld(m.CaID);
    // Details that are the description again (as some banks give them) are the
    // description as it was just written.
    if (m.details == m.omschrijving)
        r.append(r, omschrijving_begin, omschrijving_lengte);
    else
        append_zonder(r, m.details, weg);
    r += kVeldTeken;
    veld(m.MuID);
    r.append(jaar).append(maand).append(dag);
    r += kVeldTeken;
    return true;
}

std::vector<std::string> split_fields(std::string_view record) {
    return split_terminated(record, kVeldTeken);
}

void Splits_velden(QF_Data& data, std::string_view record) {
    data.temp_filter.clear();
    for (auto& f : split_fields(record)) data.temp_filter.append(std::move(f));
}

std::string Mutatie_type(std::string_view id) {
    return std::string(Soort_prefix(Soort_van_id(id)));
}

// ---- CRC-32 ----

std::uint32_t CRC32_Maak_tabel(Crc32Tabel& tabel, std::uint32_t polynomial, std::uint32_t start) {
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ polynomial : c >> 1;
        tabel[i] = c;
    }
    return start;
}

const Crc32Tabel& CRC32_tabel() {
    static const Crc32Tabel tabel = [] {
        Crc32Tabel t{};
        CRC32_Maak_tabel(t, 0xEDB88320u, 0);
        return t;
    }();
    return tabel;
}

namespace {

#if defined(__x86_64__)
// Sixteen bytes from anywhere.
__m128i lees(const unsigned char* q) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

// x folded over 128 bits by the two constants of k, with the next block added.
__attribute__((target("pclmul"))) __m128i vouw(__m128i x, __m128i k, __m128i erbij) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)),
                         erbij);
}

// The running value over len bytes (len at least 64 and a multiple of 16) by folding
// 128-bit blocks with carry-less multiplication, then a Barrett reduction; the same
// value as the tables give. The constants are powers of x modulo the reflected
// polynomial 0xEDB88320: x^(4*128+32) and x^(4*128-32) fold four blocks at once,
// x^(128+32) and x^(128-32) one block, x^64 a 64-bit half; then the polynomial and its
// Barrett quotient x^64 / P.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t crc32_gevouwen(const unsigned char* p, std::size_t len,
                                                                      std::uint32_t crc) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i veelterm = _mm_set_epi64x(0x01f7011641, 0x01db710641);

    __m128i x1 = _mm_xor_si128(lees(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = lees(p + 16), x3 = lees(p + 32), x4 = lees(p + 48);
    p += 64;
    len -= 64;
    for (; len >= 64; p += 64, len -= 64) {
        x1 = vouw(x1, k1k2, lees(p));
        x2 = vouw(x2, k1k2, lees(p + 16));
        x3 = vouw(x3, k1k2, lees(p + 32));
        x4 = vouw(x4, k1k2, lees(p + 48));
    }
    x1 = vouw(x1, k3k4, x2);
    x1 = vouw(x1, k3k4, x3);
    x1 = vouw(x1, k3k4, x4);
    for (; len >= 16; p += 16, len -= 16) x1 = vouw(x1, k3k4, lees(p));

    // 128 bits to 64, to 32, and the remainder.
    const __m128i laag32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, laag32), k5, 0x00), _mm_srli_si128(x1, 4));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, laag32), veelterm, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, laag32), veelterm, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

const bool kVouwen = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}();
#endif

}  // namespace

namespace {

// The tables of eight steps at a time: table k gives a byte's share after k more bytes.
using Crc32Tabellen = std::array<Crc32Tabel, 8>;
const Crc32Tabellen& crc32_tabellen() {
    static const Crc32Tabellen tabellen = [] {
        Crc32Tabellen r{};
        r[0] = CRC32_tabel();
        for (std::size_t k = 1; k < 8; ++k)
            for (std::size_t i = 0; i < 256; ++i) r[k][i] = (r[k - 1][i] >> 8) ^ r[0][r[k - 1][i] & 0xFFu];
        return r;
    }();
    return tabellen;
}

#if defined(__x86_64__)
// The product of two polynomials modulo the CRC's, both written as a running value is
// (bit 31 the constant term). The carry-less product puts the term of x^k at bit 62 - k;
// one place up, its upper half is the product's terms below x^32 and its lower half the
// terms from x^32 on, which four zero bytes through the tables bring below x^32.
__attribute__((target("pclmul"))) std::uint32_t maal_mod(std::uint32_t a, std::uint32_t b) {
    const __m128i p = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(a)),
                                           _mm_cvtsi32_si128(static_cast<int>(b)), 0x00);
    const auto c = static_cast<std::uint64_t>(_mm_cvtsi128_si64(p)) << 1;
    const auto hoog = static_cast<std::uint32_t>(c);
    const Crc32Tabellen& t = crc32_tabellen();
    return static_cast<std::uint32_t>(c >> 32) ^ t[3][hoog & 0xFFu] ^ t[2][(hoog >> 8) & 0xFFu] ^
           t[1][(hoog >> 16) & 0xFFu] ^ t[0][hoog >> 24];
}

// x^(8 * n) modulo the polynomial, for n below 64 * 64 from two tables (n at a time
// and 64 n at a time), past that a factor of x^(8 * 4096) for each 4096 bytes.
struct Verschuivingen {
    std::array<std::uint32_t, 64> een{}, zestigvier{};
    std::uint32_t blok = 0;
};
__attribute__((target("pclmul"))) const Verschuivingen& verschuivingen() {
    static const Verschuivingen v = [] {
        Verschuivingen r;
        const std::uint32_t x8 = std::uint32_t{1} << 23;  // x^8
        r.een[0] = r.zestigvier[0] = std::uint32_t{1} << 31;
        for (std::size_t i = 1; i < 64; ++i) r.een[i] = maal_mod(r.een[i - 1], x8);
        const std::uint32_t x512 = maal_mod(r.een[63], x8);
        for (std::size_t i = 1; i < 64; ++i) r.zestigvier[i] = maal_mod(r.zestigvier[i - 1], x512);
        r.blok = maal_mod(r.zestigvier[63], x512);
        return r;
    }();
    return v;
}

__attribute__((target("pclmul"))) std::uint32_t x_tot_acht_maal(std::size_t n) {
    const Verschuivingen& v = verschuivingen();
    std::uint32_t r = maal_mod(v.een[n % 64], v.zestigvier[(n / 64) % 64]);
    for (std::size_t k = n / 4096; k > 0; --k) r = maal_mod(r, v.blok);
    return r;
}
#endif

}  // namespace

std::uint32_t CRC32_Nogmaals(std::string_view text, std::uint32_t voor, std::uint32_t na) {
#if defined(__x86_64__)
    // The running value over a text is linear: after the text from s it is s moved up
    // by the text's length (times x^(8n)) plus the text's own share, which is na minus
    // voor moved up. So the text once more from na gives na plus (voor + na) moved up.
    if (kVouwen) return na ^ maal_mod(x_tot_acht_maal(text.size()), voor ^ na);
#else
    (void)voor;
#endif
    return CRC32_Bijwerken(text, na);
}

std::uint32_t CRC32_Bijwerken(std::string_view text, std::uint32_t crc) {
    // Eight bytes per step through eight derived tables (the import computes an id for
    // every bank line); the result is that of the table one byte at a time. Where the
    // processor multiplies without carries, all but the last few bytes are folded.
    const Crc32Tabellen& tabellen = crc32_tabellen();
    const Crc32Tabel& t = tabellen[0];
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
#if defined(__x86_64__)
    if (kVouwen && n >= 64) {
        const std::size_t blokken = n & ~std::size_t{15};
        crc = crc32_gevouwen(p, blokken, crc);
        p += blokken;
        n -= blokken;
    }
#endif
    for (; n >= 8; n -= 8, p += 8) {
        const std::uint32_t a = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                       std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
        crc = tabellen[7][a & 0xFFu] ^ tabellen[6][(a >> 8) & 0xFFu] ^ tabellen[5][(a >> 16) & 0xFFu] ^
              tabellen[4][a >> 24] ^ tabellen[3][p[4]] ^ tabellen[2][p[5]] ^ tabellen[1][p[6]] ^
              tabellen[0][p[7]];
    }
    for (; n > 0; --n, ++p) crc = (crc >> 8) ^ t[(crc & 0xFFu) ^ *p];
    return crc;
}

std::uint32_t CRC32_Afsluiten(std::uint32_t crc) {
    return ~crc;
}

std::string CRC32_hex(std::uint32_t crc) {
    // Upper-case hex digits from the highest one that is not 0 ("0" for 0).
    static constexpr char kCijfers[] = "0123456789ABCDEF";
    char buf[8];
    std::size_t n = 0;
    int schuif = 28;
    while (schuif > 0 && ((crc >> schuif) & 0xFu) == 0) schuif -= 4;
    for (; schuif >= 0; schuif -= 4) buf[n++] = kCijfers[(crc >> schuif) & 0xFu];
    return std::string(buf, n);
}

std::string CRC32_van_tekst(std::string_view text) {
    return CRC32_hex(CRC32_Afsluiten(CRC32_Bijwerken(text, 0xFFFFFFFFu)));
}

std::string CRC32_van_bestand(const std::string& path) {
    const auto bytes = read_whole_file(path, nullptr);
    return CRC32_van_tekst(bytes ? *bytes : std::string());
}

// ---- Finding records by id ----

namespace {

// The index of the transactions, following their list.
IdIndex& mutatie_index(const QF_Data& data) {
    data.Index_mutaties.follow(data.lst_mutaties);
    return data.Index_mutaties;
}

IdIndex& split_index(const QF_Data& data) {
    data.Index_split.follow(data.lst_split);
    return data.Index_split;
}

}  // namespace

std::optional<std::size_t> Zoek_mutatie_index(const QF_Data& data, std::string_view id) {
    return mutatie_index(data).last_with_field(data.lst_mutaties, id);
}

void Zoek_mutatie_index_vooraf(const QF_Data& data, std::string_view id, std::uint64_t hash) {
    data.Index_mutaties.vooraf(id, hash);
}

std::optional<std::size_t> Zoek_mutatie_index(const QF_Data& data, std::string_view id, std::uint64_t hash) {
    return mutatie_index(data).last_with_field(data.lst_mutaties, id, hash);
}

std::optional<std::size_t> Zoek_split_index(const QF_Data& data, std::string_view id) {
    return split_index(data).last_with_field(data.lst_split, id);
}

bool Heeft_splitsing(const QF_Data& data, std::string_view id) {
    return !id.empty() && Zoek_split_index(data, id).has_value();
}

void Bouw_id_indexen(const QF_Data& data) {
    mutatie_index(data).prepare(data.lst_mutaties);
    split_index(data).prepare(data.lst_split);
}

bool id_occurs_in_transactions(const QF_Data& data, std::string_view id) {
    return mutatie_index(data).contains_text(data.lst_mutaties, id);
}

int Mutatie_soort(Toepassing& app, std::string_view id) {
    const auto index = Zoek_mutatie_index(app.data, id);
    if (!index) {
        Toon_foutmelding(app, kNotFound, "#FF8-7");
        return 0;
    }
    const auto veld = field_at(app.data.lst_mutaties[*index], Veld_soort);
    int v = 0;
    if (!veld || !read_int(*veld, v)) {
        Toon_foutmelding(app, kNotANumber, "#FF8-7");
        return 0;
    }
    return v;
}

int Mutatie_maand(Toepassing& app, std::size_t index, std::string_view selector) {
    return date_part(app, index, selector, 5, 2, "#FF8-5");
}

int Mutatie_jaar(Toepassing& app, std::size_t index, std::string_view selector) {
    return date_part(app, index, selector, 1, 4, "#FF8-6");
}

std::string Mutatie_id_van_index(Toepassing& app, std::size_t index) {
    return id_at(app, app.data.lst_mutaties, index, "#FF8-15");
}

std::string Split_id_van_index(Toepassing& app, std::size_t index) {
    return id_at(app, app.data.lst_split, index, "#FF8-16");
}

// ---- Operations on the lists ----

void Verwijder_mutatie_id(QF_Data& data, std::string_view id) {
    // An empty id would match the empty fields of every record.
    if (id.empty()) return;
    // The records holding the field, found through the index from the last one back;
    // each removal keeps the index current.
    const bool gesorteerd = Mutaties_bekend_gesorteerd(data);
    while (const auto i = Zoek_mutatie_index(data, id)) data.lst_mutaties.remove(*i);
    // Taking records out of a sorted list leaves it sorted.
    if (gesorteerd) data.Mutaties_gesorteerd = data.lst_mutaties.generation();
    while (const auto i = Zoek_split_index(data, id)) data.lst_split.remove(*i);
}

double sort_key(std::string_view record) {
    std::string_view tail = record.substr(record.size() - std::min<std::size_t>(9, record.size()));
    if (!tail.empty()) tail.remove_suffix(1);
    return leading_number(tail);
}

std::vector<std::size_t> newest_first_order(const std::vector<double>& keys,
                                            const Geimporteerde_regels* nieuw) {
    // Stable: records of one date keep the order they are stored in, so that a save or
    // an import does not shuffle a day's rows (and move its running balance).
    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (!nieuw || nieuw->vanaf >= keys.size()) {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
        return order;
    }
    // Of one date the imported records come first, newest first; the others after them
    // as they stood.
    const std::size_t vanaf = nieuw->vanaf;
    const bool omgekeerd = nieuw->oudste_eerst;
    std::stable_sort(order.begin(), order.end(), [&keys, vanaf, omgekeerd](std::size_t a, std::size_t b) {
        if (keys[a] != keys[b]) return keys[a] > keys[b];
        const bool na = a >= vanaf, nb = b >= vanaf;
        if (na != nb) return na;
        return na && omgekeerd && a > b;
    });
    return order;
}

void Sorteer_mutaties(Toepassing& app, platform::ProgressSink& voortgang) {
    Sorteer_mutaties(app, voortgang, Geimporteerde_regels{app.data.lst_mutaties.size(), false});
}

void Sorteer_mutaties(Toepassing& app, platform::ProgressSink& voortgang, const Geimporteerde_regels& nieuw) {
    Recordlijst& lijst = app.data.lst_mutaties;
    if (lijst.empty()) return;
    const std::size_t n = lijst.size();
    voortgang.set_status(app.Tekst(20, 29));
    voortgang.set_range(0, static_cast<int>(n));
    voortgang.set_visible(true);
    voortgang.set_busy(true);

    std::vector<double> keys(n);
    SparseProgress progress(voortgang, n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = sort_key(lijst[i]);
        progress.value(i);
    }
    const std::vector<std::size_t> order = newest_first_order(keys, &nieuw);
    lijst.herschik(order);
    app.data.Mutaties_gesorteerd = lijst.generation();

    voortgang.set_value(0);
    voortgang.set_visible(false);
    voortgang.set_status("");
    voortgang.set_busy(false);
    app.data.Bestand_gewijzigd = 1;
    app.venster.Set_knoppen_status();
}

bool Mutaties_bekend_gesorteerd(const QF_Data& data) {
    return data.Mutaties_gesorteerd != 0 && data.Mutaties_gesorteerd == data.lst_mutaties.generation();
}

bool Mutaties_nieuwste_eerst(QF_Data& data) {
    if (Mutaties_bekend_gesorteerd(data)) return true;
    const Recordlijst& lijst = data.lst_mutaties;
    double vorige = 0;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const double k = sort_key(lijst[i]);
        // A later record with a newer date would move up; a key that compares with
        // nothing leaves the sort's outcome open.
        if (k != k || (i > 0 && k > vorige)) return false;
        vorige = k;
    }
    data.Mutaties_gesorteerd = lijst.generation();
    return true;
}

namespace {

// The first position whose record sorts after a record of key k: past
// the records of a newer date, and past those of the same date too when `na_gelijke`.
std::size_t plaats_van(const Recordlijst& lijst, double k, bool na_gelijke) {
    std::size_t lo = 0, hi = lijst.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const double m = sort_key(lijst[mid]);
        if (m > k || (na_gelijke && m == k))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void na_plaatsing(Toepassing& app) {
    app.data.Mutaties_gesorteerd = app.data.lst_mutaties.generation();
    app.data.Bestand_gewijzigd = 1;
    app.venster.Set_knoppen_status();
}

}  // namespace

void Voeg_mutatie_in(Toepassing& app, std::string record, platform::ProgressSink& voortgang,
                     std::optional<std::size_t>* geplaatst) {
    Recordlijst& lijst = app.data.lst_mutaties;
    const double k = sort_key(record);
    if (geplaatst) geplaatst->reset();
    if (!Mutaties_bekend_gesorteerd(app.data) || k != k) {
        lijst.append(std::move(record));
        Sorteer_mutaties(app, voortgang);
        return;
    }
    // Appended and sorted, it would come after every record of its date.
    const std::size_t i = plaats_van(lijst, k, true);
    lijst.insert(i, std::move(record));
    na_plaatsing(app);
    if (geplaatst) *geplaatst = i;
}

std::size_t Wijzig_mutatie_en_sorteer(Toepassing& app, std::size_t i, std::string record,
                                      platform::ProgressSink& voortgang,
                                      std::optional<std::size_t>* geplaatst) {
    Recordlijst& lijst = app.data.lst_mutaties;
    const double k = sort_key(record);
    if (geplaatst) geplaatst->reset();
    if (i >= lijst.size() || !Mutaties_bekend_gesorteerd(app.data) || k != k) {
        const std::string tekst = record;
        lijst.set(i, std::move(record));
        Sorteer_mutaties(app, voortgang);
        for (std::size_t j = 0; j < lijst.size(); ++j)
            if (lijst[j] == tekst) return j;
        return i;
    }
    const double oud = sort_key(lijst[i]);
    std::size_t naar = i;
    if (k != oud) {
        // The records of the new date all stand on one side of i (the list was sorted):
        // a newer date goes after those of its date that stand before i, an older one
        // before those that stand after it. Positions are counted without record i.
        const auto zonder_i = [&](std::size_t lo, std::size_t hi, bool na_gelijke) {
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                const double m = sort_key(lijst[mid < i ? mid : mid + 1]);
                if (m > k || (na_gelijke && m == k))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo;
        };
        naar = k > oud ? zonder_i(0, i, true) : zonder_i(i, lijst.size() - 1, false);
    }
    lijst.move(i, naar, std::move(record));
    na_plaatsing(app);
    if (geplaatst) *geplaatst = naar;
    // The first record of this text: records of one text share a date, and those of one
    // date stand together.
    std::size_t eerste = naar;
    for (std::size_t j = naar; j-- > 0 && sort_key(lijst[j]) == k;)
        if (lijst[j] == lijst[naar]) eerste = j;
    return eerste;
}

void Zet_mutatie_catagorie(Toepassing& app, std::string_view id, const std::string& CaID,
                           std::optional<std::size_t> positie, Rijsoort soort) {
    if (id.empty()) return;
    QF_Data& d = app.data;
    const auto plek = Zoek_eigen_record(d, {std::string(id), positie, soort});
    if (!plek) return;
    if (!plek->deel && Heeft_splitsing(d, id)) return;
    Recordlijst& lijst = plek->deel ? d.lst_split : d.lst_mutaties;
    IdIndex& index = plek->deel ? d.Index_split : d.Index_mutaties;
    std::string record;
    const Catagorie_uitkomst uitkomst = Catagorie_in_record(lijst[plek->index], CaID, record);
    Meld_catagorie_uitkomst(app, uitkomst);
    if (uitkomst == Catagorie_uitkomst::Gezet || uitkomst == Catagorie_uitkomst::Ingekort)
        index.set_item(lijst, plek->index, std::move(record));
}

bool Lees_id_velden(std::string_view record, Mutatie_id_velden& f) {
    std::size_t k = 0, begin = 0;
    // One pass over the record for its terminators.
    for_each_of_two(record, kVeldTeken, kVeldTeken, [&](std::size_t eind) {
        if (k < f.size()) f[k++] = record.substr(begin, eind - begin);
        begin = eind + 1;
    });
    return k == f.size();
}

Catagorie_uitkomst Catagorie_in_record(std::string_view record, std::string_view CaID, std::string& uit) {
    Mutatie_id_velden f;
    if (!Lees_id_velden(record, f)) return Catagorie_uitkomst::Te_kort;
    return Catagorie_in_velden(f, CaID, uit);
}

Catagorie_uitkomst Catagorie_in_velden(const Mutatie_id_velden& f, std::string_view CaID, std::string& uit) {
    int kind = 0;
    if (!read_int(f[Veld_soort], kind)) return Catagorie_uitkomst::Geen_getal;
    Mutatie_delen m;
    m.rek = f[Veld_rek];
    m.ParentMuID = f[Veld_ParentMuID];
    m.soort = kind;
    m.bedrag = f[Veld_bedrag];
    m.dag = f[Veld_dag];
    m.maand = f[Veld_maand];
    m.jaar = f[Veld_jaar];
    m.vanaan = f[Veld_vanaan];
    m.omschrijving = f[Veld_omschrijving];
    m.CaID = CaID;
    m.details = f[Veld_details];
    m.MuID = f[Veld_MuID];
    if (Bouw_mutatie_record(m, uit)) return Catagorie_uitkomst::Gezet;
    // Too long to keep: the builder cuts description and details.
    std::string rek(m.rek), bedrag(m.bedrag), dag(m.dag), maand(m.maand), jaar(m.jaar), vanaan(m.vanaan),
        omschrijving(m.omschrijving), details(m.details);
    bool ingekort = false;
    uit = Maak_mutatie_record_zonder_melding(rek, std::string(m.ParentMuID), kind, bedrag, dag, maand, jaar,
                                             vanaan, omschrijving, std::string(CaID), details,
                                             std::string(m.MuID), ingekort);
    return Catagorie_uitkomst::Ingekort;
}

void Meld_catagorie_uitkomst(Toepassing& app, Catagorie_uitkomst uitkomst) {
    switch (uitkomst) {
        case Catagorie_uitkomst::Gezet:
            break;
        case Catagorie_uitkomst::Ingekort:
            Meld_ingekorte_mutatie(app);
            break;
        case Catagorie_uitkomst::Te_kort:
            Toon_foutmelding(app, kOutOfRange, "#FF8-14");
            break;
        case Catagorie_uitkomst::Geen_getal:
            Toon_foutmelding(app, kNotANumber, "#FF8-14");
            break;
    }
}

void Zet_mutatie_catagorie(Toepassing& app, std::string_view id, const std::string& CaID) {
    const Mutatiesoort s = Soort_van_id(id);
    if (s == Mutatiesoort::Deel)
        Zet_mutatie_catagorie(app, id, CaID, std::nullopt, Rijsoort::Deel);
    else if (Is_transactie(s))
        Zet_mutatie_catagorie(app, id, CaID, std::nullopt, Rijsoort::Transactie);
}

void Benoem_mutaties(Toepassing& app, platform::ProgressSink& voortgang, std::string_view zoek,
                     const std::string& naam, bool overschrijven) {
    QF_Data& d = app.data;
    if (zoek.empty() || d.lst_mutaties.empty()) return;
    const std::size_t n = d.lst_mutaties.size();
    voortgang.set_busy(true);
    voortgang.set_range(0, static_cast<int>(n));
    voortgang.set_visible(true);
    SparseProgress progress(voortgang, n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view record = d.lst_mutaties[i];
        if (find_nocase(record, zoek) == std::string::npos) continue;
        std::vector<std::string> f = split_fields(record);
        if (f.size() <= Veld_MuID) {
            Toon_foutmelding(app, kOutOfRange, "#FF8-17");
            break;
        }
        if (f[Veld_vanaan].empty() || overschrijven) {
            int kind = 0;
            if (!kind_of(f, kind)) {
                Toon_foutmelding(app, kNotANumber, "#FF8-17");
                break;
            }
            f[Veld_vanaan] = naam;
            d.Index_mutaties.set_item(d.lst_mutaties, i, rebuild(app, f, kind));
        }
        progress.value(i);
    }
    voortgang.set_busy(false);
    voortgang.set_visible(false);
}

int current_year() {
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    return t ? t->tm_year + 1900 : 1970;
}

std::string Datum_laatste_bankmutatie(Toepassing& app) {
    return Datum_laatste_bankmutatie(app, current_year());
}

std::string Datum_laatste_bankmutatie(Toepassing& app, int huidig_jaar) {
    for (std::string_view record : app.data.lst_mutaties) {
        const auto id = field_at(record, Veld_MuID);
        if (!id || !Is_bank_id(*id)) continue;
        const std::vector<std::string> f = split_fields(record);
        double volgorde = 0;
        if (!Lees_als_getal(app.data.Instelling[41], volgorde)) {
            Toon_foutmelding(app, kNotANumber, "#FF8-0");
            return {};
        }
        if (volgorde == 0) return f[Veld_dag] + "-" + f[Veld_maand] + "-" + f[Veld_jaar];
        if (volgorde == 1) return f[Veld_maand] + "-" + f[Veld_dag] + "-" + f[Veld_jaar];
        return {};
    }
    return "01-01-" + std::to_string(huidig_jaar);
}

}  // namespace qz

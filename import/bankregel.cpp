// One line of a bank export file read through a filter: its fields, amount, date and "BNK-" or "STD-" id.
#include "import/bankregel.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "app/mutaties.h"
#include "base/tekst.h"
#include "import/bankbedrag.h"

namespace qz {
namespace {

// Every non-overlapping occurrence of from, left to right, becomes to.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string r;
    r.reserve(s.size());
    std::size_t p = 0;
    for (std::size_t q = s.find(from); q != std::string_view::npos; q = s.find(from, p)) {
        r.append(s.substr(p, q - p));
        r.append(to);
        p = q + from.size();
    }
    r.append(s.substr(p));
    return r;
}

// A field number: a whole number (blanks around it allowed); -1 when it is none.
long field_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return -1;
    // One or two digits, as a filter's field numbers are.
    const auto cijfer = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() == 1 && cijfer(text[0])) return text[0] - '0';
    if (text.size() == 2 && cijfer(text[0]) && cijfer(text[1])) return (text[0] - '0') * 10 + (text[1] - '0');
    long v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < 0) return -1;
    return v;
}

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The value of a few digits (all_digits).
int to_int(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// Characters from (1-based) position, count of them, as far as the text reaches.
std::string_view mid(std::string_view s, std::size_t from, std::size_t count) {
    if (from < 1 || from > s.size()) return {};
    return s.substr(from - 1, count);
}

std::string_view right(std::string_view s, std::size_t count) {
    return s.substr(s.size() - std::min(count, s.size()));
}

// Day, month and year of a date written with separators: the text before the first
// separator, the text between the first and the second, the last four characters of
// the text after the first. A missing separator leaves the part before it empty.
void cut_separated(std::string_view date, char sep, std::string& eerste, std::string& tweede,
                   std::string& jaar) {
    const std::size_t p1 = date.find(sep);
    if (p1 == std::string_view::npos) return;
    eerste.assign(date.substr(0, p1));
    const std::string_view na = date.substr(p1 + 1);
    jaar.assign(right(na, 4));
    const std::size_t p2 = na.find(sep);
    if (p2 != std::string_view::npos) tweede.assign(na.substr(0, p2));
}

void cut_date(BankLine& r, float format) {
    const std::string& d = r.ruwe_datum;
    if (format == 1) {
        r.dag.assign(right(d, 2));
        r.maand.assign(mid(d, 5, 2));
        r.jaar.assign(d, 0, 4);
    } else if (format == 2) {
        r.dag.assign(right(d, 2));
        r.maand.assign(mid(d, 3, 2));
        r.jaar.assign("20").append(d, 0, 2);
    } else if (format == 3 || format == 4) {
        cut_separated(d, format == 3 ? '-' : '/', r.dag, r.maand, r.jaar);
    } else if (format == 5 || format == 6) {
        cut_separated(d, format == 5 ? '-' : '/', r.maand, r.dag, r.jaar);
    }
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void trim_in_place(std::string& s) {
    const std::string_view t = trimmed(s);
    if (t.size() == s.size()) return;
    const std::size_t voor = static_cast<std::size_t>(t.data() - s.data());
    s.resize(voor + t.size());
    s.erase(0, voor);
}

std::string_view without_trailing_cr(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

}  // namespace

namespace {

// The memory a line's fields hold.
std::size_t veld_geheugen(const BankLine& r) {
    return r.veldtekst.capacity() + r.fields.capacity() * sizeof(BankLine::Veld);
}

void laat_velden_los(BankLine& r) {
    std::string().swap(r.veldtekst);
    std::vector<BankLine::Veld>().swap(r.fields);
}

// No fields but the empty item 0, in the memory of the line before unless that was a
// long line's.
void begin_velden(BankLine& r) {
    if (veld_geheugen(r) > kLangeRegel) laat_velden_los(r);
    r.veldtekst.clear();
    r.fields.clear();
    r.fields.emplace_back();
}

// The fields of a line written one after the other into the line's field text, whose
// memory the next line uses again. Item 0 is the empty text.
class Velden {
  public:
    explicit Velden(BankLine& r) : r_(r) { begin_velden(r_); }
    ~Velden() { sluit(); }
    Velden(const Velden&) = delete;
    Velden& operator=(const Velden&) = delete;
    // The next field, empty: what is appended to the text given goes into it.
    std::string& next() {
        sluit();
        r_.fields.push_back({r_.veldtekst.size(), 0});
        open_ = true;
        return r_.veldtekst;
    }
    // The field begun last, empty again.
    void leeg() { r_.veldtekst.resize(r_.fields.back().begin); }

  private:
    void sluit() {
        if (open_) r_.fields.back().lengte = r_.veldtekst.size() - r_.fields.back().begin;
    }
    BankLine& r_;
    bool open_ = false;
};

}  // namespace

// ---- Quoted fields ----
//
// A filter that removes quotes reads a field that begins with a quote as CSV does: up
// to its closing quote, with the separators inside it as text and a doubled quote as
// one quote. Where the separator itself ends with a quote (quote, comma, quote), the
// field after it begins inside its quote. A field that does not begin with a quote,
// and one whose quote never closes, is read as before: up to the next separator,
// without its quotes. Text after a closing quote up to the separator is read that way
// too. So a line whose quoted fields hold no separator gives the fields it always did,
// but for the quote that a doubled one leaves; its id is made without that quote
// (quoteless_id), so that it keeps the id it always had.

namespace {

// The place among n fields of the field a filter's field number k names; 0 (the empty
// field) for 0, for a number past the last field, or for one that is not a whole number.
std::size_t veld_plaats(long k, std::size_t n) {
    return k <= 0 || static_cast<std::size_t>(k) >= n ? 0 : static_cast<std::size_t>(k);
}

std::size_t veld_nummer(const BankLine& r, long k) {
    return veld_plaats(k, r.fields.size());
}

// The separator can open and close quoted fields: it is not empty and not quotes alone.
bool reads_quoted_fields(std::string_view sep) {
    return sep.find_first_not_of('"') != std::string_view::npos;
}

void split_quoted_line(std::string_view line, std::string_view sep, bool remove_apostrophes, Velden& fields) {
    const std::size_t n = line.size();
    // The length of the separator that stands at i, the filter's or the internal one;
    // 0 for none.
    auto separator_at = [&](std::size_t i) -> std::size_t {
        if (line[i] == kInternScheidingsteken) return 1;
        return line.substr(i).starts_with(sep) ? sep.size() : 0;
    };
    auto weg = [&](char c) { return c == '"' || (remove_apostrophes && c == '\''); };
    // Text from i up to the next separator, without quotes, appended to veld; gives the
    // separator's place (n at the end of the line).
    auto plain = [&](std::size_t i, std::string& veld) {
        for (; i < n; ++i) {
            if (separator_at(i) != 0) return i;
            if (!weg(line[i])) veld += line[i];
        }
        return n;
    };
    const bool opent = sep.back() == '"';   // the separator opens the next field's quote
    const bool sluit = sep.front() == '"';  // ... and closes this one's

    std::size_t i = 0;
    bool geopend = false;
    for (;;) {
        std::string& veld = fields.next();
        std::size_t einde = std::string_view::npos;
        if (geopend || (i < n && line[i] == '"')) {
            std::size_t k = geopend ? i : i + 1;
            for (; k < n; ++k) {
                if (line[k] == '"') {
                    if (k + 1 < n && line[k + 1] == '"') {
                        veld += '"';
                        ++k;
                        continue;
                    }
                    break;
                }
                if (!(remove_apostrophes && line[k] == '\'')) veld += line[k];
            }
            if (k < n) {
                // Closed at k: the separator begins at the quote or right after it.
                if (sluit && line.substr(k).starts_with(sep))
                    einde = k;
                else
                    einde = plain(k + 1, veld);
            }
        }
        if (einde == std::string_view::npos) {
            // Not quoted, or a quote that never closes.
            fields.leeg();
            einde = plain(i, veld);
        }
        if (einde == n) break;
        const std::size_t lengte = separator_at(einde);
        geopend = opent && lengte == sep.size() && line[einde] != kInternScheidingsteken;
        i = einde + lengte;
    }
}

// The texts of the id of a line of a filter that removes quotes, taken as they were
// when every quote of such a line was removed: each field without quotes, trimmed and
// joined as read_bank_line does. Used only when a field of the id holds a quote (a
// doubled one in a quoted field).
struct QuotelessId {
    bool used = false;
    std::array<std::string, 7> delen;
};

QuotelessId quoteless_id(const BankLine& r, const Filter_record& f, const Veldnummers& n) {
    QuotelessId q;
    if (f.FF[2] != "1") return q;
    auto veld = [&](int k) { return r.veld(veld_nummer(r, n.nummer[k])); };
    bool quote = false;
    for (int k : {4, 6, 7, 12, 13, 15, 16, 17}) quote = quote || veld(k).find('"') != std::string_view::npos;
    if (!quote) return q;
    auto zonder = [&](int k) {
        std::string t(veld(k));
        std::erase(t, '"');
        return t;
    };
    q.used = true;
    q.delen[0] = trim_blanks(zonder(6));
    q.delen[1] = zonder(7);
    q.delen[2] = trim_blanks(zonder(12));
    if (const std::string rekening = zonder(4); !rekening.empty())
        q.delen[2] += " (" + trim_blanks(rekening) + ")";
    q.delen[3] = trim_blanks(zonder(13));
    q.delen[4] = trim_blanks(zonder(15));
    q.delen[5] = trim_blanks(zonder(16));
    q.delen[6] = trim_blanks(zonder(17));
    return q;
}

}  // namespace

std::size_t bank_text_start(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::string trim_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

namespace {

constexpr std::uint64_t kBlanco8 = 0x2020202020202020ull;

std::uint64_t acht(const char* p) {
    std::uint64_t x = 0;
    std::memcpy(&x, p, 8);
    return x;
}

// The first place from `from` on where two blanks stand together, or n. Eight places
// at a time: a byte of a ^ blanks and of (a shifted one place) ^ blanks is zero where
// both are blanks; the lowest such byte is found exactly.
std::size_t volgend_paar(const char* d, std::size_t from, std::size_t n) {
    std::size_t k = from;
#if defined(__x86_64__)
    // Sixteen places at a time: a place and the one after it both blanks.
    const __m128i blanco = _mm_set1_epi8(' ');
    for (; k + 17 <= n; k += 16) {
        const unsigned m = bits_van(_mm_and_si128(_mm_cmpeq_epi8(zestien(d + k), blanco),
                                                  _mm_cmpeq_epi8(zestien(d + k + 1), blanco)));
        if (m) return k + static_cast<std::size_t>(__builtin_ctz(m));
    }
#endif
    for (; k + 9 <= n; k += 8) {
        const std::uint64_t x = (acht(d + k) ^ kBlanco8) | (acht(d + k + 1) ^ kBlanco8);
        const std::uint64_t nul = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
        if (nul) return k + static_cast<std::size_t>(__builtin_ctzll(nul) >> 3);
    }
    for (; k + 1 < n; ++k)
        if (d[k] == ' ' && d[k + 1] == ' ') return k;
    return n;
}

}  // namespace

void squeeze_blanks_in_place(std::string& s) {
    // The three passes change each run of blanks on its own: a run of n blanks keeps
    // n / 3 + n % 3 after the first, and m / 2 + m % 2 of m after each of the others.
    // A single blank stays as it is, so the text changes only at runs of two or more:
    // the text between them moves a piece at a time.
    char* const d = s.data();
    const std::size_t lengte = s.size();
    std::size_t i = volgend_paar(d, 0, lengte);
    if (i == lengte) return;
    std::size_t uit = i;
    while (i < lengte) {
        std::size_t j = i;
        while (j + 8 <= lengte && acht(d + j) == kBlanco8) j += 8;
        while (j < lengte && d[j] == ' ') ++j;
        std::size_t n = j - i;
        n = n / 3 + n % 3;
        n = n / 2 + n % 2;
        n = n / 2 + n % 2;
        for (; n > 0; --n) d[uit++] = ' ';
        const std::size_t k = volgend_paar(d, j, lengte);
        if (uit != j) std::memmove(d + uit, d + j, k - j);
        uit += k - j;
        i = k;
    }
    s.resize(uit);
}

std::string squeeze_blanks(std::string_view s) {
    std::string r(s);
    squeeze_blanks_in_place(r);
    return r;
}

void split_bank_line_into(std::string_view line, const Filter_record& f, bool remove_apostrophes,
                          BankLine& r) {
    const bool zonder_quotes = f.FF[2] == "1";
    if (zonder_quotes && reads_quoted_fields(f.FF[1]) && line.find('"') != std::string_view::npos) {
        Velden fields(r);
        split_quoted_line(line, f.FF[1], remove_apostrophes, fields);
        return;
    }
    auto weg = [&](char c) { return zonder_quotes && (c == '"' || (remove_apostrophes && c == '\'')); };
    if (f.FF[1].size() == 1) {
        // One character: it ends a field where it stands, as the internal separator does.
        // The line is copied once, and each field is its stretch of the copy (without
        // the quotes to remove, which only shortens it).
        const char sep = f.FF[1][0];
        begin_velden(r);
        r.veldtekst.assign(line);
        char* const d = r.veldtekst.data();
        const std::size_t n = r.veldtekst.size();
        // Quotes and apostrophes to remove: looked for once in the whole line, so that a
        // line without them (most lines) does not search each of its fields.
        const bool weghalen =
            zonder_quotes && (r.veldtekst.find('"') != std::string::npos ||
                              (remove_apostrophes && r.veldtekst.find('\'') != std::string::npos));
        // The field from p up to its separator at q.
        std::size_t p = 0;
        const auto veld = [&](std::size_t q) {
            std::size_t einde = q;
            if (weghalen) {
                einde = p;
                for (std::size_t i = p; i < q; ++i)
                    if (!weg(d[i])) d[einde++] = d[i];
            }
            r.fields.push_back({p, einde - p});
            p = q + 1;
        };
        // The internal separator (rare: the import makes them harmless first) ends a
        // field as the filter's does.
        for_each_of_two(r.veldtekst, sep, kInternScheidingsteken, veld);
        veld(n);
        return;
    }
    std::string t = replace_all(line, f.FF[1], std::string_view(&kInternScheidingsteken, 1));
    t += kInternScheidingsteken;
    if (zonder_quotes) std::erase_if(t, weg);
    Velden fields(r);
    for_each_terminated(t, kInternScheidingsteken, [&](std::string_view v) { fields.next().append(v); });
}

std::vector<std::string> split_bank_line(std::string_view line, const Filter_record& f,
                                         bool remove_apostrophes) {
    BankLine r;
    split_bank_line_into(line, f, remove_apostrophes, r);
    std::vector<std::string> fields;
    fields.reserve(r.fields.size());
    for (std::size_t k = 0; k < r.fields.size(); ++k) fields.emplace_back(r.veld(k));
    return fields;
}

const std::string& field_of(const std::vector<std::string>& fields, std::string_view number) {
    static const std::string leeg;
    const std::size_t k = veld_plaats(field_number(number), fields.size());
    return k == 0 ? leeg : fields[k];
}

bool is_calendar_date(std::string_view dag, std::string_view maand, std::string_view jaar) {
    if (!all_digits(dag) || dag.size() > 2 || !all_digits(maand) || maand.size() > 2) return false;
    if (!all_digits(jaar) || jaar.size() != 4) return false;
    const int d = to_int(dag), m = to_int(maand), y = to_int(jaar);
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schrikkel = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int max = kDagen[m - 1] + (m == 2 && schrikkel ? 1 : 0);
    return d <= max;
}

namespace {

// read_bank_line into r, whose texts are empty and whose flags stand as a new line's;
// r.lean is set.
void read_into(std::string_view line, const Filter_record& f, const Veldnummers& n, BankLine& r) {
    split_bank_line_into(line, f, true, r);
    auto veld = [&](int k) { return r.veld(veld_nummer(r, n.nummer[k])); };

    r.rekening.assign(trimmed(veld(3)));

    // Amount and kind.
    r.ruw_bedrag.assign(veld(7));
    if (f.FF_8 == 0) {
        // The sign of the amount gives the kind; the amount is stored without it.
        BankAmount a = read_bank_amount(r.ruw_bedrag);
        r.bedrag_leesbaar = a.readable;
        r.soort = a.negative ? 0 : 1;
        r.bedrag = std::move(a.number);
    } else if (f.FF_8 == 1) {
        // The indicator gives the kind; a sign of the amount stays with it.
        BankAmount a = read_bank_amount(r.ruw_bedrag);
        r.bedrag_leesbaar = a.readable;
        r.bedrag = a.negative ? "-" + a.number : std::move(a.number);
        // A CR LF file leaves a carriage return on its last field; it does not make
        // the indicator another one.
        const std::string_view indicator = without_trailing_cr(veld(9));
        if (indicator == f.FF[10]) r.soort = 1;
        if (indicator == f.FF[11]) r.soort = 0;
    }

    // Date.
    r.ruwe_datum.assign(trimmed(veld(6)));
    cut_date(r, f.FF_5);
    r.datum_geldig = r.ruwe_datum.size() > 5 && is_calendar_date(r.dag, r.maand, r.jaar);

    // Counter-party, with the counter-account in parentheses.
    r.ruwe_vanaan.assign(trimmed(veld(12)));
    if (!veld(4).empty()) r.ruwe_vanaan.append(" (").append(trimmed(veld(4))).append(")");

    r.ruwe_omschrijving.assign(trimmed(veld(13)));
    const std::string_view d1 = trimmed(veld(15)), d2 = trimmed(veld(16)), d3 = trimmed(veld(17));

    // The id: the CRC of the raw texts joined, taken part by part.
    std::string_view delen[] = {r.ruwe_datum, r.ruw_bedrag, r.ruwe_vanaan, r.ruwe_omschrijving, d1, d2, d3};
    // Only a line with a quote can have a field with one.
    const QuotelessId zonder =
        line.find('"') == std::string_view::npos ? QuotelessId{} : quoteless_id(r, f, n);
    if (zonder.used)
        for (std::size_t k = 0; k < zonder.delen.size(); ++k) delen[k] = zonder.delen[k];
    if (!r.lean) {
        r.ruwe_details.append(d1).append(d2).append(d3);
        std::size_t n = 0;
        for (std::string_view d : delen) n += d.size();
        r.id_tekst.reserve(n);
        for (std::string_view d : delen) r.id_tekst.append(d);
    }
    // A text the same as the one before it (a bank's detail field that is its
    // description's own field) is not read again: the running value follows from the
    // values before and after that one.
    std::uint32_t crc = 0xFFFFFFFFu, voor = crc;
    for (std::size_t k = 0; k < std::size(delen); ++k) {
        const std::uint32_t na = k > 0 && delen[k].size() >= 16 && delen[k] == delen[k - 1]
                                     ? CRC32_Nogmaals(delen[k], voor, crc)
                                     : CRC32_Bijwerken(delen[k], crc);
        voor = std::exchange(crc, na);
    }
    const std::string hex = CRC32_hex(CRC32_Afsluiten(crc));
    if (f.FF[23] == "1")
        r.id.assign("BNK-").append(hex);
    else if (f.FF[23] == "0")
        r.id.assign("STD-").append(hex);
}

}  // namespace

void BankLine::clear() {
    // The texts are emptied, not let go of: the next line writes into their memory.
    // A long line's memory goes (the fields are taken care of as they are split).
    for (std::string* t :
         {&rekening, &ruw_bedrag, &bedrag, &ruwe_datum, &dag, &maand, &jaar, &ruwe_vanaan, &vanaan,
          &ruwe_omschrijving, &omschrijving, &ruwe_details, &details, &id_tekst, &id}) {
        if (t->capacity() > kLangeRegel)
            std::string().swap(*t);
        else
            t->clear();
    }
    bedrag_leesbaar = true;
    soort = 0;
    datum_geldig = false;
    lean = false;
}

Veldnummers::Veldnummers(const Filter_record& f) {
    for (std::size_t k = 1; k < nummer.size(); ++k) nummer[k] = field_number(f.FF[k]);
}

BankLine read_bank_line(std::string_view line, const Filter_record& f, bool lean) {
    BankLine r;
    r.lean = lean;
    read_into(line, f, Veldnummers(f), r);
    return r;
}

void read_bank_line(std::string_view line, const Filter_record& f, BankLine& r) {
    read_bank_line(line, f, Veldnummers(f), r);
}

void read_bank_line(std::string_view line, const Filter_record& f, const Veldnummers& n, BankLine& r) {
    r.clear();
    r.lean = true;
    read_into(line, f, n, r);
}

void finish_bank_line(BankLine& r, const Filter_record& f, const CardLabels& labels) {
    finish_bank_line(r, f, Veldnummers(f), labels);
}

void finish_bank_line(BankLine& r, const Filter_record& f, const Veldnummers& n, const CardLabels& labels) {
    auto veld = [&](int k) { return r.veld(veld_nummer(r, n.nummer[k])); };
    r.vanaan = r.ruwe_vanaan;
    if (r.lean) {
        r.omschrijving.swap(r.ruwe_omschrijving);
        r.ruwe_omschrijving.clear();
    } else {
        r.omschrijving = r.ruwe_omschrijving;
    }
    squeeze_blanks_in_place(r.omschrijving);

    // Details. A single detail field that is the description's own field (as some banks
    // have it) gives the description's text, which is taken over rather than made again.
    const bool als_omschrijving =
        f.FF_14 == 1 && veld_nummer(r, n.nummer[15]) == veld_nummer(r, n.nummer[13]);
    const bool klein_omschrijving = f.FF_18 == 1, klein_details = f.FF_19 == 1;
    std::string& details = r.details;
    details.clear();
    if (!als_omschrijving) {
        const std::string_view d1 = trimmed(veld(15)), d2 = trimmed(veld(16)), d3 = trimmed(veld(17));
        if (f.FF_14 == 1 || f.FF_14 == 2 || f.FF_14 == 3) details = d1;
        if ((f.FF_14 == 2 || f.FF_14 == 3) && !d2.empty()) details.append("\r\n").append(d2);
        if (f.FF_14 == 3 && !d3.empty()) details.append("\r\n").append(d3);
        trim_in_place(details);
        squeeze_blanks_in_place(details);
    } else if (klein_omschrijving != klein_details) {
        details = r.omschrijving;  // before the description's case changes
    }
    // A long line lets go of its fields at once; the fields of ordinary lines stay for
    // the next line to use (read_bank_line into a BankLine used again).
    if (r.lean) {
        if (veld_geheugen(r) > kLangeRegel) laat_velden_los(r);
    }

    // Card payments.
    if (f.FF_20 == 1) {
        if (r.omschrijving.starts_with("BEA"))
            r.vanaan = labels.terminal;
        else if (r.omschrijving.starts_with("GEA"))
            r.vanaan = labels.withdrawal;
    }

    // Lower case: FF_18 the description, FF_19 the details, as the wizard labels them.
    if (klein_omschrijving) lower_cp1252_in_place(r.omschrijving);
    if (als_omschrijving && klein_omschrijving == klein_details)
        details = r.omschrijving;
    else if (klein_details)
        lower_cp1252_in_place(details);
}

BankLine parse_bank_line(std::string_view line, const Filter_record& f, const CardLabels& labels) {
    BankLine r = read_bank_line(line, f);
    finish_bank_line(r, f, labels);
    return r;
}

}  // namespace qz

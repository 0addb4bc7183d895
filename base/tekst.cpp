// Windows-1252 texts: conversion to and from UTF-8, upper and lower case, terminated lists, markup escapes.
#include "tekst.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace qz {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHoog = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 on are their own code point, so only 0x80..0x9F look up kHoog.
char32_t to_code_point(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHoog[b - 0x80];
    return b;
}

// Byte for a code point, or -1 when Windows-1252 has none.
int to_byte(char32_t cp) {
    // These are the two ranges where byte and code point are equal. Anything else is searched for
    // in kHoog, which also finds the undefined bytes because they keep their own number, so U+0081
    // maps back to 0x81.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHoog.size(); ++i)
        if (kHoog[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Writes at most three bytes. Every code point passed in here comes from to_code_point, which
// gives none above 0xFFFF.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 character at pos; returns false (and advances one byte) on an invalid sequence.
bool decode_utf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int len = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    }
    // The lead byte fixes the length and the first payload bits. For é (C3 A9), C3 gives len 2 and
    // cp 0x03, then A9 adds its low six bits: (0x03 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        // A continuation byte or a byte from F8 on cannot start a character.
        ++pos;
        return false;
    }
    // A sequence cut off by the end of the text. Only its first byte is consumed, so each later
    // byte is tried again as a lead and fails on its own.
    if (pos + len > s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are invalid.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin holds the smallest value each length may carry. C0 80 decodes to 0, which is below
    // 0x80, so it is rejected as overlong.
    if (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++pos;
        return false;
    }
    pos += len;
    return true;
}

// Both tables start as the identity, and each lower/upper pair is then written in both directions.
// A byte without a pair maps to itself in both tables.
struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    CaseTables() {
        for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
        auto pair = [this](int lo, int up) {
            upper[lo] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(lo);
        };
        for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
        pair(0x9A, 0x8A);  // š Š
        pair(0x9C, 0x8C);  // œ Œ
        pair(0x9E, 0x8E);  // ž Ž
        pair(0xFF, 0x9F);  // ÿ Ÿ
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) pair(c, c - 32);  // à..þ except ÷
    }
};

// Built on the first call only; the language runs that construction once even when several threads
// call at the same time.
const CaseTables& case_tables() {
    static const CaseTables t;
    return t;
}

}  // namespace

std::vector<std::string> split_terminated(std::string_view text, char terminator) {
    std::vector<std::string> items;
    // Each item is copied into its own string, so the result outlives text.
    for_each_terminated(text, terminator, [&items](std::string_view item) { items.emplace_back(item); });
    return items;
}

std::string cp1252_to_utf8(std::string_view cp1252) {
    std::string out;
    // Each byte from 0x80 on grows to two or three bytes; the extra eighth only guesses how many
    // there are.
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) append_utf8(out, to_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        // decode_utf8 has moved past one byte, so each byte of a bad sequence gives its own '?'.
        if (!decode_utf8(utf8, pos, cp)) {
            out += '?';
            continue;
        }
        const int b = to_byte(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Accepts upper-case hex digits only, as append_escaped writes them. A kNaamTeken followed by
// lower-case digits is therefore no escape.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void append_escaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Three held bytes for each raw byte: 0xC5 becomes kNaamTeken, 'C', '5'.
        out += kNaamTeken;
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

// The byte an escape at pos stands for, or -1 where no escape stands there.
int escaped_byte(std::string_view held, std::size_t pos) {
    if (held[pos] != kNaamTeken || pos + 2 >= held.size()) return -1;
    const int hi = hex_value(held[pos + 1]), lo = hex_value(held[pos + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Bytes -> held text: a character with a Windows-1252 byte is that byte (U+0081 too where
// eigen_81), anything else escaped byte by byte.
std::string held_from_bytes(std::string_view os_bytes, bool eigen_81) {
    std::string out;
    out.reserve(os_bytes.size());
    std::size_t pos = 0;
    while (pos < os_bytes.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        const bool valid = decode_utf8(os_bytes, pos, cp);
        const int b = valid ? to_byte(cp) : -1;
        // For an invalid sequence, pos moved one byte, so exactly that byte is escaped. Without
        // eigen_81, a real U+0081 (C2 81) would be held as 0x81 and later read as an escape start.
        // Escaping its two bytes instead keeps os_name(name_from_os(x)) == x.
        if (b >= 0 && (eigen_81 || b != static_cast<unsigned char>(kNaamTeken)))
            out += static_cast<char>(b);
        else
            append_escaped(out, os_bytes.substr(start, pos - start));
    }
    return out;
}

}  // namespace

std::string name_from_os(std::string_view os_bytes) {
    return held_from_bytes(os_bytes, false);
}

std::string utf8_to_held(std::string_view utf8) {
    return held_from_bytes(utf8, true);
}

std::string os_name(std::string_view held) {
    std::string out;
    out.reserve(held.size() + held.size() / 8);
    for (std::size_t pos = 0; pos < held.size(); ++pos) {
        // An escape gives back its raw byte and skips its two hex digits. Any other byte is a
        // Windows-1252 character, written as UTF-8.
        if (const int b = escaped_byte(held, pos); b >= 0) {
            out += static_cast<char>(b);
            pos += 2;
        } else {
            append_utf8(out, to_code_point(static_cast<unsigned char>(held[pos])));
        }
    }
    return out;
}

std::string name_for_display(std::string_view held) {
    const std::string bytes = os_name(held);
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    // The bytes are checked again as UTF-8 because escaped bytes need not form a character. Each
    // byte that starts no valid character becomes one U+FFFD.
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (decode_utf8(bytes, pos, cp))
            out.append(bytes, start, pos - start);
        else
            out += "\xEF\xBF\xBD";  // U+FFFD
    }
    return out;
}

std::size_t held_char_length(std::string_view held, std::size_t pos) {
    const int b = escaped_byte(held, pos);
    if (b < 0) return 1;
    // The escaped lead byte gives how many bytes its UTF-8 character should have. The loop then
    // takes following escapes only while they are continuation bytes 0x80..0xBF. For ł (escapes of
    // C5 and 82), n is 2 and the result is 6; an escaped C5 followed by plain text gives 3.
    const int n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    std::size_t lengte = 3;
    for (int k = 1; k < n; ++k) {
        const int volgend = pos + lengte < held.size() ? escaped_byte(held, pos + lengte) : -1;
        if (volgend < 0x80 || volgend > 0xBF) break;
        lengte += 3;
    }
    return lengte;
}

bool holds_escaped_name(std::string_view held) {
    // Only a kNaamTeken that starts a valid escape counts; a bare 0x81 does not.
    for (std::size_t pos = held.find(kNaamTeken); pos != std::string_view::npos;
         pos = held.find(kNaamTeken, pos + 1))
        if (escaped_byte(held, pos) >= 0) return true;
    return false;
}

bool fits_cp1252(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!decode_utf8(utf8, pos, cp) || to_byte(cp) < 0) return false;
    }
    return true;
}

char to_upper_cp1252(char c) {
    return static_cast<char>(case_tables().upper[static_cast<unsigned char>(c)]);
}

char to_lower_cp1252(char c) {
    return static_cast<char>(case_tables().lower[static_cast<unsigned char>(c)]);
}

std::string upper_cp1252(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = to_upper_cp1252(c);
    return out;
}

std::string escape_markup(std::string_view text, bool quotes) {
    std::string r;
    r.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            r += "&amp;";
        else if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '"' && quotes)
            r += "&quot;";
        else
            r += c;
    }
    return r;
}

std::string escape_markup_cp1252(std::string_view cp1252, bool quotes) {
    // A file name's character that Windows-1252 cannot hold is written as a character
    // reference, which every markup reader takes whatever the file's encoding.
    if (holds_escaped_name(cp1252)) {
        std::string r;
        std::size_t van = 0;
        for (std::size_t pos = 0; pos < cp1252.size();) {
            if (escaped_byte(cp1252, pos) < 0) {
                ++pos;
                continue;
            }
            // No position between van and pos starts an escape, so the recursive call takes the
            // plain branch below.
            r += escape_markup_cp1252(cp1252.substr(van, pos - van), quotes);
            const std::size_t lengte = held_char_length(cp1252, pos);
            const std::string bytes = os_name(cp1252.substr(pos, lengte));
            std::size_t p = 0;
            char32_t cp = 0;
            // The escaped run must decode to exactly one character; otherwise, as for a lone
            // escaped 0xFF, the reference is &#xFFFD;. For ł the run gives the bytes C5 82 and the
            // reference &#x142;.
            if (!decode_utf8(bytes, p, cp) || p != bytes.size()) cp = 0xFFFD;
            char buf[16];
            std::snprintf(buf, sizeof buf, "&#x%X;", static_cast<unsigned>(cp));
            r += buf;
            pos += lengte;
            van = pos;
        }
        return r + escape_markup_cp1252(cp1252.substr(van), quotes);
    }
    std::string r = escape_markup(cp1252, quotes);
    // escape_markup adds only ASCII bytes, so the byte checks can run over its result.
    for (char& c : r) {
        const unsigned char b = static_cast<unsigned char>(c);
        const bool besturing = b < 0x20 && b != '\t' && b != '\n' && b != '\r';
        const bool ongedefinieerd = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (besturing || ongedefinieerd) c = '?';
    }
    return r;
}

std::string lower_cp1252(std::string_view s) {
    std::string out(s);
    lower_cp1252_in_place(out);
    return out;
}

void lower_cp1252_in_place(std::string& s) {
    // Sixteen or eight characters at a time while they are plain ASCII (where only A to
    // Z change, each by 0x20); any others through the table.
    const auto& lower = case_tables().lower;
    char* const p = s.data();
    const std::size_t n = s.size();
    // The high bit of each of eight bytes. If any is set, a byte from 0x80 on is present and the
    // block needs the table.
    constexpr std::uint64_t kHoge_bits = 0x8080808080808080ull;
    std::size_t i = 0;
#if defined(__x86_64__)
    // Sixteen at a time the same way: a byte from 'A' to 'Z' gets 0x20 more.
    const __m128i voor_a = _mm_set1_epi8('A' - 1), na_z = _mm_set1_epi8('Z' + 1),
                  verschil = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        __m128i x = zestien(p + i);
        // Applied to the raw bytes, bits_van gives their high bits, so a block holding any byte
        // from 0x80 on goes through the table.
        if (bits_van(x)) {
            for (std::size_t k = i; k < i + 16; ++k)
                p[k] = static_cast<char>(lower[static_cast<unsigned char>(p[k])]);
            continue;
        }
        // Every byte is below 0x80, so the signed comparisons hold.
        const __m128i hoofdletter = _mm_and_si128(_mm_cmpgt_epi8(x, voor_a), _mm_cmpgt_epi8(na_z, x));
        // ORing in 0x20 lowers a capital because 'A'..'Z' all have that bit clear.
        x = _mm_or_si128(x, _mm_and_si128(hoofdletter, verschil));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), x);
    }
#endif
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, p + i, 8);
        if (x & kHoge_bits) {
            for (std::size_t k = i; k < i + 8; ++k)
                p[k] = static_cast<char>(lower[static_cast<unsigned char>(p[k])]);
            continue;
        }
        // Per byte (no carry: every byte is below 0x80): the high bit set from 'A' on,
        // and from past 'Z' on.
        const std::uint64_t vanaf_a = x + 0x3F3F3F3F3F3F3F3Full;
        const std::uint64_t na_z = x + 0x2525252525252525ull;
        // For M (0x4D), 0x4D + 0x3F = 0x8C has the high bit and 0x4D + 0x25 = 0x72 has not, so
        // 0x80 >> 2 = 0x20 is added and M becomes m (0x6D). For '[' (0x5B) the second sum is 0x80,
        // so nothing changes.
        x |= (vanaf_a & ~na_z & kHoge_bits) >> 2;
        std::memcpy(p + i, &x, 8);
    }
    // The last fewer than eight bytes go one by one through the table.
    for (; i < n; ++i) p[i] = static_cast<char>(lower[static_cast<unsigned char>(p[i])]);
}

bool equals_nocase(std::string_view a, std::string_view b) {
    // Each byte is one character, so texts of different lengths never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (to_upper_cp1252(a[i]) != to_upper_cp1252(b[i])) return false;
    return true;
}

std::size_t find_nocase(std::string_view hay, std::string_view needle, std::size_t from) {
    // from may equal hay.size(); only an empty needle is found there.
    if (from > hay.size()) return std::string::npos;
    if (needle.empty()) return from;
    if (needle.size() > hay.size()) return std::string::npos;
    const auto& up = case_tables().upper;
    const unsigned char first = up[static_cast<unsigned char>(needle[0])];
    // The first byte is compared before the rest, so most starting places cost a single table
    // lookup.
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        if (up[static_cast<unsigned char>(hay[i])] != first) continue;
        std::size_t k = 1;
        while (k < needle.size() &&
               up[static_cast<unsigned char>(hay[i + k])] == up[static_cast<unsigned char>(needle[k])])
            ++k;
        if (k == needle.size()) return i;
    }
    return std::string::npos;
}

}  // namespace qz

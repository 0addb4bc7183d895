// Texts in memory are Windows-1252 byte strings, one byte per character, exactly as
// they stand in the program's files. Conversion to UTF-8 happens only where a text
// leaves the program (widgets, file names, files that are UTF-8 by definition).

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace qz {

// Field terminator of a record text ("½").
inline constexpr char kVeldTeken = '\xBD';
// Item terminator of a list stored in a file ("¾").
inline constexpr char kLijstTeken = '\xBE';
// Reserved character, never allowed in typed texts ("¼").
inline constexpr char kGereserveerdTeken = '\xBC';

inline constexpr std::string_view kVeldTekenStr{"\xBD", 1};
inline constexpr std::string_view kLijstTekenStr{"\xBE", 1};

#if defined(__x86_64__)
// Sixteen bytes from p on (SSE2 is part of every x86-64 processor).
inline __m128i zestien(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The bytes of x that are one of a, b, c and e (each repeated over sixteen bytes) all
// ones, the others zero.
inline __m128i gelijk_aan_vier(__m128i x, __m128i a, __m128i b, __m128i c, __m128i e) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b)),
                        _mm_or_si128(_mm_cmpeq_epi8(x, c), _mm_cmpeq_epi8(x, e)));
}

// A bit for each byte of a mask as gelijk_aan_vier gives it, the first byte the lowest.
inline unsigned bits_van(__m128i masker) {
    return static_cast<unsigned>(_mm_movemask_epi8(masker));
}
#endif

// Calls each(place) for every place of text that holds a or b, in order: sixteen
// places at a time where the processor has SSE2 (every x86-64 one), so that a line of
// short fields is read in one pass rather than a search for each field.
template <typename Each>
void for_each_of_two(std::string_view text, char a, char b, Each each) {
    const char* const d = text.data();
    const std::size_t n = text.size();
    std::size_t k = 0;
#if defined(__x86_64__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    // The places of the sixteen from van on, but the first `gezien` of them.
    const auto plaatsen = [&](std::size_t van, std::size_t gezien) {
        const __m128i x = zestien(d + van);
        unsigned m = bits_van(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb))) >> gezien;
        for (; m != 0; m &= m - 1) each(van + gezien + static_cast<std::size_t>(__builtin_ctz(m)));
    };
    for (; k + 16 <= n; k += 16) plaatsen(k, 0);
    if (k < n && n >= 16) {
        // The last places through the last sixteen, of which those before k were seen.
        plaatsen(n - 16, k - (n - 16));
        return;
    }
#endif
    for (; k < n; ++k)
        if (d[k] == a || d[k] == b) each(k);
}

// Every byte of [p, p + n) that is one of the four characters of vier becomes door:
// sixteen places at a time where the processor has SSE2, and only where one stands.
inline void replace_four(char* p, std::size_t n, std::string_view vier, char door) {
    std::size_t k = 0;
#if defined(__x86_64__)
    const __m128i a = _mm_set1_epi8(vier[0]), b = _mm_set1_epi8(vier[1]), c = _mm_set1_epi8(vier[2]),
                  e = _mm_set1_epi8(vier[3]), nieuw = _mm_set1_epi8(door);
    for (; k + 16 <= n; k += 16) {
        const __m128i x = zestien(p + k);
        const __m128i gelijk = gelijk_aan_vier(x, a, b, c, e);
        if (bits_van(gelijk))
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k),
                             _mm_or_si128(_mm_andnot_si128(gelijk, x), _mm_and_si128(gelijk, nieuw)));
    }
#endif
    for (; k < n; ++k)
        if (p[k] == vier[0] || p[k] == vier[1] || p[k] == vier[2] || p[k] == vier[3]) p[k] = door;
}

// How many bytes of text are c: sixteen places at a time where the processor has SSE2,
// each place adding one to its byte of a running count that is summed before it can
// overflow.
inline std::size_t count_of(std::string_view text, char c) {
    const char* const d = text.data();
    const std::size_t n = text.size();
    std::size_t k = 0, aantal = 0;
#if defined(__x86_64__)
    const __m128i vc = _mm_set1_epi8(c), nul = _mm_setzero_si128();
    while (k + 16 <= n) {
        __m128i tel = nul;
        // At most 255 rounds, so that no byte of tel passes 255.
        const std::size_t eind = std::min(n - n % 16, k + 255 * 16);
        for (; k < eind; k += 16) tel = _mm_sub_epi8(tel, _mm_cmpeq_epi8(zestien(d + k), vc));
        const __m128i som = _mm_sad_epu8(tel, nul);
        aantal += static_cast<std::size_t>(_mm_cvtsi128_si64(som)) +
                  static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(som, som)));
    }
#endif
    for (; k < n; ++k) aantal += d[k] == c;
    return aantal;
}

// A hash of a text, quick for texts as short as ids: one of up to sixteen bytes is read
// in two loads (which may overlap) and mixed with its length through one wide
// multiplication; a longer one goes through the standard hash. Never 0, which the
// tables mark a free place with.
inline std::uint64_t tekst_hash(std::string_view s) {
    const char* const p = s.data();
    const std::size_t n = s.size();
    if (n > 16) {
        const std::uint64_t h = std::hash<std::string_view>{}(s);
        return h ? h : 1;
    }
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t x = 0, y = 0;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
            std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
    }
    __extension__ using Breed = unsigned __int128;
    const Breed m = static_cast<Breed>(a ^ 0xa0761d6478bd642full) * (b ^ 0xe7037ed1a0b428dbull ^ n);
    const std::uint64_t h = static_cast<std::uint64_t>(m) ^ static_cast<std::uint64_t>(m >> 64);
    return h ? h : 1;
}

// Calls each(item) for every item that the terminator ends, in order, as string_views
// into text. Text after the last terminator is no item.
template <typename Each>
void for_each_terminated(std::string_view text, char terminator, Each each) {
    std::size_t start = 0;
    for (std::size_t end = text.find(terminator); end != std::string_view::npos;
         end = text.find(terminator, start)) {
        each(text.substr(start, end - start));
        start = end + 1;
    }
}

// The items of a terminated list (fields of a record, items of a section) as texts.
std::vector<std::string> split_terminated(std::string_view text, char terminator);

// Windows-1252 -> UTF-8. Every byte maps to one character; the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same number, so that
// any byte string survives a round trip.
std::string cp1252_to_utf8(std::string_view cp1252);

// UTF-8 -> Windows-1252. A character Windows-1252 cannot hold becomes "?", and so
// does every byte of an invalid UTF-8 sequence.
std::string utf8_to_cp1252(std::string_view utf8);

// File and folder names. A name is held as a Windows-1252 text like every other, so that
// every text routine and record works on it; what Windows-1252 cannot hold of the name the
// system gives (a character such as "ł" or "Ж", a byte that is no part of a
// UTF-8 character) is held as it stands on disk: for each of its bytes the byte 0x81
// (kNaamTeken, undefined in Windows-1252 and never typed) and that byte in two upper-case
// hex digits ("ł", C5 82, is held as 81 "C5" 81 "82"). A character Windows-1252 can
// hold is its one byte, as it always was, so a name of such characters only is held as
// before. The name is read as UTF-8 whatever the locale says, as the desktop names files.
inline constexpr char kNaamTeken = '\x81';

// The bytes of a name as the system gives them -> the name as held. Lossless:
// os_name(name_from_os(x)) == x for every byte string x.
std::string name_from_os(std::string_view os_bytes);
// UTF-8 text shown on the screen -> held text: as utf8_to_cp1252, but what Windows-1252
// cannot hold is kept escaped as in a name (U+0081 stays its byte), so that a name
// shown in a control reads back as the same name.
std::string utf8_to_held(std::string_view utf8);
// A held name -> its bytes for the system. A kNaamTeken that is not followed by two
// upper-case hex digits stands for itself (U+0081), as it did in names held before.
std::string os_name(std::string_view held);
// A held text as UTF-8 for the screen: as cp1252_to_utf8, with each run of escaped bytes
// of a name as the character(s) they make; a byte that makes none is shown as U+FFFD.
std::string name_for_display(std::string_view held);
// The length in held bytes of the character at pos of a held text: 1, or the escapes
// of all bytes of one UTF-8 character of a name (3 for each).
std::size_t held_char_length(std::string_view held, std::size_t pos);
// True when the held text holds an escaped byte of a name (a character that Windows-1252
// cannot hold).
bool holds_escaped_name(std::string_view held);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fits_cp1252(std::string_view utf8);

// The text with "&", "<", ">" (and, with quotes, '"') as character references, for
// HTML and XML. Works alike on Windows-1252 and UTF-8 text (only ASCII bytes change).
std::string escape_markup(std::string_view text, bool quotes = true);

// Windows-1252 text as markup data: escape_markup, and every byte that no markup reader
// takes (the control bytes other than TAB, LF and CR, and the five bytes that
// Windows-1252 leaves undefined: 81, 8D, 8F, 90, 9D) becomes "?"; a character of a file name
// that Windows-1252 cannot hold (name_from_os) becomes its character reference ("&#x142;").
std::string escape_markup_cp1252(std::string_view cp1252, bool quotes = true);

// One Windows-1252 case table for every case-insensitive comparison.
char to_upper_cp1252(char c);
char to_lower_cp1252(char c);
std::string upper_cp1252(std::string_view s);
std::string lower_cp1252(std::string_view s);
void lower_cp1252_in_place(std::string& s);
bool equals_nocase(std::string_view a, std::string_view b);
// Position of the first case-insensitive occurrence of needle at or after from,
// or std::string::npos. An empty needle is found at from.
std::size_t find_nocase(std::string_view hay, std::string_view needle, std::size_t from = 0);

}  // namespace qz

// The data file's own byte cipher: its per-position terms, the built-in keys, and encrypting and decrypting.
#include "cipher.h"

#include <algorithm>
#include <cstdint>

#include "tekst.h"

namespace qz {

namespace {

// Reaches callers only through Standaard_sleutels; the static_assert's 257 counts the literal's
// terminating zero, which leaves exactly 256 table bytes.
constexpr char kTabel[] =
    "\x26\x0C\x61\x95\x54\x6F\xE0\xFA\x7E\xDC\xFC\x27\x99\xCE\x39\x1A"
    "\xAB\x3B\x7A\xE4\x31\x48\xBA\xAA\x40\x38\x5E\x77\x86\xEB\x4A\x16"
    "\x00\x3F\x05\xDA\xE3\x4F\xF1\xED\xFD\x87\x22\x0A\xA7\x6C\x7C\xC3"
    "\xB2\xB4\x6A\x51\x64\x58\x8F\x5B\x8E\x32\xD8\x3C\xD9\x25\xFE\x13"
    "\xA1\x2D\x83\x11\xE5\x7B\xD5\xAD\xC5\xC2\x02\x49\x3E\x7F\x04\x55"
    "\x9B\x63\x7D\x93\x52\xF2\x6B\x23\xF8\x5F\x72\x81\x19\xEE\xEC\x8B"
    "\xDE\xF6\x47\xE6\x65\x6E\xAE\xD1\xBD\xD3\x03\x44\xC0\x18\xB5\x15"
    "\x80\xF4\x36\x21\x90\xDF\xD6\x70\x75\xC9\x30\xF3\xA4\x20\x78\x88"
    "\x45\x71\xB6\x74\x46\x29\x28\x62\x9A\xC6\x0B\x98\x6D\x76\xCF\x79"
    "\xA8\x69\xF7\x94\x41\x42\x5A\xFB\xF9\x96\xC4\x3A\x66\x9F\x97\xB8"
    "\x5D\x53\xB7\x01\x2E\x17\xEF\xCC\xBB\xBE\x89\x34\xA3\x0E\xD7\xBF"
    "\x59\x5C\x24\x43\x8A\x1F\x67\x82\xB3\xE7\xD2\xCA\x2C\x9E\x56\xCB"
    "\xB0\xDB\x35\x60\x4D\x0D\x4B\xA5\xDD\xD4\xBC\x9C\xB1\x73\x50\x1C"
    "\xA2\x91\x33\xA9\x37\xC1\xF0\xA0\xCD\x85\xC8\xAC\x07\xE2\x1B\x2B"
    "\x10\xC7\xFF\x68\x84\x08\x92\xB9\xE9\x9D\x1D\x1E\xEA\x06\x8C\xA6"
    "\x0F\x8D\xD0\x4C\x14\xAF\xE8\xF5\x2A\x3D\x09\xE1\x12\x57\x4E\x2F";
static_assert(sizeof kTabel == 257, "the key table holds 256 bytes");

// A 256-byte key lets byte_at(K, m) read every m below 256, a non-empty password keeps m % L from
// dividing by zero, and non-empty data keeps run's size - 1 from wrapping.
bool refused(std::string_view data, std::string_view password, std::string_view key) {
    return key.size() != 256 || password.empty() || password.size() > 128 || data.empty();
}

// The cast to unsigned char gives 0..255 whatever the signedness of char, so no sum below goes
// negative.
unsigned byte_at(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Runs f(bytes, terms index, count) over stretches that do not pass a multiple of 256,
// so that each stretch reads the tables from the start or from where it stands.
template <typename F>
void per_blok(char* p, std::size_t n, std::size_t first, F f) {
    auto* b = reinterpret_cast<unsigned char*>(p);
    // With first 250 and n 10, the stretches are index 250 for 6 bytes and then index 0 for 4
    // bytes, so m + j never passes 255.
    std::size_t m = first % 256;
    while (n > 0) {
        const std::size_t len = std::min<std::size_t>(n, 256 - m);
        f(b, m, len);
        b += len;
        n -= len;
        m = 0;
    }
}

}  // namespace

Cipher_termen::Cipher_termen(std::string_view P, std::string_view K) {
    // One byte of data to satisfy the refusal rules, which are about password and key.
    if (refused("x", P, K)) return;
    geldig_ = true;
    const std::size_t L = P.size();
    unsigned S = 0;
    for (char c : P) S += static_cast<unsigned char>(c);
    // S is at most 128 * 255 = 32640, so it cannot wrap. For the password "ab" (bytes 97 and 98),
    // S is 195 and A is 195 / 3 = 65.
    const unsigned A = S / static_cast<unsigned>(L + 1);
    for (std::size_t m = 0; m < 256; ++m) {
        const std::size_t k = m % L;
        // na reads the password from its end and voor from its start: for "ab" at m 1, k is 1, t =
        // (97 * 1 + 65) % 256 = 162 is added to key byte 1, and voor[1] = (98 + 65) % 256 = 163.
        const unsigned t = (byte_at(P, L - 1 - k) * static_cast<unsigned>(m) + A) % 256;
        na_[m] = static_cast<unsigned char>((byte_at(K, m) + t) % 256);
        voor_[m] = static_cast<unsigned char>((byte_at(P, k) + A) % 256);
    }
}

void Cipher_termen::versleutel(char* p, std::size_t n, std::size_t first) const {
    if (!geldig_) return;
    const unsigned char* voor = voor_.data();
    const unsigned char* na = na_.data();
    // All arithmetic lands in unsigned char, so each sum and NOT wraps modulo 256; ontsleutel
    // reverses it, since c - voor gives NOT(na + b), and the NOT of that minus na is b.
    per_blok(p, n, first, [voor, na](unsigned char* b, std::size_t m, std::size_t len) {
        for (std::size_t j = 0; j < len; ++j)
            b[j] = static_cast<unsigned char>(voor[m + j] + static_cast<unsigned char>(~(na[m + j] + b[j])));
    });
}

void Cipher_termen::ontsleutel(char* p, std::size_t n, std::size_t first) const {
    if (!geldig_) return;
    const unsigned char* voor = voor_.data();
    const unsigned char* na = na_.data();
    per_blok(p, n, first, [voor, na](unsigned char* b, std::size_t m, std::size_t len) {
        for (std::size_t j = 0; j < len; ++j)
            b[j] = static_cast<unsigned char>(static_cast<unsigned char>(~(b[j] - voor[m + j])) - na[m + j]);
    });
}

namespace {

template <bool kEncrypt>
bool run(std::string& data, std::string_view P, std::string_view K) {
    if (refused(data, P, K)) return false;
    // The text counts from position 0 and its last byte is left out, so this matches piecewise
    // calls that give each piece its true position.
    const Cipher_termen termen(P, K);
    if constexpr (kEncrypt)
        termen.versleutel(data.data(), data.size() - 1, 0);
    else
        termen.ontsleutel(data.data(), data.size() - 1, 0);
    return true;
}

}  // namespace

const Cipher_sleutels& Standaard_sleutels() {
    // Built once on first use and shared by all callers; std::string(kTabel, 256) leaves out the
    // terminating zero.
    static const Cipher_sleutels s{std::string(kTabel, 256), "tinkerly", "tolv"};
    return s;
}

bool Encrypt_in_place(std::string& data, std::string_view password, std::string_view key) {
    return run<true>(data, password, key);
}

bool Decrypt_in_place(std::string& data, std::string_view password, std::string_view key) {
    return run<false>(data, password, key);
}

std::string Encrypt_string(std::string_view text, std::string_view password, std::string_view key) {
    // Works on a copy, so text stays as given; a refusal gives the empty text.
    std::string out(text);
    return Encrypt_in_place(out, password, key) ? out : std::string();
}

std::string Decrypt_string(std::string_view text, std::string_view password, std::string_view key) {
    std::string out(text);
    return Decrypt_in_place(out, password, key) ? out : std::string();
}

std::string Encrypt_bytes(std::string& data, std::string_view password, std::string_view key) {
    // data is changed in place, and its new bytes are also returned.
    return Encrypt_in_place(data, password, key) ? data : std::string();
}

std::string Decrypt_bytes(std::string& data, std::string_view password, std::string_view key) {
    return Decrypt_in_place(data, password, key) ? data : std::string();
}

bool password_matches(std::string_view stored, std::string_view typed_utf8, const Cipher_sleutels& keys) {
    // A character that fits_cp1252 rejects ends the check before any deciphering; otherwise the
    // stored text, deciphered with the keys' password word and table, must equal the typed text's
    // Windows-1252 bytes.
    if (!fits_cp1252(typed_utf8)) return false;
    return Decrypt_string(stored, keys.Woord_wachtwoord, keys.Encryptie_sleutel) ==
           utf8_to_cp1252(typed_utf8);
}

}  // namespace qz

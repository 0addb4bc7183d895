// The data file's own byte cipher: a fixed table of 256 bytes and a password text.
// It keeps the sections and the stored password of a data file unreadable to the eye;
// it is not strong encryption. The table and the two fixed words are the program's
// keys: they are read from the key file in the settings folder, which is written with
// the built-in values below when it is missing.

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

struct Cipher_sleutels {
    std::string Encryptie_sleutel;  // exactly 256 bytes
    std::string Woord_wachtwoord;   // enciphers the stored user password
    std::string Woord_secties;      // enciphers the six sections of a data file
};

// The cipher's per-position terms for one password and key table. Every term depends
// only on the position modulo 256, so with m that remainder and b a byte:
//   enciphered = voor[m] + NOT(na[m] + b)      deciphered = NOT(c - voor[m]) - na[m]
// (bytes, modulo 256). A long text is then enciphered a piece at a time at the speed of
// memory: each piece is given with the position of its first byte in the whole text.
class Cipher_termen {
  public:
    Cipher_termen(std::string_view password, std::string_view key);
    // False when the cipher refuses this password or key (nothing is then changed).
    bool geldig() const { return geldig_; }
    // The n bytes at p stand at positions first, first + 1, ... of the text. The caller
    // leaves out the text's last byte, which the cipher never changes.
    void versleutel(char* p, std::size_t n, std::size_t first) const;
    void ontsleutel(char* p, std::size_t n, std::size_t first) const;

  private:
    bool geldig_ = false;
    std::array<unsigned char, 256> voor_{};
    std::array<unsigned char, 256> na_{};
};

// The built-in keys.
const Cipher_sleutels& Standaard_sleutels();

// Enciphers or deciphers the bytes in place. Refused (false, data unchanged) when the
// key is not 256 bytes, the password is empty or longer than 128 bytes, or the data
// are empty. The last byte is never changed.
bool Encrypt_in_place(std::string& data, std::string_view password, std::string_view key);
bool Decrypt_in_place(std::string& data, std::string_view password, std::string_view key);

// The same on a copy; the empty text when refused.
std::string Encrypt_string(std::string_view text, std::string_view password, std::string_view key);
std::string Decrypt_string(std::string_view text, std::string_view password, std::string_view key);

// The same on bytes: the data are changed in place and given back; when refused the
// result is empty and the data are unchanged.
std::string Encrypt_bytes(std::string& data, std::string_view password, std::string_view key);
std::string Decrypt_bytes(std::string& data, std::string_view password, std::string_view key);

// Texts are held as their Windows-1252 bytes, so these change nothing.
inline std::string String_naar_bytes(std::string_view text) {
    return std::string(text);
}
inline std::string Bytes_naar_string(std::string_view bytes) {
    return std::string(bytes);
}

// The password check of the password prompt: the stored (enciphered) password
// deciphered with the keys in use, compared with the typed text (UTF-8, as the text box
// gives it) in Windows-1252. A typed character that Windows-1252 cannot hold never
// matches; such characters are refused where a password is typed.
bool password_matches(std::string_view stored, std::string_view typed_utf8, const Cipher_sleutels& keys);

}  // namespace qz

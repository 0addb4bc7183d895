// What the updater's tests share: a program file with a version block, a signing key
// pair made for the test, and the texts the server's answer carries.

#pragma once

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/updater/verificatie.h"

namespace qz::test {

// 16-bit little-endian word.
inline void woord(std::string& b, unsigned w) {
    b += static_cast<char>(w & 0xFF);
    b += static_cast<char>((w >> 8) & 0xFF);
}
inline void utf16(std::string& b, std::string_view s) {
    for (char c : s) woord(b, static_cast<unsigned char>(c));
    woord(b, 0);
}
inline void uitlijnen(std::string& b) {
    while (b.size() % 4 != 0) b += '\0';
}

// The bytes of a program file whose version block holds versie under "FileVersion",
// between other bytes, in the layout of a version resource.
inline std::string programma_bytes(std::string_view versie, std::string_view voor =
                                                                "\x7F"
                                                                "ELF program code") {
    std::string b(voor);
    uitlijnen(b);
    woord(b, 0);
    woord(b, 0);
    woord(b, 1);
    utf16(b, "StringFileInfo");
    uitlijnen(b);
    woord(b, 0);
    woord(b, 0);
    woord(b, 1);
    utf16(b, "040904B0");
    uitlijnen(b);
    woord(b, 0);
    woord(b, static_cast<unsigned>(versie.size() + 1));
    woord(b, 1);
    utf16(b, "FileVersion");
    uitlijnen(b);
    utf16(b, versie);
    uitlijnen(b);
    woord(b, 0);
    woord(b, 4);
    woord(b, 1);
    utf16(b, "InternalName");
    uitlijnen(b);
    utf16(b, "Quillory");
    b += std::string(64, '\0');
    b += "more program code";
    return b;
}

inline std::string base64(std::string_view bytes) {
    std::string uit((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(uit.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    uit.resize(static_cast<std::size_t>(n));
    return uit;
}

inline std::string hex(std::string_view bytes) {
    static const char* cijfers = "0123456789abcdef";
    std::string uit;
    for (char c : bytes) {
        uit += cijfers[(static_cast<unsigned char>(c) >> 4) & 0xF];
        uit += cijfers[static_cast<unsigned char>(c) & 0xF];
    }
    return uit;
}

// An Ed25519 key pair made for one test.
class Sleutelpaar {
  public:
    Sleutelpaar() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        if (!key_) throw std::runtime_error("no Ed25519 key");
    }
    // The 32 bytes of the public key.
    std::string publiek() const {
        std::string b(32, '\0');
        std::size_t n = b.size();
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(b.data()), &n);
        b.resize(n);
        return b;
    }
    // The 64-byte signature of the bytes.
    std::string onderteken(std::string_view bytes) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::string sig(64, '\0');
        std::size_t n = sig.size();
        if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
            EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &n,
                           reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1)
            throw std::runtime_error("signing failed");
        sig.resize(n);
        return sig;
    }

    Sleutelpaar(const Sleutelpaar&) = delete;
    Sleutelpaar& operator=(const Sleutelpaar&) = delete;

  private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

// The version answer for a new program: version, address, SHA-256 (hex) and signature
// (base64), each followed by "½".
inline std::string versieantwoord(std::string_view versie, std::string_view adres, std::string_view inhoud,
                                  const Sleutelpaar& sleutel) {
    std::string a;
    for (const std::string& item :
         {std::string(versie), std::string(adres), hex(sha256(inhoud)), base64(sleutel.onderteken(inhoud))}) {
        a += item;
        a += '\xBD';
    }
    return a;
}

}  // namespace qz::test

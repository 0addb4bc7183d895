// The check of a downloaded program file before it is put in place: its SHA-256 and
// its Ed25519 signature (OpenSSL). Standard library and OpenSSL only.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qz {

// The SHA-256 of the file at pad (32 bytes); nullopt when it cannot be read.
std::optional<std::string> sha256_van_bestand(const std::string& pad, std::string* fout);

// True when handtekening (64 bytes) is a valid Ed25519 signature of inhoud under the
// public key sleutel (32 bytes).
bool is_geldige_handtekening(std::string_view inhoud, std::string_view handtekening,
                             std::string_view sleutel);

// The SHA-256 of bytes (32 bytes).
std::string sha256(std::string_view bytes);

}  // namespace qz

// The check of a downloaded program file: its SHA-256 and Ed25519 signature, with OpenSSL.
#include "tools/updater/verificatie.h"

#include <openssl/evp.h>

#include <memory>

#include "base/bestanden.h"

namespace qz {
namespace {

struct PkeyVrij {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxVrij {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// Reinterprets the view's characters as the unsigned bytes OpenSSL takes, without copying, so the
// view's data must stay alive while OpenSSL uses the pointer.
const unsigned char* als_bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

std::string sha256(std::string_view bytes) {
    std::string uit(32, '\0');
    unsigned int lengte = 0;
    // EVP_Digest writes the digest into uit and its length into lengte; a failed call or a length
    // other than 32 gives an empty string, which callers treat as failure.
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(uit.data()), &lengte,
                   EVP_sha256(), nullptr) != 1 ||
        lengte != 32)
        return {};
    return uit;
}

std::optional<std::string> sha256_van_bestand(const std::string& pad, std::string* fout) {
    Reden leesfout;
    const auto inhoud = read_whole_file(pad, &leesfout);
    if (!inhoud) {
        if (fout) *fout = leesfout.engels();
        return std::nullopt;
    }
    std::string h = sha256(*inhoud);
    // An empty string from sha256 is its only failure signal, since a real digest is always 32
    // bytes.
    if (h.empty()) {
        if (fout) *fout = "SHA-256 failed";
        return std::nullopt;
    }
    return h;
}

bool is_geldige_handtekening(std::string_view inhoud, std::string_view handtekening,
                             std::string_view sleutel) {
    // Raw Ed25519 public keys are 32 bytes and signatures 64, so other sizes are rejected before
    // OpenSSL is called.
    if (sleutel.size() != 32 || handtekening.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, PkeyVrij> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, als_bytes(sleutel), sleutel.size()));
    if (!key) return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxVrij> ctx(EVP_MD_CTX_new());
    // The digest type is null because Ed25519 hashes the message itself, so the whole content is
    // checked in the one EVP_DigestVerify call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only a result of 1 counts as valid; 0 (bad signature) and negative values (errors) both give
    // false.
    return EVP_DigestVerify(ctx.get(), als_bytes(handtekening), handtekening.size(), als_bytes(inhoud),
                            inhoud.size()) == 1;
}

}  // namespace qz

// The digest of a file's bytes: 64-bit hashes of its blocks, combined with its size.
#include "inhoudsdigest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qz {

namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ull;

// memcpy allows unaligned reads, and the swap on big-endian hosts reads the bytes as
// little-endian, so the same bytes hash alike on either byte order.
std::uint64_t lees64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

std::uint32_t lees32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

std::uint64_t ronde(std::uint64_t acc, std::uint64_t invoer) {
    acc += invoer * kP2;
    return std::rotl(acc, 31) * kP1;
}

std::uint64_t samen(std::uint64_t acc, std::uint64_t v) {
    acc ^= ronde(0, v);
    return acc * kP1 + kP4;
}

// The digest of the block hashes in order and the size.
std::uint64_t combineer(const std::vector<std::uint64_t>& blokken, std::uint64_t grootte) {
    // The size is the seed, so equal block hashes with different sizes give different digests; the
    // hashes are hashed as raw bytes in block order.
    return hash64(blokken.data(), blokken.size() * sizeof(std::uint64_t), grootte);
}

}  // namespace

std::uint64_t hash64(const void* data, std::size_t n, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const eind = p + n;
    std::uint64_t h;
    // Inputs of 32 bytes or more run four lanes over 32-byte stripes. For n = 45, one stripe
    // covers bytes 0..31 (grens is 13, so p = 32 ends the loop), and the 13 bytes left go below as
    // one 8-byte word, one 4-byte word and one single byte.
    if (n >= 32) {
        std::uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
        for (const unsigned char* grens = eind - 32; p <= grens; p += 32) {
            v1 = ronde(v1, lees64(p));
            v2 = ronde(v2, lees64(p + 8));
            v3 = ronde(v3, lees64(p + 16));
            v4 = ronde(v4, lees64(p + 24));
        }
        h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
        h = samen(h, v1);
        h = samen(h, v2);
        h = samen(h, v3);
        h = samen(h, v4);
    } else {
        h = seed + kP5;
    }
    h += static_cast<std::uint64_t>(n);
    for (; eind - p >= 8; p += 8) h = std::rotl(h ^ ronde(0, lees64(p)), 27) * kP1 + kP4;
    if (eind - p >= 4) {
        h = std::rotl(h ^ (std::uint64_t{lees32(p)} * kP1), 23) * kP2 + kP3;
        p += 4;
    }
    for (; p < eind; ++p) h = std::rotl(h ^ (*p * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

void Digestmaker::neem(std::string_view bytes) {
    grootte_ += bytes.size();
    while (!bytes.empty()) {
        // With nothing pending, whole blocks are hashed straight from the input; otherwise bytes
        // top up rest_ first. Taking 100000 bytes and then 40000: the first call hashes one block
        // and keeps 34464, the second adds 31072 to complete block two and keeps 8928, the same as
        // 140000 bytes taken at once.
        if (rest_.empty() && bytes.size() >= kDigestblok) {
            blokken_.push_back(hash64(bytes.data(), kDigestblok, 0));
            bytes.remove_prefix(kDigestblok);
            continue;
        }
        const std::size_t n = std::min(kDigestblok - rest_.size(), bytes.size());
        rest_.append(bytes.substr(0, n));
        bytes.remove_prefix(n);
        if (rest_.size() == kDigestblok) {
            blokken_.push_back(hash64(rest_.data(), rest_.size(), 0));
            rest_.clear();
        }
    }
}

// The pending rest is hashed onto a copy of the block list, so more bytes can be taken afterwards
// and the digest asked for again.
std::uint64_t Digestmaker::digest() const {
    if (rest_.empty()) return combineer(blokken_, grootte_);
    std::vector<std::uint64_t> alle = blokken_;
    alle.push_back(hash64(rest_.data(), rest_.size(), 0));
    return combineer(alle, grootte_);
}

std::uint64_t inhoudsdigest(std::string_view bytes) {
    Digestmaker d;
    d.neem(bytes);
    return d.digest();
}

// aantal_ is the size in blocks rounded up, 0 for an empty file; make_unique value-initializes the
// flags to false.
Stukkendigest::Stukkendigest(std::uint64_t grootte)
    : grootte_(grootte),
      aantal_(static_cast<std::size_t>((grootte + kDigestblok - 1) / kDigestblok)),
      hashes_(aantal_),
      klaar_(std::make_unique<std::atomic<bool>[]>(aantal_)) {}

Stukkendigest::~Stukkendigest() = default;

void Stukkendigest::neem(std::uint64_t offset, const char* bytes, std::size_t n) {
    // Bytes past the known size are dropped, so a piece that runs over the end counts only up to
    // it.
    if (offset >= grootte_) return;
    const std::uint64_t tot = std::min<std::uint64_t>(offset + n, grootte_);
    for (std::size_t b = static_cast<std::size_t>(offset / kDigestblok); b < aantal_; ++b) {
        const std::uint64_t begin = std::uint64_t{b} * kDigestblok;
        if (begin >= tot) break;
        if (klaar_[b].load(std::memory_order_acquire)) continue;
        const std::uint64_t eind = std::min<std::uint64_t>(begin + kDigestblok, grootte_);
        const std::uint64_t van = std::max(offset, begin), tot_hier = std::min(tot, eind);
        const char* const stuk = bytes + (van - offset);
        // A piece covering the whole block is hashed without the lock; when two threads complete
        // the same block, only the one whose exchange finds false stores its hash.
        if (van == begin && tot_hier == eind) {
            const std::uint64_t h = hash64(stuk, static_cast<std::size_t>(eind - begin), 0);
            if (!klaar_[b].exchange(true, std::memory_order_acq_rel)) hashes_[b] = h;
            continue;
        }
        // A part of the block: kept until the parts together cover it.
        const std::lock_guard<std::mutex> slot(m_);
        // Checked again under the lock, since another thread may have completed the block after
        // the first check.
        if (klaar_[b].load(std::memory_order_acquire)) continue;
        auto& delen = delen_[b];
        delen.emplace_back(static_cast<std::size_t>(van - begin),
                           std::string(stuk, static_cast<std::size_t>(tot_hier - van)));
        std::sort(delen.begin(), delen.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        const std::size_t lengte = static_cast<std::size_t>(eind - begin);
        // Sorted by place, the parts cover the block from its start as long as each one starts at
        // or before what is covered so far: parts at 0..40000 and 30000..65536 cover all 65536
        // bytes, while a gap stops the sweep and the parts wait for more.
        std::size_t gedekt = 0;
        for (const auto& [plaats, tekst] : delen) {
            if (plaats > gedekt) break;
            gedekt = std::max(gedekt, plaats + tekst.size());
        }
        if (gedekt < lengte) continue;
        std::string blok(lengte, '\0');
        for (const auto& [plaats, tekst] : delen)
            std::memcpy(blok.data() + plaats, tekst.data(), tekst.size());
        const std::uint64_t h = hash64(blok.data(), blok.size(), 0);
        if (!klaar_[b].exchange(true, std::memory_order_acq_rel)) hashes_[b] = h;
        delen_.erase(b);
    }
}

std::optional<std::uint64_t> Stukkendigest::digest(const Lezer& lees) {
    std::string blok;
    for (std::size_t b = 0; b < aantal_; ++b) {
        if (klaar_[b].load(std::memory_order_acquire)) continue;
        const std::uint64_t begin = std::uint64_t{b} * kDigestblok;
        // Only the last block may be shorter: with size 100000, the second block is read as its
        // 34464 bytes.
        blok.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kDigestblok, grootte_ - begin)));
        // A failed read returns at once, leaving the blocks read before it marked as done.
        if (!lees(begin, blok.data(), blok.size())) return std::nullopt;
        hashes_[b] = hash64(blok.data(), blok.size(), 0);
        klaar_[b].store(true, std::memory_order_release);
    }
    delen_.clear();
    return combineer(hashes_, grootte_);
}

}  // namespace qz

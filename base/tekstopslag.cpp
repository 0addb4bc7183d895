// A store of texts in large blocks: texts copied in keep their place until it is dropped.
#include "base/tekstopslag.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "base/geheugen.h"

namespace qz {
namespace {

// A block grows with the store, up to this size; a larger text gets a block of its own size.
constexpr std::size_t kKleinsteBlok = 256;
constexpr std::size_t kGrootsteBlok = std::size_t{8} << 20;

}  // namespace

Tekstopslag::Tekstopslag(Tekstopslag&& other) noexcept
    : blokken_(std::move(other.blokken_)),
      vrij_(std::exchange(other.vrij_, nullptr)),
      over_(std::exchange(other.over_, 0)),
      capaciteit_(std::exchange(other.capaciteit_, 0)) {
    other.blokken_.clear();
}

Tekstopslag& Tekstopslag::operator=(Tekstopslag&& other) noexcept {
    if (this != &other) {
        blokken_ = std::move(other.blokken_);
        other.blokken_.clear();
        vrij_ = std::exchange(other.vrij_, nullptr);
        over_ = std::exchange(other.over_, 0);
        capaciteit_ = std::exchange(other.capaciteit_, 0);
    }
    return *this;
}

void Tekstopslag::Vrij::operator()(char* p) const {
    std::free(p);
}

void Tekstopslag::nieuw_blok(std::size_t grootte) {
    char* const p = static_cast<char*>(groot_blok(grootte));
    if (!p) throw std::bad_alloc();
    blokken_.push_back({std::unique_ptr<char, Vrij>(p), grootte});
    vrij_ = blokken_.back().data.get();
    over_ = grootte;
    capaciteit_ += grootte;
}

std::string_view Tekstopslag::bewaar(std::string_view tekst) {
    // An empty text still points somewhere, as an empty std::string does.
    if (tekst.empty()) return std::string_view("", 0);
    const std::span<char> plek = neem_ruimte(tekst.size());
    std::memcpy(plek.data(), tekst.data(), tekst.size());
    return {plek.data(), plek.size()};
}

std::span<char> Tekstopslag::neem_ruimte(std::size_t bytes) {
    if (bytes > over_) {
        // Each new block holds twice what the store held before it, so that a list of
        // many texts soon takes them in large blocks.
        const std::size_t groei = std::clamp(2 * capaciteit_, kKleinsteBlok, kGrootsteBlok);
        nieuw_blok(std::max(bytes, groei));
        // A large block fills page after page: large pages for it where the system has
        // them, to the end of the block (past the room asked for, which its last large
        // page may hold).
        if (over_ >= kGrootsteBlok / 2) vraag_grote_paginas(vrij_, groot_blok_maat(over_));
    }
    char* const p = vrij_;
    vrij_ += bytes;
    over_ -= bytes;
    return {p, bytes};
}

std::span<char> Tekstopslag::ruimte_vooruit(std::size_t bytes) const {
    return {vrij_, std::min(over_, bytes)};
}

void Tekstopslag::reserveer(std::size_t bytes) {
    if (bytes <= over_) return;
    nieuw_blok(bytes);
    maak_aanwezig(vrij_, over_);
}

void Tekstopslag::maak_ruimte(std::size_t bytes) {
    if (bytes <= over_) return;
    nieuw_blok(bytes);
    vraag_grote_paginas(vrij_, groot_blok_maat(over_));
}

void Tekstopslag::neem_over(Tekstopslag&& other) {
    if (&other == this || other.blokken_.empty()) return;
    if (blokken_.empty()) {
        *this = std::move(other);
        return;
    }
    // The free room stays that of this store's last block (the order of the blocks
    // does not matter).
    blokken_.reserve(blokken_.size() + other.blokken_.size());
    for (Blok& b : other.blokken_) blokken_.push_back(std::move(b));
    capaciteit_ += other.capaciteit_;
    other.blokken_.clear();
    other.vrij_ = nullptr;
    other.over_ = 0;
    other.capaciteit_ = 0;
}

void Tekstopslag::clear() {
    blokken_.clear();
    vrij_ = nullptr;
    over_ = 0;
    capaciteit_ = 0;
}

}  // namespace qz

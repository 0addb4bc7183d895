// The ids of repeated lines of a bank file, and the repeats that a data file made before already holds.
#include "app/herhaling.h"

#include <algorithm>
#include <cstring>

#include "app/mutaties.h"
#include "base/geheugen.h"

namespace qz {

std::string repeat_id(std::string_view id, unsigned n) {
    if (id.size() <= 4 || id.size() > 12) return std::string(id);
    const std::string_view hex = id.substr(4);
    std::uint32_t crc = 0;
    for (char c : hex) {
        int v = 0;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return std::string(id);
        crc = crc << 4 | static_cast<std::uint32_t>(v);
    }
    // The CRC register after the id text is the CRC without its final inversion; the
    // marker and the number follow it.
    std::string staart(1, kGereserveerdTeken);
    staart += std::to_string(n);
    const std::uint32_t verder = CRC32_Afsluiten(CRC32_Bijwerken(staart, CRC32_Afsluiten(crc)));
    return std::string(id.substr(0, 4)) + CRC32_hex(verder);
}

void Regel_ids::reserve(std::size_t n) {
    // At most half full, with a margin for the repeats' ids.
    if (2 * n + 16 > slots_.size()) grow(2 * n + 16);
    // Their texts as many as the table takes before it grows; an id is a
    // four-character prefix and eight hexadecimal digits.
    const std::size_t ids = slots_.size() / 2;
    reserveer_aanwezig(teksten_, ids * 12);
    reserveer_aanwezig(begin_, ids + 1);
}

void Regel_ids::grow(std::size_t min_slots) {
    std::size_t n = 16;
    while (n < min_slots) n *= 2;
    Groot_vector<Slot> oud = std::move(slots_);
    vul_aanwezig(slots_, n, Slot{});
    for (const Slot& s : oud) {
        if (s.hash == 0) continue;
        std::size_t i = s.hash & (n - 1);
        while (slots_[i].hash != 0) i = (i + 1) & (n - 1);
        slots_[i] = s;
    }
}

void Regel_ids::vooraf(std::uint64_t eigen_hash) const {
    if (slots_.empty()) return;
    __builtin_prefetch(&slots_[eigen_hash & (slots_.size() - 1)]);
}

Regel_ids::Slot& Regel_ids::slot(std::string_view id, std::uint64_t h) {
    if (2 * (used_ + 1) > slots_.size()) grow(2 * (used_ + 1));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.hash == h && tekst(s) == id) return s;
        if (s.hash == 0) {
            s.hash = h;
            s.nummer = static_cast<std::uint32_t>(begin_.size() - 1);
            teksten_.insert(teksten_.end(), id.begin(), id.end());
            begin_.push_back(teksten_.size());
            ++used_;
            return s;
        }
    }
}

Regel_ids::Id Regel_ids::geef(const std::string& eigen_id) {
    return geef(eigen_id, tekst_hash(eigen_id));
}

Regel_ids::Id Regel_ids::geef(const std::string& eigen_id, std::uint64_t eigen_hash) {
    Id r;
    Slot* eigen = &slot(eigen_id, eigen_hash);
    r.keer = (++eigen->keren) & ~kGegeven;
    r.id = eigen_id;
    if (!(eigen->keren & kGegeven)) {
        // The common case: the first line of its id text, whose id no repeat got.
        eigen->keren |= kGegeven;
        return r;
    }
    // A repeat, or (rarely) a line whose own id an earlier repeat already got.
    r.eigen = false;
    for (unsigned n = std::max(r.keer, 2u);; ++n) {
        r.id = repeat_id(eigen_id, n);
        Slot& s = slot(r.id, tekst_hash(r.id));
        if (!(s.keren & kGegeven)) {
            s.keren |= kGegeven;
            return r;
        }
    }
}

bool Oude_herhalingen::neem(const QF_Data& data, const std::string& eerste_id) {
    if (!over_) {
        // No record holds the id as a field at all: none carries it, and the records
        // need not be counted.
        if (!Zoek_mutatie_index(data, eerste_id)) return false;
        over_.emplace();
        for (std::string_view record : data.lst_mutaties) {
            std::size_t k = 0;
            for_each_terminated(record, kVeldTeken, [&](std::string_view f) {
                if (k++ == Veld_MuID && !f.empty()) ++(*over_)[std::string(f)];
            });
        }
        for_each_terminated(genomen_, kVeldTeken, [&](std::string_view id) {
            const auto it = over_->find(std::string(id));
            if (it != over_->end() && it->second > 0) --it->second;
        });
        std::string().swap(genomen_);
    }
    const auto it = over_->find(eerste_id);
    if (it == over_->end() || it->second == 0) return false;
    --it->second;
    return true;
}

void Oude_herhalingen::neem_eerste(const std::string& eerste_id) {
    if (over_) {
        const auto it = over_->find(eerste_id);
        if (it != over_->end() && it->second > 0) --it->second;
        return;
    }
    genomen_ += eerste_id;
    genomen_ += kVeldTeken;
}

}  // namespace qz

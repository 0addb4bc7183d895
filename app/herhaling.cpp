// The ids of repeated lines of a bank file, and the repeats that a data file made before already holds.
#include "app/herhaling.h"

#include <charconv>

#include "app/mutaties.h"

namespace qz {
namespace {

// Upper-case hexadecimal without leading zeros, as the ids write a CRC.
std::string hex_of(std::uint32_t v) {
    char buf[9];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string r(buf, p);
    for (char& c : r)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

}  // namespace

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
    return std::string(id.substr(0, 4)) + hex_of(verder);
}

Regel_ids::Id Regel_ids::geef(const std::string& eigen_id) {
    Id r;
    r.keer = ++keren_[eigen_id];
    r.id = eigen_id;
    // A repeat, or (rarely) a line whose own id an earlier repeat already got.
    for (unsigned n = std::max(r.keer, 2u); gegeven_.count(r.id); ++n) r.id = repeat_id(eigen_id, n);
    gegeven_.insert(r.id);
    return r;
}

bool Oude_herhalingen::neem(const QF_Data& data, const std::string& eerste_id) {
    if (!over_) {
        over_.emplace();
        for (const std::string& record : data.lst_mutaties) {
            std::size_t k = 0;
            for_each_terminated(record, kVeldTeken, [&](std::string_view f) {
                if (k++ == Veld_MuID && !f.empty()) ++(*over_)[std::string(f)];
            });
        }
    }
    const auto it = over_->find(eerste_id);
    if (it == over_->end() || it->second == 0) return false;
    --it->second;
    return true;
}

}  // namespace qz

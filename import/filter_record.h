// A bank filter definition: the 51 fields FF_0 to FF_50. FF_5, FF_8, FF_14, FF_18,
// FF_19 and FF_20 are single-precision numbers, the other 45 are texts.

#pragma once

#include <array>
#include <string>

namespace qz {

struct Filter_record {
    // The text fields by number; the slots of the six number fields stay unused.
    std::array<std::string, 51> FF{};
    float FF_5 = 0;
    float FF_8 = 0;
    float FF_14 = 0;
    float FF_18 = 0;
    float FF_19 = 0;
    float FF_20 = 0;

    static constexpr bool Is_getal(int k) {
        return k == 5 || k == 8 || k == 14 || k == 18 || k == 19 || k == 20;
    }
    float& Getal(int k);
    float Getal(int k) const;

    bool operator==(const Filter_record&) const = default;
};

}  // namespace qz

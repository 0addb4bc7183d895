// How far apart two drawn figures are: the pixels inked in one of them only, best laid over.
#pragma once

#include <algorithm>
#include <set>
#include <utility>

namespace qz::test {

using Figuur = std::set<std::pair<int, int>>;  // inked pixels (x, y), from the box's top left

// How many pixels tell two figures apart: the pixels inked in one of them only, with the
// two laid over each other as well as they match (shifted by up to two pixels each way).
inline int verschil(const Figuur& a, const Figuur& b) {
    int beste = static_cast<int>(a.size() + b.size());
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            int n = 0;
            for (const auto& [x, y] : a)
                if (!b.count({x + dx, y + dy})) ++n;
            for (const auto& [x, y] : b)
                if (!a.count({x - dx, y - dy})) ++n;
            beste = std::min(beste, n);
        }
    return beste;
}

}  // namespace qz::test

// The chart's own digits for the amount labels: one glyph of 5 by 7 pixels per digit and the minus.
#include "charts/lijn_cijfers.h"

#include <algorithm>
#include <array>

namespace qz {
namespace {

constexpr int kBreed = 5, kHoog = 7;        // a glyph
constexpr int kCelBreed = 6, kCelHoog = 8;  // a glyph with the room after and above it

using Glyph = std::array<const char*, kHoog>;

// Drawn so that no two are alike in more than a few pixels: the 3 flat on top, unlike the
// round 2; the 0 narrow, unlike the 8 with its waist.
constexpr std::array<Glyph, 10> kCijfers = {{
    {".##..", "#..#.", "#..#.", "#..#.", "#..#.", "#..#.", ".##.."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
}};
constexpr Glyph kMin = {".....", ".....", ".....", "####.", ".....", ".....", "....."};

const Glyph* glyph(char c) {
    if (c >= '0' && c <= '9') return &kCijfers[static_cast<std::size_t>(c - '0')];
    if (c == '-') return &kMin;
    return nullptr;
}

}  // namespace

bool is_figuur(const std::string& tekst) {
    if (tekst.empty()) return false;
    const std::size_t begin = tekst[0] == '-' ? 1 : 0;
    if (begin == tekst.size()) return false;
    return std::all_of(tekst.begin() + static_cast<std::ptrdiff_t>(begin), tekst.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

TekstMasker figuur_masker(const std::string& tekst, int schaal) {
    const int s = std::clamp(schaal, 1, 64);
    TekstMasker m;
    const int tekens = static_cast<int>(std::min<std::size_t>(tekst.size(), 4096));
    m.breedte = std::max(1, tekens * kCelBreed * s);
    m.hoogte = kCelHoog * s;
    m.bits.assign(static_cast<std::size_t>(m.breedte) * static_cast<std::size_t>(m.hoogte), 0);
    for (int i = 0; i < tekens; ++i) {
        const Glyph* g = glyph(tekst[static_cast<std::size_t>(i)]);
        if (!g) continue;
        for (int y = 0; y < kHoog; ++y)
            for (int x = 0; x < kBreed; ++x) {
                if ((*g)[static_cast<std::size_t>(y)][x] != '#') continue;
                for (int dy = 0; dy < s; ++dy)
                    for (int dx = 0; dx < s; ++dx) {
                        const int px = (i * kCelBreed + x) * s + dx, py = (kCelHoog - kHoog + y) * s + dy;
                        m.bits[static_cast<std::size_t>(py) * static_cast<std::size_t>(m.breedte) +
                               static_cast<std::size_t>(px)] = 1;
                    }
            }
    }
    return m;
}

}  // namespace qz

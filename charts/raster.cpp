// The pixel surface the charts draw on: 1-pixel lines, reading pixels, flood fill and copying layers.
#include "charts/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qz {

// NaN fails both tests and, not being above zero, becomes -1000000000; infinities and values
// beyond a billion become plus or minus a billion, which line() then rejects as far outside.
int pixel_coord(double v) {
    if (!(v > -1e9 && v < 1e9)) return v > 0 ? 1000000000 : -1000000000;
    return static_cast<int>(std::nearbyint(v));
}

// Negative sizes are clamped to zero, and the pixel count is multiplied in size_t so a large width
// times height cannot overflow int.
void Raster::resize(int width, int height, std::uint32_t color) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), color);
}

void Raster::clear(std::uint32_t color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void Raster::set_pixel(int x, int y, std::uint32_t color) {
    if (inside(x, y)) at(x, y) = color;
}

std::uint32_t Raster::pixel(int x, int y) const {
    if (!inside(x, y)) return kBuiten;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Raster::line(double fx0, double fy0, double fx1, double fy1, std::uint32_t color) {
    int x0 = pixel_coord(fx0), y0 = pixel_coord(fy0);
    const int x1 = pixel_coord(fx1), y1 = pixel_coord(fy1);
    // A line far outside the surface sets nothing; this also keeps the walk short.
    const int grens = 1 << 24;
    if (std::abs(x0) > grens || std::abs(y0) > grens || std::abs(x1) > grens || std::abs(y1) > grens) return;
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Integer error of the line walk with dy negative; from (0,0) to (3,1): dx=3, dy=-1, err=2,
    // and the pixels set are (0,0), (1,0), (2,1).
    int err = dx + dy;
    // The loop ends on reaching the end point before setting it, which is why the end pixel is
    // left out.
    while (x0 != x1 || y0 != y1) {
        set_pixel(x0, y0, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Raster::flood_fill(int x, int y, std::uint32_t color, std::vector<std::size_t>* changed) {
    if (!inside(x, y)) return;
    const std::uint32_t seed = at(x, y);
    // Without this return the fill would never end, because filled pixels would still match the
    // seed colour.
    if (seed == color) return;
    // Scanline fill: each run of the seed colour is filled whole, and the rows above
    // and below it are searched for runs still to fill.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // An entry may have been filled by another run after it was pushed, so it is skipped.
        if (at(px, py) != seed) continue;
        int l = px, r = px;
        while (l > 0 && at(l - 1, py) == seed) --l;
        while (r + 1 < width_ && at(r + 1, py) == seed) ++r;
        for (int i = l; i <= r; ++i) at(i, py) = color;
        if (changed)
            for (int i = l; i <= r; ++i)
                changed->push_back(static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                                   static_cast<std::size_t>(i));
        // Only the first pixel of each matching run in the row above or below is pushed, keeping
        // the stack to one entry per run.
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= height_) continue;
            bool in_run = false;
            for (int i = l; i <= r; ++i) {
                const bool match = at(i, ny) == seed;
                if (match && !in_run) stack.emplace_back(i, ny);
                in_run = match;
            }
        }
    }
}

void Raster::restore(const std::vector<std::size_t>& positions, std::uint32_t color) {
    for (std::size_t p : positions)
        if (p < pixels_.size()) pixels_[p] = color;
}

void Raster::copy_from(const Raster& layer) {
    const int w = std::min(width_, layer.width_);
    const int h = std::min(height_, layer.height_);
    // An empty width or height copies nothing; each row is read at the layer's own width as its
    // stride.
    if (w <= 0) return;
    for (int y = 0; y < h; ++y) {
        const auto* src =
            &layer.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(layer.width_)];
        std::copy(src, src + w, &at(0, y));
    }
}

}  // namespace qz

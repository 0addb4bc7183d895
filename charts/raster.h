// A pixel surface of 32-bit colour values (red + 256 x green + 65536 x blue) that the
// chart controls draw on, with exactly the operations they need: clearing, a 1-pixel
// line that leaves out its end pixel, reading one pixel, a 4-connected flood fill of
// the seed's colour, and copying another layer onto it. Nothing is blended or
// smoothed: every pixel holds one of the colours drawn.

#pragma once

#include <cstdint>
#include <vector>

#include "base/kleurwaarde.h"

namespace qz {

inline constexpr std::uint32_t kZwart = 0;

class Raster {
  public:
    // What a read outside the surface gives: no colour value has its top byte set.
    static constexpr std::uint32_t kBuiten = 0xFFFFFFFFu;

    Raster() = default;
    Raster(int width, int height, std::uint32_t color) { resize(width, height, color); }

    // A new size; every pixel takes the colour.
    void resize(int width, int height, std::uint32_t color);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    void clear(std::uint32_t color);
    // Outside the surface: ignored, or kBuiten when read.
    void set_pixel(int x, int y, std::uint32_t color);
    std::uint32_t pixel(int x, int y) const;

    // A line from the first point to the second, both rounded to whole pixels (halves
    // to the even neighbour); the end pixel is not set, so a line to its own start
    // sets nothing and a chain of lines sets every joint once.
    void line(double x0, double y0, double x1, double y1, std::uint32_t color);

    // Fills the area of the seed pixel's colour that holds the seed, through edges only
    // (a diagonal step does not connect), with the colour. Nothing happens when the
    // seed lies outside or already has that colour. changed, when given, receives the
    // position (y x width + x) of every pixel filled.
    void flood_fill(int x, int y, std::uint32_t color, std::vector<std::size_t>* changed = nullptr);
    // Gives the listed pixels the colour.
    void restore(const std::vector<std::size_t>& positions, std::uint32_t color);

    // Copies the layer's pixels onto this surface, both from the top left; what falls
    // outside this surface is left out.
    void copy_from(const Raster& layer);

  private:
    std::uint32_t& at(int x, int y) {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// A coordinate rounded to a whole pixel, halves to the even neighbour; far outside
// every surface for values no int holds.
int pixel_coord(double v);

}  // namespace qz

// The program's own 3-D pie control, without its window: an elliptical top face, a
// side band of a given depth and cut faces where the pie is not full, drawn from a
// list of percentages on a pixel surface, coloured from a palette of face and side
// colour pairs. The slice under the pointer is found through a hidden hit map: the
// same pie drawn as 100 slices of 1 %, each in its own grey (grey k for the
// percentages k to k + 1).
//
// The window layer shows surface() pixel for pixel and passes the pointer on to
// mouse_move, mouse_down and mouse_up; the control answers through the four events.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/raster.h"
#include "platform/berichten.h"

namespace qz {

struct PieceInfo {
    std::int16_t StartPercent = 0;  // first whole percentage of the slice
    std::int16_t EndPercent = 0;    // first whole percentage after it
    std::string Color;              // face colour value in decimal digits
    std::string SideColor;          // side colour value in decimal digits
    bool operator==(const PieceInfo&) const = default;
};

// The hit map lies on this colour, whatever the visible background: it is no grey, so
// no pixel outside the pie can be read as a slice.
inline constexpr std::uint32_t kHitMapAchtergrond = RGB(255, 0, 255);

// The sizes the control draws at least, and at most (a larger request is drawn at the
// largest size).
inline constexpr int kMinBreedte = 200;
inline constexpr int kMinHoogte = 100;
inline constexpr int kMinLengte = 15;
inline constexpr int kMaxMaat = 8000;

class Pie {
  public:
    // The box for the over-100 % message; may be null (no message then).
    explicit Pie(platform::MessageBoxes* berichten = nullptr);

    // Draws the pie of these percentages (element k becomes slice k) with a top face of
    // Width by Height pixels and a side band Length deep; first the hit map, then the
    // visible pie. A call made while a drawing runs is drawn once that drawing ends,
    // with the newest arguments.
    void CreatePie(const std::vector<double>& Percentages, double Width, double Height, double Length,
                   int HitMap = 0);
    // Adds a face and side colour pair to the palette; the first pair after
    // ClearColors replaces the six default pairs.
    void NewColor(std::uint32_t face, std::uint32_t side);
    // The six default pairs again.
    void ClearColors();
    std::uint32_t Backcolor() const { return back_color_; }
    void set_Backcolor(std::uint32_t color);
    // Sizes of the last pie drawn.
    std::int16_t PieChartWidth() const { return width_; }
    std::int16_t PieChartHeight() const { return height_; }
    std::int16_t PieChartLength() const { return length_; }

    // The pointer over the control, in its pixels; button 1 left, 2 right, 4 middle.
    void mouse_move(int button, float x, float y);
    void mouse_down(int button, float x, float y);
    void mouse_up(int button, float x, float y);
    // Events: slice index (the position in the percentage list, -1 for none), button
    // and pointer position.
    using PieceEvent = std::function<void(int index, int button, float x, float y)>;
    PieceEvent MouseOverPiePiece;
    PieceEvent MouseDownPiePiece;
    PieceEvent MouseUpPiePiece;
    PieceEvent MouseOutPiePiece;
    // Runs whenever the surface changed (the window repaints).
    std::function<void()> on_surface_change;

    // The slice under a point: its index, or -1.
    int GetPieceAt(float x, float y) const;

    // What the control holds.
    const Raster& surface() const { return surface_; }
    const Raster& hit_map() const { return picture4_; }
    const std::vector<PieceInfo>& Pieces() const { return pieces_; }
    const std::vector<std::uint32_t>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& SideColors() const { return side_colors_; }
    bool UsingDefaultColors() const { return using_default_colors_; }
    bool HitMapMode() const { return hit_map_mode_; }
    // The status label: "Creating chart..." until an error replaces it.
    const std::string& LblInfo() const { return lbl_info_; }

  private:
    struct Request {
        std::vector<double> percentages;
        double width, height, length;
        int hit_map;
    };
    void draw(const std::vector<double>& p, double Width, double Height, double Length, int HitMap);
    void draw_outline(int T, bool second_pass);
    void SetDefaultColors();
    std::uint32_t GetColor(int k) const;
    std::uint32_t GetSideColor(int k) const;
    // Rim point of a percentage, and of an angle.
    void PercentToPoint(double p, double& x, double& y) const;
    void AngleToPoint(double a, double& x, double& y) const;
    // Fills the area at the seed (rounded, halves to even) when the seed pixel has the
    // background colour of this drawing.
    void fill_at(double x, double y, std::uint32_t color);

    platform::MessageBoxes* berichten_;
    std::vector<std::uint32_t> colors_;
    std::vector<std::uint32_t> side_colors_;
    bool using_default_colors_ = true;
    std::vector<PieceInfo> pieces_;
    std::int16_t width_ = 0;
    std::int16_t height_ = 0;
    std::int16_t length_ = 0;
    bool hit_map_mode_ = false;
    std::uint32_t back_color_ = RGB(212, 208, 200);
    Raster surface_;
    Raster picture2_;
    Raster picture4_;
    std::string lbl_info_ = "Creating chart...";
    // The sizes of the drawing that runs, as doubles, and its background.
    double W_ = 0, H_ = 0, L_ = 0;
    std::uint32_t bg_ = 0;
    bool drawing_ = false;
    std::optional<Request> pending_;
    std::vector<std::size_t> fill_trail_;
};

// The angle of a percentage: 0 at 38 %, growing clockwise on the screen.
double pie_angle(double p);

}  // namespace qz

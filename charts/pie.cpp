// The program's own 3-D pie control without its window: drawing the slices, the palette and the hit map.
#include "charts/pie.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace qz {
namespace {

constexpr double kPi = 3.14159265358979;

// The six pairs the control starts with: face and side colour.
constexpr std::uint32_t kStandaardKleuren[6][2] = {
    {RGB(254, 176, 16), RGB(214, 145, 1)}, {RGB(0, 145, 215), RGB(0, 115, 165)},
    {RGB(1, 169, 44), RGB(1, 122, 32)},    {RGB(210, 44, 2), RGB(155, 33, 2)},
    {RGB(250, 206, 1), RGB(205, 169, 1)},  {RGB(193, 2, 170), RGB(135, 1, 122)},
};

// A size as drawn: at least the minimum, at most kMaxMaat, whole pixels.
int limited(double v, int minimum) {
    // A NaN size fails the test and becomes the minimum too. Rounding is halves to even:
    // limited(150.4, 200) gives 200, limited(250.5, 200) gives 250 and limited(9000, 15) gives
    // 8000.
    if (!(v >= minimum)) v = minimum;
    if (v > kMaxMaat) v = kMaxMaat;
    return static_cast<int>(std::nearbyint(v));
}

// Runs one drawing step; a step that fails is skipped and the next one runs.
template <typename F>
void step(F&& f) {
    // Only std::exception is caught, and anything else reaches the caller. Whatever the step did
    // before it threw stays done.
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Fifty percent is half a turn. 38 % gives angle 0, the right end of the ellipse, and 63 % gives
// π/2, the front, since screen y grows downward. 88 % gives π, the left end, and 13 % gives −π/2,
// the back.
double pie_angle(double p) {
    return (p - 38) / 50 * kPi;
}

// using_default_colors_ starts true, so the first NewColor replaces these six pairs.
Pie::Pie(platform::MessageBoxes* berichten) : berichten_(berichten) {
    SetDefaultColors();
}

// Index k of both lists forms one pair. The flag is left as it is, so draw can refill an empty
// palette without changing what NewColor does next.
void Pie::SetDefaultColors() {
    colors_.clear();
    side_colors_.clear();
    for (const auto& pair : kStandaardKleuren) {
        colors_.push_back(pair[0]);
        side_colors_.push_back(pair[1]);
    }
}

void Pie::ClearColors() {
    using_default_colors_ = true;
    SetDefaultColors();
}

void Pie::NewColor(std::uint32_t face, std::uint32_t side) {
    // The clear and both pushes run as one step, so a push that throws ends the call without a
    // message.
    step([&] {
        if (using_default_colors_) {
            using_default_colors_ = false;
            colors_.clear();
            side_colors_.clear();
        }
        colors_.push_back(face);
        side_colors_.push_back(side);
    });
}

void Pie::set_Backcolor(std::uint32_t color) {
    back_color_ = color;
}

std::uint32_t Pie::GetColor(int k) const {
    // In hit-map mode entry k gets grey k, which GetPieceAt reads back. Otherwise at() throws for
    // an index outside the palette, and the step around the caller skips that fill.
    if (hit_map_mode_)
        return RGB(static_cast<unsigned>(k), static_cast<unsigned>(k), static_cast<unsigned>(k));
    return colors_.at(static_cast<std::size_t>(k));
}

std::uint32_t Pie::GetSideColor(int k) const {
    if (hit_map_mode_)
        return RGB(static_cast<unsigned>(k), static_cast<unsigned>(k), static_cast<unsigned>(k));
    return side_colors_.at(static_cast<std::size_t>(k));
}

void Pie::PercentToPoint(double p, double& x, double& y) const {
    AngleToPoint(pie_angle(p), x, y);
}

void Pie::AngleToPoint(double a, double& x, double& y) const {
    // This is the ellipse with radii W/2 and H/2 around (W/2, H/2). Angle 0 gives (W, H/2) and π/2
    // gives (W/2, H). W_ and H_ hold the sizes of the drawing that runs.
    x = W_ / 2 + (W_ / 2) * std::cos(a);
    y = H_ / 2 + (H_ / 2) * std::sin(a);
}

void Pie::fill_at(double x, double y, std::uint32_t color) {
    const int px = pixel_coord(x);
    const int py = pixel_coord(y);
    // A seed on a border line or in an area already filled is left alone, so a second fill of the
    // same area does nothing.
    if (surface_.pixel(px, py) != bg_) return;
    // The pie touches all four sides of the surface, so the background outside it lies
    // in the four corners: a fill that reaches a corner has run out through a gap in
    // the borders of a very thin slice, and is taken back (the spokes still colour it).
    fill_trail_.clear();
    // fill_trail_ records the changed pixels, so a fill that leaks can be undone exactly.
    surface_.flood_fill(px, py, color, &fill_trail_);
    const int r = surface_.width() - 1, b = surface_.height() - 1;
    if (surface_.pixel(0, 0) != bg_ || surface_.pixel(r, 0) != bg_ || surface_.pixel(0, b) != bg_ ||
        surface_.pixel(r, b) != bg_)
        surface_.restore(fill_trail_, bg_);
}

void Pie::CreatePie(const std::vector<double>& Percentages, double Width, double Height, double Length,
                    int HitMap) {
    if (drawing_) {
        // Asked while a drawing runs (from inside its message box): drawn afterwards.
        pending_ = Request{Percentages, Width, Height, Length, HitMap};
        return;
    }
    // This is set before drawing, so a call made from inside the message box only queues its
    // request. A later queued call overwrites an earlier one.
    drawing_ = true;
    Request next{Percentages, Width, Height, Length, HitMap};
    for (;;) {
        try {
            draw(next.percentages, next.width, next.height, next.length, next.hit_map);
        } catch (const std::exception&) {
            // A drawing that failed may have stopped inside its hit map. Clearing the mode makes
            // the next drawing start with a new hit map.
            hit_map_mode_ = false;
        }
        if (!pending_) break;
        next = std::move(*pending_);
        pending_.reset();
    }
    drawing_ = false;
    // The surface is reported once, after every queued request has been drawn.
    if (on_surface_change) on_surface_change();
}

void Pie::draw(const std::vector<double>& p, double Width, double Height, double Length, int HitMap) {
    // 1. The hit map: the same sizes as 100 slices of 1 %.
    if (!hit_map_mode_) {
        // The nested call finds the mode set and does not recurse. With HitMap 1, its step 14
        // moves the grey pie to picture4_, blanks the surface and clears the mode, and this call
        // then draws the visible pie at the same sizes.
        hit_map_mode_ = true;
        draw(std::vector<double>(100, 1.0), Width, Height, Length, 1);
    }

    // 2. Limits.
    const int Wi = limited(Width, kMinBreedte);
    const int Hi = limited(Height, kMinHoogte);
    const int Li = limited(Length, kMinLengte);
    W_ = Wi;
    H_ = Hi;
    L_ = Li;
    // PieChartWidth and the other two getters report these; kMaxMaat keeps them within int16_t.
    width_ = static_cast<std::int16_t>(Wi);
    height_ = static_cast<std::int16_t>(Hi);
    length_ = static_cast<std::int16_t>(Li);
    const double W = W_, H = H_, L = L_;

    // 3.
    if (colors_.empty()) SetDefaultColors();

    // 4. Blank surfaces of the new size.
    bg_ = hit_map_mode_ ? kHitMapAchtergrond : back_color_;
    // There is one column more than the width, so the rim point at x = W fits. The height holds
    // the top face plus the side band.
    surface_.resize(Wi + 1, Hi + Li, bg_);
    picture2_.resize(2 * Wi, 2 * (Hi + Li), bg_);
    // The hit-map layer is resized only when its size changes. A matching layer keeps its last hit
    // map until step 14 overwrites it.
    if (picture4_.width() != 2 * Wi || picture4_.height() != 2 * (Hi + Li))
        picture4_.resize(2 * Wi, 2 * (Hi + Li), kHitMapAchtergrond);

    // 5.
    pieces_.assign(p.size(), PieceInfo{});

    // 6. Slice borders on the hidden layer.
    double s = 0, e = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Zero, negative and NaN percentages draw nothing, and the others are cut to whole
        // numbers: {33.7, 40.2} ends at 33 and then 73.
        if (!(p[i] > 0)) continue;
        s = e;
        e = s + std::trunc(p[i]);
        // For example, {60, 45} reaches 105 at index 1. The message names array #1 and the status
        // label changes. The return skips every later step, so pieces_ stays empty.
        if (e > 100) {
            step([&] {
                if (berichten_)
                    berichten_->show("The percentage level exceeds 100% in array #" + std::to_string(i),
                                     "Error", platform::MsgIcon::Critical, platform::MsgButtons::Ok);
            });
            lbl_info_ = "error creating pie chart";
            return;
        }
        double x, y;
        // A first slice that fills the whole pie gets no spokes.
        if (!(i == 0 && e == 100)) {
            PercentToPoint(s, x, y);
            picture2_.line(W / 2, H / 2, x, y, kZwart);
            PercentToPoint(e, x, y);
            picture2_.line(W / 2, H / 2, x, y, kZwart);
        }
        // Ends from 38 to 88 lie on the front half of the rim, where the side band shows, so they
        // get a vertical edge L deep.
        if (e > 37 && e < 89) {
            PercentToPoint(e, x, y);
            picture2_.line(x, y, x, y + L, kZwart);
        }
    }
    // T is the part the slices cover, 100 for a full pie. The wedge from T to 100 % stays empty
    // and shows cut faces.
    const int T = static_cast<int>(e);
    double x0, y0;
    PercentToPoint(0, x0, y0);

    // 7. The edges of the empty wedge from T to 100 %.
    if (T < 100) {
        step([&] {
            bool zwart = false;
            for (double k = y0 + 1; k <= y0 + L; k += 1) {
                picture2_.line(x0, y0, x0, k, kZwart);
                if (picture2_.pixel(pixel_coord(x0), pixel_coord(k)) == kZwart) {
                    zwart = true;
                    break;
                }
            }
            if (zwart) return;
            const double yb = y0 + L + 1;
            double y = yb - 1;
            double vx = x0 + 1, vy = yb - 1;
            // This is the horizontal distance from the 0 % point to the centre. The 0 % angle is
            // about −2.39 rad, so the point lies left of the centre and the distance is positive.
            const double deler = W / 2 - x0;
            for (double x = x0 + 1; x <= W / 2 + 1; x += 1) {
                auto is_zwart = [&](double px, double py) {
                    return picture2_.pixel(pixel_coord(px), pixel_coord(py)) == kZwart;
                };
                const bool raak = is_zwart(x + 1, y + 1) || is_zwart(x, y + 1) || is_zwart(x + 1, y);
                // Each pixel to the right moves y along the slope toward the centre's bottom, H/2
                // + L. Once black lies below or to the right, one more step closes the edge.
                y += (L + H / 2 - yb) / deler;
                picture2_.line(vx, vy, x, y, kZwart);
                vx = x;
                vy = y;
                if (raak) {
                    y += L / deler;
                    picture2_.line(vx, vy, x + 1, y, kZwart);
                    break;
                }
            }
        });
        // Ends from 14 to 63 lie on the right half, where the cut face at T is seen. Its bottom
        // edge runs to just short of the centre's bottom.
        if (T > 13 && T < 64) {
            double xt, yt;
            PercentToPoint(T, xt, yt);
            picture2_.line(xt, yt + L, W / 2 - 1, H / 2 + L - 1, kZwart);
            // Its end pixel too: on a pie of odd width the axis edge at the centre leaves
            // exactly that corner open, and the cut face would be filled through it.
            picture2_.set_pixel(pixel_coord(W / 2 - 1), pixel_coord(H / 2 + L - 1), kZwart);
        }
    }

    // 8. The border layer becomes the surface's picture.
    surface_.copy_from(picture2_);

    // 9. Outline, first pass.
    draw_outline(T, false);

    // 10. Silhouette and axis edges.
    {
        double xlf, ylf, xt, yt;
        AngleToPoint(3.14, xlf, ylf);
        const double xl = std::floor(xlf), yl = std::floor(ylf);
        PercentToPoint(T, xt, yt);
        Raster& r = surface_;
        // Band edges follow the coverage. Past 87 both ends are drawn, and at 87 the left edge
        // sits three pixels lower. At 37 the centre and T edges are drawn. From 38 to 86 the right
        // end is drawn, plus the centre below 64. Below 37 the centre is drawn, plus T's edge past
        // 13.
        if (T > 87) {
            r.line(xl + 1, yl, xl + 1, yl + L, kZwart);
            r.line(W, H / 2, W, H / 2 + L, kZwart);
        } else if (T == 87) {
            r.line(xl + 1, yl + 3, xl + 1, yl + L + 2, kZwart);
            r.line(W, H / 2, W, H / 2 + L, kZwart);
        } else if (T == 37) {
            r.line(W / 2, H / 2, W / 2, H / 2 + L, kZwart);
            r.line(xt, yt, xt, yt + L, kZwart);
        } else if (T > 37) {
            r.line(W, H / 2, W, H / 2 + L, kZwart);
            if (T < 64) r.line(W / 2, H / 2, W / 2, H / 2 + L, kZwart);
        } else {
            r.line(W / 2, H / 2, W / 2, H / 2 + L, kZwart);
            if (T > 13) r.line(xt, yt, xt, yt + L, kZwart);
        }
    }

    // 11. Faces, sides, spokes and slice lines.
    int c = -1;
    s = e = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The index advances for every entry, skipped or not, and wraps: with six pairs, entry 6
        // gets pair 0.
        c = c == static_cast<int>(colors_.size()) - 1 ? 0 : c + 1;
        if (hit_map_mode_) c = static_cast<int>(i);
        if (!(p[i] > 0)) continue;
        s = e;
        e = s + std::trunc(p[i]);
        const int idx = static_cast<int>(i);
        step([&] {
            if (!hit_map_mode_)
                pieces_[i] = PieceInfo{static_cast<std::int16_t>(s), static_cast<std::int16_t>(e),
                                       std::to_string(GetColor(c)), std::to_string(GetSideColor(c))};
        });
        // In the hit map the borders take the slice's grey, so a pointer on a border still reads
        // as that slice.
        const std::uint32_t lijn = hit_map_mode_ ? RGB(static_cast<unsigned>(idx), static_cast<unsigned>(idx),
                                                       static_cast<unsigned>(idx))
                                                 : kZwart;
        step([&] {
            // The seed lies halfway between the centre and the rim, on the slice's middle angle.
            const double m = (pie_angle(s) + pie_angle(e)) / 2;
            fill_at(W / 2 + (W / 4) * std::cos(m), H / 2 + (H / 4) * std::sin(m), GetColor(c));
        });
        // The band shows from 40 to 86 %, so only the slice's part in that span is seeded, L/2
        // below the rim. For example, a slice from 30 to 50 % is seeded at 45 %.
        if (e > 40 && s < 86) {
            step([&] {
                const double m = (pie_angle(std::max(s, 40.0)) + pie_angle(std::min(e, 86.0))) / 2;
                fill_at(W / 2 + (W / 2) * std::cos(m), L / 2 + H / 2 + (H / 2) * std::sin(m),
                        GetSideColor(c));
            });
        }
        step([&] {
            const std::uint32_t kleur = GetColor(c);
            const double eind = pie_angle(e);
            double x, y;
            // Spokes every 0.01 rad colour thin slices whose fill fill_at took back.
            for (double a = pie_angle(s); a <= eind; a += 0.01) {
                AngleToPoint(a, x, y);
                surface_.line(W / 2, H / 2, x, y, kleur);
            }
        });
        double x, y;
        if (!(i == 0 && e == 100)) {
            PercentToPoint(s, x, y);
            surface_.line(W / 2, H / 2, x, y, lijn);
            PercentToPoint(e, x, y);
            surface_.line(W / 2, H / 2, x, y, lijn);
        }
        if (e > 37 && e < 89) {
            PercentToPoint(e, x, y);
            surface_.line(x, y, x, y + L, lijn);
        }
    }

    // 12. Cut faces.
    if (T < 100) {
        step([&] {
            const std::uint32_t kleur = GetSideColor(0);
            // The hit map leaves this cut face as background, so it reads as no slice.
            if (!hit_map_mode_) fill_at(x0 + 1, y0 + 1, kleur);
        });
    }
    if (T > 13 && T < 63) {
        step([&] {
            double xt, yt;
            PercentToPoint(T, xt, yt);
            // Here c is the palette index of the last entry.
            const std::uint32_t kleur = T >= 59 ? GetColor(c) : GetSideColor(c);
            fill_at(W / 2 + (xt - W / 2) / 2, (H / 2 + L + yt) / 2, kleur);
        });
    }

    // 13. Outline, second pass.
    draw_outline(T, true);

    // 14. The hit map goes to its own layer and the surface is blanked.
    if (HitMap != 0) {
        picture4_.resize(2 * Wi, 2 * (Hi + Li), kHitMapAchtergrond);
        picture4_.copy_from(surface_);
        surface_.clear(back_color_);
    }
    hit_map_mode_ = false;
}

void Pie::draw_outline(int T, bool second_pass) {
    const double W = W_, H = H_, L = L_;
    auto outline = [&](double a, double& x, double& y) {
        // The radii are one pixel less than the rim's, which keeps the outline inside the surface.
        x = W / 2 + ((W - 1) / 2) * std::cos(a);
        y = H / 2 + ((H - 1) / 2) * std::sin(a);
    };
    Raster& r = surface_;
    const double aT = pie_angle(T);
    double vx, vy, x, y;

    // Top.
    const double top_eind = aT + 0.018;
    // The top arc runs from 0 % to just past T in steps of 0.05 rad, and a last segment reaches
    // its exact end.
    double a = pie_angle(0);
    outline(a, vx, vy);
    for (a += 0.05; a <= top_eind; a += 0.05) {
        outline(a, x, y);
        r.line(vx, vy, x, y, kZwart);
        vx = x;
        vy = y;
    }
    outline(top_eind, x, y);
    r.line(vx, vy, x, y, kZwart);

    // Bottom, lifted by one pixel, from the right end.
    const double ab = std::min(aT, 3.14);
    outline(0, vx, vy);
    vy += L - 1;
    for (a = 0.05; a <= ab + 0.018; a += 0.05) {
        outline(a, x, y);
        y += L - 1;
        r.line(vx, vy, x, y, kZwart);
        vx = x;
        vy = y;
    }
    if (T > 38) {
        double eind = ab + 0.018;
        if (!second_pass && T > 82) eind = ab + 0.08;
        if (second_pass && T > 83) eind = ab + 0.022;
        outline(eind, x, y);
        r.line(vx, vy, x, y + L, kZwart);
    }
}

int Pie::GetPieceAt(float x, float y) const {
    try {
        // A read that throws gives −1. For example, with pieces {0, 30} and {30, 100}, grey 45
        // gives index 1.
        const std::uint32_t kleur = picture4_.pixel(pixel_coord(x), pixel_coord(y));
        for (int k = 1; k <= 100; ++k) {
            if (kleur != RGB(static_cast<unsigned>(k), static_cast<unsigned>(k), static_cast<unsigned>(k)))
                continue;
            for (std::size_t j = 0; j < pieces_.size(); ++j)
                if (pieces_[j].StartPercent <= k && k < pieces_[j].EndPercent) return static_cast<int>(j);
            return -1;
        }
    } catch (const std::exception&) {
    }
    return -1;
}

void Pie::mouse_move(int button, float x, float y) {
    step([&] {
        // Off every slice, the out event fires on each move, not only when the pointer leaves a
        // slice.
        const int index = GetPieceAt(x, y);
        if (index > -1) {
            if (MouseOverPiePiece) MouseOverPiePiece(index, button, x, y);
        } else if (MouseOutPiePiece) {
            MouseOutPiePiece(-1, button, x, y);
        }
    });
}

void Pie::mouse_down(int button, float x, float y) {
    step([&] {
        const int index = GetPieceAt(x, y);
        if (index > -1 && MouseDownPiePiece) MouseDownPiePiece(index, button, x, y);
    });
}

void Pie::mouse_up(int button, float x, float y) {
    step([&] {
        const int index = GetPieceAt(x, y);
        if (index > -1 && MouseUpPiePiece) MouseUpPiePiece(index, button, x, y);
    });
}

}  // namespace qz

// The drawing of the line and bar chart on a pixel surface at 15 twips per pixel: the
// year's background with its month bands and names, the series as lines or bars with
// an amount label per point, and the zero, average, iron-balance and budget lines.
// Places are worked out in twips, as the window's layout gives them, and drawn on the
// pixel they fall in. The texts (month names and amount labels) keep their places but go
// on last, each on a patch of the year's background, so that no bar or line runs through
// them in a window of any size. Every series and line keeps its exact colour (nothing is blended),
// so that the info bar can tell by a pixel's colour what lies under the pointer.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/lijn_series.h"
#include "charts/raster.h"

namespace qz {

inline constexpr int kLijnTwipsPerPixel = 15;

// The colours of the drawing. The seven marked ones are used for nothing else.
inline constexpr std::uint32_t kKleurAchtergrond = RGB(215, 220, 245);
inline constexpr std::uint32_t kKleurBand = RGB(231, 234, 249);
inline constexpr std::uint32_t kKleurScheiding = RGB(155, 168, 231);
inline constexpr std::uint32_t kKleurUitgaven = RGB(255, 0, 0);       // marked
inline constexpr std::uint32_t kKleurInkomsten = RGB(0, 128, 0);      // marked
inline constexpr std::uint32_t kKleurReeks = RGB(49, 98, 201);        // marked: category, balance
inline constexpr std::uint32_t kKleurBudget = RGB(30, 59, 118);       // marked
inline constexpr std::uint32_t kKleurNul = RGB(216, 0, 0);            // marked
inline constexpr std::uint32_t kKleurGemiddelde = RGB(255, 154, 55);  // marked
inline constexpr std::uint32_t kKleurIJzer = RGB(42, 63, 170);        // marked
inline constexpr std::uint32_t kKleurZwart = RGB(0, 0, 0);

// A text as pixels: breedte x hoogte, row by row, non-zero where the text is inked.
struct TekstMasker {
    int breedte = 0;
    int hoogte = 0;
    std::vector<std::uint8_t> bits;
};

// Turns a text into its pixels in a font (the window gives the desktop's fonts; the
// pixels carry no shades, so a text keeps its one colour).
class Tekstvormer {
  public:
    virtual ~Tekstvormer() = default;
    virtual TekstMasker vorm(const std::string& tekst, const std::string& lettertype, double punten) = 0;
};

// What one drawing reads besides the series.
struct LijnTekenInvoer {
    // Toolbar buttons 2 (income), 3 (expenses), 4 (category), 5 (balance).
    bool knop_inkomsten = false, knop_uitgaven = false, knop_catagorie = false, knop_saldo = false;
    std::string barchart;                    // setting 21: "0" lines, "1" bars
    double ijzeren_saldo = 0;                // the file's iron balance
    double budget = 0;                       // the shown category's monthly budget (0 without one)
    std::array<std::string, 12> maandnamen;  // short month names, January first
};

enum class TekenUitkomst {
    Leeg,      // nothing to draw (LijnSeries::te_tekenen): only the background colour
    Getekend,  // the whole chart; the title is set next
    Fout,      // the range is not above zero: the error box is due (#F7-9)
};

// The type derived from the toolbar goes to type; it is set also when nothing is drawn.
TekenUitkomst Teken_grafiek(Raster& vlak, const LijnSeries& s, const LijnTekenInvoer& in, Tekstvormer& tekst,
                            int& type);

// The label of an amount: rounded to a whole number, halves to the even neighbour.
std::string lijn_label(double bedrag);
// How many days left of its point a label of this many characters starts.
int label_afstand(std::size_t lengte);

}  // namespace qz

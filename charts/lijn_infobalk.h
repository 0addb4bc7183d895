// The info bar of the line and bar chart: what lies under the pointer, told by the
// colour of the pixel there (the marked colours of the drawing), with the date or
// month and the amount of a point, a month's total, a day's balance, or the meaning of
// the zero, average, iron-balance and budget lines; and where the bar goes.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/toepassing.h"
#include "charts/lijn_series.h"

namespace qz {

// The bar: 1755 x 465 twips, two labels of 1680 x 195 at (15, 15) and (15, 240).
inline constexpr int kInfobalkBreedte = 1755;
inline constexpr int kInfobalkHoogte = 465;

struct InfoBalkInvoer {
    std::uint32_t kleur = 0;  // the pixel under the pointer
    double X = 0, Y = 0;      // the pointer on the surface, in twips
    double W = 0, H = 0;      // the surface's size in twips
    bool knop_saldo = false;  // toolbar button 5
    std::string barchart;     // setting 21
    int Grafiek_type = kGrafiekGeen;
    std::string CaID;                 // the text of combo_cID
    std::string munteenheid;          // the currency symbol
    std::string ijzeren_saldo;        // file setting 2, as stored
    char decimaal = '.';              // the user's decimal separator
    int vlak_left = 0, vlak_top = 0;  // the surface in the window, twips
};

// What the bar does after one pointer move.
struct InfoBalkActie {
    bool verberg = false;  // hide the bar (nothing else changes)
    std::optional<std::string> lbl_1, lbl_2;
    bool toon = false;  // show the bar (it moves when left and top are given)
    std::optional<int> left, top;
};

// The answer to one pointer move. With Max_bedrag 0 nothing at all changes.
InfoBalkActie Pic_grafiek_info(Toepassing& app, const LijnSeries& s, const InfoBalkInvoer& in);

// True for the seven colours the info bar knows.
bool is_gemarkeerde_kleur(std::uint32_t kleur);

}  // namespace qz

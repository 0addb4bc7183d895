// The shading of the transaction list's rows: a pale band behind each row, darker for
// a larger amount, red for expenses and green for income (with the four thresholds of
// settings 11 to 14) or blue for every row (fixed thresholds). A split part or
// remainder row keeps the band of its transaction and carries the dashed split mark.
// Only the sign column ("+12.50", "-3.00", "S") of each row is read.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/qf_data.h"

namespace qz {

enum class Kleurschema { RoodGroen, Blauw };

// What one row gets: its band colour as 0xRRGGBB (none when geen_band) and whether it
// carries the split mark. The blue scheme paints an "S" row's band twice; the colour is
// the same, so one band stands for both.
// Eight bytes, so that the bands of a long list move quickly when rows come or go.
struct Rijband {
    std::uint32_t kleur = 0;
    std::int8_t niveau = 0;  // Rij_kleurniveau: 0 none, 1 to 5
    bool band = false;
    bool splitsmerk = false;
    bool operator==(const Rijband&) const = default;
};

// The thresholds of the red/green scheme: the numbers of settings 11 to 14 (a text
// that is not a number counts as 0).
std::array<double, 4> Kleurdrempels(const QF_Data& data);

// The bands of rows with these sign cells, in list order.
std::vector<Rijband> Kleur_banden(const std::vector<std::string>& tekens, Kleurschema schema,
                                  const std::array<double, 4>& drempels);

// The band colour of a level (1 to 5): expense, income or blue.
std::uint32_t Bandkleur(char teken, Kleurschema schema, int niveau);

// The split mark (Splitsverbinder): 14 line segments. x in twips from the list's left
// edge, y in fifteenths of the row's height from its top.
struct Lijnstuk {
    int x1, y1, x2, y2;
};
extern const std::array<Lijnstuk, 14> kSplitsverbinder;

}  // namespace qz

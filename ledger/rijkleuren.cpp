// The shading of the transaction list's rows: band colours by amount and kind, and the split mark.
#include "ledger/rijkleuren.h"

#include <cmath>

#include "app/instellingen.h"
#include "app/mutaties.h"

namespace qz {

// Two short strokes at x 1500 (y 2–4 and 5–9) are followed by twelve dashes on y 9. Each dash is
// 50 wide with a gap of 30, for example 1500–1550 and then 1580–1630, ending at 2430.
const std::array<Lijnstuk, 14> kSplitsverbinder = {{
    {1500, 2, 1500, 4},
    {1500, 5, 1500, 9},
    {1500, 9, 1550, 9},
    {1580, 9, 1630, 9},
    {1660, 9, 1710, 9},
    {1740, 9, 1790, 9},
    {1820, 9, 1870, 9},
    {1900, 9, 1950, 9},
    {1980, 9, 2030, 9},
    {2060, 9, 2110, 9},
    {2140, 9, 2190, 9},
    {2220, 9, 2270, 9},
    {2300, 9, 2350, 9},
    {2380, 9, 2430, 9},
}};

namespace {

// Each component must lie in 0–255. For example, rgb(255, 245, 245) is 0xFFF5F5.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

// Position niveau − 1 is used, so level 1 is the palest shade and level 5 the deepest.
constexpr std::uint32_t kUitgave[5] = {rgb(255, 245, 245), rgb(255, 235, 235), rgb(255, 225, 225),
                                       rgb(255, 215, 215), rgb(255, 205, 205)};
constexpr std::uint32_t kInkomen[5] = {rgb(247, 253, 247), rgb(239, 251, 239), rgb(231, 249, 231),
                                       rgb(223, 247, 223), rgb(215, 245, 215)};
constexpr std::uint32_t kBlauw[5] = {rgb(247, 248, 253), rgb(239, 241, 251), rgb(231, 234, 249),
                                     rgb(223, 227, 247), rgb(215, 220, 245)};

// The last test that holds wins; when none holds the level stays.
int niveau_rood_groen(double A, const std::array<double, 4>& T, int niveau) {
    // With ascending thresholds exactly one test holds. For example, T = {10, 20, 50, 100} and A =
    // 35 give level 3. A NaN amount makes no test hold, so the previous row's level is kept.
    if (A <= T[0]) niveau = 1;
    if (T[0] < A && A <= T[1]) niveau = 2;
    if (T[1] < A && A <= T[2]) niveau = 3;
    if (T[2] < A && A <= T[3]) niveau = 4;
    if (A > T[3]) niveau = 5;
    return niveau;
}

int niveau_blauw(double A, int niveau) {
    // Here the lower bound of each range is inclusive, while the red/green scheme includes the
    // upper bound. For example, A = 20 gives level 3 here, but level 2 under red/green when T[1] =
    // 20.
    if (A < 10) niveau = 1;
    if (10 <= A && A < 20) niveau = 2;
    if (20 <= A && A < 50) niveau = 3;
    if (50 <= A && A < 150) niveau = 4;
    if (A >= 150) niveau = 5;
    return niveau;
}

}  // namespace

std::array<double, 4> Kleurdrempels(const QF_Data& data) {
    // The four thresholds are read from four consecutive settings starting at
    // Instelling_kleurgrens_1.
    std::array<double, 4> t{};
    for (int k = 0; k < 4; ++k)
        t[static_cast<std::size_t>(k)] =
            leading_number(data.Instelling[static_cast<std::size_t>(Instelling_kleurgrens_1 + k)]);
    return t;
}

std::uint32_t Bandkleur(char teken, Kleurschema schema, int niveau) {
    // A level outside 1–5 gives 0, meaning no colour.
    if (niveau < 1 || niveau > 5) return 0;
    const auto i = static_cast<std::size_t>(niveau - 1);
    if (schema == Kleurschema::Blauw) return kBlauw[i];
    // Any sign other than '+' gets the expense shade.
    return teken == '+' ? kInkomen[i] : kUitgave[i];
}

std::vector<Rijband> Kleur_banden(const std::vector<std::string>& tekens, Kleurschema schema,
                                  const std::array<double, 4>& drempels) {
    std::vector<Rijband> banden(tekens.size());
    // The level, amount and main sign carry over from row to row. An "S" row reads no amount, so
    // it takes the level of the row before it.
    int niveau = 0;
    double bedrag = 0;
    char hoofdteken = 0;
    for (std::size_t i = 0; i < tekens.size(); ++i) {
        const std::string& cel = tekens[i];
        char teken = 'S';
        if (cel != "S") {
            // A decimal comma becomes a dot. For example, "-1234,56" gives rest "1234.56", which
            // is then rounded to 1235.
            std::string rest = cel.size() > 1 ? cel.substr(1) : std::string();
            for (char& c : rest)
                if (c == ',') c = '.';
            teken = cel.empty() ? '\0' : cel[0];
            bedrag = std::nearbyint(leading_number(rest));  // halves to the even neighbour
        }
        niveau = schema == Kleurschema::Blauw ? niveau_blauw(bedrag, niveau)
                                              : niveau_rood_groen(bedrag, drempels, niveau);
        Rijband& b = banden[i];
        b.niveau = static_cast<std::int8_t>(niveau);
        if (schema == Kleurschema::Blauw) {
            // In the blue scheme every row with a level gets a band, whatever its sign.
            b.band = niveau > 0;
            b.kleur = Bandkleur(teken, schema, niveau);
            b.splitsmerk = teken == 'S';
            continue;
        }
        char kleur_teken = 0;
        if (teken == '-' || teken == '+') {
            kleur_teken = teken;
            hoofdteken = teken;
        } else if (teken == 'S') {
            // A split row takes the sign of the last '+' or '-' row. Before any such row the sign
            // is 0, so the row gets the split mark but no band.
            kleur_teken = hoofdteken;
            b.splitsmerk = true;
        }
        if (kleur_teken && niveau > 0) {
            b.band = true;
            b.kleur = Bandkleur(kleur_teken, schema, niveau);
        }
    }
    return banden;
}

}  // namespace qz

// What the pie chart window shows, apart from its controls: the months of the shown
// year, the two aggregations (per category of a month or the whole year, or income
// against expenses; per counter-party within one category of a month), and the texts
// of the information panel, the title, the legend and the hover bar.
//
// The slice lists are kept item for item parallel: position k is slice k, the slice
// the pie control reports as index k. Amounts and percentages are texts, as the window
// keeps them; a "," in them is read as the decimal point.

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/toepassing.h"

namespace qz {

// Pie_type: what the pie divides.
inline constexpr int kPieUitgaven = 0;
inline constexpr int kPieInkomsten = 1;
inline constexpr int kPieBeide = 2;
inline constexpr int kPieGeen = 9;

// The type of the toolbar's income (button 2) and expenses (button 3) buttons.
int pie_type(bool inkomsten, bool uitgaven);

struct PieLijsten {
    std::vector<std::string> lst_catagorien;  // category ids, or the two type texts
    std::vector<std::string> lst_selvanaan;   // counter-party names (names pie)
    std::vector<std::string> lst_seldatum;    // emptied with the names pie, never filled
    std::vector<std::string> lst_bedrag;
    std::vector<std::string> lst_percentage;
    std::vector<std::string> combo_cat;  // category names, parallel to lst_catagorien
};

// What the aggregation is asked for.
struct PieSelectie {
    std::string jaar;  // the shown year as text ("" when there is none)
    int maand = 0;     // Geselecteerde_maand: 1 to 12, or 0 for the whole year
    int Pie_type = kPieGeen;
    char decimaal = '.';  // the user's decimal separator
};

enum class PieUitkomst {
    Tekenen,              // slices ready to draw
    GeenGegevens,         // no money in the period
    NietGecategoriseerd,  // money, but none of it in a category
    GeenSlices,           // names pie without a slice
    TeVeelNamen,          // names pie of more than 11 names
    Fout,                 // the common error box was shown
};

struct PieResultaat {
    PieUitkomst uitkomst = PieUitkomst::GeenGegevens;
    double totaal = 0;
    // The colour number of every slice, in slice order, for Zet_pie_kleur.
    std::vector<float> kleuren;
};

// The months of the shown year that have transactions, newest first, by name, each
// once. An empty year has none; a year that is not a number shows the error box
// (#F8-1) and gives none.
std::vector<std::string> pie_maanden(Toepassing& app, std::string_view jaar);

// The category pie (mode "MONTH"): empties lst_catagorien, lst_bedrag, lst_percentage
// and combo_cat and fills them. Expenses or income alone: every transaction of the
// period counts in the total, its category (an id that a category record has) gets a
// slice; split parts move their share into their category without adding to the
// total. Both: two slices, "Expenses" and "Income", of the transactions only. A year
// or a kind that is not a number, or a category colour that is not, shows the error
// box (#F8-6).
PieResultaat pie_per_catagorie(Toepassing& app, const PieSelectie& sel, PieLijsten& l);

// The names pie (mode "CAT") of one category in the selected month: empties
// lst_selvanaan, lst_seldatum, lst_bedrag and lst_percentage and fills them from the
// transactions and split parts whose category is exactly the id.
PieResultaat pie_per_naam(Toepassing& app, const PieSelectie& sel, std::string_view CaID, PieLijsten& l);
inline constexpr std::size_t kMaxNamen = 11;

// The too-many-names message for n names.
std::string te_veel_namen_tekst(const Taalteksten& taal, std::size_t n);

// The information panel: values 1 to 9 (period, type, category, total and its
// percentage, known and its share, unknown and its share).
struct PieInfo {
    std::array<std::string, 9> waarden;
};
// combo_cat_tekst: the picked category's name, or nothing when none is picked.
PieInfo Vul_pie_info(Toepassing& app, const PieSelectie& sel, const PieLijsten& l, double totaal,
                     const std::string* combo_cat_tekst);
// The no-data panel: period, type and category as above, the rest " :?".
PieInfo geen_gegevens_info(Toepassing& app, const PieSelectie& sel, const std::string* combo_cat_tekst);

// The window caption: "Pie Chart", the type, the period and the year.
// maand_tekst: the picked month's name, or nothing when none is picked.
std::string pie_titel(const Taalteksten& taal, int Pie_type, bool heel_jaar, const std::string* maand_tekst,
                      const std::string* combo_cat_tekst, std::string_view jaar);

// The legend: per slice its colour number (the swatch), name and percentage text.
struct LegendaRij {
    int kleur = 0;
    std::string naam;
    std::string percentage;
};
// names_pie: mode "CAT". A category colour that is no number from 1 to 30 shows the
// error box (#F8-12) and ends the legend there.
std::vector<LegendaRij> pie_legenda(Toepassing& app, bool names_pie, int Pie_type, const PieLijsten& l);

// The hover bar of slice i: name, amount and percentage; a text that cannot be made
// stays as it was.
struct HoverTeksten {
    std::string naam, bedrag, percentage;
};
void pie_hover(Toepassing& app, bool names_pie, int Pie_type, const PieLijsten& l, int i, char decimaal,
               HoverTeksten& t);

// A slice amount or percentage as the window keeps it: "," read as ".", then the
// leading number.
double lees_lijstgetal(std::string_view text);
// The format "##0": rounded to a whole number, halves away from zero.
std::string format_heel(double v);

}  // namespace qz

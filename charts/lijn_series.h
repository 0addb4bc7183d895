// What the line and bar chart shows, apart from its window: the series of one year
// (income and expenses per month, the net amount of one category per month, the bank
// balance per date), the graph type that the toolbar asks for and the scale that the
// drawing and the info bar share.
//
// A series is two parallel lists of texts, as the window keeps them: item k of an x
// list (a day of the year, 1 to 365) and item k of its amount list (a number with "."
// as decimal point) form point k. The builders fill them and the values beside them;
// the drawing and the info bar only read them.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/toepassing.h"
#include "platform/voortgang.h"

namespace qz {

struct LijnSeries {
    std::vector<std::string> lst_dagmaand_UIT, lst_bedrag_UIT;
    std::vector<std::string> lst_dagmaand_IN, lst_bedrag_IN;
    double Max_bedrag = 0;  // 0: nothing to draw (a balance: see te_tekenen)
    double Min_bedrag = 0;
    double Gemiddelde_UIT = 0;
    double Gemiddelde_IN = 0;
    double Gemiddelde = 0;

    // Empties the four lists; the values stay.
    void leeg();
    // False when the graph of this type has nothing to show: Max_bedrag is 0, except
    // for a balance, whose highest point may well be 0.00 (it has points then).
    bool te_tekenen(int type) const;
};

// Grafiek_type: which graph the toolbar asks for.
inline constexpr int kGrafiekUitgaven = 0;
inline constexpr int kGrafiekInkomsten = 1;
inline constexpr int kGrafiekBeide = 2;
inline constexpr int kGrafiekCatagorie = 3;
inline constexpr int kGrafiekSaldo = 4;
inline constexpr int kGrafiekGeen = 9;

// The type from the pressed graph buttons: balance (5) first; else income (2),
// expenses (3), both, category (4), each later match overriding.
int grafiek_type(bool inkomsten, bool uitgaven, bool catagorie, bool saldo);

// How a build ended.
enum class LijnUitkomst {
    Getekend,  // the series are filled: draw them
    Gestopt,   // no transactions, no year or no category: nothing drawn
    Fout,      // the common error box was shown; the lists keep what was filled
};

// The three builders. jaar: the text of the transaction list's year box. Each empties
// its lists first, walks the records for the year and sets the values the drawing
// reads. Progress (the records walked, the busy pointer) goes to voortgang.
//
// Income and expenses: per month the total of the expenses (UIT) and of the income
// (IN) at the month's last day; Max_bedrag spans both, Min_bedrag is 0. A kind or
// month that is not a number shows the error box (#F7-7).
LijnUitkomst Maak_inuit_lijn(Toepassing& app, std::string_view jaar, LijnSeries& s,
                             platform::ProgressSink& voortgang);
// One category (CaID): per month the net amount of the transactions and split parts
// whose category is exactly the id, signed by the category's kind (refunds lower an
// expense category). Its monthly budget seeds Max_bedrag (an empty budget counts as
// 0). A kind that is not a number, of the category or of a record, shows the error box
// (#F7-8).
LijnUitkomst Maak_catagorie_lijn(Toepassing& app, std::string_view jaar, std::string_view CaID, LijnSeries& s,
                                 platform::ProgressSink& voortgang);
// The bank balance: walked back from the balance after the last import (file setting
// 1) over the bank records ("BNK-"), newest first; one point per date of the year at
// that date's closing balance; the first point sets Max_bedrag and Min_bedrag, whatever
// its value. Fields that are not numbers show the error box (#F7-6).
LijnUitkomst Maak_saldo_lijn(Toepassing& app, std::string_view jaar, LijnSeries& s,
                             platform::ProgressSink& voortgang);

// The scale of a drawing on a surface of breedte x hoogte twips.
struct LijnSchaal {
    double top = 0;      // the amount at y = 0
    double bodem = 0;    // the amount at y = hoogte
    double bereik = 0;   // top - bodem
    double u = 0;        // twips per day
    double eenheid = 0;  // twips per amount unit
    double y0 = 0;       // the zero level
    // The place of an amount.
    double y(double bedrag) const { return (top - bedrag) * eenheid; }
};
// Types 0 to 3: from 1.29 x Max_bedrag down to Min_bedrag - 0.25 x Max_bedrag. The
// balance (and no selection): a tenth of the span of the values above and below them,
// so that balances below zero throughout draw inside the surface, with a least span
// for a flat line. False when the range is not above zero (nothing can be drawn).
bool lijn_schaal(int type, double Max_bedrag, double Min_bedrag, double breedte, double hoogte,
                 LijnSchaal& schaal);

// A list text read as a number: the leading number, "." as decimal point, "" is 0.
double lijst_getal(std::string_view tekst);

}  // namespace qz

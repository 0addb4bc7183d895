// The tool-bar buttons that both chart windows set from the settings when they load:
// which transactions the chart shows (expenses, income or both) and automatic refresh.

#pragma once

#include <string>

#include "app/mutaties.h"
#include "platform/controls.h"

namespace qz {

// pietype "0" presses expenses, "1" income, "2" both; automatic "0"/"1" releases or
// presses the automatic-refresh button. Any other value leaves a button as it is.
inline void Zet_grafiek_knoppen(platform::Toolbar& balk, const std::string& pietype, int knop_inkomsten,
                                int knop_uitgaven, const std::string& automatisch, int knop_automatisch) {
    const double soort = leading_number(pietype);
    if (soort == 0 || soort == 2) balk.set_pressed(knop_uitgaven, true);
    if (soort == 1 || soort == 2) balk.set_pressed(knop_inkomsten, true);
    if (automatisch == "0") balk.set_pressed(knop_automatisch, false);
    if (automatisch == "1") balk.set_pressed(knop_automatisch, true);
}

}  // namespace qz

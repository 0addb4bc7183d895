// The pie's palette from the categories' colour numbers (ledger/catagorie_kleuren.h).

#pragma once

#include "charts/pie.h"
#include "ledger/catagorie_kleuren.h"

namespace qz {

// Adds the pair of the colour number to the chart's palette; any other number adds
// nothing.
void Zet_pie_kleur(Pie& PieChart, float nummer);

}  // namespace qz

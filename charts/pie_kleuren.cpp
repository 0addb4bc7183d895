// The pie's palette from the categories' colour numbers.
#include "charts/pie_kleuren.h"

namespace qz {

void Zet_pie_kleur(Pie& PieChart, float nummer) {
    if (const auto kleur = pie_kleur(nummer)) PieChart.NewColor(kleur->face, kleur->side);
}

}  // namespace qz

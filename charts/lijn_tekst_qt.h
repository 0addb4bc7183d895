// The texts of the line chart as pixels, in the desktop's fonts: "MS Serif" and "MS
// Sans Serif" become their metric-compatible free counterparts (Liberation Serif and
// Liberation Sans), drawn without smoothing at 96 dpi. The amount labels are figures
// too small for a font without smoothing; they are drawn in the chart's own digits
// (lijn_cijfers.h). A pixel is inked or not, so a text drawn from the mask keeps its one
// exact colour. Masks are kept per text.

#pragma once

#include <map>
#include <string>
#include <tuple>

#include "charts/lijn_tekening.h"

namespace qz {

class QtTekstvormer : public Tekstvormer {
  public:
    TekstMasker vorm(const std::string& tekst, const std::string& lettertype, double punten) override;

  private:
    std::map<std::tuple<std::string, std::string, double>, TekstMasker> cache_;
};

// The free font that stands in for a font name of the drawing.
std::string vrij_lettertype(const std::string& lettertype);

}  // namespace qz

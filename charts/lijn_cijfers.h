// The figures of the chart's amount labels in digits of the chart's own, drawn pixel by pixel.
//
// An amount label is 6 points high, some 8 pixels on the screen. At that size a desktop
// font without smoothing loses the strokes that tell its digits apart (a 3 comes out as a
// 2), and smoothing would blend the label's colour, by which the info bar recognises it.
// So the figures are drawn in a digit set made for that size: each digit 5 pixels wide and
// 7 high in a cell of 6 by 8, every pixel inked or not.

#pragma once

#include <string>

#include "charts/lijn_tekening.h"

namespace qz {

// Whether the text is a figure the digit set draws: digits with an optional leading "-".
bool is_figuur(const std::string& tekst);

// The figure as pixels, every pixel of the digit set drawn as a square of schaal by schaal
// pixels (at least 1). The mask is as high as a cell, the glyphs below one empty row.
TekstMasker figuur_masker(const std::string& tekst, int schaal);

}  // namespace qz

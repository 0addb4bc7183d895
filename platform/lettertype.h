// The program's font. The windows are laid out in twips for an 8-point sans-serif
// font; the program font has the same character widths (Liberation Sans, and Arimo or
// Arial where it is missing), so that the captions fit the controls they were placed in.

#pragma once

#include <QFont>

namespace qz::platform {

inline constexpr const char* kProgramFontFamily = "Liberation Sans";
// Pixels per em: the layouts' 8 points at 96 dpi, in the same pixels as the twips
// (15 per pixel), so the font keeps its size against the controls on every screen.
inline constexpr int kProgramFontPixels = 11;

// The program font (kProgramFontFamily at kProgramFontPixels).
QFont program_font();
// Makes the program font the font of every widget; once, after the QApplication is made.
void use_program_font();

}  // namespace qz::platform

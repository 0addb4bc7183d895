// What the three dialogs of the main window share: the white information band at the
// top with its picture and text, the text check of what the user typed, and the size
// rule that fits a dialog to its main button. In each, Return presses the main button
// and Escape Cancel.

#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

namespace qz::translator {

// The band across the dialog's width (twips), its picture and the text beside it.
void Zet_infobalk(platform::PictureBox& balk, platform::PictureBox& mannetje, platform::Label& info,
                  int breedte, std::string_view tekst, std::string_view icoon);

// Width: the button's right edge + 180 twips; height: its bottom edge + 580 twips.
void Set_form_size(platform::Form& venster, const platform::CommandButton& knop);

// The text of the box as typed; *past is false when a character of it has no place in
// Windows-1252 (and so none in a language file).
std::string getypte_tekst(const platform::TextBox& vak, bool* past);

// The messages of a refused text.
inline constexpr const char* kVerbodenTekens = "Please remove the \xBD, \xBE or \xBC characters.";
inline constexpr const char* kOnbekendeTekens =
    "Please remove the characters that a language file cannot hold.";

}  // namespace qz::translator

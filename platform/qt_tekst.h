// The edge between our Windows-1252 texts and Qt's strings, and between twips and
// pixels. Every text that goes into or comes out of a widget passes through here.

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qz::platform {

// Twips per logical pixel. Qt works in device-independent pixels at 96 dpi, so this
// is 15 on every screen; the windows keep their sizes and places in twips.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
int to_pixels(int twips);
// Pixels to twips.
inline int to_twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Windows-1252 bytes -> QString. Line breaks stay as they are. A file or folder name in
// the text (name_from_os) shows as its real characters, also to Qt's file routines.
QString to_qt(std::string_view cp1252);
// QString -> Windows-1252 bytes; a character Windows-1252 cannot hold becomes "?".
std::string from_qt(const QString& text);
// What a control shows -> Windows-1252 bytes, a file or folder name in it kept as the
// same name (utf8_to_held): what the program put in a control reads back as it was.
std::string from_qt_kept(const QString& text);
// A file or folder name as Qt gives it (a dialog, its folders) -> the name as held
// (name_from_os of its bytes as the system names the file), so that no character is lost.
std::string from_qt_name(const QString& name);
// As to_qt, with every CR LF (and lone CR) made a plain line break, for texts shown
// on more than one line (message boxes, labels).
QString to_qt_lines(std::string_view cp1252);

}  // namespace qz::platform

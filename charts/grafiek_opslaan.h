// Saving a chart window as a picture: the window's contents as a Windows bitmap file
// (24 bits per pixel, rows bottom-up), first into "bmpdump.tmp" in the data folder,
// then, once the user has picked a name in the save dialog, into that file.

#pragma once

#include <string>

#include "app/toepassing.h"
#include "charts/raster.h"
#include "platform/diensten.h"

namespace qz {

// The bytes of a BMP file of the picture: the 14-byte file header, a 40-byte
// BITMAPINFOHEADER (96 dpi) and the rows from the bottom up, each pixel blue, green,
// red, each row filled up to a multiple of four bytes.
std::string bmp_bytes(const Raster& beeld);

// The temporary file of every save.
std::string bmp_tijdelijk_pad(const QF_Data& data);

// Save_Grafiek of a chart window, given the picture of its contents: writes the
// temporary file, asks for a name (title: text sectie.item; filter "*.BMP format",
// "*.bmp"; the dialog adds ".bmp" to a name without extension and asks before it
// replaces a file) and writes the picture there. Cancelling leaves the temporary file;
// after a save, and after a failed one, it is gone. A failure shows the common error box with the code. Gives
// whether the picture was saved.
bool Save_Grafiek(Toepassing& app, platform::FileDialogs& dialogen, const Raster& beeld, int sectie, int item,
                  const char* code);

}  // namespace qz

// Colour values (red + 256 x green + 65536 x blue, as the category palette and the charts'
// rasters hold them) as Qt takes colours. The controls of the platform layer take
// 0xRRGGBB instead; a colour value goes through here on its way to a Qt picture.

#pragma once

#include <QColor>
#include <cstdint>

namespace qz {

inline QRgb qt_rgb(std::uint32_t kleurwaarde) {
    return qRgb(static_cast<int>(kleurwaarde & 0xFF), static_cast<int>((kleurwaarde >> 8) & 0xFF),
                static_cast<int>((kleurwaarde >> 16) & 0xFF));
}

inline QColor qt_kleur(std::uint32_t kleurwaarde) {
    return QColor::fromRgb(qt_rgb(kleurwaarde));
}

}  // namespace qz

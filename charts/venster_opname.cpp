// The picture of a chart window as the user sees it, taken from its widgets as a pixel surface.
#include "charts/venster_opname.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace qz {

Raster als_raster(const QImage& bron) {
    const QImage img = bron.convertToFormat(QImage::Format_RGB32);
    Raster r(img.width(), img.height(), 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            r.set_pixel(x, y,
                        RGB(static_cast<unsigned>(qRed(rij[x])), static_cast<unsigned>(qGreen(rij[x])),
                            static_cast<unsigned>(qBlue(rij[x]))));
    }
    return r;
}

Raster Capture_Form(QWidget& venster) {
    QImage beeld = venster.grab().toImage();
    // One pixel of the picture per pixel of the layout, also on a screen that scales.
    if (beeld.devicePixelRatio() != 1.0)
        beeld = beeld.scaled(venster.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return als_raster(beeld);
}

}  // namespace qz

// The picture of a chart window as the user sees it: the window's own contents
// (toolbar, chart, panels and status bar), taken from the widgets themselves. The
// frame and title bar around it are the desktop's and cannot be taken along.

#pragma once

#include "charts/raster.h"

class QImage;
class QWidget;

namespace qz {

Raster Capture_Form(QWidget& venster);
Raster als_raster(const QImage& beeld);

}  // namespace qz

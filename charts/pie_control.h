// The pie control as a child control of a window: shows the surface of the pie
// (pie.h) pixel for pixel from its top left, on the control's background colour, and
// passes the pointer on to it in the control's pixels.

#pragma once

#include <QWidget>

#include "charts/pie.h"
#include "platform/controls.h"

namespace qz {

class PieControl : public platform::Control, public Pie {
  public:
    PieControl(QWidget* parent, platform::MessageBoxes* berichten);
    ~PieControl() override;

  private:
    class Surface;
};

}  // namespace qz

// Probelet's report window HW_Text: the text of every run in one box.
#include "tools/diagnostics/hw_text.h"

#include <QVBoxLayout>

#include "platform/qt_tekst.h"

namespace qz::probelet {

HW_Text::HW_Text() {
    set_caption("Diagnostic results");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtResults.widget());
    resize(platform::to_pixels(7800), platform::to_pixels(6600));
}

}  // namespace qz::probelet

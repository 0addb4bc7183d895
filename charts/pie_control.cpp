// The pie control as a child control of a window: shows the pie's surface and passes the pointer on.
#include "charts/pie_control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/kleur_qt.h"
#include "platform/qt_tekst.h"

namespace qz {
namespace {

// Mouse buttons as the pie's events count them: 1 left, 2 right, 4 middle.
int knoppen(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

class PieControl::Surface : public QWidget {
  public:
    explicit Surface(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    void set_owner(PieControl* owner) { owner_ = owner; }

    // Takes the pie's surface over into the picture shown.
    void take_surface() {
        if (!owner_) return;
        const Raster& r = owner_->surface();
        QImage img(r.width(), r.height(), QImage::Format_RGB32);
        for (int y = 0; y < r.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < r.width(); ++x) {
                line[x] = qt_rgb(r.pixel(x, y));
            }
        }
        image_ = std::move(img);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner_) return;
        QPainter p(this);
        p.fillRect(rect(), qt_kleur(owner_->Backcolor()));
        // One pixel of the surface is one pixel of the screen, never smoothed.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!image_.isNull()) p.drawImage(0, 0, image_);
        if (owner_->LblInfo() != "Creating chart...") p.drawText(4, 14, platform::to_qt(owner_->LblInfo()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (owner_)
            owner_->mouse_move(knoppen(e->buttons()), float(e->position().x()), float(e->position().y()));
    }
    // The pointer gone from the control is over no slice, also when it leaves straight
    // from the pie.
    void leaveEvent(QEvent*) override {
        if (owner_ && owner_->MouseOutPiePiece) owner_->MouseOutPiePiece(-1, 0, -1, -1);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (owner_)
            owner_->mouse_down(knoppen(e->button()), float(e->position().x()), float(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (owner_)
            owner_->mouse_up(knoppen(e->button()), float(e->position().x()), float(e->position().y()));
    }

  private:
    PieControl* owner_ = nullptr;
    QImage image_;
};

PieControl::PieControl(QWidget* parent, platform::MessageBoxes* berichten)
    : platform::Control(new Surface(parent)), Pie(berichten) {
    auto* surface = static_cast<Surface*>(widget());
    surface->set_owner(this);
    on_surface_change = [this] {
        if (auto* s = static_cast<Surface*>(widget())) s->take_surface();
    };
}

PieControl::~PieControl() {
    if (auto* s = static_cast<Surface*>(widget())) s->set_owner(nullptr);
}

}  // namespace qz

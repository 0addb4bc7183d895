// Pictures for menus, toolbars and buttons: Tango theme icons, and the chart and layout icons drawn here.
#include "platform/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qz::platform {

QIcon theme_icon(std::string_view name) {
    static const char* const kRoot = "/usr/share/icons/Tango";
    static const char* const kSizes[] = {"16x16", "22x22", "24x24", "32x32"};
    static const char* const kGroups[] = {"actions",   "apps",   "categories", "devices",
                                          "mimetypes", "places", "status"};
    const QString file =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral(".png");
    QIcon icon;
    for (const char* size : kSizes) {
        for (const char* group : kGroups) {
            const QString path = QStringLiteral("%1/%2/%3/%4").arg(kRoot, size, group, file);
            if (QFileInfo(path).isFile()) {
                icon.addFile(path);
                // The break leaves only the group loop, so each size still gets searched: the icon
                // holds at most one file per size, the first group in kGroups order that has it.
                break;
            }
        }
    }
    // Falls back to the desktop theme only when no Tango file was found at any of the four sizes.
    if (icon.isNull())
        icon = QIcon::fromTheme(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return icon;
}

namespace {

// Paints the same picture at 16, 22 and 32 pixels on transparent pixmaps; p.end() finishes the
// painting before the pixmap is copied into the icon.
template <class Paint>
QIcon drawn(Paint paint) {
    QIcon icon;
    for (int size : {16, 22, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

void paint_bars(QPainter& p, int s) {
    // Coordinates are given in a 16-unit plan and scaled by u; at 22 pixels u is 1.375, so the
    // axis at 14.5 units lands near pixel 19.9.
    const double u = s / 16.0;
    p.setPen(QPen(QColor(0x2e, 0x34, 0x36), u));
    p.drawLine(QPointF(1.5 * u, 1 * u), QPointF(1.5 * u, 14.5 * u));
    p.drawLine(QPointF(1.5 * u, 14.5 * u), QPointF(15 * u, 14.5 * u));
    const QColor colours[] = {QColor(0x34, 0x65, 0xa4), QColor(0x73, 0xd2, 0x16), QColor(0xf5, 0x79, 0x00)};
    const double heights[] = {7, 11, 5};
    for (int i = 0; i < 3; ++i) {
        // Bars start 4 units apart (x 3.5, 7.5, 11.5) and rest on y 14, so a height of 7 puts a
        // bar's top at 7 units.
        const QRectF bar((3.5 + i * 4) * u, (14 - heights[i]) * u, 3 * u, heights[i] * u);
        p.setPen(QPen(colours[i].darker(140), u * 0.75));
        p.setBrush(colours[i]);
        p.drawRect(bar);
    }
}

void paint_pie(QPainter& p, int s) {
    const double u = s / 16.0;
    const QRectF r(1.5 * u, 1.5 * u, 13 * u, 13 * u);
    const struct {
        int start, span;
        QColor colour;
    } slices[] = {{90, 140, QColor(0x34, 0x65, 0xa4)},
                  {230, 80, QColor(0x73, 0xd2, 0x16)},
                  {310, 140, QColor(0xf5, 0x79, 0x00)}};
    for (const auto& sl : slices) {
        p.setPen(QPen(sl.colour.darker(140), u * 0.75));
        p.setBrush(sl.colour);
        // drawPie takes angles in sixteenths of a degree; the slices run 90 to 230, 230 to 310 and
        // 310 to 450, which is exactly one full turn.
        p.drawPie(r, sl.start * 16, sl.span * 16);
    }
}

}  // namespace

QIcon bar_chart_icon() {
    return drawn(paint_bars);
}

QIcon layout_icon(const std::vector<QRectF>& windows) {
    return drawn([&windows](QPainter& p, int s) {
        const double u = s / 16.0;
        p.setPen(QPen(QColor(0x55, 0x57, 0x53), u * 0.75));
        p.setBrush(QColor(0xee, 0xee, 0xec));
        p.drawRect(QRectF(0.5 * u, 1.5 * u, 15 * u, 13 * u));
        p.setPen(QPen(QColor(0x20, 0x4a, 0x87), u * 0.75));
        p.setBrush(QColor(0x72, 0x9f, 0xcf));
        // Window rectangles are scaled like the frame but not clipped to it.
        for (const QRectF& w : windows)
            p.drawRect(QRectF(w.x() * u, w.y() * u, w.width() * u, w.height() * u));
    });
}
QIcon pie_chart_icon() {
    return drawn(paint_pie);
}

}  // namespace qz::platform

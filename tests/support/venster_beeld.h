// What a window shows a user, to set one window beside another: every control as text, and the picture.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace qz::test {

// Every control of a window, one a line: its kind and place, whether it shows and takes
// input, its colours, its text (a box's shown text: the picked item or else its prompt, in
// the colour it is drawn in, then its items) and a button's pressed state. The lines are
// sorted: which control lies over which the picture shows. A hidden control has no place.
inline std::string controls_seen(QWidget& window) {
    QCoreApplication::processEvents();
    std::vector<std::string> lines;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        std::ostringstream o;
        o << w->metaObject()->className();
        const QRect g = w->geometry();
        if (w->isVisibleTo(&window))
            o << ' ' << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << " shown";
        else
            o << " hidden";
        o << (w->isEnabled() ? " enabled" : " disabled");
        const QPalette& p = w->palette();
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        o << " colours " << p.color(group, w->foregroundRole()).name().toStdString() << '/'
          << p.color(group, w->backgroundRole()).name().toStdString();
        if (const auto* l = qobject_cast<QLabel*>(w)) o << " text " << l->text().toStdString();
        if (const auto* b = qobject_cast<QAbstractButton*>(w))
            o << " text " << b->text().toStdString() << (b->isChecked() ? " pressed" : "");
        if (const auto* c = qobject_cast<QComboBox*>(w)) {
            const bool prompt = c->currentIndex() < 0;
            o << " shows " << (prompt ? c->placeholderText() : c->currentText()).toStdString() << " in "
              << p.color(group, prompt ? QPalette::PlaceholderText : QPalette::Text).name().toStdString()
              << " items";
            for (int i = 0; i < c->count(); ++i) o << ' ' << c->itemText(i).toStdString();
        }
        lines.push_back(o.str());
    }
    std::sort(lines.begin(), lines.end());
    std::string r;
    for (const std::string& l : lines) r += l + '\n';
    return r;
}

// The window's picture as it is painted now.
inline QImage window_picture(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of two pictures differ (every pixel when their sizes differ).
inline long differing_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return static_cast<long>(std::max(a.width() * a.height(), b.width() * b.height()));
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// A picture as one number, for a text that describes a whole screen.
inline std::uint64_t picture_sum(const QImage& picture) {
    std::uint64_t sum = 14695981039346656037ull;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) sum = (sum ^ row[x]) * 1099511628211ull;
    }
    return sum;
}

}  // namespace qz::test

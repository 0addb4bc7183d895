// A turn of the wheel over a list as the desktop sends it: whole notches, the small steps
// of a high-resolution wheel, or a touchpad's pixel deltas; and where the list then stands.

#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

namespace qz::test {

// One way of turning the wheel: events of hoek units (120 a notch) each, with pixels
// pixels each where it is a touchpad (0 for a wheel).
struct Wielsoort {
    const char* naam;
    int hoek;
    int pixels;
};

// The ways the desktop sends a turn: whole notches, a high-resolution wheel of 15 and one
// of 8 units a step, and a touchpad's pixel deltas (here of 3 and of 1 pixels a step, with
// the small angle a touchpad reports beside them).
inline const std::vector<Wielsoort>& wielsoorten() {
    static const std::vector<Wielsoort> soorten = {
        {"whole notches", 120, 0},
        {"steps of 15 units", 15, 0},
        {"steps of 8 units", 8, 0},
        {"a touchpad, 3 pixels a step", 6, 3},
        {"a touchpad, 1 pixel a step", 2, 1},
    };
    return soorten;
}

// n events of the wheel soort over the list's rows; down towards the last row when naar_onder.
inline void draai_wiel(QAbstractScrollArea* lijst, const Wielsoort& soort, int n, bool naar_onder) {
    QWidget* vlak = lijst->viewport();
    const QPointF punt(vlak->width() / 2.0, vlak->height() / 2.0);
    const int teken = naar_onder ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        QWheelEvent e(punt, vlak->mapToGlobal(punt), QPoint(0, teken * soort.pixels),
                      QPoint(0, teken * soort.hoek), Qt::NoButton, Qt::NoModifier,
                      soort.pixels ? Qt::ScrollUpdate : Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vlak, &e);
    }
    QCoreApplication::processEvents();
}

// How many events of soort make the turn of notches whole notches, for a list whose rows
// are rij_hoogte pixels high: for a touchpad the pixels of the rows those notches scroll.
inline int wiel_stappen(const Wielsoort& soort, int notches, int rij_hoogte) {
    if (soort.pixels) return notches * QApplication::wheelScrollLines() * rij_hoogte / soort.pixels;
    return notches * 120 / soort.hoek;
}

}  // namespace qz::test

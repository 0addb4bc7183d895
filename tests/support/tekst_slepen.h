// A text dropped on a widget as the desktop's drag and drop hands it over: enter, move, drop.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QWidget>

namespace qz::test {

inline void drop(QWidget* target, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint p = target->rect().center();
    QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

}  // namespace qz::test

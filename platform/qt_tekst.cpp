// The edge between Windows-1252 texts and Qt strings, and between twips and pixels.
#include "platform/qt_tekst.h"

#include <QFile>

#include "base/tekst.h"

namespace qz::platform {

int to_pixels(int twips) {
    // Round half away from zero, the same for negative values.
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

QString to_qt(std::string_view cp1252) {
    return QString::fromStdString(name_for_display(cp1252));
}

std::string from_qt(const QString& text) {
    return utf8_to_cp1252(text.toStdString());
}

std::string from_qt_kept(const QString& text) {
    return utf8_to_held(text.toStdString());
}

std::string from_qt_name(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return name_from_os(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString to_qt_lines(std::string_view cp1252) {
    QString s = to_qt(cp1252);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace qz::platform

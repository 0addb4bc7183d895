// Qt's own texts (message box buttons, file dialogs) in the language of the desktop session.
#include "platform/qt_vertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qz::platform {

QTranslator* use_desktop_language_for_qt_texts(QCoreApplication& app, const QLocale& locale) {
    auto* vertaling = new QTranslator(&app);
    if (!vertaling->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaling;
        return nullptr;
    }
    app.installTranslator(vertaling);
    return vertaling;
}

}  // namespace qz::platform

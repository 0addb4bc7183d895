// Qt's own texts (the buttons of message boxes, the file dialogs) in the language of the
// desktop session, as the system's own dialogs show them; the program's texts come from its
// language files and are not touched.

#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace qz::platform {

// Installs Qt's translation for the locale when one is installed (Debian's
// qt6-translations-l10n) and gives it (owned by the application), or null when there is
// none for that language. Once, after the application is made.
QTranslator* use_desktop_language_for_qt_texts(QCoreApplication& app,
                                               const QLocale& locale = QLocale::system());

}  // namespace qz::platform

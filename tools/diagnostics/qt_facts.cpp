// The real facts for Probelet: Linux files with Qt for screen, locale and network; the folder opener.
#include "tools/diagnostics/qt_facts.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QScreen>
#include <QUrl>
#include <cstdlib>

#include "base/gebruikersmappen.h"
#include "platform/qt_tekst.h"

namespace qz::probelet {
namespace {

using platform::from_qt;
using platform::to_qt;

QDateTime local_time(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms);
}

}  // namespace

std::optional<int> QtSystemFacts::screen_width() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return std::nullopt;
    return s->geometry().width();
}

std::optional<int> QtSystemFacts::screen_height() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return std::nullopt;
    return s->geometry().height();
}

std::optional<int> QtSystemFacts::color_depth() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s || s->depth() <= 0) return std::nullopt;
    return s->depth();
}

std::optional<std::string> QtSystemFacts::locale_text(int item) {
    const QLocale l = QLocale::system();
    switch (item) {
        case kLocaleLanguage: {
            QString name = QLocale::languageToString(l.language());
            if (l.territory() != QLocale::AnyTerritory)
                name +=
                    QStringLiteral(" (") + QLocale::territoryToString(l.territory()) + QStringLiteral(")");
            return from_qt(name);
        }
        case kLocaleCurrency:
            return from_qt(l.currencySymbol(QLocale::CurrencySymbol));
        case kLocaleIntlSymbol:
            return from_qt(l.currencySymbol(QLocale::CurrencyIsoCode));
        case kLocaleMonDecimal:
            // The locale has one decimal symbol for money and numbers alike.
            return from_qt(l.decimalPoint());
        case kLocaleShortDateFormat:
            return from_qt(l.dateFormat(QLocale::ShortFormat));
        default:
            return std::nullopt;
    }
}

char QtSystemFacts::decimal_symbol() {
    const std::string s = from_qt(QLocale::system().decimalPoint());
    return s.empty() ? '.' : s[0];
}

std::string QtSystemFacts::short_date(std::chrono::system_clock::time_point t) {
    return from_qt(QLocale::system().toString(local_time(t).date(), QLocale::ShortFormat));
}

std::string QtSystemFacts::time_text(std::chrono::system_clock::time_point t) {
    // The long time form with hours, minutes and seconds, without the time zone.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return from_qt(QLocale::system().toString(local_time(t).time(), format.trimmed()));
}

std::optional<bool> QtSystemFacts::network_connected() {
    const std::optional<bool> route = linux_.default_route();
    if (route == true) return true;
    // Without a default route (or without the routing table) Qt's network information
    // decides, where it knows; else the table does, where it could be read.
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
        if (const QNetworkInformation* info = QNetworkInformation::instance()) {
            const auto r = info->reachability();
            if (r != QNetworkInformation::Reachability::Unknown)
                return r == QNetworkInformation::Reachability::Online ||
                       r == QNetworkInformation::Reachability::Site;
        }
    }
    return route;
}

bool QtFolderOpener::open_folder(const std::string& path) {
    const QString p = to_qt(path);
    if (!QFileInfo(p).isDir()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(p));
}

std::string ProgramFolders::application_data() {
    // $XDG_DATA_HOME names the folder without the home folder.
    const char* data = std::getenv("XDG_DATA_HOME");
    if ((!data || data[0] != '/') && !LinuxFacts().home_folder()) return {};
    return AppData_folder();
}

std::string ProgramFolders::documents() {
    if (!LinuxFacts().home_folder()) return {};
    return Documents_folder();
}

}  // namespace qz::probelet

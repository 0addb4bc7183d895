// The real services on Qt and XDG: message boxes, file dialogs, folders, screen and locale facts.
#include "platform/qt_diensten.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <memory>

#include "platform/bestandsnamen.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

MsgAnswer QtMessageBoxes::show(std::string_view text, std::string_view title, MsgIcon icon,
                               MsgButtons buttons) {
    QMessageBox box(owner_);
    box.setWindowTitle(to_qt(title.empty() ? std::string_view(kStandaardTitel) : title));
    box.setText(to_qt_lines(text));
    switch (icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (buttons == MsgButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        const int knop = box.exec();
        return knop == QMessageBox::Yes  ? MsgAnswer::Yes
               : knop == QMessageBox::No ? MsgAnswer::No
                                         : MsgAnswer::Cancel;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

namespace {

QString filter_entry(const std::string& description, const std::string& pattern) {
    // "*.*" is every file, also one whose name has no dot.
    const std::string p = pattern == "*.*" ? std::string("*") : pattern;
    return to_qt(description) + QStringLiteral(" (") + to_qt(p) + QStringLiteral(")");
}

// The file-type list as Qt takes it: the entries joined by ";;".
QString filter_text(const FileDialogRequest& r) {
    if (r.filter_pattern.empty()) return {};
    QString t = filter_entry(r.filter_description, r.filter_pattern);
    for (const FileFilter& f : r.more_filters)
        t += QStringLiteral(";;") + filter_entry(f.description, f.pattern);
    return t;
}

QString start_path(const FileDialogRequest& r) {
    if (r.file_name.empty()) return to_qt(r.folder);
    if (r.folder.empty()) return to_qt(r.file_name);
    return QDir(to_qt(r.folder)).filePath(to_qt(r.file_name));
}

// A name Qt could not decode (bytes that are no UTF-8 show as U+FFFD in the dialog) names
// no file it can give back: the dialog's own words say so, and the dialog comes back, so
// that another file is never opened or written in its place.
bool name_lost(QWidget* owner, const QString& title, const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter) || QFileInfo::exists(path)) return false;
    QMessageBox::warning(owner, title,
                         QCoreApplication::translate("QFileDialog",
                                                     "%1\nFile not found.\nPlease verify the "
                                                     "correct file name was given.")
                             .arg(QFileInfo(path).fileName()));
    return true;
}

}  // namespace

std::optional<std::string> QtFileDialogs::open_file(const FileDialogRequest& r) {
    QString start = start_path(r);
    for (;;) {
        const QString path = QFileDialog::getOpenFileName(owner_, to_qt(r.title), start, filter_text(r));
        if (path.isEmpty()) return std::nullopt;
        if (!name_lost(owner_, to_qt(r.title), path)) return from_qt_name(path);
        start = QFileInfo(path).absolutePath();
    }
}

std::optional<std::string> QtFileDialogs::save_file(const FileDialogRequest& r) {
    QString start = start_path(r);
    for (;;) {
        QFileDialog dialog(owner_, to_qt(r.title), start, filter_text(r));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question about replacing a file is asked below, about the name as it will
        // be written, extension included.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        if (name_lost(owner_, dialog.windowTitle(), dialog.selectedFiles().constFirst())) {
            start = QFileInfo(dialog.selectedFiles().constFirst()).absolutePath();
            continue;
        }
        const std::string name = with_extension(from_qt_name(dialog.selectedFiles().constFirst()),
                                                filter_extension(from_qt(dialog.selectedNameFilter())));
        const QFileInfo target(to_qt(name));
        if (!target.exists()) return name;
        const QString question =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(target.fileName());
        if (QMessageBox::warning(owner_, dialog.windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes)
            return name;
        // No: the dialog comes back with the name, to choose another.
        start = target.absoluteFilePath();
    }
}

std::string XdgFolders::application_data() {
    // GenericDataLocation lists $XDG_DATA_HOME (or ~/.local/share) first.
    return from_qt_name(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string XdgFolders::documents() {
    // As the main program chooses it, so that the companion programs find its folders: the
    // XDG documents folder, else ~/Documents, each only when it exists, else the home folder.
    const QString xdg = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) return from_qt_name(xdg);
    const QString home = QDir::homePath();
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    if (QFileInfo(documents).isDir()) return from_qt_name(documents);
    return from_qt_name(home);
}

std::string XdgFolders::program_folder() {
    return from_qt_name(QCoreApplication::applicationDirPath());
}

int QtScreenFacts::width_pixels() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int QtScreenFacts::height_pixels() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

DateOrder long_date_order_of(const QLocale& locale) {
    // The first field of each kind, read by pattern letters: quoted text is skipped,
    // and "ddd" or "dddd" is the weekday's name, not the day.
    const QString f = locale.dateFormat(QLocale::LongFormat);
    qsizetype d = -1, m = -1, y = -1;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = f.indexOf(QLatin1Char('\''), i + 1);
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n] == c) ++n;
        if (c == QLatin1Char('d') && n <= 2 && d < 0) d = i;
        if (c == QLatin1Char('M') && m < 0) m = i;
        if (c == QLatin1Char('y') && y < 0) y = i;
        i += n;
    }
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d)) return DateOrder::YearMonthDay;
    if (m >= 0 && d >= 0 && m < d) return DateOrder::MonthDayYear;
    return DateOrder::DayMonthYear;
}

DateOrder QtLocaleFacts::long_date_order() {
    return long_date_order_of(QLocale::system());
}

char QtLocaleFacts::decimal_separator() {
    const std::string s = from_qt(QLocale::system().decimalPoint());
    return s.empty() ? '.' : s[0];
}

std::string QtLocaleFacts::general_date(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms);
    return from_qt(QLocale::system().toString(dt, QLocale::ShortFormat));
}

std::string QtLocaleFacts::long_time(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms);
    // The long time form without its time zone, which Windows' long time never shows.
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    QString zonder;
    bool quoted = false;
    for (const QChar c : f) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        zonder += c;
    }
    return from_qt(QLocale::system().toString(dt.time(), zonder.trimmed()));
}

std::vector<std::string> QtLocaleFacts::ui_languages() {
    std::vector<std::string> talen;
    for (const QString& t : QLocale::system().uiLanguages()) talen.push_back(t.toStdString());
    return talen;
}

void SystemClock::sleep(std::chrono::milliseconds ms) {
    QThread::msleep(static_cast<unsigned long>(ms.count()));
}

bool is_web_address(const std::string& url) {
    const QUrl u(to_qt(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !u.host().isEmpty();
}

namespace {

// The opener's verdict by its exit code alone (xdg-open(1) documents what each code
// means).
Reden verdict_of(const QProcess& proces) {
    return opener_verdict(proces.exitStatus() != QProcess::NormalExit, proces.exitCode());
}

}  // namespace

bool QtDocumentOpener::open_document(const std::string& path, LateFailure late_failure) {
    error_ = {};
    const QString p = to_qt(path);
    if (!QFileInfo(p).isFile()) return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(p))) return true;
        error_ = reden::kGeenOpener;
        return false;
    }
    // What the opener starts (the browser, a viewer) inherits the opener's standard
    // output and error as its own and may write there for as long as it runs, after the
    // opener and this program have ended. So, as the desktop's own launchers do, the
    // opener gets nothing this program made for it: no pipe (whose reading end closes with
    // the program and would kill such a program at its next write) and no file (which would
    // grow for as long as it writes): its standard error is this program's own, its
    // standard input and output the null device. Its verdict is its exit code (its own
    // words are English, and the code says what they say).
    // No parent: an opener still running when the program ends (it runs the program it
    // found) is left running.
    auto* proces = new QProcess;
    proces->setProgram(opener);
    proces->setArguments({p});
    proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces->setStandardInputFile(QProcess::nullDevice());
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->start();
    if (!proces->waitForStarted(5000)) {
        error_ = reden::kOpenerNietGestart;
        delete proces;
        return false;
    }
    ++*running_;
    std::shared_ptr<int> running = running_;
    QObject::connect(proces, &QProcess::finished, proces, [proces, running, late = std::move(late_failure)] {
        --*running;
        const bool opened = proces->exitStatus() == QProcess::NormalExit && proces->exitCode() == 0;
        const Reden reason = opened ? Reden() : verdict_of(*proces);
        proces->deleteLater();
        if (!opened && late) late(reason);
    });
    return true;
}

bool QtDocumentOpener::open_address(const std::string& url) {
    error_ = {};
    if (!is_web_address(url)) return false;
    return QDesktopServices::openUrl(QUrl(to_qt(url), QUrl::StrictMode));
}

HtmlHelp::HtmlHelp(DocumentOpener& opener, std::string folder)
    : opener_(opener), folder_(std::move(folder)) {}

void HtmlHelp::open_page(const QString& name, Failure failure) {
    const QString folder = folder_.empty()
                               ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help"))
                               : to_qt(folder_);
    const QString path = QDir(folder).filePath(name);
    if (!QFileInfo(path).isFile()) return;
    if (!opener_.open_document(from_qt_name(path), failure) && failure) failure(opener_.last_error());
}

void HtmlHelp::show_index(Failure failure) {
    open_page(QStringLiteral("index.html"), std::move(failure));
}
void HtmlHelp::show_context(int context, Failure failure) {
    open_page(QString::number(context) + QStringLiteral(".html"), std::move(failure));
}

}  // namespace qz::platform

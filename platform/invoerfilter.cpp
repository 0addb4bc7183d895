// The one key filter of the program's filtered boxes: keys that insert, and the rule.

#include "platform/invoerfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "base/tekst.h"
#include "platform/qt_tekst.h"

namespace qz::platform {

bool passes_rule(const CharacterRule& rule, std::string_view text) {
    if (!rule) return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || !rule(c, text.substr(0, i))) return false;
    }
    return true;
}

bool every_character(unsigned char /*c*/, std::string_view /*before*/) {
    return true;
}

bool box_may_hold(const CharacterRule& rule, const QString& text) {
    if (!rule) return true;
    const QString whole = composed(text);
    if (!storable(whole)) return false;
    return passes_rule(rule, from_qt(whole));
}

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

bool storable(const QString& text) {
    // Every character Windows-1252 holds lies in the first plane: a surrogate, paired or
    // not, never has a byte. (The conversion to UTF-8 would make a lone one a "?".)
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) return false;
    return fits_cp1252(text.toStdString());
}

namespace {
std::function<std::string()>& words_given() {
    static std::function<std::string()> words;
    return words;
}
}  // namespace

void set_unstorable_words(std::function<std::string()> words) {
    words_given() = std::move(words);
}

std::string unstorable_words() {
    if (const auto& words = words_given()) return words();
    return "This character cannot be stored in the file, so the box does not take it.";
}

void say_unstorable(QWidget* box) {
    if (!box) return;
    QApplication::beep();
    // A tip of our own: a tool tip of the desktop goes at the release of the very key that
    // was refused. One tip at a time, drawn in the box's top window under the box (over it
    // where the window ends there), for a few seconds or until the focus moves on. A click
    // goes through it to what it covers (the next box).
    static QPointer<QLabel> tip;
    QWidget* window = box->window();
    if (tip && tip->parentWidget() != window) delete tip;
    if (!tip) {
        tip = new QLabel(window);
        tip->setObjectName(QString::fromLatin1(kUnstorableTip));
        tip->setAttribute(Qt::WA_TransparentForMouseEvents);
        tip->setForegroundRole(QPalette::ToolTipText);
        tip->setBackgroundRole(QPalette::ToolTipBase);
        tip->setAutoFillBackground(true);
        tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip->setMargin(3);
        auto* timer = new QTimer(tip);
        timer->setObjectName(QStringLiteral("hide"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
        QObject::connect(qApp, &QApplication::focusChanged, tip, [](QWidget* old, QWidget*) {
            if (tip && old) tip->hide();
        });
    }
    tip->setMinimumWidth(0);
    tip->setMaximumWidth(QWIDGETSIZE_MAX);
    tip->setWordWrap(false);
    tip->setText(to_qt(unstorable_words()));
    tip->adjustSize();
    if (tip->width() > window->width()) {
        tip->setWordWrap(true);
        tip->setFixedWidth(window->width());
        tip->adjustSize();
    }
    QPoint at = box->mapTo(window, QPoint(0, box->height()));
    if (at.y() + tip->height() > window->height())
        at.setY(box->mapTo(window, QPoint(0, 0)).y() - tip->height());
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - tip->width())));
    at.setY(std::max(0, at.y()));
    tip->move(at);
    tip->show();
    tip->raise();
    tip->findChild<QTimer*>(QStringLiteral("hide"))->start(kUnstorableTipMs);
}

std::optional<QString> inserted_by_key(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text() : QString();
    }
    // Ctrl and Meta make shortcuts (Ctrl+A, Ctrl+C, Ctrl+Z, ...), not characters.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
    const QString text = key.text();
    if (text.isEmpty()) return std::nullopt;
    // Tab, Return, Escape, Backspace and Delete come with a control character.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isPrint(); })) return std::nullopt;
    return text;
}

QString text_after_insert(const QString& text, int selection_start, int selection_length,
                          const QString& inserted) {
    const int start = std::clamp(selection_start, 0, static_cast<int>(text.size()));
    const int length = std::clamp(selection_length, 0, static_cast<int>(text.size()) - start);
    QString r = text;
    r.replace(start, length, inserted);
    return r;
}

bool edit_inserts(const QString& before, const QString& now) {
    qsizetype prefix = 0;
    const qsizetype shortest = std::min(before.size(), now.size());
    while (prefix < shortest && before[prefix] == now[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    return now.size() - prefix - suffix > 0;
}

}  // namespace qz::platform

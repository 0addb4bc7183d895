// Checks that the captions of a window fit their controls as the user sees them: every
// label (a word-wrapping one by its wrapped height), button, check box, option button,
// frame title, toolbar button and combo box (the prompt it shows and each of its items,
// beside the item's picture), measured with the control's own font and the style's room for
// the text. Status-bar panels show changing texts and are left out; a test that sets the
// texts a window's panels show measures them with unfit_panel_texts.

#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

namespace qz::test {

namespace text_fit_detail {

inline std::string describe(const char* kind, const QString& text, QSize needed, QSize room) {
    return std::string(kind) + " \"" + text.toStdString() + "\" needs " + std::to_string(needed.width()) +
           "x" + std::to_string(needed.height()) + " px, has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
}

inline bool fits(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

inline void check_label(const QLabel& l, std::vector<std::string>& out) {
    const QString text = l.text();
    if (text.isEmpty()) return;
    for (const QWidget* p = l.parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QStatusBar*>(p)) return;
    QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (l.indent() > 0) room.setWidth(room.width() - l.indent());
    QSize needed;
    const bool rich =
        l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l.font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (l.wordWrap()) doc.setTextWidth(room.width());
        needed =
            QSize(static_cast<int>(doc.idealWidth() + 0.999), static_cast<int>(doc.size().height() + 0.999));
    } else {
        const int flags = l.wordWrap() ? Qt::TextWordWrap : 0;
        needed = l.fontMetrics()
                     .boundingRect(QRect(0, 0, room.width(), 100000), flags | Qt::TextExpandTabs, text)
                     .size();
    }
    if (!fits(needed, room.size()))
        out.push_back(describe(l.wordWrap() ? "wrapping label" : "label", text, needed, room.size()));
}

// Check boxes, option buttons and push buttons: the text within the style's contents
// rectangle, beside the icon when there is one.
inline void check_button(const QAbstractButton& b, std::vector<std::string>& out) {
    const QString text = b.text();
    if (text.isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = text;
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    const char* kind = "button";
    if (qobject_cast<const QCheckBox*>(&b)) {
        element = QStyle::SE_CheckBoxContents;
        kind = "check box";
    } else if (qobject_cast<const QRadioButton*>(&b)) {
        element = QStyle::SE_RadioButtonContents;
        kind = "option button";
    } else if (const auto* push = qobject_cast<const QPushButton*>(&b)) {
        if (push->autoDefault() || push->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    } else {
        return;  // tool buttons are checked with their toolbar
    }
    const QRect room = b.style()->subElementRect(element, &opt, &b);
    QSize needed = b.fontMetrics().size(Qt::TextShowMnemonic, text);
    if (element == QStyle::SE_PushButtonContents && !opt.icon.isNull())
        needed.rwidth() += opt.iconSize.width() + 4;
    if (!fits(needed, room.size())) out.push_back(describe(kind, text, needed, room.size()));
}

inline void check_frame(const QGroupBox& g, std::vector<std::string>& out) {
    const QString title = g.title();
    if (title.isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = title;
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    if (label.left() < 0 || label.right() >= g.width())
        out.push_back(describe("frame", title, QSize(label.right() + 1, label.height()), g.size()));
}

// A combo box shows its prompt while nothing is chosen and any of its items once one
// is: the prompt it shows and each item must fit the style's edit field, an item after
// its picture.
inline void check_combo(const QComboBox& c, std::vector<std::string>& out) {
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    const QRect room = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    auto check = [&](const QString& text, bool icon) {
        if (text.isEmpty()) return;
        QSize needed = c.fontMetrics().size(Qt::TextSingleLine, text);
        if (icon) needed.rwidth() += c.iconSize().width() + 4;
        if (!fits(needed, room.size())) out.push_back(describe("combo box", text, needed, room.size()));
    };
    if (c.currentIndex() < 0) check(c.placeholderText(), false);
    for (int i = 0; i < c.count(); ++i) check(c.itemText(i), !c.itemIcon(i).isNull());
}

// A toolbar fits when none of its buttons is moved behind the overflow button and each
// button has the width its caption asks for.
inline void check_toolbar(const QToolBar& t, std::vector<std::string>& out) {
    for (QAction* a : t.actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        QWidget* w = t.widgetForAction(a);
        if (!w) continue;
        if (t.isVisible() && !w->isVisible()) {
            out.push_back("toolbar button \"" + a->iconText().toStdString() +
                          "\" is hidden behind the overflow");
            continue;
        }
        if (auto* tb = qobject_cast<QToolButton*>(w);
            tb && !tb->text().isEmpty() && tb->width() < tb->sizeHint().width())
            out.push_back(describe("toolbar button", tb->text(), tb->sizeHint(), tb->size()));
    }
}

}  // namespace text_fit_detail

// Every caption of window and its child widgets that does not fit its control, one line
// each ("label "Text" needs 120x13 px, has 80x16"); empty when everything fits. Only
// the controls the window shows count (a tab page that is not selected does not: select
// each tab in turn; nor does a control placed outside the window's area); the toolbars
// are laid out once the window is shown.
inline std::vector<std::string> unfit_texts(QWidget& window) {
    using namespace text_fit_detail;
    std::vector<std::string> out;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (w != &window && !w->isVisibleTo(&window)) continue;
        // A control placed wholly outside its window is not seen either.
        if (w != &window && !QRect(w->mapTo(&window, QPoint(0, 0)), w->size()).intersects(window.rect()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            check_label(*l, out);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            check_button(*b, out);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            check_frame(*g, out);
        else if (auto* t = qobject_cast<QToolBar*>(w))
            check_toolbar(*t, out);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            check_combo(*c, out);
    }
    return out;
}

// Every panel of the status bar (a label in it) that does not show its text whole, or is
// not shown at all while it holds text; empty when every panel shows its text.
inline std::vector<std::string> unfit_panel_texts(QStatusBar& bar) {
    using namespace text_fit_detail;
    std::vector<std::string> out;
    for (QLabel* l : bar.findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const QSize needed(l->fontMetrics().horizontalAdvance(l->text()), l->fontMetrics().height());
        const QSize room = l->isVisibleTo(&bar) ? l->contentsRect().size() : QSize();
        if (!fits(needed, room)) out.push_back(describe("status panel", l->text(), needed, room));
    }
    return out;
}

}  // namespace qz::test

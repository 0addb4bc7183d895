// The program's own smoke test: steps read from a file, run one per event-loop turn, and their report.
#include "app/rooktest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "app/instellingen.h"
#include "platform/invoerfilter.h"
#include "platform/qt_tekst.h"
#include "platform/rooktest_opdrachten.h"

namespace qz {

namespace {

std::map<std::string, RooktestStap>& stappen() {
    static std::map<std::string, RooktestStap> s;
    return s;
}

using Opdracht = platform::RooktestOpdracht;

// The message boxes that start-up showed, as "TITLE: TEXT", while its watch runs.
std::vector<std::string>& opstart_meldingen() {
    static std::vector<std::string> m;
    return m;
}

QPointer<QTimer>& opstart_wacht() {
    static QPointer<QTimer> t;
    return t;
}

// How the main window looks: the captions of its menu bar as it shows them, the captions of
// the buttons of its toolbars with a "*" after each that is enabled, and the height of its
// menu bar and of its main toolbar in pixels.
std::string gezicht(QF_Core& core) {
    std::string r = "menus";
    QMenuBar* balk = core.menu_bar().bar();
    for (QAction* a : balk->actions())
        if (a->isVisible()) r += " | " + platform::from_qt(a->text());
    for (platform::Toolbar* knoppen : {&core.menu_toolbar(), &core.Toolbar_quickscreens()}) {
        r += "; toolbar";
        for (int i = 1; i <= knoppen->count(); ++i)
            if (knoppen->kind(i) == platform::Toolbar::Kind::Normal ||
                knoppen->kind(i) == platform::Toolbar::Kind::Check)
                r += " | " + knoppen->caption(i) + (knoppen->button_enabled(i) ? "*" : "");
    }
    r += "; heights " + std::to_string(balk->isVisible() ? balk->height() : 0) + " " +
         std::to_string(core.menu_toolbar().toolbar()->height());
    return r;
}

// How long a step waits at most for what it needs: a window on the screen with the focus,
// another program's turn. It goes on as soon as that is there; the bound only ends a wait
// for what never comes, and on a machine busy with other work the desktop may take seconds.
constexpr qint64 kWachtGrens = 60000;

// Lets the program handle its events until klaar() holds; false when the bound passed first.
bool wacht_tot(const std::function<bool()>& klaar, qint64 grens = kWachtGrens) {
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.elapsed() >= grens) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Makes the window the active one, as the user's click on it does, and waits until it stands
// on the screen with the focus, so that what is typed next goes to it and not to the window
// before it; false when it never got there or has gone.
bool wacht_op_focus(const QPointer<QWidget>& venster) {
    if (!venster) return false;
    venster->activateWindow();
    wacht_tot([&venster] {
        return !venster ||
               (venster->isActiveWindow() && venster->windowHandle() && venster->windowHandle()->isExposed());
    });
    return venster && venster->isActiveWindow();
}

struct Run {
    QF_Core& core;
    std::ofstream verslag;
    std::vector<Opdracht> opdrachten;
    std::size_t volgende = 0;
};

void volgende_stap(const std::shared_ptr<Run>& run) {
    QTimer::singleShot(0, &run->core, [run] {
        if (run->volgende >= run->opdrachten.size()) {
            run->verslag << "end\n";
            run->verslag.close();
            run->core.close();
            return;
        }
        const Opdracht& o = run->opdrachten[run->volgende++];
        const auto it = stappen().find(o.naam);
        if (it == stappen().end()) {
            run->verslag << "unknown step " << o.naam << "\n";
            run->opdrachten.resize(run->volgende);
        } else {
            it->second(run->core, o.argument, run->verslag);
        }
        run->verslag.flush();
        volgende_stap(run);
    });
}

// What the main window shows: its tool windows by caption, and whether the file changed.
std::string toestand(QF_Core& core) {
    std::string r = "windows:";
    bool eerste = true;
    for (QMdiSubWindow* w : core.work_area()->subWindowList()) {
        if (!w->isVisible()) continue;
        r += (eerste ? "" : ",") + platform::from_qt(w->windowTitle());
        eerste = false;
    }
    r += core.app().data.Bestand_gewijzigd == 1 ? " changed" : " unchanged";
    return r;
}

// "klik NAME": clicks the main window's menu item NAME as the user would. Every window or
// message that the command shows modal is noted by its title (a message also by its
// text) and closed as a user who changes his mind would: No where it asks, else OK,
// Cancel or the close box. Reports "klik NAME [what was shown] " and the main window's
// state afterwards, or "klik NAME disabled".
// With ja, a question is answered Yes instead ("klik_ja NAME", reported as klik_ja).
void klik(QF_Core& core, const std::string& naam, std::ostream& verslag, bool ja = false) {
    const char* stap = ja ? "klik_ja " : "klik ";
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << stap << naam << " disabled\n";
        return;
    }
    auto getoond = std::make_shared<std::vector<std::string>>();
    auto bezig = std::make_shared<std::set<QWidget*>>();
    QTimer sluiter;
    sluiter.setInterval(10);
    QObject::connect(&sluiter, &QTimer::timeout, &core, [getoond, bezig, ja] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || bezig->count(w)) return;
        bezig->insert(w);
        std::string t = platform::from_qt(w->windowTitle());
        if (t.empty()) t = "(untitled)";
        QPointer<QWidget> venster(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            t += ": " + platform::op_een_regel(platform::from_qt(box->text()));
            QAbstractButton* knop = box->button(ja ? QMessageBox::Yes : QMessageBox::No);
            if (!knop) knop = box->button(QMessageBox::Ok);
            if (!knop) knop = box->escapeButton();
            // Answered from the event loop, not from inside this timer.
            QTimer::singleShot(0, box, [venster, knop] {
                if (venster && knop) knop->click();
            });
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            QTimer::singleShot(0, d, [venster] {
                if (auto* dialoog = qobject_cast<QDialog*>(venster.data())) dialoog->reject();
            });
        } else {
            QTimer::singleShot(0, w, [venster] {
                if (venster) venster->close();
            });
        }
        getoond->push_back(t);
    });
    sluiter.start();
    item.click();
    sluiter.stop();
    verslag << stap << naam << " [";
    for (std::size_t i = 0; i < getoond->size(); ++i) verslag << (i ? " | " : "") << (*getoond)[i];
    verslag << "] " << toestand(core) << "\n";
}

void sluit(const QPointer<QWidget>& w);

// "opslaan_als PATH": File > Save As as the user does it: PATH typed into the save dialog
// and accepted, the dialog's own question about replacing a file answered Yes, and any
// question after it No ("opslaan_als_ja PATH": Yes). Every window and message shown is
// noted as klik notes them; reports "opslaan_als PATH [what was shown] " and the main
// window's state afterwards.
void opslaan_als(QF_Core& core, const std::string& pad, std::ostream& verslag, bool ja) {
    const char* stap = ja ? "opslaan_als_ja " : "opslaan_als ";
    platform::MenuItem& item = core.menu("mnu_save_file_as");
    if (!item.enabled()) {
        verslag << stap << pad << " disabled\n";
        return;
    }
    auto getoond = std::make_shared<std::vector<std::string>>();
    auto bezig = std::make_shared<std::set<QWidget*>>();
    auto dialoog_titel = std::make_shared<QString>();
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, &core, [getoond, bezig, dialoog_titel, pad, ja] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || bezig->count(w)) return;
        bezig->insert(w);
        std::string t = platform::from_qt(w->windowTitle());
        QPointer<QWidget> venster(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            t += ": " + platform::op_een_regel(platform::from_qt(box->text()));
            // The save dialog's own question carries its title.
            const bool eigen = !dialoog_titel->isEmpty() && w->windowTitle() == *dialoog_titel;
            QAbstractButton* knop = box->button(eigen || ja ? QMessageBox::Yes : QMessageBox::No);
            if (!knop) knop = box->button(QMessageBox::Ok);
            QTimer::singleShot(0, box, [venster, knop] {
                if (venster && knop) knop->click();
            });
        } else if (auto* d = qobject_cast<QFileDialog*>(w); d && dialoog_titel->isEmpty()) {
            *dialoog_titel = w->windowTitle();
            QTimer::singleShot(0, d, [venster, pad] {
                auto* dialoog = qobject_cast<QFileDialog*>(venster.data());
                if (!dialoog) return;
                // Typed into its name box, as the user types a whole path there.
                if (auto* naam = dialoog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    naam->setText(platform::to_qt(pad));
                else
                    dialoog->selectFile(platform::to_qt(pad));
                static_cast<QDialog*>(dialoog)->accept();  // as its Save button does
            });
        } else {
            QTimer::singleShot(0, w, [venster] { sluit(venster); });
        }
        getoond->push_back(t);
    });
    kijker.start();
    item.click();
    kijker.stop();
    verslag << stap << pad << " [";
    for (std::size_t i = 0; i < getoond->size(); ++i) verslag << (i ? " | " : "") << (*getoond)[i];
    verslag << "] " << toestand(core) << "\n";
}

// Closes a window as Cancel or its close box would.
void sluit(const QPointer<QWidget>& w) {
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->reject();
    else
        w->close();
}

// One key of a key script: its key, its modifiers and the text it types.
struct Toets {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The length of the UTF-8 character that starts at i of text: 2 to 4 for a whole one
// beyond ASCII, else 1 (a byte that starts none is a character of its own).
std::size_t utf8_lengte(const std::string& text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    if (n == 1 || i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The four parts of an argument NAME|KEYS|MELD|X, empty where the argument stops short.
std::vector<std::string> vier_delen(const std::string& argument) {
    std::vector<std::string> delen;
    for (std::size_t van = 0;;) {
        const std::size_t tot = argument.find('|', van);
        delen.push_back(argument.substr(van, tot == std::string::npos ? std::string::npos : tot - van));
        if (tot == std::string::npos) break;
        van = tot + 1;
    }
    delen.resize(4);
    return delen;
}

// "1500,00{Tab}25{Ctrl+A}{Return}": characters are typed as they stand, a name between
// braces is the key of that name (Tab, Backtab, Return, Escape, Backspace, Home, End,
// Left, Right, Up, Down, PageUp, PageDown, F4, Alt+Down, Ctrl+ and a letter).
std::vector<Toets> lees_toetsen(const std::string& script) {
    static const std::map<std::string, Toets> namen = {
        {"Tab", {Qt::Key_Tab, Qt::NoModifier, "\t"}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier, ""}},
        {"Return", {Qt::Key_Return, Qt::NoModifier, "\r"}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier, "\x1b"}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier, "\b"}},
        {"Home", {Qt::Key_Home, Qt::NoModifier, ""}},
        {"End", {Qt::Key_End, Qt::NoModifier, ""}},
        {"Left", {Qt::Key_Left, Qt::NoModifier, ""}},
        {"Right", {Qt::Key_Right, Qt::NoModifier, ""}},
        {"Up", {Qt::Key_Up, Qt::NoModifier, ""}},
        {"Down", {Qt::Key_Down, Qt::NoModifier, ""}},
        {"PageUp", {Qt::Key_PageUp, Qt::NoModifier, ""}},
        {"PageDown", {Qt::Key_PageDown, Qt::NoModifier, ""}},
        {"F4", {Qt::Key_F4, Qt::NoModifier, ""}},
        {"Alt+Down", {Qt::Key_Down, Qt::AltModifier, ""}},
    };
    std::vector<Toets> uit;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        const std::size_t sluit = c == '{' ? script.find('}', i) : std::string::npos;
        if (sluit != std::string::npos) {
            const std::string naam = script.substr(i + 1, sluit - i - 1);
            i = sluit;
            if (naam.size() == 6 && naam.starts_with("Ctrl+")) {
                const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(naam[5])));
                uit.push_back(
                    {Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString(QChar(letter - 'A' + 1))});
            } else if (const auto it = namen.find(naam); it != namen.end()) {
                uit.push_back(it->second);
            }
            continue;
        }
        // A character beyond ASCII, written in UTF-8, comes as its text alone, as from a
        // keyboard layout that has it ("\xC5\x81" for a Polish L-stroke).
        if (const std::size_t n = utf8_lengte(script, i); n > 1) {
            uit.push_back({Qt::Key_unknown, Qt::NoModifier,
                           QString::fromUtf8(script.data() + i, static_cast<qsizetype>(n))});
            i += n - 1;
            continue;
        }
        int key = Qt::Key_unknown;
        if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
        if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
        if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c - 'A');
        if (c == ',') key = Qt::Key_Comma;
        if (c == '.') key = Qt::Key_Period;
        if (c == '-') key = Qt::Key_Minus;
        if (c == ' ') key = Qt::Key_Space;
        uit.push_back({key, c >= 'A' && c <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier,
                       platform::to_qt(std::string(1, c))});
    }
    return uit;
}

// The keys as the keyboard gives them: each pressed and released on the widget that
// has the focus at that moment, or while a pop-up (a calendar) is open, on the pop-up's.
void typ(const std::vector<Toets>& toetsen, const std::function<void()>& na_toets = {}) {
    for (const Toets& t : toetsen) {
        QWidget* doel = QApplication::focusWidget();
        if (QWidget* popup = QApplication::activePopupWidget())
            doel = popup->focusWidget() ? popup->focusWidget() : popup;
        if (!doel) doel = QApplication::activeModalWidget();
        if (!doel) return;
        QPointer<QWidget> w(doel);
        QKeyEvent druk(QEvent::KeyPress, t.key, t.modifiers, t.text);
        QCoreApplication::sendEvent(doel, &druk);
        if (!w) continue;
        QKeyEvent los(QEvent::KeyRelease, t.key, t.modifiers, t.text);
        QCoreApplication::sendEvent(doel, &los);
        if (na_toets) na_toets();
    }
}

// "toetsen NAME|KEYS": clicks the main window's menu item NAME and types KEYS into the
// window that the command shows modal, with key events on whatever has the focus, as
// the user does with the keyboard alone. A message shown meanwhile is noted and
// answered with OK (No where it asks); a window still open after the keys is closed
// as Cancel would. Reports "toetsen NAME [what was shown]" (a box's tip that a key was
// refused as "tip: WORDS"), "cancelled" when the keys
// left the window open, and the main window's state afterwards.
void toetsen(QF_Core& core, const std::string& argument, std::ostream& verslag) {
    const std::size_t streep = argument.find('|');
    const std::string naam = argument.substr(0, streep);
    const std::vector<Toets> script =
        lees_toetsen(streep == std::string::npos ? std::string() : argument.substr(streep + 1));
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << "toetsen " << naam << " disabled\n";
        return;
    }
    auto getoond = std::make_shared<std::vector<std::string>>();
    auto bezig = std::make_shared<std::set<QWidget*>>();
    auto venster = std::make_shared<QPointer<QWidget>>();
    auto afgebroken = std::make_shared<bool>(false);
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, &core, [getoond, bezig, venster, afgebroken, script] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || bezig->count(w)) return;
        bezig->insert(w);
        QPointer<QWidget> p(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            getoond->push_back(platform::from_qt(w->windowTitle()) + ": " +
                               platform::op_een_regel(platform::from_qt(box->text())));
            QAbstractButton* knop = box->button(QMessageBox::No);
            if (!knop) knop = box->button(QMessageBox::Ok);
            QTimer::singleShot(0, box, [p, knop] {
                if (p && knop) knop->click();
            });
            return;
        }
        getoond->push_back(platform::from_qt(w->windowTitle()));
        if (*venster) {
            QTimer::singleShot(0, w, [p] { sluit(p); });
            return;
        }
        *venster = p;
        QTimer::singleShot(0, w, [p, script, afgebroken, getoond] {
            // The keys go to the window once it has the focus (on a busy desktop that takes a
            // while); one that never gets it is noted, and the keys then show what they do.
            if (!wacht_op_focus(p) && p) getoond->push_back("no focus");
            if (!p) return;
            // A box that refused a key says why in a tip under it: noted once as it shows.
            auto getipt = std::make_shared<bool>(false);
            typ(script, [p, getoond, getipt] {
                auto* tip =
                    p ? p->findChild<QLabel*>(QString::fromLatin1(platform::kUnstorableTip)) : nullptr;
                const bool zichtbaar = tip && tip->isVisible();
                if (zichtbaar && !*getipt) getoond->push_back("tip: " + platform::from_qt(tip->text()));
                *getipt = zichtbaar;
            });
            // Whatever the keys left open, once the events they caused are handled, is closed as
            // Cancel would.
            QTimer::singleShot(0, p, [p, afgebroken] {
                if (!p || !p->isVisible()) return;
                *afgebroken = true;
                sluit(p);
            });
        });
    });
    kijker.start();
    item.click();
    kijker.stop();
    verslag << "toetsen " << naam << " [";
    for (std::size_t i = 0; i < getoond->size(); ++i) verslag << (i ? " | " : "") << (*getoond)[i];
    verslag << "] " << (*afgebroken ? "cancelled " : "") << toestand(core) << "\n";
}

// What the keys left on screen, for another program to act on: "window ID" (the window's own
// window of the desktop, an X window on X), "popup" while a pop-up (a calendar) is open, and a
// line "button X Y CAPTION" for each button the window shows, X and Y the middle of the button
// on the screen.
std::string op_scherm(const QWidget& venster) {
    std::string r = "window " + std::to_string(venster.winId()) + "\n";
    if (QApplication::activePopupWidget()) r += "popup\n";
    for (const QAbstractButton* b : venster.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->window() != &venster) continue;
        const QPoint midden = b->mapToGlobal(b->rect().center());
        r += "button " + std::to_string(midden.x()) + " " + std::to_string(midden.y()) + " " +
             platform::from_qt(b->text()) + "\n";
    }
    return r;
}

// "toetsen_open NAME|KEYS|MELD|WACHT": clicks the main window's menu item NAME and types
// KEYS into the window that the command shows modal, as "toetsen" does; then, with that
// window still open, makes a file at MELD that tells what stands on screen (op_scherm) and
// waits (the program going on with its events) until a file stands at WACHT, at most a
// minute, so that another program can act on the program meanwhile. Reports "toetsen_open
// NAME [title] open: TEXT" (or "closed: TEXT" when the window has gone meanwhile), TEXT being
// what the box with the focus holds, and then closes the window as Cancel would.
void toetsen_open(QF_Core& core, const std::string& argument, std::ostream& verslag) {
    const std::vector<std::string> delen = vier_delen(argument);
    const std::string naam = delen[0];
    const std::vector<Toets> script = lees_toetsen(delen[1]);
    const std::string meld = delen[2];
    const std::string wacht = delen[3];
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << "toetsen_open " << naam << " disabled\n";
        return;
    }
    auto regel = std::make_shared<std::string>("(no window)]");
    auto gezien = std::make_shared<bool>(false);
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, &core, [regel, gezien, script, meld, wacht] {
        QWidget* w = QApplication::activeModalWidget();
        if (*gezien || !w || !w->isVisible()) return;
        *gezien = true;
        QPointer<QWidget> p(w);
        const std::string titel = platform::from_qt(w->windowTitle());
        QTimer::singleShot(0, w, [p, titel, regel, script, meld, wacht] {
            // The keys go to the window once it has the focus; on a desktop that takes a moment.
            wacht_op_focus(p);
            if (!p) return;
            typ(script);
            // What the keys opened (a calendar) stands on the screen before another program
            // acts on it.
            wacht_tot([] {
                const QWidget* popup = QApplication::activePopupWidget();
                return !popup || (popup->windowHandle() && popup->windowHandle()->isExposed());
            });
            if (!p) return;
            {
                // Whole when it appears: written beside it and then renamed.
                std::ofstream(meld + ".tmp", std::ios::binary | std::ios::trunc) << op_scherm(*p);
                std::error_code fout;
                std::filesystem::rename(meld + ".tmp", meld, fout);
            }
            wacht_tot([&wacht] { return std::filesystem::exists(wacht); });
            std::string tekst;
            if (auto* vak = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                tekst = platform::from_qt(vak->text());
            *regel = titel + "] " + (p && p->isVisible() ? "open: " : "closed: ") + tekst;
            sluit(p);
        });
    });
    kijker.start();
    item.click();
    kijker.stop();
    verslag << "toetsen_open " << naam << " [" << *regel << "\n";
}

// Counts the closes that reach the given windows on the screen, seen before anything acts on
// them (a filter installed later than the others is asked first).
class Sluitwacht : public QObject {
  public:
    explicit Sluitwacht(std::vector<QPointer<QWindow>> vensters) : vensters_(std::move(vensters)) {
        qApp->installEventFilter(this);
    }
    ~Sluitwacht() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* doel, QEvent* e) override {
        if (e->type() == QEvent::Close)
            for (const QPointer<QWindow>& v : vensters_)
                if (v && v == doel) ++aantal;
        return false;
    }
    int aantal = 0;

  private:
    std::vector<QPointer<QWindow>> vensters_;
};

// "vraag_sluiten NAME|KEYS|MELD|ANSWER": clicks the main window's menu item NAME, types
// KEYS (as "toetsen" does) into the text box of the window that the command shows modal,
// if any, and
// waits for the question that the command or the keys ask. With the question open it
// makes a file at MELD with a line "window ID TITLE" for each window of the program on
// the screen (ID the X window), waits (at most a minute) until another program closes one
// of those windows, lets the program handle that close, and answers ANSWER (Yes, No or
// Cancel). Reports "vraag_sluiten NAME [TITLE: TEXT] ANSWER", whether the window that
// NAME showed is "open: TEXT" (TEXT what its text box holds) or "gone", and the main
// window's state; a window still open is then closed, its question answered No.
void vraag_sluiten(QF_Core& core, const std::string& argument, std::ostream& verslag) {
    const std::vector<std::string> delen = vier_delen(argument);
    const std::string naam = delen[0];
    const std::vector<Toets> script = lees_toetsen(delen[1]);
    const std::string meld = delen[2];
    const QMessageBox::StandardButton antwoord = delen[3] == "Yes"      ? QMessageBox::Yes
                                                 : delen[3] == "Cancel" ? QMessageBox::Cancel
                                                                        : QMessageBox::No;
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << "vraag_sluiten " << naam << " disabled\n";
        return;
    }
    auto vraag = std::make_shared<std::string>();
    auto venster = std::make_shared<QPointer<QWidget>>();
    auto bezig = std::make_shared<std::set<QWidget*>>();
    auto regel = std::make_shared<std::string>("gone");
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, &core, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || bezig->count(w)) return;
        bezig->insert(w);
        QPointer<QWidget> p(w);
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && !vraag->empty()) {
            // A later question (the close at the end): No.
            QAbstractButton* knop = box->button(QMessageBox::No);
            if (!knop) knop = box->button(QMessageBox::Ok);
            QTimer::singleShot(0, box, [p, knop] {
                if (p && knop) knop->click();
            });
            return;
        }
        if (box) {
            *vraag = platform::from_qt(box->windowTitle()) + ": " +
                     platform::op_een_regel(platform::from_qt(box->text()));
            QTimer::singleShot(0, box, [=] {
                wacht_tot([&p] { return !p || (p->windowHandle() && p->windowHandle()->isExposed()); });
                if (!p) return;
                std::string lijst;
                std::vector<QPointer<QWindow>> vensters;
                for (QWidget* t : QApplication::topLevelWidgets()) {
                    if (t == p || !t->isVisible() || !t->windowHandle() || t->windowType() == Qt::Popup)
                        continue;
                    vensters.emplace_back(t->windowHandle());
                    lijst += "window " + std::to_string(t->winId()) + " " +
                             platform::from_qt(t->windowTitle()) + "\n";
                }
                Sluitwacht wacht(vensters);
                {
                    std::ofstream(meld + ".tmp", std::ios::binary | std::ios::trunc) << lijst;
                    std::error_code fout;
                    std::filesystem::rename(meld + ".tmp", meld, fout);
                }
                wacht_tot([&p, &wacht] { return !p || wacht.aantal > 0; });
                QCoreApplication::processEvents();
                if (!p) return;
                if (QAbstractButton* knop = static_cast<QMessageBox*>(p.data())->button(antwoord))
                    knop->click();
            });
            return;
        }
        if (*venster) {
            QTimer::singleShot(0, w, [p] { sluit(p); });
            return;
        }
        *venster = p;
        QTimer::singleShot(0, w, [p, script, regel] {
            wacht_op_focus(p);
            if (!p) return;
            // The keys go to the window's text box, as where the user clicks to type.
            if (auto* vak = p->findChild<QLineEdit*>()) vak->setFocus(Qt::MouseFocusReason);
            typ(script);
            if (!p || !p->isVisible()) return;
            auto* vak = p->findChild<QLineEdit*>();
            *regel = "open: " + (vak ? platform::from_qt(vak->text()) : std::string());
            sluit(p);
        });
    });
    kijker.start();
    item.click();
    kijker.stop();
    verslag << "vraag_sluiten " << naam << " [" << *vraag << "] " << delen[3] << ": "
            << (*venster ? *regel : "") << (*venster ? " " : "") << toestand(core) << "\n";
}

// ---- the list of a window, driven with the mouse and keys as the desktop sends them

// A press and a release of a mouse button on point p of the widget w.
void muis(QWidget* w, QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen = {}) {
    QPointer<QWidget> doel(w);
    const QPointF punt(p);
    const QPointF scherm = w->mapToGlobal(punt);
    QMouseEvent druk(QEvent::MouseButtonPress, punt, scherm, knop, knop, toetsen);
    QCoreApplication::sendEvent(w, &druk);
    QCoreApplication::processEvents();
    if (!doel) return;
    QMouseEvent los(QEvent::MouseButtonRelease, punt, scherm, knop, Qt::NoButton, toetsen);
    QCoreApplication::sendEvent(w, &los);
    QCoreApplication::processEvents();
}

// What the list shows: each row's texts in the columns shown, the highlighted rows marked *.
std::string lijst_rijen(const QTableView* lijst) {
    const QAbstractItemModel* m = lijst->model();
    std::string r;
    for (int i = 0; i < m->rowCount(); ++i) {
        r += i ? ", " : "";
        if (lijst->selectionModel()->isRowSelected(i, {})) r += "*";
        bool eerste = true;
        for (int k = 0; k < m->columnCount(); ++k) {
            if (lijst->isColumnHidden(k)) continue;
            const std::string t = platform::from_qt(m->index(i, k).data().toString());
            if (t.empty()) continue;
            r += (eerste ? "" : "/") + t;
            eerste = false;
        }
    }
    return r;
}

// One action on the list: "klik N", "ctrl_klik N", "midden N" (the middle button),
// "rechts N" (the right button; its pop-up stays open), "onder" (a click below the rows),
// "popup K" (a click on the K-th item of the open pop-up menu, counted from 1 without its
// separators) or "toets Delete". Rows count from 1. False when it could not be done.
bool lijst_actie(QTableView* lijst, const std::string& actie) {
    const std::size_t spatie = actie.find(' ');
    const std::string wat = actie.substr(0, spatie);
    const std::string arg = spatie == std::string::npos ? "" : actie.substr(spatie + 1);
    const int n = std::atoi(arg.c_str());
    QWidget* vlak = lijst->viewport();
    auto rij = [&](int i) -> std::optional<QPoint> {
        if (i < 1 || i > lijst->model()->rowCount()) return std::nullopt;
        int k = 0;
        while (k < lijst->model()->columnCount() && lijst->isColumnHidden(k)) ++k;
        lijst->scrollTo(lijst->model()->index(i - 1, k));
        return lijst->visualRect(lijst->model()->index(i - 1, k)).center();
    };
    const std::map<std::string, std::pair<Qt::MouseButton, Qt::KeyboardModifiers>> knoppen = {
        {"klik", {Qt::LeftButton, Qt::NoModifier}},
        {"ctrl_klik", {Qt::LeftButton, Qt::ControlModifier}},
        {"midden", {Qt::MiddleButton, Qt::NoModifier}},
        {"rechts", {Qt::RightButton, Qt::NoModifier}},
    };
    if (const auto it = knoppen.find(wat); it != knoppen.end()) {
        const std::optional<QPoint> p = rij(n);
        if (!p) return false;
        muis(vlak, *p, it->second.first, it->second.second);
        return true;
    }
    if (wat == "onder") {
        muis(vlak, QPoint(vlak->width() / 2, vlak->height() - 2), Qt::LeftButton);
        return true;
    }
    if (wat == "popup") {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return false;
        int k = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || ++k != n) continue;
            muis(menu, menu->actionGeometry(a).center(), Qt::LeftButton);
            return true;
        }
        return false;
    }
    if (wat == "toets" && arg == "Delete") {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(lijst, &druk);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(lijst, &los);
        QCoreApplication::processEvents();
        return true;
    }
    return false;
}

// "wiel HOEK PIXELS N": N turns of the wheel over the list's rows, each of HOEK units of
// an angle (120 a notch; below 0 towards the last row) and PIXELS pixels (a touchpad's;
// 0 for a wheel), as the desktop sends them. Gives where the list then stands: "first row
// K whole" or "first row K cut" (K from 1, the first row in view) and ", rows of H px",
// or "" when the action is no turn of the wheel.
std::string wiel(QTableView* lijst, const std::string& actie) {
    int hoek = 0, pixels = 0, n = 0;
    if (std::sscanf(actie.c_str(), "wiel %d %d %d", &hoek, &pixels, &n) != 3 || n < 0) return "";
    QWidget* vlak = lijst->viewport();
    const QPointF punt(vlak->width() / 2.0, vlak->height() / 2.0);
    for (int i = 0; i < n; ++i) {
        QWheelEvent e(punt, vlak->mapToGlobal(punt), QPoint(0, pixels), QPoint(0, hoek), Qt::NoButton,
                      Qt::NoModifier, pixels ? Qt::ScrollUpdate : Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vlak, &e);
    }
    QCoreApplication::processEvents();
    const int eerste = std::max(0, lijst->rowAt(0));
    return "first row " + std::to_string(eerste + 1) +
           (lijst->rowViewportPosition(eerste) == 0 ? " whole" : " cut") + ", rows of " +
           std::to_string(lijst->rowHeight(eerste)) + " px";
}

// The questions a window asks while its list is driven: each message box is noted as
// "TITLE: TEXT" and answered with knop (OK where it has no such button).
struct Beantwoorder {
    QMessageBox::StandardButton knop = QMessageBox::No;
    std::vector<std::string> getoond;
    std::set<QWidget*> bezig;
    // The boxes noted since the last call, as " [TITLE: TEXT | ...]", or "" for none.
    std::string neem_getoond() {
        std::string r;
        for (std::size_t i = 0; i < getoond.size(); ++i) r += (i ? " | " : " [") + getoond[i];
        if (!r.empty()) r += "]";
        getoond.clear();
        return r;
    }
};

// "panel P whole: TEXT" when the panel shows its text whole, else cut (and whether its tool
// tip holds the text whole).
void verslag_paneel(int p, const QLabel* paneel, std::ostream& verslag) {
    // The room the panel draws its text in: inside its frame and margin, less the indent
    // a framed label keeps.
    int ruimte = paneel->contentsRect().width() - 2 * paneel->margin();
    if (paneel->indent() > 0) ruimte -= paneel->indent();
    if (paneel->indent() < 0 && paneel->frameWidth() > 0)
        ruimte -= paneel->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const bool heel =
        paneel->isVisible() && paneel->fontMetrics().horizontalAdvance(paneel->text()) <= ruimte;
    const char* hoe = heel                                  ? " whole: "
                      : paneel->toolTip() == paneel->text() ? " cut, whole in its tip: "
                                                            : " cut: ";
    verslag << "panel " << p << hoe << platform::from_qt_kept(paneel->text()) << '\n';
}

// "venster_lijst NAME|ACTIONS": clicks the main window's menu item NAME and, in the
// window it shows modal, does the actions (separated by ';', see lijst_actie) on its list
// with the mouse and keys as the desktop sends them; then closes the window as its close
// box would. Besides those, "typ TEXT" types TEXT key by key into the window's text box,
// "vak" reports what that box holds, "panelen" the window's inside size and its status
// panels (each whole or cut), and "antwoord Yes|No|Cancel" is the answer of the
// questions the actions after it ask (No until then; the close is always answered No).
// Reports "venster_lijst NAME" and what the list showed after each action, "ACTION:
// rows" (with "ACTION [TITLE: TEXT | ...]: rows" for the messages it showed), or "ACTION:
// not done" when an action could not be done; "sluit [...]" for messages the close showed.
void venster_lijst(QF_Core& core, const std::string& argument, std::ostream& verslag) {
    const std::size_t streep = argument.find('|');
    const std::string naam = argument.substr(0, streep);
    std::vector<std::string> acties;
    if (streep != std::string::npos)
        for (std::size_t van = streep + 1; van <= argument.size();) {
            const std::size_t tot = std::min(argument.find(';', van), argument.size());
            if (tot > van) acties.push_back(argument.substr(van, tot - van));
            van = tot + 1;
        }
    verslag << "venster_lijst " << naam;
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << " disabled\n";
        return;
    }
    verslag << '\n';
    auto gedaan = std::make_shared<bool>(false);
    auto regels = std::make_shared<std::vector<std::string>>();
    auto vragen = std::make_shared<Beantwoorder>();
    QTimer beantwoorder;
    beantwoorder.setInterval(10);
    QObject::connect(&beantwoorder, &QTimer::timeout, &core, [vragen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || vragen->bezig.count(box)) return;
        vragen->bezig.insert(box);
        vragen->getoond.push_back(platform::from_qt(box->windowTitle()) + ": " +
                                  platform::op_een_regel(platform::from_qt(box->text())));
        QAbstractButton* knop = box->button(vragen->knop);
        if (!knop) knop = box->button(QMessageBox::Ok);
        QPointer<QMessageBox> p(box);
        // Answered from the event loop, not from inside this timer.
        QTimer::singleShot(0, box, [p, knop] {
            if (p && knop) knop->click();
        });
    });
    QTimer kijker;
    kijker.setInterval(10);
    QObject::connect(&kijker, &QTimer::timeout, &core, [gedaan, regels, acties, vragen] {
        QWidget* w = QApplication::activeModalWidget();
        if (*gedaan || !w || !w->isVisible()) return;
        *gedaan = true;
        QPointer<QWidget> venster(w);
        QTimer::singleShot(0, w, [venster, regels, acties, vragen] {
            if (!wacht_op_focus(venster) && venster) regels->push_back("no focus");
            if (!venster) return;
            auto* lijst = venster->findChild<QTableView*>();
            auto* vak = venster->findChild<QLineEdit*>();
            for (const std::string& a : acties) {
                if (!venster || !lijst) break;
                bool gelukt = true;
                if (a.starts_with("antwoord ")) {
                    const std::string knop = a.substr(9);
                    vragen->knop = knop == "Yes"      ? QMessageBox::Yes
                                   : knop == "Cancel" ? QMessageBox::Cancel
                                                      : QMessageBox::No;
                } else if (a == "vak") {
                    regels->push_back("vak: " + (vak ? platform::from_qt(vak->text()) : std::string("none")));
                    continue;
                } else if (a == "panelen") {
                    QApplication::processEvents();
                    std::ostringstream panelen;
                    panelen << "panelen " << venster->width() << "x" << venster->height() << '\n';
                    int p = 0;
                    if (auto* balk = venster->findChild<QStatusBar*>())
                        for (const QLabel* paneel : balk->findChildren<QLabel*>())
                            verslag_paneel(++p, paneel, panelen);
                    std::string r = panelen.str();
                    r.pop_back();
                    regels->push_back(r);
                    continue;
                } else if (a.starts_with("wiel ")) {
                    const std::string waar = wiel(lijst, a);
                    regels->push_back(a + ": " + (waar.empty() ? std::string("not done") : waar));
                    continue;
                } else if (a.starts_with("typ ")) {
                    gelukt = vak != nullptr;
                    if (vak) {
                        vak->setFocus();
                        for (const Toets& t : lees_toetsen(a.substr(4))) {
                            QKeyEvent druk(QEvent::KeyPress, t.key, t.modifiers, t.text);
                            QCoreApplication::sendEvent(vak, &druk);
                            QKeyEvent los(QEvent::KeyRelease, t.key, t.modifiers, t.text);
                            QCoreApplication::sendEvent(vak, &los);
                        }
                    }
                } else {
                    gelukt = lijst_actie(lijst, a);
                }
                regels->push_back(a + vragen->neem_getoond() + ": " +
                                  (gelukt && venster ? lijst_rijen(lijst) : std::string("not done")));
            }
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            vragen->knop = QMessageBox::No;
            if (venster) venster->close();
            if (const std::string getoond = vragen->neem_getoond(); !getoond.empty())
                regels->push_back("sluit" + getoond);
        });
    });
    beantwoorder.start();
    kijker.start();
    item.click();
    kijker.stop();
    beantwoorder.stop();
    for (const std::string& r : *regels) verslag << r << '\n';
}

void registreer_ingebouwde_stappen() {
    registreer_rooktest_stap("klik", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
        klik(core, naam, verslag);
    });
    registreer_rooktest_stap("klik_ja", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
        klik(core, naam, verslag, true);
    });
    registreer_rooktest_stap("toetsen", toetsen);
    registreer_rooktest_stap("opslaan_als", [](QF_Core& core, const std::string& pad, std::ostream& verslag) {
        opslaan_als(core, pad, verslag, false);
    });
    registreer_rooktest_stap("opslaan_als_ja",
                             [](QF_Core& core, const std::string& pad, std::ostream& verslag) {
                                 opslaan_als(core, pad, verslag, true);
                             });
    registreer_rooktest_stap("toetsen_open", toetsen_open);
    registreer_rooktest_stap("vraag_sluiten", vraag_sluiten);
    // "wacht PATH": waits (the program going on with its events) until a file stands at
    // PATH, at most a minute, so that two running programs can take turns; "meld PATH"
    // makes an empty file there.
    registreer_rooktest_stap("wacht", [](QF_Core&, const std::string& pad, std::ostream& verslag) {
        verslag << "wacht " << (wacht_tot([&pad] { return std::filesystem::exists(pad); }) ? "ok" : "timeout")
                << "\n";
    });
    registreer_rooktest_stap("meld", [](QF_Core&, const std::string& pad, std::ostream& verslag) {
        std::ofstream(pad).close();
        verslag << "meld\n";
    });
    // "klembord TEXT": puts TEXT (UTF-8, with \uXXXX for one UTF-16 unit, so that a lone
    // half of a surrogate pair can be given) on the clipboard, as another program does.
    registreer_rooktest_stap("klembord", [](QF_Core&, const std::string& tekst, std::ostream& verslag) {
        QString t;
        for (std::size_t i = 0; i < tekst.size();) {
            if (tekst.compare(i, 2, "\\u") == 0 && i + 6 <= tekst.size()) {
                t += QChar(static_cast<char16_t>(std::strtoul(tekst.substr(i + 2, 4).c_str(), nullptr, 16)));
                i += 6;
                continue;
            }
            const std::size_t n = utf8_lengte(tekst, i);
            t += QString::fromUtf8(tekst.data() + i, static_cast<qsizetype>(n));
            i += n;
        }
        QGuiApplication::clipboard()->setText(t);
        verslag << "klembord " << t.size() << "\n";
    });
    registreer_rooktest_stap("venster_lijst", venster_lijst);
    // "wiel TITLE|HOEK PIXELS N": the wheel turned over the list of the open window whose
    // caption begins with TITLE (see wiel above).
    registreer_rooktest_stap("wiel", [](QF_Core& core, const std::string& argument, std::ostream& verslag) {
        const std::size_t streep = argument.find('|');
        const QString titel = platform::to_qt(argument.substr(0, streep));
        const std::string actie = "wiel " + (streep == std::string::npos ? "" : argument.substr(streep + 1));
        QTableView* lijst = nullptr;
        for (QTableView* t : core.findChildren<QTableView*>()) {
            for (QWidget* w = t; w && !lijst; w = w->parentWidget())
                if (t->isVisible() && w->windowTitle().startsWith(titel)) lijst = t;
            if (lijst) break;
        }
        const std::string waar = lijst ? wiel(lijst, actie) : std::string("no list");
        verslag << "wiel " << argument << ": " << (waar.empty() ? std::string("not done") : waar) << '\n';
    });
    registreer_rooktest_stap("menu", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
        core.menu(naam).click();
        verslag << "menu " << naam << "\n";
    });
    registreer_rooktest_stap("bestand", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << core.app().data.Huidig_bestand << "\n";
    });
    // "statusbalk": what the status bar's second panel shows (the open file), as read back
    // from the screen.
    registreer_rooktest_stap("statusbalk", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << core.StatusBar().panel_text(2) << "\n";
    });
    // "menus": the captions of the menu bar, then those of the main toolbar's buttons.
    registreer_rooktest_stap("menus", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        const QList<QAction*> balk = core.menu_bar().bar()->actions();
        verslag << "menus";
        for (const auto& item : core.menu_bar().items())
            if (balk.contains(item->action())) verslag << " | " << item->caption();
        verslag << "\ntoolbar";
        platform::Toolbar& knoppen = core.menu_toolbar();
        for (int i = 1; i <= knoppen.count(); ++i)
            if (knoppen.kind(i) == platform::Toolbar::Kind::Normal ||
                knoppen.kind(i) == platform::Toolbar::Kind::Check)
                verslag << " | " << knoppen.caption(i);
        verslag << "\n";
    });
    // "gezicht": how the main window looks, its menu bar and toolbars (see gezicht).
    registreer_rooktest_stap("gezicht", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << "gezicht " << gezicht(core) << "\n";
    });
    // "schermvullend": the main window over the whole desktop, as a user makes it, and the
    // window layout of the settings laid out again for that size.
    registreer_rooktest_stap("schermvullend", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        if (const QScreen* scherm = core.screen()) {
            const QRect vol = scherm->availableGeometry();
            core.setGeometry(vol);
            // The desktop gives the window its new size in its own time.
            wacht_tot([&core, vol] { return core.geometry() == vol; });
        }
        QCoreApplication::processEvents();
        const std::string& layout = core.app().data.Instelling[Instelling_quickscreen];
        if (layout.size() == 1 && layout[0] >= '1' && layout[0] <= '4') core.Quickscreen(layout[0] - '0');
        QCoreApplication::processEvents();
        verslag << "schermvullend " << core.width() << "x" << core.height() << "\n";
    });
    // The sizes the windows keep, in twips: the notes window's, and each tool window's
    // rectangle (width, height, left, top).
    registreer_rooktest_stap("formaten", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        const WindowPlaces& p = core.places;
        auto rechthoek = [&verslag](const char* naam, const Vensterrechthoek& r) {
            verslag << " " << naam << " " << r.Width << "," << r.Height << "," << r.Left << "," << r.Top;
        };
        verslag << "formaten notities " << p.Notities_formaat.Width << "x" << p.Notities_formaat.Height;
        rechthoek("lijst", p.Rechthoek_lijstmutaties);
        rechthoek("categorieen", p.Rechthoek_lijstcatagorien);
        rechthoek("lijn", p.Rechthoek_grafiek_lijn);
        rechthoek("taart", p.Rechthoek_grafiek_pie);
        verslag << "\n";
    });
}

}  // namespace

void registreer_rooktest_stap(const std::string& naam, RooktestStap stap) {
    stappen()[naam] = std::move(stap);
}

void verslag_statuspanelen(const char* naam, const platform::Form& venster, const platform::StatusBar& balk,
                           std::ostream& verslag) {
    QApplication::processEvents();
    const QRect plaats = venster.frame_widget()->geometry();
    verslag << naam << " at " << plaats.x() << "," << plaats.y() << " " << plaats.width() << "x"
            << plaats.height() << '\n';
    for (int p = 1; p <= balk.panel_count(); ++p) verslag_paneel(p, balk.panel_label(p), verslag);
}

void bewaak_opstart_als_gevraagd(QF_Core& core) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    auto* wacht = new QTimer(&core);
    wacht->setInterval(10);
    auto gezien = std::make_shared<std::set<QWidget*>>();
    QObject::connect(wacht, &QTimer::timeout, &core, [gezien, &core] {
        QWidget* modaal = QApplication::activeModalWidget();
        // The settings dialog of a first start and the start wizard: once they have the
        // focus, noted by their title with how the main window looks behind them, and
        // closed by their close box.
        if (modaal && (modaal == core.windows().loaded(Venster::QF_Properties) ||
                       modaal == core.windows().loaded(Venster::QF_Wizzard))) {
            if (gezien->count(modaal) || !modaal->isVisible() || !modaal->windowHandle() ||
                !modaal->windowHandle()->isExposed())
                return;
            if (QApplication::activeWindow() != modaal) {
                // As a window manager gives a new window the focus.
                modaal->activateWindow();
                return;
            }
            gezien->insert(modaal);
            opstart_meldingen().push_back(platform::from_qt(modaal->windowTitle()) + " over " +
                                          (core.isVisible() ? gezicht(core) : std::string("nothing")));
            QPointer<QWidget> venster(modaal);
            QTimer::singleShot(0, modaal, [venster] {
                if (venster) venster->close();
            });
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modaal);
        if (!box || !box->isVisible() || gezien->count(box)) return;
        gezien->insert(box);
        opstart_meldingen().push_back(platform::from_qt(box->windowTitle()) + ": " +
                                      platform::op_een_regel(platform::from_qt(box->text())));
        QAbstractButton* knop = box->button(QMessageBox::Ok);
        if (!knop) knop = box->escapeButton();
        QPointer<QMessageBox> venster(box);
        QTimer::singleShot(0, box, [venster, knop] {
            if (venster && knop) knop->click();
        });
    });
    wacht->start();
    opstart_wacht() = wacht;
}

void start_rooktest_als_gevraagd(QF_Core& core) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    delete opstart_wacht().data();
    registreer_ingebouwde_stappen();
    auto run =
        std::make_shared<Run>(Run{core, std::ofstream(pad, std::ios::binary | std::ios::trunc),
                                  platform::lees_rooktest_opdrachten(std::getenv("QZ_ROOKTEST_STAPPEN")), 0});
    if (!opstart_meldingen().empty()) {
        run->verslag << "start [";
        for (std::size_t i = 0; i < opstart_meldingen().size(); ++i)
            run->verslag << (i ? " | " : "") << opstart_meldingen()[i];
        run->verslag << "]\n";
    }
    // The steps act as the user does, once the program's window (the main window, or one that
    // start-up left active before it) stands on the screen with the focus; a desktop busy
    // with other work may take seconds to show it.
    QTimer::singleShot(0, &core, [run] {
        QWidget* actief = QApplication::activeWindow();
        if (run->core.isVisible() && !wacht_op_focus(actief ? actief : &run->core))
            run->verslag << "start: no focus\n";
        volgende_stap(run);
    });
}

}  // namespace qz

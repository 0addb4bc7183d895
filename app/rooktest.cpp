#include "app/rooktest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/qt_tekst.h"

namespace qz {

namespace {

std::map<std::string, RooktestStap>& stappen() {
    static std::map<std::string, RooktestStap> s;
    return s;
}

struct Opdracht {
    std::string naam;
    std::string argument;
};

struct Run {
    QF_Core& core;
    std::ofstream verslag;
    std::vector<Opdracht> opdrachten;
    std::size_t volgende = 0;
};

std::vector<Opdracht> lees_opdrachten(const char* pad) {
    std::vector<Opdracht> uit;
    if (!pad || !*pad) return uit;
    std::ifstream in(pad, std::ios::binary);
    for (std::string regel; std::getline(in, regel);) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel.empty()) continue;
        const std::size_t spatie = regel.find(' ');
        if (spatie == std::string::npos)
            uit.push_back({regel, ""});
        else
            uit.push_back({regel.substr(0, spatie), regel.substr(spatie + 1)});
    }
    return uit;
}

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

// A text on one line: line breaks become "/".
std::string op_een_regel(std::string t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        r += (t[i] == '\r' || t[i] == '\n') ? '/' : t[i];
    }
    return r;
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
void klik(QF_Core& core, const std::string& naam, std::ostream& verslag) {
    platform::MenuItem& item = core.menu(naam);
    if (!item.enabled()) {
        verslag << "klik " << naam << " disabled\n";
        return;
    }
    auto getoond = std::make_shared<std::vector<std::string>>();
    auto bezig = std::make_shared<std::set<QWidget*>>();
    QTimer sluiter;
    sluiter.setInterval(10);
    QObject::connect(&sluiter, &QTimer::timeout, &core, [getoond, bezig] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || bezig->count(w)) return;
        bezig->insert(w);
        std::string t = platform::from_qt(w->windowTitle());
        if (t.empty()) t = "(untitled)";
        QPointer<QWidget> venster(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            t += ": " + op_een_regel(platform::from_qt(box->text()));
            QAbstractButton* knop = box->button(QMessageBox::No);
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
    verslag << "klik " << naam << " [";
    for (std::size_t i = 0; i < getoond->size(); ++i) verslag << (i ? " | " : "") << (*getoond)[i];
    verslag << "] " << toestand(core) << "\n";
}

void registreer_ingebouwde_stappen() {
    registreer_rooktest_stap("klik", klik);
    registreer_rooktest_stap("menu", [](QF_Core& core, const std::string& naam, std::ostream& verslag) {
        core.menu(naam).click();
        verslag << "menu " << naam << "\n";
    });
    registreer_rooktest_stap("bestand", [](QF_Core& core, const std::string&, std::ostream& verslag) {
        verslag << core.app().data.Huidig_bestand << "\n";
    });
}

}  // namespace

void registreer_rooktest_stap(const std::string& naam, RooktestStap stap) {
    stappen()[naam] = std::move(stap);
}

void start_rooktest_als_gevraagd(QF_Core& core) {
    const char* pad = std::getenv("QZ_ROOKTEST");
    if (!pad || !*pad) return;
    registreer_ingebouwde_stappen();
    auto run = std::make_shared<Run>(Run{core, std::ofstream(pad, std::ios::binary | std::ios::trunc),
                                         lees_opdrachten(std::getenv("QZ_ROOKTEST_STAPPEN")), 0});
    volgende_stap(run);
}

}  // namespace qz

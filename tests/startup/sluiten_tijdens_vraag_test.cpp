// A window that asks before it closes, on a real X server with the real message boxes:
// every other close that comes while its question is open (the window manager's close, as
// for the close box and Alt+F4; Escape; the updater's close request; the end of the
// session) leaves the window, what it holds and the program as they are, and the answer
// alone decides.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>

#include "app/databestand.h"
#include "app/programmastart.h"
#include "platform/qt_diensten.h"
#include "platform/sluitverzoek.h"
#include "reports/qf_notities.h"
#include "reports/qf_rapport_koppelingen.h"
#include "startup_fixture.h"
#include "support/venster_focus.h"
#include "support/vensterbeheerder_x.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

using test::wacht_tot;

// The message box that waits for the user, once it stands on the screen.
QMessageBox* open_vraag() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed() ? box : nullptr;
}

// Counts the closes that reach a window on the screen, before anything else sees them.
class Sluitteller : public QObject {
  public:
    explicit Sluitteller(QWindow* venster) : venster_(venster) { qApp->installEventFilter(this); }
    ~Sluitteller() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* doel, QEvent* e) override {
        if (e->type() == QEvent::Close && doel == venster_) ++aantal;
        return false;
    }
    int aantal = 0;

  private:
    QPointer<QWindow> venster_;
};

enum class Sluiting { Vensterbeheerder, Escape, Sluitverzoek, Sessie_einde };

const char* naam(Sluiting s) {
    switch (s) {
        case Sluiting::Vensterbeheerder:
            return "the window manager's close (close box, Alt+F4)";
        case Sluiting::Escape:
            return "Escape";
        case Sluiting::Sluitverzoek:
            return "the updater's close request";
        case Sluiting::Sessie_einde:
            return "the end of the session";
    }
    return "";
}

constexpr Sluiting kSluitingen[] = {Sluiting::Vensterbeheerder, Sluiting::Escape, Sluiting::Sluitverzoek,
                                    Sluiting::Sessie_einde};

// The program with its real connections and real message boxes, a data file open, and its
// windows shown modal in real modal loops, as the user meets them.
class Programma : public test::StartupFixture {
  public:
    Programma() : runtime_(map.pad("run")), env_runtime_("XDG_RUNTIME_DIR", runtime_) {
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
        platform::set_modal_driver(nullptr);
        core.reset();
        core = std::make_unique<QF_Core>(
            data, taal,
            platform::Services{boxen, diensten.file_dialogs, diensten.folders, diensten.screen,
                               diensten.locale, diensten.clock, diensten.help, diensten.opener,
                               diensten.launcher, diensten.chooser});
        boxen.set_owner(core.get());
        connect_qf_core(*core);
        connect_reports(*core);
        data.Notities_map = home() + "/My Notes/";
        pad = home() + "/Huishouden.qfn";
        test::schrijf_databestand(pad);
        Open_bestand(core->app(), pad);
        EXPECT_EQ(data.Huidig_bestand, pad);
        bytes = test::lees_bytes(pad);
        core->resize(900, 600);
        EXPECT_TRUE(test::toon_met_focus(*core));
        EXPECT_TRUE(listener.listen());
    }

    // Closes venster the way s closes a window, and waits until the program has handled it.
    void sluit(Sluiting s, QWidget& venster) {
        switch (s) {
            case Sluiting::Vensterbeheerder: {
                const Sluitteller teller(venster.windowHandle());
                ASSERT_TRUE(test::sluit_als_vensterbeheerder(venster.winId()));
                ASSERT_TRUE(wacht_tot([&] { return teller.aantal > 0; }));
                break;
            }
            case Sluiting::Escape:
                QTest::keyClick(&venster, Qt::Key_Escape);
                break;
            case Sluiting::Sluitverzoek: {
                const int eerder = verzoeken;
                ASSERT_TRUE(send_close_request());
                ASSERT_TRUE(wacht_tot([&] { return verzoeken > eerder; }));
                break;
            }
            case Sluiting::Sessie_einde: {
                // What the desktop's session manager has the program do when the session ends.
                QEvent einde(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &einde);
                break;
            }
        }
        QCoreApplication::processEvents();
    }

    // Runs wat with the question once it stands on the screen, from the event loop that
    // waits for its answer.
    void tijdens_vraag(std::function<void(QMessageBox&)> wat) {
        QTimer::singleShot(0, core.get(), [wat] {
            QMessageBox* box = nullptr;
            ASSERT_TRUE(wacht_tot([&] { return (box = open_vraag()) != nullptr; }));
            wat(*box);
        });
    }

    platform::QtMessageBoxes boxen;
    std::string pad;
    std::string bytes;
    int verzoeken = 0;

  private:
    std::string runtime_;
    test::EnvVar env_runtime_;

  public:
    CloseRequestListener listener{[this] {
        ++verzoeken;
        Sluitverzoek(*core);
    }};
};

// The main window's exit question (File > Close with an unsaved change), each close while
// it is open, each answer: after No the program, its window and the change remain; after
// Yes the program closes; nothing is written unasked.
TEST(SluitenTijdensVraag, TheMainWindowsExitQuestionTakesNoOtherClose) {
    for (const Sluiting s : kSluitingen) {
        for (const auto antwoord : {QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(std::string(naam(s)) + (antwoord == QMessageBox::Yes ? ", Yes" : ", No"));
            Programma p;
            p.data.Bestand_gewijzigd = 1;
            const auto venster = p.core->winId();
            bool gevraagd = false;
            p.tijdens_vraag([&](QMessageBox& box) {
                gevraagd = true;
                QPointer<QMessageBox> vraag(&box);
                p.sluit(s, *p.core);
                EXPECT_EQ(open_vraag(), vraag.data());
                EXPECT_TRUE(test::op_scherm(venster));
                EXPECT_EQ(p.data.Huidig_bestand, p.pad);
                if (vraag) vraag->button(antwoord)->click();
            });
            p.core->menu("mnu_exit").click();
            EXPECT_TRUE(gevraagd);
            EXPECT_EQ(test::lees_bytes(p.pad), p.bytes);
            if (antwoord == QMessageBox::No) {
                EXPECT_TRUE(p.core->isVisible());
                EXPECT_TRUE(test::op_scherm(venster));
                EXPECT_EQ(p.data.Bestand_gewijzigd, 1);
                EXPECT_EQ(p.data.Huidig_bestand, p.pad);
                EXPECT_EQ(p.data.lst_mutaties.size(), 1u);
            } else {
                EXPECT_FALSE(p.core->isVisible());
            }
        }
    }
}

// The notes window's question (a typed note, Escape), each close of the notes window
// while it is open, each answer: after Cancel the window and the note remain and the
// notes file is not written; No lets the note go unwritten, Yes stores it. The Notes
// command opens the window again afterwards.
TEST(SluitenTijdensVraag, TheNotesWindowsQuestionTakesNoOtherClose) {
    for (const Sluiting s : kSluitingen) {
        for (const auto antwoord : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(std::string(naam(s)) + (antwoord == QMessageBox::Yes  ? ", Yes"
                                                 : antwoord == QMessageBox::No ? ", No"
                                                                               : ", Cancel"));
            Programma p;
            bool gevraagd = false;
            bool getoond = false;
            std::string bestand;
            QTimer::singleShot(0, p.core.get(), [&] {
                QPointer<QF_Notities> notities;
                ASSERT_TRUE(wacht_tot([&] {
                    notities = dynamic_cast<QF_Notities*>(platform::modal_form());
                    return notities && notities->windowHandle() && notities->windowHandle()->isExposed();
                }));
                getoond = true;
                bestand = notities->notities_pad();
                const auto venster = notities->winId();
                // Typed once the window has the focus, as the user types into it.
                ASSERT_TRUE(test::geef_focus(*notities));
                notities->txt_tekst.set_focus();
                QTest::keyClicks(QApplication::focusWidget(), "Buy stamps");
                ASSERT_EQ(notities->txt_tekst.text(), "Buy stamps");
                p.tijdens_vraag([&](QMessageBox& box) {
                    gevraagd = true;
                    QPointer<QMessageBox> vraag(&box);
                    if (notities) p.sluit(s, *notities);
                    EXPECT_EQ(open_vraag(), vraag.data());
                    EXPECT_TRUE(notities && notities->loaded());
                    EXPECT_TRUE(test::op_scherm(venster));
                    EXPECT_FALSE(fs::exists(bestand));
                    if (vraag) vraag->button(antwoord)->click();
                });
                // Escape asks about the typed note.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                if (antwoord != QMessageBox::Cancel) return;
                ASSERT_TRUE(notities);
                EXPECT_TRUE(notities->loaded());
                EXPECT_TRUE(notities->isVisible());
                EXPECT_TRUE(test::op_scherm(venster));
                EXPECT_EQ(notities->txt_tekst.text(), "Buy stamps");
                EXPECT_FALSE(fs::exists(bestand));
                notities->txt_tekst.set_text("");
                notities->unload();
            });
            p.core->menu("mnu_notities").click();
            ASSERT_TRUE(getoond);
            EXPECT_TRUE(gevraagd);
            EXPECT_EQ(p.data.Vlag(Venster::QF_Notities), 0);
            EXPECT_TRUE(p.core->isVisible());
            if (antwoord == QMessageBox::Yes)
                EXPECT_NE(test::lees_bytes(bestand).find("Buy stamps"), std::string::npos);
            else
                EXPECT_FALSE(fs::exists(bestand));

            // The Notes command opens the window again.
            bool weer = false;
            QTimer::singleShot(0, p.core.get(), [&] {
                platform::Form* f = nullptr;
                weer = wacht_tot([&] { return (f = dynamic_cast<QF_Notities*>(platform::modal_form())); });
                if (f) f->unload();
            });
            p.core->menu("mnu_notities").click();
            EXPECT_TRUE(weer);
        }
    }
}

}  // namespace
}  // namespace qz

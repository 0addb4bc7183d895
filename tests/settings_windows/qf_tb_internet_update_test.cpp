// The version-check window on the HTTP test double: it shows in the main window's work
// area, shows the steps of the check, tells the outcome and closes itself; it closes the
// settings dialog and the wizard first, and a second update command while the query
// waits starts no second check. Texts come from a marker table: text S.I reads "S.I".

#include "language/qf_tb_internet_update.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>

#include "app/instellingen.h"
#include "platform/qt_tekst.h"
#include "settings_fixture.h"

namespace qz {
namespace {

using platform::HttpResponse;
using platform::MsgIcon;
using platform::TestHttp;

class UpdateTest : public test::SettingsWindowsFixture {
  protected:
    QF_tb_internet_update* venster() {
        return dynamic_cast<QF_tb_internet_update*>(core->windows().loaded(Venster::QF_tb_internet_update));
    }
    // Runs the update command; the window it used stays reachable until deleted.
    QPointer<QF_tb_internet_update> update() {
        QPointer<QF_tb_internet_update> gezien;
        auto eerder = http.during_wait;
        http.during_wait = [&, eerder] {
            gezien = venster();
            if (eerder) eerder();
        };
        core->menu("mnu_update").click();
        http.during_wait = eerder;
        return gezien;
    }
};

TEST_F(UpdateTest, ShowsItsStepsInTheWorkAreaWhileTheQueryWaits) {
    http.response = TestHttp::answer("2.28\xBDhttps://download.example/qz\xBD");
    bool gekeken = false;
    http.during_wait = [&] {
        QF_tb_internet_update* w = venster();
        ASSERT_NE(w, nullptr);
        gekeken = true;
        EXPECT_EQ(data.Vlag(Venster::QF_tb_internet_update), 1);
        ASSERT_NE(w->sub_window(), nullptr);
        EXPECT_EQ(w->sub_window()->mdiArea(), core->work_area());
        EXPECT_EQ(w->caption(), "10.0");
        EXPECT_EQ(w->lbl_1.caption(), "10.1");
        EXPECT_EQ(w->lbl_2.caption(), "10.2");
        EXPECT_EQ(w->StatusBar.panel_text(1), "10.14");
        EXPECT_EQ(w->lbl_versie.caption(), ": 2.28");
        EXPECT_EQ(w->lbl_status.caption(), ": 10.3");
        EXPECT_EQ(w->ProgressBar.value(), 2);
        EXPECT_EQ(w->ProgressBar.max(), 5);
        // 4650 by 1650, centred in the work area below the toolbars.
        EXPECT_NEAR(w->width(), 4650, 15);
        EXPECT_NEAR(w->height(), 1650, 15);
        EXPECT_NEAR(w->left(), (core->menu_toolbar().width() - 4650) / 2, 15);
        EXPECT_NEAR(w->top(), (platform::to_twips(core->frameGeometry().height()) - 1415 - 1650) / 2, 15);
    };
    const auto w = update();
    EXPECT_TRUE(gekeken);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, kDefaultUpdateServer);
    EXPECT_EQ(http.requests[0].timeout, kVersionCheckTimeout);
    // Closed at the end; not yet destroyed, so its last state can be read.
    EXPECT_EQ(data.Vlag(Venster::QF_tb_internet_update), 0);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->loaded());
    EXPECT_EQ(w->lbl_status.caption(), ": 10.9 2.28");
    EXPECT_EQ(w->ProgressBar.value(), 5);
}

TEST_F(UpdateTest, EveryOutcomeEndsWithTheWindowClosed) {
    const struct {
        const char* naam;
        bool verbonden;
        HttpResponse antwoord;
        const char* begin_melding;  // "" when no box
        MsgIcon icoon;
        const char* laatste_status;
    } kGevallen[] = {
        {"newer", true, TestHttp::answer("2.30\xBDhttps://download.example/qz\xBD"),
         "10.10\r\n10.11\r\n\r\n10.12", MsgIcon::Information, ": 10.9 2.30"},
        {"up to date", true, TestHttp::answer("2.28\xBD"), "10.9 2.28", MsgIcon::Information, ": 10.9 2.28"},
        {"no network", false, TestHttp::answer("2.30\xBD"), "", MsgIcon::None, ": 10.4"},
        {"transfer error", true, TestHttp::failure(platform::net_error::kConnectionRefused),
         "10.5\r\n10.6\r\n\r\n20.126", MsgIcon::Critical, ": 10.3"},
        {"time-out", true, TestHttp::timed_out(), "10.5\r\n10.6\r\n\r\n20.121 ", MsgIcon::Critical, ": 10.4"},
        {"http error", true, TestHttp::answer("Not here", 404, "Not Found"), "10.5\r\n10.6\r\n\r\n20.123 404",
         MsgIcon::Critical, ": 10.3"},
        {"no items", true, TestHttp::answer("2.30"), "10.5\r\n10.6\r\n\r\n", MsgIcon::Critical, ": 10.9 "},
    };
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        diensten.messages.boxes.clear();
        http.requests.clear();
        http.connected = g.verbonden;
        http.response = g.antwoord;
        const auto w = update();
        EXPECT_EQ(data.Vlag(Venster::QF_tb_internet_update), 0);
        EXPECT_EQ(http.requests.size(), g.verbonden ? 1u : 0u);
        if (*g.begin_melding) {
            ASSERT_EQ(diensten.messages.boxes.size(), 1u);
            EXPECT_EQ(diensten.messages.boxes[0].text.rfind(g.begin_melding, 0), 0u)
                << diensten.messages.boxes[0].text;
            EXPECT_EQ(diensten.messages.boxes[0].icon, g.icoon);
        } else {
            EXPECT_TRUE(diensten.messages.boxes.empty());
        }
        if (g.verbonden) {
            ASSERT_TRUE(w);
            EXPECT_EQ(w->lbl_status.caption(), g.laatste_status);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(UpdateTest, ClosesTheSettingsDialogAndTheWizardFirst) {
    http.response = TestHttp::answer("2.28\xBD");
    ASSERT_NE(core->windows().load(Venster::QF_Properties), nullptr);
    ASSERT_NE(core->windows().load(Venster::QF_Wizzard), nullptr);
    http.during_wait = [&] {
        EXPECT_EQ(data.Vlag(Venster::QF_Properties), 0);
        EXPECT_EQ(data.Vlag(Venster::QF_Wizzard), 0);
    };
    update();
    EXPECT_EQ(http.requests.size(), 1u);
}

// The user closes the window, or gives the command again, while the query waits.
TEST_F(UpdateTest, ClosedOrAskedAgainWhileWaiting) {
    http.response = TestHttp::answer("2.30\xBD");
    http.during_wait = [&] {
        core->menu("mnu_update").click();  // no second check
        core->Sluit_alle_vensters();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window is gone
    };
    core->menu("mnu_update").click();
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_TRUE(diensten.messages.boxes.empty());
    EXPECT_EQ(data.Vlag(Venster::QF_tb_internet_update), 0);
}

TEST_F(UpdateTest, AskesTheServerOfTheOptionsFile) {
    test::schrijf_bytes(map.pad("qyfnopt.ini"), "update_server=http://127.0.0.1:9/v\n");
    http.response = TestHttp::answer("2.28\xBD");
    update();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, "http://127.0.0.1:9/v");
}

}  // namespace
}  // namespace qz

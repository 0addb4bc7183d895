// The close request: the listener, who may use it, what it does while windows hold what
// the user typed, and the real program ended by it.

#include "platform/sluitverzoek.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <filesystem>

#include "app/instellingen.h"
#include "app/opstart.h"
#include "app/programmastart.h"
#include "app/qf_filesettings.h"
#include "ledger/qf_catagorie.h"
#include "ledger/qf_mutatie.h"
#include "ledger/qf_tb_lijstcatagorien.h"
#include "reports/qf_notities.h"
#include "reports/qf_rapport_koppelingen.h"
#include "startup_fixture.h"
#include "support/rooktest_programma.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// Lets events run until done() or the time is up.
bool wacht_tot(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    // done() is asked once a round: a check with a side effect (sending a request) must not run again
    // after it has succeeded.
    for (;;) {
        if (done()) return true;
        if (t.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class CloseRequest : public ::testing::Test, public test::StartupFixture {
  protected:
    CloseRequest() : runtime_(map.pad("run")), env_runtime_("XDG_RUNTIME_DIR", runtime_) {
        fs::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
    }
    std::string runtime_;
    test::EnvVar env_runtime_;
};

TEST_F(CloseRequest, TheSocketLivesInAFolderOnlyTheUserMayEnter) {
    const QString pad = close_request_socket_path();
    EXPECT_EQ(pad.toStdString(), runtime_ + "/QuilloryZozadiz/close-request");
    struct stat st {};
    ASSERT_EQ(::stat((runtime_ + "/QuilloryZozadiz").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);

    // A runtime folder that others may enter is not used.
    ::chmod(runtime_.c_str(), 0755);
    EXPECT_NE(close_request_socket_path().toStdString().rfind(runtime_, 0), 0u);
}

TEST_F(CloseRequest, OnlyAWellFormedRequestIsActedOn) {
    int requests = 0;
    CloseRequestListener listener([&] { ++requests; });
    const QString pad = close_request_socket_path();
    ASSERT_TRUE(listener.listen(pad));
    struct stat st {};
    ASSERT_EQ(::stat(pad.toStdString().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);

    for (const char* fout :
         {"QuilloryZozadiz close", "quit\n", "QuilloryZozadiz close\nQuilloryZozadiz close\n"}) {
        QLocalSocket s;
        s.connectToServer(pad);
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(fout);
        s.flush();
        s.disconnectFromServer();
        wacht_tot([] { return false; }, 100);
    }
    EXPECT_EQ(requests, 0);

    EXPECT_TRUE(send_close_request(pad));
    EXPECT_TRUE(wacht_tot([&] { return requests == 1; }));

    // A second program does not take the socket over while the first one listens.
    CloseRequestListener second([] {});
    EXPECT_FALSE(second.listen(pad));
    EXPECT_TRUE(listener.listening());
}

TEST_F(CloseRequest, ARequestRunsTheNormalCloseWithItsQuestion) {
    core->show();
    data.lst_filesettings.append("NL00BANK0123456789");
    data.Bestand_gewijzigd = 1;
    CloseRequestListener listener([this] { Sluitverzoek(*core); });
    ASSERT_TRUE(listener.listen());

    // A second request while the question is open asks nothing more and ends nothing.
    diensten.messages.answers = {platform::MsgAnswer::No};
    diensten.messages.while_shown = [this] {
        diensten.messages.while_shown = nullptr;
        Sluitverzoek(*core);
        EXPECT_EQ(diensten.messages.boxes.size(), 1u);
        EXPECT_TRUE(core->isVisible());
    };
    ASSERT_TRUE(send_close_request());
    EXPECT_TRUE(wacht_tot([&] { return !diensten.messages.boxes.empty(); }));
    EXPECT_TRUE(core->isVisible());
    EXPECT_EQ(diensten.messages.boxes.size(), 1u);

    diensten.messages.answers = {platform::MsgAnswer::Yes};
    ASSERT_TRUE(send_close_request());
    EXPECT_TRUE(wacht_tot([&] { return !core->isVisible(); }));
    EXPECT_EQ(diensten.messages.boxes.size(), 2u);
}

// The program with a file open and the windows that take what the user types, listening
// for close requests as the program does.
class CloseRequestOverTypedInput : public CloseRequest {
  protected:
    CloseRequestOverTypedInput() {
        connect_mutatie_vensters(*core);
        connect_catagorie_vensters(*core);
        connect_reports(*core);
        data.Notities_map = home() + "/My Notes/";
        core->show();
        const std::string pad = home() + "/Huishouden.qfn";
        test::schrijf_databestand(pad);
        Open_bestand(core->app(), pad);
        EXPECT_EQ(data.Huidig_bestand, pad);
        // New categories are made from the category list.
        core->menu("mnu_catagorie").click();
        EXPECT_TRUE(listener.listen());
    }
    // Sends a close request and waits until the program has handled it.
    void verzoek() {
        const int eerder = verzoeken;
        ASSERT_TRUE(send_close_request());
        ASSERT_TRUE(wacht_tot([&] { return verzoeken > eerder; }));
        wacht_tot([] { return false; }, 50);
    }

    int verzoeken = 0;
    CloseRequestListener listener{[this] {
        ++verzoeken;
        Sluitverzoek(*core);
    }};
};

// A dialog that takes what the user types, the menu item that opens it and one of its boxes.
struct OpenDialog {
    const char* menu;
    const char* venster;
    std::function<platform::TextBox&(platform::Form&)> vak;
};
void PrintTo(const OpenDialog& d, std::ostream* os) {
    *os << d.venster;
}

class CloseRequestOverADialog : public CloseRequestOverTypedInput,
                                public ::testing::WithParamInterface<OpenDialog> {};

// A dialog open with what the user typed, with or without unsaved changes of the file: a
// close request asks nothing and closes nothing, however often it comes; the dialog keeps
// what was typed.
TEST_P(CloseRequestOverADialog, KeepsTheProgramAndWhatWasTyped) {
    const OpenDialog& d = GetParam();
    for (const int gewijzigd : {0, 1}) {
        SCOPED_TRACE(gewijzigd ? "with unsaved changes" : "without unsaved changes");
        data.Bestand_gewijzigd = gewijzigd;
        bool getoond = false;
        on_modal[d.venster] = [&](platform::Form& f) {
            getoond = true;
            QPointer<platform::Form> venster(&f);
            d.vak(f).set_text("12,50");
            verzoek();
            verzoek();
            ASSERT_TRUE(venster);
            EXPECT_TRUE(venster->loaded());
            EXPECT_EQ(platform::modal_form(), venster.data());
            EXPECT_EQ(d.vak(*venster).text(), "12,50");
            EXPECT_TRUE(core->isVisible());
        };
        core->menu(d.menu).click();
        EXPECT_TRUE(getoond);
        EXPECT_TRUE(diensten.messages.boxes.empty());
        EXPECT_TRUE(core->isVisible());
        EXPECT_EQ(data.Bestand_gewijzigd, gewijzigd);
        EXPECT_EQ(platform::modal_form(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CloseRequestOverADialog,
                         ::testing::Values(OpenDialog{"mnu_mutatie_uitgave", "QF_Mutatie",
                                                      [](platform::Form& f) -> platform::TextBox& {
                                                          return dynamic_cast<QF_Mutatie&>(f).txt_mu_bedrag;
                                                      }},
                                           OpenDialog{"mnu_catagorie_toevoegen", "QF_Catagorie",
                                                      [](platform::Form& f) -> platform::TextBox& {
                                                          return dynamic_cast<QF_Catagorie&>(f).txt_ca_naam;
                                                      }},
                                           OpenDialog{"mnu_instellingen_bestand", "QF_FileSettings",
                                                      [](platform::Form& f) -> platform::TextBox& {
                                                          return dynamic_cast<QF_FileSettings&>(f).txt_in_1;
                                                      }},
                                           OpenDialog{"mnu_notities", "QF_Notities",
                                                      [](platform::Form& f) -> platform::TextBox& {
                                                          return dynamic_cast<QF_Notities&>(f).txt_tekst;
                                                      }}));

// The real program, started with a data file's path on the offscreen platform in a
// home folder of its own: it opens the file, and a close request ends it.
TEST_F(CloseRequest, TheRealProgramOpensItsFileAndEndsOnRequest) {
    const std::string home = map.pad("real");
    fs::create_directories(home + "/Documents");
    test::EnvVar h("HOME", home);
    test::EnvVar d("XDG_DATA_HOME", home + "/.local/share");
    test::EnvVar c("XDG_CONFIG_HOME", home + "/.config");

    // Settings of an earlier run, so that no first-run message waits for the user.
    QF_Data vorig;
    Zet_mappen_en_globalen(vorig, "/");
    Set_standaard_instellingen(vorig);
    {
        test::AppFixture f;
        Toepassing app{vorig, f.taal, f.berichten, f.venster};
        ASSERT_TRUE(Save_instellingen(app));
    }
    const std::string pad = home + "/Huishouden 2006.qfn";
    test::schrijf_databestand(pad);

    // A screen wide enough not to be warned about.
    const std::string scherm = home + "/screen.json";
    test::schrijf_bytes(
        scherm, R"({"screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96}]})");

    QProcess programma;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + scherm));
    programma.setProcessEnvironment(env);
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(QStringLiteral(QZ_PROGRAM), {QString::fromStdString(pad)});
    ASSERT_TRUE(programma.waitForStarted(5000));

    // The file is open once it is on the recent-file list.
    QF_Data gelezen;
    gelezen.Instellingen_pad = vorig.Instellingen_pad;
    const bool geopend =
        wacht_tot([&] { return Load_instellingen(gelezen) && gelezen.Instelling[Bookmark_1] == pad; }, 20000);
    EXPECT_TRUE(geopend);

    const bool verzonden =
        wacht_tot([] { return send_close_request(close_request_socket_path(), 500); }, 10000);
    EXPECT_TRUE(verzonden);
    const bool beeindigd = programma.waitForFinished(10000);
    if (!beeindigd) programma.kill();
    ASSERT_TRUE(beeindigd);
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0);
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

// The built program with the transaction editor open and an amount typed in it: close
// requests sent over its socket leave the program running and the amount where it was;
// once the editor is cancelled the run ends through the program's own close.
TEST(CloseRequestSmoke, TheBuiltProgramStaysWithTheEditorAndItsAmount) {
    test::TempMap map;
    test::RooktestProgramma programma(map.pad("home"));
    const std::string pad = programma.home() + "/Huishouden.qfn";
    test::schrijf_databestand(pad);
    const std::string open = programma.home() + "/editor-open";
    const std::string verder = programma.home() + "/verder";
    ASSERT_TRUE(
        programma.begin({"toetsen_open mnu_mutatie_uitgave|12,50|" + open + "|" + verder, "bestand"}, {pad}));

    ASSERT_TRUE(wacht_tot([&] { return fs::exists(open); }, 30000));
    const QString socket = QString::fromStdString(programma.home() + "/run/QuilloryZozadiz/close-request");
    EXPECT_TRUE(send_close_request(socket));
    wacht_tot([] { return false; }, 500);
    EXPECT_TRUE(send_close_request(socket));
    wacht_tot([] { return false; }, 500);
    test::schrijf_bytes(verder, "");

    const test::RooktestUitkomst uit = programma.einde();
    ASSERT_TRUE(uit.beeindigd);
    EXPECT_EQ(uit.exit_code, 0);
    ASSERT_EQ(uit.regels.size(), 3u);
    EXPECT_EQ(uit.regels[0].rfind("toetsen_open mnu_mutatie_uitgave [", 0), 0u) << uit.regels[0];
    EXPECT_TRUE(uit.regels[0].ends_with("] open: 12,50")) << uit.regels[0];
    EXPECT_EQ(uit.regels[1], pad);
    EXPECT_EQ(uit.regels[2], "end");
}

}  // namespace
}  // namespace qz

// Patchwell's window against a small HTTP server on 127.0.0.1 that each test starts
// itself, through the real Qt Network client: the version query, the checked download,
// the replacement, the close request to a running main program, and every way an
// update can fail without touching the main program.

#include "tools/updater/qf_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

#include "app_windows/qt_app.h"
#include "base/recordbestand.h"
#include "language/programma_opties.h"
#include "platform/http_qt.h"
#include "platform/http_transfer_qt.h"
#include "platform/sluitverzoek.h"
#include "platform/test_berichten.h"
#include "platform/test_diensten.h"
#include "platform/test_programma.h"
#include "support/temp_map.h"
#include "testserver.h"
#include "tools/updater/updater_kern.h"
#include "updater_hulp.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::MsgIcon;

// Lets events run until done() or the time is up.
bool wacht_tot(const std::function<bool()>& done, int ms = 10000) {
    // The clock is wall time, so a slow machine still gets the full limit in milliseconds rather
    // than a fixed number of passes.
    QElapsedTimer t;
    t.start();
    // Each pass handles queued events for at most 20 ms. It then runs deferred deletes, so a
    // window that deleted itself with deleteLater really goes and the QPointer w turns null within
    // the loop.
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // done() is asked once more so that a condition met during the last pass still counts, even
    // when the time ran out at the same moment.
    return done();
}

using test::Antwoord;
using test::qb;
using test::Testserver;

// The fixture builds a program folder in a temporary folder. It holds an executable main program
// of version 2.28, a settings record file and an options file that names the local test server and
// the public half of the test key pair. It hands the window doubles for messages, locale and
// launcher, plus the real Qt HTTP client and transfers. Members are set up in declaration order,
// so map exists before prog_ and oud_ call it.
class Patchwell : public ::testing::Test, public test::QtApp {
  protected:
    // Member initialisers have already run here, so server.url and sleutel can be used.
    Patchwell() {
        fs::create_directories(prog_);
        fs::create_directories(map.pad("appdata/Torvane"));
        test::schrijf_bytes(hoofdprogramma(), oud_);
        // Mode 0755 on the old program. The test at 528 expects the replaced program to carry the
        // same 0755.
        fs::permissions(hoofdprogramma(), fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
        // A settings record of 51 texts, each "0". StartUpWithoutSettingsOrMainProgram removes
        // this file to reach the missing-configuration path.
        const Record instellingen = tekst_record(std::vector<std::string>(51, "0"));
        EXPECT_TRUE(Schrijf_recordbestand(map.pad("appdata/Torvane/qyfnset.dat"), Instellingen_record_type(),
                                          instellingen, nullptr));
        zet_optie(kOptionUpdateServer, server.url("/version"));
        zet_optie(kOptionUpdatePublicKey, test::base64(sleutel.publiek()));
        // prog_ ends in "/", and the window's paths are checked as prog_ plus a file name.
        omgeving.programma_map = prog_;
        omgeving.appdata_map = map.pad("appdata");
        omgeving.sluitverzoek_pad = QString::fromStdString(map.pad("close-request"));
        // Short limits keep failing cases fast. A main program that does not close is given up on
        // after 500 ms unless a test raises sluit_wachttijd.
        omgeving.versievraag_tijd = 5s;
        omgeving.sluit_wachttijd = 500ms;
        omgeving.download_stilte = 5s;
        // Versions in the expected captions, such as "2.28", are written with a dot, so the locale
        // double's separator is set to match.
        locale.separator = '.';
    }
    // w is a QPointer. It is already null when the window deleted itself after Exit, close or a
    // started update, so only a window still alive is deleted here.
    ~Patchwell() override {
        if (w) delete w.data();
    }

    // ASSERT_TRUE in a void helper ends only this helper on failure, not the calling test.
    void zet_optie(std::string_view key, const std::string& value) {
        ASSERT_TRUE(write_option(map.pad("appdata/Torvane/qyfnopt.ini"), key, value, nullptr));
    }
    // No slash is added because prog_ already ends in one.
    std::string hoofdprogramma() const { return prog_ + "QuilloryZozadiz"; }

    // The server offers version versie with the file inhoud, signed with the test's key.
    void bied_aan(const std::string& versie, const std::string& inhoud) {
        const std::string antwoord =
            test::versieantwoord(versie, server.url("/QuilloryZozadiz"), inhoud, sleutel);
        // Both routes copy their text into the lambda, so they outlive this call. They answer GET
        // and HEAD alike, because the method argument is ignored.
        server.routes["/version"] = [antwoord](const QByteArray&) {
            return Antwoord{"200 OK", qb(antwoord)};
        };
        server.routes["/QuilloryZozadiz"] = [inhoud](const QByteArray&) {
            return Antwoord{"200 OK", qb(inhoud)};
        };
    }

    // The window gets the service bundle and the fixture's environment. load() must come before
    // show_modeless(), which returns at once so the test keeps control.
    QF_update& open() {
        w = new QF_update({berichten, locale, starter, http, overdrachten}, omgeving);
        w->load();
        w->show_modeless();
        // The bar is back at 0 once an update has ended, so the highest value it reached is
        // recorded here for later checks.
        QObject::connect(w->prgPercentDone.bar(), &QProgressBar::valueChanged,
                         [this](int v) { hoogste_voortgang = std::max(hoogste_voortgang, v); });
        return *w;
    }
    // Returns "(closed)" once the window is gone. The status stays printable in failure messages,
    // and w is never dereferenced when null.
    std::string status() const { return w ? w->lbl_info.caption() : "(closed)"; }
    // Presses Update and waits until the status line shows einde (or the window is gone).
    void update_tot(const std::string& einde) {
        w->cmd_update.click();
        // A window that has gone also counts as done, because with start ticked the updater ends
        // itself.
        EXPECT_TRUE(wacht_tot([&] { return !w || status() == einde; })) << status();
    }
    // Only the requests for the program file are kept, so an empty result means no HEAD and no GET
    // happened.
    std::vector<std::string> downloads() const {
        std::vector<std::string> d;
        for (const auto& r : server.requests)
            if (r != "GET /version") d.push_back(r);
        return d;
    }
    // Untouched means byte-for-byte the 2.28 program and no temporary download file left in the
    // program folder.
    void verwacht_onaangeroerd() {
        EXPECT_EQ(test::lees_bytes(hoofdprogramma()), oud_);
        EXPECT_FALSE(fs::exists(prog_ + "qyfntmp.dat"));
    }

    test::TempMap map;
    std::string prog_ = map.pad("prog") + "/";
    std::string oud_ = test::programma_bytes("2.28");
    // The 2.29 program, with 5000 filler bytes after the version so that the download has some
    // length.
    std::string nieuw_ = test::programma_bytes("2.29", std::string(5000, '\x90'));
    // Signs each version answer that bied_aan builds.
    test::Sleutelpaar sleutel;
    Testserver server;
    platform::TestBerichten berichten;
    platform::TestLocale locale;
    platform::TestLauncher starter;
    // The real Qt clients talk to the local Testserver, so requests, redirects and lengths go over
    // actual sockets.
    platform::QtHttpClient http;
    platform::QtHttpTransfers overdrachten;
    PatchwellOmgeving omgeving;
    QPointer<QF_update> w;
    // Highest progress value seen through the connection made in open().
    int hoogste_voortgang = 0;
};

// Before Update is pressed the window only reads local state. The server version shows "?" and no
// request is sent.
TEST_F(Patchwell, StartUpShowsTheMainProgramAndWaits) {
    open();
    EXPECT_EQ(w->caption(), "Patchwell for Quillory ZODERUV");
    EXPECT_EQ(w->lbl_nfo_0.caption(), "QuilloryZozadiz");
    EXPECT_EQ(w->lbl_nfo_1a.caption(), "2.28");
    EXPECT_EQ(w->lbl_nfo_1b.caption(), "?");
    EXPECT_EQ(status(), " - Press the 'Update' button to start.");
    EXPECT_TRUE(w->cmd_update.enabled());
    // Start after update is ticked by default. Tests that keep the window open untick it.
    EXPECT_EQ(w->chk_start.value(), 1);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The outer size, to the pixel.
    EXPECT_NEAR(w->width(), w->cmd_update.left() + w->cmd_update.width() + 160, 14);
    EXPECT_NEAR(w->height(), w->cmd_update.top() + w->cmd_update.height() + 900, 14);
    EXPECT_EQ(w->Hoofdprogramma_pad(), prog_ + "QuilloryZozadiz");
    EXPECT_EQ(w->Tijdelijk_pad(), prog_ + "qyfntmp.dat");
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_TRUE(server.requests.empty());
}

// Both files missing gives two boxes in this order: the exclamation box for the settings, then the
// critical box for the program. Update stays disabled.
TEST_F(Patchwell, StartUpWithoutSettingsOrMainProgram) {
    fs::remove(map.pad("appdata/Torvane/qyfnset.dat"));
    fs::remove(hoofdprogramma());
    open();
    EXPECT_EQ(status(), " - Patchwell can't find configuration file.");
    EXPECT_FALSE(w->cmd_update.enabled());
    ASSERT_EQ(berichten.boxes.size(), 2u);
    EXPECT_EQ(
        berichten.boxes[0].text,
        "Patchwell can't find the configuration file.\r\nPlease re-install Quillory ZODERUV and try again.");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(berichten.boxes[1].text,
              "Patchwell can't find 'QuilloryZozadiz'\r\nPlease copy 'Patchwell' in the same folder as "
              "'QuilloryZozadiz'");
    EXPECT_EQ(berichten.boxes[1].icon, MsgIcon::Critical);
    // With no main program there is no local version to show, so the caption stays empty.
    EXPECT_EQ(w->lbl_nfo_1a.caption(), "");
}

TEST_F(Patchwell, AboutAndExit) {
    open();
    w->mnu_infoqyu.click();
    ASSERT_EQ(berichten.boxes.size(), 1u);
    // rfind with start 0 returns 0 only when the text begins with the given prefix, so this is a
    // starts-with check.
    EXPECT_EQ(berichten.boxes[0].text.rfind(
                  "Patchwell for Quillory ZODERUV\r\n\r\nVersion: 2.28\r\nDate: 01-07-05\r\n", 0),
              0u);
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Information);
    w->mnu_exit.click();
    EXPECT_TRUE(wacht_tot([&] { return !w; }));
}

// With start unticked the window stays after a successful update, so the installed file, its mode,
// the captions and the progress can all be checked.
TEST_F(Patchwell, ANewerVersionIsDownloadedCheckedAndPutInPlace) {
    bied_aan("2.29", nieuw_);
    open();
    w->chk_start.set_value(0);
    update_tot(" - Quillory ZODERUV is updated.");
    EXPECT_EQ(test::lees_bytes(hoofdprogramma()), nieuw_);
    struct stat st {};
    ASSERT_EQ(::stat(hoofdprogramma().c_str(), &st), 0);
    // Only the permission bits (07777) are compared. The new file must be executable for all, like
    // the old one.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_FALSE(fs::exists(prog_ + "qyfntmp.dat"));
    EXPECT_EQ(w->lbl_nfo_1a.caption(), "2.29");
    EXPECT_EQ(w->lbl_nfo_1b.caption(), "2.29");
    // The bar reached 100 during the download and was reset to 0 afterwards.
    EXPECT_EQ(hoogste_voortgang, 100);
    EXPECT_EQ(w->prgPercentDone.value(), 0);
    EXPECT_TRUE(w->cmd_update.enabled());
    // The size query (HEAD) comes first, then exactly one GET of the file.
    EXPECT_EQ(downloads(), (std::vector<std::string>{"HEAD /QuilloryZozadiz", "GET /QuilloryZozadiz"}));
    EXPECT_TRUE(berichten.boxes.empty());
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_TRUE(w->loaded());
}

// Start is left ticked. After installing, the updater starts the new program through the launcher
// and closes itself.
TEST_F(Patchwell, WithStartTickedTheNewProgramStartsAndPatchwellEnds) {
    const std::string drie = test::programma_bytes("3.0", std::string(5000, '\x90'));
    bied_aan("3.0", drie);
    open();
    w->cmd_update.click();
    EXPECT_TRUE(wacht_tot([&] { return !w; }));
    EXPECT_EQ(test::lees_bytes(hoofdprogramma()), drie);
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, hoofdprogramma());
    EXPECT_TRUE(starter.starts[0].arguments.empty());
    // The working folder is the program folder without the trailing slash that prog_ carries.
    EXPECT_EQ(starter.starts[0].working_folder, map.pad("prog"));
}

// The same window runs three updates in a row, showing that Update is usable again after each one.
TEST_F(Patchwell, TheSameOrAnOlderVersionDownloadsNothing) {
    open();
    // "2.3" counts as older than 2.28. The parts after the dot are compared as numbers (3 < 28),
    // not as decimal fractions.
    for (const char* versie : {"2.28", "2.3", "1.99"}) {
        bied_aan(versie, nieuw_);
        update_tot(" - No newer version on server.");
        EXPECT_EQ(w->lbl_nfo_1b.caption(), versie);
        EXPECT_TRUE(w->cmd_update.enabled());
    }
    EXPECT_TRUE(downloads().empty());
    EXPECT_TRUE(berichten.boxes.empty());
    verwacht_onaangeroerd();
}

// Answers that hold no installable version: nothing is downloaded.
TEST_F(Patchwell, AnswersThatInstallNothing) {
    const std::string adres = server.url("/QuilloryZozadiz");
    const std::string goed = test::versieantwoord("2.29", adres, nieuw_, sleutel);
    struct Geval {
        const char* naam;
        Antwoord antwoord;
        std::string status;
        std::string bericht;  // the start of the box shown, "" for none
    };
    // "too long" sends 40000 digits. That answer is reported as unreadable with a box, unlike the
    // plain no-version cases, which show no box.
    const std::vector<Geval> gevallen = {
        {"no terminator", {"200 OK", "2.29"}, " - The server's answer holds no version.", ""},
        {"empty version",
         {"200 OK", qb("\xBD" + adres + "\xBD")},
         " - The server's answer holds no version.",
         ""},
        {"garbage",
         {"200 OK", "<html><body>Welcome to the hotel network</body></html>"},
         " - The server's answer holds no version.",
         ""},
        {"too long",
         {"200 OK", QByteArray(40000, '9') + "\xBD"},
         " - The server's answer could not be read.",
         "Error during Patchwell while sConnected.\r\nPlease contact Torvane. (Patchwell #90)"},
        {"not found",
         {"404 Not Found", "<html>Not here</html>"},
         " - The server answered HTTP 404 Not Found.",
         "Patchwell can't connect to the Torvane server.\r\nPlease check your internet "
         "connection.\r\n\r\nHTTP 404"},
        {"server error",
         {"500 Internal Server Error", qb(goed)},
         " - The server answered HTTP 500 Internal Server Error.",
         "Patchwell can't connect to the Torvane server."},
        {"plain http elsewhere",
         {"200 OK", qb(test::versieantwoord("2.29", "http://dl.example/q", nieuw_, sleutel))},
         " - Not installed: the download address is not a secure (https) address.",
         ""},
        {"only a version",
         {"200 OK", "2.29\xBD"},
         " - Not installed: the server's answer holds no download address.",
         ""},
        {"an empty address",
         {"200 OK", "2.29\xBD \xBD"},
         " - Not installed: the server's answer holds no download address.",
         ""},
        {"no signature",
         {"200 OK", qb("2.29\xBD" + adres + "\xBD")},
         " - Not installed: the server's answer holds no valid checksum and signature.",
         ""},
    };
    open();
    for (const auto& g : gevallen) {
        // Boxes are cleared per case, so the size check below counts only this case's box.
        berichten.boxes.clear();
        // The answer is copied into the lambda because g is a loop reference.
        server.routes["/version"] = [a = g.antwoord](const QByteArray&) { return a; };
        update_tot(g.status);
        // After every failed answer Update must be usable again.
        EXPECT_TRUE(w->cmd_update.enabled()) << g.naam;
        if (g.bericht.empty()) {
            EXPECT_TRUE(berichten.boxes.empty()) << g.naam;
        } else {
            ASSERT_EQ(berichten.boxes.size(), 1u) << g.naam;
            EXPECT_EQ(berichten.boxes[0].text.rfind(g.bericht, 0), 0u)
                << g.naam << ": " << berichten.boxes[0].text;
            EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical) << g.naam;
        }
    }
    EXPECT_TRUE(downloads().empty());
    verwacht_onaangeroerd();
}

// Without a key the newer version is still shown, but nothing is downloaded. The box tells the
// user which option to set and in which file.
TEST_F(Patchwell, WithoutAnUpdateKeyTheNewerVersionIsShownButNotInstalled) {
    zet_optie(kOptionUpdatePublicKey, "");
    bied_aan("2.29", nieuw_);
    open();
    update_tot(" - Newer version on server (2.29), not installed: no update key is set.");
    EXPECT_EQ(w->lbl_nfo_1b.caption(), "2.29");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    // The option name and the options file path must both appear in the box text.
    EXPECT_NE(berichten.boxes[0].text.find("update_public_key="), std::string::npos);
    EXPECT_NE(berichten.boxes[0].text.find(w->Opties_pad()), std::string::npos);

    // A non-empty value that is not a valid key gives its own status text, distinct from the
    // missing-key case.
    zet_optie(kOptionUpdatePublicKey, "bm90IGEga2V5");
    update_tot(" - Newer version on server (2.29), not installed: the update key is not valid.");
    EXPECT_TRUE(w->cmd_update.enabled());
    EXPECT_TRUE(downloads().empty());
    verwacht_onaangeroerd();
}

TEST_F(Patchwell, AnAnswerOverPlainHttpFromAnotherComputerInstallsNothing) {
    // Another loopback address stands in for another computer.
    Testserver elders(QHostAddress("127.0.0.2"));
    const std::string antwoord =
        test::versieantwoord("2.29", server.url("/QuilloryZozadiz"), nieuw_, sleutel);
    elders.routes["/version"] = [antwoord](const QByteArray&) { return Antwoord{"200 OK", qb(antwoord)}; };
    zet_optie(kOptionUpdateServer, elders.url("/version"));
    open();
    update_tot(" - Not installed: the update server's address is not a secure (https) address.");
    EXPECT_EQ(w->lbl_nfo_1b.caption(), "2.29");
    // Only the version query reached the other address. The download address on the main server
    // was never contacted.
    EXPECT_EQ(elders.requests, std::vector<std::string>{"GET /version"});
    EXPECT_TRUE(server.requests.empty());
    verwacht_onaangeroerd();
}

// The write check runs before any download, so a folder without write permission costs no HEAD or
// GET.
TEST_F(Patchwell, AProgramFolderTheUserMayNotChangeIsRefusedBeforeTheDownload) {
    bied_aan("2.29", nieuw_);
    // The superuser may write in any folder of a writable file system, but not here.
    const bool root = ::geteuid() == 0;
    // For the superuser, permission bits do not stop writing, so a folder under /proc is used
    // instead.
    if (root)
        omgeving.programma_map = "/proc/self/";
    else
        fs::permissions(map.pad("prog"), fs::perms::owner_read | fs::perms::owner_exec);
    open();
    berichten.boxes.clear();
    update_tot(" - Not installed: Patchwell can't write in the program folder.");
    // Write permission is restored before the assertions. An ASSERT that ends the test early would
    // otherwise leave a folder the temporary map cannot remove.
    if (!root) fs::permissions(map.pad("prog"), fs::perms::owner_all);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    // The box names the folder that could not be written.
    EXPECT_NE(berichten.boxes[0].text.find(omgeving.programma_map), std::string::npos);
    EXPECT_TRUE(downloads().empty());
    verwacht_onaangeroerd();
}

// The download goes wrong after the answer was fine: the main program stays as it was.
TEST_F(Patchwell, DownloadsThatAreNotInstalled) {
    // A second key pair. An answer signed with it fails the check against the configured key.
    const test::Sleutelpaar ander;
    const QByteArray inhoud = qb(nieuw_);
    const QByteArray lengte = QByteArray::number(inhoud.size());
    struct Geval {
        const char* naam;
        std::string antwoord;  // the version answer
        Testserver::Route route;
        std::string status;
    };
    // HEAD gets the whole content, so the announced size is right. Only GET gets the fault under
    // test.
    const auto get = [inhoud, lengte](Antwoord fout) {
        return [inhoud, lengte, fout](const QByteArray& methode) {
            return methode == "HEAD" ? Antwoord{"200 OK", inhoud} : fout;
        };
    };
    const std::string adres = server.url("/QuilloryZozadiz");
    const std::string goed = test::versieantwoord("2.29", adres, nieuw_, sleutel);
    // For example, "longer than announced" serves twice the content. The status then quotes the
    // single length from HEAD as the announced size.
    std::vector<Geval> gevallen = {
        {"not found", goed, get({"404 Not Found", "<html>Not Found</html>"}),
         " - Error during download, try again. (HTTP 404 Not Found)"},
        {"server error", goed, get({"500 Internal Server Error", "<html>Oops</html>"}),
         " - Error during download, try again. (HTTP 500 Internal Server Error)"},
        {"longer than announced", goed, get({"200 OK", inhoud + inhoud}),
         " - Not updated: the download is longer than announced (" + lengte.toStdString() + " bytes)."},
        {"another length than announced", goed, get({"200 OK", inhoud.left(100)}),
         " - Not updated: the download is incomplete (100 of " + lengte.toStdString() + " bytes)."},
        {"no length with the download", goed, get({"200 OK", inhoud, QByteArray()}),
         " - Not updated: the download's length differs from the announced " + lengte.toStdString() +
             " bytes."},
        {"wrong checksum", test::versieantwoord("2.29", adres, "another file", sleutel),
         [inhoud](const QByteArray&) {
             return Antwoord{"200 OK", inhoud};
         },
         " - Not updated: the downloaded file does not match its checksum."},
        {"wrong signature", test::versieantwoord("2.29", adres, nieuw_, ander),
         [inhoud](const QByteArray&) {
             return Antwoord{"200 OK", inhoud};
         },
         " - Not updated: the signature of the downloaded file is not valid."},
        {"redirect to http", goed,
         get({"302 Found", "", std::nullopt, "Location: http://update.invalid/QuilloryZozadiz\r\n"}),
         " - Error during download, try again. (Redirected to an address that is not allowed: "
         "http://update.invalid/QuilloryZozadiz)"},
    };
    open();
    // One window runs every case. Each case must leave Update enabled, the progress at 0, the
    // local version at 2.28 and the program untouched.
    for (const auto& g : gevallen) {
        server.routes["/version"] = [a = g.antwoord](const QByteArray&) { return Antwoord{"200 OK", qb(a)}; };
        server.routes["/QuilloryZozadiz"] = g.route;
        update_tot(g.status);
        EXPECT_TRUE(w->cmd_update.enabled()) << g.naam;
        EXPECT_EQ(w->prgPercentDone.value(), 0) << g.naam;
        EXPECT_EQ(w->lbl_nfo_1a.caption(), "2.28") << g.naam;
        verwacht_onaangeroerd();
    }
    // None of these download failures shows a box. They appear only in the status line.
    EXPECT_TRUE(berichten.boxes.empty());
}

// Correctly hashed and signed files that are not the announced, newer version: a
// signed older build served as the newest would roll the user back. Nothing is
// replaced, the temporary file goes, and the status line and a box say why.
TEST_F(Patchwell, ASignedFileThatIsNotTheAnnouncedNewerVersionIsNotInstalled) {
    // Filler after the version block, so that each served file has a body.
    const std::string code(5000, '\x90');
    // Written over the main program during the download in the last case.
    const std::string nieuwer_geplaatst = test::programma_bytes("2.30");
    struct Geval {
        const char* naam;
        std::string inhoud;       // the signed file the server serves as 2.29
        bool intussen_vervangen;  // the installed program becomes 2.30 during the download
        std::string reden;
    };
    // Each file is validly hashed and signed, so refusal here rests on the version found inside
    // the file.
    const std::vector<Geval> gevallen = {
        {"older build", test::programma_bytes("2.27", code), false,
         "the downloaded file is version 2.27, not the announced 2.29"},
        {"the installed build again", test::programma_bytes("2.28", code), false,
         "the downloaded file is version 2.28, not the announced 2.29"},
        {"another newer build", test::programma_bytes("2.31", code), false,
         "the downloaded file is version 2.31, not the announced 2.29"},
        {"no version block", std::string(6000, '\x90'), false, "the downloaded file holds no version"},
        {"a newer program put in place meanwhile", nieuw_, true,
         "the downloaded version 2.29 is not newer than the installed 2.30"},
    };
    open();
    w->chk_start.set_value(0);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The main program is reset before each case, because the last case overwrites it during
        // its download.
        test::schrijf_bytes(hoofdprogramma(), oud_);
        berichten.boxes.clear();
        bied_aan("2.29", g.inhoud);
        if (g.intussen_vervangen) {
            // Only the GET writes 2.30 into place, so the installed version changes after the size
            // query and before the version comparison.
            server.routes["/QuilloryZozadiz"] = [this, g, nieuwer_geplaatst](const QByteArray& methode) {
                if (methode == "GET") test::schrijf_bytes(hoofdprogramma(), nieuwer_geplaatst);
                return Antwoord{"200 OK", qb(g.inhoud)};
            };
        }
        update_tot(" - Not updated: " + g.reden + ".");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        // Each reason begins with "the", and the box capitalises it. For example, "the downloaded
        // file holds no version" becomes "The downloaded file holds no version."
        EXPECT_EQ(berichten.boxes[0].text, "Quillory ZODERUV is not updated.\r\nT" + g.reden.substr(1) + ".");
        EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(w->cmd_update.enabled());
        EXPECT_EQ(w->prgPercentDone.value(), 0);
        EXPECT_EQ(w->lbl_nfo_1a.caption(), "2.28");
        // In the last case the file written during the download must stay. It is neither replaced
        // nor restored to 2.28.
        EXPECT_TRUE(test::lees_bytes(hoofdprogramma()) == (g.intussen_vervangen ? nieuwer_geplaatst : oud_));
        EXPECT_FALSE(fs::exists(prog_ + "qyfntmp.dat"));
    }
    // No case may start a program, and the window stays loaded throughout.
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_TRUE(w->loaded());
}

// Per the test's name, verstuurd = 3000 cuts the body short after 3000 bytes.
TEST_F(Patchwell, ABodyCutShortIsNotInstalled) {
    bied_aan("2.29", nieuw_);
    server.routes["/QuilloryZozadiz"] = [this](const QByteArray&) {
        Antwoord a{"200 OK", qb(nieuw_)};
        a.verstuurd = 3000;
        return a;
    };
    open();
    w->cmd_update.click();
    // This waits for Update to return rather than for a fixed text, because only the start of the
    // error status is fixed.
    EXPECT_TRUE(wacht_tot([&] { return w->cmd_update.enabled(); })) << status();
    EXPECT_EQ(status().rfind(" - Error during download, try again. (", 0), 0u) << status();
    verwacht_onaangeroerd();
}

// The first case answers HEAD without a length, the second with a 404. Both stop before any GET.
TEST_F(Patchwell, ASizeQueryWithoutALengthStopsTheUpdate) {
    const QByteArray inhoud = qb(nieuw_);
    open();
    for (const Antwoord& head :
         {Antwoord{"200 OK", inhoud, QByteArray()}, Antwoord{"404 Not Found", "gone"}}) {
        bied_aan("2.29", nieuw_);
        server.routes["/QuilloryZozadiz"] = [head, inhoud](const QByteArray& m) {
            return m == "HEAD" ? head : Antwoord{"200 OK", inhoud};
        };
        berichten.boxes.clear();
        update_tot(" - Error during filesize calculation.");
        ASSERT_EQ(berichten.boxes.size(), 1u);
        EXPECT_EQ(berichten.boxes[0].text, "Error getting file information.");
        EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::None);
        // After this failure Update stays disabled, so the test enables it by hand to run the next
        // case.
        EXPECT_FALSE(w->cmd_update.enabled());
        w->cmd_update.set_enabled(true);
    }
    // Two HEADs, one per case, and no GET at all.
    EXPECT_EQ(downloads(), (std::vector<std::string>{"HEAD /QuilloryZozadiz", "HEAD /QuilloryZozadiz"}));
    verwacht_onaangeroerd();
}

// Per the field names, the server sends 3000 bytes and keeps the connection open, so the download
// is still running when the window is closed.
TEST_F(Patchwell, ClosingTheWindowDuringTheDownloadCancelsIt) {
    bied_aan("2.29", nieuw_);
    server.routes["/QuilloryZozadiz"] = [this](const QByteArray&) {
        Antwoord a{"200 OK", qb(nieuw_)};
        a.verstuurd = 3000;
        a.houd_open = true;
        return a;
    };
    open();
    w->cmd_update.click();
    ASSERT_TRUE(wacht_tot([&] { return status().rfind(" - Download progress: ", 0) == 0; })) << status();
    // The temporary file exists while the download runs. verwacht_onaangeroerd later shows that
    // closing removed it.
    EXPECT_TRUE(fs::exists(prog_ + "qyfntmp.dat"));
    w->close();
    EXPECT_TRUE(wacht_tot([&] { return !w; }));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "Patchwell is canceled.\r\nQuillory is not updated!");
    EXPECT_EQ(berichten.boxes[0].icon, MsgIcon::Critical);
    verwacht_onaangeroerd();
}

// Whatever the last download ended in, File > Exit ends Patchwell: the File menu is
// open to the user again (by the mouse, or by Ctrl+X) once no download runs.
TEST_F(Patchwell, AfterADownloadFileExitEndsPatchwell) {
    // The first pass ends in a failed download, the second in an installed update. After both, the
    // File menu must work.
    for (const bool installeert : {false, true}) {
        SCOPED_TRACE(installeert ? "installed" : "failed");
        bied_aan("2.29", nieuw_);
        if (!installeert) {
            server.routes["/QuilloryZozadiz"] = [this](const QByteArray& methode) {
                return methode == "HEAD" ? Antwoord{"200 OK", qb(nieuw_)}
                                         : Antwoord{"404 Not Found", "<html>Not Found</html>"};
            };
        }
        open();
        w->chk_start.set_value(0);
        update_tot(installeert ? " - Quillory ZODERUV is updated."
                               : " - Error during download, try again. (HTTP 404 Not Found)");
        // The window must still exist so that the menu and the shortcut can be tried.
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->mnu_bestand.enabled());
        w->activateWindow();
        // Ctrl+X triggers Exit through the keyboard.
        QTest::keyClick(w.data(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_TRUE(wacht_tot([&] { return !w; }, 2000));
        // A window that did not close is removed here, so the next pass does not open a second
        // window beside it.
        if (w) delete w.data();
    }
    // The second pass installed 2.29, and that is what remains.
    EXPECT_EQ(test::lees_bytes(hoofdprogramma()), nieuw_);
}

TEST_F(Patchwell, NoAnswerWithinTheTimeLimit) {
    // An Antwoord holding only an empty status never answers, so the time limit decides.
    server.routes["/version"] = [](const QByteArray&) { return Antwoord{""}; };  // never answers
    // The limit set here is the number that appears in the box text below.
    omgeving.versievraag_tijd = 300ms;
    open();
    update_tot(" - No connection.");
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(
        berichten.boxes[0].text,
        "Patchwell can't connect to the Torvane server.\r\nPlease check your internet connection.\r\n\r\n"
        "No answer within 300 ms.");
    EXPECT_TRUE(w->cmd_update.enabled());
}

// What Patchwell says while it waits for the main program to close.
constexpr const char* kWachttekst =
    " - Waiting for Quillory ZODERUV to close. If it asks you a question, answer it in Quillory ZODERUV.";

// A stand-in for the running main program on its close-request socket.
class Hoofdprogramma {
  public:
    Hoofdprogramma(const QString& pad, bool sluit) {
        listener_ = std::make_unique<CloseRequestListener>([this, sluit] {
            ++verzoeken;
            if (sluit) QTimer::singleShot(0, [this] { listener_.reset(); });
        });
        // A socket that cannot be listened on would make every later check meaningless, so
        // construction fails instead.
        if (!listener_->listen(pad)) throw std::runtime_error("cannot listen");
    }
    int verzoeken = 0;
    // Running means the listener still exists. It is gone after a request when sluit is true, or
    // after eindig().
    bool draait() const { return listener_ != nullptr; }
    // The program ends later (the user answered its question).
    void eindig() { listener_.reset(); }

  private:
    std::unique_ptr<CloseRequestListener> listener_;
};

TEST_F(Patchwell, ARunningMainProgramIsAskedToCloseOnlyWhenAnUpdateIsReady) {
    Hoofdprogramma hoofd(omgeving.sluitverzoek_pad, true);
    bied_aan("2.29", nieuw_);
    open();
    w->chk_start.set_value(0);
    // The 200 ms wait always runs to its end. It shows that opening the window alone sends no
    // request.
    wacht_tot([] { return false; }, 200);
    EXPECT_EQ(hoofd.verzoeken, 0);
    update_tot(" - Quillory ZODERUV is updated.");
    EXPECT_EQ(hoofd.verzoeken, 1);
    EXPECT_FALSE(hoofd.draait());
    EXPECT_EQ(test::lees_bytes(hoofdprogramma()), nieuw_);
}

TEST_F(Patchwell, AMainProgramThatStaysOpenIsNotReplaced) {
    Hoofdprogramma hoofd(omgeving.sluitverzoek_pad, false);
    bied_aan("2.29", nieuw_);
    open();
    update_tot(" - Not updated: Quillory ZODERUV is still running.");
    EXPECT_EQ(hoofd.verzoeken, 1);
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(
        berichten.boxes[0].text,
        "Quillory ZODERUV did not close, so it is not updated.\r\nClose Quillory ZODERUV and press 'Update' "
        "again.");
    EXPECT_TRUE(w->cmd_update.enabled());
    EXPECT_TRUE(starter.starts.empty());
    verwacht_onaangeroerd();
}

// While Patchwell waits, the main program may ask its user whether to close: Patchwell
// says to answer there and does not keep itself above the question; once the program has
// gone and the update is in place it keeps itself on top again, where it stood.
TEST_F(Patchwell, WhileItWaitsForTheMainProgramItStaysOutOfTheWayOfItsQuestion) {
    Hoofdprogramma hoofd(omgeving.sluitverzoek_pad, false);
    // A long limit keeps the updater waiting while the test checks the window, and until eindig()
    // is called.
    omgeving.sluit_wachttijd = 20s;
    bied_aan("2.29", nieuw_);
    open();
    w->chk_start.set_value(0);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPoint plaats = w->pos();
    update_tot(kWachttekst);
    // The request may arrive just after the status appears, so the test waits for it.
    EXPECT_TRUE(wacht_tot([&] { return hoofd.verzoeken == 1; }));
    // While waiting, the stay-on-top flag is off, but the window stays visible at the same
    // position.
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), plaats);

    // The program ending completes the update, and the flag comes back without the window moving.
    hoofd.eindig();
    EXPECT_TRUE(wacht_tot([&] { return status() == " - Quillory ZODERUV is updated."; })) << status();
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), plaats);
    EXPECT_EQ(test::lees_bytes(hoofdprogramma()), nieuw_);
}

TEST_F(Patchwell, ClosingPatchwellWhileItWaitsForTheMainProgramInstallsNothing) {
    Hoofdprogramma hoofd(omgeving.sluitverzoek_pad, false);
    omgeving.sluit_wachttijd = 20s;
    bied_aan("2.29", nieuw_);
    open();
    update_tot(kWachttekst);
    // The temporary file exists while the updater waits, and closing must remove it.
    EXPECT_TRUE(fs::exists(prog_ + "qyfntmp.dat"));
    w->close();
    EXPECT_TRUE(wacht_tot([&] { return !w; }));
    ASSERT_EQ(berichten.boxes.size(), 1u);
    EXPECT_EQ(berichten.boxes[0].text, "Patchwell is canceled.\r\nQuillory is not updated!");
    // This runs events for 300 ms so that any step queued after the close would have run before
    // the program folder is checked.
    wacht_tot([] { return false; }, 300);
    verwacht_onaangeroerd();
}

}  // namespace
}  // namespace qz

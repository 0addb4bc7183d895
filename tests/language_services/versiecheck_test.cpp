// Tests of the version check: version numbers, the server's answer, and each outcome told to the user.
#include "language/versiecheck.h"

#include <gtest/gtest.h>

#include "language/programma_opties.h"
#include "language/vul_taal.h"
#include "platform/test_diensten.h"
#include "platform/test_http.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

using platform::HttpResponse;
using platform::MsgIcon;
using platform::TestHttp;
using Outcome = platform::HttpResponse::Outcome;

// Records what the window was asked to show, in order.
class LogVersievenster : public VersionCheckView {
  public:
    // Each call appends one entry, so a test compares the whole sequence of what the window was
    // told; "versie: 2.28" arises because the text passed in begins with ": ".
    void show_version(const std::string& t) override { log.push_back("versie" + t); }
    void show_status(const std::string& t) override { log.push_back("status" + t); }
    void set_progress(int v) override { log.push_back("voortgang " + std::to_string(v)); }
    void set_busy(bool aan) override { log.push_back(aan ? "wachten" : "normaal"); }
    bool is_open() const override { return open; }
    void close() override {
        log.push_back("sluit");
        open = false;
    }
    bool open = true;
    std::vector<std::string> log;
};

// Each pair of neighbours in ascending order must parse, and the first must not be greater. Minor
// parts compare as integers, so 2.3 < 2.28 < 2.30. Spaces around the dot are accepted, a trailing
// "\r\n" is ignored, and a missing minor reads as 0 ("\t2." gives 2.0).
TEST(VersionNumber, MajorThenMinorAsNumbers) {
    const std::vector<std::string> oplopend = {"0.9", "2.3", "2.28", " 2 .30", "3", "3.0.1", "10.1"};
    for (std::size_t i = 0; i + 1 < oplopend.size(); ++i) {
        const auto a = read_version_number(oplopend[i]);
        const auto b = read_version_number(oplopend[i + 1]);
        ASSERT_TRUE(a && b) << oplopend[i] << " " << oplopend[i + 1];
        EXPECT_LE(*a, *b) << oplopend[i] << " " << oplopend[i + 1];
    }
    EXPECT_LT(*read_version_number("2.3"), *read_version_number("2.28"));
    EXPECT_LT(*read_version_number("2.28"), *read_version_number("2.30"));
    EXPECT_LT(*read_version_number("2.30"), *read_version_number("3.0"));
    EXPECT_LT(*read_version_number("3.0"), *read_version_number("10.1"));
    EXPECT_EQ(*read_version_number("2.28\r\n"), (VersionNumber{2, 28}));
    EXPECT_EQ(*read_version_number("\t2."), (VersionNumber{2, 0}));
    // Rejected: an empty string, a letter before the number, markup, a missing major part, and a
    // ten-digit part in either position.
    for (const char* geen : {"", "v2.30", "<html>", ".5", "1234567890.1", "2.1234567890"})
        EXPECT_EQ(read_version_number(geen), std::nullopt) << geen;
}

// The answer is cut into items at each separator byte, and text after the last separator is
// dropped. So "2.30" alone gives no items, and a lone separator gives one empty item.
TEST(Serverantwoord, ItemsEndAtEachHalf) {
    struct Geval {
        std::string antwoord;
        std::vector<std::string> items;
    };
    const std::vector<Geval> gevallen = {
        {"2.30\xBDhttps://x.example/q.zip\xBD", {"2.30", "https://x.example/q.zip"}},
        {"2.30\xBDurl\xBD"
         "extra\xBDtail",
         {"2.30", "url", "extra"}},
        {"2.30", {}},
        {"\xBD", {""}},
        {"", {}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(split_server_answer(g.antwoord), g.items) << g.antwoord;
}

class Versievraag_test : public ::testing::Test {
  protected:
    // Runs the check with Versievraag's own default time-out, which the recorded requests show is
    // 3000 ms.
    VersionCheckOutcome vraag() { return Versievraag(f.app, http, klok, venster); }
    // Skips the first four log entries so tests compare only what follows. The count is clamped to
    // the log's size, so a shorter log yields an empty list and never an iterator past the end.
    std::vector<std::string> log_zonder_start() const {
        return {venster.log.begin() + std::min<std::ptrdiff_t>(4, std::ssize(venster.log)),
                venster.log.end()};
    }

    test::AppFixture f;  // program version 2.28, texts "S.I"
    TestHttp http;
    platform::TestClock klok;
    LogVersievenster venster;
};

// Full trace of a newer answer. Progress goes from 1 to 5 with a status at each stage, and the
// window closes last. The three 1000 ms pauses are recorded by the test clock. The single request
// uses the default server, a 3000 ms limit and kMaxServerAnswer as the body cap.
TEST_F(Versievraag_test, NewerVersionShowsEveryStepAndTheNotice) {
    http.response = TestHttp::answer("2.30\xBDhttps://dl.example/q\xBD");
    EXPECT_EQ(vraag(), VersionCheckOutcome::Newer);

    EXPECT_EQ(venster.log,
              (std::vector<std::string>{"versie: 2.28", "status: 10.3", "voortgang 1", "voortgang 2",
                                        "status: 10.7", "voortgang 3", "status: 10.8", "voortgang 4",
                                        "status: 10.9 2.30", "voortgang 5", "sluit"}));
    EXPECT_EQ(klok.slept, (std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(1000))));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, kDefaultUpdateServer);
    EXPECT_EQ(http.requests[0].timeout, std::chrono::milliseconds(3000));
    EXPECT_EQ(http.requests[0].max_body, kMaxServerAnswer);
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_EQ(f.berichten.boxes[0].text, "10.10\r\n10.11\r\n\r\n10.12");
    EXPECT_EQ(f.berichten.boxes[0].title, "10.10");
    EXPECT_EQ(f.berichten.boxes[0].icon, MsgIcon::Information);
}

// Equal and older versions both give UpToDate. The box names the server's version first, then the
// program's own 2.28; "2.3" counts as older because 3 < 28 as numbers.
TEST_F(Versievraag_test, SameOrOlderVersionSaysSo) {
    for (const char* server : {"2.28", "2.3", "1.99"}) {
        f.berichten.boxes.clear();
        venster = LogVersievenster();
        http.response = TestHttp::answer(std::string(server) + "\xBD");
        EXPECT_EQ(vraag(), VersionCheckOutcome::UpToDate) << server;
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_EQ(f.berichten.boxes[0].text, std::string("10.9 ") + server + "\r\n10.2: 2.28");
        EXPECT_EQ(f.berichten.boxes[0].title, "10.0");
        EXPECT_EQ(f.berichten.boxes[0].icon, MsgIcon::Information);
        EXPECT_EQ(venster.log.back(), "sluit");
    }
}

// The failures of a check: each answer the check cannot use, the outcome, and the
// description the box ends in (under the marker tables) and its Dutch words.
struct Mislukking {
    const char* naam;
    HttpResponse antwoord;
    VersionCheckOutcome uitkomst;
    std::string marker;
    std::string nederlands;
};

// A body of kMaxServerAnswer digits flagged body_too_large counts as unusable, like empty,
// separator-less and markup bodies. An HTTP error keeps its status number but not the server's
// reason phrase. An unlisted network error (99) is reported by its number. NotWebAddress is a
// transfer failure whose text names the default address that was tried.
std::vector<Mislukking> mislukkingen() {
    namespace net = platform::net_error;
    HttpResponse te_lang = TestHttp::answer(std::string(kMaxServerAnswer, '1'));
    te_lang.body_too_large = true;
    HttpResponse geen_adres;
    geen_adres.outcome = Outcome::NotWebAddress;
    const std::string geen_versie = "Het antwoord van de server bevat geen versienummer.";
    return {
        {"empty", TestHttp::answer(""), VersionCheckOutcome::UnusableAnswer, "20.122", geen_versie},
        {"no half", TestHttp::answer("2.30"), VersionCheckOutcome::UnusableAnswer, "20.122", geen_versie},
        {"portal", TestHttp::answer("<html>portal</html>\xBD"), VersionCheckOutcome::UnusableAnswer, "20.122",
         geen_versie},
        {"too long", te_lang, VersionCheckOutcome::UnusableAnswer, "20.122", geen_versie},
        {"404", TestHttp::answer("2.30\xBD", 404, "Not Found"), VersionCheckOutcome::HttpError, "20.123 404.",
         "De server antwoordde met status 404."},
        {"503", TestHttp::answer("", 503, ""), VersionCheckOutcome::HttpError, "20.123 503.",
         "De server antwoordde met status 503."},
        {"refused", TestHttp::failure(net::kConnectionRefused), VersionCheckOutcome::TransferFailed, "20.126",
         "De server weigerde de verbinding."},
        {"host not found", TestHttp::failure(net::kHostNotFound), VersionCheckOutcome::TransferFailed,
         "20.128", "De naam van de server is niet gevonden."},
        {"ssl", TestHttp::failure(net::kSslHandshakeFailed), VersionCheckOutcome::TransferFailed, "20.131",
         "De beveiligde verbinding met de server kon niet tot stand komen."},
        {"unknown network error", TestHttp::failure(99), VersionCheckOutcome::TransferFailed, "20.125 99.",
         "Het netwerk meldde fout 99."},
        {"not a web address", geen_adres, VersionCheckOutcome::TransferFailed,
         std::string("20.124 ") + kDefaultUpdateServer,
         std::string("Alleen een http://- of https://-adres kan worden gevraagd: ") + kDefaultUpdateServer},
        {"time-out", TestHttp::timed_out(), VersionCheckOutcome::TimedOut, "20.121 3000 ms.",
         "De server antwoordde niet binnen 3000 ms."},
    };
}

// Every failure shows exactly one critical box with the same title. Its text is the two heading
// markers 10.5 and 10.6, a blank line, then the failure's own marker, and the window is closed at
// the end.
TEST_F(Versievraag_test, FailuresTellTheUserWhatHappened) {
    for (const Mislukking& g : mislukkingen()) {
        SCOPED_TRACE(g.naam);
        f.berichten.boxes.clear();
        venster = LogVersievenster();
        http.response = g.antwoord;
        EXPECT_EQ(vraag(), g.uitkomst);
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_EQ(f.berichten.boxes[0].text, "10.5\r\n10.6\r\n\r\n" + g.marker);
        EXPECT_EQ(f.berichten.boxes[0].title, "QuilloryZozadiz");
        EXPECT_EQ(f.berichten.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(venster.log.back(), "sluit");
    }
}

// Under the Dutch tables a failed check says what went wrong in Dutch: no English words of
// the check's own, of the server (its reason phrase) or of the network.
TEST_F(Versievraag_test, FailuresAreSaidInTheTablesLanguage) {
    // After the Dutch tables are loaded, Tekst returns Dutch words instead of markers. The heading
    // is read from those same tables, so only the description is compared literally, and none of
    // the listed English fragments may appear anywhere in the box.
    Vul_taal_Nederlands(f.taal);
    const std::string kop = f.taal.Tekst(10, 5) + "\r\n" + f.taal.Tekst(10, 6) + "\r\n\r\n";
    for (const Mislukking& g : mislukkingen()) {
        SCOPED_TRACE(g.naam);
        f.berichten.boxes.clear();
        venster = LogVersievenster();
        http.response = g.antwoord;
        vraag();
        ASSERT_EQ(f.berichten.boxes.size(), 1u);
        EXPECT_EQ(f.berichten.boxes[0].text, kop + g.nederlands);
        for (const char* engels : {"The ", "HTTP", "Not Found", "answer", "network", "within", "refused"})
            EXPECT_EQ(f.berichten.boxes[0].text.find(engels), std::string::npos) << engels;
    }
}

// Every network error that ends a transfer without an answer has its own text; the
// check's descriptions have their English words in the English tables and their own
// in the Dutch ones.
TEST(VersionCheckReasons, EveryNetworkErrorAndDescriptionHasItsWords) {
    namespace net = platform::net_error;
    namespace v = versie_reden;
    // Each listed network error number maps to its own reason. Error 0, which is not in the list,
    // falls to the general network error with " 0." appended.
    const std::pair<int, Tekstplaats> fouten[] = {
        {net::kConnectionRefused, v::kVerbindingGeweigerd},
        {net::kRemoteHostClosed, v::kVerbindingVerbroken},
        {net::kHostNotFound, v::kServerNietGevonden},
        {net::kTimeout, v::kVerbindingTijdOp},
        {net::kOperationCanceled, v::kAfgebroken},
        {net::kSslHandshakeFailed, v::kBeveiliging},
        {net::kTemporaryNetworkFailure, v::kTijdelijk},
        {net::kNetworkSessionFailed, v::kSessie},
        {net::kBackgroundRequestNotAllowed, v::kAchtergrond},
        {net::kTooManyRedirects, v::kTeVaakDoorgestuurd},
        {net::kInsecureRedirect, v::kOnveiligDoorgestuurd},
        {net::kProxyConnectionRefused, v::kProxyGeweigerd},
        {net::kProxyConnectionClosed, v::kProxyVerbroken},
        {net::kProxyNotFound, v::kProxyNietGevonden},
        {net::kProxyTimeout, v::kProxyTijdOp},
        {net::kProxyAuthenticationRequired, v::kProxyAanmelden},
        {net::kProtocolUnknown, v::kProtocolOnbekend},
        {net::kProtocolFailure, v::kProtocolFout},
    };
    for (const auto& [nummer, plaats] : fouten)
        EXPECT_EQ(http_failure_reason(TestHttp::failure(nummer), ""), Reden(plaats)) << nummer;
    EXPECT_EQ(http_failure_reason(TestHttp::failure(0), ""), Reden(v::kNetwerkfout).tekst(" 0."));

    // Every reason position, the listed ones plus the five belonging to the check, must read its
    // stored English text from the English tables and a non-empty, different text from the Dutch
    // tables.
    std::vector<Tekstplaats> alle = {v::kGeenAntwoordBinnen, v::kGeenVersie, v::kStatus, v::kGeenWebadres,
                                     v::kNetwerkfout};
    for (const auto& f : fouten) alle.push_back(f.second);
    Taalteksten en, nl;
    Vul_taal_Engels(en);
    Vul_taal_Nederlands(nl);
    for (const Tekstplaats& p : alle) {
        SCOPED_TRACE(std::to_string(p.sectie) + "." + std::to_string(p.item));
        EXPECT_EQ(en.Tekst(p.sectie, p.item), p.engels);
        EXPECT_FALSE(nl.Tekst(p.sectie, p.item).empty());
        EXPECT_NE(nl.Tekst(p.sectie, p.item), p.engels);
    }
}

// A time-out sets the window busy, shows status 10.4, fills the bar to 5, and returns the window
// to normal before closing it.
TEST_F(Versievraag_test, TimeOutShowsTheStatusWithTheBarFull) {
    http.response = TestHttp::timed_out();
    vraag();
    EXPECT_EQ(log_zonder_start(),
              (std::vector<std::string>{"wachten", "status: 10.4", "voortgang 5", "normaal", "sluit"}));
}

// With no connection, no request is made and no box is shown, yet the check still pauses twice on
// the test clock and closes the window after status 10.4.
TEST_F(Versievraag_test, NoNetworkAsksNothing) {
    http.connected = false;
    EXPECT_EQ(vraag(), VersionCheckOutcome::NoNetwork);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(f.berichten.boxes.empty());
    EXPECT_EQ(log_zonder_start(), (std::vector<std::string>{"status: 10.4", "sluit"}));
    EXPECT_EQ(klok.slept.size(), 2u);
}

// The during_wait hook closes the window while the request is pending. The check then returns
// Abandoned without a box, and its last log entry is progress 2: it neither advances nor calls
// close.
TEST_F(Versievraag_test, WindowClosedWhileWaitingEndsTheCheckQuietly) {
    http.response = TestHttp::answer("3.0\xBD");
    http.during_wait = [this] { venster.open = false; };
    EXPECT_EQ(vraag(), VersionCheckOutcome::Abandoned);
    EXPECT_TRUE(f.berichten.boxes.empty());
    EXPECT_EQ(venster.log.back(), "voortgang 2");
}

// Only http and https addresses, in any letter case, are taken from the options file. Another
// scheme, a file address, or an address with a space falls back to kDefaultUpdateServer.
TEST_F(Versievraag_test, ServerAddressComesFromTheOptionsFile) {
    const std::string opties = options_path(f.data);
    struct Geval {
        std::string waarde;
        std::string adres;
    };
    const std::vector<Geval> gevallen = {
        {"http://127.0.0.1:8080/v", "http://127.0.0.1:8080/v"},
        {"HTTPS://updates.example/q", "HTTPS://updates.example/q"},
        {"ftp://updates.example/q", kDefaultUpdateServer},
        {"file:///etc/passwd", kDefaultUpdateServer},
        {"http://a.example/x y", kDefaultUpdateServer},
    };
    for (const auto& g : gevallen) {
        ASSERT_TRUE(write_option(opties, kOptionUpdateServer, g.waarde, nullptr));
        EXPECT_EQ(update_server_address(f.data), g.adres) << g.waarde;
    }
}

}  // namespace
}  // namespace qz

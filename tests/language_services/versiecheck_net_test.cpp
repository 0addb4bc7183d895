// The version check against a small HTTP server on 127.0.0.1 that each test starts and
// stops itself, through the real Qt Network client.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "language/programma_opties.h"
#include "language/versiecheck.h"
#include "platform/http_qt.h"
#include "platform/test_diensten.h"
#include "support/app_fixture.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// The Qt network client needs an application object, so it is built on the first call and kept for
// the whole process; argc and argv are static because QCoreApplication needs them to stay valid as
// long as it lives.
QCoreApplication& qt_app() {
    static int argc = 1;
    static char name[] = "qz_test_version_net";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Answers every request with one fixed reply, or never when the reply is empty.
// Runs on the test's own thread: the client's wait serves its events.
class Testserver {
  public:
    // Listens on a port the system picks (port 0), and throws when that fails so no test runs
    // without a server. Each socket's request is collected across readyRead signals and answered
    // only once the blank line that ends the headers has arrived. An empty reply leaves the
    // connection open and silent, which is how the time-out case is made. Disconnecting after the
    // write ends the connection, as the "Connection: close" header from http_reply announces.
    explicit Testserver(QByteArray reply) : reply_(std::move(reply)) {
        if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no port");
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request_ += s->readAll();
                    if (!request_.contains("\r\n\r\n") || reply_.isEmpty()) return;
                    s->write(reply_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/version";
    }
    // Everything the client sent, so a test can check the request line.
    const QByteArray& request() const { return request_; }
    void close() { server_.close(); }

  private:
    QTcpServer server_;
    QByteArray reply_;
    QByteArray request_;
};

// Builds a complete HTTP/1.1 response whose Content-Length is the body's byte count: the body
// "2.30" plus one separator byte gives 5.
QByteArray http_reply(const QByteArray& status, const QByteArray& body,
                      const QByteArray& type = "text/plain") {
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class Venster : public VersionCheckView {
  public:
    void show_version(const std::string&) override {}
    void show_status(const std::string& t) override { status = t; }
    void set_progress(int) override {}
    bool is_open() const override { return open; }
    void close() override { open = false; }
    std::string status;
    bool open = true;
};

class VersiecheckNet : public ::testing::Test {
  protected:
    // Makes sure the application object exists before any check runs in this fixture.
    VersiecheckNet() { qt_app(); }
    // A server that answers does so at once; the long time-out only keeps a slow,
    // loaded test machine from turning an answer into a time-out.
    VersionCheckOutcome check(Testserver& server, std::chrono::milliseconds time_out = 5000ms) {
        // Points the options file at this test's server before each check, so Versievraag asks it
        // and not the default address.
        EXPECT_TRUE(write_option(options_path(f.data), kOptionUpdateServer, server.url(), nullptr));
        return Versievraag(f.app, http, klok, venster, time_out);
    }
    test::AppFixture f;  // program version 2.28
    platform::QtHttpClient http;
    platform::TestClock klok;
    Venster venster;
};

// Each case gets a fresh server, window and message list. For every reply, a GET for /version must
// have gone out, the window must be closed, and exactly one box must be shown. Versions compare as
// numbers, so "2.3" is older than the program's 2.28.
TEST_F(VersiecheckNet, AnswersOfTheServer) {
    struct Geval {
        const char* naam;
        QByteArray reply;
        VersionCheckOutcome uitkomst;
    };
    const std::vector<Geval> gevallen = {
        {"newer", http_reply("200 OK", "2.30\xBDhttps://dl.example/q.zip\xBD"), VersionCheckOutcome::Newer},
        {"newer major", http_reply("200 OK", "10.1\xBD"), VersionCheckOutcome::Newer},
        {"newer in UTF-8", http_reply("200 OK", "3.0\xC2\xBD", "text/plain; charset=UTF-8"),
         VersionCheckOutcome::Newer},
        {"same", http_reply("200 OK", "2.28\xBDhttps://dl.example/q.zip\xBD"), VersionCheckOutcome::UpToDate},
        {"older", http_reply("200 OK", "2.3\xBD"), VersionCheckOutcome::UpToDate},
        {"garbage", http_reply("200 OK", "<html><body>Welcome to the hotel network</body></html>"),
         VersionCheckOutcome::UnusableAnswer},
        {"too long", http_reply("200 OK", QByteArray(40000, '9') + "\xBD"),
         VersionCheckOutcome::UnusableAnswer},
        {"error status", http_reply("500 Internal Server Error", "2.30\xBD"), VersionCheckOutcome::HttpError},
        {"not found", http_reply("404 Not Found", ""), VersionCheckOutcome::HttpError},
    };
    for (const auto& g : gevallen) {
        Testserver server(g.reply);
        // A fresh Venster sets open back to true, because the previous check closed it.
        venster = Venster();
        f.berichten.boxes.clear();
        EXPECT_EQ(check(server), g.uitkomst) << g.naam;
        EXPECT_TRUE(server.request().startsWith("GET /version HTTP/1.1\r\n")) << g.naam;
        EXPECT_FALSE(venster.open) << g.naam;
        EXPECT_EQ(f.berichten.boxes.size(), 1u) << g.naam;
    }
}

TEST_F(VersiecheckNet, StatusOfAnErrorIsShown) {
    Testserver server(http_reply("503 Service Unavailable", ""));
    EXPECT_EQ(check(server), VersionCheckOutcome::HttpError);
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    // The box text is made of text markers: two heading lines, a blank line, then the reason with
    // the HTTP status number.
    EXPECT_EQ(f.berichten.boxes[0].text, "10.5\r\n10.6\r\n\r\n20.123 503.");
}

// The server reads the request but never replies, so only the 300 ms limit ends the wait. The
// lower bound of 290 ms allows for timer coarseness, and the upper bound shows that the 300 ms
// limit was used and not the 5 s default.
TEST_F(VersiecheckNet, NoAnswerWithinTheTimeOut) {
    Testserver server("");  // takes the request and never answers
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(check(server, 300ms), VersionCheckOutcome::TimedOut);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 290ms);
    EXPECT_LT(waited, 3s);
    EXPECT_EQ(venster.status, ": 10.4");
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    EXPECT_EQ(f.berichten.boxes[0].text, "10.5\r\n10.6\r\n\r\n20.121 300 ms.");
}

// The server is destroyed at the end of the block, which closes its port, so the saved URL names a
// port where nothing listens and the connection is refused.
TEST_F(VersiecheckNet, NobodyListening) {
    std::string url;
    {
        Testserver server("");
        url = server.url();
    }
    // Written directly instead of through check(), which needs a live Testserver.
    ASSERT_TRUE(write_option(options_path(f.data), kOptionUpdateServer, url, nullptr));
    EXPECT_EQ(Versievraag(f.app, http, klok, venster, 5000ms), VersionCheckOutcome::TransferFailed);
    ASSERT_EQ(f.berichten.boxes.size(), 1u);
    // The network's error by its number, worded by the tables.
    EXPECT_EQ(f.berichten.boxes[0].text, "10.5\r\n10.6\r\n\r\n20.126");
}

// The client itself reports a file: address as NotWebAddress instead of reading it.
TEST_F(VersiecheckNet, OnlyWebAddressesAreAsked) {
    const auto r = http.get("file:///etc/passwd", 300ms, 100);
    EXPECT_EQ(r.outcome, platform::HttpResponse::Outcome::NotWebAddress);
}

}  // namespace
}  // namespace qz

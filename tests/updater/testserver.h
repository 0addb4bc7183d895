// A small HTTP server on a loopback address for the updater's tests: it answers each
// path as the test says, on the test's own thread, served while the test lets events run.

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qz::test {

// What the server answers to one request.
struct Antwoord {
    Antwoord(QByteArray s = "200 OK", QByteArray b = {}, std::optional<QByteArray> l = std::nullopt,
             QByteArray e = {})
        : status(std::move(s)), body(std::move(b)), lengte(std::move(l)), extra(std::move(e)) {}
    QByteArray status;
    QByteArray body;
    std::optional<QByteArray> lengte;  // Content-Length; the body's length when unset, none when empty
    QByteArray extra;                  // further header lines, each ending in CR LF
    qsizetype verstuurd = -1;          // bytes of the body actually sent (-1: all)
    bool houd_open = false;            // keep the connection open after sending
};

// Answers by path; a HEAD gets the headers of the GET. Requests are logged as
// "METHOD /path". Runs on the test's own thread, served by the waits of the client.
class Testserver {
  public:
    using Route = std::function<Antwoord(const QByteArray& methode)>;

    explicit Testserver(const QHostAddress& adres = QHostAddress::LocalHost) : adres_(adres) {
        if (!server_.listen(adres, 0)) throw std::runtime_error("no port");
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { lees(s); });
        });
    }
    std::string url(const std::string& pad) const {
        return "http://" + adres_.toString().toStdString() + ":" + std::to_string(server_.serverPort()) + pad;
    }
    std::map<QByteArray, Route> routes;
    std::vector<std::string> requests;

  private:
    void lees(QTcpSocket* s) {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        const qsizetype einde = buf.indexOf("\r\n\r\n");
        if (einde < 0) return;
        const QList<QByteArray> regel = buf.left(buf.indexOf("\r\n")).split(' ');
        buf.remove(0, einde + 4);
        if (regel.size() < 2) return;
        const QByteArray methode = regel[0];
        const QByteArray pad = regel[1];
        requests.push_back((methode + " " + pad).toStdString());
        const auto route = routes.find(pad);
        const Antwoord a =
            route != routes.end() ? route->second(methode) : Antwoord{"404 Not Found", "no such page"};
        if (a.status.isEmpty()) return;  // never answers
        QByteArray uit = "HTTP/1.1 " + a.status + "\r\nContent-Type: application/octet-stream\r\n";
        const QByteArray lengte = a.lengte.value_or(QByteArray::number(a.body.size()));
        if (!lengte.isEmpty()) uit += "Content-Length: " + lengte + "\r\n";
        uit += a.extra;
        uit += a.houd_open ? "\r\n" : "Connection: close\r\n\r\n";
        if (methode != "HEAD") uit += a.verstuurd < 0 ? a.body : a.body.left(a.verstuurd);
        s->write(uit);
        if (!a.houd_open) s->disconnectFromHost();
    }

    QHostAddress adres_;
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

inline QByteArray qb(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace qz::test

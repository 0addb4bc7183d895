// The close-request socket between the updater and a running main program.
#include "platform/sluitverzoek.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace qz {
namespace {

constexpr int kMaxRequest = 64;
constexpr int kRequestTimeoutMs = 2000;

// Makes the folder when it is missing (owner-only) and checks that it is a real
// folder of this user that nobody else may enter.
bool private_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// True when the peer of the connected socket runs as this user.
bool peer_is_same_user(const QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    const int fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

}  // namespace

QString close_request_socket_path() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && runtime[0] == '/') {
        struct stat st {};
        if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
            (st.st_mode & 077) == 0)
            folder = std::string(runtime) + "/QuilloryZozadiz";
    }
    if (folder.empty()) folder = "/tmp/QuilloryZozadiz-" + std::to_string(::getuid());
    if (!private_folder(folder)) return {};
    return QFile::decodeName(QByteArray::fromStdString(folder + "/close-request"));
}

CloseRequestListener::CloseRequestListener(std::function<void()> on_request, QObject* parent)
    : QObject(parent), on_request_(std::move(on_request)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] { accept_connection(); });
}

CloseRequestListener::~CloseRequestListener() = default;

bool CloseRequestListener::listen(const QString& path) {
    if (path.isEmpty()) return false;
    if (server_->isListening()) server_->close();
    // Another instance that answers keeps its socket; one left behind is removed.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

bool CloseRequestListener::listening() const {
    return server_->isListening();
}

void CloseRequestListener::accept_connection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peer_is_same_user(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that says nothing is not kept waiting for.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_request(socket); });
        if (socket->bytesAvailable() > 0) read_request(socket);
    }
}

void CloseRequestListener::read_request(QLocalSocket* socket) {
    const QByteArray request(kCloseRequest);
    if (socket->bytesAvailable() < request.size()) {
        if (socket->bytesAvailable() > kMaxRequest ||
            !request.startsWith(socket->peek(socket->bytesAvailable()))) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray line = socket->read(kMaxRequest + 1);
    socket->disconnectFromServer();
    if (line != request) return;
    // The close runs from the event loop, after this connection is done with.
    QTimer::singleShot(0, this, [this] {
        if (on_request_) on_request_();
    });
}

bool send_close_request(const QString& path, int timeout_ms) {
    if (path.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeout_ms)) return false;
    socket.write(kCloseRequest);
    const bool ok = socket.waitForBytesWritten(timeout_ms);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeout_ms);
    return ok;
}

}  // namespace qz

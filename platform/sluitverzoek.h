// Close requests from other programs of the same user: the updater asks a running
// main program to close before it replaces the program file. The main program
// listens on a local socket in a folder of the user's own ("$XDG_RUNTIME_DIR/
// QuilloryZozadiz", or "/tmp/QuilloryZozadiz-<uid>" without a runtime folder), which
// only the user may enter. A request is the line kCloseRequest; it is acted on only
// when the peer runs as the same user, and it runs the main window's normal close,
// unsaved-changes question included, in front of every other window; while a window of
// the program waits for the user (a dialog, a message) nothing closes and that window is
// put in front (Sluitverzoek in app/programmastart.h). Anything else is dropped.

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace qz {

inline constexpr const char* kCloseRequest = "QuilloryZozadiz close\n";

// The socket's path for this user; "" when no private folder can be had (a folder
// that exists but belongs to someone else or is open to others is not used).
QString close_request_socket_path();

class CloseRequestListener : public QObject {
  public:
    // on_request runs (from the event loop) for every accepted request.
    explicit CloseRequestListener(std::function<void()> on_request, QObject* parent = nullptr);
    ~CloseRequestListener() override;

    // Starts listening at path. False when the path is empty, another instance of the
    // program listens there already, or the socket cannot be made.
    bool listen(const QString& path = close_request_socket_path());
    bool listening() const;

  private:
    void accept_connection();
    void read_request(QLocalSocket* socket);

    std::function<void()> on_request_;
    QLocalServer* server_;
};

// Sends a close request to the program listening at path; true when it was delivered.
bool send_close_request(const QString& path = close_request_socket_path(), int timeout_ms = 2000);

}  // namespace qz

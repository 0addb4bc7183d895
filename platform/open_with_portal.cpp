// The program chooser of the XDG desktop portal, asked to open a file with "ask".
#include "open_with_portal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <atomic>

#include "base/tekst.h"

namespace qz::platform {

namespace {

const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Waits for the Response signal of the portal's request object: code 0 when a program
// took the file, 1 when the user cancelled, 2 when the chooser ended otherwise.
class PortalAnswer : public QObject {
    Q_OBJECT
  public:
    explicit PortalAnswer(QDBusConnection bus) : bus_(std::move(bus)) {}
    ~PortalAnswer() override {
        for (const QString& p : paths_)
            bus_.disconnect(QString(), p, kRequest, QStringLiteral("Response"), this,
                            SLOT(response(uint, QVariantMap)));
    }
    void listen(const QString& path) {
        if (paths_.contains(path)) return;
        if (bus_.connect(QString(), path, kRequest, QStringLiteral("Response"), this,
                         SLOT(response(uint, QVariantMap))))
            paths_ << path;
    }
    bool answered() const { return code_ >= 0; }
    // Returns the code once it is there, or -1 when the wait ended first.
    int wait(std::chrono::milliseconds limit) {
        if (answered()) return code_;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop_, &QEventLoop::quit);
        timer.start(limit);
        // The chooser is the user's business meanwhile, as with a modal dialog.
        loop_.exec(QEventLoop::ExcludeUserInputEvents);
        return code_;
    }

  public Q_SLOTS:
    void response(uint code, const QVariantMap&) {
        code_ = static_cast<int>(code);
        loop_.quit();
    }

  private:
    QDBusConnection bus_;
    QStringList paths_;
    QEventLoop loop_;
    int code_ = -1;
};

// The request object the portal makes for a call with this token (its documented path).
QString request_path(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    if (sender.startsWith(u':')) sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token;
}

}  // namespace

bool PortalProgramChooser::choose_program(const std::string& path) {
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const auto registered = bus.interface()->isServiceRegistered(service);
    const auto activatable = bus.interface()->activatableServiceNames();
    if (!(registered.isValid() && registered.value()) &&
        !(activatable.isValid() && activatable.value().contains(service)))
        return false;

    // The portal takes the file as an open descriptor, never as a text it would parse.
    const std::string naam = os_name(path);
    const int fd = ::open(naam.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const QDBusUnixFileDescriptor descriptor(fd);
    ::close(fd);

    // The answer comes as a signal of the request object, which may come before the
    // reply to the call: listen on its path before calling.
    static std::atomic<unsigned> teller{0};
    const QString token =
        QStringLiteral("qz") + QString::number(::getpid()) + u'_' + QString::number(++teller);
    PortalAnswer antwoord(bus);
    antwoord.listen(request_path(bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
    QVariantMap options;
    options.insert(QStringLiteral("ask"), true);
    options.insert(QStringLiteral("handle_token"), token);
    call << QString() << QVariant::fromValue(descriptor) << options;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) return false;
    // An older portal names its request object itself.
    if (!reply.arguments().isEmpty()) {
        const QString handle = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
        if (!handle.isEmpty()) antwoord.listen(handle);
    }
    return antwoord.wait(wait_) == 0;
}

}  // namespace qz::platform

#include "open_with_portal.moc"

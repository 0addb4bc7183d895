// The program chooser of the XDG desktop portal, asked to open a file with "ask".
#include "open_with_portal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QVariantMap>

#include "base/tekst.h"

namespace qz::platform {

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
    const std::string utf8 = cp1252_to_utf8(path);
    const int fd = ::open(utf8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const QDBusUnixFileDescriptor descriptor(fd);
    ::close(fd);

    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenFile"));
    QVariantMap options;
    options.insert(QStringLiteral("ask"), true);
    call << QString() << QVariant::fromValue(descriptor) << options;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace qz::platform

// A D-Bus session bus of a test's own (dbus-daemon), so that a test decides what the
// desktop offers on it, and a stand-in for the desktop portal's program chooser that a
// test puts on such a bus with the answer it should give.

#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QVariantMap>
#include <atomic>
#include <string>

namespace qz::test {

class EigenBus {
  public:
    EigenBus() {
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        daemon_.start();
        if (!daemon_.waitForStarted(5000)) return;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed().toStdString();
    }
    ~EigenBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    EigenBus(const EigenBus&) = delete;
    EigenBus& operator=(const EigenBus&) = delete;
    // The bus's address ("" when the daemon did not start).
    const std::string& address() const { return address_; }

  private:
    QProcess daemon_;
    std::string address_;
};

// org.freedesktop.portal.Desktop with OpenURI.OpenFile on the bus of the address, served
// from a thread of its own. Its answer to a call: the request's object path, then the
// Response signal with the code (0 a program chose the file, 1 cancelled, 2 ended
// otherwise), or no signal at all (kSilent), or an error instead of the reply (kError).
class NepPortaal {
  public:
    static constexpr int kSilent = -1;
    static constexpr int kError = -2;

    NepPortaal(const std::string& address, int answer) : object_(answer) {
        thread_.start();
        object_.moveToThread(&thread_);
        bus_ =
            QDBusConnection::connectToBus(QString::fromStdString(address), QStringLiteral("qz-nep-portaal"));
        bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &object_);
        registered_ = bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~NepPortaal() {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("qz-nep-portaal"));
        thread_.quit();
        thread_.wait();
    }
    NepPortaal(const NepPortaal&) = delete;
    NepPortaal& operator=(const NepPortaal&) = delete;
    bool registered() const { return registered_; }
    // How many OpenFile calls it had.
    int calls() const { return object_.calls; }

  private:
    class Object : public QDBusVirtualObject {
      public:
        explicit Object(int answer) : answer_(answer) {}
        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
            if (m.member() != QStringLiteral("OpenFile")) return false;
            ++calls;
            if (answer_ == kError) {
                bus.send(
                    m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), "no chooser"));
                return true;
            }
            QString token = QStringLiteral("t");
            if (m.arguments().size() >= 3) {
                const QVariantMap options = qdbus_cast<QVariantMap>(m.arguments().at(2));
                token = options.value(QStringLiteral("handle_token"), token).toString();
            }
            QString sender = m.service();
            sender.remove(0, 1);
            sender.replace(u'.', u'_');
            const QString handle =
                QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token;
            bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
            if (answer_ == kSilent) return true;
            QDBusMessage signal = QDBusMessage::createSignal(
                handle, QStringLiteral("org.freedesktop.portal.Request"), "Response");
            signal << static_cast<uint>(answer_) << QVariantMap();
            bus.send(signal);
            return true;
        }
        std::atomic<int> calls{0};

      private:
        int answer_;
    };
    QThread thread_;
    Object object_;
    QDBusConnection bus_{QString()};
    bool registered_ = false;
};

}  // namespace qz::test

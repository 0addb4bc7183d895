// The HTTP client on Qt Network: a get that waits in a local event loop, and the network check.
#include "http_qt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "base/tekst.h"

namespace qz::platform {
namespace {

// The numbers of net_error are Qt's.
static_assert(net_error::kConnectionRefused == QNetworkReply::ConnectionRefusedError);
// If any of these numbers stops matching Qt's, the build fails here, so
// HttpResponse::network_error can take reply->error() by a plain cast.
static_assert(net_error::kRemoteHostClosed == QNetworkReply::RemoteHostClosedError);
static_assert(net_error::kHostNotFound == QNetworkReply::HostNotFoundError);
static_assert(net_error::kTimeout == QNetworkReply::TimeoutError);
static_assert(net_error::kOperationCanceled == QNetworkReply::OperationCanceledError);
static_assert(net_error::kSslHandshakeFailed == QNetworkReply::SslHandshakeFailedError);
static_assert(net_error::kTemporaryNetworkFailure == QNetworkReply::TemporaryNetworkFailureError);
static_assert(net_error::kNetworkSessionFailed == QNetworkReply::NetworkSessionFailedError);
static_assert(net_error::kBackgroundRequestNotAllowed == QNetworkReply::BackgroundRequestNotAllowedError);
static_assert(net_error::kTooManyRedirects == QNetworkReply::TooManyRedirectsError);
static_assert(net_error::kInsecureRedirect == QNetworkReply::InsecureRedirectError);
static_assert(net_error::kProxyConnectionRefused == QNetworkReply::ProxyConnectionRefusedError);
static_assert(net_error::kProxyConnectionClosed == QNetworkReply::ProxyConnectionClosedError);
static_assert(net_error::kProxyNotFound == QNetworkReply::ProxyNotFoundError);
static_assert(net_error::kProxyTimeout == QNetworkReply::ProxyTimeoutError);
static_assert(net_error::kProxyAuthenticationRequired == QNetworkReply::ProxyAuthenticationRequiredError);
static_assert(net_error::kProtocolUnknown == QNetworkReply::ProtocolUnknownError);
static_assert(net_error::kProtocolFailure == QNetworkReply::ProtocolFailure);

// Goes through UTF-8 because utf8_to_cp1252 takes UTF-8 bytes.
std::string to_cp1252(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return utf8_to_cp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Lowercases and drops spaces and double quotes first, so `Text/HTML; Charset = "UTF-8"` becomes
// `text/html;charset=utf-8` and matches. The test looks for the text anywhere in the header.
bool is_utf8(const QByteArray& content_type) {
    return content_type.toLower().replace(" ", "").replace("\"", "").contains("charset=utf-8");
}

}  // namespace

QtHttpClient::QtHttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}
QtHttpClient::~QtHttpClient() = default;

// The reachability backend is loaded on the first call and stays loaded, so later calls skip
// loading. When no backend can be loaded the answer is true. Only a Disconnected reachability
// gives false; every other state gives true.
bool QtHttpClient::is_connected() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const auto* info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

HttpResponse QtHttpClient::get(const std::string& url, std::chrono::milliseconds timeout,
                               std::size_t max_body) {
    HttpResponse r;
    // The address comes in Windows-1252 and is turned into UTF-8 for QUrl. StrictMode makes a
    // malformed address invalid instead of repairing it.
    const std::string utf8 = cp1252_to_utf8(url);
    const QUrl address(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        r.outcome = HttpResponse::Outcome::NotWebAddress;
        return r;
    }

    QNetworkRequest request(address);
    // Redirects are followed, except one from https to http; that one ends the transfer with
    // InsecureRedirectError and gives Failed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply is owned here, so it is deleted on every return from get.
    std::unique_ptr<QNetworkReply> reply(manager_->get(request));

    QByteArray body;
    bool timed_out = false;
    bool too_large = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The abort makes the reply emit finished, which ends the loop. timed_out tells this abort
    // apart from the size abort.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        reply->abort();
    });
    // Once the body grows past max_body, the transfer is aborted once; too_large prevents a second
    // abort. The headers have arrived by then, so the status stays valid and the answer is still
    // reported as Answered, cut short.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (static_cast<std::size_t>(body.size()) > max_body && !too_large) {
            too_large = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(timeout.count()));
    // A reply that has already finished would never emit finished again, so the loop would not
    // end. Timers and network events run during the wait; keys and clicks wait until it is over.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // The lambdas hold references to locals of this call, so no later signal of the reply may
    // reach them.
    QObject::disconnect(reply.get(), nullptr, &loop, nullptr);

    // A time-out wins even when a status had already arrived.
    if (timed_out) {
        r.outcome = HttpResponse::Outcome::TimedOut;
        r.timeout = timeout;
        return r;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status there was no answer. The outcome stays Failed, its default, and carries the
    // error number, for example 3 (kHostNotFound).
    if (!status.isValid() || status.toInt() <= 0) {
        // The network's error by its number; the program words it (Qt's own words are English).
        r.network_error = static_cast<int>(reply->error());
        return r;
    }
    // After the size abort nothing more is read; otherwise the bytes still buffered are added.
    if (!too_large) body += reply->readAll();
    // For example, with max_body 1000 and 1500 bytes received, body keeps 1000 bytes and
    // body_too_large is true.
    if (static_cast<std::size_t>(body.size()) > max_body) {
        too_large = true;
        body.truncate(static_cast<qsizetype>(max_body));
    }
    r.outcome = HttpResponse::Outcome::Answered;
    r.status = status.toInt();
    r.reason = to_cp1252(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    r.body_too_large = too_large;
    const std::string_view raw(body.constData(), static_cast<std::size_t>(body.size()));
    r.body = is_utf8(reply->rawHeader("Content-Type")) ? utf8_to_cp1252(raw) : std::string(raw);
    return r;
}

}  // namespace qz::platform

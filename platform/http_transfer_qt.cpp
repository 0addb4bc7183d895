// HTTP transfers on Qt Network, driven by the event loop: data as it comes, time-out and allowed redirects.
#include "platform/http_transfer_qt.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "base/tekst.h"

namespace qz::platform {
namespace {

// Both the size of each read and the largest piece handed to on_data, as http_transfer.h promises.
constexpr qint64 kStuk = 1024;
// A sixth redirect ends the transfer with a Qt error, which is reported as Failed with Qt's error
// text.
constexpr int kMaxRedirects = 5;

std::string to_cp1252(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    return utf8_to_cp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// True for the errors with which Qt reports an HTTP status of the server; the answer
// itself arrived.
bool is_status_error(QNetworkReply::NetworkError e) {
    // Qt reports an HTTP status such as 404 with one of these content or server errors; the answer
    // itself still arrived whole.
    return e == QNetworkReply::NoError ||
           (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
           e == QNetworkReply::ProtocolInvalidOperationError ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

// Owns the reply until stop. alive_ is shared with running read and finish calls, so they notice
// when a callback cancels or destroys the transfer.
class QtTransfer : public Transfer {
  public:
    QtTransfer(QNetworkReply* reply, const TransferRequest& request,
               std::function<void(std::string_view)> on_data,
               std::function<void(const TransferResult&)> on_end)
        : reply_(reply),
          on_data_(std::move(on_data)),
          on_end_(std::move(on_end)),
          allow_redirect_(request.allow_redirect),
          alive_(std::make_shared<bool>(true)) {
        // The timer lives with the reply, so that neither is destroyed inside its own signal.
        timer_ = new QTimer(reply_);
        timer_->setSingleShot(true);
        timer_->setInterval(static_cast<int>(request.idle_timeout.count()));
        // The abort makes the reply emit finished, and finish then reports TimedOut.
        QObject::connect(timer_, &QTimer::timeout, reply_, [this] {
            timed_out_ = true;
            reply_->abort();
        });
        // Under UserVerifiedRedirectPolicy, Qt waits for redirectAllowed before it follows a
        // redirect. Without allow_redirect, or when it answers false, the address is kept in
        // refused_ and the transfer is aborted, so finish reports Failed.
        QObject::connect(reply_, &QNetworkReply::redirected, reply_, [this](const QUrl& url) {
            const QByteArray utf8 = url.toString().toUtf8();
            const std::string address = utf8_to_cp1252(std::string_view(utf8.constData(), utf8.size()));
            if (allow_redirect_ && allow_redirect_(address)) {
                emit reply_->redirectAllowed();
                return;
            }
            refused_ = address;
            reply_->abort();
        });
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { read(); });
        // Restarting the single-shot timer on each bit of progress makes idle_timeout count
        // silence: 30000 ms without data, not 30000 ms in all.
        QObject::connect(reply_, &QNetworkReply::downloadProgress, reply_, [this] { timer_->start(); });
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
        // Started here so that the time before the first data also counts.
        timer_->start();
    }

    ~QtTransfer() override { stop(); }

    void cancel() override { stop(); }

  private:
    // alive_ is cleared first so that a running read or finish stops. A second call returns early
    // because reply_ is null. Every connection is cut so that no lambda holding this runs
    // afterwards. deleteLater is used because stop can run inside the reply's own finished signal.
    void stop() {
        *alive_ = false;
        if (!reply_) return;
        QObject::disconnect(reply_, nullptr, nullptr, nullptr);
        timer_->stop();
        if (reply_->isRunning()) reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }

    // The copy of alive_ keeps the flag alive if on_data_ destroys the transfer. For example, 2500
    // buffered bytes go out as pieces of 1024, 1024 and 452.
    void read() {
        const std::shared_ptr<bool> alive = alive_;
        char buf[kStuk];
        while (*alive && reply_ && reply_->bytesAvailable() > 0) {
            const qint64 n = reply_->read(buf, kStuk);
            if (n <= 0) break;
            if (on_data_) on_data_(std::string_view(buf, static_cast<std::size_t>(n)));
        }
    }

    // Any remaining data goes out before on_end. If on_data stopped the transfer, nothing is
    // reported.
    void finish() {
        const std::shared_ptr<bool> alive = alive_;
        read();
        if (!*alive || !reply_) return;
        TransferResult r;
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        r.status = status.isValid() ? status.toInt() : 0;
        r.reason = to_cp1252(reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        if (reply_->hasRawHeader("Content-Length")) {
            const QByteArray h = reply_->rawHeader("Content-Length");
            r.content_length.assign(h.constData(), static_cast<std::size_t>(h.size()));
        }
        // The checks run in order: time-out first, then a refused redirect, then a status. Every
        // other case keeps the default outcome, Failed.
        if (timed_out_) {
            r.outcome = TransferResult::Outcome::TimedOut;
            r.error = "No data within " + std::to_string(timer_->interval()) + " ms.";
        } else if (!refused_.empty()) {
            r.error = "Redirected to an address that is not allowed: " + refused_;
        } else if (r.status > 0 && is_status_error(reply_->error())) {
            r.outcome = TransferResult::Outcome::Completed;
        } else {
            r.error = to_cp1252(reply_->errorString());
        }
        // on_end is taken out and the transfer stopped before the call. It therefore runs at most
        // once, and it may destroy the transfer.
        auto on_end = std::move(on_end_);
        stop();
        if (on_end) on_end(r);
    }

    QNetworkReply* reply_;
    QTimer* timer_ = nullptr;
    std::function<void(std::string_view)> on_data_;
    std::function<void(const TransferResult&)> on_end_;
    std::function<bool(const std::string&)> allow_redirect_;
    std::shared_ptr<bool> alive_;
    bool timed_out_ = false;
    std::string refused_;
};

// A transfer that failed before it began; it reports from the event loop.
class MislukteTransfer : public Transfer {
  public:
    // The report is posted to the event loop so that on_end cannot run before start returns. The
    // weak_ptr and the flag keep it from running once the transfer is cancelled or destroyed. The
    // outcome stays Failed, its default.
    MislukteTransfer(std::string error, std::function<void(const TransferResult&)> on_end)
        : alive_(std::make_shared<bool>(true)) {
        TransferResult r;
        r.error = std::move(error);
        QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), r, on_end = std::move(on_end)] {
            if (auto a = alive.lock(); a && *a && on_end) on_end(r);
        });
    }
    ~MislukteTransfer() override { *alive_ = false; }
    void cancel() override { *alive_ = false; }

  private:
    std::shared_ptr<bool> alive_;
};

}  // namespace

QtHttpTransfers::QtHttpTransfers() : manager_(std::make_unique<QNetworkAccessManager>()) {}
QtHttpTransfers::~QtHttpTransfers() = default;

std::unique_ptr<Transfer> QtHttpTransfers::start(const TransferRequest& request,
                                                 std::function<void(std::string_view)> on_data,
                                                 std::function<void(const TransferResult&)> on_end) {
    const std::string utf8 = cp1252_to_utf8(request.url);
    const QUrl address(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // A bad address gives a transfer that fails from the event loop; no request is sent.
    if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return std::make_unique<MislukteTransfer>(
            "Only an http:// or https:// address can be asked: " + request.url, std::move(on_end));

    QNetworkRequest req(address);
    // Each redirect waits for the redirected handler in QtTransfer to allow it.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    req.setMaximumRedirectsAllowed(kMaxRedirects);
    // The body as sent: its length and its checksum are checked against the server's.
    req.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = request.head ? manager_->head(req) : manager_->get(req);
    // The QtTransfer takes over the reply, and with it the timer parented to it.
    return std::make_unique<QtTransfer>(reply, request, std::move(on_data), std::move(on_end));
}

}  // namespace qz::platform

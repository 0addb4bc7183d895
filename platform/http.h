// A plain HTTP GET, as the version check uses it. Plain C++ so that core code can
// drive it; the real client is http_qt.h (library qz_platform_net).

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace qz::platform {

// The network errors of a transfer, by the numbers of Qt's QNetworkReply::NetworkError
// (http_qt.cpp checks that they match): those a transfer without an answer can end in.
// Any other number may come too.
namespace net_error {
inline constexpr int kConnectionRefused = 1;
inline constexpr int kRemoteHostClosed = 2;
inline constexpr int kHostNotFound = 3;
inline constexpr int kTimeout = 4;
inline constexpr int kOperationCanceled = 5;
inline constexpr int kSslHandshakeFailed = 6;
inline constexpr int kTemporaryNetworkFailure = 7;
inline constexpr int kNetworkSessionFailed = 8;
inline constexpr int kBackgroundRequestNotAllowed = 9;
inline constexpr int kTooManyRedirects = 10;
inline constexpr int kInsecureRedirect = 11;
inline constexpr int kProxyConnectionRefused = 101;
inline constexpr int kProxyConnectionClosed = 102;
inline constexpr int kProxyNotFound = 103;
inline constexpr int kProxyTimeout = 104;
inline constexpr int kProxyAuthenticationRequired = 105;
inline constexpr int kProtocolUnknown = 301;
inline constexpr int kProtocolFailure = 399;
}  // namespace net_error

// The answer, or how the request failed, as what the client knows of it (never words):
// the kind of failure, the network's error number, the time waited.
struct HttpResponse {
    enum class Outcome {
        Answered,       // the server answered; status, reason and body hold its answer
        Failed,         // no answer: the connection or the transfer failed (network_error)
        TimedOut,       // no complete answer within the time-out (timeout)
        NotWebAddress,  // the address is no http:// or https:// address: nothing was asked
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;                        // HTTP status code when answered
    std::string reason;                    // its reason phrase as the server sent it ("Not Found")
    std::string body;                      // the answer as Windows-1252 text, at most max_body bytes
    bool body_too_large = false;           // the answer was longer than max_body; body is cut
    int network_error = 0;                 // Failed: the network's error (net_error), 0 when none is known
    std::chrono::milliseconds timeout{0};  // TimedOut: how long the client waited
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // False only when the system knows for certain that there is no network; true
    // when it cannot tell.
    virtual bool is_connected() = 0;
    // GET url (http:// or https:// only) and wait for the whole answer, at most timeout.
    // A body in UTF-8 (by its Content-Type) is converted; any other is taken as
    // Windows-1252. Events of the program keep running while it waits.
    virtual HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                             std::size_t max_body) = 0;
};

}  // namespace qz::platform

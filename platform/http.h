// A plain HTTP GET, as the version check uses it. Plain C++ so that core code can
// drive it; the real client is http_qt.h (library qz_platform_net).

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace qz::platform {

struct HttpResponse {
    enum class Outcome {
        Answered,  // the server answered; status, reason and body hold its answer
        Failed,    // no answer: the connection or the transfer failed (error says why)
        TimedOut,  // no complete answer within the time-out
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;               // HTTP status code when answered
    std::string reason;           // its reason phrase ("Not Found")
    std::string body;             // the answer as Windows-1252 text, at most max_body bytes
    bool body_too_large = false;  // the answer was longer than max_body; body is cut
    std::string error;            // a description of the failure, Windows-1252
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

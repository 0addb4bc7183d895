// HTTP transfers that run alongside the program's events and hand their body over in
// pieces as it arrives: the updater's size query (HEAD) and its download (GET), with
// progress and cancelling. Plain C++; the real implementation is http_transfer_qt.h
// (library qz_platform_net).

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qz::platform {

struct TransferRequest {
    std::string url;                                // http:// or https:// only
    bool head = false;                              // a HEAD request instead of a GET
    std::chrono::milliseconds idle_timeout{30000};  // no data for this long ends it
    // Asked for every redirect with the new address; a redirect is followed only when
    // it answers true (null: none is followed).
    std::function<bool(const std::string& url)> allow_redirect;
};

struct TransferResult {
    enum class Outcome {
        Completed,  // the server answered and the answer arrived whole; see status
        Failed,     // the connection or the transfer failed (error says why)
        TimedOut,   // no data within the idle time-out
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;              // HTTP status code of the (last) answer, 0 without one
    std::string reason;          // its reason phrase
    std::string content_length;  // the Content-Length header as sent, "" without one
    std::string error;           // a description of a failure, Windows-1252
};

// One running transfer. Cancelling or destroying it stops it; after that none of its
// callbacks runs.
class Transfer {
  public:
    virtual ~Transfer() = default;
    virtual void cancel() = 0;
};

class HttpTransfers {
  public:
    virtual ~HttpTransfers() = default;
    // Starts the transfer and returns at once. on_data gets the body in pieces of at
    // most 1024 bytes as they arrive; on_end runs once when it is over. Neither runs
    // before start() has returned. The body arrives as sent, never decompressed.
    virtual std::unique_ptr<Transfer> start(const TransferRequest& request,
                                            std::function<void(std::string_view piece)> on_data,
                                            std::function<void(const TransferResult&)> on_end) = 0;
};

}  // namespace qz::platform

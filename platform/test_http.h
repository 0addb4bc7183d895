// Test double of the HTTP client: records every request and answers from the test.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "http.h"

namespace qz::platform {

class TestHttp : public HttpClient {
  public:
    struct Request {
        std::string url;
        std::chrono::milliseconds timeout;
        std::size_t max_body;
    };

    bool is_connected() override { return connected; }
    HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                     std::size_t max_body) override {
        requests.push_back({url, timeout, max_body});
        if (during_wait) during_wait();
        HttpResponse r = response;
        if (r.outcome == HttpResponse::Outcome::TimedOut) r.timeout = timeout;
        return r;
    }

    bool connected = true;
    HttpResponse response;
    // Runs while the request waits, as the program's events would.
    std::function<void()> during_wait;
    std::vector<Request> requests;

    static HttpResponse answer(std::string body, int status = 200, std::string reason = "OK") {
        HttpResponse r;
        r.outcome = HttpResponse::Outcome::Answered;
        r.status = status;
        r.reason = std::move(reason);
        r.body = std::move(body);
        return r;
    }
    // A transfer that failed with the network's error number (net_error).
    static HttpResponse failure(int network_error) {
        HttpResponse r;
        r.outcome = HttpResponse::Outcome::Failed;
        r.network_error = network_error;
        return r;
    }
    // No answer within the time-out of the request (which get fills in).
    static HttpResponse timed_out() {
        HttpResponse r;
        r.outcome = HttpResponse::Outcome::TimedOut;
        return r;
    }
};

}  // namespace qz::platform

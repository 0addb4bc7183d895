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
        return response;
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
    static HttpResponse failure(HttpResponse::Outcome outcome, std::string error) {
        HttpResponse r;
        r.outcome = outcome;
        r.error = std::move(error);
        return r;
    }
};

}  // namespace qz::platform

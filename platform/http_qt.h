// The HTTP client on Qt Network. get() waits in a local event loop, so the program's
// windows and timers keep running while the answer comes in.

#pragma once

#include <memory>

#include "platform/http.h"

class QNetworkAccessManager;

namespace qz::platform {

class QtHttpClient : public HttpClient {
  public:
    QtHttpClient();
    ~QtHttpClient() override;
    // Asks the system's network information (when Qt has a backend for it); without
    // one the answer is true and the time-out decides.
    bool is_connected() override;
    HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                     std::size_t max_body) override;

  private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace qz::platform

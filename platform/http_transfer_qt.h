// HTTP transfers on Qt Network, driven by the program's event loop.

#pragma once

#include <memory>

#include "platform/http_transfer.h"

class QNetworkAccessManager;

namespace qz::platform {

class QtHttpTransfers : public HttpTransfers {
  public:
    QtHttpTransfers();
    ~QtHttpTransfers() override;
    std::unique_ptr<Transfer> start(const TransferRequest& request,
                                    std::function<void(std::string_view piece)> on_data,
                                    std::function<void(const TransferResult&)> on_end) override;

  private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace qz::platform

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/web_client.h"

// Hands every request to the real client and notes the status of each reply
// by URL, so a test can tell a 402 from the other refusals the game handles
// alike. Bodies are not kept: some hold a login key.
namespace kovalt::testing {

class ReplyLogWebClient final : public WebClient {
public:
    explicit ReplyLogWebClient(WebClient& inner) : inner_(inner) {}

    std::unique_ptr<WebTransfer> Post(const std::string& url, const WebForm& form) override;
    void Poll() override { inner_.Poll(); }
    std::size_t InFlight() const override { return inner_.InFlight(); }

    // The status of the latest finished reply to a URL ending in `path`;
    // nullopt when there is none or it came without a status.
    std::optional<int> LastStatus(std::string_view path) const;

private:
    class Transfer;
    struct Entry {
        std::string url;
        std::optional<int> status;
    };

    WebClient& inner_;
    std::vector<Entry> log_;
};

}  // namespace kovalt::testing

/*
 * Wraps the transfers of an inner client so that the first poll to find one done adds its URL and
 * status to a shared log, which LastStatus searches newest first by URL ending.
 */
#include "tests/server/e2e/reply_log_web_client.h"

#include <algorithm>

namespace kovalt::testing {

// Notes the reply the first time the game's routine sees it done.
class ReplyLogWebClient::Transfer final : public WebTransfer {
public:
    // The log belongs to the client that made the transfer and is held by reference, so the
    // transfer must go first.
    Transfer(std::unique_ptr<WebTransfer> inner, std::string url, std::vector<Entry>& log)
        : inner_(std::move(inner)), url_(std::move(url)), log_(log) {}

    bool Done() const override {
        bool done = inner_->Done();
        // Without noted_, repeated polling would log one reply again and again.
        if (done && !noted_) {
            noted_ = true;
            log_.push_back({url_, inner_->Reply().status});
        }
        return done;
    }
    const WebReply& Reply() const override { return inner_->Reply(); }

private:
    std::unique_ptr<WebTransfer> inner_;
    std::string url_;
    std::vector<Entry>& log_;
    mutable bool noted_ = false;
};

std::unique_ptr<WebTransfer> ReplyLogWebClient::Post(const std::string& url, const WebForm& form) {
    return std::make_unique<Transfer>(inner_.Post(url, form), url, log_);
}

std::optional<int> ReplyLogWebClient::LastStatus(std::string_view path) const {
    auto entry = std::find_if(log_.rbegin(), log_.rend(), [&](const Entry& e) { return e.url.ends_with(path); });
    if (entry == log_.rend()) return std::nullopt;
    return entry->status;
}

}  // namespace kovalt::testing

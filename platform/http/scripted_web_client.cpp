/*
 * Plays the part of a web service in memory. Post records the request in a slot and attaches the
 * oldest queued reply, if there is one; Poll counts down its wait and then delivers it. The slot
 * is shared with the caller's handle, so the record stays readable after the handle is gone.
 */
#include "platform/http/scripted_web_client.h"

#include "platform/base/errors.h"

namespace kovalt {

struct ScriptedWebClient::Slot {
    Sent sent;
    WebReply reply;
    std::optional<Scripted> pending;
};

class ScriptedWebClient::Transfer final : public WebTransfer {
public:
    explicit Transfer(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    ~Transfer() override {
        // Dropping the handle early only sets a flag, which makes Poll and InFlight pass over the
        // slot.
        if (!slot_->sent.done) slot_->sent.aborted = true;
    }
    bool Done() const override { return slot_->sent.done; }
    const WebReply& Reply() const override { return slot_->reply; }

private:
    std::shared_ptr<Slot> slot_;
};

void ScriptedWebClient::QueueReply(WebReply reply, int pollsToWait) {
    script_.push_back({std::move(reply), pollsToWait});
}

void ScriptedWebClient::Complete(std::size_t index, WebReply reply) {
    if (index >= sent_.size()) throw ArgumentError("ScriptedWebClient: no post number " + std::to_string(index));
    // Replaces a scripted reply that is still waiting. On a post already done or aborted it
    // changes nothing, because Poll skips those.
    sent_[index]->pending = Scripted{std::move(reply), 0};
}

std::unique_ptr<WebTransfer> ScriptedWebClient::Post(const std::string& url, const WebForm& form) {
    auto slot = std::make_shared<Slot>();
    slot->sent.url = url;
    slot->sent.form = form;
    if (!script_.empty()) {
        slot->pending = std::move(script_.front());
        script_.pop_front();
    }
    sent_.push_back(slot);
    return std::make_unique<Transfer>(std::move(slot));
}

void ScriptedWebClient::Poll() {
    for (auto& slot : sent_) {
        if (slot->sent.done || slot->sent.aborted || !slot->pending) continue;
        // Compares before it decrements: a wait of 2 passes over two polls and delivers at the
        // third, while 0 delivers at once.
        if (slot->pending->pollsToWait-- > 0) continue;
        slot->reply = std::move(slot->pending->reply);
        slot->pending.reset();
        slot->sent.done = true;
    }
}

std::size_t ScriptedWebClient::InFlight() const {
    std::size_t count = 0;
    for (const auto& slot : sent_)
        if (!slot->sent.done && !slot->sent.aborted) ++count;
    return count;
}

std::vector<ScriptedWebClient::Sent> ScriptedWebClient::Requests() const {
    std::vector<Sent> all;
    all.reserve(sent_.size());
    for (const auto& slot : sent_) all.push_back(slot->sent);
    return all;
}

const ScriptedWebClient::Sent& ScriptedWebClient::Last() const {
    if (sent_.empty()) throw InvalidOperationError("ScriptedWebClient: nothing was posted");
    return sent_.back()->sent;
}

}  // namespace kovalt

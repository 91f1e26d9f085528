#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/web_client.h"

// A WebClient for tests: records every POST and answers from a script.
// Each post takes the next queued reply; the reply arrives at the poll that
// ends its wait (0 = the next poll). Posts without a queued reply stay in
// flight until Complete() answers them.
namespace kovalt {

class ScriptedWebClient final : public WebClient {
public:
    struct Sent {
        std::string url;
        WebForm form;
        bool aborted = false;
        bool done = false;
    };

    // Queues the reply for the next post that has none yet.
    void QueueReply(WebReply reply, int pollsToWait = 0);
    // Answers post number `index` (in sending order) at the next poll.
    void Complete(std::size_t index, WebReply reply);

    std::unique_ptr<WebTransfer> Post(const std::string& url, const WebForm& form) override;
    void Poll() override;
    std::size_t InFlight() const override;

    // Every post so far, oldest first.
    std::vector<Sent> Requests() const;
    const Sent& Last() const;

private:
    struct Slot;
    class Transfer;
    struct Scripted {
        WebReply reply;
        int pollsToWait = 0;
    };

    std::deque<Scripted> script_;
    std::vector<std::shared_ptr<Slot>> sent_;
};

}  // namespace kovalt

#pragma once

#include <memory>
#include <string>

#include "platform/http/web_form.h"
#include "platform/http/web_transfer.h"
#include "platform/routine/routine.h"

// The game's HTTP client: POST of URL-encoded form fields, then the status
// and the body as text. Posting never blocks; whoever runs the frame loop
// calls Poll() once a frame, and transfers complete inside Poll().
namespace kovalt {

class WebClient {
public:
    WebClient() = default;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    virtual ~WebClient() = default;

    virtual std::unique_ptr<WebTransfer> Post(const std::string& url, const WebForm& form) = 0;
    virtual void Poll() = 0;
    // Transfers started and neither done nor aborted.
    virtual std::size_t InFlight() const = 0;
};

// Waits inside a routine until the transfer is done. The transfer handle
// belongs to the routine's frame, so a routine destroyed while waiting (its
// owner hidden) aborts the transfer.
inline WaitUntil TransferDone(const WebTransfer& transfer) {
    return WaitUntil([&transfer] { return transfer.Done(); });
}

}  // namespace kovalt

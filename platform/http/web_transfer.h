#pragma once

#include "platform/http/web_reply.h"

namespace kovalt {

// One POST in flight. Destroying the handle before it is done aborts the
// transfer: nothing more is sent or read for it.
class WebTransfer {
public:
    WebTransfer() = default;
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    virtual ~WebTransfer() = default;

    // True once the reply has come or the transfer failed.
    virtual bool Done() const = 0;
    // The reply; meaningful once Done().
    virtual const WebReply& Reply() const = 0;
};

}  // namespace kovalt

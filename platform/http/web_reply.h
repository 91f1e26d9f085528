#pragma once

#include <optional>
#include <string>

namespace kovalt {

// What came back for one POST. A transfer that failed without a reply (no
// connection, a refused certificate, an abort) has no status and an empty body.
struct WebReply {
    std::optional<int> status;
    std::string body;

    bool Is(int code) const { return status && *status == code; }
    bool operator==(const WebReply&) const = default;
};

}  // namespace kovalt

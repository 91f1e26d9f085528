#pragma once

#include <optional>
#include <string>
#include <string_view>

// A received push message as the push layer hands it over: the text form is a
// small JSON object {"from": ..., "messageId": ...}.
namespace kovalt {

struct PushMessage {
    std::string From;
    std::string MessageId;

    bool operator==(const PushMessage&) const = default;
};

std::string EncodePushMessage(const PushMessage& message);
// None for text that is not such an object (the caller logs and drops it).
std::optional<PushMessage> DecodePushMessage(std::string_view text);

}  // namespace kovalt

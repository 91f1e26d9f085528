/*
 * Converts a push message to JSON text and back; decoding needs both fields to be strings and
 * ignores further ones.
 */
#include "platform/push/push_message.h"

#include <nlohmann/json.hpp>

namespace kovalt {

std::string EncodePushMessage(const PushMessage& message) {
    return nlohmann::json{{"from", message.From}, {"messageId", message.MessageId}}.dump();
}

std::optional<PushMessage> DecodePushMessage(std::string_view text) {
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // object check below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto from = json.find("from");
    auto id = json.find("messageId");
    if (from == json.end() || id == json.end() || !from->is_string() || !id->is_string()) return std::nullopt;
    return PushMessage{from->get<std::string>(), id->get<std::string>()};
}

}  // namespace kovalt

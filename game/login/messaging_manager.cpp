/*
 * Connects a PushService to the game for as long as this object lives. The constructor installs
 * one handler for messages and one for tokens, and the destructor removes both because they
 * capture this. Tokens go on to the KovaltMobile controller, while messages are only decoded and
 * logged. The service is held by reference and must outlive this object.
 */
#include "game/login/messaging_manager.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/log/log.h"
#include "platform/push/push_message.h"
#include "platform/push/push_service.h"

namespace kovalt {

MessagingManager::MessagingManager(PushService& service) : service_(service) {
    service_.SetMessageReceived([this](const std::string& message) { OnMessageReceived(service_, message); });
    service_.SetTokenReceived([this](const std::string& token) { OnTokenReceived(service_, token); });
}

MessagingManager::~MessagingManager() {
    service_.SetMessageReceived(nullptr);
    service_.SetTokenReceived(nullptr);
}

void MessagingManager::OnMessageReceived(PushService&, const std::string& message) {
    auto decoded = DecodePushMessage(message);
    // The warning does not quote the message that failed to decode.
    if (!decoded) {
        log::Warning("Ignoring a push message that is not in the expected form");
        return;
    }
    log::Info("From: {}", decoded->From);
    log::Info("Message ID: {}", decoded->MessageId);
}

void MessagingManager::OnTokenReceived(PushService&, const std::string& token) {
    log::Info("Received Registration Token: ");
    if (auto* controller = KovaltMobile::Instance()) controller->DoTheThing(token);
}

}  // namespace kovalt

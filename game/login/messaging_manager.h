#pragma once

#include <string>

#include "game/shell/shell_collaborators.h"

namespace kovalt {

class PushService;

// Forwards every registration token the push-messaging service issues to the
// web service, signed in or not. The token is a credential of the device: it
// is never written to the log.
class MessagingManager : public MessagingManagerBase {
public:
    explicit MessagingManager(PushService& service);
    MessagingManager(const MessagingManager&) = delete;
    MessagingManager& operator=(const MessagingManager&) = delete;
    ~MessagingManager() override;

    void OnMessageReceived(PushService& sender, const std::string& message);
    void OnTokenReceived(PushService& sender, const std::string& token);

private:
    PushService& service_;
};

}  // namespace kovalt

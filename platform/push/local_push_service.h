#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/push/push_message.h"
#include "platform/push/push_service.h"

namespace kovalt {

class DeviceKey;

// Push messaging on the desktop, where no vendor service runs: the dependency
// check always completes as available, and the installation gets one
// registration token of its own, kept sealed under the device key in a file
// readable by its owner only (the token is a credential of the device). The
// token is handed over as soon as someone listens for it; messages come from
// the desktop itself (DeliverMessage), on the main thread.
class LocalPushService final : public PushService {
public:
    LocalPushService(std::filesystem::path tokenFile, const DeviceKey& key);

    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) override;
    void SetTokenReceived(std::function<void(const std::string& token)> handler) override;
    void SetMessageReceived(std::function<void(const std::string& message)> handler) override;

    void DeliverMessage(const PushMessage& message);

private:
    std::optional<std::string> LoadOrCreateToken();
    void HandOverToken();

    std::filesystem::path tokenFile_;
    const DeviceKey& key_;
    std::optional<std::string> token_;
    // Each listener gets the token once.
    bool handedOver_ = false;
    std::function<void(const std::string&)> tokenReceived_;
    std::function<void(const std::string&)> messageReceived_;
};

}  // namespace kovalt

/*
 * Defines what a push service offers: a dependency check that reports through a callback, and one
 * handler each for tokens and messages. The status values can be turned into their names as text.
 */
#pragma once

#include <functional>
#include <string>

namespace kovalt {

enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* PushDependencyStatusName(PushDependencyStatus status);

// The push-messaging service: a dependency check that completes with a status
// (possibly on another thread), then registration tokens and received messages.
class PushService {
public:
    virtual ~PushService() = default;
    virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) = 0;
    // The handler may run before this call returns: LocalPushService hands over a token it already
    // has from inside it.
    virtual void SetTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const std::string& message)> handler) = 0;
};

inline const char* PushDependencyStatusName(PushDependencyStatus status) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new one. The return after the switch answers values outside the enum.
    switch (status) {
        case PushDependencyStatus::Available: return "Available";
        case PushDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case PushDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case PushDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case PushDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case PushDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case PushDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case PushDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace kovalt

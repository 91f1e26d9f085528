/*
 * Push messaging hangs on the device key: the constructor makes the push service only when the key
 * loads, and without it Attach leaves the platform's fields as they were.
 */
#include "app/scene/desktop_shell_services.h"

#include "game/login/messaging_manager.h"
#include "platform/links/external_pages.h"
#include "platform/log/log.h"

namespace kovalt {

DesktopShellServices::DesktopShellServices(const std::filesystem::path& dataDirectory)
    : key_(DeviceKey::LoadOrCreate(dataDirectory / "push.key")) {
    if (key_)
        push_ = std::make_unique<LocalPushService>(dataDirectory / "push-token", *key_);
    else
        log::Error("Push messaging is off: no device key for its token");
}

void DesktopShellServices::Attach(KovaltMobile::Platform& platform) {
    if (!push_) return;
    // The factory keeps this plain pointer, so it must not be called after this object is gone.
    LocalPushService* push = push_.get();
    platform.push = push;
    platform.createMessagingManager = [push] { return std::make_unique<MessagingManager>(*push); };
}

ScreenServices DesktopShellServices::Screens() { return ScreenServices{&pictures_, &links_, BuildExternalPages()}; }

}  // namespace kovalt

/*
 * Looks the store up through the controller on every call and caches nothing, so the controller's
 * Awake must have run first.
 */
#include "game/shell/device_settings.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/base/errors.h"

namespace kovalt {

SettingsStore& DeviceSettings() {
    auto* controller = KovaltMobile::Instance();
    if (!controller || !controller->platform.settings)
        throw InvalidOperationError("No settings store: the scene has no application controller with one");
    return *controller->platform.settings;
}

}  // namespace kovalt

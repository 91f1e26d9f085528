#pragma once

namespace kovalt {

class SettingsStore;

// The device's settings store, as the application controller was given it.
// Throws InvalidOperationError when there is no controller or no store: every
// view lives under the controller, so that is a fault of the scene.
SettingsStore& DeviceSettings();

}  // namespace kovalt

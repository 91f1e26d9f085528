#pragma once

#include "app/scene/navigation_scene.h"
#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/login/settings_mode.h"

namespace kovalt {

// The settings mode window under the mode view.
struct SettingsScene {
    SettingsMode* settingsMode = nullptr;
};

SettingsScene BuildSettingsScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt

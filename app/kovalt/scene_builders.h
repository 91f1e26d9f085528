#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"

namespace kovalt {

// What the builders of the screens get: the shell they add to, the desktop
// services the screens use, and the random seed when runs must repeat.
struct SceneContext {
    ShellScene& shell;
    ScreenServices screens;
    std::optional<std::uint64_t> seed;
};

using SceneBuilder = void (*)(SceneContext& context);

// Every screen the game has, in the order they are added under the shell.
std::span<const SceneBuilder> SceneBuilders();

}  // namespace kovalt

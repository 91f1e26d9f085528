#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/scene/ads_scene.h"
#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "app/scene/training_scene.h"

namespace kovalt {

// What the builders of the screens get: the shell they add to, the desktop
// services the screens use, the random seed when runs must repeat, the
// advertising service chosen and the device's training log.
struct SceneContext {
    ShellScene& shell;
    ScreenServices screens;
    std::optional<std::uint64_t> seed;
    AdsMode ads = AdsMode::House;
    TrainingLogStore* training = nullptr;
    const Clock* clock = nullptr;
    TrainingScene trainingScene{};
};

using SceneBuilder = void (*)(SceneContext& context);

// Every screen the game has, in the order they are added under the shell.
std::span<const SceneBuilder> SceneBuilders();

}  // namespace kovalt

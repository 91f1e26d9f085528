#pragma once

#include <array>

#include "app/scene/screen_parts.h"
#include "game/batting/hit_manager.h"
#include "game/spawner/pitch_countdown.h"
#include "game/spawner/spawner_node.h"
#include "platform/scene/button.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The batter's screen of a battle on the portrait canvas: the 5 by 5 swing
// grid on the field (the strike zone framed in its middle, each cell big
// enough to tap), the 3-2-1 over it, the four result stamps and the back
// button. The battle window builds it under itself; it starts hidden and the
// hit manager shows it while the player bats.
struct SwingGridScene {
    SceneObject* view = nullptr;
    HitManager* hitManager = nullptr;
    SceneObject* grid = nullptr;
    std::array<SpawnerNode*, 25> cells{};
    SceneObject* ballTemplate = nullptr;
    PitchCountdown* countdown = nullptr;
    CareerTracker* strikeLights = nullptr;
    Button* backButton = nullptr;
    SceneObject* hitImage = nullptr;
    SceneObject* badBallImage = nullptr;
    SceneObject* goodBallImage = nullptr;
    SceneObject* strikeImage = nullptr;
};

// Without its title, the band under the back button is left free for the
// battle's scoreboard.
enum class SwingGridTitle { Shown, Left };
SwingGridScene BuildSwingGridScene(SceneObject& parent, SwingGridTitle title = SwingGridTitle::Shown);

}  // namespace kovalt

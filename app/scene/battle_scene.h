#pragma once

#include "app/scene/swing_grid_scene.h"
#include "game/battle/player_button.h"
#include "game/battleflow/battle_background_manager.h"
#include "game/battleflow/battle_manager.h"
#include "game/battleflow/battle_scoreboard.h"
#include "game/battleflow/battle_transition_manager.h"
#include "platform/scene/image.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

class PictureSource;

// The screens of a battle under the battle window, on the home field's
// picture: the battle screen (scoreboard over the swing grid, where the
// composer is added too) and the announcement screen between the steps.
// Both start hidden.
struct BattleScene {
    Image* field = nullptr;
    BattleBackgroundManager* background = nullptr;
    SceneObject* battleScreen = nullptr;
    BattleManager* manager = nullptr;
    BattleScoreboard* scoreboard = nullptr;
    SwingGridScene swingGrid;
    BattleTransitionManager* announcement = nullptr;
    BattleScoreboard* announcementScoreboard = nullptr;
    SceneObject* newPitchPanel = nullptr;
    // Where the composer's screens go: over the field, under the scoreboard's prompt.
    SceneObject* composerLayer = nullptr;
};

// The field fills `window`; the background chooser is the lobby's and is
// wired to it there.
BattleScene BuildBattleScene(SceneObject& window, PictureSource* pictures);

}  // namespace kovalt

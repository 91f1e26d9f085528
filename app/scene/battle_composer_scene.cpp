#include "app/scene/battle_composer_scene.h"

namespace kovalt {

ComposeScene AddComposerToBattle(BattleScene& battle) {
    ComposeScene compose = BuildComposeScene(*battle.composerLayer);
    // Built last under the window, so it draws over the battle and the announcement.
    auto& instructions = BuildPitchInstructions(*battle.battleScreen->Parent());
    compose.manager->pitchInstructions = instructions;
    compose.manager->battleManager = *battle.manager;
    compose.hands->battleManager = *battle.manager;
    battle.manager->pitchManager = *compose.manager;
    battle.announcement->newPitch = AddNewPitchDisplays(*battle.newPitchPanel, instructions);
    return compose;
}

}  // namespace kovalt

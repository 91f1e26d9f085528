#pragma once

#include "app/scene/battle_scene.h"
#include "app/scene/compose_scene.h"

namespace kovalt {

// The composer in the battle screens: its three screens on the battle
// screen's composer layer (under the scoreboard), the instruction overlay over
// the whole battle window, and the opponent's hand on the announcement's
// new-pitch panel, all wired to the battle manager. Called once, after
// everything else of the battle window is built, so that the overlay draws
// over all of it; under the battle window the driver then finds
//   BattleScreen/Composer/PitchComposer/... (the paths of ComposeScene),
//   PitchInstructions/Card/ClearModalButton (closes the instructions),
//   Announcement/NewPitch/InfoButton (the hitter's instructions).
ComposeScene AddComposerToBattle(BattleScene& battle);

}  // namespace kovalt

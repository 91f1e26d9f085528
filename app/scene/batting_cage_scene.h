#pragma once

#include <map>

#include "app/scene/shell_scene.h"
#include "app/scene/spawner_scene_parts.h"
#include "game/spawner/batting_cage_view.h"
#include "game/swing/pitch_dropdown.h"
#include "game/swing/pitch_result.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"

namespace kovalt {

// The batting cage window under the shell's mode view: the setup panel (level
// list, one count row per pitch of each ball type, start), the play panel (the
// shared play area and the progress bar), the result panel (one row per pitch
// of each ball type, practise again), the back button and the first-visit
// instructions.
struct BattingCageScene {
    SceneObject* window = nullptr;
    BattingCageView* view = nullptr;
    SceneObject* setupPanel = nullptr;
    SceneObject* playPanel = nullptr;
    SceneObject* resultPanel = nullptr;
    Dropdown* levelList = nullptr;
    Button* startButton = nullptr;
    Button* backButton = nullptr;
    Button* practiceAgainButton = nullptr;
    Button* clearModalButton = nullptr;
    SceneObject* instructionsModal = nullptr;
    PitchTracker* tracker = nullptr;
    SpawnerPlayArea play;
    std::map<PitchKey, PitchDropdown*> countRows;
    std::map<PitchKey, PitchResult*> resultRows;
};

BattingCageScene BuildBattingCageScene(ShellScene& shell);

}  // namespace kovalt

#pragma once

#include <map>
#include <vector>

#include "app/scene/moment.h"
#include "app/scene/shell_scene.h"
#include "app/scene/spawner_scene_parts.h"
#include "game/spawner/career_result.h"
#include "game/spawner/career_scoreboard.h"
#include "game/spawner/career_tracker.h"
#include "game/spawner/career_view.h"
#include "game/spawner/result_modal.h"
#include "game/spawner/super_power_button.h"
#include "game/spawner/super_power_manager.h"
#include "platform/scene/button.h"

namespace kovalt {

// The career window under the shell's mode view: the scoreboard over the
// setup, play and result panels; the three strike lights and the hit and
// strike flash over the play area; the result card with the run's rewards;
// the super power, quit and first-visit prompts over everything.
struct CareerScene {
    SceneObject* window = nullptr;
    CareerView* view = nullptr;
    SceneObject* setupPanel = nullptr;
    SceneObject* playPanel = nullptr;
    SceneObject* resultPanel = nullptr;
    Button* backButton = nullptr;
    Button* startButton = nullptr;
    Button* superPowerButton = nullptr;
    Button* clearModalButton = nullptr;
    SceneObject* instructionsModal = nullptr;
    SceneObject* quitDialogue = nullptr;
    Button* resumeButton = nullptr;
    Button* quitButton = nullptr;
    CareerScoreboard* scoreboard = nullptr;
    CareerTracker* tracker = nullptr;
    std::vector<Image*> strikeLights;
    ResultModal* resultModal = nullptr;
    CareerResult* result = nullptr;
    motion::Moment* levelPassed = nullptr;
    Button* doubleSeedsButton = nullptr;
    SuperPowerManager* powers = nullptr;
    std::map<Power, SuperPowerButton*> powerButtons;
    SpawnerPlayArea play;
};

CareerScene BuildCareerScene(ShellScene& shell);

}  // namespace kovalt

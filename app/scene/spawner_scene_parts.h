#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"
#include "game/core/vocabulary.h"
#include "game/spawner/answer_button.h"
#include "game/spawner/pitch_countdown.h"
#include "game/spawner/pitch_type_manager.h"
#include "game/spawner/spawner_view.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

// The play area every spawner mode shares, on the portrait canvas: the ball in
// the middle, the 3-2-1 digits over it, and the answer buttons of both ball
// types in a two-column block at the bottom.
namespace kovalt {

// The pitches of a ball type in the order of the flight-time tables.
const std::vector<PitchKey>& BaseballPitchOrder();
const std::vector<PitchKey>& SoftballPitchOrder();

struct SpawnerPlayArea {
    SceneObject* spawnLocation = nullptr;
    SceneObject* ballTemplate = nullptr;
    PitchCountdown* countdown = nullptr;
    PitchTypeManager* answerButtonParent = nullptr;
    std::map<PitchKey, AnswerButton*> answerButtons;
};

struct SpawnerPanels {
    SceneObject* setup = nullptr;
    SceneObject* play = nullptr;
    SceneObject* result = nullptr;
};

// The three sub-screens of a spawner mode under its window, hidden until the
// mode shows one, and the spawner's fields pointed at them.
SpawnerPanels AddSpawnerPanels(SceneObject& window, SpawnerView& spawner);

// Builds the play area under a panel and points the spawner's fields at it.
// With the screens' art the answers wear their faces (plain, right with a
// tick, wrong with a cross) and a hit or strike is stamped over the ball.
SpawnerPlayArea BuildSpawnerPlayArea(SceneObject& playPanel, SceneObject& templateParent, SpawnerView& spawner,
                                     ScreenArt* art = nullptr);

using screen_parts::AddAnchored;

}  // namespace kovalt

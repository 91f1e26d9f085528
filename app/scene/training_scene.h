#pragma once

#include "app/scene/batting_cage_scene.h"
#include "app/scene/shell_scene.h"
#include "game/insight/training_log.h"
#include "game/insight/training_sync.h"
#include "game/insight/training_view.h"
#include "game/insight/weak_pitch_button.h"
#include "platform/scene/button.h"

namespace kovalt {

// The training log and its sender on the canvas, which is never hidden; the
// "My training" window under the mode view; and MY TRAINING on the Leaders
// tab (AddTrainingToLeaders, once the tab's statistics are built).
struct TrainingScene {
    TrainingLog* log = nullptr;
    TrainingSync* sync = nullptr;
    SceneObject* window = nullptr;
    TrainingView* view = nullptr;
    Button* backButton = nullptr;
    Button* leadersButton = nullptr;
};

TrainingScene BuildTrainingScene(ShellScene& shell, TrainingLogStore& store, const Clock& clock);

// WORK ON MY WEAK PITCHES on the cage's setup and MY TRAINING on its results.
struct CageTrainingButtons {
    Button* weakPitches = nullptr;
    Button* myTraining = nullptr;
};
CageTrainingButtons AddTrainingToCage(BattingCageScene& cage, const TrainingScene& training);

// MY TRAINING on the Leaders tab, in the slot its statistics keep beside their switch.
Button* AddTrainingToLeaders(ShellScene& shell, TrainingScene& training);

// Puts a recorder beside every mode under `modes` that judges pitches (the
// spawners and the battle's hit manager); called once they are built.
void ListenForTraining(SceneObject& modes, const TrainingScene& training);

}  // namespace kovalt

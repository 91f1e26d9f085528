#pragma once

#include "app/scene/shell_scene.h"
#include "game/insight/training_log.h"
#include "game/insight/training_sync.h"

namespace kovalt {

// The training log and its sender on the canvas, which is never hidden.
struct TrainingScene {
    TrainingLog* log = nullptr;
    TrainingSync* sync = nullptr;
};

TrainingScene BuildTrainingScene(ShellScene& shell, TrainingLogStore& store, const Clock& clock);

// Puts a recorder beside every mode under `modes` that judges pitches (the
// spawners and the battle's hit manager); called once they are built.
void ListenForTraining(SceneObject& modes, const TrainingScene& training);

}  // namespace kovalt

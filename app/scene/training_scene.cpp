#include "app/scene/training_scene.h"

#include "game/batting/hit_manager.h"
#include "game/insight/training_recorder.h"
#include "game/spawner/spawner_view.h"

namespace kovalt {

TrainingScene BuildTrainingScene(ShellScene& shell, TrainingLogStore& store, const Clock& clock) {
    TrainingScene training;
    auto& log = shell.canvas->AddComponent<TrainingLog>();
    log.store = &store;
    log.clock = &clock;
    auto& sync = shell.canvas->AddComponent<TrainingSync>();
    sync.log = log;
    training.log = &log;
    training.sync = &sync;
    return training;
}

void ListenForTraining(SceneObject& modes, const TrainingScene& training) {
    auto listen = [&](Component& mode) {
        if (mode.Owner().GetComponent<TrainingRecorder>()) return;
        auto& recorder = mode.Owner().AddComponent<TrainingRecorder>();
        recorder.log = *training.log;
        recorder.sync = *training.sync;
    };
    for (auto* spawner : modes.GetComponentsInChildren<SpawnerView>(true)) listen(*spawner);
    for (auto* hitManager : modes.GetComponentsInChildren<HitManager>(true)) listen(*hitManager);
}

}  // namespace kovalt

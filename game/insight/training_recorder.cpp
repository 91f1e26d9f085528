/*
 * Subscribes to the mode beside it while active, passes each judged pitch to the log, and on
 * deactivation stores the run and asks for a send.
 */
#include "game/insight/training_recorder.h"

#include "game/batting/hit_manager.h"
#include "game/spawner/spawner_view.h"
#include "platform/log/log.h"

namespace kovalt {

void TrainingRecorder::OnActivate() {
    auto record = [this](auto& /*sender*/, const PitchJudgedEventArgs& judged) {
        if (auto* training = log.Get()) training->Record(judged);
    };
    // The spawner wins when both are present, so a pitch is recorded from one source.
    if (auto* spawner = Owner().GetComponent<SpawnerView>())
        judged_ = spawner->OnPitchJudged().Subscribe(record);
    else if (auto* hitManager = Owner().GetComponent<HitManager>())
        judged_ = hitManager->OnPitchJudged().Subscribe(record);
    else
        log::Warning("TrainingRecorder on {}: no mode that judges pitches beside it", Owner().Name());
}

void TrainingRecorder::OnDeactivate() {
    judged_.Reset();
    auto* training = log.Get();
    if (!training || training->PendingRows() == 0) return;
    // The rows must be in the store first, because SendUnsent reads them from there and not from
    // the pending list.
    training->EndRun();
    if (auto* sender = sync.Get()) sender->SendUnsent();
}

}  // namespace kovalt

#pragma once

#include "game/insight/training_log.h"
#include "game/insight/training_sync.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt {

// Sits beside a mode that judges pitches (a spawner or the battle's hit
// manager) and writes each judged pitch to the training log. A run is the
// mode's visit: leaving the mode writes its pitches in one transaction and
// sends them on.
class TrainingRecorder : public ComponentOf<TrainingRecorder> {
public:
    Ref<TrainingLog> log;
    Ref<TrainingSync> sync;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    Subscription judged_;
};

}  // namespace kovalt

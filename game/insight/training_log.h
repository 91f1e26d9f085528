#pragma once

#include <cstddef>
#include <vector>

#include "game/core/pitch_judgement.h"
#include "platform/scene/component.h"
#include "platform/time/clock.h"
#include "platform/training/training_log_store.h"

namespace kovalt {

// The device's log of judged pitches. A run's pitches wait here and reach the
// store in one write when the run ends, so a frame that judges a pitch does no
// disk work and a run is kept whole or not at all.
class TrainingLog : public ComponentOf<TrainingLog> {
public:
    TrainingLogStore* store = nullptr;
    // The day a pitch was judged on comes from here; its timing never does.
    const Clock* clock = nullptr;

    void Record(const PitchJudgedEventArgs& judged);
    // Writes the run's pitches in one transaction.
    void EndRun();
    std::size_t PendingRows() const { return pending_.size(); }

    void OnApplicationQuit() override { EndRun(); }

private:
    std::vector<TrainingRow> pending_;
};

}  // namespace kovalt

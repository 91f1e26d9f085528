#pragma once

#include "game/core/vocabulary.h"
#include "game/insight/training_summary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One pitch's line of the training screen: its name, then the share named
// right and the median time of the last 7 days and of the time before.
class PitchFiguresRow : public ComponentOf<PitchFiguresRow> {
public:
    PitchKey pitch = PitchKey::Unassigned;
    Ref<Text> name;
    Ref<Text> recentAccuracy;
    Ref<Text> recentTime;
    Ref<Text> beforeAccuracy;
    Ref<Text> beforeTime;

    void Show(PitchKey shown, const TrainingSummary* summary);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(name);
        map.Remap(recentAccuracy);
        map.Remap(recentTime);
        map.Remap(beforeAccuracy);
        map.Remap(beforeTime);
    }
};

}  // namespace kovalt

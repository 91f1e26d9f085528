#pragma once

#include <vector>

#include "game/insight/training_summary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The last 30 days as two rows of bars, oldest at the left: the share named
// right (the full height is 100%) and the median time (the full height is the
// slowest day shown). A day without pitches has no bar.
class DayPlot : public ComponentOf<DayPlot> {
public:
    // One bar a day, oldest first, standing on the bottom of its strip.
    std::vector<Ref<Image>> accuracyBars;
    std::vector<Ref<Image>> timeBars;
    float stripHeight = 100;
    // The value at the top of the time strip ("1.20 s").
    Ref<Text> slowestText;

    void Show(const TrainingSummary* summary);
};

}  // namespace kovalt

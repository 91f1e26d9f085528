#pragma once

#include <vector>

#include "game/core/vocabulary.h"
#include "game/insight/training_summary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// Which pitch was taken for which, as a heat map: a row per pitch thrown, a
// column per pitch named, each cell's count written in it and its colour
// deeper the larger its share of the row (green on the diagonal, where the
// name was right, red off it).
class ConfusionGrid : public ComponentOf<ConfusionGrid> {
public:
    static constexpr int SIDE = 6;

    // Row by row, SIDE cells each.
    std::vector<Ref<Image>> cells;
    std::vector<Ref<Text>> counts;
    std::vector<Ref<Text>> rowLabels;
    std::vector<Ref<Text>> columnLabels;

    // Given by the scene: an empty cell, and the deepest right and wrong shades.
    Color emptyColour{0, 0, 0, 1};
    Color rightColour{0, 1, 0, 1};
    Color wrongColour{1, 0, 0, 1};

    // Shares below this are drawn this deep at least, so a single slip shows.
    static constexpr float LEAST_SHADE = 0.25f;

    void Show(const std::vector<PitchKey>& pitches, const TrainingSummary* summary);
};

}  // namespace kovalt

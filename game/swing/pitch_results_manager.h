#pragma once

#include <map>

#include "game/core/insertion_ordered_map.h"
#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The batting cage's result screen: one row per pitch type of the player's
// ball type, shown with its hit count when the run threw that type.
class PitchResultsManager : public ComponentOf<PitchResultsManager> {
public:
    Ref<SceneObject> baseballDropdowns;
    Ref<SceneObject> softballDropdowns;

    void ConfigureResults(const std::map<PitchKey, int>& scorecard);
    // Beside each shown row's hits, how many of its pitch were thrown ("OF 20").
    void ShowThrown(const InsertionOrderedMap<PitchKey, int>& thrown);
};

}  // namespace kovalt

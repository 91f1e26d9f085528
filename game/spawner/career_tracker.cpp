/*
 * Colours the strike lights in list order, with index as the next one to light.
 */
#include "game/spawner/career_tracker.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

std::vector<Ref<Image>>& CareerTracker::Lights() {
    // Collected once and then kept; an Image on the tracker's own object is left out, since it is
    // no light.
    if (hitDisplay.empty())
        for (auto* light : Owner().GetComponentsInChildren<Image>(true))
            if (&light->Owner() != &Owner()) hitDisplay.emplace_back(light);
    return hitDisplay;
}

void CareerTracker::ResetTracker(bool balk) {
    auto& lights = Lights();
    if (balk) {
        if (lights.size() > 2)
            if (auto* third = lights[2].Get()) third->color = UNLIT;
        return;
    }
    for (auto& light : lights)
        if (auto* image = light.Get()) image->color = UNLIT;
    index = 0;
}

void CareerTracker::RecordStrike() {
    auto& lights = Lights();
    // Strikes beyond the last light change nothing.
    if (index >= static_cast<int>(lights.size())) return;
    if (auto* image = lights[static_cast<std::size_t>(index)].Get()) image->color = LIT;
    ++index;
}

}  // namespace kovalt

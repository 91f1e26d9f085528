#pragma once

#include "game/progress/season_manifest.h"
#include "game/shell/mode_window.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

class ProgressDisplay;

// The season pass window: the progress header over the two rows of reward
// pictures, one per tier, the reached tiers marked. Opened from home, it asks
// the web service for the season's progress each time. It keeps the
// background sound and shows no banner, unlike the other modes.
class SeasonPass : public ComponentOf<SeasonPass, ModeWindow> {
public:
    Ref<Button> backButton;
    Ref<SeasonManifest> season;
    Ref<SceneObject> freeRoot;
    Ref<SceneObject> paidRoot;
    Ref<ProgressDisplay> progressDisplay;

    void OnActivate() override;
    void OnDeactivate() override;
    void DisplayUnlockedTiers();

    void RemapReferences(const CloneMap& map) override {
        ModeWindow::RemapReferences(map);
        map.Remap(backButton);
        map.Remap(season);
        map.Remap(freeRoot);
        map.Remap(paidRoot);
        map.Remap(progressDisplay);
    }

private:
    ControlBindings bindings_;
};

}  // namespace kovalt

#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// A button that opens a mode window, with a lock picture while the mode is
// not available. A button whose mode has no window in the scene hides itself:
// modes that are not built are not offered.
class ViewButton : public ComponentOf<ViewButton> {
public:
    ModeId targetMode = ModeId::Unassigned;
    Ref<Button> OpenModeButton;
    Ref<SceneObject> ModeLockImage;

    void SetModeAvalability(bool modeEnabled);

    void Awake() override;
    void Start() override;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(OpenModeButton);
        map.Remap(ModeLockImage);
    }
};

}  // namespace kovalt

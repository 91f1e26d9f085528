#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// One button of the navigation hub. A press focuses its tab; a button that sits
// inside a mode window first brings the navigation view back.
class TabButton : public ComponentOf<TabButton> {
public:
    TabId tabId = TabId::Unassigned;
    bool fromModeView = false;
    Ref<SceneObject> selectedImage;
    Ref<Button> button;

    TabId GetTabId() const { return tabId; }
    void ChangeFocus();
    void Highlight();
    void RemoveHighlight();

    void Awake() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(selectedImage);
        map.Remap(button);
    }

private:
    ControlBindings bindings_;
};

}  // namespace kovalt

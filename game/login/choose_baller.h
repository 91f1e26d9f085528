#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The starting-baller panel. Each of the four buttons stands for the baller
// whose picture it shows (the baller id is the picture's name); its child
// "Highlight" marks the chosen one.
class ChooseBaller : public ComponentOf<ChooseBaller> {
public:
    Ref<SceneObject> baller1Button;
    Ref<SceneObject> baller2Button;
    Ref<SceneObject> baller3Button;
    Ref<SceneObject> baller4Button;
    Ref<SceneObject> errorText;

    void OnActivate() override;
    void OnDeactivate() override;
    void DeselectButtons();
    void DisplayErrorText();
    // Whether the player has chosen a baller.
    bool HasChosen() const;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(baller1Button);
        map.Remap(baller2Button);
        map.Remap(baller3Button);
        map.Remap(baller4Button);
        map.Remap(errorText);
    }

private:
    std::array<SceneObject*, 4> Buttons() const;
    void Choose(SceneObject& button);

    ControlBindings bindings_;
};

}  // namespace kovalt

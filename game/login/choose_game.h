#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The baseball / softball panel of account creation. It chooses nothing by
// itself: a new profile already plays baseball.
class ChooseGame : public ComponentOf<ChooseGame> {
public:
    Ref<Button> baseballButton;
    Ref<Button> softballButton;
    SpriteHandle bballSelected;
    SpriteHandle bballDeselected;
    SpriteHandle sballSelected;
    SpriteHandle sballDeselected;

    void OnActivate() override;
    void OnDeactivate() override;
    void DeselectButtons();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(baseballButton);
        map.Remap(softballButton);
    }

private:
    void Choose(BallType game);

    ControlBindings bindings_;
};

}  // namespace kovalt

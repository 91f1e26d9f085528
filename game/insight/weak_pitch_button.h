#pragma once

#include "game/insight/training_sync.h"
#include "game/spawner/batting_cage_view.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"

namespace kovalt {

// "Work on my weak pitches" on the batting cage's setup: fills the count
// lists of the level chosen from the player's error rates (WeakPitchMix).
class WeakPitchButton : public ComponentOf<WeakPitchButton> {
public:
    Ref<BattingCageView> cage;
    Ref<TrainingSync> sync;
    Ref<Button> button;

    void OnActivate() override;
    void OnDeactivate() override { bindings_.Clear(); }
    void Fill();

private:
    ControlBindings bindings_;
};

}  // namespace kovalt

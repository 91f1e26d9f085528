#pragma once

#include "game/battle/pitch_composer.h"
#include "game/core/vocabulary.h"
#include "game/learn/pitch_instructions.h"
#include "game/webservice/battle_catalog.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The announcement before the batter's first pitch: which hand the opponent
// throws with. While it is shown its info button opens the hitter's
// instructions for the battle's ball type.
class NewPitchTransition : public ComponentOf<NewPitchTransition>, public NewPitchAnnouncement {
public:
    Ref<Button> infoButton;
    Ref<PitchInstructions> pitchInstructions;
    Ref<SceneObject> LeftDisplay;
    Ref<SceneObject> RightDisplay;
    // The hand pictures inside the two displays, from the battle's package.
    Ref<Image> leftHandImage;
    Ref<Image> rightHandImage;
    BallType ballType = BallType::Unassigned;

    // Shows the panel: the left display for a left-handed opponent, the right
    // one for any other hand (also one not chosen yet).
    void DisplayTransition(const BattleCatalog::BattleProfile& battleProfile) override;

    void OnActivate() override;
    void OnDeactivate() override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(infoButton);
        map.Remap(LeftDisplay);
        map.Remap(RightDisplay);
        map.Remap(leftHandImage);
        map.Remap(rightHandImage);
    }

private:
    void BindInfo();

    ControlBindings bindings_;
};

}  // namespace kovalt

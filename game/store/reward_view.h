#pragma once

#include <string>

#include "game/shell/reward_display.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The panel over the other views that shows ballers just unlocked: both of a
// family (male first) or a single one, large.
class RewardView : public ComponentOf<RewardView>, public RewardDisplay {
public:
    Ref<Image> rewardImage;
    Ref<Image> secondRewardImage;
    Ref<Button> closeButton;

    void DisplayRewards(const std::string& family) override;
    void DisplayReward(const std::string& rewardId);
    void CloseRewardView();

    void OnActivate() override;
    void OnDeactivate() override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(rewardImage);
        map.Remap(secondRewardImage);
        map.Remap(closeButton);
    }

private:
    ControlBindings bindings_;
};

}  // namespace kovalt

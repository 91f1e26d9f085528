#pragma once

#include <deque>
#include <string>

#include "game/shell/reward_display.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The panel over the other views that shows ballers just unlocked: both of a
// family (male first) or a single one, large, with their name. Rewards that
// come while one is shown wait their turn: closing shows the next, so a run
// that unlocks three families shows all three.
class RewardView : public ComponentOf<RewardView>, public RewardDisplay {
public:
    Ref<Image> rewardImage;
    Ref<Image> secondRewardImage;
    Ref<Text> rewardName;
    Ref<Button> closeButton;

    void DisplayRewards(const std::string& family) override;
    void DisplayReward(const std::string& rewardId);
    void CloseRewardView();

    void OnActivate() override;
    void OnDeactivate() override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(rewardImage);
        map.Remap(secondRewardImage);
        map.Remap(rewardName);
        map.Remap(closeButton);
    }

private:
    struct Waiting {
        bool family;
        std::string name;
    };
    // Shows the reward unless one is shown already, in which case it waits.
    void Present(Waiting reward);
    void Show(const Waiting& reward);

    std::deque<Waiting> waiting_;
    ControlBindings bindings_;
};

}  // namespace kovalt

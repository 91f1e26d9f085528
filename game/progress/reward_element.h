#pragma once

#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// One reward picture of the season pass: the picture, the mark that says
// whether its tier is reached, and a tap that shows it large with what it
// does, or, for the giveaway, the giveaway prompt.
class RewardElement : public ComponentOf<RewardElement> {
public:
    Ref<Image> RewardImage;
    Ref<Image> RewardStatus;
    Ref<Button> DisplayButton;
    bool isGiveawayElement = false;

    // The description of a super power reward, by its picture's name; empty for any other picture.
    static std::string DescriptionOf(const std::string& spriteName);

    void Hydrate(SpriteHandle rewardSprite, bool isGiveaway);
    void UnlockElement();
    void DisplayPopup();
    bool IsUnlocked() const { return unlocked_; }

    void RemapReferences(const CloneMap& map) override {
        map.Remap(RewardImage);
        map.Remap(RewardStatus);
        map.Remap(DisplayButton);
    }

private:
    ControlBindings bindings_;
    bool unlocked_ = false;
};

}  // namespace kovalt

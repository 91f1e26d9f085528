#pragma once

#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The career's result screen: the level reached after a pass, with the
// level-passed moment and the run's seeds so far, or the strikeout with the
// run's rewards (the seeds earned, and the second chance while this run still
// has it).
class CareerResult : public ComponentOf<CareerResult> {
public:
    static constexpr const char* ADVANCED_TEMPLATE = "YOU'VE ADVANCED TO {0}!";
    static constexpr const char* TOP_LEVEL_TEMPLATE = "WELCOME TO THE {0}S!";
    static constexpr const char* STRIKEOUT_TEXT = "YOU'RE OUTA HERE!";
    static constexpr const char* SEEDS_SUFFIX = " SEEDS EARNED";

    Ref<Text> resultText;
    Ref<SceneObject> rewardsView;
    Ref<Text> seedRewardText;
    Ref<Button> secondChanceButton;
    Ref<Button> closeModalButton;
    Ref<Button> startOverButton;
    Ref<Button> retryButton;
    Ref<Button> continueButton;
    // Shown only after a pass; the scene makes it a moment (a banner dropping in).
    Ref<SceneObject> levelPassedView;
    Ref<Text> runSeedsText;

    void HydrateResult(bool isSuccess);
    void CloseRewardView();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(resultText);
        map.Remap(rewardsView);
        map.Remap(seedRewardText);
        map.Remap(secondChanceButton);
        map.Remap(closeModalButton);
        map.Remap(startOverButton);
        map.Remap(retryButton);
        map.Remap(continueButton);
        map.Remap(levelPassedView);
        map.Remap(runSeedsText);
    }
};

}  // namespace kovalt

/*
 * Switches a challenge card between its plain and its completed look. Reset must run before the
 * first MarkComplete, because it keeps the badge's own sprite, which MarkComplete replaces.
 */
#include "game/progress/challenge_element.h"

#include "game/core/ui_challenges.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void ChallengeElement::MarkComplete() {
    if (auto* image = backgroundImage.Get()) image->SetSprite(UI::Challenges::GetSprite("challenges_complete"));
    if (auto* mark = completeImage.Get()) mark->Owner().SetActive(true);
    complete_ = true;
}

void ChallengeElement::Reset() {
    if (auto* image = backgroundImage.Get()) {
        // Taken once only: on later calls the image may already show the completion picture.
        if (!plainKept_) {
            plainSprite_ = image->GetSprite();
            plainKept_ = true;
        }
        image->SetSprite(plainSprite_);
    }
    if (auto* mark = completeImage.Get()) mark->Owner().SetActive(false);
    complete_ = false;
}

}  // namespace kovalt

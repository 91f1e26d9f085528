#pragma once

#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// One challenge card: its badge, which turns into the completion picture, and
// the mark that says it is done.
class ChallengeElement : public ComponentOf<ChallengeElement> {
public:
    Ref<Image> backgroundImage;
    Ref<Image> completeImage;

    void MarkComplete();
    // Back to the look of a challenge not done.
    void Reset();
    bool IsComplete() const { return complete_; }

    void RemapReferences(const CloneMap& map) override {
        map.Remap(backgroundImage);
        map.Remap(completeImage);
    }

private:
    // The badge's own picture, kept the first time the card is reset.
    SpriteHandle plainSprite_;
    bool plainKept_ = false;
    bool complete_ = false;
};

}  // namespace kovalt

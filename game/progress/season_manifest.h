#pragma once

#include <string>
#include <vector>

#include "game/progress/reward_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt {

class SceneObject;

// What the season pass shows, prepared with the scene: a template for each of
// the two reward rows and the picture of each tier in each row (names in the
// season pass package, found when the rows are made, as the package is open
// only while the window is). Elements are interleaved, tier i of the first row
// at 2i and of the second at 2i+1, and exist only while the window is open.
class SeasonManifest : public ComponentOf<SeasonManifest> {
public:
    Ref<RewardElement> freeTemplate;
    Ref<RewardElement> paidTemplate;
    std::vector<std::string> freeRewardSprites;
    std::vector<std::string> paidRewardSprites;

    const std::vector<Ref<RewardElement>>& Elements() const { return elements_; }

    void GenerateRewardElements(SceneObject& freeRoot, SceneObject& paidRoot);
    void DestroyRewardElements();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(freeTemplate);
        map.Remap(paidTemplate);
    }

private:
    std::vector<Ref<RewardElement>> elements_;
};

}  // namespace kovalt

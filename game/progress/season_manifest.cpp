/*
 * Copies the two templates into rows of rewards, one pair per tier, and keeps references to them
 * for marking and removal. The free row's length sets the number of tiers.
 */
#include "game/progress/season_manifest.h"

#include "game/core/ui_season_pass.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

RewardElement* Make(const Ref<RewardElement>& templateElement, SceneObject& root, std::size_t tier) {
    auto* original = templateElement.Get();
    if (!original) return nullptr;
    SceneObject& copy = Instantiate(original->Owner(), root);
    copy.SetName("Tier" + std::to_string(tier + 1));
    copy.SetActive(true);
    return copy.GetComponent<RewardElement>();
}

}  // namespace

void SeasonManifest::GenerateRewardElements(SceneObject& freeRoot, SceneObject& paidRoot) {
    // Makes a second call replace the rows instead of adding to them.
    DestroyRewardElements();
    const std::size_t n = freeRewardSprites.size();
    if (paidRewardSprites.size() != n) log::Warning("The season's two reward rows differ in length");
    // All slots exist from the start, so a missing template leaves empty references and does not
    // shift the others. Tier index 3 stays at 6 and 7.
    elements_.assign(2 * n, Ref<RewardElement>{});
    for (std::size_t i = 0; i < n; ++i) {
        if (auto* element = Make(freeTemplate, freeRoot, i)) {
            element->Hydrate(UI::SeasonPass::GetSprite(freeRewardSprites[i]), false);
            elements_[2 * i] = element;
        }
        // A shorter paid row gives an empty picture name for the tiers it lacks; paid names beyond
        // n are not used.
        const std::string paid = i < paidRewardSprites.size() ? paidRewardSprites[i] : std::string{};
        if (auto* element = Make(paidTemplate, paidRoot, i)) {
            // Only the last tier's paid reward is the giveaway.
            element->Hydrate(UI::SeasonPass::GetSprite(paid), i + 1 == n);
            elements_[2 * i + 1] = element;
        }
    }
}

void SeasonManifest::DestroyRewardElements() {
    // A reference may be empty, for a missing template or an element already gone, and is skipped.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (auto* element = it->Get()) element->GetScene().Destroy(element->Owner());
    elements_.clear();
}

}  // namespace kovalt

#include "game/store/reward_view.h"

#include <array>
#include <string_view>

#include "game/core/ballers.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

struct Family {
    std::string_view name;
    std::string_view first;
    std::string_view second;
};
constexpr std::array<Family, 3> kFamilies{{
    {"bronzebots", "bronzebot-male-xb", "bronzebot-female-xb"},
    {"silversluggers", "silverslugger-male-xb", "silverslugger-female-xb"},
    {"robotroyalty", "robotroyalty-male-xb", "robotroyalty-female-xb"},
}};

struct Single {
    std::string_view id;
    std::string_view picture;
};
constexpr std::array<Single, 7> kSingles{{
    {"masterballer", "masterballer-xb"},
    {"ropermale", "frozenroper-male-xb"},
    {"roperfemale", "frozenroper-female-xb"},
    {"jungstermale", "Jungster-male-xb"},
    {"jungsterfemale", "Jungster-female-xb"},
    {"heatermale", "heatereater-male-xb"},
    {"heaterfemale", "heatereater-female-xb"},
}};

void Show(const Ref<Image>& image, std::string_view picture) {
    if (auto* shown = image.Get()) shown->SetSprite(Ballers::Get512(std::string(picture)));
}

}  // namespace

void RewardView::OnActivate() {
    bindings_.Bind(closeButton, [this] { CloseRewardView(); });
}

void RewardView::OnDeactivate() { bindings_.Clear(); }

// A name the panel does not know would show an empty panel over the game: it
// stays closed and the mistake is logged.
void RewardView::DisplayRewards(const std::string& family) {
    for (const auto& entry : kFamilies) {
        if (entry.name != family) continue;
        Owner().SetActive(true);
        if (auto* second = secondRewardImage.Get()) second->Owner().SetActive(true);
        Show(rewardImage, entry.first);
        Show(secondRewardImage, entry.second);
        return;
    }
    log::Error("RewardView not setup for: " + family);
}

void RewardView::DisplayReward(const std::string& rewardId) {
    for (const auto& entry : kSingles) {
        if (entry.id != rewardId) continue;
        Owner().SetActive(true);
        if (auto* second = secondRewardImage.Get()) second->Owner().SetActive(false);
        Show(rewardImage, entry.picture);
        return;
    }
    log::Error("RewardView not setup for: " + rewardId);
}

void RewardView::CloseRewardView() { Owner().SetActive(false); }

}  // namespace kovalt

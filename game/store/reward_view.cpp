/*
 * Shows unlocked ballers one reward at a time and queues the rest. DisplayRewards and
 * DisplayReward look the name up in their tables and pass only known ones to Present, which opens
 * the panel or, if it is already active, queues the reward. CloseRewardView shows the next in the
 * queue or hides the panel.
 */
#include "game/store/reward_view.h"

#include <array>
#include <string_view>

#include "game/core/ballers.h"
#include "game/shell/kovalt_mobile.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

// name is the key callers pass, first and second are sprite names for the two images, and shown is
// the text on the panel.
struct Family {
    std::string_view name;
    std::string_view first;
    std::string_view second;
    std::string_view shown;
};
constexpr std::array<Family, 3> kFamilies{{
    {"bronzebots", "bronzebot-male-xb", "bronzebot-female-xb", "BRONZE BOTS"},
    {"silversluggers", "silverslugger-male-xb", "silverslugger-female-xb", "SILVER SLUGGERS"},
    {"robotroyalty", "robotroyalty-male-xb", "robotroyalty-female-xb", "ROBOT ROYALTY"},
}};

struct Single {
    std::string_view id;
    std::string_view picture;
    std::string_view shown;
};
// An id need not resemble its sprite: "ropermale" shows "frozenroper-male-xb". Matching is exact,
// letter case included.
constexpr std::array<Single, 7> kSingles{{
    {"masterballer", "masterballer-xb", "MASTER BALLER"},
    {"ropermale", "frozenroper-male-xb", "FROZEN ROPER"},
    {"roperfemale", "frozenroper-female-xb", "FROZEN ROPER"},
    {"jungstermale", "Jungster-male-xb", "JUNGSTER"},
    {"jungsterfemale", "Jungster-female-xb", "JUNGSTER"},
    {"heatermale", "heatereater-male-xb", "HEATER EATER"},
    {"heaterfemale", "heatereater-female-xb", "HEATER EATER"},
}};

const Family* FindFamily(const std::string& name) {
    for (const auto& entry : kFamilies)
        if (entry.name == name) return &entry;
    return nullptr;
}

const Single* FindSingle(const std::string& id) {
    for (const auto& entry : kSingles)
        if (entry.id == id) return &entry;
    return nullptr;
}

void ShowPicture(const Ref<Image>& image, std::string_view picture) {
    if (auto* shown = image.Get()) shown->SetSprite(Ballers::Get512(std::string(picture)));
}

}  // namespace

void RewardView::OnActivate() {
    bindings_.Bind(closeButton, [this] { CloseRewardView(); });
}

// Closed with its screen (a logout, say): what waited is dropped with it.
void RewardView::OnDeactivate() {
    bindings_.Clear();
    waiting_.clear();
}

// A name the panel does not know would show an empty panel over the game: it
// stays closed and the mistake is logged.
void RewardView::DisplayRewards(const std::string& family) {
    if (!FindFamily(family)) {
        log::Error("RewardView not setup for: " + family);
        return;
    }
    // The flag tells Show which table to search; a wrong one would make it dereference null.
    Present({true, family});
}

void RewardView::DisplayReward(const std::string& rewardId) {
    if (!FindSingle(rewardId)) {
        log::Error("RewardView not setup for: " + rewardId);
        return;
    }
    Present({false, rewardId});
}

void RewardView::Present(Waiting reward) {
    // The panel's active state doubles as the busy flag. With one family on screen, two more wait
    // in the order they came.
    if (Owner().ActiveSelf()) {
        waiting_.push_back(std::move(reward));
        return;
    }
    // Over the screen shown now, and closed with it.
    KovaltMobile::OpenPrompt(Owner());
    Show(reward);
}

void RewardView::Show(const Waiting& reward) {
    auto* second = secondRewardImage.Get();
    std::string_view name;
    if (reward.family) {
        // Dereferenced without a test, because DisplayRewards lets only known families through.
        const Family& family = *FindFamily(reward.name);
        ShowPicture(rewardImage, family.first);
        ShowPicture(secondRewardImage, family.second);
        // A single reward shown before may have hidden the second image.
        if (second) second->Owner().SetActive(true);
        name = family.shown;
    } else {
        const Single& single = *FindSingle(reward.name);
        ShowPicture(rewardImage, single.picture);
        if (second) second->Owner().SetActive(false);
        name = single.shown;
    }
    if (auto* text = rewardName.Get()) text->text = std::string(name);
}

void RewardView::CloseRewardView() {
    if (!waiting_.empty()) {
        // Moved out first, because pop_front destroys the element that Show would otherwise refer
        // to.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // Calls Show and not Present, which would find the panel still active and queue the reward
        // again.
        Show(next);
        return;
    }
    Owner().SetActive(false);
}

}  // namespace kovalt

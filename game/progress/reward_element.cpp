/*
 * Sets up one reward picture and fills the shared popup when it is tapped. Hydrate comes first: it
 * sets the picture, resets the mark to locked and binds the tap. UnlockElement later changes only
 * the mark and its flag, and the popup opens the same way for locked and unlocked rewards. Its
 * words are looked up from the name of the sprite on show.
 */
#include "game/progress/reward_element.h"

#include <array>
#include <utility>

#include "game/core/ui_season_pass.h"
#include "game/shell/display_modal.h"
#include "game/store/store_products.h"

namespace kovalt {

std::string RewardElement::DescriptionOf(const std::string& spriteName) {
    // The store sells the same powers and words them the same way.
    static constexpr std::array<std::pair<std::string_view, Products>, 5> powers{{
        {"reward-superpower-agent_large", Products::Agent},
        {"reward-superpower-balk_large", Products::Balk},
        {"reward-superpower-scouted_large", Products::Scouted},
        {"reward-superpower-topprospect_large", Products::TopProspect},
        {"reward-superpower-2010_large", Products::TwentyTen},
    }};
    for (const auto& [name, product] : powers)
        if (spriteName == name)
            if (const StoreProduct* item = FindProduct(product)) return item->description;
    // Also reached when the name matches but the store has no such product.
    return {};
}

void RewardElement::Hydrate(SpriteHandle rewardSprite, bool isGiveaway) {
    isGiveawayElement = isGiveaway;
    if (auto* image = RewardImage.Get()) image->SetSprite(std::move(rewardSprite));
    // A new element starts locked until its tier is marked.
    if (auto* status = RewardStatus.Get()) status->SetSprite(UI::SeasonPass::GetSprite("tier-locked"));
    unlocked_ = false;
    // Cleared first, so hydrating an element again does not leave two tap handlers.
    bindings_.Clear();
    bindings_.Bind(DisplayButton, [this] { DisplayPopup(); });
}

void RewardElement::UnlockElement() {
    if (auto* status = RewardStatus.Get()) status->SetSprite(UI::SeasonPass::GetSprite("tier-unlocked"));
    unlocked_ = true;
}

void RewardElement::DisplayPopup() {
    auto* modal = DisplayModal::Instance();
    if (!modal) return;
    if (isGiveawayElement) {
        modal->ShowGiveaway();
        return;
    }
    modal->ShowThing();
    auto* image = RewardImage.Get();
    // Without an image the name is empty, matches no power and so brings no description.
    const std::string name = image ? image->SpriteName() : std::string{};
    if (auto* display = modal->Display.Get()) {
        // The popup is shared, so without an image its picture is cleared; otherwise the last
        // reward's picture would stay.
        if (image)
            display->SetSprite(image->GetSprite());
        else
            display->ClearSprite();
    }
    if (auto* more = modal->MoreInfoText.Get()) {
        // An earlier reward without a description may have left this text hidden.
        more->Owner().SetActive(true);
        more->text.clear();
        const std::string description = DescriptionOf(name);
        if (description.empty())
            more->Owner().SetActive(false);
        else
            more->text = description;
    }
}

}  // namespace kovalt

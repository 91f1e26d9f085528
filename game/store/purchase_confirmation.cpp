/*
 * Fills the window for one store item and runs its purchase with seeds. Both loaders wrap the
 * matching service request as a Purchase and pass it to Load, which sets the texts, pictures and
 * buy button. Buy starts the request and lets the reply reach the window only if opening_ is
 * unchanged; Load and CleanAndClose both raise that counter. CleanAndClose has to come between two
 * openings, since Load adds pictures without removing earlier ones and leaves the result images
 * alone.
 */
#include "game/store/purchase_confirmation.h"

#include <fmt/format.h>

#include "game/shell/kovalt_mobile.h"
#include "game/store/store_products.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {

// The purchase requests and the reload after them outlive the window: they
// run on the controller, which is there for the whole run.
Component& RequestOwner(Component& fallback) {
    if (auto* controller = KovaltMobile::Instance()) return *controller;
    return fallback;
}

// Side by side across the content area, each keeping its shape.
void AddPictures(SceneObject& content, const std::vector<SpriteHandle>& sprites) {
    // Equal shares of the width, used as anchors: two sprites get 0 to 0.5 and 0.5 to 1. The empty
    // case only avoids a division by zero, as the loop then adds nothing.
    const float share = sprites.empty() ? 1.0f : 1.0f / static_cast<float>(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto& picture = content.AddChild("Picture" + std::to_string(i));
        picture.rect.anchorMin = {share * static_cast<float>(i), 0};
        picture.rect.anchorMax = {share * static_cast<float>(i + 1), 1};
        picture.rect.size = {-16, 0};
        auto& image = picture.AddComponent<Image>();
        image.color = {1, 1, 1, 1};
        image.preserveAspect = true;
        image.SetSprite(sprites[i]);
    }
}

// Why the buy button is inert, in words, before the player wonders; empty while it is live.
std::string InertReason(bool owned, int seeds, int cost) {
    // Ownership goes first, so an owned baller is not reported as short of seeds.
    if (owned) return "YOU OWN THIS BALLER";
    if (seeds >= cost) return {};
    // At least 1 here: 70 seeds against a cost of 71 give "1 MORE SEED NEEDED", and 50 seeds give
    // "21 MORE SEEDS NEEDED".
    const int missing = cost - seeds;
    return fmt::format("{} MORE SEED{} NEEDED", missing, missing == 1 ? "" : "S");
}

}  // namespace

void PurchaseConfirmation::LoadBallerConfirmation(std::string productId, std::string price,
                                                  const std::vector<SpriteHandle>& sprites) {
    // The text may still be showing from a super power opened before.
    if (auto* info = InfoText.Get()) info->Owner().SetActive(false);
    const bool owned = CheckBallerOwnership(productId);
    // The request keeps its own copy, because productId is moved away in the call below and the
    // lambda outlives this method.
    const std::string id = productId;
    Load(std::move(productId), price, sprites, !owned, [id](auto success, auto failed) {
        return DBHelper::TryBallerPurchase(id, std::move(success), std::move(failed));
    });
}

void PurchaseConfirmation::LoadSuperPowerConfirmation(std::string productId, std::string price, std::string info,
                                                      const std::vector<SpriteHandle>& sprites) {
    if (auto* text = InfoText.Get()) {
        text->text = std::move(info);
        text->Owner().SetActive(true);
    }
    const std::string id = productId;
    // live is true here: a super power has no ownership check, so only a lack of seeds makes its
    // button inert.
    Load(std::move(productId), price, sprites, true, [id](auto success, auto failed) {
        return DBHelper::TrySuperPowerPurchase(id, std::move(success), std::move(failed));
    });
}

void PurchaseConfirmation::Load(std::string productId, const std::string& price,
                                const std::vector<SpriteHandle>& sprites, bool live, Purchase purchase) {
    // Raised before anything is filled in, so a late reply to an earlier purchase cannot mark this
    // item.
    ++opening_;
    productId_ = std::move(productId);
    const StoreProduct* product = FindProductById(productId_);
    // An unknown id blanks the name and kind, so those of the previous item do not linger.
    if (auto* name = NameText.Get()) name->text = product ? product->DisplayName() : std::string();
    if (auto* kind = KindText.Get()) kind->text = product ? product->Kind() : std::string();
    if (auto* content = Content.Get()) AddPictures(*content, sprites);

    auto profile = PlayerProfile::Instance();
    int seeds = profile ? profile->SeedCount : 0;
    // The price must start with a plain whole number that fits an int, or std::stoi throws. It
    // must have no separators: "1,200" would be read as 1.
    const int cost = std::stoi(price);
    if (auto* status = StatusText.Get()) {
        // The loaders pass live as false only for an owned baller, so its negation stands for
        // ownership.
        status->text = InertReason(!live, seeds, cost);
        status->Owner().SetActive(!status->text.empty());
    }
    auto* button = SeedsButton.Get();
    if (!button) return;
    // The same comparison as in InertReason; change both together, or the button could be inert
    // with no reason shown.
    button->SetInteractable(live && seeds >= cost);
    // Drops the previous item's purchase, so a tap buys only this one.
    seedsBinding_.Clear();
    seedsBinding_.Bind(SeedsButton, [this, purchase = std::move(purchase)] { Buy(purchase); });
    button->Owner().SetActive(true);
    if (auto* label = button->Owner().GetComponentInChildren<Text>(true)) label->text = price;
}

void PurchaseConfirmation::Buy(const Purchase& purchase) {
    auto* button = SeedsButton.Get();
    // A second tap before the first is answered buys nothing more.
    if (!button || !button->Interactable()) return;
    // Stays inert after either reply; only another Load can make it live again.
    button->SetInteractable(false);
    Ref<PurchaseConfirmation> self(this);
    const int opening = opening_;
    // Gives the window only if it still exists and is in the same opening. With opening_ at 3 on
    // the tap, closing makes it 4 and the result is null.
    auto shown = [self, opening]() -> PurchaseConfirmation* {
        auto* window = self.Get();
        return window && window->opening_ == opening ? window : nullptr;
    };
    // Copied because CleanAndClose may empty productId_ before the reply comes.
    const std::string productId = productId_;
    Component& owner = RequestOwner(*this);
    // The callbacks hold copies and the checked reference instead of this, since the window may be
    // gone when they run.
    StartRoutine(owner, purchase(
                            [shown, productId, &owner] {
                                // Charged: the profile is reloaded whether the window is still open or not.
                                StartRoutine(owner, DBHelper::TryBananaLogin(nullptr, nullptr, nullptr));
                                if (auto* window = shown()) window->DisplaySuccess(productId);
                            },
                            [shown] {
                                if (auto* window = shown()) window->DisplayFailed();
                            }));
}

bool PurchaseConfirmation::CheckBallerOwnership(const std::string& productId) {
    const StoreProduct* product = FindProductById(productId);
    auto profile = PlayerProfile::Instance();
    if (!product || product->IsSuperPower() || !profile) return false;
    // ownership is a pointer to a profile member, so each baller product names its own flag. The
    // test above keeps super powers and unknown ids from reaching it.
    return (*profile).*(product->ownership);
}

void PurchaseConfirmation::CleanAndClose() {
    // Cuts the window off from a request still under way; the request itself goes on.
    ++opening_;
    productId_.clear();
    seedsBinding_.Clear();
    if (auto* success = SuccessImage.Get()) success->SetActive(false);
    if (auto* failed = FailedImage.Get()) failed->SetActive(false);
    if (auto* content = Content.Get()) {
        // Hidden at once and gone at the end of the frame, so a window opened
        // again in the same frame shows only its own pictures.
        for (auto& child : content->Children()) {
            // A child removed earlier in this frame is still in the list and must not be destroyed
            // twice.
            if (child->IsBeingDestroyed()) continue;
            child->SetActive(false);
            GetScene().Destroy(*child);
        }
    }
    Owner().SetActive(false);
}

void PurchaseConfirmation::DisplaySuccess(const std::string&) {
    if (auto* success = SuccessImage.Get()) success->SetActive(true);
}

// The image stays on until CleanAndClose hides it.
void PurchaseConfirmation::DisplayFailed() {
    if (auto* failed = FailedImage.Get()) failed->SetActive(true);
}

}  // namespace kovalt

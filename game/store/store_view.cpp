/*
 * Runs the store tab while it is active: a tap on an item is first announced as an event and then
 * opens the confirmation window, filled from the product table. The handlers live in bindings_
 * from activation to deactivation. Ownership marks are set on activation and again whenever the
 * profile is updated.
 */
#include "game/store/store_view.h"

#include "game/store/store_products.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void StoreView::OnActivate() {
    TabView::OnActivate();
    if (auto* list = content.Get()) list->ScrollToTop();
    for (auto* item : Owner().GetComponentsInChildren<StoreButton>()) {
        // The handler keeps a Ref instead of the raw pointer, since the item may be gone by the
        // time of a tap; Get() then gives null and the tap is dropped.
        Ref<StoreButton> ref(item);
        bindings_.Bind(Ref<Button>(item->Owner().GetComponent<Button>()), [this, ref] {
            auto* tapped = ref.Get();
            if (!tapped) return;
            selected_.RaiseToSubscribers(*this, StoreButtonSelectedEventArgs(*tapped));
            OpenConfirmationWindow(tapped->TempName);
        });
    }
    bindings_.Bind(closeModalPanel, [this] { Close(); });
    bindings_.Bind(closeButton, [this] { Close(); });
    // A purchase reloads the profile: the new baller is marked owned at once.
    bindings_.Subscribe(PlayerProfile::OnProfileUpdated(), [this](auto&, auto&) { ShowOwnedMarks(); });
    ShowOwnedMarks();
}

// An item without a mark, or with a value that is not in the product table, is left as it is.
void StoreView::ShowOwnedMarks() {
    for (auto* item : Owner().GetComponentsInChildren<StoreButton>(true)) {
        auto* mark = item->ownedMark.Get();
        const StoreProduct* product = FindProduct(item->TempName);
        if (mark && product) mark->SetActive(PurchaseConfirmation::CheckBallerOwnership(product->productId));
    }
}

void StoreView::OnDeactivate() {
    TabView::OnDeactivate();
    // OnActivate binds everything anew, so handlers left here would run twice per tap after the
    // next activation.
    bindings_.Clear();
    Close();
}

void StoreView::Close() {
    if (auto* window = purchaseConfirmation.Get()) window->CleanAndClose();
    if (auto* panel = closeModalPanel.Get()) panel->Owner().SetActive(false);
}

// A value that is not a power gives an empty handle.
SpriteHandle StoreView::PowerSprite(Products power) const {
    switch (power) {
        case Products::Agent: return agentSprite;
        case Products::Balk: return balkSprite;
        case Products::Scouted: return scoutedSprite;
        case Products::TopProspect: return topProspectSprite;
        case Products::TwentyTen: return twentyTenSprite;
        default: return {};
    }
}

void StoreView::OpenConfirmationWindow(Products tempName) {
    const StoreProduct* product = FindProduct(tempName);
    // Thrown before the window is touched, so an unknown value leaves an open confirmation as it
    // was.
    if (!product) throw NotImplementedError("Case not implemented for: " + std::to_string(static_cast<int>(tempName)));
    auto* window = purchaseConfirmation.Get();
    if (!window) return;
    // What an earlier opening left (pictures, its buy action) goes first.
    window->CleanAndClose();
    if (auto* panel = closeModalPanel.Get()) panel->Owner().SetActive(true);
    window->Owner().SetActive(true);
    if (product->IsSuperPower()) {
        window->LoadSuperPowerConfirmation(product->productId, "100", product->description, {PowerSprite(tempName)});
        return;
    }
    std::vector<SpriteHandle> sprites;
    // Without a picture source each id still adds an empty handle, so the sprites keep the number
    // and order of the product's pictures.
    for (const auto& id : product->ballerPictures) sprites.push_back(pictures ? pictures->Get256(id) : SpriteHandle{});
    window->LoadBallerConfirmation(product->productId, product->price, sprites);
}

}  // namespace kovalt

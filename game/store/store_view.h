#pragma once

#include <vector>

#include "game/core/picture_source.h"
#include "game/core/vocabulary.h"
#include "game/shell/tab_view.h"
#include "game/store/purchase_confirmation.h"
#include "game/store/store_button.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The store tab: a list of items, each a button that names what it sells; a
// tap opens the purchase confirmation over a full-screen panel that closes it.
class StoreView : public ComponentOf<StoreView, TabView> {
public:
    class SelectedEvent : public EventSource<StoreView, StoreButtonSelectedEventArgs> {
        friend class StoreView;
    };

    SpriteHandle agentSprite;
    SpriteHandle balkSprite;
    SpriteHandle scoutedSprite;
    SpriteHandle topProspectSprite;
    SpriteHandle twentyTenSprite;
    Ref<ScrollArea> content;
    Ref<PurchaseConfirmation> purchaseConfirmation;
    Ref<Button> closeModalPanel;
    // The window's own close control; closes it as the panel does.
    Ref<Button> closeButton;
    // The baller pictures; set by the scene.
    PictureSource* pictures = nullptr;

    static constexpr const char* professionalMaleID = "Professional_Male";
    static constexpr const char* professionalFemaleID = "Professional_Female";
    static constexpr const char* allStarMaleID = "AllStar_Male";
    static constexpr const char* allStarFemaleID = "AllStar_Female";
    static constexpr const char* hoferMaleID = "Hofer_Male";
    static constexpr const char* hoferFemaleID = "Hofer_Female";
    static constexpr const char* battlerMaleID = "Battler_Male";
    static constexpr const char* battlerFemaleID = "Battler_Female";
    static constexpr const char* silverMaleID = "SilverSuper_Male";
    static constexpr const char* silverFemaleID = "SilverSuper_Female";
    static constexpr const char* goldieMaleID = "Goldie_Male";
    static constexpr const char* goldieFemaleID = "Goldie_Female";
    static constexpr const char* roperFemaleID = "FrozenRoper_Female";
    static constexpr const char* roperMaleID = "FrozenRoper_Male";
    static constexpr const char* heaterFemaleID = "HeaterEater_Female";
    static constexpr const char* heaterMaleID = "HeaterEater_Male";
    static constexpr const char* jungsterFemaleID = "Jungster_Female";
    static constexpr const char* jungsterMaleID = "Jungster_Male";
    static constexpr const char* masterBallerID = "MasterBaller";

    void OnActivate() override;
    void OnDeactivate() override;
    // NotImplementedError for Unassigned or a value the store does not sell.
    void OpenConfirmationWindow(Products tempName);
    SelectedEvent& OnStoreButtonSelected() { return selected_; }

    void RemapReferences(const CloneMap& map) override {
        TabView::RemapReferences(map);
        map.Remap(content);
        map.Remap(purchaseConfirmation);
        map.Remap(closeModalPanel);
        map.Remap(closeButton);
    }

private:
    SpriteHandle PowerSprite(Products power) const;
    void Close();
    void ShowOwnedMarks();

    ControlBindings bindings_;
    SelectedEvent selected_;
};

}  // namespace kovalt

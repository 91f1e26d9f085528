/*
 * Opens and closes the season pass window. Opening hides the header pictures, loads the picture
 * package, builds the locked rewards and asks for the progress. The reply goes to the progress
 * display, which counts the tiers and calls DisplayUnlockedTiers back.
 */
#include "game/progress/season_pass.h"

#include "game/core/ui.h"
#include "game/progress/progress_display.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/db_helper.h"
#include "platform/scene/scene.h"

namespace kovalt {

void SeasonPass::OnActivate() {
    // Otherwise the header pictures of an earlier visit would show until the reply comes.
    if (auto* display = progressDisplay.Get()) display->HideUnloaded();
    // Must come before the rewards are made, as they look up their pictures by name in this
    // package.
    UI::LoadSeasonPassBundle();
    bindings_.Bind(backButton, [] {
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    auto* manifest = season.Get();
    auto* free = freeRoot.Get();
    auto* paid = paidRoot.Get();
    if (manifest && free && paid) manifest->GenerateRewardElements(*free, *paid);
    // The reply is dropped with the routine when the window closes first.
    StartRoutine(*this, DBHelper::FetchSeasonProgress([display = progressDisplay](const std::string& text) {
        if (auto* shown = display.Get()) shown->UpdateDisplay(text);
    }));
}

void SeasonPass::OnDeactivate() {
    UI::UnloadSeasonPassBundle();
    bindings_.Clear();
    if (auto* manifest = season.Get()) manifest->DestroyRewardElements();
}

void SeasonPass::DisplayUnlockedTiers() {
    auto* display = progressDisplay.Get();
    auto* manifest = season.Get();
    if (!display || !manifest || display->CurrentTier <= 0) return;
    const auto& elements = manifest->Elements();
    // Three reached tiers unlock elements 0 to 5. The second bound ends the loop when there are
    // fewer reward pairs than reached tiers.
    for (std::size_t i = 0; i < static_cast<std::size_t>(display->CurrentTier) && 2 * i < elements.size(); ++i) {
        if (auto* element = elements[2 * i].Get()) element->UnlockElement();
        if (2 * i + 1 < elements.size())
            if (auto* element = elements[2 * i + 1].Get()) element->UnlockElement();
    }
}

}  // namespace kovalt

/*
 * Ties the ad banner and the background sound to the showing of a mode window. Activation starts a
 * routine that polls for the banner and, for most modes, empties the background channel;
 * deactivation hides the banner and swaps a foreign clip back to the ambient one. The flag
 * isModeActive links the two, since the routine can outlast the showing that started it.
 */
#include "game/shell/mode_window.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/ads/ad_service.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
constexpr const char* kBannerPlacement = "Banner";
}  // namespace

void ModeWindow::OnActivate() {
    isModeActive = true;
    StartRoutine(*this, ShowBannerOnReady());
    if (viewId != ModeId::Battle && viewId != ModeId::Settings && viewId != ModeId::SeasonPass) {
        if (auto* controller = KovaltMobile::Instance()) {
            controller->BackgroundSource.Stop();
            controller->BackgroundSource.ClearClip();
        }
    }
}

void ModeWindow::OnDeactivate() {
    KovaltMobile* controller = KovaltMobile::Instance();
    if (controller && controller->platform.ads) controller->platform.ads->HideBanner();
    isModeActive = false;
    if (!controller) return;
    SoundChannel& background = controller->BackgroundSource;
    // An empty channel is left empty here; only a clip that is set gets replaced.
    if (!background.HasClip()) return;
    AudioClipRef ambient = controller->AmbientClip();
    std::string ambientName = ambient ? ambient->name : std::string{};
    // Comparing names lets an ambient loop that is already set play on instead of starting over.
    if (background.ClipName() != ambientName) {
        background.Stop();
        background.SetClip(ambient);
        background.Play();
    }
}

Routine ModeWindow::ShowBannerOnReady() {
    KovaltMobile* controller = KovaltMobile::Instance();
    AdService* ads = controller ? controller->platform.ads : nullptr;
    if (!ads) co_return;
    while (!ads->IsReady(kBannerPlacement)) co_await WaitSeconds(0.5);
    // The window may have been hidden during the wait, and a banner shown now would stay over
    // another screen.
    if (!isModeActive) co_return;
    ads->SetBannerPosition(BannerPosition::BottomCenter);
    ads->ShowBanner(kBannerPlacement);
}

}  // namespace kovalt

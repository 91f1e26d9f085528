/*
 * Prepares the navigation view each time it is shown: the banner goes away, then the player's
 * active game decides the lock text and the hub's sprites. Without a profile or an assigned game,
 * text and pictures stay as they were.
 */
#include "game/shell/navigation_view.h"

#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/ads/ad_service.h"
#include "platform/base/errors.h"

namespace kovalt {

void NavigationView::OnActivate() {
    auto* controller = KovaltMobile::Instance();
    if (controller && controller->platform.ads) controller->platform.ads->HideBanner();

    auto profile = PlayerProfile::Instance();
    BallType game = profile ? profile->ActiveGameType : BallType::Unassigned;
    const std::vector<SpriteHandle>* sprites = nullptr;
    if (game == BallType::Baseball) {
        if (auto* lock = pvpLockText.Get()) lock->text = "REACH MAJORS\r\nTO UNLOCK";
        sprites = &baseballSprites;
    } else if (game == BallType::Softball) {
        if (auto* lock = pvpLockText.Get()) lock->text = "REACH OLYMPICS\r\nTO UNLOCK";
        sprites = &softballSprites;
    }
    if (sprites) {
        // Sprites and images are paired by index, so both lists need the same length and order; a
        // mismatch throws before a single button is changed.
        if (sprites->size() != buttonImages.size()) throw NotImplementedError("Sprite and Button Images don't align");
        for (std::size_t i = 0; i < buttonImages.size(); ++i)
            if (auto* image = buttonImages[i].Get()) image->SetSprite((*sprites)[i]);
    }
}

}  // namespace kovalt

#pragma once

#include "app/scene/career_scene.h"
#include "app/scene/shell_scene.h"
#include "game/store/ads_manager.h"
#include "platform/ads/house_ad_service.h"

namespace kovalt {

// Which advertising service the game uses: the desktop's house ads, none, or
// house ads that always fail.
enum class AdsMode { House, Off, Fail };

struct AdsScene {
    AdsManager* manager = nullptr;
    // Null with the ads off.
    HouseAdService* service = nullptr;
};

// The advertising manager, wired to the career's result screen, and the
// house ad service over everything (its card and banner are the canvas's
// last child, so they draw on top). Call it after every other screen is built.
AdsScene BuildAdsScene(ShellScene& shell, CareerScene& career, AdsMode mode);

}  // namespace kovalt

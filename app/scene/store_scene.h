#pragma once

#include <map>

#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/core/vocabulary.h"
#include "game/store/locker_room_view.h"
#include "game/store/purchase_confirmation.h"
#include "game/store/reward_view.h"
#include "game/store/store_button.h"
#include "game/store/store_view.h"

namespace kovalt {

// The store tab (a scrolling grid of product cards and the purchase
// confirmation over a dim panel), the locker room tab (ball-type switch, the
// picked baller large, the grid of owned ballers) and the reward panel over
// every view. StoreView and LockerRoomView take the places of the shell's
// plain tabs; the reward panel becomes the modal view's reward display.
struct StoreScene {
    StoreView* store = nullptr;
    std::map<Products, StoreButton*> items;
    PurchaseConfirmation* confirmation = nullptr;
    Button* closeModalPanel = nullptr;
    LockerRoomView* locker = nullptr;
    Button* baseballButton = nullptr;
    Button* softballButton = nullptr;
    Button* saveButton = nullptr;
    RewardView* reward = nullptr;
};

StoreScene BuildStoreScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt

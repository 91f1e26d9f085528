#pragma once

#include <map>

#include "app/scene/prompts_scene.h"
#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/battle/friends_list.h"
#include "game/shell/home_view.h"
#include "game/shell/hud_manager.h"
#include "game/shell/navigation_view.h"
#include "game/shell/view_button.h"

namespace kovalt {

// The navigation view's own parts: the heads-up display over the tabs and the
// home tab with its mode buttons and friends list. NavigationView and
// HomeView take the places of the shell's plain view and tab.
struct NavigationScene {
    NavigationView* navigationView = nullptr;
    HudManager* hud = nullptr;
    HomeView* homeView = nullptr;
    FriendsList* friendsList = nullptr;
    std::map<ModeId, ViewButton*> modeButtons;
};

NavigationScene BuildNavigationScene(ShellScene& shell, const PromptsScene& prompts, const ScreenServices& services);

}  // namespace kovalt

#pragma once

#include <map>

#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"
#include "game/core/vocabulary.h"
#include "game/shell/kovalt_mobile.h"
#include "game/shell/tab_button.h"
#include "game/shell/tab_view.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"

namespace kovalt {

// The frame of the game on the 1080 by 1920 portrait canvas: the controller,
// the three top-level views, the five tabs with their buttons (icon above
// label) in the tab bar at the bottom, and the season countdown on its own
// line under the heads-up bar. Views of the modes are added under modeView by
// their own builders; `art` gives them the screens' own pictures.
//
// The navigation view's bands, top to bottom: heads-up bar (HUD_HEIGHT),
// countdown line (COUNTDOWN_HEIGHT), the tabs' area, tab bar (TAB_BAR_HEIGHT).
struct ShellScene {
    static constexpr float COUNTDOWN_HEIGHT = 72;

    SceneObject* canvas = nullptr;
    ScreenArt* art = nullptr;
    KovaltMobile* controller = nullptr;
    SceneObject* loginView = nullptr;
    SceneObject* navigationView = nullptr;
    SceneObject* modeView = nullptr;
    SceneObject* navigationHub = nullptr;
    std::map<TabId, TabView*> tabs;
    std::map<TabId, TabButton*> tabButtons;
    Text* giveawayTimer = nullptr;
    Text* seasonPassTimer = nullptr;
};

ShellScene BuildShellScene(Scene& scene, const KovaltMobile::Platform& platform);

using screen_parts::AddFullPanel;

}  // namespace kovalt

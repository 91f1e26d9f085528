#pragma once

#include <array>

#include "app/scene/screen_services.h"
#include "app/scene/shell_scene.h"
#include "game/progress/challenges_view.h"
#include "game/progress/leaderboard_display.h"
#include "game/progress/progress_display.h"
#include "game/progress/season_pass.h"
#include "game/progress/stats_view.h"

namespace kovalt {

// The season pass window (the progress header over the track of tiers, a
// reward of each row beside each tier number), the challenges tab (five cards
// with a done mark) and the statistics tab (the player's numbers, or the two
// leaderboards, with room beside the switch for a second button). The
// progress header becomes the controller's season progress sink, so it must
// be built before the career, which hands its replies to the same one.
struct ProgressScene {
    SeasonPass* seasonPass = nullptr;
    ProgressDisplay* progressDisplay = nullptr;
    SeasonManifest* manifest = nullptr;
    ChallengesView* challenges = nullptr;
    StatsView* stats = nullptr;
    LeaderboardDisplay* leaderboard = nullptr;
    Button* switchButton = nullptr;
    // Where a further button of the statistics tab goes, beside the switch.
    SceneObject* statsSpareSlot = nullptr;
};

void BuildSeasonPassScene(ShellScene& shell, ProgressScene& built);
void BuildChallengesScene(ShellScene& shell, ProgressScene& built, const ScreenServices& services);
void BuildStatsScene(ShellScene& shell, ProgressScene& built);

ProgressScene BuildProgressScene(ShellScene& shell, const ScreenServices& services);

}  // namespace kovalt

/*
 * Passes one ProgressScene through the season pass, challenges and statistics builders in turn,
 * then returns it.
 */
#include "app/scene/progress_scene.h"

namespace kovalt {

ProgressScene BuildProgressScene(ShellScene& shell, const ScreenServices& services) {
    ProgressScene built;
    BuildSeasonPassScene(shell, built);
    BuildChallengesScene(shell, built, services);
    BuildStatsScene(shell, built);
    return built;
}

}  // namespace kovalt

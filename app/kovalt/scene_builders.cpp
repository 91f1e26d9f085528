#include "app/kovalt/scene_builders.h"

#include "app/scene/batting_cage_scene.h"
#include "app/scene/learn_scene.h"
#include "app/scene/sign_in_shell_scene.h"

namespace kovalt {

namespace {

void AddSignInAndShell(SceneContext& context) { BuildSignInShellScene(context.shell, context.screens); }

void AddBattingCage(SceneContext& context) {
    BattingCageScene cage = BuildBattingCageScene(context.shell);
    if (context.seed) cage.view->randomSeed = context.seed;
}

void AddLearn(SceneContext& context) { BuildLearnScene(context.shell); }

// A new screen is one line here.
constexpr SceneBuilder kBuilders[] = {
    &AddSignInAndShell,
    &AddLearn,
    &AddBattingCage,
};

}  // namespace

std::span<const SceneBuilder> SceneBuilders() { return kBuilders; }

}  // namespace kovalt

#include "app/kovalt/scene_builders.h"

#include "app/scene/ads_scene.h"
#include "app/scene/batting_cage_scene.h"
#include "app/scene/career_scene.h"
#include "app/scene/learn_scene.h"
#include "app/scene/lobby_scene.h"
#include "app/scene/progress_scene.h"
#include "app/scene/sign_in_shell_scene.h"
#include "app/scene/store_scene.h"
#include "app/scene/training_scene.h"
#include "game/login/settings_mode.h"

namespace kovalt {

namespace {

void AddSignInAndShell(SceneContext& context) { BuildSignInShellScene(context.shell, context.screens); }

void AddBattingCage(SceneContext& context) {
    BattingCageScene cage = BuildBattingCageScene(context.shell);
    if (context.seed) cage.view->randomSeed = context.seed;
    if (context.trainingScene.sync) AddTrainingToCage(cage, context.trainingScene);
}

void AddTraining(SceneContext& context) {
    if (!context.training || !context.clock) return;
    context.trainingScene = BuildTrainingScene(context.shell, *context.training, *context.clock);
    for (auto* settings : context.shell.modeView->GetComponentsInChildren<SettingsMode>(true))
        settings->trainingSync = *context.trainingScene.sync;
}

// Last: the recorders sit beside every mode that judges pitches, and the
// Leaders tab's statistics are built.
void ConnectTraining(SceneContext& context) {
    if (!context.trainingScene.log) return;
    ListenForTraining(*context.shell.modeView, context.trainingScene);
    AddTrainingToLeaders(context.shell, context.trainingScene);
}

void AddLearn(SceneContext& context) { BuildLearnScene(context.shell); }

void AddStore(SceneContext& context) { BuildStoreScene(context.shell, context.screens); }

void AddBattle(SceneContext& context) { BuildLobbyScene(context.shell, context.screens.pictures); }

// The season's progress display goes to the controller here, and from it to the career and the lobby.
void AddProgress(SceneContext& context) { BuildProgressScene(context.shell, context.screens); }

// The ads go with the career they reward; their house ads draw over
// everything built before them.
void AddCareerAndAds(SceneContext& context) {
    CareerScene career = BuildCareerScene(context.shell);
    if (context.seed) career.view->randomSeed = context.seed;
    AdsScene ads = BuildAdsScene(context.shell, career, context.ads);
    // The battle fee's ad waives the fee of the battle the lobby's dialog opens.
    if (auto* payment = context.shell.canvas->GetComponentInChildren<BattlePayment>(true)) {
        ads.manager->battlePayment = *payment;
        ads.manager->battleFeeButton = payment->waiveFeeButton;
    }
}

// A new screen is one line here, before the career and its ads (the
// recorders come after every mode).
constexpr SceneBuilder kBuilders[] = {
    &AddSignInAndShell, &AddTraining, &AddLearn,        &AddStore,        &AddProgress,
    &AddBattingCage,    &AddBattle,   &AddCareerAndAds, &ConnectTraining,
};

}  // namespace

std::span<const SceneBuilder> SceneBuilders() { return kBuilders; }

}  // namespace kovalt

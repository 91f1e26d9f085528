#pragma once

#include "app/scene/battle_scene.h"
#include "app/scene/compose_scene.h"
#include "app/scene/shell_scene.h"
#include "game/lobby/battle_payment.h"
#include "game/lobby/battle_view.h"
#include "game/lobby/match_manager.h"

namespace kovalt {

class PictureSource;

// The battle mode window: the lobby's lists on the home field, the fee
// dialog and the field chooser over them, and the battle screens of
// BuildBattleScene with the composer in them. The advertising manager is wired to the fee dialog's
// ad button by the ads scene.
struct LobbyScene {
    BattleView* view = nullptr;
    MatchManager* lists = nullptr;
    BattlePayment* payment = nullptr;
    BattleBackgroundManager* chooser = nullptr;
    BattleScene battle;
    ComposeScene compose;
};

LobbyScene BuildLobbyScene(ShellScene& shell, PictureSource* pictures);

}  // namespace kovalt

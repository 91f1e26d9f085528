#pragma once

#include <string>

#include "game/battle/player_button.h"
#include "game/core/picture_source.h"
#include "game/webservice/battle_catalog.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The names, ballers, runs and inning of a battle. The battle screen and the
// announcement screen each have one. The opponent's picture opens the
// add-friend prompt for the opponent.
class BattleScoreboard : public ComponentOf<BattleScoreboard> {
public:
    Ref<Text> HomeScore;
    Ref<Image> HomeBaller;
    Ref<Text> HomeDisplayName;
    Ref<Text> AwayScore;
    Ref<Image> AwayBaller;
    Ref<Text> AwayDisplayName;
    Ref<Text> inningDisplay;
    // The buttons on the two pictures and the prompts behind them.
    Ref<Button> homeBallerButton;
    Ref<Button> awayBallerButton;
    Ref<PlayerButton> homePlayerButton;
    Ref<PlayerButton> awayPlayerButton;
    PictureSource* pictures = nullptr;

    int strikeCount = 0;
    int homeScore = 0;
    int awayScore = 0;
    int half = 1;
    bool isHomefield = false;

    // "INNING: {0}", halves 1 and 2 being inning 1.
    static std::string InningText(int half);

    void SetScoreboard(const BattleCatalog::BattleProfile& battleProfile);
    void ClearScoreboard();
    // A run for the player.
    void RegisterHit();

    void OnDeactivate() override { ClearScoreboard(); }

private:
    void WriteScores();

    ControlBindings bindings_;
};

}  // namespace kovalt

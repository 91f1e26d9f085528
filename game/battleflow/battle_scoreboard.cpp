/*
 * Copies a battle record into counts and texts, then adds the player's runs as they happen.
 * SetScoreboard must come before RegisterHit, as it sets the side a run goes to. BattleManager
 * reads the half and both scores from here to decide the battle.
 */
#include "game/battleflow/battle_scoreboard.h"

#include "game/battleflow/battle_roles.h"

namespace kovalt {

// Integer division pairs the halves: 5 gives 6 / 2 = 3, and 6 gives 7 / 2 = 3 as well.
std::string BattleScoreboard::InningText(int half) { return "INNING: " + std::to_string((half + 1) / 2); }

void BattleScoreboard::SetScoreboard(const BattleCatalog::BattleProfile& battleProfile) {
    Owner().SetActive(true);
    strikeCount = 0;
    isHomefield = battle_roles::IsHome(battleProfile);
    half = battleProfile.Half;
    if (auto* inning = inningDisplay.Get()) inning->text = InningText(half);
    homeScore = battleProfile.HomeScore;
    awayScore = battleProfile.AwayScore;
    WriteScores();
    if (pictures) {
        if (auto* baller = HomeBaller.Get()) baller->SetSprite(pictures->Get256(battleProfile.HomeBallerId));
        if (auto* baller = AwayBaller.Get()) baller->SetSprite(pictures->Get256(battleProfile.AwayBallerId));
    }
    if (auto* name = HomeDisplayName.Get()) name->text = battleProfile.HomeDisplayName;
    if (auto* name = AwayDisplayName.Get()) name->text = battleProfile.AwayDisplayName;

    bindings_.Clear();
    const Ref<Button>& opponentPicture = isHomefield ? awayBallerButton : homeBallerButton;
    const Ref<PlayerButton>& prompt = isHomefield ? awayPlayerButton : homePlayerButton;
    const std::int32_t opponent = battle_roles::OpponentId(battleProfile);
    // The prompt is looked up at the tap and may be gone by then; the opponent's id is fixed at
    // this call.
    bindings_.Bind(opponentPicture, [prompt, opponent] {
        if (auto* shown = prompt.Get()) shown->DisplayFriendModal(opponent);
    });
}

// Releases the picture button alone; scores, half and texts stay as they were.
void BattleScoreboard::ClearScoreboard() { bindings_.Clear(); }

void BattleScoreboard::RegisterHit() {
    if (isHomefield)
        ++homeScore;
    else
        ++awayScore;
    WriteScores();
}

void BattleScoreboard::WriteScores() {
    if (auto* text = HomeScore.Get()) text->text = std::to_string(homeScore);
    if (auto* text = AwayScore.Get()) text->text = std::to_string(awayScore);
}

}  // namespace kovalt

/*
 * Stores the chosen ball type in the profile and shows it by swapping the sprites of two buttons.
 * Both buttons go back to their deselected sprite before the chosen one gets its selected sprite,
 * and leaving the panel resets the pictures without touching the stored choice.
 */
#include "game/login/choose_game.h"

#include "game/webservice/player_profile.h"
#include "platform/scene/image.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {
void Show(const Ref<Button>& button, const SpriteHandle& sprite) {
    if (auto* target = button.Get())
        if (auto* image = target->Owner().GetComponent<Image>()) image->SetSprite(sprite);
}
}  // namespace

void ChooseGame::OnActivate() {
    // Choose stores the game only when a profile instance exists, so this comes before the buttons
    // are bound.
    PlayerProfile::Create();
    bindings_.Bind(baseballButton, [this] { Choose(BallType::Baseball); });
    bindings_.Bind(softballButton, [this] { Choose(BallType::Softball); });
}

void ChooseGame::Choose(BallType game) {
    DeselectButtons();
    if (game == BallType::Baseball)
        Show(baseballButton, bballSelected);
    else
        Show(softballButton, sballSelected);
    if (auto profile = PlayerProfile::Instance()) profile->ActiveGameType = game;
}

void ChooseGame::OnDeactivate() {
    DeselectButtons();
    bindings_.Clear();
}

void ChooseGame::DeselectButtons() {
    Show(baseballButton, bballDeselected);
    Show(softballButton, sballDeselected);
}

}  // namespace kovalt

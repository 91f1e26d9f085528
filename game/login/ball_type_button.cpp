/*
 * Redraws one game button from the profile's current ball type, switching the label colour and a
 * pair of alternative objects; without a profile the button shows as deselected.
 */
#include "game/login/ball_type_button.h"

#include "game/shell/shell_colours.h"
#include "game/webservice/player_profile.h"

namespace kovalt {

void BallTypeButton::UpdateButtonState() {
    auto profile = PlayerProfile::Instance();
    bool selected = profile && profile->ActiveGameType == ballType;
    if (auto* text = label.Get()) text->color = selected ? shell_colours::SELECTED : shell_colours::WHITE;
    if (auto* on = selectedButton.Get()) on->SetActive(selected);
    if (auto* off = deselectedButton.Get()) off->SetActive(!selected);
}

}  // namespace kovalt

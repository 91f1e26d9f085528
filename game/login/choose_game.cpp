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
    Owner().SetActive(true);
    PlayerProfile::Create();
    Ref<ChooseGame> panel(this);
    if (auto* button = baseballButton.Get())
        button->onClick.AddListener([panel] {
            auto* self = panel.Get();
            if (!self) return;
            self->DeselectButtons();
            Show(self->baseballButton, self->bballSelected);
            if (auto profile = PlayerProfile::Instance()) profile->ActiveGameType = BallType::Baseball;
        });
    if (auto* button = softballButton.Get())
        button->onClick.AddListener([panel] {
            auto* self = panel.Get();
            if (!self) return;
            self->DeselectButtons();
            Show(self->softballButton, self->sballSelected);
            if (auto profile = PlayerProfile::Instance()) profile->ActiveGameType = BallType::Softball;
        });
}

void ChooseGame::OnDeactivate() {
    Owner().SetActive(false);
    DeselectButtons();
    if (auto* button = baseballButton.Get()) button->onClick.RemoveAllListeners();
    if (auto* button = softballButton.Get()) button->onClick.RemoveAllListeners();
}

void ChooseGame::DeselectButtons() {
    Show(baseballButton, bballDeselected);
    Show(softballButton, sballDeselected);
}

}  // namespace kovalt

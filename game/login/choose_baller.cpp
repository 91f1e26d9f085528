/*
 * Lets the player pick a baller from up to four picture buttons. Activation binds the buttons to
 * Choose, which moves the highlight and writes the picture's sprite name into the shared
 * PlayerProfile. HasChosen reads the choice back from there, so leaving the panel clears the
 * highlight but not the choice.
 */
#include "game/login/choose_baller.h"

#include "game/webservice/player_profile.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"

namespace kovalt {

namespace {
SceneObject* Highlight(SceneObject& button) { return button.FindChild("Highlight"); }
}  // namespace

std::array<SceneObject*, 4> ChooseBaller::Buttons() const {
    return {baller1Button.Get(), baller2Button.Get(), baller3Button.Get(), baller4Button.Get()};
}

void ChooseBaller::OnActivate() {
    if (auto* error = errorText.Get()) error->SetActive(false);
    for (auto* object : Buttons()) {
        if (!object) continue;
        // The handler keeps a Ref and looks the object up again at press time, instead of holding
        // the raw pointer from this loop.
        bindings_.Bind(object->GetComponent<Button>(), [this, chosen = Ref<SceneObject>(object)] {
            if (auto* target = chosen.Get()) Choose(*target);
        });
    }
}

void ChooseBaller::Choose(SceneObject& button) {
    DeselectButtons();
    if (auto* highlight = Highlight(button)) highlight->SetActive(true);
    auto* picture = button.GetComponent<Image>();
    // Without a profile or an Image the highlight still moves, but the stored id stays as it was.
    if (auto profile = PlayerProfile::Instance(); profile && picture) profile->SelectedBallerId = picture->SpriteName();
}

bool ChooseBaller::HasChosen() const {
    auto profile = PlayerProfile::Instance();
    return profile && !profile->SelectedBallerId.empty();
}

void ChooseBaller::OnDeactivate() {
    bindings_.Clear();
    DeselectButtons();
}

void ChooseBaller::DeselectButtons() {
    for (auto* object : Buttons())
        if (auto* highlight = object ? Highlight(*object) : nullptr) highlight->SetActive(false);
}

void ChooseBaller::DisplayErrorText() {
    if (auto* error = errorText.Get()) error->SetActive(true);
}

}  // namespace kovalt

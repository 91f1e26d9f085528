/*
 * Registers one modal for the scene and opens it through the controller's prompt handling.
 */
#include "game/shell/display_modal.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
Ref<DisplayModal> instance;
}

DisplayModal* DisplayModal::Instance() { return instance.Get(); }

void DisplayModal::Awake() {
    if (auto* existing = instance.Get(); existing && existing != this)
        GetScene().Destroy(Owner());
    else
        instance = this;
    // The modal registers first and hides itself afterwards, so Instance() can still find it while
    // it is hidden.
    Owner().SetActive(false);
}

void DisplayModal::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void DisplayModal::ShowThing() {
    KovaltMobile::OpenPrompt(Owner());
    // The background is a separate object and has to be switched on as well.
    if (auto* background = Background.Get()) background->SetActive(true);
}

void DisplayModal::ShowGiveaway() {
    if (auto* popup = GiveawayPopup.Get()) popup->DisplayPopup();
}

}  // namespace kovalt

/*
 * Connects a button to the launch of its mode and sets how an unavailable mode looks. The listener
 * is added once in Awake, while the check for a window waits until Start, when the controller's
 * views exist.
 */
#include "game/shell/view_button.h"

#include "game/shell/kovalt_mobile.h"

namespace kovalt {

void ViewButton::Awake() {
    if (!OpenModeButton) OpenModeButton = Owner().GetComponent<Button>();
    // The mode is copied into the listener, so changing targetMode after Awake does not redirect
    // the press.
    if (auto* button = OpenModeButton.Get())
        button->onClick.AddListener([mode = targetMode] {
            if (auto* controller = KovaltMobile::Instance()) controller->LaunchMode(mode);
        });
}

void ViewButton::Start() {
    auto* controller = KovaltMobile::Instance();
    if (controller && !controller->modeViews.contains(targetMode)) Owner().SetActive(false);
}

void ViewButton::SetModeAvalability(bool modeEnabled) {
    if (auto* button = OpenModeButton.Get()) button->SetInteractable(modeEnabled);
    if (auto* lock = ModeLockImage.Get()) lock->SetActive(!modeEnabled);
}

}  // namespace kovalt

/*
 * Turns a press on a hub button into a tab change through the controller, and shows or hides the
 * button's selection picture. The press is bound only while the button is active.
 */
#include "game/shell/tab_button.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/scene/button.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void TabButton::Awake() {
    if (!button) button = Owner().GetComponent<Button>();
}

void TabButton::OnActivate() {
    bindings_.Bind(button, [this] { ChangeFocus(); });
}

void TabButton::OnDeactivate() { bindings_.Clear(); }

void TabButton::ChangeFocus() {
    KovaltMobile* controller = KovaltMobile::Instance();
    if (!controller) return;
    // The navigation view has to be back before one of its tabs takes the focus.
    if (fromModeView) controller->SwitchView(ViewId::Navigation);
    controller->FocusTab(tabId);
}

void TabButton::Highlight() {
    if (auto* image = selectedImage.Get()) image->SetActive(true);
}

void TabButton::RemoveHighlight() {
    if (auto* image = selectedImage.Get()) image->SetActive(false);
}

}  // namespace kovalt

#pragma once

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"

namespace kovalt {

// A pressable control. The backend decides that a tap landed on it; the button
// checks that it is usable (shown and interactable) and then runs its actions.
// It forgets its pressed look when hidden or made unusable.
class Button : public ComponentOf<Button> {
public:
    ActionList<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) {
        interactable_ = value;
        if (!value) pressed_ = false;
    }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }
    bool Pressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value && IsUsable(); }

    // A completed tap. Returns whether the actions ran.
    bool Press() {
        pressed_ = false;
        if (!IsUsable()) return false;
        onClick.Invoke();
        return true;
    }

    void OnDeactivate() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace kovalt

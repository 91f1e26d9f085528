#pragma once

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"

namespace kovalt {

// An on/off switch; a change runs the change actions with the new state.
class Toggle : public ComponentOf<Toggle> {
public:
    ActionList<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        isOn_ = value;
        onValueChanged.Invoke(isOn_);
    }
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }
    // A player's tap: flips the switch when usable.
    bool Press() {
        if (!IsUsable()) return false;
        SetIsOn(!isOn_);
        return true;
    }

private:
    bool isOn_ = false;
    bool interactable_ = true;
};

}  // namespace kovalt

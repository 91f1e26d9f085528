#pragma once

#include <algorithm>

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"

namespace kovalt {

// A slider or progress bar; the value stays within [minValue, maxValue].
class Slider : public ComponentOf<Slider> {
public:
    float minValue = 0;
    float maxValue = 1;
    ActionList<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) {
        float next = std::clamp(value, minValue, maxValue);
        if (next == value_) return;
        value_ = next;
        onValueChanged.Invoke(value_);
    }
    void SetValueWithoutNotify(float value) { value_ = std::clamp(value, minValue, maxValue); }
    float NormalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }

private:
    float value_ = 0;
    bool interactable_ = true;
};

}  // namespace kovalt

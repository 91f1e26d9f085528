/*
 * Holds a clamped number and mirrors it into an optional fill image. Both setters clamp and
 * refresh the fill, but only SetValue tells the listeners, and only on a change.
 */
#pragma once

#include <algorithm>

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"

namespace kovalt {

// A slider or progress bar; the value stays within [minValue, maxValue]. A
// fill image, when set, shows the value as its filled fraction.
class Slider : public ComponentOf<Slider> {
public:
    // The limits must satisfy minValue <= maxValue, as std::clamp requires.
    float minValue = 0;
    float maxValue = 1;
    ActionList<float> onValueChanged;
    Ref<Image> fillImage;

    float Value() const { return value_; }
    void SetValue(float value) {
        float next = std::clamp(value, minValue, maxValue);
        // The comparison uses the clamped value: at 1 in a 0..1 range, setting 5 notifies nobody.
        if (next == value_) return;
        value_ = next;
        // The fill is updated first, so listeners already see it match.
        ShowFill();
        onValueChanged.Invoke(value_);
    }
    void SetValueWithoutNotify(float value) {
        value_ = std::clamp(value, minValue, maxValue);
        ShowFill();
    }
    // In a 10..20 range, 15 gives 0.5; an empty range gives 0 instead of dividing by zero.
    float NormalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }

    void RemapReferences(const CloneMap& map) override { map.Remap(fillImage); }

private:
    void ShowFill() {
        if (auto* fill = fillImage.Get()) fill->fillAmount = NormalizedValue();
    }
    float value_ = 0;
    bool interactable_ = true;
};

}  // namespace kovalt

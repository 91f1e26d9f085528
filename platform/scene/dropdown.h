#pragma once

#include <string>
#include <vector>

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// A selection list: options, the chosen index and the text that shows it.
// Choosing another option runs the change actions with the new index.
class Dropdown : public ComponentOf<Dropdown> {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    ActionList<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    void RefreshShownValue();
    std::string ShownText() const;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }
    // A player's choice: only when usable; returns whether it was taken.
    bool Choose(int index);

    void RemapReferences(const CloneMap& map) override { map.Remap(captionText); }

private:
    int Clamp(int index) const;
    int value_ = 0;
    bool interactable_ = true;
};

}  // namespace kovalt

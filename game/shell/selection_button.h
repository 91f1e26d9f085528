#pragma once

#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// A choice in a row of choices: gold and underlined while selected.
class SelectionButton : public ComponentOf<SelectionButton> {
public:
    Ref<Text> ButtonText;
    Ref<Image> ButtonUnderline;

    void DisplaySelected();
    void DisplayDeselected();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(ButtonText);
        map.Remap(ButtonUnderline);
    }
};

}  // namespace kovalt

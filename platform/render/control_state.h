#pragma once

#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/ref.h"

namespace kovalt {

// What the front end remembers about the controls between frames: the
// dropdown whose list is open and the input field that receives typing. Both
// are Refs, so a control that is destroyed simply stops being open or focused.
struct ControlState {
    Ref<Dropdown> openDropdown;
    Ref<InputField> focusedField;

    // A hidden or unusable control is neither open nor focused.
    void DropUnusable() {
        if (openDropdown && !openDropdown->IsUsable()) openDropdown = nullptr;
        if (focusedField && !focusedField->IsUsable()) focusedField = nullptr;
    }
};

}  // namespace kovalt

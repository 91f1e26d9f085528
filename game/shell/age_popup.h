#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The start-up prompt for the player's age ("--" or 8 to 99), also read by
// the account form. It closes itself once the web service took the age.
class AgePopup : public ComponentOf<AgePopup> {
public:
    static constexpr int YOUNGEST_AGE = 8;
    static constexpr int OLDEST_AGE = 99;

    Ref<Dropdown> ageDropdown;

    // The text of the dropdown's current choice.
    std::string DropdownValue();
    void SubmitAge();

    void Awake() override;
    void RemapReferences(const CloneMap& map) override { map.Remap(ageDropdown); }

private:
    void FillChoices();
};

}  // namespace kovalt

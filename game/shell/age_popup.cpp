/*
 * Fills a dropdown with ages and sends the chosen text to the web service. Both waking and the
 * first read can fill the list, so the value can be asked for before the prompt has ever been
 * shown. The submitted flag is stored in the request's callback, not when the request starts.
 */
#include "game/shell/age_popup.h"

#include "game/shell/device_settings.h"
#include "game/webservice/db_helper.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {
constexpr const char* kAgeSubmittedKey = "agesubmitted";
}

void AgePopup::Awake() { FillChoices(); }

void AgePopup::FillChoices() {
    auto* dropdown = ageDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> choices{"--"};
    for (int age = YOUNGEST_AGE; age <= OLDEST_AGE; ++age) choices.push_back(std::to_string(age));
    dropdown->ClearOptions();
    dropdown->AddOptions(choices);
    // Index 0 is "--", so a refill goes back to no age; 8 sits at index 1 and 99 at index 92.
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

std::string AgePopup::DropdownValue() {
    auto* dropdown = ageDropdown.Get();
    if (!dropdown) return "--";
    // A prompt that was never shown has not been woken yet.
    if (dropdown->options.empty()) FillChoices();
    return dropdown->ShownText();
}

void AgePopup::SubmitAge() {
    StartRoutine(*this, DBHelper::SubmitAge(DropdownValue(), [this] {
        Owner().SetActive(false);
        DeviceSettings().SetInt(kAgeSubmittedKey, 1);
    }));
}

}  // namespace kovalt

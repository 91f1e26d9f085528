/*
 * Runs the panel from opening to the use of a power. DisplaySuperPowers collects the buttons, sets
 * which can be pressed and binds them; SelectSuperPower records the pick, and ActivateSuperPower
 * sends it to the service. Only a successful reply closes the panel and passes the power on to the
 * career. selectedPower carries the pick between these steps, and closing the panel clears it
 * together with the bindings and the button list.
 */
#include "game/spawner/super_power_manager.h"

#include "game/core/enum_names.h"
#include "game/shell/kovalt_mobile.h"
#include "game/spawner/career_view.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/settings_keys.h"
#include "platform/base/errors.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

int SuperPowerManager::GetPowerCount(Power power) {
    auto career = CareerProfile::Instance();
    // Takes a pointer to the profile field, so the missing career is handled in one place and
    // counts as 0.
    auto count = [&](std::int32_t CareerProfile::*field) { return career ? career.get()->*field : 0; };
    switch (power) {
        case Power::Agent: return count(&CareerProfile::AgentPowerCount);
        case Power::Balk: return count(&CareerProfile::BalkPowerCount);
        case Power::TopProspect: return count(&CareerProfile::TopProspectPowerCount);
        case Power::Scouted: return count(&CareerProfile::ScoutedPowerCount);
        case Power::TwentyTen: return count(&CareerProfile::TwentyTenVisionPowerCount);
        // Reached for Unassigned as well, with or without a career, so callers need a real power.
        default: throw KeyNotFoundError("The given key was not present in the dictionary: " + EnumName(power));
    }
}

bool SuperPowerManager::UsableNow(Power power, bool sceneUsable) {
    KovaltMobile* controller = KovaltMobile::Instance();
    SettingsStore* settings = controller ? controller->platform.settings : nullptr;
    // Without settings the level is 0 and no strikeout is open, which leaves Agent and Balk
    // unusable.
    const int lastLevel = settings ? settings->GetInt(settings_keys::LAST_LEVEL, 0) : 0;
    const bool struckOut = settings && settings->GetInt(settings_keys::DID_STRIKEOUT, 0) == 1;
    auto career = CareerProfile::Instance();
    switch (power) {
        case Power::TopProspect: return !career || career->CurrentLevel != BattingLevel::Majors;
        // With a strikeout open, a last level of 3 allows Agent and a last level of 1 or 2 allows
        // Balk, so the two are never usable together.
        case Power::Agent: return lastLevel > 2 && struckOut;
        // Like Agent, a return needs a strikeout still open: the service refuses one otherwise.
        case Power::Balk: return (lastLevel == 1 || lastLevel == 2) && struckOut;
        default: return sceneUsable;
    }
}

void SuperPowerManager::SetActivateUsable(bool usable) {
    if (auto* activate = activatePowerButton.Get()) activate->SetInteractable(usable);
}

void SuperPowerManager::DisplaySuperPowers() {
    Owner().SetActive(true);
    if (auto* content = contentRoot.Get()) content->rect.position = {0, 0};
    bindings_.Clear();
    superPowerButtons.clear();
    // Each opening starts without a pick: activate waits for one.
    selectedPower = Power::Unassigned;
    SetActivateUsable(false);
    for (auto* power : Owner().GetComponentsInChildren<SuperPowerButton>(true)) {
        superPowerButtons.emplace_back(power);
        power->DisplayPowerCount();
        power->DisplayDeselected();
        if (auto* button = power->Owner().GetComponent<Button>()) {
            // A power without a rule of its own gets the button's present state back, so the
            // setting made in the scene stands.
            button->SetInteractable(UsableNow(power->SuperPower, button->Interactable()));
            // The power is copied into the handler, which therefore doesn't depend on the button
            // pointer of this loop.
            bindings_.Bind(button, [this, which = power->SuperPower] { SelectSuperPower(static_cast<int>(which)); });
        }
    }
    bindings_.Bind(activatePowerButton, [this] { ActivateSuperPower(); });
    bindings_.Bind(closeButton, [this] { CloseSuperPowers(); });
}

void SuperPowerManager::SelectSuperPower(int power) {
    const auto chosen = static_cast<Power>(power);
    for (auto& ref : superPowerButtons)
        if (auto* button = ref.Get()) {
            if (button->SuperPower == chosen)
                button->DisplaySelected();
            else
                button->DisplayDeselected();
        }
    selectedPower = chosen;
    // A power with a count of 0 can still be picked and marked, but activate stays off for it.
    SetActivateUsable(GetPowerCount(chosen) > 0);
}

void SuperPowerManager::ActivateSuperPower() {
    // Switched off before the request starts, so a second press can't ask for another use while
    // the reply is pending.
    SetActivateUsable(false);
    CareerView* career = spawner.Get();
    if (!career || selectedPower == Power::Unassigned) return;
    // The request belongs to the career: a reply after the career closed is
    // dropped, one after the panel closed still applies the use it consumed.
    StartRoutine(*career, DBHelper::TryActivateSuperPower(
                              selectedPower,
                              [self = Ref<SuperPowerManager>(this)] {
                                  if (auto* manager = self.Get()) manager->OnActivateSuccess();
                              },
                              [self = Ref<SuperPowerManager>(this)] {
                                  if (auto* manager = self.Get()) manager->OnActivateFailed();
                              }));
}

void SuperPowerManager::OnActivateSuccess() {
    SetActivateUsable(true);
    // Copied first because CloseSuperPowers sets selectedPower back to Unassigned, and the career
    // would be given that instead.
    const Power power = selectedPower;
    CloseSuperPowers();
    if (auto* career = spawner.Get()) career->ActivateSuperPower(power);
}

void SuperPowerManager::OnActivateFailed() {}

void SuperPowerManager::CloseSuperPowers() {
    Owner().SetActive(false);
    // The marks are removed before the list is cleared, since the list is the way to reach the
    // buttons.
    for (auto& ref : superPowerButtons)
        if (auto* button = ref.Get()) button->DisplayDeselected();
    superPowerButtons.clear();
    bindings_.Clear();
    selectedPower = Power::Unassigned;
}

}  // namespace kovalt

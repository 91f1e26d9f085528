/*
 * Writes one power's count from SuperPowerManager into its text and switches its selection mark;
 * without a text the count isn't looked up at all.
 */
#include "game/spawner/super_power_button.h"

#include "game/spawner/super_power_manager.h"

namespace kovalt {

void SuperPowerButton::DisplayPowerCount() {
    if (auto* count = powerCount.Get()) count->text = std::to_string(SuperPowerManager::GetPowerCount(SuperPower));
}

void SuperPowerButton::DisplaySelected() {
    if (auto* mark = selectedImage.Get()) mark->SetActive(true);
}

void SuperPowerButton::DisplayDeselected() {
    if (auto* mark = selectedImage.Get()) mark->SetActive(false);
}

}  // namespace kovalt

/*
 * Fills the card from the device settings and opens it as a prompt. The close button is an object
 * switched on and off along with the card, and its click is bound only while the card is active.
 */
#include "game/shell/id_card.h"

#include <string>

#include "game/shell/device_settings.h"
#include "game/shell/kovalt_mobile.h"
#include "platform/scene/scene_object.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void IdCard::DisplayInfo() {
    // Throws when the scene has no settings store, before any text is changed.
    SettingsStore& settings = DeviceSettings();
    if (auto* id = IdText.Get()) id->text = std::to_string(settings.GetInt("playerId"));
    if (auto* key = RecoverKeyText.Get()) key->text = settings.GetString(SettingsStore::LOGIN_KEY);
    KovaltMobile::OpenPrompt(Owner());
    if (auto* close = modalCloseButton.Get()) close->Owner().SetActive(true);
}

void IdCard::OnActivate() {
    bindings_.Bind(modalCloseButton, [this] { Close(); });
}

void IdCard::OnDeactivate() { bindings_.Clear(); }

void IdCard::Close() {
    if (auto* close = modalCloseButton.Get()) close->Owner().SetActive(false);
    Owner().SetActive(false);
}

}  // namespace kovalt

#include "game/shell/id_card.h"

#include <string>

#include "game/shell/device_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void IdCard::DisplayInfo() {
    SettingsStore& settings = DeviceSettings();
    if (auto* id = IdText.Get()) id->text = std::to_string(settings.GetInt("playerId"));
    if (auto* key = RecoverKeyText.Get()) key->text = settings.GetString(SettingsStore::LOGIN_KEY);
    Owner().SetActive(true);
    if (auto* close = modalCloseButton.Get()) {
        close->Owner().SetActive(true);
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([card = Ref<IdCard>(this)] {
            if (auto* self = card.Get()) self->Close();
        });
    }
}

void IdCard::Close() {
    if (auto* close = modalCloseButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->Owner().SetActive(false);
    }
    Owner().SetActive(false);
}

}  // namespace kovalt

/*
 * Lets the player choose a field picture and brings the stored choice back. Open requests the
 * background ids, BuildButtons clones one button per loaded picture, and a tap runs Select, which
 * shows the picture and saves its name in the profile and the device settings. HydrateHomefield
 * reads the same settings key, and both paths end in Show. The isLoaded flag keeps later openings
 * from asking again until Close drops a pending reply or DestroyButtons empties the list.
 */
#include "game/battleflow/battle_background_manager.h"

#include "game/core/ui_pvp.h"
#include "game/shell/device_settings.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "game/webservice/reply_text.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void BattleBackgroundManager::Open() {
    // Comes before StartRoutine because the routine belongs to this object and does not outlast
    // its hiding.
    Owner().SetActive(true);
    if (isLoaded) return;
    // Set before the reply, so a second opening asks nothing more.
    isLoaded = true;
    awaitingReply_ = true;
    Ref<BattleBackgroundManager> self(this);
    StartRoutine(*this, DBHelper::FetchBackgroundIDs([self](const std::string& reply) {
        auto* chooser = self.Get();
        if (!chooser) return;
        // From here on Close leaves isLoaded set, so the next opening reuses what was built.
        chooser->awaitingReply_ = false;
        chooser->BuildButtons(reply);
    }));
}

void BattleBackgroundManager::Close() {
    // Hiding drops a reply still on its way; the next opening asks again.
    if (awaitingReply_) isLoaded = false;
    awaitingReply_ = false;
    Owner().SetActive(false);
}

void BattleBackgroundManager::BuildButtons(const std::string& reply) {
    auto* parent = contentRoot.Get();
    auto* rowTemplate = buttonTemplate.Get();
    if (!parent || !rowTemplate) return;
    if (!UI::IsLoaded(BundleID::BattlePitch) || !UI::IsLoaded(BundleID::Career)) {
        log::Warning("BattleBackgroundManager: the field pictures are not open; no field to choose");
        return;
    }
    const std::vector<std::string> entries = reply_text::Split(reply, ':');
    const std::vector<SpriteHandle> backgrounds = UI::PVP::GetBackgrounds();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        auto shown = backgrounds[i].lock();
        // A picture that is gone is skipped without shifting i, which also indexes the reply
        // entries and backgroundIDs.
        if (!shown) continue;
        SceneObject& copy = Instantiate(rowTemplate->Owner(), *parent);
        copy.SetName("Background" + std::to_string(i));
        copy.SetActive(true);
        if (auto* image = copy.GetComponent<Image>()) image->SetSprite(backgrounds[i]);
        auto* button = copy.GetComponent<Button>();
        if (!button) continue;
        // Entries match pictures by position: with "a", "" and "c", pictures 0 and 2 can be
        // tapped, while 1 and those from 3 on are shown but locked.
        button->SetInteractable(i < entries.size() && !entries[i].empty());
        const std::string id = UI::PVP::backgroundIDs[i];
        bindings_.Bind(*button, [this, id] { Select(BackgroundSelectedEventArgs(UI::PVP::GetBackground(id))); });
    }
}

void BattleBackgroundManager::Select(const BackgroundSelectedEventArgs& args) {
    Show(args.BackgroundSprite);
    auto sprite = args.BackgroundSprite.lock();
    auto profile = PlayerProfile::Instance();
    // The picture is already on show by now; only saving is skipped when it is gone, there is no
    // profile, or it is the current homefield.
    if (!sprite || !profile || sprite->name == profile->HomefieldSpriteID) return;
    profile->HomefieldSpriteID = sprite->name;
    // The sprite's name is stored, not the id the button carries, and HydrateField looks the
    // picture up by that name.
    DeviceSettings().SetString(backgroundKey, sprite->name);
}

void BattleBackgroundManager::HydrateHomefield() {
    SettingsStore& settings = DeviceSettings();
    if (!settings.HasKey(backgroundKey)) return;
    HydrateField(settings.GetString(backgroundKey));
}

void BattleBackgroundManager::HydrateField(const std::string& spriteID) {
    Show(UI::PVP::GetBackgroundSprite(spriteID));
}

void BattleBackgroundManager::DestroyButtons() {
    bindings_.Clear();
    if (auto* parent = contentRoot.Get()) {
        Button* rowTemplate = buttonTemplate.Get();
        const auto& children = parent->Children();
        // Children without a Button are left alone, and the template is spared because the next
        // BuildButtons clones it.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetComponent<Button>() && (*it)->GetComponent<Button>() != rowTemplate &&
                !(*it)->IsBeingDestroyed())
                GetScene().Destroy(**it);
    }
    // Lets the next Open ask the service and build the buttons anew.
    isLoaded = false;
}

void BattleBackgroundManager::Show(const SpriteHandle& sprite) {
    auto* image = backgroundImage.Get();
    if (!image) return;
    if (sprite.expired()) {
        log::Warning("BattleBackgroundManager: no such field picture; the field stays as it was");
        return;
    }
    image->SetSprite(sprite);
}

}  // namespace kovalt

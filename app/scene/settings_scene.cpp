#include "app/scene/settings_scene.h"

#include "app/scene/screen_parts.h"
#include "platform/scene/toggle.h"

namespace kovalt {

using namespace screen_parts;

namespace {

template <typename F>
void Bind(Button& button, SettingsMode& window, F operation) {
    button.onClick.AddListener([ref = Ref<SettingsMode>(window), operation] {
        if (auto* self = ref.Get()) operation(*self);
    });
}

BallTypeButton& AddGameButton(SceneObject& parent, std::string name, std::string label, BallType type,
                              Vec2 position) {
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = {440, 160};
    auto& selected = AddBox(box, "Selected", {0, 0}, {440, 160}, CARD);
    auto& deselected = AddBox(box, "Deselected", {0, 0}, {440, 160}, PANEL);
    auto& gameButton = box.AddComponent<BallTypeButton>();
    gameButton.ballType = type;
    gameButton.selectedButton = selected;
    gameButton.deselectedButton = deselected;
    gameButton.button = box.AddComponent<Button>();
    gameButton.label = AddText(box, "Label", std::move(label), 44, {0, 0}, {420, 140});
    return gameButton;
}

Toggle& AddSwitch(SceneObject& parent, std::string name, std::string label, Vec2 position) {
    AddText(parent, name + "Label", std::move(label), 40, {position.x - 220, position.y}, {500, 90});
    auto& box = AddBox(parent, std::move(name), {position.x + 300, position.y}, {200, 100}, ACCENT);
    auto& toggle = box.AddComponent<Toggle>();
    // Sound is on until the player switches it off.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

}  // namespace

SettingsScene BuildSettingsScene(ShellScene& shell, const NavigationScene& navigation, const ScreenServices& services) {
    SettingsScene built;
    auto& window = AddCover(*shell.modeView, "Settings", PANEL);
    window.SetActive(false);
    auto& settings = window.AddComponent<SettingsMode>();
    settings.viewId = ModeId::Settings;
    settings.pictures = services.pictures;
    settings.friendsList = navigation.friendsList;
    built.settingsMode = &settings;

    settings.backButton = AddButton(window, "Back", "BACK", {-380, 860}, {260, 110});
    AddText(window, "Title", "SETTINGS", 64, {120, 860}, {600, 110});

    auto& card = AddBox(window, "Card", {0, 560}, {960, 380}, CARD);
    settings.baller = AddBox(card, "Baller", {-300, 0}, {300, 300}, WHITE).GetComponent<Image>();
    settings.displayName = AddText(card, "Name", "", 48, {150, 60}, {600, 90});
    settings.userId = AddText(card, "Id", "", 40, {150, -60}, {600, 80});

    settings.baseballButton = AddGameButton(window, "Baseball", "BASEBALL", BallType::Baseball, {-250, 240});
    settings.softballButton = AddGameButton(window, "Softball", "SOFTBALL", BallType::Softball, {250, 240});

    auto& sfx = AddSwitch(window, "SoundEffects", "SOUND EFFECTS", {0, 20});
    sfx.onValueChanged.AddListener([ref = Ref<SettingsMode>(settings)](bool on) {
        if (auto* self = ref.Get()) self->ToggleSFX(on);
    });
    settings.sfxToggle = sfx;
    auto& music = AddSwitch(window, "Music", "MUSIC", {0, -120});
    music.onValueChanged.AddListener([ref = Ref<SettingsMode>(settings)](bool on) {
        if (auto* self = ref.Get()) self->ToggleBackgroundSound(on);
    });
    settings.backgroundToggle = music;

    Bind(AddButton(window, "IdCard", "MY PLAYER CARD", {0, -320}, {700, 130}), settings,
         [](SettingsMode& s) { s.ShowIDCard(); });
    Bind(AddButton(window, "LockerRoom", "LOCKER ROOM", {0, -480}, {700, 130}), settings,
         [](SettingsMode& s) { s.GoToLockerRoom(); });
    Bind(AddButton(window, "Logout", "LOG OUT", {0, -700}, {700, 130}, {0.8f, 0.2f, 0.2f, 1}), settings,
         [](SettingsMode& s) { s.Logout(); });
    return built;
}

}  // namespace kovalt

/*
 * Builds the settings window, hidden, under the shell's mode view and wires it to one SettingsMode
 * component. Small helpers create the widgets, and the builder stores them in that component's
 * fields or gives them listeners that call its methods. A click or switch change thus runs from
 * the widget through a Ref to the SettingsMode, which does the work. The shell's mode view must
 * exist before the call.
 */
#include "app/scene/settings_scene.h"

#include "app/scene/friends_list_scene.h"

#include "app/scene/motion.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/toggle.h"

namespace kovalt {

using namespace screen_parts;

namespace {

constexpr float kWide = house::CONTENT_WIDTH;
// Two columns with a 24 px gap: centres at ±(kHalf / 2 + 12) put the inner edges at ±12 and the
// outer edges at ±kWide / 2.
constexpr float kHalf = (kWide - 24) / 2;

template <typename F>
void Bind(Button& button, SettingsMode& window, F operation) {
    // The listener keeps a Ref instead of the plain reference, so it asks for the window at each
    // click and does nothing once Get() returns null.
    button.onClick.AddListener([ref = Ref<SettingsMode>(window), operation] {
        if (auto* self = ref.Get()) operation(*self);
    });
}

// The game choice: a gold outline and gold label on the chosen one.
BallTypeButton& AddGameButton(SceneObject& parent, std::string name, std::string label, BallType type, Vec2 position) {
    const Vec2 size{kHalf, 160};
    auto& box = parent.AddChild(std::move(name));
    box.rect.position = position;
    box.rect.size = size;
    // The two looks fill the same rectangle, and neither is hidden here. The label belongs to the
    // box, so hiding either look leaves the text in place.
    auto& selected = AddBox(box, "Selected", {0, 0}, size, house::NAVY);
    auto* selectedImage = selected.GetComponent<Image>();
    selectedImage->cornerRadius = house::BUTTON_RADIUS;
    selectedImage->outlineWidth = 6;
    selectedImage->outlineColor = house::GOLD;
    selectedImage->shadow = true;
    auto& deselected = AddBox(box, "Deselected", {0, 0}, size, house::NAVY);
    deselected.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    auto& gameButton = box.AddComponent<BallTypeButton>();
    gameButton.ballType = type;
    gameButton.selectedButton = selected;
    gameButton.deselectedButton = deselected;
    gameButton.button = box.AddComponent<Button>();
    gameButton.label = AddTitle(box, "Label", std::move(label), {0, 0}, {size.x - 32, 120}, house::TITLE_M);
    return gameButton;
}

Toggle& AddSwitch(SceneObject& parent, std::string name, std::string label, float y) {
    // The row's name is made from a copy of name, so the card must come before the call that moves
    // name away.
    AddCard(parent, name + "Row", {0, y}, {kWide, 152});
    auto& toggle = AddToggle(parent, std::move(name), std::move(label), {0, y}, kWide - 2 * house::CARD_PADDING);
    // Sound is on until the player switches it off.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

}  // namespace

SettingsScene BuildSettingsScene(ShellScene& shell, const ScreenServices& services) {
    SettingsScene built;
    auto& window = AddCover(*shell.modeView, "Settings", house::NIGHT);
    window.SetActive(false);
    auto& settings = window.AddComponent<SettingsMode>();
    settings.viewId = ModeId::Settings;
    settings.pictures = services.pictures;
    built.settingsMode = &settings;

    settings.backButton = AddBackButton(window);
    auto& title = AddTitle(window, "Title", "SETTINGS", {0, 0}, {560, 120}, house::TITLE_L);
    // Both anchors go to the top centre, so the position is measured from the top edge: 60 is half
    // the title's height of 120, which leaves MARGIN above it.
    title.Owner().rect.anchorMin = title.Owner().rect.anchorMax = {0.5f, 1};
    title.Owner().rect.position = {60, -house::MARGIN - 60};

    // The player's card: the baller in a circle, the name and the account number.
    auto& card = AddCard(window, "Card", {0, 560}, {kWide, 320});
    // Half of 256 is 128: added to the padding it keeps the picture's left edge CARD_PADDING
    // inside the card, and as the corner radius it turns the square into a circle.
    auto& baller = AddBox(card, "Baller", {-kWide / 2 + house::CARD_PADDING + 128, 0}, {256, 256}, WHITE);
    baller.GetComponent<Image>()->cornerRadius = 128;
    settings.baller = baller.GetComponent<Image>();
    auto& name = AddLabel(card, "Name", "", {150, 50}, {600, 90}, house::LABEL_L);
    name.align = TextAlign::Left;
    settings.displayName = name;
    auto& id = AddText(card, "Id", "", house::BODY_L, {150, -50}, {600, 80});
    id.align = TextAlign::Left;
    id.color = house::MUTED;
    settings.userId = id;

    settings.baseballButton =
        AddGameButton(window, "Baseball", "BASEBALL", BallType::Baseball, {-(kHalf / 2 + 12), 288});
    settings.softballButton = AddGameButton(window, "Softball", "SOFTBALL", BallType::Softball, {kHalf / 2 + 12, 288});

    auto& sfx = AddSwitch(window, "SoundEffects", "SOUND EFFECTS", 100);
    sfx.onValueChanged.AddListener([ref = Ref<SettingsMode>(settings)](bool on) {
        if (auto* self = ref.Get()) self->ToggleSFX(on);
    });
    settings.sfxToggle = sfx;
    auto& music = AddSwitch(window, "Music", "MUSIC", -76);
    music.onValueChanged.AddListener([ref = Ref<SettingsMode>(settings)](bool on) {
        if (auto* self = ref.Get()) self->ToggleBackgroundSound(on);
    });
    settings.backgroundToggle = music;

    Bind(AddButton(window, "IdCard", "MY PLAYER CARD", {-(kHalf / 2 + 12), -296}, {kHalf, 140}, ButtonLook::Secondary),
         settings, [](SettingsMode& s) { s.ShowIDCard(); });
    // Gets no listener in this function; the mode receives the button itself, as it does the back
    // button.
    settings.friendsButton =
        AddButton(window, "Friends", "FRIENDS", {kHalf / 2 + 12, -296}, {kHalf, 140}, ButtonLook::Secondary);
    Bind(AddButton(window, "LockerRoom", "LOCKER ROOM", {0, -460}, {kWide, 140}, ButtonLook::Secondary), settings,
         [](SettingsMode& s) { s.GoToLockerRoom(); });
    Bind(AddButton(window, "Logout", "LOG OUT", {0, -740}, {kWide, 140}, ButtonLook::Danger), settings,
         [](SettingsMode& s) { s.Logout(); });
    // BuildFriendsList hands the close button back through this variable, so it is read only after
    // the call.
    Button* friendsClose = nullptr;
    settings.friendsList = BuildFriendsList(window, services, friendsClose);
    settings.friendsCloseButton = friendsClose;
    motion::AddFadeIn(window);
    return built;
}

}  // namespace kovalt

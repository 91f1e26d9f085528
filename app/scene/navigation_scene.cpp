#include "app/scene/navigation_scene.h"

#include <array>

#include "app/scene/screen_parts.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

using namespace screen_parts;

namespace {

struct ModeEntry {
    ModeId mode;
    const char* name;
    const char* label;
    Vec2 position;
    Color baseball;
    Color softball;
};
// The four play modes wear the player's game; their pictures change with it.
constexpr std::array<ModeEntry, 4> kPlayModes{{
    {ModeId::Learn, "Learn", "LEARN", {-250, 420}, {0.12f, 0.25f, 0.56f, 1}, {0.06f, 0.5f, 0.56f, 1}},
    {ModeId::BattingCage, "BattingCage", "BATTING CAGE", {250, 420}, {0.12f, 0.25f, 0.56f, 1}, {0.06f, 0.5f, 0.56f, 1}},
    {ModeId::Career, "Career", "CAREER", {-250, 40}, {0.78f, 0.06f, 0.18f, 1}, {0.88f, 0.35f, 0.0f, 1}},
    {ModeId::Battle, "Battle", "BATTLE", {250, 40}, {0.78f, 0.06f, 0.18f, 1}, {0.88f, 0.35f, 0.0f, 1}},
}};

ViewButton& AddModeButton(SceneObject& parent, ModeId mode, std::string name, std::string label, Vec2 position,
                          Vec2 size) {
    auto& button = AddButton(parent, std::move(name), std::move(label), position, size, WHITE);
    auto& lock = AddBox(button.Owner(), "Lock", {0, 0}, size, DIM);
    lock.SetActive(false);
    auto& viewButton = button.Owner().AddComponent<ViewButton>();
    viewButton.targetMode = mode;
    viewButton.OpenModeButton = button;
    viewButton.ModeLockImage = lock;
    return viewButton;
}

HudManager& BuildHud(SceneObject& navigation, const ScreenServices& services) {
    auto& hud = navigation.AddChild("Hud");
    hud.rect.anchorMin = {0, 1};
    hud.rect.anchorMax = {1, 1};
    hud.rect.pivot = {0.5f, 1};
    hud.rect.size = {0, 180};
    hud.AddComponent<Image>().color = PANEL;
    auto& manager = hud.AddComponent<HudManager>();
    manager.pictures = services.pictures;
    auto& profile = AddButton(hud, "Profile", "", {-380, 0}, {150, 150}, WHITE);
    AddText(profile.Owner(), "Name", "", 36, {300, 0}, {400, 80});
    manager.userProfileButton = profile;
    AddText(hud, "SeedsLabel", "SEEDS", 30, {300, 30}, {200, 50});
    manager.seedDisplay = AddText(hud, "Seeds", "0", 48, {300, -30}, {300, 70});
    return manager;
}

FriendsList& BuildFriendsList(SceneObject& home, const ScreenServices& services, Button*& closeButton) {
    auto& close = AddButton(home, "FriendsClose", "", {0, 0}, {1080, 1720}, DIM);
    close.Owner().SetActive(false);
    closeButton = &close;

    auto& panel = AddBox(home, "FriendsList", {0, 0}, {960, 1400}, CARD);
    panel.SetActive(false);
    auto& list = panel.AddComponent<FriendsList>();
    AddText(panel, "Title", "FRIENDS", 56, {0, 620}, {900, 100});
    list.userInputField = AddInput(panel, "Number", "ACCOUNT NUMBER", {-120, 480});
    list.userInputField->Owner().rect.size = {640, 110};
    list.addFreindButton = AddButton(panel, "Add", "ADD", {340, 480}, {220, 110});
    list.statusText = AddText(panel, "Status", "", 36, {0, 380}, {900, 70});
    list.statusText->richText = true;

    auto& rows = panel.AddChild("Rows");
    rows.rect.position = {0, -120};
    rows.rect.size = {900, 900};
    list.content = rows;

    auto& row = AddBox(panel, "FriendRow", {0, 0}, {880, 140}, PANEL);
    row.SetActive(false);
    auto& friendRow = row.AddComponent<FriendObject>();
    friendRow.pictures = services.pictures;
    friendRow.DisplayBaller = AddBox(row, "Baller", {-360, 0}, {120, 120}, WHITE).GetComponent<Image>();
    friendRow.DisplayName = AddText(row, "Name", "", 40, {-20, 0}, {520, 100});
    friendRow.RemoveFriendButton = AddButton(row, "Remove", "REMOVE", {330, 0}, {200, 100});
    list.friendObject = friendRow;
    return list;
}

HomeView& BuildHome(ShellScene& shell, NavigationScene& built, const PromptsScene& prompts,
                    const ScreenServices& services) {
    SceneObject& tab = shell.tabs.at(TabId::Home)->Owner();
    if (auto* title = tab.FindChild("Title")) title->SetActive(false);
    // Registered after the shell's plain tab on the same object, so the
    // controller's table keeps this one.
    auto& home = tab.AddComponent<HomeView>();
    home.tabId = TabId::Home;
    home.links = services.links;
    home.shopPage = services.pages.ShopPage;

    auto& scroll = tab.AddChild("Scroll");
    scroll.rect.anchorMin = {0, 0};
    scroll.rect.anchorMax = {1, 1};
    scroll.rect.size = {0, -180};
    scroll.rect.position = {0, -90};
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& content = scroll.AddChild("Content");
    content.rect.size = {1080, 1700};
    area.content = content;
    home.content = area;

    for (const auto& entry : kPlayModes) {
        auto& button = AddModeButton(content, entry.mode, entry.name, entry.label, entry.position, {440, 340});
        built.modeButtons[entry.mode] = &button;
    }
    home.battlePitchButton = *built.modeButtons.at(ModeId::Battle);
    SceneObject& battleLock = *built.modeButtons.at(ModeId::Battle)->ModeLockImage.Get();
    auto& lockText = AddText(battleLock, "LockText", "", 36, {0, 0}, {420, 160});
    lockText.richText = true;
    built.navigationView->pvpLockText = lockText;

    // The home tab shows and hides the entry; the button inside hides itself
    // for good when the season pass has no window.
    auto& seasonPassEntry = content.AddChild("SeasonPass");
    seasonPassEntry.rect.position = {0, -300};
    seasonPassEntry.rect.size = {940, 180};
    auto& seasonPass = AddModeButton(seasonPassEntry, ModeId::SeasonPass, "Open", "SEASON PASS", {0, 0}, {940, 180});
    built.modeButtons[ModeId::SeasonPass] = &seasonPass;
    home.seasonPassButton = seasonPassEntry;
    built.modeButtons[ModeId::Settings] =
        &AddModeButton(content, ModeId::Settings, "Settings", "SETTINGS", {-250, -520}, {440, 160});

    auto& giveaway = AddButton(content, "Giveaway", "GIVEAWAY", {250, -520}, {440, 160});
    giveaway.onClick.AddListener([modal = Ref<DisplayModal>(prompts.displayModal)] {
        if (auto* shown = modal.Get()) shown->ShowGiveaway();
    });
    home.giveawayButton = giveaway;
    auto& friends = AddButton(content, "Friends", "FRIENDS", {-250, -720}, {440, 160});
    home.friendsListButton = friends;
    AddButton(content, "Shop", "SHOP", {250, -720}, {440, 160}).onClick.AddListener([ref = Ref<HomeView>(home)] {
        if (auto* self = ref.Get()) self->OpenShopPage();
    });

    Button* close = nullptr;
    built.friendsList = &BuildFriendsList(tab, services, close);
    home.friendsList = *built.friendsList;
    home.tempFriendCloseModal = close;
    return home;
}

}  // namespace

NavigationScene BuildNavigationScene(ShellScene& shell, const PromptsScene& prompts, const ScreenServices& services) {
    NavigationScene built;
    SceneObject& navigation = *shell.navigationView;
    auto& art = navigation.AddComponent<SceneArt>();
    auto& view = navigation.AddComponent<NavigationView>();
    view.id = ViewId::Navigation;
    built.navigationView = &view;
    built.hud = &BuildHud(navigation, services);
    built.homeView = &BuildHome(shell, built, prompts, services);

    for (const auto& entry : kPlayModes) {
        view.baseballSprites.push_back(art.Tile(std::string("home-") + entry.name + "-bb", entry.baseball));
        view.softballSprites.push_back(art.Tile(std::string("home-") + entry.name + "-sb", entry.softball));
        view.buttonImages.push_back(built.modeButtons.at(entry.mode)->Owner().GetComponent<Image>());
    }
    return built;
}

}  // namespace kovalt

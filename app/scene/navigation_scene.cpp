#include "app/scene/navigation_scene.h"

#include <array>

#include "app/scene/friends_list_scene.h"
#include "app/scene/motion.h"
#include "app/scene/row_stack.h"
#include "app/scene/screen_parts.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

using namespace screen_parts;

namespace {

// The home tab's grid: two columns inside the margins, 24 px apart.
constexpr float kColumn = house::HALF_COLUMN;
constexpr Vec2 kModeSize{kColumn, 340};
constexpr Vec2 kSmallSize{kColumn, 160};

struct ModeEntry {
    ModeId mode;
    const char* name;
    const char* label;
};
// The four play modes wear the player's game; their pictures change with it.
constexpr std::array<ModeEntry, 4> kPlayModes{{
    {ModeId::Learn, "Learn", "LEARN"},
    {ModeId::BattingCage, "BattingCage", "BATTING CAGE"},
    {ModeId::Career, "Career", "CAREER"},
    {ModeId::Battle, "Battle", "BATTLE"},
}};

ViewButton& AddModeButton(SceneObject& parent, ModeId mode, std::string name, std::string label, Vec2 position,
                          Vec2 size) {
    auto& button = AddButton(parent, std::move(name), "", position, size, WHITE);
    button.Owner().GetComponent<Image>()->shadow = true;
    // The mode's name sits at the bottom of its picture, on a band that keeps it readable.
    auto& band = AddAnchored(button.Owner(), "Band", {0.5f, 0}, {0, 48}, {size.x - 32, 80});
    auto& bandImage = band.AddComponent<Image>();
    bandImage.color = house::Hex(0x0B1630, 0.85f);
    bandImage.cornerRadius = 16;
    AddLabel(band, "Label", std::move(label), {0, 0}, {size.x - 64, 72}, house::LABEL_L);
    auto& lock = AddBox(button.Owner(), "Lock", {0, 0}, size, house::Hex(0x0B1630, 0.8f));
    lock.GetComponent<Image>()->cornerRadius = house::BUTTON_RADIUS;
    lock.SetActive(false);
    auto& viewButton = button.Owner().AddComponent<ViewButton>();
    viewButton.targetMode = mode;
    viewButton.OpenModeButton = button;
    viewButton.ModeLockImage = lock;
    return viewButton;
}

// The heads-up bar: the baller in a circle, the name and the seeds, each in its own box.
HudManager& BuildHud(SceneObject& navigation, ShownPictures& pictures, const ScreenServices& services) {
    auto& hud = navigation.AddChild("Hud");
    hud.rect.anchorMin = {0, 1};
    hud.rect.anchorMax = {1, 1};
    hud.rect.pivot = {0.5f, 1};
    hud.rect.size = {0, house::HUD_HEIGHT};
    hud.AddComponent<Image>().color = house::NIGHT;
    auto& manager = hud.AddComponent<HudManager>();
    manager.pictures = services.pictures;

    auto& ring = AddBox(hud, "Ring", {-540 + house::MARGIN + 76, 0}, {152, 152}, house::GOLD);
    ring.GetComponent<Image>()->cornerRadius = 76;
    auto& profile = AddButton(hud, "Profile", "", {-540 + house::MARGIN + 76, 0}, {140, 140}, WHITE);
    profile.Owner().GetComponent<Image>()->cornerRadius = 70;
    // The name's box starts right of the picture and stops short of the seeds.
    auto& name = AddLabel(profile.Owner(), "Name", "", {70 + 24 + 210, 0}, {420, 80}, house::LABEL_L);
    name.align = TextAlign::Left;
    manager.userProfileButton = profile;

    auto& seeds = AddAnchored(hud, "SeedBox", {1, 0.5f}, {-house::MARGIN - 150, 0}, {300, 120});
    auto& seedsImage = seeds.AddComponent<Image>();
    seedsImage.color = house::NAVY;
    seedsImage.cornerRadius = 60;
    auto& icon = AddAnchored(seeds, "SeedIcon", {0, 0.5f}, {52, 0}, {64, 64});
    icon.AddComponent<Image>().preserveAspect = true;
    pictures.Show(*icon.GetComponent<Image>(), "seed");
    auto& count = AddTitle(seeds, "Seeds", "0", {36, 0}, {196, 100}, house::TITLE_M);
    count.color = house::GOLD;
    count.align = TextAlign::Right;
    // Seeds earned count up to the new total rather than jump.
    count.Owner().AddComponent<motion::CountUp>();
    manager.seedDisplay = count;
    return manager;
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

    auto& scroll = AddFullPanel(tab, "Scroll");
    auto& area = scroll.AddComponent<ScrollArea>();
    auto& content = scroll.AddChild("Content");
    content.rect.size = {1080, 1448};
    area.content = content;
    home.content = area;
    // The play modes open so far, then the rest, two to a row, closing up over what is hidden.
    auto& stack = content.AddComponent<RowStack>();
    stack.gap = 24;
    stack.top = house::MARGIN;
    stack.columns = 2;
    stack.centreLone = true;
    content.rect.size.x = 984;
    for (const auto& entry : kPlayModes) {
        auto& button = AddModeButton(content, entry.mode, entry.name, entry.label, {0, 0}, kModeSize);
        built.modeButtons[entry.mode] = &button;
    }
    home.battlePitchButton = *built.modeButtons.at(ModeId::Battle);
    SceneObject& battleLock = *built.modeButtons.at(ModeId::Battle)->ModeLockImage.Get();
    auto& lockText = AddLabel(battleLock, "LockText", "", {0, 40}, {kColumn - 48, 160}, house::LABEL_M);
    lockText.richText = true;
    built.navigationView->pvpLockText = lockText;

    // The home tab shows and hides the entry; the button inside hides itself
    // for good when the season pass has no window, and the entry closes up round it.
    auto& seasonPassEntry = content.AddChild("SeasonPass");
    seasonPassEntry.rect.size = {984, 160};
    auto& entryStack = seasonPassEntry.AddComponent<RowStack>();
    entryStack.gap = 0;
    entryStack.fitHeight = true;
    auto& seasonPass = AddModeButton(seasonPassEntry, ModeId::SeasonPass, "Open", "SEASON PASS", {0, 0}, {984, 160});
    seasonPass.Owner().GetComponent<Image>()->color = house::GOLD;
    if (auto* band = seasonPass.Owner().FindChild("Band")) band->rect.position = {0, 80};
    built.modeButtons[ModeId::SeasonPass] = &seasonPass;
    home.seasonPassButton = seasonPassEntry;

    built.modeButtons[ModeId::Settings] = &AddModeButton(content, ModeId::Settings, "Settings", "", {0, 0}, kSmallSize);
    auto& settingsButton = built.modeButtons[ModeId::Settings]->Owner();
    settingsButton.GetComponent<Image>()->color = house::NAVY;
    settingsButton.GetComponent<Image>()->outlineWidth = house::OUTLINE;
    settingsButton.GetComponent<Image>()->outlineColor = house::GOLD;
    if (auto* band = settingsButton.FindChild("Band")) band->SetActive(false);
    AddLabel(settingsButton, "Label", "SETTINGS", {0, 0}, {kColumn - 32, 140}, house::LABEL_L);

    auto& giveaway = AddButton(content, "Giveaway", "GIVEAWAY", {0, 0}, kSmallSize, ButtonLook::Secondary);
    giveaway.onClick.AddListener([modal = Ref<DisplayModal>(prompts.displayModal)] {
        if (auto* shown = modal.Get()) shown->ShowGiveaway();
    });
    home.giveawayButton = giveaway;
    auto& friends = AddButton(content, "Friends", "FRIENDS", {0, 0}, kSmallSize, ButtonLook::Secondary);
    home.friendsListButton = friends;
    AddButton(content, "Shop", "SHOP", {0, 0}, kSmallSize, ButtonLook::Secondary)
        .onClick.AddListener([ref = Ref<HomeView>(home)] {
            if (auto* self = ref.Get()) self->OpenShopPage();
        });
    stack.Arrange();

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
    auto& pictures = PicturesOf(navigation, *shell.art);
    auto& view = navigation.AddComponent<NavigationView>();
    view.id = ViewId::Navigation;
    built.navigationView = &view;
    built.hud = &BuildHud(navigation, pictures, services);
    built.homeView = &BuildHome(shell, built, prompts, services);

    for (const auto& entry : kPlayModes) {
        view.baseballSprites.push_back(pictures.Use(std::string("home-") + entry.name + "-bb"));
        view.softballSprites.push_back(pictures.Use(std::string("home-") + entry.name + "-sb"));
        view.buttonImages.push_back(built.modeButtons.at(entry.mode)->Owner().GetComponent<Image>());
    }
    return built;
}

}  // namespace kovalt

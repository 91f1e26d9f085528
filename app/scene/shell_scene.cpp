/*
 * Builds the fixed frame of the game under one canvas: the top-level views, the tabs with their
 * bar, and the countdown line. One table drives both the tab panels and their buttons, so the two
 * share ids and titles. The builder returns plain pointers to what it made and gives the
 * controller references to the views, the hub and the timers. Views, tab panels and the selected
 * look of the tabs start hidden. Other builders hang their screens on these pointers, so this one
 * has to run first.
 */
#include "app/scene/shell_scene.h"

#include <array>

#include "game/core/enum_names.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"

namespace kovalt {

using namespace screen_parts;

namespace {

constexpr float kIconSide = 80;

struct TabEntry {
    TabId id;
    const char* label;
    const char* icon;
};
// The order here is the order in the bar from left to right, and each entry yields one panel and
// one button.
constexpr std::array<TabEntry, 5> kTabs{{{TabId::Store, "STORE", "tab-store"},
                                         {TabId::LockerRoom, "LOCKER", "tab-locker"},
                                         {TabId::Home, "HOME", "tab-home"},
                                         {TabId::Challenges, "CHALLENGES", "tab-challenges"},
                                         {TabId::Leaderboard, "LEADERS", "tab-leaders"}}};

// An icon above a label, in one colour.
void AddIconAndLabel(SceneObject& parent, ShownPictures& pictures, const TabEntry& entry, Color colour) {
    // Around the parent's centre the icon covers -10 to 70 and the label -72 to -24, which leaves
    // 14 px between them.
    auto& icon = AddAnchored(parent, "Icon", {0.5f, 0.5f}, {0, 30}, {kIconSide, kIconSide});
    auto& image = icon.AddComponent<Image>();
    image.color = colour;
    image.preserveAspect = true;
    pictures.Show(image, entry.icon);
    auto& label = AddLabel(parent, "Label", entry.label, {0, -48}, {200, 48}, house::LABEL_S);
    label.color = colour;
}

TabButton& AddTabButton(SceneObject& hub, ShownPictures& pictures, const TabEntry& entry, std::size_t index) {
    auto& object = hub.AddChild(EnumName(entry.id) + "Button");
    // Each button takes an equal share of the bar through its anchors alone, so its size stays 0:
    // with five tabs the width is 0.2, and index 2 spans 0.4 to 0.6.
    const float width = 1.0f / kTabs.size();
    object.rect.anchorMin = {width * static_cast<float>(index), 0};
    object.rect.anchorMax = {width * static_cast<float>(index + 1), 1};
    object.rect.size = {0, 0};
    object.AddComponent<Image>().color = house::NIGHT;
    auto& button = object.AddComponent<Button>();
    AddIconAndLabel(object, pictures, entry, house::MUTED);

    // The selected look lies over the plain one: icon and label in gold, a gold bar under them.
    auto& selected = AddFullPanel(object, "Selected");
    // The fill covers the muted icon and label beneath, which stay active.
    selected.AddComponent<Image>().color = house::NIGHT;
    AddIconAndLabel(selected, pictures, entry, house::GOLD);
    auto& bar = selected.AddChild("Bar");
    bar.rect.anchorMin = {0, 0};
    bar.rect.anchorMax = {1, 0};
    bar.rect.pivot = {0.5f, 0};
    bar.rect.position = {0, 16};
    // Stretched anchors make the width relative: the tab's width less 96, so 48 px stay free on
    // each side.
    bar.rect.size = {-96, 8};
    auto& barImage = bar.AddComponent<Image>();
    barImage.color = house::GOLD;
    barImage.cornerRadius = 4;
    selected.SetActive(false);

    auto& tabButton = object.AddComponent<TabButton>();
    tabButton.tabId = entry.id;
    tabButton.selectedImage = selected;
    tabButton.button = button;
    return tabButton;
}

SceneObject& AddBand(SceneObject& parent, std::string name, float top, float height) {
    auto& band = parent.AddChild(std::move(name));
    // Anchors and pivot on the top edge let top count downwards from the parent's upper side,
    // while a width of 0 follows the parent's full width.
    band.rect.anchorMin = {0, 1};
    band.rect.anchorMax = {1, 1};
    band.rect.pivot = {0.5f, 1};
    band.rect.position = {0, -top};
    band.rect.size = {0, height};
    return band;
}

}  // namespace

ShellScene BuildShellScene(Scene& scene, const KovaltMobile::Platform& platform) {
    ShellScene shell;
    SceneObject& canvas = AddFullPanel(scene.Root(), "Canvas");
    shell.canvas = &canvas;
    auto& art = canvas.AddComponent<ScreenArt>();
    shell.art = &art;

    auto& controller = canvas.AddComponent<KovaltMobile>();
    controller.platform = platform;
    shell.controller = &controller;

    SceneObject& login = AddFullPanel(canvas, "LoginView");
    login.AddComponent<Image>().color = house::NIGHT;
    login.AddComponent<View>().id = ViewId::Login;
    login.SetActive(false);
    shell.loginView = &login;

    SceneObject& navigation = AddFullPanel(canvas, "NavigationView");
    navigation.AddComponent<Image>().color = house::NIGHT;
    navigation.AddComponent<View>().id = ViewId::Navigation;
    navigation.SetActive(false);
    shell.navigationView = &navigation;
    auto& pictures = PicturesOf(navigation, art);

    const float tabsTop = house::HUD_HEIGHT + ShellScene::COUNTDOWN_HEIGHT;
    SceneObject& tabsArea = AddFullPanel(navigation, "Tabs");
    // The panel is stretched over its parent, so the negative height cuts off the bands above and
    // below, and half their difference moves the centre. Were they 200 px above and 100 px below,
    // the area would be 300 px shorter and sit 50 px lower.
    tabsArea.rect.size = {0, -(tabsTop + house::TAB_BAR_HEIGHT)};
    tabsArea.rect.position = {0, (house::TAB_BAR_HEIGHT - tabsTop) / 2};
    for (const auto& entry : kTabs) {
        SceneObject& panel = AddFullPanel(tabsArea, EnumName(entry.id));
        auto& tab = panel.AddComponent<TabView>();
        tab.tabId = entry.id;
        auto& title = AddTitle(panel, "Title", entry.label, {0, 0}, {984, 120}, house::TITLE_L);
        title.Owner().rect.anchorMin = title.Owner().rect.anchorMax = {0.5f, 1};
        title.Owner().rect.position = {0, -house::MARGIN - 60};
        panel.SetActive(false);
        // The stats builder fetches its panel from this map with at(), which throws for an id that
        // was never entered.
        shell.tabs[entry.id] = &tab;
    }

    SceneObject& hub = navigation.AddChild("NavigationHub");
    hub.rect.anchorMin = {0, 0};
    hub.rect.anchorMax = {1, 0};
    hub.rect.pivot = {0.5f, 0};
    hub.rect.size = {0, house::TAB_BAR_HEIGHT};
    hub.AddComponent<Image>().color = house::NIGHT;
    auto& rule = hub.AddChild("Rule");
    rule.rect.anchorMin = {0, 1};
    rule.rect.anchorMax = {1, 1};
    rule.rect.size = {0, 2};
    rule.AddComponent<Image>().color = house::NAVY;
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        shell.tabButtons[kTabs[i].id] = &AddTabButton(hub, pictures, kTabs[i], i);
    shell.navigationHub = &hub;

    // The season countdown has its own line between the heads-up bar and the tabs.
    auto& season = AddBand(navigation, "SeasonCountdown", house::HUD_HEIGHT, ShellScene::COUNTDOWN_HEIGHT);
    season.AddComponent<Image>().color = house::NAVY;
    // Two labels 468 px wide, centred at -258 and 258, span -492 to -24 and 24 to 492.
    shell.giveawayTimer = &AddLabel(season, "GiveawayTimer", "", {-258, 0}, {468, 56}, house::LABEL_S);
    shell.giveawayTimer->color = house::GOLD;
    shell.seasonPassTimer = &AddLabel(season, "SeasonPassTimer", "", {258, 0}, {468, 56}, house::LABEL_S);

    SceneObject& modes = AddFullPanel(canvas, "ModeView");
    modes.AddComponent<ModeView>().id = ViewId::Mode;
    modes.SetActive(false);
    shell.modeView = &modes;

    // The controller gets its own references to the objects that shell points to, so a view
    // replaced in one has to be replaced in the other.
    controller.loginView = login;
    controller.navigationView = navigation;
    controller.modeView = modes;
    controller.navigationHub = hub;
    controller.giveawayTimer = *shell.giveawayTimer;
    controller.seasonPassTimer = *shell.seasonPassTimer;
    return shell;
}

}  // namespace kovalt

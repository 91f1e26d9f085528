#include "app/scene/shell_scene.h"

#include <array>

#include "game/core/enum_names.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"

namespace kovalt {

namespace {
constexpr float kHubHeight = 200;
constexpr Color kHubColour{0.08f, 0.12f, 0.22f, 1};
constexpr Color kHighlight{1.0f, 0.78f, 0.03f, 1};

struct TabEntry {
    TabId id;
    const char* label;
};
constexpr std::array<TabEntry, 5> kTabs{{{TabId::Store, "STORE"},
                                        {TabId::LockerRoom, "LOCKER"},
                                        {TabId::Home, "HOME"},
                                        {TabId::Challenges, "CHALLENGES"},
                                        {TabId::Leaderboard, "LEADERS"}}};

TabButton& AddTabButton(SceneObject& hub, const TabEntry& entry, std::size_t index) {
    auto& object = hub.AddChild(EnumName(entry.id) + "Button");
    const float width = 1.0f / kTabs.size();
    object.rect.anchorMin = {width * static_cast<float>(index), 0};
    object.rect.anchorMax = {width * static_cast<float>(index + 1), 1};
    object.rect.size = {0, 0};
    object.AddComponent<Image>().color = kHubColour;
    auto& button = object.AddComponent<Button>();

    auto& highlight = object.AddChild("Selected");
    highlight.rect.anchorMin = {0, 0};
    highlight.rect.anchorMax = {1, 0};
    highlight.rect.pivot = {0.5f, 0};
    highlight.rect.size = {-24, 12};
    highlight.AddComponent<Image>().color = kHighlight;
    highlight.SetActive(false);

    screen_parts::AddText(object, "Label", entry.label, 34, {0, 0}, {200, 80});

    auto& tabButton = object.AddComponent<TabButton>();
    tabButton.tabId = entry.id;
    tabButton.selectedImage = highlight;
    tabButton.button = button;
    return tabButton;
}
}  // namespace

ShellScene BuildShellScene(Scene& scene, const KovaltMobile::Platform& platform) {
    ShellScene shell;
    SceneObject& canvas = AddFullPanel(scene.Root(), "Canvas");
    shell.canvas = &canvas;

    auto& controller = canvas.AddComponent<KovaltMobile>();
    controller.platform = platform;
    shell.controller = &controller;

    SceneObject& login = AddFullPanel(canvas, "LoginView");
    login.AddComponent<Image>().color = {0.05f, 0.09f, 0.18f, 1};
    login.AddComponent<View>().id = ViewId::Login;
    login.SetActive(false);
    shell.loginView = &login;

    SceneObject& navigation = AddFullPanel(canvas, "NavigationView");
    navigation.AddComponent<Image>().color = {0.1f, 0.35f, 0.18f, 1};
    navigation.AddComponent<View>().id = ViewId::Navigation;
    navigation.SetActive(false);
    shell.navigationView = &navigation;

    SceneObject& tabsArea = AddFullPanel(navigation, "Tabs");
    tabsArea.rect.size = {0, -kHubHeight};
    tabsArea.rect.position = {0, kHubHeight / 2};
    for (const auto& entry : kTabs) {
        SceneObject& panel = AddFullPanel(tabsArea, EnumName(entry.id));
        auto& tab = panel.AddComponent<TabView>();
        tab.tabId = entry.id;
        screen_parts::AddText(panel, "Title", entry.label, 64, {0, 820}, {900, 120});
        panel.SetActive(false);
        shell.tabs[entry.id] = &tab;
    }

    SceneObject& hub = navigation.AddChild("NavigationHub");
    hub.rect.anchorMin = {0, 0};
    hub.rect.anchorMax = {1, 0};
    hub.rect.pivot = {0.5f, 0};
    hub.rect.size = {0, kHubHeight};
    for (std::size_t i = 0; i < kTabs.size(); ++i) shell.tabButtons[kTabs[i].id] = &AddTabButton(hub, kTabs[i], i);
    shell.navigationHub = &hub;

    auto& season = navigation.AddChild("SeasonCountdown");
    season.rect.anchorMin = season.rect.anchorMax = {0.5f, 1};
    season.rect.pivot = {0.5f, 1};
    season.rect.size = {1000, 140};
    shell.giveawayTimer = &screen_parts::AddText(season, "GiveawayTimer", "", 36, {0, 30}, {1000, 60});
    shell.seasonPassTimer = &screen_parts::AddText(season, "SeasonPassTimer", "", 36, {0, -30}, {1000, 60});

    SceneObject& modes = AddFullPanel(canvas, "ModeView");
    modes.AddComponent<ModeView>().id = ViewId::Mode;
    modes.SetActive(false);
    shell.modeView = &modes;

    controller.loginView = login;
    controller.navigationView = navigation;
    controller.modeView = modes;
    controller.navigationHub = hub;
    controller.giveawayTimer = *shell.giveawayTimer;
    controller.seasonPassTimer = *shell.seasonPassTimer;
    return shell;
}

}  // namespace kovalt

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scene/store_scene.h"
#include "game/core/ballers.h"
#include "platform/assets/data_directory.h"
#include "platform/render/draw_list.h"
#include "platform/scene/layout.h"
#include "tests/game/shell/sign_in_fixture.h"

// The signed-in shell with the store and locker room on the headless backend,
// the baller packages the build made, requests answered by hand.
namespace kovalt::testing {

class StoreFixture : public SignInTest {
protected:
    static constexpr const char* TABS = "Canvas/NavigationView/Tabs";
    static constexpr const char* HUB = "Canvas/NavigationView/NavigationHub";
    static constexpr const char* GRID = "Canvas/NavigationView/Tabs/Store/Scroll/Content";
    static constexpr const char* SCROLL = "Canvas/NavigationView/Tabs/Store/Scroll";
    static constexpr const char* WINDOW = "Canvas/NavigationView/Tabs/Store/PurchaseConfirmation";
    static constexpr const char* PANEL = "Canvas/NavigationView/Tabs/Store/CloseModalPanel";
    static constexpr const char* LOCKER = "Canvas/NavigationView/Tabs/LockerRoom";
    static constexpr const char* SEEDS = "Canvas/NavigationView/Hud/SeedBox/Seeds";

    StoreFixture() {
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        EXPECT_TRUE(Ballers::LoadBundle());
    }
    ~StoreFixture() override { Ballers::UnloadBundle(); }

    // A returning player signed in with this profile, up to the home tab.
    void SignIn(const std::function<void(PlayerProfile&)>& shape) {
        PlayerProfile profile;
        profile.Id = 42;
        profile.DisplayName = "Slugger";
        profile.SelectedBallerId = "zz1-rookie-xb";
        shape(profile);
        settings.SetInt("playerId", 42);
        settings.SetString("banana", "stored-key");
        // Start-up prompts answered on an earlier day, so none covers the tabs.
        for (const char* answered : {"agesubmitted", "emailsubmitted", "idshown"}) settings.SetInt(answered, 1);
        StartUp([this] { store = BuildStoreScene(shell, services); });
        Reply("/UserAuthentication/TryBananaLogin", 200, profile.ToJson());
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Minors));
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Minors));
    }
    void SignInWithSeeds(int seeds) {
        SignIn([seeds](PlayerProfile& p) { p.SeedCount = seeds; });
    }

    void OpenTab(const std::string& name) { ASSERT_TRUE(Tap(std::string(HUB) + "/" + name + "Button")); }
    bool TapItem(const std::string& productId) { return TapInList(SCROLL, std::string(GRID) + "/" + productId); }
    // A finger on the dim in the margin beside the window: the panel's own
    // centre lies under the window, so it cannot be aimed at.
    bool TapBesideWindow() {
        if (!Shown(PANEL)) return false;
        const ScreenRect dim = ComputeScreenRect(Object(PANEL), {1080, 1920});
        runner.BeginTouch({dim.x + 20, dim.y + dim.h / 2});
        runner.Frame();
        runner.EndTouch();
        runner.Frames(2);
        return !Shown(PANEL);
    }
    Button& BuyButton() { return *store.confirmation->SeedsButton.Get(); }
    bool TapBuy() { return Tap(std::string(WINDOW) + "/SeedsButton"); }

    // The pictures the window shows now, by name.
    std::vector<std::string> WindowPictures() const {
        std::vector<std::string> names;
        for (auto& child : store.confirmation->Content->Children())
            if (child->ActiveInHierarchy()) names.push_back(child->GetComponent<Image>()->SpriteName());
        return names;
    }
    std::string HudSeeds() const { return Get<Text>(SEEDS).text; }

    StoreScene store;
};

}  // namespace kovalt::testing

#include <memory>
#include <string>
#include <utility>

#include "tests/e2e/career_player.h"
#include "tests/e2e/service_account.h"

// A player earns seeds in the career, spends them in the store on a baller
// and a super power, cannot buy a second baller the seeds no longer cover,
// and plays as the new baller from the locker room. A second device, signed
// in before the spending, is refused a baller by the service and charged
// nothing; started again, it shows what the first one did. Through the
// screens of the real game against a real kovalt-server.
namespace kovalt::e2e {
namespace {

const std::string kHub = "Canvas/NavigationView/NavigationHub/";
const std::string kStore = "Canvas/NavigationView/Tabs/Store";
const std::string kGrid = kStore + "/Scroll/Content/";
const std::string kWindow = kStore + "/PurchaseConfirmation";
const std::string kLocker = "Canvas/NavigationView/Tabs/LockerRoom";
const std::string kHudPicture = "Canvas/NavigationView/Hud/Profile";
const std::string kPowers = "Canvas/ModeView/Career/SuperPowers/Card";
const std::string kReward = "Canvas/Prompts/Reward";

// What the player saw on the first device.
struct Shown {
    long long seeds = -1;
    std::string baller;
    std::string scoutedCount;
};

class StoreSession : public CareerPlayer {
protected:
    nlohmann::json Object(const std::string& path) {
        auto shown = game_->Shown(path);
        auto it = shown.find(path);
        return it == shown.end() ? nlohmann::json::object() : it->second;
    }
    bool Usable(const std::string& path) { return Object(path).value("usable", false); }
    std::string Sprite(const std::string& path) { return Object(path).value("sprite", ""); }

    // Climbs the ladder (100 seeds), then 41 hits at the top level at 5 each,
    // and strikes out: 305 seeds, a baller's and a power's worth and 5 more.
    void EarnSeeds() {
        DrivenGame& g = *game_;
        ClimbToTheTopLevel();
        if (HasFatalFailure()) return;
        g.Tap(kCareer + "/SetupPanel/StartButton");
        Play(std::string(41, 'H') + "SSS");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(g.Until(kResult));
        EXPECT_EQ(Text(kResult + "/Card/ResultText"), "YOU'RE OUTA HERE!");
        // A streak of 41 unlocks the bronze bots (10), silver sluggers (15) and robot royalty (30).
        for (const char* family : {"BRONZE BOTS", "SILVER SLUGGERS", "ROBOT ROYALTY"}) {
            ASSERT_TRUE(g.Until(kReward, 60)) << "no reward for the streak: " << family;
            EXPECT_EQ(Text(kReward + "/Card/Name"), family);
            if (family[0] == 'B') Shot("career-reward");
            g.Tap(kReward + "/Card/Close");
        }
        EXPECT_FALSE(g.IsShown(kReward));
        g.Tap(kCareer + "/BackButton");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
        EXPECT_EQ(SeedsOnceAt(305), 305);
    }

    // Drags the store's grid up, as a finger does, until the card is in sight.
    void BringIntoSight(const std::string& card) {
        for (int drag = 0; drag < 12; ++drag) {
            auto view = Object(kStore + "/Scroll").value("rect", nlohmann::json::array({0, 0, 0, 0}));
            const int viewBottom = view[1].get<int>() + view[3].get<int>();
            // A card below the list's edge is not drawn, so it has no place yet.
            int below = 600;
            if (auto rect = Object(card); rect.contains("rect")) {
                below = rect["rect"][1].get<int>() + rect["rect"][3].get<int>() - viewBottom;
                if (below <= 0) return;
            }
            const int x = 540, from = viewBottom - 100, to = from - std::min(600, below + 50);
            game_->Do("touch begin " + std::to_string(x) + " " + std::to_string(from));
            game_->Frames(2);
            for (int step = 1; step <= 4; ++step) {
                game_->Do("touch move " + std::to_string(x) + " " + std::to_string(from + (to - from) * step / 4));
                game_->Frames(1);
            }
            game_->Do("touch end " + std::to_string(x) + " " + std::to_string(to));
            game_->Frames(3);
        }
        ADD_FAILURE() << card << " never came into sight";
    }

    // Opens an item's confirmation; its name and its price show on it.
    void Open(const std::string& product, const std::string& name, const std::string& price) {
        BringIntoSight(kGrid + product);
        game_->Tap(kGrid + product);
        ASSERT_TRUE(game_->Until(kWindow, 30, 1)) << product << " opened no window";
        EXPECT_EQ(Text(kWindow + "/Name"), name);
        EXPECT_EQ(Text(kWindow + "/SeedsButton/Price"), price);
    }
    void Buy(const std::string& product, const std::string& name, const std::string& price, long long seedsAfter,
             const std::string& shot) {
        Open(product, name, price);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Usable(kWindow + "/SeedsButton")) << product;
        if (!shot.empty()) Shot(shot + "-buying");
        game_->Tap(kWindow + "/SeedsButton");
        ASSERT_TRUE(game_->Until(kWindow + "/Success")) << product << " was not bought";
        EXPECT_FALSE(game_->IsShown(kWindow + "/Failed"));
        EXPECT_EQ(SeedsOnceAt(seedsAfter), seedsAfter) << "after " << product;
        if (!shot.empty()) Shot(shot + "-bought");
        game_->Tap(kWindow + "/Close");
        EXPECT_FALSE(game_->IsShown(kWindow));
    }

    void ShopInTheStore() {
        DrivenGame& g = *game_;
        g.Tap(kHub + "StoreButton");
        ASSERT_TRUE(g.Until(kGrid + "Battler_Female"));
        EXPECT_FALSE(g.IsShown(kGrid + "Battler_Female/Owned"));
        Buy("Battler_Female", "BATTLER", "200", 105, "store");
        if (HasFatalFailure()) return;
        EXPECT_TRUE(g.IsShown(kGrid + "Battler_Female/Owned")) << "the bought baller is not marked owned";
        Shot("store");
        Buy("Scouted", "SCOUTED", "100", 5, "");
        if (HasFatalFailure()) return;

        // 5 seeds left: the next baller cannot be bought, and a tap on its
        // buy button charges nothing.
        Open("Professional_Male", "PROFESSIONAL", "200");
        if (HasFatalFailure()) return;
        EXPECT_TRUE(g.IsShown(kWindow + "/SeedsButton"));
        EXPECT_FALSE(Usable(kWindow + "/SeedsButton"));
        EXPECT_EQ(Text(kWindow + "/Status"), "195 MORE SEEDS NEEDED");
        EXPECT_EQ(g.Send("tap " + kWindow + "/SeedsButton").value("ok", true), false);
        g.Frames(60);
        EXPECT_FALSE(g.IsShown(kWindow + "/Success"));
        EXPECT_EQ(SeedsOnceAt(5), 5);
        g.Tap(kWindow + "/Close");
    }

    // Picks the bought baller in the locker room and saves it.
    void PlayAsTheNewBaller() {
        DrivenGame& g = *game_;
        g.Tap(kHub + "LockerRoomButton");
        const std::string cell = kLocker + "/Scroll/Content/bronze-viking-female-bb";
        ASSERT_TRUE(g.Until(cell)) << "the bought baller is not in the locker";
        EXPECT_TRUE(g.IsShown(kLocker + "/Scroll/Content/robotroyalty-female-xb"))
            << "the streak's reward is not there";
        EXPECT_FALSE(g.IsShown(kLocker + "/Scroll/Content/bronze-viking-female-sb")) << "a softball look for baseball";
        g.Tap(cell);
        EXPECT_EQ(Sprite(kLocker + "/Picked/Baller"), "bronze-viking-female-bb");
        EXPECT_TRUE(g.IsShown(cell + "/Picked")) << "the picked baller is not marked";
        g.Tap(kLocker + "/Picked/Save");
        for (int i = 0; i < 600 && Sprite(kHudPicture) != "bronze-viking-female-bb"; ++i) g.Frames(5);
        EXPECT_EQ(Sprite(kHudPicture), "bronze-viking-female-bb") << "the heads-up bar kept the old baller";
        Shot("locker-room");
    }

    std::string ScoutedCount() {
        DrivenGame& g = *game_;
        g.Tap(kHub + "HomeButton");
        g.Do("tap text \"CAREER\"");
        if (!g.Until(kCareer + "/SetupPanel")) return "no setup screen";
        // The device's first visit explains the screen first.
        if (g.IsShown(kCareer + "/InstructionsModal")) g.Tap(kCareer + "/ClearModalButton");
        g.Tap(kCareer + "/SuperPowerButton");
        if (!g.Until(kPowers)) return "no super powers";
        const std::string count = Text(kPowers + "/Content/Scouted/Count");
        g.Tap(kPowers + "/Close");
        g.Tap(kCareer + "/BackButton");
        g.Until("Canvas/NavigationView/Tabs/Home");
        return count;
    }

    Shown WhatTheScreensShow() {
        Shown shown;
        shown.seeds = ShownSeeds();
        shown.baller = Sprite(kHudPicture);
        shown.scoutedCount = ScoutedCount();
        return shown;
    }

    // A device that still shows the seeds it loaded before the other one spent
    // them: the service refuses the baller, and nothing is charged or owned.
    void RefusedOnAStaleDevice() {
        DrivenGame& g = *game_;
        EXPECT_EQ(SeedsOnceAt(305), 305) << "the stale device";
        g.Tap(kHub + "StoreButton");
        Open("Professional_Male", "PROFESSIONAL", "200");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Usable(kWindow + "/SeedsButton")) << "the device thinks the seeds suffice";
        g.Tap(kWindow + "/SeedsButton");
        ASSERT_TRUE(g.Until(kWindow + "/Failed")) << "the service did not refuse";
        EXPECT_EQ(Text(kWindow + "/Failed/Body"), "No seeds were taken.");
        EXPECT_FALSE(g.IsShown(kWindow + "/Success"));
        EXPECT_FALSE(Usable(kWindow + "/SeedsButton"));
        Shot("store-refused");
        g.Tap(kWindow + "/Close");
    }

    void SwapDevices() { std::swap(game_, otherDevice_); }

    std::unique_ptr<DrivenGame> otherDevice_;
};

TEST_F(StoreSession, SeedsEarnedInTheCareerBuyABallerAndAPowerThatAnotherDeviceShows) {
    const Credentials card = CreateAccount(*server_, "Store Fan");
    ASSERT_FALSE(card.loginKey.empty());

    Start({"--headless"});
    SignIn(card.accountNumber, card.loginKey);
    if (HasFatalFailure()) return;
    CloseStartPrompts();
    EarnSeeds();
    if (HasFatalFailure()) return;

    // The other device signs in now, and keeps what it loaded while the first one shops.
    SwapDevices();
    Start({"--headless"}, "other-device");
    SignIn(card.accountNumber, card.loginKey);
    if (HasFatalFailure()) return;
    CloseStartPrompts();
    SwapDevices();

    ShopInTheStore();
    if (HasFatalFailure()) return;
    PlayAsTheNewBaller();
    if (HasFatalFailure()) return;
    const Shown first = WhatTheScreensShow();
    EXPECT_EQ(first.seeds, 5);
    EXPECT_EQ(first.baller, "bronze-viking-female-bb");
    EXPECT_EQ(first.scoutedCount, "1");
    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "game.log");

    SwapDevices();
    RefusedOnAStaleDevice();
    if (HasFatalFailure()) return;
    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "other-device.log");

    // Started again, the other device signs in with what it keeps and shows
    // what the first one did, and nothing of the refused purchase.
    Start({"--headless"}, "other-device");
    ASSERT_TRUE(game_->Until("Canvas/NavigationView/Tabs/Home")) << "no sign-in with the stored key";
    CloseStartPrompts();
    const Shown other = WhatTheScreensShow();
    EXPECT_EQ(other.seeds, first.seeds);
    EXPECT_EQ(other.baller, first.baller);
    EXPECT_EQ(other.scoutedCount, first.scoutedCount);
    game_->Tap(kHub + "StoreButton");
    EXPECT_TRUE(game_->Until(kGrid + "Battler_Female/Owned", 30)) << "the baller is not owned on the other device";
    BringIntoSight(kGrid + "Professional_Male");
    EXPECT_FALSE(game_->IsShown(kGrid + "Professional_Male/Owned")) << "the refused baller is owned";
    game_->Tap(kHub + "LockerRoomButton");
    EXPECT_TRUE(game_->Until(kLocker + "/Scroll/Content/bronze-viking-female-bb/Picked", 30));
    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "other-device.log");
    EXPECT_EQ(server_->Stop(), 0);
}

}  // namespace
}  // namespace kovalt::e2e

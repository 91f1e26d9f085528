/*
 * Plays the store tab through taps on the headless scene and replies given by hand, then checks
 * the confirmation window, the requests posted and the seeds shown. Each test signs in, opens the
 * Store tab and opens a window, mostly by tapping a card. A purchase takes two round trips: the
 * purchase request, and, if its reply counts as bought, another TryBananaLogin that brings the new
 * profile. A reply can be given only after the request it answers, and an open window must be
 * closed before another card can be tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/errors.h"
#include "tests/game/store/store_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class StoreViewTest : public StoreFixture {
protected:
    // Both purchase paths are summed, so a difference taken around a tap also catches a request
    // sent to the wrong one.
    std::size_t Purchases() const {
        return CountPosted("/UserProfile/TryBallerPurchase") + CountPosted("/UserProfile/TrySuperPowerPurchase");
    }
};

TEST_F(StoreViewTest, TheBuyButtonIsLiveOnlyWhenTheSeedsSufficeAndTheBallerIsNotOwned) {
    struct Case {
        int seeds;
        bool ownsBattlerFemale;
        const char* item;
        bool live;
        const char* status;  // why it is inert
    };
    // The prices follow from the rows: 199 seeds leave 1 missing for Battler_Female at 200, and 10
    // leave 90 missing for Agent at 100. A shortage of one takes the singular SEED. Ownership
    // outranks shortage, so an owner with 0 seeds reads that the baller is owned, not that 200
    // seeds are needed.
    const Case cases[] = {
        {199, false, "Battler_Female", false, "1 MORE SEED NEEDED"},
        {200, false, "Battler_Female", true, ""},
        {5000, true, "Battler_Female", false, "YOU OWN THIS BALLER"},
        {0, true, "Battler_Female", false, "YOU OWN THIS BALLER"},
        {10, false, "Agent", false, "90 MORE SEEDS NEEDED"},
        // A power may be bought again, however many the player holds.
        {100, false, "Agent", true, ""},
    };
    SignInWithSeeds(0);
    OpenTab("Store");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.seeds));
        // The current profile is changed in place, with no reply or new sign-in between cases, so
        // the window has to read seeds and ownership afresh at each opening.
        PlayerProfile::Instance()->SeedCount = c.seeds;
        PlayerProfile::Instance()->OwnsBattlerFemale = c.ownsBattlerFemale;
        // The totals grow across the loop, so each case counts from here. The purchase made with
        // 200 seeds is left unanswered, yet the last case still expects a live button: a pending
        // request must not block a later opening.
        const std::size_t asked = Purchases();
        ASSERT_TRUE(TapItem(c.item));
        EXPECT_TRUE(Shown(WINDOW));
        EXPECT_TRUE(BuyButton().Owner().ActiveInHierarchy());
        EXPECT_EQ(BuyButton().Interactable(), c.live);
        const std::string status = std::string(WINDOW) + "/Status";
        // Only a status line in view is read; a hidden one counts as no reason given, which is
        // what a live button needs.
        EXPECT_EQ(Shown(status) ? Get<Text>(status).text : "", c.status);
        // An inert button takes no tap: nothing is asked.
        TapBuy();
        EXPECT_EQ(Purchases() - asked, c.live ? 1u : 0u);
        ASSERT_TRUE(TapBesideWindow());
        EXPECT_FALSE(Shown(WINDOW));
        EXPECT_FALSE(Shown(PANEL));
    }
}

TEST_F(StoreViewTest, TheServiceDecidesAndOnlyAChargedPurchaseReloadsTheProfile) {
    struct Case {
        const char* item;
        const char* path;
        const char* field;
        int status;
        const char* body;
        bool bought;
    };
    // A baller is bought only by status 200 with a body that reads true, whatever its case or
    // surrounding space; 402 with "true" is a refusal. A power goes by the status alone: 200 buys
    // it, and 500 does not even with "true".
    const Case cases[] = {
        {"Battler_Female", "/UserProfile/TryBallerPurchase", "ballerId", 200, "true", true},
        {"Battler_Female", "/UserProfile/TryBallerPurchase", "ballerId", 200, " TRUE\n", true},
        {"Battler_Female", "/UserProfile/TryBallerPurchase", "ballerId", 200, "False", false},
        {"Battler_Female", "/UserProfile/TryBallerPurchase", "ballerId", 200, "", false},
        {"Battler_Female", "/UserProfile/TryBallerPurchase", "ballerId", 402, "true", false},
        {"Scouted", "/UserProfile/TrySuperPowerPurchase", "powerID", 200, "", true},
        {"Scouted", "/UserProfile/TrySuperPowerPurchase", "powerID", 500, "true", false},
    };
    SignInWithSeeds(1000);
    OpenTab("Store");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.status) + " '" + c.body + "'");
        const std::size_t asked = CountPosted(c.path);
        // The sign-in has already posted one login, and each bought case adds another, so only the
        // difference tells whether this case reloaded.
        const std::size_t reloads = CountPosted("/UserAuthentication/TryBananaLogin");
        ASSERT_TRUE(TapItem(c.item));
        ASSERT_TRUE(TapBuy());
        // The first tap makes the button inert: a second asks nothing more.
        EXPECT_FALSE(BuyButton().Interactable());
        TapBuy();
        EXPECT_EQ(CountPosted(c.path) - asked, 1u);
        EXPECT_EQ(Field(c.path, c.field), c.item == std::string("Scouted") ? "Scouted" : "Battler_Female");
        Reply(c.path, c.status, c.body);
        EXPECT_EQ(Shown(std::string(WINDOW) + "/Success"), c.bought);
        EXPECT_EQ(Shown(std::string(WINDOW) + "/Failed"), !c.bought);
        EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin") - reloads, c.bought ? 1u : 0u);
        // The button stays inert after a refusal as well as after a success. The next case gets a
        // live one by closing the window and opening a card again.
        EXPECT_FALSE(BuyButton().Interactable());
        // The reload must be answered before the next case. It restores 1000 seeds, so the same
        // baller can be bought again in the second case.
        if (c.bought)
            Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", BallType::Baseball, 1000));
        ASSERT_TRUE(TapBesideWindow());
    }
}

TEST_F(StoreViewTest, AChargedBallerShowsItsSeedsAndItsOwnedMarkAtOnce) {
    SignInWithSeeds(250);
    OpenTab("Store");
    EXPECT_EQ(HudSeeds(), "250");
    EXPECT_FALSE(Shown(std::string(GRID) + "/Battler_Male/Owned"));
    ASSERT_TRUE(TapItem("Battler_Male"));
    ASSERT_TRUE(TapBuy());
    Reply("/UserProfile/TryBallerPurchase", 200, "true");
    // The reload carries the outcome: 250 seeds become 50 and the owned flag is set. The counter
    // and the card's mark must follow while the window is still open.
    PlayerProfile charged;
    charged.Id = 42;
    charged.SeedCount = 50;
    charged.OwnsBattlerMale = true;
    Reply("/UserAuthentication/TryBananaLogin", 200, charged.ToJson());
    EXPECT_EQ(HudSeeds(), "50");
    EXPECT_TRUE(Shown(std::string(GRID) + "/Battler_Male/Owned"));
    // Bought and owned: opened again, the baller cannot be bought twice.
    ASSERT_TRUE(TapBesideWindow());
    ASSERT_TRUE(TapItem("Battler_Male"));
    EXPECT_FALSE(BuyButton().Interactable());
}

TEST_F(StoreViewTest, ClosingBeforeTheReplyStillReloadsTheChargedProfileButShowsNothing) {
    SignInWithSeeds(300);
    OpenTab("Store");
    ASSERT_TRUE(TapItem("Professional_Male"));
    ASSERT_TRUE(TapBuy());
    ASSERT_TRUE(TapBesideWindow());
    // The next item opened meanwhile must not take the late reply for its own.
    ASSERT_TRUE(TapItem("Agent"));
    Reply("/UserProfile/TryBallerPurchase", 200, "true");
    EXPECT_FALSE(Shown(std::string(WINDOW) + "/Success"));
    // The 300 seeds are unchanged until the reload is answered, so Agent at 100 is still
    // affordable. A late reply wrongly applied to this window would have left its button inert.
    EXPECT_TRUE(BuyButton().Interactable());
    // One login is the sign-in, the other the reload for the closed purchase.
    ASSERT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 2u);
    // The 100 seeds left are exactly Agent's price, so the window still open can go on to buy it.
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", BallType::Baseball, 100));
    EXPECT_EQ(HudSeeds(), "100");

    // Leaving the tab mid-purchase is the same.
    ASSERT_TRUE(TapBuy());
    OpenTab("Home");
    EXPECT_FALSE(Shown(WINDOW));
    Reply("/UserProfile/TrySuperPowerPurchase", 200);
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", BallType::Baseball, 0));
    EXPECT_EQ(HudSeeds(), "0");
}

TEST_F(StoreViewTest, EachOpeningShowsOnlyItsOwnPicturesAndText) {
    SignInWithSeeds(0);
    OpenTab("Store");
    ASSERT_TRUE(TapItem("AllStar_Male"));
    EXPECT_EQ(WindowPictures(), (std::vector<std::string>{"allstar-male-bb", "allstar-male-sb"}));
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/Name").text, "ALL STAR");
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/Kind").text, "MALE BALLER");
    EXPECT_FALSE(store.confirmation->InfoText->Owner().ActiveSelf());
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/SeedsButton/Price").text, "500");
    ASSERT_TRUE(Tap(std::string(WINDOW) + "/Close"));
    ASSERT_TRUE(TapItem("Balk"));
    EXPECT_EQ(WindowPictures(), (std::vector<std::string>{"power-balk"}));
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/Name").text, "BALK");
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/Kind").text, "SUPER POWER");
    EXPECT_EQ(store.confirmation->InfoText->text, "SECOND CHANCE\r\nAT HIGHSCHOOL /\r\nCOLLEGE");
    EXPECT_EQ(Get<Text>(std::string(WINDOW) + "/SeedsButton/Price").text, "100");
    // The list of active pictures is right at once, but it skips hidden children. After a frame
    // the two earlier pictures must be gone from the child list, not merely hidden.
    runner.Frame();
    EXPECT_EQ(store.confirmation->Content->Children().size(), 1u);
}

// The window and its dim lie over the cards: a finger on either reaches no card.
TEST_F(StoreViewTest, AFingerOnTheWindowOrOnTheDimBesideItPressesNoCardUnderThem) {
    SignInWithSeeds(0);
    OpenTab("Store");
    int opened = 0;
    auto counting = store.store->OnStoreButtonSelected().Subscribe([&](auto&, auto&) { ++opened; });
    ASSERT_TRUE(TapItem("Battler_Female"));
    // This proves that the counter sees a real opening; without it, the unchanged counts below
    // would mean nothing.
    ASSERT_EQ(opened, 1);

    // A point of some card that the window leaves uncovered, below it, and one under the window's empty middle.
    const DrawList list = BuildDrawList(scene);
    const ScreenRect window = list.Find(Object(WINDOW))->rect;
    const ScreenRect view = list.Find(Object(SCROLL))->rect;
    // This is plain geometry: it asks whether a card's rectangle holds the point, whatever is
    // drawn above it. Cards missing from the draw list are skipped.
    auto onACard = [&](Vec2 point) {
        for (const auto& [product, item] : store.items)
            if (const DrawItem* card = list.Find(item->Owner()); card && card->rect.Contains(point)) return true;
        return false;
    };
    const Vec2 besideWindow{window.x + window.w / 4, window.y + window.h + 24};
    const Vec2 inWindow{window.x + 40, window.y + window.h * 0.62f};
    // Both points must really have a card under them, and the lower one must lie inside the scroll
    // view. Otherwise the touches would open nothing for the wrong reason.
    ASSERT_TRUE(besideWindow.y < view.y + view.h && onACard(besideWindow)) << "no card lies beside the window";
    ASSERT_TRUE(onACard(inWindow)) << "no card lies under the window";

    auto touch = [&](Vec2 point) {
        runner.BeginTouch(point);
        runner.Frame();
        runner.EndTouch();
        runner.Frames(2);
    };
    touch(inWindow);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shown(WINDOW));
    EXPECT_EQ(store.confirmation->ProductId(), "Battler_Female");
    // The dim closes the window and opens nothing.
    touch(besideWindow);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown(WINDOW));
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_EQ(store.confirmation->ProductId(), "");
}

TEST_F(StoreViewTest, EveryProductHasACardAndAnItemOutsideTheTableIsRefused) {
    SignInWithSeeds(0);
    OpenTab("Store");
    EXPECT_EQ(store.items.size(), 30u);
    store.store->OpenConfirmationWindow(Products::HoferMale);
    EXPECT_EQ(WindowPictures(), (std::vector<std::string>{"HOF-male-bb"}));
    EXPECT_EQ(store.confirmation->ProductId(), "Hofer_Male");
    // Neither value has a product behind it; 31 is one more than the number of cards. Each must
    // throw instead of opening a window.
    EXPECT_THROW(store.store->OpenConfirmationWindow(Products::Unassigned), NotImplementedError);
    EXPECT_THROW(store.store->OpenConfirmationWindow(static_cast<Products>(31)), NotImplementedError);
}

}  // namespace
}  // namespace kovalt

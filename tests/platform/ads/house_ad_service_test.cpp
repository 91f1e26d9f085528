/*
 * Runs HouseAdService in a small hand-built scene and steps it frame by frame with a headless
 * runner. Calls such as Show change the card at once, while reports to the listener wait for a
 * later frame. The listener stamps each report with its frame number, so the expected lists check
 * timing as well as order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/house_ad_service.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

// Every report, in order, with the frame it arrived in.
class Listener : public AdListener {
public:
    explicit Listener(const Scene& scene) : scene_(scene) {}
    std::vector<std::string> reports;
    void OnAdReady(std::string_view id) override { Add("ready " + std::string(id)); }
    void OnAdStarted(std::string_view id) override { Add("started " + std::string(id)); }
    void OnAdFinished(std::string_view id, AdFinishResult result) override {
        // Indexed by the integer value of AdFinishResult, so the names must stay in the
        // enumeration's order.
        const char* names[] = {"failed", "skipped", "finished"};
        Add(std::string(names[static_cast<int>(result)]) + " " + std::string(id));
    }
    // The message is dropped; tests check that an error came and where it falls among the other
    // reports.
    void OnAdError(std::string_view) override { Add("error"); }

private:
    void Add(std::string report) { reports.push_back(std::to_string(scene_.Clock().frameCount) + " " + report); }
    const Scene& scene_;
};

class HouseAdServiceTest : public ::testing::Test {
protected:
    HouseAdServiceTest() {
        auto& layer = scene.Root().AddChild("Ads");
        service = &layer.AddComponent<HouseAdService>();
        auto& card = layer.AddChild("Card");
        service->card = card;
        service->countdownText = card.AddChild("Count").AddComponent<Text>();
        service->cardTitle = card.AddChild("Title").AddComponent<Text>();
        service->skipButton = card.AddChild("Skip").AddComponent<Button>();
        card.SetActive(false);
        auto& banner = layer.AddChild("Banner");
        service->banner = banner;
        banner.SetActive(false);
        service->placements = {"Banner", "SecondChance"};
        // Spends frame 1 before a test body starts, so the first frame a test runs is number 2.
        runner.Frame();  // frame 1
    }

    // Declared before the runner and the listener because both are constructed from it, and the
    // listener keeps a reference.
    Scene scene;
    HeadlessRunner runner{scene, 1.0f / 60};
    HouseAdService* service = nullptr;
    Listener listener{scene};
};

TEST_F(HouseAdServiceTest, PlacementsAreReadyOnTheFrameAfterInitialising) {
    EXPECT_FALSE(service->IsReady("SecondChance"));
    service->Initialize("game", &listener);
    EXPECT_TRUE(listener.reports.empty()) << "reports come from the frame, not the call";
    runner.Frame();
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"2 ready Banner", "2 ready SecondChance"}));
    EXPECT_TRUE(service->IsReady("SecondChance"));
    EXPECT_FALSE(service->IsReady("DoubleSeeds"));
}

TEST_F(HouseAdServiceTest, AnAdCountsDownFiveSecondsOfFrameTimeAndFinishes) {
    service->Initialize("game", &listener);
    runner.Frame();
    // Discards the ready reports of frame 2, leaving those of the show.
    listener.reports.clear();
    service->Show("SecondChance");
    EXPECT_TRUE(service->card->ActiveSelf());
    EXPECT_EQ(service->countdownText->text, "5");
    runner.Frame();  // frame 3
    // This ends at frame 63, 61 frames after the show, just past one second, so the check stays
    // clear of rounding at the exact boundary.
    runner.Frames(60);
    EXPECT_EQ(service->countdownText->text, "4");
    // Reaches frame 301, 299 frames or about 4.98 seconds after the show; the remaining fraction
    // is still displayed as "1".
    runner.Frames(300 - 62);
    EXPECT_TRUE(service->card->ActiveSelf());
    EXPECT_EQ(service->countdownText->text, "1");
    runner.Frame();  // five seconds after the show
    EXPECT_FALSE(service->card->ActiveSelf());
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"3 started SecondChance", "302 finished SecondChance"}));
}

TEST_F(HouseAdServiceTest, TheSkipControlEndsTheAdWithoutItsReward) {
    service->Initialize("game", &listener);
    runner.Frame();
    listener.reports.clear();
    service->Show("SecondChance");
    runner.Frames(10);
    ASSERT_TRUE(runner.Tap(service->skipButton->Owner().Path()));
    EXPECT_FALSE(service->card->ActiveSelf());
    // Longer than the 300 frames of a full ad, so a countdown left running after the skip would
    // add a finished report.
    runner.Frames(400);
    // The tap lands as its second frame begins.
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"3 started SecondChance", "14 skipped SecondChance"}));
}

TEST_F(HouseAdServiceTest, AShowThatCannotPlayFails) {
    service->Initialize("game", &listener);
    runner.Frame();
    listener.reports.clear();
    service->Show("DoubleSeeds");  // not a placement of this service
    // Set after the first Show, so DoubleSeeds fails for being unknown and SecondChance, a valid
    // placement, fails because of the mode.
    service->mode = HouseAdService::Mode::Fail;
    service->Show("SecondChance");
    runner.Frame();
    EXPECT_FALSE(service->card->ActiveSelf());
    EXPECT_EQ(listener.reports,
              (std::vector<std::string>{"3 error", "3 failed DoubleSeeds", "3 error", "3 failed SecondChance"}));
}

TEST_F(HouseAdServiceTest, TheBannerShowsWhenReadyAndHides) {
    service->ShowBanner("Banner");
    EXPECT_FALSE(service->banner->ActiveSelf()) << "shown before the service started";
    service->Initialize("game", &listener);
    // No frame runs in this test: the banner appears straight after Initialize, before a ready
    // report could arrive.
    service->ShowBanner("Banner");
    EXPECT_TRUE(service->banner->ActiveSelf());
    service->HideBanner();
    EXPECT_FALSE(service->banner->ActiveSelf());
}

}  // namespace
}  // namespace kovalt

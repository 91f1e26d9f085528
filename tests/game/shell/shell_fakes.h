/*
 * Stands in for the services, prompts and views around the controller, so that a test can see what
 * was asked and in which order. Many of the doubles append short texts to one shared Calls list,
 * which gives a single order across different objects; others keep a counter or the received
 * texts. They hold that list by reference or pointer, so the test must keep it alive longer than
 * the doubles.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/kovalt_mobile.h"
#include "game/shell/profile_strappable.h"
#include "game/shell/shell_collaborators.h"
#include "platform/ads/ad_service.h"
#include "platform/push/push_service.h"
#include "platform/routine/routine.h"

// Test doubles for what the controller talks to; each records what it was asked.
namespace kovalt::testing {

using Calls = std::vector<std::string>;

class FakeAds : public AdService {
public:
    explicit FakeAds(Calls& calls) : calls_(calls) {}
    bool bannerReady = false;
    // Mutable because IsReady is const and still has to count how often it was asked.
    mutable int readyChecks = 0;
    void Initialize(std::string_view, AdListener*) override {}
    bool IsReady(std::string_view placement) const override {
        ++readyChecks;
        // Placements other than "Banner" are never ready, whatever bannerReady says.
        return placement == "Banner" && bannerReady;
    }
    void Show(std::string_view placement) override { calls_.push_back("ads.Show:" + std::string(placement)); }
    void SetBannerPosition(BannerPosition position) override {
        // Two outcomes are told apart: BottomCenter, and any other position, which is recorded as
        // Top.
        calls_.push_back(position == BannerPosition::BottomCenter ? "ads.Position:BottomCenter" : "ads.Position:Top");
    }
    void ShowBanner(std::string_view placement) override {
        calls_.push_back("ads.ShowBanner:" + std::string(placement));
    }
    void HideBanner() override { calls_.push_back("ads.HideBanner"); }

private:
    Calls& calls_;
};

class FakePush : public PushService {
public:
    // Holds the callback without running it, so a test chooses when the check ends and with which
    // status. It is empty until the check has been requested, and calling an empty std::function
    // throws.
    std::function<void(PushDependencyStatus)> done;
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> callback) override {
        done = std::move(callback);
    }
    void SetTokenReceived(std::function<void(const std::string&)>) override {}
    void SetMessageReceived(std::function<void(const std::string&)>) override {}
};

class FakeRequests : public ShellRequests {
public:
    explicit FakeRequests(Calls& calls) : calls_(calls) {}
    // Sent as the season reply. It is read after the wait of one frame, so a test may still change
    // it after the request was made.
    std::string seasonReply = "1:40:3";
    Routine RegisterToken(std::string token) override { return Record("RegisterToken:" + token); }
    Routine UpdateBallType() override { return Record("UpdateBallType"); }
    Routine GetFriendInfo() override { return Record("GetFriendInfo"); }
    Routine UpdateSeasonProgress(std::function<void(const std::string&)> callback) override {
        return SeasonReply(std::move(callback));
    }

private:
    // The bare co_return makes this a coroutine that ends without waiting. The call is recorded
    // when its body runs.
    Routine Record(std::string what) {
        calls_.push_back(std::move(what));
        co_return;
    }
    // The callback is taken by value and so lives in the coroutine's own frame. A reference could
    // dangle by the time the next frame resumes it.
    Routine SeasonReply(std::function<void(const std::string&)> callback) {
        calls_.push_back("UpdateSeasonProgress");
        co_await NextFrame();  // the reply comes in a later frame
        callback(seasonReply);
    }
    Calls& calls_;
};

class FakeAssets : public ShellAssets {
public:
    explicit FakeAssets(Calls& calls) : calls_(calls) {}
    std::shared_ptr<AudioClip> ambient = std::make_shared<AudioClip>(AudioClip{"GameTime_Ambient", 22050, 1, {0, 1}});
    void LoadEverywhereBundles() override { calls_.push_back("assets.Load"); }
    // Hands out the one shared clip under its own name and null for any other, so a misspelt name
    // shows up as no clip.
    AudioClipRef GetAmbientClip(std::string_view name) override { return name == ambient->name ? ambient : nullptr; }

private:
    Calls& calls_;
};

class FakeIdCard : public ComponentOf<FakeIdCard>, public IdCardPrompt {
public:
    int shown = 0;
    void DisplayInfo() override { ++shown; }
};

class FakePopups : public ComponentOf<FakePopups>, public PopupSequence {
public:
    int shown = 0;
    void DisplayPopups() override { ++shown; }
};

class FakeProgress : public ComponentOf<FakeProgress>, public SeasonProgressSink {
public:
    std::vector<std::string> texts;
    // Texts are kept in order of arrival, so a test can check both their content and their number.
    void IngestAndCountTiers(const std::string& text) override { texts.push_back(text); }
};

class StrapProbe : public ComponentOf<StrapProbe>, public IProfileStrappable {
public:
    // The tag tells several probes on one list apart: a probe tagged "hud" records "strap:hud".
    StrapProbe(Calls* calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
    void StrapComponent() override { calls_->push_back("strap:" + tag_); }

private:
    Calls* calls_;
    std::string tag_;
};

class FakeMessaging : public MessagingManagerBase {};

// Views, tabs and windows that record their activations.
class RecordingView : public ComponentOf<RecordingView, View> {
public:
    // The default is null, yet both handlers write through the pointer, so a view that will be
    // activated needs a list.
    explicit RecordingView(Calls* calls = nullptr) : calls_(calls) {}
    // Ids are recorded as their enum numbers: an id of value 2 gives "view+2". Reordering the enum
    // changes the texts that tests expect.
    void OnActivate() override { calls_->push_back("view+" + std::to_string(static_cast<int>(id))); }
    void OnDeactivate() override { calls_->push_back("view-" + std::to_string(static_cast<int>(id))); }

private:
    Calls* calls_;
};

class RecordingTab : public ComponentOf<RecordingTab, TabView> {
public:
    explicit RecordingTab(Calls* calls = nullptr) : calls_(calls) {}
    void OnActivate() override {
        // Recorded before the base class runs, so whatever the base sets off, such as a strap,
        // comes later in the list. RecordingWindow keeps the same order.
        calls_->push_back("tab+" + std::to_string(static_cast<int>(tabId)));
        TabView::OnActivate();
    }
    void OnDeactivate() override {
        calls_->push_back("tab-" + std::to_string(static_cast<int>(tabId)));
        TabView::OnDeactivate();
    }

private:
    Calls* calls_;
};

class RecordingWindow : public ComponentOf<RecordingWindow, ModeWindow> {
public:
    explicit RecordingWindow(Calls* calls = nullptr) : calls_(calls) {}
    void OnActivate() override {
        // The number is the window's viewId, although the prefix says mode.
        calls_->push_back("mode+" + std::to_string(static_cast<int>(viewId)));
        ModeWindow::OnActivate();
    }
    void OnDeactivate() override {
        calls_->push_back("mode-" + std::to_string(static_cast<int>(viewId)));
        ModeWindow::OnDeactivate();
    }

private:
    Calls* calls_;
};

}  // namespace kovalt::testing

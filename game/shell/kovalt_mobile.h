#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/vocabulary.h"
#include "game/shell/mode_window.h"
#include "game/shell/shell_collaborators.h"
#include "game/shell/tab_view.h"
#include "game/shell/view.h"
#include "platform/audio/sound_channel.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/time/calendar.h"

// The application controller: the one owner of the screen state (one top-level
// view, one focused tab, at most one open mode window), the two sound channels,
// the season countdown and the swipe between tabs. Everything else reaches it
// through Instance(). Start-up runs in Awake (at creation) and Start (before the
// first frame, when every view exists).
namespace kovalt {

class AdService;
class Clock;
class PushService;
class SceneObject;
class SettingsStore;
class Text;

class KovaltMobile : public ComponentOf<KovaltMobile> {
public:
    using PitchKey = kovalt::PitchKey;
    using BallType = kovalt::BallType;
    using ViewId = kovalt::ViewId;
    using TabId = kovalt::TabId;
    using ModeId = kovalt::ModeId;

    // Device facilities and other subsystems, set by whoever builds the scene.
    struct Platform {
        SettingsStore* settings = nullptr;
        AdService* ads = nullptr;
        PushService* push = nullptr;
        Clock* clock = nullptr;
        ShellRequests* requests = nullptr;
        ShellAssets* assets = nullptr;
        std::function<std::unique_ptr<MessagingManagerBase>()> createMessagingManager;
    };

    static KovaltMobile* Instance();
    static std::string PitchKeyToString(PitchKey pitchKey);

    KovaltMobile() = default;
    KovaltMobile(const KovaltMobile&) = delete;
    ~KovaltMobile() override;

    Platform platform;

    Ref<SceneObject> navigationHub;
    Ref<SceneObject> loginView;
    Ref<SceneObject> navigationView;
    Ref<SceneObject> modeView;
    Ref<SeasonProgressSink> progressDisplay;
    Ref<IdCardPrompt> IDCard;
    Ref<PopupSequence> ModalView;

    bool SFXEnabled = true;
    bool BackgroundSoundEnabled = true;

    ViewId activeViewId = ViewId::Unassigned;
    View* activeView = nullptr;
    TabId activeTabId = TabId::Unassigned;
    TabView* activeTab = nullptr;
    ModeId activeMode = ModeId::Unassigned;

    std::map<ViewId, Ref<View>> views;
    std::map<TabId, Ref<TabView>> tabViews;
    std::map<ModeId, Ref<ModeWindow>> modeViews;

    SoundChannel AudioSource;
    SoundChannel BackgroundSource;

    TimePoint::duration RemainingSeason{};
    // Raised by RefreshPlayerInfo.
    EventSource<KovaltMobile>& UpdatePlayerInfo() { return updatePlayerInfo_; }

    std::string sfxKey = "sfxenabled";
    std::string backgroundKey = "backgroundsoundenabled";

    std::unique_ptr<MessagingManagerBase> messagingManager;
    bool isMessagingReady = false;

    bool isDragging = false;
    Vec2 startTouch{};
    Vec2 swipeDelta{};

    float time = 0;
    std::string enddate = "9/24/2020";
    Ref<Text> giveawayTimer;
    Ref<Text> seasonPassTimer;
    bool datesSet = false;

    void SwitchView(ViewId targetViewId);
    void FocusTab(TabId tabId);
    void SetFocus(ModeId targetMode);
    void LaunchMode(ModeId modeId);
    void LaunchStore();
    void LaunchNavigationView(bool launch);
    // After a logout: the open mode closes, the focused tab is left and the
    // login view shows, so every screen starts again as a new player sees it.
    void ReturnToLogin();
    void SetBallType(BallType targetType);
    void RefreshPlayerInfo();
    void DoTheThing(const std::string& t);

    // The screen the player is on: the open mode window while the mode view is
    // shown, otherwise the shown top-level view (none before start-up).
    SceneObject* ShownScreen() const;
    // Shows a prompt on behalf of the screen shown now: it closes when that
    // screen is hidden (switched away from, logged out of). Without a
    // controller or a shown screen the prompt is simply shown.
    static void OpenPrompt(SceneObject& prompt);

    // The ambient loop of the game, or none when no packages are wired.
    AudioClipRef AmbientClip() const;
    // With no background clip, the ambient loop becomes it and starts playing.
    void PlayAmbientIfSilent();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void CheckPushMessaging();
    void UpdateCountdown(float dt);
    void ComputeCountdown();
    void HandleSwipe();
    void ResetTouch();

    // The dependency check may complete on another thread: it only leaves the
    // status here, and the main thread acts on it in the next frame.
    std::shared_ptr<std::atomic<int>> pushStatus_ = std::make_shared<std::atomic<int>>(-1);
    Event<KovaltMobile> updatePlayerInfo_;
};

}  // namespace kovalt

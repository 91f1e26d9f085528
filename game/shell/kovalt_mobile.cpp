/*
 * Runs the application shell: it decides which view, tab and mode window is shown, and drives push
 * set-up, the season countdown and tab swipes from the frame update. Awake registers the
 * controller and straps the profile listeners, then Start builds the lookup tables by id and opens
 * the login view. Switching works through those tables, so nothing can be switched before Start
 * has filled them. At most one view, one tab and one mode are tracked as active, each separately
 * from the others.
 */
#include "game/shell/kovalt_mobile.h"

#include <fmt/format.h>
#include <cmath>

#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"
#include "game/shell/profile_strappable.h"
#include "game/webservice/player_profile.h"
#include "platform/ads/ad_service.h"
#include "platform/log/log.h"
#include "platform/push/push_service.h"
#include "platform/scene/scene.h"
#include "platform/scene/swipe.h"
#include "platform/scene/text.h"
#include "platform/settings/bool_text.h"
#include "platform/settings/settings_store.h"
#include "platform/time/clock.h"
#include "platform/time/time_span.h"

namespace kovalt {

namespace {
Ref<KovaltMobile> instance;

constexpr float kSwipeThreshold = 120.0f;
constexpr float kCountdownRefreshSeconds = 60.0f;
constexpr const char* kAmbientClip = "GameTime_Ambient";
constexpr const char* kIdShownKey = "idshown";
}  // namespace

KovaltMobile* KovaltMobile::Instance() { return instance.Get(); }

std::string KovaltMobile::PitchKeyToString(PitchKey pitchKey) { return kovalt::PitchKeyToString(pitchKey); }

KovaltMobile::~KovaltMobile() = default;

void KovaltMobile::Awake() {
    if (platform.push) {
        // The callback only stores a number for Update to pick up. It holds a weak pointer, so an
        // answer that comes after the controller is gone is dropped.
        std::weak_ptr<std::atomic<int>> status = pushStatus_;
        platform.push->CheckAndFixDependencies([status](PushDependencyStatus result) {
            if (auto s = status.lock()) s->store(static_cast<int>(result));
        });
    }

    if (auto* existing = instance.Get(); existing && existing != this)
        GetScene().Destroy(Owner());
    else
        instance = this;

    // Listeners subscribe here, before Start shows the login view, so they are ready for the first
    // profile update.
    for (auto* strappable : Owner().GetComponentsInChildren<IProfileStrappable>(true)) strappable->StrapComponent();

    if (platform.assets) platform.assets->LoadEverywhereBundles();
}

void KovaltMobile::Start() {
    // If two views share an id, the later one in the list replaces the earlier; the same goes for
    // windows and tabs.
    for (auto* view : Owner().GetComponentsInChildren<View>(true)) views[view->Id()] = view;
    if (auto* modes = modeView.Get())
        for (auto* window : modes->GetComponentsInChildren<ModeWindow>(true)) modeViews[window->ViewId()] = window;
    if (auto* navigation = navigationView.Get())
        for (auto* tab : navigation->GetComponentsInChildren<TabView>(true)) tabViews[tab->GetTabId()] = tab;
    // Buttons are matched to tabs by id, so the tab table has to be filled first. A button without
    // a matching tab is passed over.
    if (auto* hub = navigationHub.Get())
        for (auto* button : hub->GetComponentsInChildren<TabButton>(true)) {
            auto it = tabViews.find(button->GetTabId());
            if (it != tabViews.end() && it->second) it->second->RegisterButton(*button);
        }
    SwitchView(ViewId::Login);
}

void KovaltMobile::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void KovaltMobile::Update(float dt) {
    CheckPushMessaging();
    UpdateCountdown(dt);
    HandleSwipe();
}

void KovaltMobile::CheckPushMessaging() {
    // Taking the value and putting back -1 in one step means each answer is handled once; -1
    // stands for no answer waiting.
    int status = pushStatus_->exchange(-1);
    if (status < 0) return;
    auto result = static_cast<PushDependencyStatus>(status);
    if (result != PushDependencyStatus::Available) {
        log::Error("Could not resolve all push messaging dependencies: {}", PushDependencyStatusName(result));
        return;
    }
    isMessagingReady = true;
    if (platform.createMessagingManager) messagingManager = platform.createMessagingManager();
}

namespace {
// Views, tabs and windows act on being shown and hidden (their OnActivate and
// OnDeactivate hooks), so switching one is only showing and hiding objects.
void Show(Component* component, bool shown) {
    // Null is allowed, so the first switch, with nothing active yet, needs no special case.
    if (component) component->Owner().SetActive(shown);
}
}  // namespace

void KovaltMobile::SwitchView(ViewId targetViewId) {
    // An id that no view registered makes at() throw, and the current view stays as it was.
    View* target = views.at(targetViewId).Get();
    // Asking for the view already shown does nothing, so its hooks do not run again.
    if (activeView && target && activeView->Id() == target->Id()) return;
    Show(activeView, false);
    Show(target, true);
    activeView = target;
    activeViewId = targetViewId;
}

void KovaltMobile::FocusTab(TabId tabId) {
    if (activeTab && activeTab->GetTabId() == tabId) return;
    Show(activeTab, false);
    TabView* target = tabViews.at(tabId).Get();
    Show(target, true);
    activeTab = target;
    activeTabId = tabId;
}

void KovaltMobile::SetFocus(ModeId targetMode) {
    // Unassigned means no mode window: the active one is hidden and none takes its place.
    if (targetMode == ModeId::Unassigned) {
        if (activeMode == ModeId::Unassigned) return;
        Show(modeViews.at(activeMode).Get(), false);
        activeMode = ModeId::Unassigned;
        return;
    }
    if (targetMode == activeMode) return;
    if (activeMode != ModeId::Unassigned) Show(modeViews.at(activeMode).Get(), false);
    Show(modeViews.at(targetMode).Get(), true);
    activeMode = targetMode;
}

SceneObject* KovaltMobile::ShownScreen() const {
    // Inside the mode view the screen is the active window; otherwise, or if that window is gone,
    // it is the view itself.
    if (activeViewId == ViewId::Mode && activeMode != ModeId::Unassigned)
        if (auto* window = modeViews.at(activeMode).Get()) return &window->Owner();
    return activeView ? &activeView->Owner() : nullptr;
}

void KovaltMobile::OpenPrompt(SceneObject& prompt) {
    KovaltMobile* controller = Instance();
    SceneObject* screen = controller ? controller->ShownScreen() : nullptr;
    // The prompt is simply shown when there is no controller, no screen, or the screen does not
    // take it as an overlay.
    if (!screen || !screen->OpenOverlay(prompt)) prompt.SetActive(true);
}

void KovaltMobile::ReturnToLogin() {
    SetFocus(ModeId::Unassigned);
    Show(activeTab, false);
    // The tab has to be forgotten as well as hidden. Otherwise FocusTab would take it for the
    // current one after the next login and leave it hidden.
    activeTab = nullptr;
    activeTabId = TabId::Unassigned;
    SwitchView(ViewId::Login);
}

void KovaltMobile::LaunchMode(ModeId modeId) {
    SwitchView(ViewId::Mode);
    SetFocus(modeId);
}

void KovaltMobile::LaunchStore() {
    SwitchView(ViewId::Navigation);
    FocusTab(TabId::Store);
}

void KovaltMobile::LaunchNavigationView(bool launch) {
    SettingsStore* settings = platform.settings;
    auto readSwitch = [&](const std::string& key, bool& target) {
        // A switch that was never stored keeps its current value, as does one whose text cannot be
        // parsed.
        if (!settings || !settings->HasKey(key)) return;
        if (auto value = ParseBoolText(settings->GetString(key)))
            target = *value;
        else
            log::Warning("Ignoring stored sound switch {} that is not true or false", key);
    };
    readSwitch(sfxKey, SFXEnabled);
    readSwitch(backgroundKey, BackgroundSoundEnabled);

    // Mute is the opposite of enabled, and both switches must have been read by now.
    BackgroundSource.SetMute(!BackgroundSoundEnabled);
    AudioSource.SetMute(!SFXEnabled);

    PlayAmbientIfSilent();

    if (platform.requests) StartRoutine(*this, platform.requests->GetFriendInfo());

    SetFocus(ModeId::Unassigned);
    SwitchView(ViewId::Navigation);
    // Shown once the navigation view is up, so the card belongs to it.
    if (settings && !settings->HasKey(kIdShownKey)) {
        if (auto* card = IDCard.Get()) card->DisplayInfo();
        settings->SetInt(kIdShownKey, 1);
    }
    if (platform.ads) platform.ads->HideBanner();

    if (launch) {
        if (platform.requests) {
            // The display is captured as a reference and looked up when the reply comes, since it
            // may be gone by then.
            Ref<SeasonProgressSink> display = progressDisplay;
            StartRoutine(*this, platform.requests->UpdateSeasonProgress([display](const std::string& text) {
                if (auto* sink = display.Get()) sink->IngestAndCountTiers(text);
            }));
        }
        if (auto* popups = ModalView.Get()) popups->DisplayPopups();
    }
}

void KovaltMobile::SetBallType(BallType targetType) {
    auto profile = PlayerProfile::Instance();
    // Choosing the type already active sends no request.
    if (!profile || profile->ActiveGameType == targetType) return;
    // The request takes no type argument, so the profile is changed before it starts.
    profile->ActiveGameType = targetType;
    if (platform.requests) StartRoutine(*this, platform.requests->UpdateBallType());
}

AudioClipRef KovaltMobile::AmbientClip() const {
    return platform.assets ? platform.assets->GetAmbientClip(kAmbientClip) : nullptr;
}

void KovaltMobile::PlayAmbientIfSilent() {
    // A clip already in place is left alone, so returning to navigation does not restart the
    // sound.
    if (BackgroundSource.HasClip() || !platform.assets) return;
    BackgroundSource.SetClip(AmbientClip());
    BackgroundSource.Play();
}

void KovaltMobile::RefreshPlayerInfo() { updatePlayerInfo_.Raise(*this); }

void KovaltMobile::DoTheThing(const std::string& t) {
    if (platform.requests) StartRoutine(*this, platform.requests->RegisterToken(t));
}

void KovaltMobile::UpdateCountdown(float dt) {
    // The first frame fills the labels at once instead of waiting a full minute.
    if (!datesSet) {
        ComputeCountdown();
        datesSet = true;
    }
    time += dt;
    if (time > kCountdownRefreshSeconds) {
        // Counting restarts from zero and drops the excess: at 60.02 seconds the labels are
        // refreshed and the 0.02 is lost.
        time = 0;
        ComputeCountdown();
    }
}

void KovaltMobile::ComputeCountdown() {
    if (!platform.clock) return;
    // With an unreadable date the labels keep their old text, and the warning comes back at each
    // refresh.
    auto end = ParseMonthDayYear(enddate);
    if (!end) {
        log::Warning("Season end date is not a month/day/year date: {}", enddate);
        return;
    }
    RemainingSeason = *end - platform.clock->UtcNow();
    int days = WholeDays(RemainingSeason);
    int hours = HoursPart(RemainingSeason);
    // With 3 days and 5 hours left, this label reads "3 DAYS LEFT" and the season pass one "3 DAYS
    // AND 5 HOURS".
    if (auto* label = giveawayTimer.Get()) label->text = fmt::format("{0} DAYS LEFT", days);
    if (auto* label = seasonPassTimer.Get()) label->text = fmt::format("{0} DAYS AND {1} HOURS", days, hours);
}

void KovaltMobile::ResetTouch() {
    startTouch = {};
    swipeDelta = {};
}

void KovaltMobile::HandleSwipe() {
    if (activeViewId != ViewId::Navigation) return;
    auto swipe = FollowSwipe(GetScene().Input().FirstTouch(), kSwipeThreshold, {isDragging, startTouch, swipeDelta});
    // Only a mainly horizontal swipe counts: (-150, 40) changes the tab, while (130, 130) does
    // not.
    if (!swipe || std::fabs(swipe->x) <= std::fabs(swipe->y)) return;
    int current = static_cast<int>(activeTabId);
    // Tabs are ordered by their numeric ids. From 2 a left swipe goes to 3 and a right swipe to 1;
    // a left swipe at 4 or a right swipe at 0 does nothing.
    if (swipe->x < 0 && current <= 3)
        FocusTab(static_cast<TabId>(current + 1));
    else if (swipe->x > 0 && current - 1 >= 0)
        FocusTab(static_cast<TabId>(current - 1));
}

}  // namespace kovalt

/*
 * Connects the reward buttons to the advertising service and turns watched ads into rewards. Start
 * makes the three buttons inert, binds each to its placement and hands this object to the service
 * as listener; OnAdReady then enables them as their ads arrive. A tap shows the ad, and
 * OnAdFinished starts the matching grant once it was watched to its end. IsRunning is raised
 * before a grant and lowered when its reply comes, so an ad finished in between earns nothing.
 */
#include "game/store/ads_manager.h"

#include "game/shell/kovalt_mobile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/settings_keys.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

AdsManager*& TheInstance() {
    static AdsManager* instance = nullptr;
    return instance;
}

const char* ResultName(AdFinishResult result) {
    switch (result) {
        case AdFinishResult::Failed: return "Failed";
        case AdFinishResult::Skipped: return "Skipped";
        case AdFinishResult::Finished: return "Finished";
    }
    return "Unknown";
}

SettingsStore* Settings() {
    KovaltMobile* controller = KovaltMobile::Instance();
    return controller ? controller->platform.settings : nullptr;
}

void MakeLive(const Ref<Button>& button) {
    if (auto* control = button.Get()) control->SetInteractable(true);
}

}  // namespace

AdsManager* AdsManager::Instance() { return TheInstance(); }

// Covers the case where OnDestroy did not run. The comparison keeps a second manager, rejected by
// Awake, from unregistering the first.
AdsManager::~AdsManager() {
    if (TheInstance() == this) TheInstance() = nullptr;
}

AdService* AdsManager::Service() {
    KovaltMobile* controller = KovaltMobile::Instance();
    return controller ? controller->platform.ads : nullptr;
}

void AdsManager::Awake() {
    // The same object may pass here twice; only a different one throws, and the registered manager
    // then stays in place.
    if (TheInstance() && TheInstance() != this) throw InvalidOperationError("Multiple AdsManagers");
    TheInstance() = this;
}

void AdsManager::OnDestroy() {
    // The handlers capture this, so they are dropped before the object goes away.
    bindings_.Clear();
    if (TheInstance() == this) TheInstance() = nullptr;
}

void AdsManager::Start() {
    // Until their ads are ready, the reward buttons do nothing.
    for (auto* button : {secondChanceButton.Get(), doubleSeedsButton.Get(), battleFeeButton.Get()})
        if (button) button->SetInteractable(false);
    bindings_.Bind(secondChanceButton, [this] {
        ShowPlacement(secondChanceAdID);
        OfferSecondChance(false);
    });
    bindings_.Bind(doubleSeedsButton, [this] { ShowPlacement(doubleSeedsAdID); });
    bindings_.Bind(battleFeeButton, [this] { ShowPlacement(battleFeeAdID); });
    AdService* service = Service();
    if (!service) {
        log::Info("AdsManager: no advertising service; rewarded ads are off");
        return;
    }
    // Comes last: a ready report arriving inside this call enables a button, and the loop above
    // would undo that if it ran afterwards.
    service->Initialize(gameId, this);
}

void AdsManager::ShowPlacement(const char* placementId) {
    if (AdService* service = Service()) service->Show(placementId);
}

// One second chance a run: taking the offer uses it up, whether or not the ad
// is then watched; only an ad that could not play gives it back.
void AdsManager::OfferSecondChance(bool offered) {
    // The flag is stored as the text "true" or "false", not as a number, so it has to be read back
    // as a string.
    if (SettingsStore* settings = Settings())
        settings->SetString(settings_keys::HAS_SECOND_CHANCE, offered ? "true" : "false");
    // Shows or hides the button's whole object. Whether it can be pressed is a separate state, set
    // by Start and OnAdReady.
    if (auto* button = secondChanceButton.Get()) button->Owner().SetActive(offered);
}

// Banner and strike ads have no button here and are only logged, and the two ids in the last test
// are accepted silently. Any other id throws, so a new placement needs its own branch before the
// service reports it.
void AdsManager::OnAdReady(std::string_view placementId) {
    if (placementId == bannerAdID) {
        log::Info("AdsManager - BannerAd: READY");
    } else if (placementId == strikeAdID) {
        log::Info("AdsManager - StrikeAd: READY");
    } else if (placementId == secondChanceAdID) {
        MakeLive(secondChanceButton);
        log::Info("AdsManager - SecondChanceAd: READY");
    } else if (placementId == doubleSeedsAdID) {
        MakeLive(doubleSeedsButton);
        log::Info("AdsManager - DoubleSeedsAd: READY");
    } else if (placementId == battleFeeAdID) {
        MakeLive(battleFeeButton);
        log::Info("AdsManager - BattleFee: READY");
    } else if (placementId != "rewardedVideo" && placementId != "video") {
        throw NotImplementedError("AdsManager - OnAdsReady: Not implemented for placement ID: " +
                                  std::string(placementId));
    }
}

void AdsManager::OnAdStarted(std::string_view placementId) { log::Info("AdsManager - OnAdsDidStart: {}", placementId); }

void AdsManager::OnAdError(std::string_view message) { log::Error("AdsManager Error:{}", message); }

void AdsManager::OnAdFinished(std::string_view placementId, AdFinishResult result) {
    log::Info("AdsManager - OnAdsDidFinish: {}{}", placementId, ResultName(result));
    if (result == AdFinishResult::Failed) {
        log::Warning("The ad did not finish due to an error.");
        if (placementId == secondChanceAdID) OfferSecondChance(true);
        return;
    }
    // A skipped ad earns nothing. If the double seeds ad finishes while a second chance request is
    // in flight, it ends here too: the reward is not queued.
    if (result != AdFinishResult::Finished || IsRunning) return;
    if (placementId == doubleSeedsAdID) {
        // Raised before the routine starts, because a reply that came at once would lower it first
        // and leave it stuck at true.
        IsRunning = true;
        StartRoutine(*this, GrantDoubleSeeds());
    } else if (placementId == secondChanceAdID) {
        IsRunning = true;
        StartRoutine(*this, GrantSecondChance());
    } else if (placementId == battleFeeAdID) {
        IsRunning = true;
        // A direct call without a request behind it, so the lock can be released on the next line.
        if (auto* payment = battlePayment.Get()) payment->WaiveBattleFee();
        IsRunning = false;
    }
}

Routine AdsManager::GrantDoubleSeeds() {
    // The request calls back on every reply, so the lock is always released.
    co_await DBHelper::AwardDoubleSeeds([this] {
        IsRunning = false;
        if (auto* result = resultView.Get()) result->CloseRewardView();
    });
}

Routine AdsManager::GrantSecondChance() {
    // Lives in the coroutine's frame, which is kept across the co_await, so the callback can write
    // to it by reference.
    bool returned = false;
    co_await DBHelper::SetToLastLevel([&returned] { returned = true; });
    // Released on every reply: a refused return must not block later rewards.
    IsRunning = false;
    if (!returned) {
        log::Warning("AdsManager: the web service refused the second chance");
        co_return;
    }
    // The career reloads only while it is open; otherwise its next opening
    // fetches the level anyway.
    if (auto* career = careerView.Get(); career && career->isModeActive) career->ReloadCareerView();
}

}  // namespace kovalt

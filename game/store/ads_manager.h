#pragma once

#include <string>
#include <string_view>

#include "game/spawner/career_result.h"
#include "game/spawner/career_view.h"
#include "game/store/battle_fee_waiver.h"
#include "platform/ads/ad_service.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"

namespace kovalt {

// Where the game meets the advertising service: starts it, answers its
// reports and grants the reward of a rewarded ad watched to its end (double
// career seeds, a second chance at the strikeout's level, a waived battle
// fee), one reward at a time.
class AdsManager : public ComponentOf<AdsManager>, public AdListener {
public:
    static constexpr const char* bannerAdID = "Banner";
    static constexpr const char* strikeAdID = "Strike";
    static constexpr const char* doubleSeedsAdID = "DoubleSeeds";
    static constexpr const char* secondChanceAdID = "SecondChance";
    static constexpr const char* battleFeeAdID = "BattleFee";

    static AdsManager* Instance();

    AdsManager() = default;
    AdsManager(const AdsManager&) = delete;
    ~AdsManager() override;

    Ref<CareerResult> resultView;
    Ref<CareerView> careerView;
    Ref<BattleFeeWaiver> battlePayment;
    Ref<Button> secondChanceButton;
    Ref<Button> doubleSeedsButton;
    Ref<Button> battleFeeButton;
    std::string gameId;
    // A reward request is in flight; no second reward starts meanwhile.
    bool IsRunning = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnAdReady(std::string_view placementId) override;
    void OnAdStarted(std::string_view placementId) override;
    void OnAdFinished(std::string_view placementId, AdFinishResult result) override;
    void OnAdError(std::string_view message) override;

private:
    static AdService* Service();
    void ShowPlacement(const char* placementId);
    void OfferSecondChance(bool offered);
    Routine GrantDoubleSeeds();
    Routine GrantSecondChance();

    ControlBindings bindings_;
};

}  // namespace kovalt

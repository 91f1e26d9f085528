#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The desktop's advertising service: house ads that promote the game's own
// modes. A shown placement is a full-screen card over everything with a
// five-second countdown and a skip control; the banner is a strip at the
// bottom of the screen. Every report reaches the listener from this
// component's Update, on the main thread and on the frame clock, so a
// headless run replays an ad frame by frame. In the failing mode every show
// fails, for trying what a player without ads sees.
class HouseAdService : public ComponentOf<HouseAdService>, public AdService {
public:
    enum class Mode { House, Fail };

    static constexpr double AD_SECONDS = 5.0;

    struct Promotion {
        std::string title;
        std::string pitch;
    };

    Mode mode = Mode::House;
    // The placements the service has; each is ready once the service is initialised.
    std::vector<std::string> placements{"Banner", "Strike", "SecondChance", "DoubleSeeds", "BattleFee"};

    // Filled by the scene: the card and the banner strip.
    Ref<SceneObject> card;
    Ref<Text> cardTitle;
    Ref<Text> cardPitch;
    Ref<Text> countdownText;
    Ref<Button> skipButton;
    Ref<SceneObject> banner;
    Ref<Text> bannerText;

    void Initialize(std::string_view gameId, AdListener* listener) override;
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId) override;
    void SetBannerPosition(BannerPosition position) override;
    void ShowBanner(std::string_view placementId) override;
    void HideBanner() override;

    bool Showing() const { return !showing_.empty(); }
    const std::string& GameId() const { return gameId_; }

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // Not copied: a template of the service would share its listener.
    std::unique_ptr<Component> Clone() const override;

private:
    static const std::vector<Promotion>& Promotions();
    void Report(std::function<void(AdListener&)> report);
    void EndAd(AdFinishResult result);
    void ShowPromotion(Text* title, Text* pitch, std::size_t index);

    AdListener* listener_ = nullptr;
    std::string gameId_;
    bool initialized_ = false;
    std::deque<std::function<void(AdListener&)>> reports_;
    std::string showing_;
    double remaining_ = 0;
    std::size_t nextPromotion_ = 0;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    std::uint64_t skipListener_ = 0;
    bool skipBound_ = false;
};

}  // namespace kovalt

#pragma once

#include <string>
#include <string_view>

namespace kovalt {

enum class AdFinishResult { Failed, Skipped, Finished };
enum class BannerPosition { BottomCenter, TopCenter };

// The four reports of the advertising service.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdReady(std::string_view placementId) = 0;
    virtual void OnAdStarted(std::string_view placementId) = 0;
    virtual void OnAdFinished(std::string_view placementId, AdFinishResult result) = 0;
    virtual void OnAdError(std::string_view message) = 0;
};

// The advertising service as the game uses it: placements by name, and the banner.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(std::string_view gameId, AdListener* listener) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(std::string_view placementId) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(std::string_view placementId) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace kovalt

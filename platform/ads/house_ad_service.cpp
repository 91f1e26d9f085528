/*
 * Plays the part of an ad network with the game's own promotions. Show opens the card and starts a
 * countdown, Update runs it down, and EndAd closes the card when the time is up or the skip button
 * is pressed. Only Update calls the listener: the other methods queue what they have to tell
 * through Report, and the queue is delivered after the countdown step. Initialize has to come
 * first, since until then no placement is ready and Show can only report a failure.
 */
#include "platform/ads/house_ad_service.h"

#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {

const std::vector<HouseAdService::Promotion>& HouseAdService::Promotions() {
    static const std::vector<Promotion> promotions{
        {"THE CAREER LADDER", "Climb from Little League to the top level and keep your streak alive."},
        {"BATTING CAGE", "Practise any mix of pitches at every level you have reached."},
        {"LEARN THE PITCHES", "Study the spin and the seams of every pitch, from both hands."},
        {"BATTLES", "Pitch six to a friend, then bat against theirs."},
    };
    return promotions;
}

std::unique_ptr<Component> HouseAdService::Clone() const {
    throw InvalidOperationError("HouseAdService cannot be copied");
}

void HouseAdService::Initialize(std::string_view gameId, AdListener* listener) {
    // The listener is kept as a bare pointer and called from later updates, so it must outlive
    // them or be replaced by another Initialize.
    gameId_ = gameId;
    listener_ = listener;
    initialized_ = true;
    for (const auto& placement : placements) Report([placement](AdListener& l) { l.OnAdReady(placement); });
}

bool HouseAdService::IsReady(std::string_view placementId) const {
    return initialized_ && std::find(placements.begin(), placements.end(), placementId) != placements.end();
}

void HouseAdService::Report(std::function<void(AdListener&)> report) { reports_.push_back(std::move(report)); }

void HouseAdService::Show(std::string_view placementId) {
    // The reports run in a later step, when the caller's view may be gone, so they capture this
    // copy.
    std::string placement(placementId);
    if (!IsReady(placement) || Showing() || mode == Mode::Fail) {
        const std::string why = !IsReady(placement) ? "not ready"
                                : Showing()         ? "another ad is showing"
                                                    : "the house ads are set to fail";
        // A refused show sends the error and then a Failed finish, so a caller waiting for the
        // finish still gets one. An ad already on screen carries on untouched.
        Report([placement, why](AdListener& l) {
            l.OnAdError("house ad " + placement + ": " + why);
            l.OnAdFinished(placement, AdFinishResult::Failed);
        });
        return;
    }
    showing_ = placement;
    remaining_ = AD_SECONDS;
    ShowPromotion(cardTitle.Get(), cardPitch.Get(), nextPromotion_++);
    if (auto* count = countdownText.Get()) count->text = std::to_string(static_cast<int>(AD_SECONDS));
    if (auto* shown = card.Get()) {
        shown->SetActive(true);
        shown->SetAsLastSibling();
    }
    Report([placement](AdListener& l) { l.OnAdStarted(placement); });
}

void HouseAdService::ShowPromotion(Text* title, Text* pitch, std::size_t index) {
    // Cards and banners advance the same counter, and the remainder wraps it round the list: with
    // four promotions, index 5 gives 5 % 4 = 1, the batting cage.
    const Promotion& promotion = Promotions()[index % Promotions().size()];
    if (title) title->text = promotion.title;
    if (pitch) pitch->text = promotion.pitch;
}

void HouseAdService::EndAd(AdFinishResult result) {
    if (!Showing()) return;
    // Clearing the name is what ends the ad, so a skip followed by the countdown cannot report
    // twice. It also means the listener may start the next ad from within OnAdFinished.
    std::string placement = std::exchange(showing_, {});
    if (auto* shown = card.Get()) shown->SetActive(false);
    Report([placement, result](AdListener& l) { l.OnAdFinished(placement, result); });
}

void HouseAdService::SetBannerPosition(BannerPosition position) {
    bannerPosition_ = position;
    if (auto* strip = banner.Get()) {
        // Anchors and pivot share the same y, which keeps the strip flush with its edge: 0 is the
        // bottom of the screen, 1 the top.
        const float y = position == BannerPosition::BottomCenter ? 0.0f : 1.0f;
        strip->rect.anchorMin = {0.5f, y};
        strip->rect.anchorMax = {0.5f, y};
        strip->rect.pivot = {0.5f, y};
        strip->rect.position = {0, 0};
    }
}

void HouseAdService::ShowBanner(std::string_view placementId) {
    if (!IsReady(placementId)) {
        log::Warning("House ads: banner {} is not ready", placementId);
        return;
    }
    ShowPromotion(bannerText.Get(), nullptr, nextPromotion_++);
    if (auto* strip = banner.Get()) strip->SetActive(true);
}

void HouseAdService::HideBanner() {
    if (auto* strip = banner.Get()) strip->SetActive(false);
}

void HouseAdService::Start() {
    if (auto* skip = skipButton.Get()) {
        // The button may outlive the service, so the callback holds a Ref and looks the service up
        // at each click.
        skipListener_ = skip->onClick.AddListener([self = Ref<HouseAdService>(this)] {
            if (auto* service = self.Get()) service->EndAd(AdFinishResult::Skipped);
        });
        skipBound_ = true;
    }
}

void HouseAdService::OnDestroy() {
    if (auto* skip = skipButton.Get(); skip && skipBound_) skip->onClick.RemoveListener(skipListener_);
    skipBound_ = false;
}

void HouseAdService::Update(float dt) {
    if (Showing()) {
        remaining_ -= dt;
        // A float sum of frames must not keep the last second a frame too long.
        if (remaining_ <= 1e-6) {
            EndAd(AdFinishResult::Finished);
        } else if (auto* count = countdownText.Get()) {
            // Rounding up shows 4 with 3.2 seconds left. The small allowance keeps 3.0000001 from
            // showing as 4.
            count->text = std::to_string(static_cast<int>(std::ceil(remaining_ - 1e-6)));
        }
    }
    // Reports made while others are delivered wait for the next frame.
    auto due = std::exchange(reports_, {});
    for (auto& report : due)
        if (listener_) report(*listener_);
}

}  // namespace kovalt

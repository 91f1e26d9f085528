/*
 * Builds the advertising manager on an object of its own and, unless the ads are off, a
 * full-canvas layer with the house ad's card, countdown, skip button and banner. The manager takes
 * its views and buttons from the career scene, so that scene has to be complete first. The service
 * reaches the game through the controller's platform, which is set here.
 */
#include "app/scene/ads_scene.h"

#include "platform/scene/image.h"

namespace kovalt {

namespace {

using screen_parts::AddButton;
using screen_parts::AddCard;
using screen_parts::AddLabel;
using screen_parts::AddText;
using screen_parts::AddTitle;

constexpr float kBannerHeight = house::AD_BANNER_HEIGHT;

HouseAdService& BuildHouseAds(ShellScene& shell, HouseAdService::Mode mode) {
    auto& layer = AddFullPanel(*shell.canvas, "HouseAds");
    auto& service = layer.AddComponent<HouseAdService>();
    service.mode = mode;

    // The ad covers the whole game: its cover takes every tap but the skip.
    auto prompt = screen_parts::AddPrompt(layer, "Card", {984, 1300}, "");
    auto& panel = *prompt.card;
    AddLabel(panel, "Tag", "AD - FROM KOVALT", {0, 420}, {920, 60}, house::LABEL_S).color = house::MUTED;
    service.cardTitle = prompt.title;
    prompt.title->color = house::GOLD;
    service.cardPitch = AddText(panel, "Pitch", "", house::BODY_L, {0, 80}, {920, 200});
    auto& ring = AddCard(panel, "Countdown", {0, -260}, {240, 240});
    service.countdownText = AddTitle(ring, "Seconds", "5", {0, 0}, {240, 240}, house::TITLE_XL);
    service.countdownText->color = house::GOLD;
    service.skipButton =
        AddButton(*prompt.cover, "Skip", "SKIP AD", {0, -740}, {400, 140}, screen_parts::ButtonLook::Secondary);
    // The service's card is the cover, not the inner panel: the skip button is the cover's child,
    // so switching the cover switches both.
    service.card = *prompt.cover;

    auto& banner = AddAnchored(layer, "Banner", {0.5f, 0}, {0, 0}, {1080, kBannerHeight});
    // With anchor and pivot both at the bottom centre, the banner stands on the canvas's lower
    // edge.
    banner.rect.pivot = {0.5f, 0};
    banner.AddComponent<Image>().color = house::NIGHT;
    service.bannerText = AddLabel(banner, "Text", "", {0, 0}, {1000, kBannerHeight}, house::LABEL_M);
    service.bannerText->color = house::GOLD;
    banner.SetActive(false);
    service.banner = banner;
    return service;
}

}  // namespace

AdsScene BuildAdsScene(ShellScene& shell, CareerScene& career, AdsMode mode) {
    AdsScene ads;
    auto& host = shell.canvas->AddChild("Ads");
    host.rect.size = {0, 0};
    auto& manager = host.AddComponent<AdsManager>();
    manager.gameId = "kovalt-house";
    manager.careerView = career.view;
    manager.resultView = career.result;
    // A career without a result screen leaves the second-chance button unset.
    if (career.result) manager.secondChanceButton = career.result->secondChanceButton;
    manager.doubleSeedsButton = career.doubleSeedsButton;
    ads.manager = &manager;
    // With the ads off, ads.service stays null and platform.ads keeps the value it had.
    if (mode != AdsMode::Off) {
        ads.service =
            &BuildHouseAds(shell, mode == AdsMode::Fail ? HouseAdService::Mode::Fail : HouseAdService::Mode::House);
        shell.controller->platform.ads = ads.service;
    }
    return ads;
}

}  // namespace kovalt

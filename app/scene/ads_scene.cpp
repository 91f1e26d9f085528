#include "app/scene/ads_scene.h"

#include "platform/scene/image.h"

namespace kovalt {

namespace {

using screen_parts::AddBox;
using screen_parts::AddCover;
using screen_parts::AddText;

constexpr Color kNight{0.043f, 0.086f, 0.188f, 1};
constexpr Color kNavy{0.086f, 0.149f, 0.302f, 1};
constexpr Color kChalk{0.961f, 0.969f, 0.980f, 1};
constexpr Color kGold{1.0f, 0.761f, 0.055f, 1};
constexpr Color kMuted{0.541f, 0.592f, 0.710f, 1};
// The banner strip's height: the modes keep their controls above it.
constexpr float kBannerHeight = 112;

Text& Label(SceneObject& parent, const char* name, const char* text, float size, Vec2 position, Vec2 box, Color colour,
            bool bold) {
    auto& label = AddText(parent, name, text, size, position, box);
    label.color = colour;
    label.bold = bold;
    return label;
}

HouseAdService& BuildHouseAds(ShellScene& shell, HouseAdService::Mode mode) {
    auto& layer = AddFullPanel(*shell.canvas, "HouseAds");
    auto& service = layer.AddComponent<HouseAdService>();
    service.mode = mode;

    auto& card = AddCover(layer, "Card", {0, 0, 0, 0.85f});
    // The ad covers the whole game: nothing under it can be pressed.
    card.AddComponent<Button>().SetInteractable(false);
    auto& panel = AddBox(card, "Panel", {0, 60}, {984, 1300}, kNavy);
    Label(panel, "Tag", "AD - KOVALT", 32, {0, 580}, {920, 60}, kMuted, true);
    service.cardTitle = Label(panel, "Title", "", 96, {0, 300}, {920, 200}, kGold, true);
    service.cardPitch = Label(panel, "Pitch", "", 40, {0, 80}, {920, 200}, kChalk, false);
    auto& ring = AddBox(panel, "Countdown", {0, -260}, {240, 240}, kNight);
    service.countdownText = Label(ring, "Seconds", "5", 144, {0, 0}, {240, 240}, kGold, true);
    auto& skip = AddBox(card, "Skip", {0, -740}, {400, 140}, kNavy);
    Label(skip, "Label", "SKIP AD", 40, {0, 0}, {400, 140}, kChalk, true);
    service.skipButton = skip.AddComponent<Button>();
    card.SetActive(false);
    service.card = card;

    auto& banner = AddAnchored(layer, "Banner", {0.5f, 0}, {0, kBannerHeight / 2}, {1080, kBannerHeight});
    banner.AddComponent<Image>().color = kNight;
    service.bannerText = Label(banner, "Text", "", 40, {0, 0}, {1000, kBannerHeight}, kGold, true);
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
    if (career.result) manager.secondChanceButton = career.result->secondChanceButton;
    manager.doubleSeedsButton = career.doubleSeedsButton;
    ads.manager = &manager;
    if (mode != AdsMode::Off) {
        ads.service =
            &BuildHouseAds(shell, mode == AdsMode::Fail ? HouseAdService::Mode::Fail : HouseAdService::Mode::House);
        shell.controller->platform.ads = ads.service;
    }
    return ads;
}

}  // namespace kovalt

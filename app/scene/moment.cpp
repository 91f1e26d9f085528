/*
 * Plays the entrance of a result and builds the block it runs on. Activating a Moment records
 * where everything rests, moves the banner up, hides the rewards and starts Play. That routine
 * drops the banner, brings in the rewards one after another and then counts the number up from
 * zero, with settled_ set at the end. Deactivating it puts the banner and rewards back at rest, so
 * a moment cut short is left whole.
 */
#include "app/scene/moment.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/scene/screen_art.h"
#include "app/scene/screen_parts.h"
#include "platform/render/house_style.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kovalt::motion {

namespace {

float EaseOut(float t) {
    // The clamp lets a caller pass a time beyond the end, which the last frame of a loop usually
    // gives. Halfway through, the result is already 0.75.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

// Overshoots a little and comes back, like a banner that lands.
float EaseOutBack(float t) {
    // It starts at 0 and ends at exactly 1, passing 1 on the way: 1.0875 at half time, and about
    // 1.1 at its highest.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float k = 1.7f;
    const float u = t - 1;
    return 1 + (k + 1) * u * u * u + k * u * u;
}

// A text round one whole number: what comes before its first digit, the number, what follows.
struct Counted {
    std::string before, after;
    long long value = 0;
};
// "+20 seeds" gives "+", 20 and " seeds". Only the first run of digits is read, and a text without
// digits gives nothing.
std::optional<Counted> ReadCount(const std::string& text) {
    // The cast is needed because isdigit must not get a negative value, which a char of non-ASCII
    // text can be.
    const auto first = std::find_if(text.begin(), text.end(), [](char c) { return std::isdigit(uint8_t(c)); });
    if (first == text.end()) return std::nullopt;
    const auto last = std::find_if(first, text.end(), [](char c) { return !std::isdigit(uint8_t(c)); });
    // Fifteen digits fit a long long, so stoll cannot overflow, and a double still holds them
    // exactly for the count in Play.
    if (last - first > 15) return std::nullopt;
    Counted counted{{text.begin(), first}, {last, text.end()}, std::stoll(std::string(first, last))};
    return counted;
}

}  // namespace

void Moment::OnActivate() {
    if (auto* shown = banner.Get(); shown && !restKnown_) bannerRest_ = shown->rect.position;
    // The rest state is taken once, at the first activation, and kept for later ones. A reward
    // added after that has no entry, and Reveal skips it.
    if (!restKnown_) {
        for (auto& ref : rewards) {
            Shown rest;
            if (auto* reward = ref.Get()) {
                rest.position = reward->rect.position;
                for (auto* image : reward->GetComponentsInChildren<Image>(true))
                    rest.pictures.emplace_back(*image, image->color.a);
                for (auto* text : reward->GetComponentsInChildren<Text>(true))
                    rest.texts.emplace_back(*text, text->color.a);
            }
            // An empty reference still adds an entry, which keeps the indexes of rests_ and
            // rewards in step.
            rests_.push_back(std::move(rest));
        }
        restKnown_ = true;
    }
    settled_ = false;
    if (auto* shown = banner.Get()) shown->rect.position = {bannerRest_.x, bannerRest_.y + dropHeight};
    for (std::size_t i = 0; i < rewards.size(); ++i) Reveal(i, 0);
    StartRoutine(*this, Play());
}

void Moment::OnDeactivate() { Rest(); }

void Moment::Rest() {
    // Before the first activation there is no recorded place to go back to.
    if (!restKnown_) return;
    if (auto* shown = banner.Get()) shown->rect.position = bannerRest_;
    for (std::size_t i = 0; i < rewards.size(); ++i) Reveal(i, 1);
}

// A reward `t` of the way in: risen from below its place and faded in.
void Moment::Reveal(std::size_t i, float t) {
    auto* reward = rewards[i].Get();
    if (!reward || i >= rests_.size()) return;
    const Shown& rest = rests_[i];
    // The overshoot carries the reward a little above its place before it settles. The alphas
    // below use EaseOut, which stays within 1, so a picture resting at 0.6 passes 0.45 at half
    // time and does not go beyond 0.6.
    reward->rect.position = {rest.position.x, rest.position.y - riseHeight * (1 - EaseOutBack(t))};
    for (const auto& [ref, alpha] : rest.pictures)
        if (auto* image = ref.Get()) image->color.a = alpha * EaseOut(t);
    for (const auto& [ref, alpha] : rest.texts)
        if (auto* text = ref.Get()) text->color.a = alpha * EaseOut(t);
}

Routine Moment::Play() {
    // The loop counts frame time and looks the banner up anew after each wait, as it may be gone
    // by then. With a dropSeconds of zero the loop is skipped, and the line after it places the
    // banner.
    for (float t = 0; t < dropSeconds;) {
        t += co_await NextFrame();
        if (auto* shown = banner.Get())
            shown->rect.position = {bannerRest_.x, bannerRest_.y + dropHeight * (1 - EaseOutBack(t / dropSeconds))};
    }
    if (auto* shown = banner.Get()) shown->rect.position = bannerRest_;

    for (std::size_t i = 0; i < rewards.size(); ++i) {
        for (float t = 0; t < popSeconds;) {
            t += co_await NextFrame();
            Reveal(i, t / popSeconds);
        }
        Reveal(i, 1);
    }

    // The count is read now, so the game may write it any time before.
    auto* shown = count.Get();
    const auto counted = shown ? ReadCount(shown->text) : std::nullopt;
    // A text with no number, or with zero, is left as it stands.
    if (counted && counted->value > 0) {
        std::string written;
        // The text is written before the wait, so the count starts visibly at 0. A value of 20
        // reads 15 at half time, and the floor holds back the full number until the line after the
        // loop.
        for (float t = 0; t < countSeconds;) {
            written = counted->before +
                      std::to_string(static_cast<long long>(
                          std::floor(static_cast<double>(counted->value) * EaseOut(t / countSeconds)))) +
                      counted->after;
            if (auto* text = count.Get()) text->text = written;
            t += co_await NextFrame();
            // A text the game writes anew while it counts is the game's to show.
            if (auto* text = count.Get(); !text || text->text != written) {
                // Leaving here skips the final write, which would otherwise replace the game's new
                // text.
                settled_ = true;
                co_return;
            }
        }
        if (auto* text = count.Get()) text->text = counted->before + std::to_string(counted->value) + counted->after;
    }
    settled_ = true;
}

}  // namespace kovalt::motion

namespace kovalt::screen_parts {

MomentParts AddMoment(SceneObject& parent, std::string name, std::string title, float top, ShownPictures* pictures) {
    constexpr float kHeight = 1000, kBannerHeight = 200, kDetailHeight = 120, kRewardHeight = 176;
    MomentParts parts;
    // The block is placed by its middle, so half its height is added to put its upper edge `top`
    // px below the parent's.
    auto& root =
        AddAnchored(parent, std::move(name), {0.5f, 1}, {0, -top - kHeight / 2}, {house::CONTENT_WIDTH, kHeight});
    parts.root = &root;
    // Each part is placed half its height below y, and then y moves down by that height and a gap.
    // The banner's middle is thus at 400.
    float y = kHeight / 2;  // the top edge, from the root's middle

    auto& banner =
        AddBox(root, "Banner", {0, y - kBannerHeight / 2}, {house::CONTENT_WIDTH, kBannerHeight}, house::GOLD);
    banner.GetComponent<Image>()->cornerRadius = house::CARD_RADIUS;
    banner.GetComponent<Image>()->shadow = true;
    parts.title =
        &AddTitle(banner, "Title", std::move(title), {0, 0}, {house::CONTENT_WIDTH - 64, 150}, house::TITLE_L);
    parts.title->color = house::INK;
    y -= kBannerHeight + house::GAP;

    parts.detail = &AddTitle(root, "Detail", "", {0, y - kDetailHeight / 2}, {house::CONTENT_WIDTH, kDetailHeight},
                             house::TITLE_M);
    parts.detail->color = house::GOLD;
    y -= kDetailHeight + house::GAP;

    constexpr float kRewardWidth = 720, kIcon = 96;
    auto& reward = AddCard(root, "Reward", {0, y - kRewardHeight / 2}, {kRewardWidth, kRewardHeight});
    parts.reward = &reward;
    auto& icon = AddAnchored(reward, "SeedIcon", {0, 0.5f}, {house::CARD_PADDING + kIcon / 2, 0}, {kIcon, kIcon});
    icon.AddComponent<Image>().preserveAspect = true;
    if (pictures) pictures->Show(*icon.GetComponent<Image>(), "seed");
    // Three paddings are taken off: left of the icon, between icon and count, and right of the
    // count. Half an icon and half a padding to the right is the middle of what remains.
    const float countWidth = kRewardWidth - 3 * house::CARD_PADDING - kIcon;
    parts.count =
        &AddTitle(reward, "Count", "", {(kIcon + house::CARD_PADDING) / 2, 0}, {countWidth, 140}, house::TITLE_M);
    parts.count->color = house::GOLD;

    auto& moment = root.AddComponent<motion::Moment>();
    moment.banner = banner;
    moment.rewards.push_back(reward);
    moment.count = *parts.count;
    parts.moment = &moment;
    // Switching the root on is what starts the entrance.
    root.SetActive(false);
    return parts;
}

}  // namespace kovalt::screen_parts

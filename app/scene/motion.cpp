/*
 * Small motions that run as routines on their own object: each one waits for the next frame, adds
 * the frame's time to t and works out scale or opacity from it. CountUp is the exception, as it
 * works from Update and compares its text with what it wrote last. OnActivate or Show sets the
 * starting state first, then starts the routine. The last step after each loop sets the resting
 * state outright.
 */
#include "app/scene/motion.h"

#include <charconv>

#include "platform/render/house_style.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace kovalt::motion {

namespace {
// Fast at first, settling at the end.
float EaseOut(float t) {
    // Callers pass elapsed time over length, which runs past 1 on the last frame. Halfway, at 0.5,
    // the result is already 0.75.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}
}  // namespace

void ScaleIn::OnActivate() {
    Owner().rect.scale = {from, from, 1};
    StartRoutine(*this, Grow());
}

Routine ScaleIn::Grow() {
    float t = 0;
    while (t < seconds) {
        t += co_await NextFrame();
        const float s = Lerp(from, 1.0f, EaseOut(t / seconds));
        Owner().rect.scale = {s, s, 1};
    }
    // The loop's last step may rest on rounding, and with zero seconds it never runs, so full size
    // is set here.
    Owner().rect.scale = {1, 1, 1};
}

void FadeIn::OnActivate() {
    auto* shade = cover.Get();
    if (!shade) return;
    shade->SetActive(true);
    // The previous fade left the cover see-through, so it must be made opaque again.
    if (auto* image = shade->GetComponent<Image>()) image->color.a = 1;
    StartRoutine(*this, Fade());
}

Routine FadeIn::Fade() {
    float t = 0;
    while (t < seconds) {
        t += co_await NextFrame();
        // Looked up again after each wait, since the cover may go while the routine is suspended.
        if (auto* shade = cover.Get())
            if (auto* image = shade->GetComponent<Image>()) image->color.a = 1 - EaseOut(t / seconds);
    }
    if (auto* shade = cover.Get()) shade->SetActive(false);
}

SceneObject& AddFadeIn(SceneObject& screen) {
    auto& cover = screen.AddChild("FadeIn");
    cover.rect.anchorMin = {0, 0};
    cover.rect.anchorMax = {1, 1};
    cover.rect.size = {0, 0};
    cover.AddComponent<Image>().color = house::NIGHT;
    cover.SetActive(false);
    // FadeIn sits on the screen because the cover itself starts inactive.
    auto& fade = screen.AddComponent<FadeIn>();
    fade.cover = cover;
    return cover;
}

void Stamp::Show(const std::string& text, Color colour) {
    auto* shown = label.Get();
    if (!shown) return;
    shown->text = text;
    Owner().SetActive(true);
    StartRoutine(*this, Play(colour));
}

Routine Stamp::Play(Color colour) {
    constexpr float kIn = 0.15f, kHold = 0.45f, kOut = 0.3f;
    float t = 0;
    while (t < kIn + kHold + kOut) {
        t += co_await NextFrame();
        const float grow = EaseOut(t / kIn);
        const float s = Lerp(1.6f, 1.0f, grow);
        Owner().rect.scale = {s, s, 1};
        // Opacity follows grow until 0.6 s, then falls: at 0.75 s it is 1 - 0.75 = 0.25.
        const float alpha = t < kIn + kHold ? grow : 1 - EaseOut((t - kIn - kHold) / kOut);
        if (auto* shown = label.Get()) shown->color = {colour.r, colour.g, colour.b, alpha};
    }
    Owner().SetActive(false);
}

void CountUp::Update(float dt) {
    auto* text = Owner().GetComponent<Text>();
    if (!text) return;
    if (text->text != written_) {
        long long value = 0;
        const auto& t = text->text;
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        // Only a text that is a whole number counts; "+3" or "12 SEEDS" is left as written.
        if (error != std::errc{} || end != t.data() + t.size()) return;
        // The first value is shown as it is; a later, larger one counts up from what is shown.
        start_ = started_ && value > current_ ? current_ : value;
        current_ = start_;
        started_ = true;
        target_ = value;
        elapsed_ = 0;
    }
    if (current_ != target_) {
        elapsed_ += dt;
        // With 10 shown and 20 written, halfway gives 10 + 7 = 17, the fraction being dropped.
        current_ =
            elapsed_ >= seconds
                ? target_
                : start_ + static_cast<long long>(static_cast<float>(target_ - start_) * EaseOut(elapsed_ / seconds));
        text->text = std::to_string(current_);
    }
    // Remembers its own output, so the next frame doesn't take it for a new value.
    written_ = text->text;
}

}  // namespace kovalt::motion

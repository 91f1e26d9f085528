/*
 * Checks a drawn screen against the house style in one pass over the draw list, whose order is
 * back to front. For each visible item AuditScreen first judges its text, then its picture, then,
 * for usable controls that are not covers, its size and what lies on top. Items before the current
 * one supply the background for the contrast, and items after it are the ones that can cover it.
 * Backgrounds keeps sprite averages for the length of one audit, so a sprite used by many items is
 * sampled once.
 */
#include "platform/automation/screen_audit.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/render/hit_test.h"
#include "platform/render/house_style.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/slider.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

namespace {

bool Visible(const DrawItem& item) {
    const ScreenRect shown = Intersect(item.rect, item.clip);
    return shown.w > 0 && shown.h > 0;
}

// The middle of the part left after clipping, not of the whole rectangle: an item 200 wide with
// only its left 100 showing is probed 50 from its left edge. Callers check Visible first, so there
// is a part to probe.
Vec2 Middle(const DrawItem& item) {
    const ScreenRect shown = Intersect(item.rect, item.clip);
    return {shown.x + shown.w / 2, shown.y + shown.h / 2};
}

bool Holds(const DrawItem& item, Vec2 p) { return item.rect.Contains(p) && item.clip.Contains(p); }

// An object counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// A prompt's cover takes the taps beside its card on purpose: a touch blocker,
// or a control over half the canvas or more (a dim that closes a list).
bool IsCover(const DrawItem& item, Vec2 canvas) {
    if (item.object->GetComponent<TouchBlocker>()) return true;
    // On a canvas of 1000 by 2000 the limit is 1,000,000, so a usable control of 1000 by 1000
    // already counts as a cover.
    return UsableControlOf(*item.object).has_value() && item.rect.w * item.rect.h >= canvas.x * canvas.y * 0.5f;
}

// A control that cannot be used now (its text is exempt from the contrast).
bool InUnusableControl(const SceneObject& object) {
    // The nearest button, toggle or dropdown going up decides; controls further out are not asked.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* b = o->GetComponent<Button>()) return !b->IsUsable();
        if (auto* t = o->GetComponent<Toggle>()) return !t->IsUsable();
        if (auto* d = o->GetComponent<Dropdown>()) return !d->IsUsable();
    }
    return false;
}

class Backgrounds {
public:
    // The colour a picture shows on average, tinted.
    Color Of(const Image& image) {
        SpriteRef sprite = image.GetSprite();
        if (!sprite) return image.color;
        // The cache holds the average before tinting, so images that share a sprite but differ in
        // colour can share an entry.
        auto it = averages_.find(sprite.get());
        if (it == averages_.end()) {
            double sum[4] = {0, 0, 0, 0};
            const std::size_t pixels = sprite->rgba.size() / 4;
            // Samples large pictures evenly instead of reading every pixel: 65536 pixels give a
            // step of 16 and 4096 samples. Under 4096 pixels the division gives 0, and the minimum
            // of 1 keeps the loop moving.
            const std::size_t step = std::max<std::size_t>(1, pixels / 4096);
            std::size_t n = 0;
            for (std::size_t i = 0; i < pixels; i += step, ++n)
                for (int c = 0; c < 4; ++c) sum[c] += sprite->rgba[i * 4 + static_cast<std::size_t>(c)] / 255.0;
            Color average{0, 0, 0, 0};
            // An empty or fully transparent sprite keeps the clear average, which lets what is
            // behind it show through.
            if (n > 0 && sum[3] > 0)
                average = {static_cast<float>(sum[0] / static_cast<double>(n)),
                           static_cast<float>(sum[1] / static_cast<double>(n)),
                           static_cast<float>(sum[2] / static_cast<double>(n)),
                           static_cast<float>(sum[3] / static_cast<double>(n))};
            it = averages_.emplace(sprite.get(), average).first;
        }
        const Color a = it->second;
        return {a.r * image.color.r, a.g * image.color.g, a.b * image.color.b, a.a * image.color.a};
    }

private:
    std::unordered_map<const Sprite*, Color> averages_;
};

// What is drawn behind a point of an item: everything drawn before it there,
// over the black of an empty canvas.
Color BehindPoint(const DrawList& drawn, std::size_t upTo, Vec2 p, Backgrounds& pictures) {
    Color colour{0, 0, 0, 1};
    // Painting runs from back to front, and `upTo` is included so that a picture on the item's own
    // object counts as background too.
    for (std::size_t i = 0; i <= upTo; ++i) {
        const DrawItem& item = drawn.items[i];
        if (!Holds(item, p)) continue;
        const SceneObject& o = *item.object;
        const auto* image = o.GetComponent<Image>();
        const bool field = o.GetComponent<Dropdown>() || o.GetComponent<InputField>();
        // A field without a sprite is taken as solid chalk, which replaces whatever was painted
        // below it.
        if (field && (!image || !image->GetSprite())) {
            colour = house::CHALK;
            continue;
        }
        if (!image) continue;
        // A partly filled image covers only its left part: at x 100, width 200 and fill 0.25 it
        // ends at 150, so a point at 160 sees past it.
        if (image->fillAmount < 1 && p.x > item.rect.x + item.rect.w * image->fillAmount) continue;
        colour = house::Over(pictures.Of(*image), colour);
    }
    return colour;
}

void Add(AuditReport& report, const char* kind, const SceneObject& object, std::string detail = {}) {
    report.findings.push_back({kind, object.Path(), std::move(detail)});
}

}  // namespace

std::map<std::string, int> AuditReport::Counts() const {
    std::map<std::string, int> counts;
    for (const auto& kind : AuditKinds()) counts[kind] = 0;
    for (const auto& finding : findings) ++counts[finding.kind];
    return counts;
}

AuditReport AuditScreen(const DrawList& drawn, const LabelFits& fits) {
    AuditReport report;
    Backgrounds pictures;
    for (std::size_t index = 0; index < drawn.items.size(); ++index) {
        const DrawItem& item = drawn.items[index];
        if (!Visible(item)) continue;
        const SceneObject& object = *item.object;

        if (auto* label = object.GetComponent<Text>(); label && !label->PlainText().empty()) {
            // Comparing with false leaves out an empty answer, so a text that nothing could
            // measure is not reported.
            if (fits && fits(object, item.rect) == false) Add(report, "overflow", object, label->PlainText());
            if (!InUnusableControl(object)) {
                const Color behind = BehindPoint(drawn, index, Middle(item), pictures);
                // The label's colour is first laid over the background, so a half-transparent text
                // is judged by the colour it ends up with.
                const float ratio = house::Contrast(house::Over(label->color, behind), behind);
                if (ratio < house::CONTRAST_MIN) Add(report, "contrast", object, fmt::format("{:.1f}:1", ratio));
            }
        }

        if (auto* image = object.GetComponent<Image>(); image && !image->GetSprite() && image->color.a > 0) {
            const bool white = image->color.r >= 1 && image->color.g >= 1 && image->color.b >= 1;
            auto* animator = object.GetComponent<PitchAnimator>();
            // A current animation frame counts as a picture even though the image itself has no
            // sprite.
            if ((image->preserveAspect || white) && !(animator && animator->CurrentFrame()))
                Add(report, "no-picture", object);
        }

        if (!UsableControlOf(object) || IsCover(item, drawn.canvasSize)) continue;
        if (item.rect.w < house::MIN_TAP || item.rect.h < house::MIN_TAP)
            Add(report, "small", object, fmt::format("{:.0f}x{:.0f}", item.rect.w, item.rect.h));
        const Vec2 middle = Middle(item);
        const DrawItem* over = nullptr;
        bool behindCover = false;
        // Looks upwards for the first item that hides the middle, skipping the control's own
        // children. The search goes on after finding one, because a cover higher up cancels the
        // finding; the first cover ends it.
        for (std::size_t above = index + 1; above < drawn.items.size() && !behindCover; ++above) {
            const DrawItem& top = drawn.items[above];
            if (!Holds(top, middle) || IsWithin(*top.object, object)) continue;
            const bool control = UsableControlOf(*top.object).has_value();
            if (IsCover(top, drawn.canvasSize)) behindCover = true;
            auto* image = top.object->GetComponent<Image>();
            if (!over && (control || (image && image->color.a >= 0.5f))) over = &top;
        }
        if (over && !behindCover) Add(report, "covered", object, over->object->Path());
    }
    return report;
}

}  // namespace kovalt

#include "game/battle/status_fade.h"

namespace kovalt {

namespace {
constexpr float kFadeStep = 0.01f;
}

Routine FadeStatusText(Ref<Text> label, std::string text) {
    auto* shown = label.Get();
    if (!shown) co_return;
    shown->text = std::move(text);
    shown->color = {1, 1, 1, 1};
    float opacity = 1;
    while (opacity > 0) {
        co_await NextFrame();
        opacity -= kFadeStep;
        if (opacity < kFadeStep) opacity = 0;
        shown = label.Get();
        if (!shown) co_return;
        shown->color.a = opacity;
    }
    // Faded out, the words are gone too, not only unseen.
    shown->text.clear();
}

}  // namespace kovalt

/*
 * Colour arithmetic for the palette: how bright a colour is, how two contrast, and what a
 * see-through one gives over another.
 */
#include "platform/render/house_style.h"

#include <algorithm>
#include <cmath>

namespace kovalt::house {

namespace {
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// The arguments' order does not matter. White and black give 1.05 / 0.05 = 21, equal colours 1.
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

}  // namespace kovalt::house

#pragma once

#include <optional>

#include "platform/scene/input_state.h"
#include "platform/scene/math.h"

namespace kovalt {

// Follows the first touch for a swipe, one frame at a time, in the fields of
// the screen that listens (so they read as that screen's own state): a touch
// that begins starts the drag (unless it began on a cover), one that ends or
// is cancelled forgets it.
// Once the drag is longer than `distance` the swipe is handed back, and the
// drag is forgotten until a new touch begins, so one touch is one swipe.
struct SwipeFields {
    bool& isDragging;
    Vec2& startTouch;
    Vec2& swipeDelta;
};

inline std::optional<Vec2> FollowSwipe(const std::optional<Touch>& touch, float distance, SwipeFields fields) {
    auto forget = [&] {
        fields.isDragging = false;
        fields.startTouch = {};
        fields.swipeDelta = {};
    };
    if (touch) {
        if (touch->phase == TouchPhase::Began) {
            fields.isDragging = !touch->covered;
            fields.startTouch = touch->position;
        } else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            forget();
        }
    }
    fields.swipeDelta = {};
    if (fields.isDragging && touch) fields.swipeDelta = touch->position - fields.startTouch;
    if (fields.swipeDelta.Length() <= distance) return std::nullopt;
    const Vec2 swipe = fields.swipeDelta;
    forget();
    return swipe;
}

}  // namespace kovalt

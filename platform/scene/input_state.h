#pragma once

#include <optional>
#include <set>

#include "platform/scene/math.h"

// What the player does during one frame, as the backend collected it before the
// frame ran: the first touch with its phase, and the keys held.
namespace kovalt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    // It began on something that takes every touch (a prompt's dim, a modal
    // card, an open list): what lies below must not read it as a gesture.
    bool covered = false;
};

// Keys the game reads; values follow SDL's keycodes for letters, digits and space.
enum class KeyCode : int {
    None = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Backspace = 8,
};

class InputState {
public:
    int TouchCount() const { return touch_ ? 1 : 0; }
    const std::optional<Touch>& FirstTouch() const { return touch_; }
    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }

    // Backend side.
    void SetTouch(std::optional<Touch> touch) { touch_ = touch; }
    void SetKey(KeyCode key, bool held) {
        if (held)
            held_.insert(key);
        else
            held_.erase(key);
    }
    void ClearKeys() { held_.clear(); }

private:
    std::optional<Touch> touch_;
    std::set<KeyCode> held_;
};

}  // namespace kovalt

#pragma once

#include <map>

#include "platform/scene/input_state.h"

namespace kovalt::jumbo {

// Tells a key's press from its hold: a key counts in the first frame it is
// down and not again until it has been let go. Look() once a frame, while the
// keys matter, so a key already held when they start to matter is no press.
class KeyPresses {
public:
    void Look(const InputState& input, std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) {
            const bool down = input.GetKey(key);
            bool& wasDown = down_[key];
            pressed_[key] = down && !wasDown;
            wasDown = down;
        }
    }
    bool Pressed(KeyCode key) const {
        auto it = pressed_.find(key);
        return it != pressed_.end() && it->second;
    }

private:
    std::map<KeyCode, bool> down_;
    std::map<KeyCode, bool> pressed_;
};

}  // namespace kovalt::jumbo

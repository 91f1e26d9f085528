#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/input_state.h"

namespace kovalt {

// The keys the game reads, by the names scripts use ("space", "return",
// "escape", "backspace", "0".."9"; any letter case) and by SDL keycode.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::optional<KeyCode> KeyCodeFromSdl(int sdlKeycode);
std::string KeyCodeName(KeyCode key);

}  // namespace kovalt
